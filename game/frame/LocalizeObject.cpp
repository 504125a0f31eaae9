/*
 * Sets the three variants once, at Start; an empty slot is skipped.
 */
#include "frame/LocalizeObject.h"

#include "engine/core/GameObject.h"

void LocalizeObject::Start() {
    if (Popup[0]) Popup[0]->SetActive(false);
    if (Popup[1]) Popup[1]->SetActive(false);
    if (Popup[2]) Popup[2]->SetActive(true);
}
