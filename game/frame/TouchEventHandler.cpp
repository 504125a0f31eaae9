/*
 * Feeds touches into the pointer handlers and turns them into press, drag and pinch events. Update
 * keeps in _tracked the fingers it took and calls the handlers in a fixed order: down, begin drag,
 * drag, end drag, up. The handlers keep the moving fingers in _draggingDataDict, and its size
 * decides in OnDrag between a drag (below two) and a pinch. A host that calls the handlers
 * directly has to keep the same order.
 */
#include "frame/TouchEventHandler.h"

#include "engine/input/Input.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIWidget.h"

engine::Vec3 TouchEventHandler::WorldPoint(engine::Vec2 screen) {
    return engine::Input::ScreenToWorld(screen);
}

void TouchEventHandler::OnPointerDown(const PointerEventData& /*data*/) {
    _isPressing = true;
    onBeginPress.Raise();
    onPress.Raise(true);
}

void TouchEventHandler::OnPointerUp(const PointerEventData& /*data*/) {
    _isPressing = false;
    onEndPress.Raise();
    onPress.Raise(false);
    // OnEndDrag has to run first: it removes the lifted finger, so a two-finger pinch is down to
    // one entry here and ends.
    if (_isPinching && _draggingDataDict.size() <= 1) {
        _isPinching = false;
        onEndPinch.Raise();
    }
}

void TouchEventHandler::OnBeginDrag(const PointerEventData& data) {
    if (!_isDragging) {
        _beforeTapWorldPoint = WorldPoint(data.position);
        _isDragging = true;
        onBeginDrag.Raise();
    }
    _draggingDataDict[data.pointerId] = data;
}

void TouchEventHandler::OnEndDrag(const PointerEventData& data) {
    _isDragging = false;
    onEndDrag.Raise();
    _draggingDataDict.erase(data.pointerId);
}

void TouchEventHandler::OnDrag(const PointerEventData& data) {
    // Only a finger that went through OnBeginDrag is refreshed; a plain operator[] would add an
    // unknown one and could start a pinch.
    if (_draggingDataDict.count(data.pointerId)) _draggingDataDict[data.pointerId] = data;
    if (_draggingDataDict.size() < 2) {
        if (_isPinching) {
            // A pinch that lost its second finger turns back into a drag from here.
            onEndPinch.Raise();
            _isPinching = false;
            // Cleared so that OnBeginDrag takes a new world start point and raises onBeginDrag
            // again.
            _isDragging = false;
            OnBeginDrag(data);
            return;
        }
        onDrag.Raise(data.delta);
        engine::Vec3 world = WorldPoint(data.position);
        onDragIn3D.Raise(world - _beforeTapWorldPoint);
        _beforeTapWorldPoint = world;
        return;
    }
    if (_isDragging) {
        onEndDrag.Raise();
        _isDragging = false;
    }
    // The map is ordered by pointer id, so the pinch is measured between the two lowest ids,
    // whichever finger moved.
    auto it = _draggingDataDict.begin();
    engine::Vec2 first = it->second.position;
    engine::Vec2 second = (++it)->second.position;
    float distance = (first - second).Length();
    if (!_isPinching) {
        _isPinching = true;
        _beforeDistanceOfPinch = distance;
        onBeginPinch.Raise();
        return;
    }
    // Each step is relative to the last one: distances 100, 130, 120 raise begin, then 30, then
    // -10.
    onPinch.Raise(distance - _beforeDistanceOfPinch);
    _beforeDistanceOfPinch = distance;
}

bool TouchEventHandler::Catches(engine::Vec2 screen) const {
    // A collider decides alone: when the point misses it, the widget is not asked.
    if (auto* collider = GetComponent<engine::UICollider>()) return collider->ContainsScreenPoint(screen);
    if (auto* widget = GetComponent<engine::UIWidget>()) return widget->ContainsScreenPoint(screen);
    return true;
}

void TouchEventHandler::Update() {
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    for (const engine::Touch& touch : input->Touches()) {
        PointerEventData data{touch.fingerId, touch.position, touch.deltaPosition};
        auto tracked = _tracked.find(touch.fingerId);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (!Catches(touch.position)) break;
                _tracked[touch.fingerId] = false;
                OnPointerDown(data);
                break;
            case engine::TouchPhase::Moved:
                // A finger that began outside the hit area was not tracked, so its moves and its
                // end are ignored even over the object.
                if (tracked == _tracked.end()) break;
                if (!tracked->second) {
                    tracked->second = true;
                    OnBeginDrag(data);
                }
                OnDrag(data);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                if (tracked == _tracked.end()) break;
                if (tracked->second) OnEndDrag(data);
                _tracked.erase(tracked);
                OnPointerUp(data);
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
}
