#pragma once
// Engine-private, for drawing in software into a surface of our own: an ARGB image kept in memory,
// premultiplied (so blending, resampling and fading are a multiply fewer and bleed no colour from
// clear pixels), with every row split into runs of opaque and of partly covered pixels (clear pixels belong to
// no run). Blending it skips what is clear, copies what is opaque and mixes only the edges, where
// SDL's generic blit mixes every pixel; a sprite is mostly interior and surroundings.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class RunImage {
public:
    // argb: width × height values, rows packed, straight alpha.
    RunImage(std::vector<std::uint32_t> argb, int width, int height);

    // Replaces every pixel from width × height values of 0xRRGGBBAA (straight alpha), rows `pitch`
    // bytes apart: reordered and premultiplied in one pass into the pixels already held, for
    // images rewritten every frame.
    void AssignRgba(const std::uint32_t* rgba, int pitch);
    // The image of width × height packed values of 0xRRGGBBAA (straight alpha), converted in place:
    // a large sprite is held once while its texture is made, not twice.
    static RunImage FromRgba(std::vector<std::uint32_t> rgba, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::size_t Bytes() const { return _pixels.size() * 4 + _runs.size() * sizeof(Run); }
    // Premultiplied: the colour already times its alpha.
    std::uint32_t At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    // True when every pixel of `src` (clipped to the image) is the same: then `argb` is that
    // colour with straight alpha. A stretched part of one colour (a card's middle) is a fill.
    bool UniformIn(const SDL_Rect& src, std::uint32_t& argb) const;

    // The pixels with straight alpha again, rows packed (for handing the image to SDL).
    std::vector<std::uint32_t> Straight() const;

    // "Over" onto an ARGB8888 surface with the top-left corner at (x, y), only inside `clip`,
    // every pixel's alpha scaled by alpha / 255 (the result matches SDL's blend mode BLEND).
    void BlendInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip, std::uint8_t alpha) const;
    // The same mirrored (SDL_RendererFlip bits) as it is blended, so a mirrored sprite drawn at its
    // own size needs no copy.
    void BlendInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip, std::uint8_t alpha,
                   int flip) const;

    // The part `src` (inside the image) drawn into `dst` of the target without resampling, where
    // the part allows that: at its own size; stretched along its rows when each row is one colour
    // (dst.h == src.h: a sliced card's top and bottom edges); or stretched down its columns when all
    // its rows are the same (dst.w == src.w: the card's sides). Its colour times rgb (0xRRGGBB), its
    // alpha times alpha / 255, only inside `clip`. False, drawing nothing, when it must be resampled,
    // or tinted other than along rows of one colour (each row's colour is then tinted once).
    bool BlendPartInto(SDL_Surface* target, const SDL_Rect& dst, const SDL_Rect& src, const SDL_Rect& clip,
                       std::uint32_t rgb, std::uint8_t alpha) const;

    // The whole image at twice its size (each pixel from its own and its neighbours, as bilinear
    // filtering gives), blended like BlendInto: for images rewritten every frame, no copy kept.
    void BlendDoubledInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip, std::uint8_t alpha) const;

    // Which point of a part of the image each pixel of a target shows: the target's point (x, y)
    // shows the part's point (x0 + xx·x + yx·y, y0 + xy·x + yy·y), both in pixels from their
    // top-left corners. A turn and a scale, for drawing rotated.
    struct Mapping {
        float x0 = 0, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
    };

    // The part `src` blended like BlendInto through `map`, each pixel sampled bilinearly from the
    // part (clear beyond its edges, which come out smooth), its colour times rgb (0xRRGGBB), only
    // inside `clip`. No copy is made: a wheel turning every frame is drawn straight from its image.
    void BlendMappedInto(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& src, const Mapping& map,
                         std::uint32_t rgb, std::uint8_t alpha) const;
    // The part `src` as BlendMappedInto draws it into `box` of a clear target, as an image of the
    // box's size: a turned draw that holds still is kept so.
    RunImage Turned(const SDL_Rect& box, const SDL_Rect& src, const Mapping& map, std::uint32_t rgb) const;
    // The same sampled at every other pixel of the target and doubled into it as BlendDoubledInto
    // doubles: a quarter of the samples, for soft art drawn well above its own size, whose samples a
    // pixel apart differ little. The doubling softens it by a little more than a pixel.
    void BlendMappedHalvedInto(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& src,
                               const Mapping& map, std::uint32_t rgb, std::uint8_t alpha) const;

    // `rect` of an ARGB8888 surface (clipped to it) under one colour: replaced when opaque,
    // blended otherwise. A plain loop, which runs at about twice the speed of SDL_FillRect.
    static void Fill(SDL_Surface* target, const SDL_Rect& rect, std::uint32_t argb);

    // The part `src` resampled (bilinear) to width × height, flipped (SDL_RendererFlip bits) and
    // its colour multiplied by rgb (0xRRGGBB).
    RunImage Transformed(const SDL_Rect& src, int width, int height, int flip, std::uint32_t rgb) const;

private:
    struct Premultiply {};
    // Pixels already premultiplied; runs still to be found.
    RunImage(std::vector<std::uint32_t> premultiplied, int width, int height, Premultiply);

    struct Run {
        int start = 0, length = 0;
        bool opaque = false;
    };
    // The part `src` sampled through `map` into `clear` (width × height pixels, all clear), which
    // stands for the target's pixels from (x, y): premultiplied, as a copy or a band to blend later.
    // False when no surface could be made over them.
    bool SampleInto(std::uint32_t* clear, int width, int height, int x, int y, const SDL_Rect& src,
                    const Mapping& map, std::uint32_t rgb) const;
    // BlendMappedInto for a mapping without a turn, inside [cx0, cx1) × [cy0, cy1) of the target.
    void BlendScaledInto(SDL_Surface* target, int cx0, int cy0, int cx1, int cy1, const SDL_Rect& part,
                         const Mapping& map, std::uint32_t rgb, std::uint8_t alpha) const;
    // Whether each row of `src` is one colour, and whether all its rows are the same.
    bool RowsUniform(const SDL_Rect& src) const;
    bool RowsAlike(const SDL_Rect& src) const;
    // Found on the first BlendInto: an image only ever drawn doubled or resampled needs none.
    void FindRuns() const;

    std::vector<std::uint32_t> _pixels;
    int _width = 0, _height = 0;
    mutable std::vector<Run> _runs;
    mutable std::vector<std::size_t> _rowRuns;  // each row's first run, one more entry at the end; empty until found
};

}  // namespace engine
