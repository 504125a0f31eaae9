#pragma once
// Touches and keys, read once per frame at BeginFrame and stable for the rest of the frame.
//
// Touches: every finger on the screen with a small id (the lowest free one, from 0), a phase and
// a screen position (game-view pixels, origin bottom-left, y up). The left mouse button acts as a
// finger while no real finger is down. A finger goes Began → (Moved | Stationary)* → Ended or
// Canceled, one step per frame: a press and release that arrive within one frame are reported as
// Began in this frame and Ended in the next, so no tap is lost.
//
// Tests and the automatic player drive touches with InjectTouch and keys with InjectKey; they
// take effect at the next BeginFrame exactly like device events.
//
// The UI claims the touches that begin on one of its buttons or hit areas (Touch::overUI); world
// code should leave those alone.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Vec.h"
#include "engine/input/Key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;        // screen pixels now
    Vec2 deltaPosition;   // moved since the last frame
    Vec2 startPosition;   // where it began
    double beganAt = 0;   // real seconds since start when it began
    bool overUI = false;  // began on a UI button or hit area
};

// A finger sliding across the screen. Began when the finger has moved far enough from where it
// went down, Updated while it keeps moving, Ended when it lifts (or is cancelled).
struct SwipeGesture {
    enum class Phase { Began, Updated, Ended };
    int fingerId = 0;
    Phase phase = Phase::Began;
    Vec2 startPosition;  // screen pixels where the finger went down
    Vec2 position;       // screen pixels now
    double duration = 0; // real seconds since the finger went down
    bool startedOverUI = false;
    Vec2 Delta() const { return position - startPosition; }
};

class Input : public Subsystem {
public:
    // Fraction of the screen's shorter side a finger must travel before it counts as a swipe.
    static constexpr float SWIPE_MIN_DISTANCE = 0.04f;

    // The input of the current world (null when it has none).
    static Input* Current();

    // --- touches (this frame) ---
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches[static_cast<std::size_t>(index)]; }
    const std::vector<Touch>& Touches() const { return _touches; }
    const Touch* FindTouch(int fingerId) const;
    // Touches that did not begin on the UI.
    std::vector<Touch> WorldTouches() const;

    // --- keys (this frame) ---
    bool GetKey(Key key) const { return _held[Index(key)]; }
    bool GetKeyDown(Key key) const { return _pressed[Index(key)]; }
    bool GetKeyUp(Key key) const { return _released[Index(key)]; }

    // --- mouse ---
    Vec2 MousePosition() const { return _mousePosition; }
    bool MouseInView() const { return _mouseInView; }

    // Screen point to world point through the main camera (the point itself when there is none).
    static Vec3 ScreenToWorld(Vec2 screen);

    // Swipes, raised during BeginFrame after the touches are updated.
    Event<const SwipeGesture&> Swiped;

    // --- driving (tests, automatic player) ---
    // Stationary changes nothing; Began on a finger already down and moves of a finger that is
    // not down are ignored.
    void InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPosition);
    void InjectKey(Key key, bool down);

    // --- fed by the platform layer ---
    enum class PointerAction { Down, Move, Up, Cancel };
    void FeedMouse(PointerAction action, Vec2 screenPosition);
    void FeedMouseMotion(Vec2 screenPosition, bool inView);
    void FeedFinger(PointerAction action, std::int64_t deviceFinger, Vec2 screenPosition);
    void FeedKey(Key key, bool down) { InjectKey(key, down); }
    // Cancels every finger and releases every key (focus lost, app sent to the background).
    void CancelAll();
    // Marks a finger's touch as taken by the UI (for the rest of its life).
    void ClaimForUI(int fingerId);

    void BeginFrame(World& world) override;

private:
    struct Raw {
        int fingerId;
        PointerAction action;
        Vec2 position;
    };
    struct RawKey {
        Key key;
        bool down;
    };
    struct SwipeTrack {
        bool active = false;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    int FreeId() const;
    bool IdInUse(int id) const;
    void ApplyPointers(double now);
    void ApplyKeys();
    void DetectSwipes(double now);

    std::vector<Touch> _touches;
    std::vector<Raw> _queue;
    std::vector<RawKey> _keyQueue;
    std::map<std::int64_t, int> _deviceFingers;  // SDL finger → small id
    int _mouseFinger = -1;                        // the mouse's finger id while its button is down
    std::map<int, SwipeTrack> _swipes;
    std::array<bool, static_cast<std::size_t>(Key::Count)> _held{}, _pressed{}, _released{};
    Vec2 _mousePosition;
    bool _mouseInView = false;
    float _screenShortSide = 1080;
};

}  // namespace engine
