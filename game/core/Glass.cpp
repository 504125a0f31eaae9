/*
 * Switches on the fill line picked by the saved index, or the first line in the tutorial, and
 * gives the matching drop threshold from a parallel list.
 */
#include "core/Glass.h"

#include "core/GameController.h"
#include "core/Line.h"
#include "data/UserData.h"
#include "engine/render/SpriteRenderer.h"

void Glass::OnEnable() {
    if (UserData::IsTutorial()) {
        if (!Lines.empty() && Lines[0]) Lines[0]->SetActive(true);
        return;
    }
    int index = UserData::Line();
    if (index < 0 || index >= static_cast<int>(Lines.size()) || !Lines[index]) return;
    Lines[index]->SetActive(true);
    LimitLine = Lines[index]->GetComponent<Line>();
}

void Glass::OnDisable() {
    // Hides all lines, since the saved index may differ at the next enable.
    for (engine::GameObject* line : Lines)
        if (line) line->SetActive(false);
}

int Glass::GetMinVollume() const {
    int index = UserData::IsTutorial() ? 0 : UserData::Line();
    // With thresholds 40 and 60, index 1 gives 60 and index 2 gives 0.
    if (index < 0 || index >= static_cast<int>(Threshold.size())) return 0;
    return Threshold[index];
}

void Glass::ShowAnimation() {
    if (Mask) Mask->SetActive(true);
    if (LimitLine) LimitLine->GetGameObject().SetActive(false);
    bool collection = GameController::Exists() && GameController::Instance()->IsCollectionStage();
    if (collection)
        if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}
