#include "engine/render/ScaledCopies.h"

#include <iterator>
#include <utility>

namespace engine {
namespace {

// A copy not drawn for this many frames is dropped.
constexpr long KEEP_FRAMES = 30;
// A widget that grows, shrinks or changes tint makes a new copy every frame and never draws one
// again: a copy not drawn since the frame it was made goes after this many.
constexpr long KEEP_UNUSED_FRAMES = 2;
// A draw is kept as a copy once it came the same in this many frames in a row: a card popping in
// with an overshoot holds one size for a frame or two at the turn, and every such size kept
// would be a whole card's copy more at the moment the screen's art is new.
constexpr long STEADY_FRAMES = 3;
// About three full 1080 x 1920 screens.
constexpr std::size_t BYTE_LIMIT = 24u << 20;
// Of them, turned copies: a turning sprite holds still at one angle after another (a wheel's
// highlight slowing from prize to prize), and each copy would stay for KEEP_FRAMES.
constexpr std::size_t TURNED_BYTE_LIMIT = 2u << 20;

bool Turned(const ScaledCopies::Key& key) {
    return key.turn != ScaledCopies::Key{}.turn;
}

}  // namespace

const RunImage* ScaledCopies::Find(const Key& key) {
    auto it = _copies.find(key);
    if (it == _copies.end()) return nullptr;
    it->second.lastUsed = _frame;
    return it->second.image.get();
}

bool ScaledCopies::AskedBefore(const Key& key) {
    auto [it, first] = _asked.try_emplace(key, Ask{_frame, 1});
    Ask& ask = it->second;
    if (first || ask.frame == _frame) return false;
    ask.frames = ask.frame == _frame - 1 ? ask.frames + 1 : 1;
    ask.frame = _frame;
    if (ask.frames < STEADY_FRAMES) return false;
    _asked.erase(it);
    return true;
}

const RunImage& ScaledCopies::Add(const Key& key, RunImage image) {
    Copy& copy = _copies[key];
    copy = Copy{std::make_unique<RunImage>(std::move(image)), _frame, _frame};
    copy.bytes = copy.image->Bytes();
    _bytes += copy.bytes;
    if (Turned(key)) {
        _turnedBytes += copy.bytes;
        DropOtherAngles(key);
        while (_turnedBytes > TURNED_BYTE_LIMIT && DropOldest(key, true)) {
        }
    }
    while (_bytes > BYTE_LIMIT && DropOldest(key, false)) {
    }
    return *copy.image;
}

void ScaledCopies::EndFrame() {
    ++_frame;
    std::erase_if(_asked, [&](const auto& ask) { return _frame - ask.second.frame > KEEP_UNUSED_FRAMES; });
    for (auto it = _copies.begin(); it != _copies.end();) {
        const Copy& copy = it->second;
        long keep = copy.lastUsed > copy.made ? KEEP_FRAMES : KEEP_UNUSED_FRAMES;
        if (_frame - copy.lastUsed > keep) {
            it = Erase(it);
        } else {
            ++it;
        }
    }
}

// The same part turned otherwise and not drawn in this frame or the last: the sprite has moved on
// from it. Copies of one part drawn at several places at once stay.
void ScaledCopies::DropOtherAngles(const Key& key) {
    for (auto it = _copies.begin(); it != _copies.end();) {
        const Key& other = it->first;
        bool samePart = other.serial == key.serial && other.version == key.version &&
                        other.srcX == key.srcX && other.srcY == key.srcY && other.srcW == key.srcW &&
                        other.srcH == key.srcH;
        bool stale = it->second.lastUsed < _frame - 1;
        it = samePart && stale && Turned(other) && other.Tie() != key.Tie() ? Erase(it) : std::next(it);
    }
}

bool ScaledCopies::DropOldest(const Key& keep, bool turnedOnly) {
    auto oldest = _copies.end();
    for (auto it = _copies.begin(); it != _copies.end(); ++it) {
        if (it->first.Tie() == keep.Tie() || (turnedOnly && !Turned(it->first))) continue;
        if (oldest == _copies.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (oldest == _copies.end()) return false;
    Erase(oldest);
    return true;
}

std::map<ScaledCopies::Key, ScaledCopies::Copy>::iterator ScaledCopies::Erase(
    std::map<Key, Copy>::iterator it) {
    _bytes -= it->second.bytes;
    if (Turned(it->first)) _turnedBytes -= it->second.bytes;
    return _copies.erase(it);
}

}  // namespace engine
