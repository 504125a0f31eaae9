/*
 * Reduces the drops entering and leaving one area to a single +1 or -1 on the parent line.
 */
#include "core/LineTrigger.h"

#include "Scripts/Constants/AutoCreating/TagName.h"
#include "core/Line.h"
#include "engine/physics/Collider2D.h"

void LineTrigger::Awake() { _line = GetGameObject().GetComponentInParent<Line>(); }

void LineTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag(TagName::WATER_DROP)) return;
    ++_count;
    if (!_isActive) {
        _isActive = true;
        if (_line) _line->Count(1);
    }
}

void LineTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag(TagName::WATER_DROP)) return;
    // An exit can arrive after Reset has zeroed the count; the guard keeps it from going negative.
    if (_count > 0) --_count;
    if (_count <= 0 && _isActive) {
        _isActive = false;
        if (_line) _line->Count(-1);
    }
}
