#pragma once
// Engine-private, for drawing in software. SDL blends an image quickly only when it is drawn at
// its own size, unflipped and untinted; a stretched, flipped or tinted draw goes through its
// generic per-pixel path, which also allocates a scratch image, every frame. Sprites are mostly
// drawn the same way frame after frame, so this keeps each such draw's image, made at the size it
// is drawn once a second frame asks for it, and the device blends that at its own size.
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
    struct Key {
        std::uint64_t serial = 0;
        std::uint32_t version = 0;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        int width = 0, height = 0;
        int flip = 0;
        std::uint32_t rgb = 0xFFFFFF;
        auto Tie() const { return std::tie(serial, version, srcX, srcY, srcW, srcH, width, height, flip, rgb); }
        bool operator<(const Key& o) const { return Tie() < o.Tie(); }
    };

    // The copy kept for `key` (now counted as drawn this frame), or null.
    const RunImage* Find(const Key& key);
    // True when the same copy was asked for in an earlier frame, so it is worth keeping; notes this
    // ask. A widget that grows or shrinks asks for each size once, and is drawn from a copy made
    // for the moment and let go.
    bool AskedBefore(const Key& key);
    // Keeps `image` as the copy for `key`.
    const RunImage& Add(const Key& key, RunImage image);
    // Once per drawn frame: forgets copies not drawn for a while, and the oldest beyond the limit.
    void EndFrame();
    void Clear() { _copies.clear(), _asked.clear(), _bytes = 0; }
    std::size_t Count() const { return _copies.size(); }
    std::size_t Bytes() const { return _bytes; }

private:
    struct Copy {
        std::unique_ptr<RunImage> image;
        long lastUsed = 0;
        long made = 0;
        std::size_t bytes = 0;  // as counted when made
    };
    // Drops the copy drawn longest ago, never `keep`.
    void DropOldest(const Key& keep);

    std::map<Key, Copy> _copies;
    std::map<Key, long> _asked;  // copies not kept, by the frame they were last asked for
    std::size_t _bytes = 0;
    long _frame = 0;
};

}  // namespace engine
