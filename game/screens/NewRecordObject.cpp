/*
 * Takes its active state from the cached new-record flag once, at start.
 */
#include "screens/NewRecordObject.h"

#include "engine/core/GameObject.h"
#include "frame/CacheData.h"

void NewRecordObject::Start() {
    GetGameObject().SetActive(CacheData::Entity().IsNewRecored);
}
