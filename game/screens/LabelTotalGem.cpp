/*
 * Finds its label once in Start; a Refresh before that, or without a label, does nothing.
 */
#include "screens/LabelTotalGem.h"

#include <string>

#include "data/UserData.h"
#include "engine/ui/UILabel.h"

void LabelTotalGem::Start() {
    _label = GetComponent<engine::UILabel>();
    Refresh();
}

void LabelTotalGem::Refresh() {
    if (_label) _label->SetText(std::to_string(UserData::GetTotalGem()));
}
