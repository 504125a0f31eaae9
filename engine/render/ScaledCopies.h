#pragma once
// Engine-private, for drawing in software. SDL blends an image quickly only when it is drawn at
// its own size, unflipped and untinted; a stretched, flipped or tinted draw goes through its
// generic per-pixel path, which also allocates a scratch image, every frame. Sprites are mostly
// drawn the same way frame after frame, so this keeps each such draw's image, made at the size it
// is drawn once it has come the same for a few frames in a row, and the device blends that at its
// own size. A turned sprite that holds still is kept the same way, turned.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/RunImage.h"

namespace engine {

class ScaledCopies {
public:
    // What a copy is made from and how: the source's identity and version, the part used, the
    // drawn size, the flips and the colour multiplied in (0xRRGGBB; alpha stays the draw's own).
    // A turned draw's copy is also keyed by its place on the target and the mapping's bits (zero
    // for the others): one that holds still is drawn from it, one that moves is never kept.
    struct Key {
        std::uint64_t serial = 0;
        std::uint32_t version = 0;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        int width = 0, height = 0;
        int flip = 0;
        std::uint32_t rgb = 0xFFFFFF;
        std::array<std::uint32_t, 8> turn{};
        auto Tie() const {
            return std::tie(serial, version, srcX, srcY, srcW, srcH, width, height, flip, rgb, turn);
        }
        bool operator<(const Key& o) const { return Tie() < o.Tie(); }
    };

    // The copy kept for `key` (now counted as drawn this frame), or null.
    const RunImage* Find(const Key& key);
    // True when the same copy was asked for in each of the last few frames, so it is worth keeping;
    // notes this ask. A widget that grows or shrinks asks for each size once or twice, and is
    // drawn without a copy kept.
    bool AskedBefore(const Key& key);
    // Keeps `image` as the copy for `key`.
    const RunImage& Add(const Key& key, RunImage image);
    // Once per drawn frame: forgets copies not drawn for a while, and the oldest beyond the limit.
    void EndFrame();
    void Clear() { _copies.clear(), _asked.clear(), _bytes = 0, _turnedBytes = 0; }
    std::size_t Count() const { return _copies.size(); }
    std::size_t Bytes() const { return _bytes; }

private:
    struct Copy {
        std::unique_ptr<RunImage> image;
        long lastUsed = 0;
        long made = 0;
        std::size_t bytes = 0;  // as counted when made
    };
    // Drops the copy drawn longest ago (of the turned ones only, when asked), never `keep`; false
    // when there was none.
    bool DropOldest(const Key& keep, bool turnedOnly);
    std::map<Key, Copy>::iterator Erase(std::map<Key, Copy>::iterator it);
    void DropOtherAngles(const Key& key);

    std::map<Key, Copy> _copies;
    struct Ask {
        long frame = 0;   // the last frame it was asked for
        long frames = 0;  // how many frames in a row, up to that one
    };
    std::map<Key, Ask> _asked;  // copies not kept
    std::size_t _bytes = 0;
    std::size_t _turnedBytes = 0;  // of them, the turned draws' copies
    long _frame = 0;
};

}  // namespace engine
