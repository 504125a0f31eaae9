/*
 * Turns queued pointer and key events into a per-frame snapshot of touches, key states and swipes.
 * The Feed and Inject calls only append to queues, apart from the mouse position and finger ids,
 * which change at once. BeginFrame then drains the queues, leaving behind events that would give a
 * finger or key a second change in the same frame. Swipes are derived last, from the updated
 * touches, and raised to listeners.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"

namespace engine {

Input* Input::Current() {
    World* world = World::Current();
    return world ? world->GetSubsystem<Input>() : nullptr;
}

// The pointer goes into _touches, which BeginFrame erases from, appends to and sorts, so it must
// not be kept across frames.
const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& t : _touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

std::vector<Touch> Input::WorldTouches() const {
    std::vector<Touch> out;
    for (const Touch& t : _touches)
        if (!t.overUI) out.push_back(t);
    return out;
}

Vec3 Input::ScreenToWorld(Vec2 screen) {
    Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{screen.x, screen.y, 0};
}

// ---------------------------------------------------------------- feeding

bool Input::IdInUse(int id) const {
    // The queue is searched too, because a lifted finger leaves _deviceFingers at once while its
    // Up may still be waiting. If finger 0 lifts and another lands before the next frame, the new
    // one gets id 1 and their events don't mix.
    if (FindTouch(id) || id == _mouseFinger) return true;
    for (const auto& [device, finger] : _deviceFingers)
        if (finger == id) return true;
    for (const Raw& raw : _queue)
        if (raw.fingerId == id) return true;
    return false;
}

int Input::FreeId() const {
    int id = 0;
    while (IdInUse(id)) ++id;
    return id;
}

// The caller's id is used as given, without FreeId. Once queued it counts as in use, so mouse and
// device fingers that arrive later get other ids.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 screenPosition) {
    switch (phase) {
        case TouchPhase::Began:
            _queue.push_back({fingerId, PointerAction::Down, screenPosition});
            break;
        case TouchPhase::Moved:
            _queue.push_back({fingerId, PointerAction::Move, screenPosition});
            break;
        case TouchPhase::Ended:
            _queue.push_back({fingerId, PointerAction::Up, screenPosition});
            break;
        case TouchPhase::Canceled:
            _queue.push_back({fingerId, PointerAction::Cancel, screenPosition});
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void Input::InjectKey(Key key, bool down) {
    // Key values index the state arrays, and Count lies one past their end, so it must never reach
    // the queue.
    if (key != Key::Unknown && key != Key::Count) _keyQueue.push_back({key, down});
}

void Input::FeedMouse(PointerAction action, Vec2 screenPosition) {
    _mousePosition = screenPosition;
    switch (action) {
        case PointerAction::Down:
            // The mouse stands in for a finger only while no real finger is down.
            if (_mouseFinger >= 0 || !_deviceFingers.empty()) return;
            _mouseFinger = FreeId();
            _queue.push_back({_mouseFinger, PointerAction::Down, screenPosition});
            break;
        case PointerAction::Move:
            if (_mouseFinger >= 0) _queue.push_back({_mouseFinger, PointerAction::Move, screenPosition});
            break;
        case PointerAction::Up:
        case PointerAction::Cancel:
            // Reached when the press was refused because a real finger was down; its release then
            // has no touch to end.
            if (_mouseFinger < 0) return;
            _queue.push_back({_mouseFinger, action, screenPosition});
            _mouseFinger = -1;
            break;
    }
}

void Input::FeedMouseMotion(Vec2 screenPosition, bool inView) {
    _mousePosition = screenPosition;
    _mouseInView = inView;
    if (_mouseFinger >= 0) _queue.push_back({_mouseFinger, PointerAction::Move, screenPosition});
}

void Input::FeedFinger(PointerAction action, std::int64_t deviceFinger, Vec2 screenPosition) {
    auto it = _deviceFingers.find(deviceFinger);
    switch (action) {
        case PointerAction::Down: {
            // A repeated Down for a known device finger must not take a second id, or the first
            // touch would lose its mapping and never receive its Up.
            if (it != _deviceFingers.end()) return;
            int id = FreeId();
            _deviceFingers[deviceFinger] = id;
            _queue.push_back({id, PointerAction::Down, screenPosition});
            break;
        }
        case PointerAction::Move:
            if (it != _deviceFingers.end()) _queue.push_back({it->second, PointerAction::Move, screenPosition});
            break;
        case PointerAction::Up:
        case PointerAction::Cancel:
            if (it == _deviceFingers.end()) return;
            _queue.push_back({it->second, action, screenPosition});
            _deviceFingers.erase(it);
            break;
    }
}

void Input::CancelAll() {
    // Events not yet applied are dropped: a finger that went down now would never come up.
    std::erase_if(_queue, [&](const Raw& raw) { return FindTouch(raw.fingerId) == nullptr; });
    // A touch that has already ended gets a Cancel as well, which is harmless: ApplyPointers
    // removes the touch first and then ignores the event.
    for (const Touch& t : _touches) _queue.push_back({t.fingerId, PointerAction::Cancel, t.position});
    // With the mappings gone, a late Move or Up from the device for a cancelled finger finds no
    // entry and is ignored.
    _deviceFingers.clear();
    _mouseFinger = -1;
    for (std::size_t k = 0; k < _held.size(); ++k)
        if (_held[k]) _keyQueue.push_back({static_cast<Key>(k), false});
}

// Affects only a touch already in _touches. ApplyPointers never resets the flag, so it lasts until
// the touch is removed.
void Input::ClaimForUI(int fingerId) {
    for (Touch& t : _touches)
        if (t.fingerId == fingerId) t.overUI = true;
}

// ---------------------------------------------------------------- frames

void Input::BeginFrame(World& world) {
    double now = world.Time().realtimeSinceStartup;
    // Read every frame so that a resize changes the swipe distance. The minimum of 1 keeps that
    // distance above zero, so a motionless finger never counts as a swipe.
    _screenShortSide = static_cast<float>(std::max(1, std::min(Device::ScreenWidth(), Device::ScreenHeight())));
    ApplyPointers(now);
    ApplyKeys();
    DetectSwipes(now);
}

void Input::ApplyPointers(double now) {
    // Finished touches stay visible for one whole frame and go here, before the queue is read, so
    // a waiting Down with the same id can start a new touch.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // A finger changes phase at most once per frame; its later events wait for the next frame.
    std::set<int> began, waiting;
    std::vector<Raw> later;
    for (const Raw& raw : _queue) {
        // Once one event of a finger is held back, its later ones must follow, or they would
        // overtake it. Up, Down for one id gives Ended now and Began next frame.
        if (waiting.count(raw.fingerId)) {
            later.push_back(raw);
            continue;
        }
        auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.fingerId == raw.fingerId; });
        Touch* t = it == _touches.end() ? nullptr : &*it;
        switch (raw.action) {
            case PointerAction::Down:
                if (t) break;  // already down
                _touches.push_back({raw.fingerId, TouchPhase::Began, raw.position, {}, raw.position, now, false});
                began.insert(raw.fingerId);
                break;
            case PointerAction::Move:
                if (!t) break;
                // A move in the frame of the press keeps the phase Began and the delta zero, but
                // still updates the position. Down at x=10 and Move to x=30 show Began at 30 with
                // startPosition 10.
                if (t->phase != TouchPhase::Began) {
                    t->phase = TouchPhase::Moved;
                    t->deltaPosition += raw.position - t->position;
                }
                t->position = raw.position;
                break;
            case PointerAction::Up:
            case PointerAction::Cancel:
                if (!t) break;
                // Ending now would overwrite Began before anyone saw it, so the release goes back
                // to the queue for the next frame.
                if (began.count(raw.fingerId)) {
                    waiting.insert(raw.fingerId);
                    later.push_back(raw);
                    break;
                }
                t->phase = raw.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                // Adds to the moves already applied this frame, so the delta covers the whole
                // distance since the last frame, including the final step.
                t->deltaPosition += raw.position - t->position;
                t->position = raw.position;
                waiting.insert(raw.fingerId);
                break;
        }
    }
    _queue = std::move(later);
    // Ordering by id keeps index access independent of the order in which fingers landed.
    std::sort(_touches.begin(), _touches.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

void Input::ApplyKeys() {
    _pressed.fill(false);
    _released.fill(false);
    std::set<Key> changed;
    std::vector<RawKey> later;
    for (const RawKey& raw : _keyQueue) {
        std::size_t k = Index(raw.key);
        // One change per key per frame, so a quick tap isn't lost. Down, Up, Down on a released
        // key sets pressed now, released next frame and pressed again in the third.
        if (changed.count(raw.key)) {
            later.push_back(raw);
            continue;
        }
        if (raw.down == _held[k]) continue;  // key repeat, or a release of a key never pressed
        _held[k] = raw.down;
        (raw.down ? _pressed : _released)[k] = true;
        changed.insert(raw.key);
    }
    _keyQueue = std::move(later);
}

void Input::DetectSwipes(double now) {
    // With a shorter side of 1080 pixels the threshold is 0.04 * 1080 = 43.2 pixels, measured in a
    // straight line from the start point.
    float threshold = SWIPE_MIN_DISTANCE * _screenShortSide;
    std::vector<SwipeGesture> raised;
    for (const Touch& t : _touches) {
        if (t.phase == TouchPhase::Began) _swipes[t.fingerId] = {};
        SwipeTrack& track = _swipes[t.fingerId];
        SwipeGesture g{t.fingerId, SwipeGesture::Phase::Began, t.startPosition, t.position, now - t.beganAt, t.overUI};
        bool far = (t.position - t.startPosition).Length() >= threshold;
        bool over = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Once active, a swipe stays active even if the finger slides back inside the threshold.
        if (!track.active && far) {
            track.active = true;
            raised.push_back(g);
        } else if (track.active && t.phase == TouchPhase::Moved) {
            g.phase = SwipeGesture::Phase::Updated;
            raised.push_back(g);
        }
        // A finger that first passes the threshold in its last frame raises Began and then Ended
        // in the same frame, so listeners always get the pair.
        if (over) {
            if (track.active) {
                g.phase = SwipeGesture::Phase::Ended;
                raised.push_back(g);
            }
            _swipes.erase(t.fingerId);
        }
    }
    // Raised only after the loop, so handlers run when _touches and _swipes are no longer being
    // iterated, and they receive copies of the gesture data.
    for (const SwipeGesture& g : raised) Swiped.Raise(g);
}

}  // namespace engine
