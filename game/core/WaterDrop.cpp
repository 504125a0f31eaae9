#include "core/WaterDrop.h"

#include <string>

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "core/GameController.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

void WaterDrop::Start() {
    IgnoreOwnKind();
    if (GetWorld().ActiveSceneName() == SceneName::SKIN || !GameController::Exists()) return;
    GameController* controller = GameController::Instance();
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        controller->HasWaterBodyList = true;
        controller->WaterBodyList.emplace_back(body);
    }
}

void WaterDrop::OnEnable() {
    if (Delay) {
        _canSwitch = false;
        Schedule([this] { _canSwitch = true; }, DELAY_SECONDS);
    } else {
        _canSwitch = true;
    }
    _resetToken = GameController::OnResetGame.Add([this] { Disable(); });
    _gemToken = GameController::OnTurnGem.Add([this] { TurnDiamond(); });
}

void WaterDrop::OnDisable() {
    GameController::OnResetGame.Remove(_resetToken);
    GameController::OnTurnGem.Remove(_gemToken);
}

void WaterDrop::OnCollisionEnter2D(const engine::Collision2D& collision) { TryJoin(*collision.gameObject); }
void WaterDrop::OnCollisionStay2D(const engine::Collision2D& collision) { TryJoin(*collision.gameObject); }
void WaterDrop::OnCollisionExit2D(const engine::Collision2D& collision) { TryJoin(*collision.gameObject); }

bool WaterDrop::HasLeftSource() const { return GetGameObject().LocalPosition().y < SOURCE_DEPTH; }

void WaterDrop::TryJoin(engine::GameObject& other) {
    if (_switch) return;
    if (!HasLeftSource() && !Bonus) return;
    if (!_canSwitch || !GameController::Exists()) return;
    if (other.CompareTag(TagName::WATER_DROP)) {
        WaterDrop* drop = other.GetComponent<WaterDrop>();
        if (!drop) return;
        _water = drop;
        if (drop->Type == Type) return;
        JoinDrop(*drop);
    } else if (other.CompareTag(TagName::GLASS) && !GameController::Instance()->AlreadyInitColor) {
        JoinGlass();
    } else {
        return;
    }
    GameController* controller = GameController::Instance();
    controller->Water.push_back(&GetGameObject());
    ++controller->WaterCount;
}

void WaterDrop::JoinDrop(WaterDrop& other) {
    GameController* controller = GameController::Instance();
    _switch = true;
    StopStays();
    GetGameObject().SetLayer(other.GetGameObject().Layer());
    CountByType(Type);
    if (!Bonus) ++controller->CurrentCount;
    controller->ResetPressBar();
    controller->UpdateColor();
    Type = other.Type;
}

void WaterDrop::JoinGlass() {
    GameController* controller = GameController::Instance();
    controller->InitFirstColor(Type);
    CountByType(Type);
    _switch = true;
    StopStays();
    if (!Bonus) ++controller->CurrentCount;
    controller->UpdateColor();
    GetGameObject().SetLayer(LayerNo::WATER_3);
    controller->ResetPressBar();
    Type = 3;
}

// A joined drop ignores its contacts from now on, so it asks for no more stays: in a full glass they
// would be most of the physics layer's work.
void WaterDrop::StopStays() {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetStayEvents(false);
}

// A drop's layer is its kind's (a drop that joins takes the other's layer with its kind), so a
// contact with a drop on its own layer is one with its own kind, which TryJoin passes over at its
// begin, while it lasts and at its end: those pairs, most of a falling stream's, need not be told.
// One whose neighbour joins the mix is told Enter then.
void WaterDrop::IgnoreOwnKind() {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetOwnLayerContacts(false);
}

void WaterDrop::CountByType(int type) {
    GameController* controller = GameController::Instance();
    switch (type) {
        case 2: ++controller->Type2Count; break;
        case 1: ++controller->Type1Count; break;
        case 4: ++controller->Type4Count; break;
        default: ++controller->Type3Count; break;
    }
}

bool WaterDrop::OutOfSourceOrMixed() const {
    engine::GameObject* parent = GetGameObject().Parent();
    bool bonusWater = parent && parent->Name().find("Game_2") != std::string::npos;
    return HasLeftSource() || bonusWater || _switch;
}

void WaterDrop::Disable() {
    if (!OutOfSourceOrMixed()) return;
    if (GameController::Exists()) {
        GameController* controller = GameController::Instance();
        if (--controller->WaterCount < 0) controller->WaterCount = 0;
    }
    GetGameObject().SetActive(false);
}

void WaterDrop::TurnDiamond() {
    if (!OutOfSourceOrMixed()) return;
    if (GameController::Exists())
        GameController::Instance()->TurnWaterToGem(GetGameObject().Position(), GetGameObject().Rotation());
    GetGameObject().SetActive(false);
}
