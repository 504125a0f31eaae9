#pragma once
// Turns the pointers on its object into press, drag and pinch events: a press for every finger that
// goes down, a drag while one finger moves (with its movement on screen and in the world), and a
// pinch while two or more move (with the change of distance between the first two). Nothing in the
// game listens yet; it is the hook for scenes that want raw gestures.
//
// The pointer handlers are public so a host can feed them directly; by itself the component reads
// engine::Input every frame and takes the touches that begin on its object's hit area (its
// UICollider or widget; every touch when it has neither).
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Vec.h"
#include "frame/SingletonComponent.h"

class TouchEventHandler : public SingletonComponent<TouchEventHandler> {
public:
    // One pointer as the handlers see it: its id and screen position (pixels, origin bottom-left).
    struct PointerEventData {
        int pointerId = 0;
        engine::Vec2 position;
        engine::Vec2 delta;  // screen movement since the last step
    };

    engine::Event<bool> onPress;
    engine::Event<> onBeginPress;
    engine::Event<> onEndPress;
    engine::Event<engine::Vec2> onDrag;
    engine::Event<engine::Vec3> onDragIn3D;
    engine::Event<> onBeginDrag;
    engine::Event<> onEndDrag;
    engine::Event<float> onPinch;
    engine::Event<> onBeginPinch;
    engine::Event<> onEndPinch;

    bool IsPressing() const { return _isPressing; }
    bool IsDragging() const { return _isDragging; }
    bool IsPinching() const { return _isPinching; }

    void OnPointerDown(const PointerEventData& data);
    void OnPointerUp(const PointerEventData& data);
    void OnBeginDrag(const PointerEventData& data);
    void OnDrag(const PointerEventData& data);
    void OnEndDrag(const PointerEventData& data);

    void Update() override;

private:
    // The world point under a screen point, through the main camera.
    static engine::Vec3 WorldPoint(engine::Vec2 screen);
    bool Catches(engine::Vec2 screen) const;

    bool _isPressing = false;
    bool _isDragging = false;
    bool _isPinching = false;
    engine::Vec3 _beforeTapWorldPoint;
    float _beforeDistanceOfPinch = 0;
    std::map<int, PointerEventData> _draggingDataDict;
    // Fingers this object took at Began, and whether each has started dragging.
    std::map<int, bool> _tracked;
};
