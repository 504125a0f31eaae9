#include "engine/render/RunImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define HUEFALL_AVX2 1
#endif

namespace engine {
namespace {

// Premultiplied s over d: s + d · (1 − s.alpha) in every channel, alpha included, which for
// straight-alpha targets is what SDL's BLEND gives.
std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    std::uint32_t inverse = 255 - (s >> 24), out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= std::min<std::uint32_t>(255, (s >> shift & 0xFF) + ((d >> shift & 0xFF) * inverse + 127) / 255) << shift;
    return out;
}

std::uint32_t Scale(std::uint32_t v, std::uint32_t by) { return (v * by + 127) / 255; }

// Every channel, alpha too, times by / 255: a premultiplied pixel at that strength.
std::uint32_t Fade(std::uint32_t p, std::uint32_t by) {
    if (by == 255) return p;
    return Scale(p >> 24, by) << 24 | Scale(p >> 16 & 0xFF, by) << 16 | Scale(p >> 8 & 0xFF, by) << 8 | Scale(p & 0xFF, by);
}

std::uint32_t Premultiplied(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    return a << 24 | Scale(p >> 16 & 0xFF, a) << 16 | Scale(p >> 8 & 0xFF, a) << 8 | Scale(p & 0xFF, a);
}

std::uint32_t Tint(std::uint32_t p, std::uint32_t rgb) {
    return (p & 0xFF000000u) | Scale(p >> 16 & 0xFF, rgb >> 16 & 0xFF) << 16 | Scale(p >> 8 & 0xFF, rgb >> 8 & 0xFF) << 8 |
           Scale(p & 0xFF, rgb & 0xFF);
}

#if defined(__SSE2__)
// x / 255, rounded, for x up to 255 · 255, in each 16-bit lane.
__m128i Div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two premultiplied pixels (16-bit lanes b g r a) s over d, s first faded to mod / 255 (all lanes).
__m128i OverTwo(__m128i s, __m128i d, __m128i mod, bool faded) {
    if (faded) s = Div255(_mm_mullo_epi16(s, mod));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, inverse)));
}
#endif

#if defined(HUEFALL_AVX2)
// The same as Div255 and OverTwo, four pixels at a time, for processors that have AVX2.
__attribute__((target("avx2"))) __m256i Div255Wide(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

__attribute__((target("avx2"))) __m256i OverFour(__m256i s, __m256i d, __m256i mod, bool faded) {
    if (faded) s = Div255Wide(_mm256_mullo_epi16(s, mod));
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return _mm256_add_epi16(s, Div255Wide(_mm256_mullo_epi16(d, inverse)));
}

// Eight pixels at a time; returns how many it did (a multiple of eight).
__attribute__((target("avx2"))) int OverRowWide(const std::uint32_t* src, std::uint32_t* dst, int count,
                                                std::uint32_t alpha) {
    const __m256i zero = _mm256_setzero_si256(), mod = _mm256_set1_epi16(static_cast<short>(alpha));
    const __m256i opaque = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i a = _mm256_srli_epi32(s, 24);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) continue;
        if (alpha == 255 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, opaque)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s);
            continue;
        }
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i lo = OverFour(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod, alpha != 255);
        __m256i hi = OverFour(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod, alpha != 255);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// One premultiplied colour over eight pixels at a time: as OverRowWide with a row of it, without
// reading that row or working out its alpha for every pixel. Returns how many it did.
__attribute__((target("avx2"))) int OverColourWide(std::uint32_t colour, std::uint32_t* dst, int count) {
    const __m256i zero = _mm256_setzero_si256(),
                  s = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
    const __m256i inverse = _mm256_set1_epi16(static_cast<short>(255 - (colour >> 24)));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i lo =
            _mm256_add_epi16(s, Div255Wide(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), inverse)));
        __m256i hi =
            _mm256_add_epi16(s, Div255Wide(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), inverse)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Pixels [0, count) of src over dst, their alpha scaled by alpha.
void OverRow(const std::uint32_t* src, std::uint32_t* dst, int count, std::uint32_t alpha) {
    int i = 0;
#if defined(HUEFALL_AVX2)
    if (HasAvx2()) i = OverRowWide(src, dst, count, alpha);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), mod = _mm_set1_epi16(static_cast<short>(alpha));
    const __m128i opaque = _mm_set1_epi32(255);
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Four clear pixels change nothing; four opaque ones at full strength replace.
        __m128i a = _mm_srli_epi32(s, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
        if (alpha == 255 && _mm_movemask_epi8(_mm_cmpeq_epi32(a, opaque)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = OverTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, alpha != 255);
        __m128i hi = OverTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, alpha != 255);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) dst[i] = Over(Fade(src[i], alpha), dst[i]);
}

// One premultiplied colour over pixels [0, count) of dst: a translucent fill (a screen's dim).
void OverColour(std::uint32_t colour, std::uint32_t* dst, int count) {
    int i = 0;
#if defined(HUEFALL_AVX2)
    if (HasAvx2()) i = OverColourWide(colour, dst, count);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(),
                  s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - (colour >> 24)));
    for (; i + 4 <= count; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = _mm_add_epi16(s, Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse)));
        __m128i hi = _mm_add_epi16(s, Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) dst[i] = Over(colour, dst[i]);
}

// 0xRRGGBBAA with straight alpha to premultiplied 0xAARRGGBB, `count` pixels.
void PremultiplyRgbaRow(const std::uint32_t* in, std::uint32_t* out, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The colour lanes are multiplied by alpha, the alpha lane by 255 (so it stays as it is).
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto two = [&](__m128i p) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF);
        __m128i by = _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLanes);
        return Div255(_mm_mullo_epi16(p, by));
    };
    for (; i + 4 <= count; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        v = _mm_or_si128(_mm_srli_epi32(v, 8), _mm_slli_epi32(v, 24));
        __m128i lo = two(_mm_unpacklo_epi8(v, zero)), hi = two(_mm_unpackhi_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) out[i] = Premultiplied(in[i] >> 8 | in[i] << 24);
}

// a · 3/4 + b · 1/4 per byte: the weights of a pixel and its neighbour when doubling.
std::uint32_t Quarter(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((3 * (a >> shift & 0xFF) + (b >> shift & 0xFF) + 2) / 4) << shift;
    return out;
}

void QuarterRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_avg_epu8(va, _mm_avg_epu8(va, vb)));
    }
#endif
    for (; i < count; ++i) out[i] = Quarter(a[i], b[i]);
}

// A row of `count` pixels to 2 · count: each pixel becomes two, leaning to its left and right
// neighbour. `row` has one more pixel before and after, copies of its ends.
void DoubleRow(const std::uint32_t* row, std::uint32_t* out, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - 1));
        __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i + 1));
        __m128i l = _mm_avg_epu8(c, _mm_avg_epu8(c, left)), r = _mm_avg_epu8(c, _mm_avg_epu8(c, right));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), _mm_unpacklo_epi32(l, r));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i + 4), _mm_unpackhi_epi32(l, r));
    }
#endif
    for (; i < count; ++i) {
        out[2 * i] = Quarter(row[i], row[i - 1]);
        out[2 * i + 1] = Quarter(row[i], row[i + 1]);
    }
}

SDL_Surface* Wrap(std::uint32_t* pixels, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

RunImage::RunImage(std::vector<std::uint32_t> argb, int width, int height)
    : RunImage(std::move(argb), width, height, Premultiply{}) {
    for (std::uint32_t& p : _pixels) p = Premultiplied(p);
}

RunImage::RunImage(std::vector<std::uint32_t> premultiplied, int width, int height, Premultiply)
    : _pixels(std::move(premultiplied)), _width(std::max(width, 0)), _height(std::max(height, 0)) {
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
}

RunImage RunImage::FromRgba(std::vector<std::uint32_t> rgba, int width, int height) {
    rgba.resize(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
    PremultiplyRgbaRow(rgba.data(), rgba.data(), static_cast<int>(rgba.size()));
    return RunImage(std::move(rgba), width, height, Premultiply{});
}

void RunImage::AssignRgba(const std::uint32_t* rgba, int pitch) {
    for (int y = 0; y < _height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(rgba) + y * pitch);
        PremultiplyRgbaRow(in, _pixels.data() + static_cast<std::size_t>(y) * _width, _width);
    }
    _runs.clear();
    _rowRuns.clear();
}

namespace {

std::uint32_t StraightOf(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) return a == 0 ? 0 : p;
    auto channel = [&](int shift) {
        return std::min<std::uint32_t>(255, ((p >> shift & 0xFF) * 255 + a / 2) / a) << shift;
    };
    return a << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

std::vector<std::uint32_t> RunImage::Straight() const {
    std::vector<std::uint32_t> out(_pixels.size());
    for (std::size_t i = 0; i < _pixels.size(); ++i) out[i] = StraightOf(_pixels[i]);
    return out;
}

bool RunImage::UniformIn(const SDL_Rect& src, std::uint32_t& argb) const {
    int x0 = std::max(src.x, 0), x1 = std::min(src.x + src.w, _width);
    int y0 = std::max(src.y, 0), y1 = std::min(src.y + src.h, _height);
    if (x1 <= x0 || y1 <= y0) return false;
    const std::uint32_t first = _pixels[static_cast<std::size_t>(y0) * _width + x0];
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = _pixels.data() + static_cast<std::size_t>(y) * _width;
        if (!std::all_of(row + x0, row + x1, [first](std::uint32_t p) { return p == first; })) return false;
    }
    argb = StraightOf(first);
    return true;
}

bool RunImage::RowsUniform(const SDL_Rect& src) const {
    for (int y = src.y; y < src.y + src.h; ++y) {
        const std::uint32_t* row = _pixels.data() + static_cast<std::size_t>(y) * _width + src.x;
        if (!std::all_of(row, row + src.w, [first = row[0]](std::uint32_t p) { return p == first; }))
            return false;
    }
    return true;
}

bool RunImage::RowsAlike(const SDL_Rect& src) const {
    const std::uint32_t* first = _pixels.data() + static_cast<std::size_t>(src.y) * _width + src.x;
    for (int y = src.y + 1; y < src.y + src.h; ++y)
        if (!std::equal(first, first + src.w, first + static_cast<std::size_t>(y - src.y) * _width))
            return false;
    return true;
}

bool RunImage::BlendPartInto(SDL_Surface* target, const SDL_Rect& dst, const SDL_Rect& src,
                             const SDL_Rect& clip, std::uint32_t rgb, std::uint8_t alpha) const {
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > _width ||
        src.y + src.h > _height)
        return false;
    const bool ownWidth = dst.w == src.w, ownHeight = dst.h == src.h;
    // Each target row shows one source row, or one colour of it stretched.
    const bool acrossRows = !ownWidth && ownHeight && RowsUniform(src);
    const bool downColumns = ownWidth && !ownHeight && RowsAlike(src);
    if (!(ownWidth && ownHeight) && !acrossRows && !downColumns) return false;
    // Tinting pixel by pixel every frame costs more than the tinted copy kept otherwise; a row of
    // one colour is tinted once.
    if (rgb != 0xFFFFFF && !acrossRows) return false;
    if (!target || alpha == 0) return true;
    int cx0 = std::max({clip.x, 0, dst.x}), cx1 = std::min({clip.x + clip.w, target->w, dst.x + dst.w});
    int cy0 = std::max({clip.y, 0, dst.y}), cy1 = std::min({clip.y + clip.h, target->h, dst.y + dst.h});
    if (cx1 <= cx0 || cy1 <= cy0) return true;
    const int n = cx1 - cx0;
    static thread_local std::vector<std::uint32_t> colour;  // a row of one colour, stretched
    for (int ty = cy0; ty < cy1; ++ty) {
        int sy = src.y + (downColumns ? 0 : ty - dst.y);
        const std::uint32_t* from = _pixels.data() + static_cast<std::size_t>(sy) * _width + src.x;
        if (acrossRows) {
            colour.assign(static_cast<std::size_t>(n), rgb == 0xFFFFFF ? from[0] : Tint(from[0], rgb));
            from = colour.data();
        } else {
            from += cx0 - dst.x;
        }
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                     ty * target->pitch) +
                    cx0;
        OverRow(from, out, n, alpha);
    }
    return true;
}

void RunImage::FindRuns() const {
    _runs.clear();
    _rowRuns.assign(1, 0);
    for (int y = 0; y < _height; ++y) {
        const std::uint32_t* row = _pixels.data() + static_cast<std::size_t>(y) * _width;
        for (int x = 0; x < _width;) {
            std::uint32_t a = row[x] >> 24;
            int start = x;
            if (a == 0) {
                while (x < _width && (row[x] >> 24) == 0) ++x;
                continue;
            }
            bool opaque = a == 255;
            while (x < _width && ((row[x] >> 24) == 255) == opaque && (row[x] >> 24) != 0) ++x;
            _runs.push_back({start, x - start, opaque});
        }
        _rowRuns.push_back(_runs.size());
    }
}

void RunImage::BlendInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip, std::uint8_t alpha) const {
    BlendInto(target, x, y, clip, alpha, 0);
}

void RunImage::BlendInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip, std::uint8_t alpha,
                         int flip) const {
    if (!target || alpha == 0) return;
    int cx0 = std::max({clip.x, 0, x}), cx1 = std::min({clip.x + clip.w, target->w, x + _width});
    int cy0 = std::max({clip.y, 0, y}), cy1 = std::min({clip.y + clip.h, target->h, y + _height});
    if (cx1 <= cx0 || cy1 <= cy0) return;
    if (_rowRuns.empty()) FindRuns();
    const bool mirrored = flip & SDL_FLIP_HORIZONTAL;
    static thread_local std::vector<std::uint32_t> reversed;  // a mirrored run, in the target's order
    for (int ty = cy0; ty < cy1; ++ty) {
        int sy = flip & SDL_FLIP_VERTICAL ? _height - 1 - (ty - y) : ty - y;
        const std::uint32_t* src = _pixels.data() + static_cast<std::size_t>(sy) * _width;
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + ty * target->pitch) + x;
        for (std::size_t r = _rowRuns[sy]; r < _rowRuns[sy + 1]; ++r) {
            const Run& run = _runs[r];
            // The run's place in the target, counted from x.
            int start = mirrored ? _width - run.start - run.length : run.start;
            int from = std::max(start, cx0 - x), to = std::min(start + run.length, cx1 - x);
            if (to <= from) continue;
            const std::uint32_t* pixels = src + from;
            if (mirrored) {
                reversed.resize(static_cast<std::size_t>(to - from));
                std::reverse_copy(src + (_width - to), src + (_width - from), reversed.begin());
                pixels = reversed.data();
            }
            if (run.opaque && alpha == 255) {
                std::memcpy(dst + from, pixels, static_cast<std::size_t>(to - from) * 4);
                continue;
            }
            OverRow(pixels, dst + from, to - from, alpha);
        }
    }
}

namespace {

// Fraction bits of the fixed-point source coordinates of a turned draw.
constexpr int FIXED_BITS = 16;
// Half rows sampled at a time by a halved turned draw.
constexpr int HALVED_BAND = 32;

// a and b mixed, w / 256 of b, in every channel.
std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    constexpr std::uint32_t M = 0x00FF00FF;
    std::uint32_t iw = 256 - w;
    std::uint32_t rb = (((a & M) * iw + (b & M) * w) >> 8) & M;
    std::uint32_t ag = (((a >> 8) & M) * iw + ((b >> 8) & M) * w) & ~M;
    return rb | ag;
}

// The open interval of x where lo < a + k·x < hi, narrowed into [from, to].
void Narrow(float a, float k, float lo, float hi, float& from, float& to) {
    if (std::fabs(k) < 1e-9f) {
        if (a <= lo || a >= hi) to = from - 2;  // empty however from was rounded
        return;
    }
    float x0 = (lo - a) / k, x1 = (hi - a) / k;
    from = std::max(from, std::min(x0, x1));
    to = std::min(to, std::max(x0, x1));
}

}  // namespace

void RunImage::BlendMappedInto(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& src,
                               const Mapping& map, std::uint32_t rgb, std::uint8_t alpha) const {
    if (!target || alpha == 0) return;
    SDL_Rect part{std::clamp(src.x, 0, _width), std::clamp(src.y, 0, _height), 0, 0};
    part.w = std::clamp(src.w, 0, _width - part.x), part.h = std::clamp(src.h, 0, _height - part.y);
    int cx0 = std::max(clip.x, 0), cx1 = std::min(clip.x + clip.w, target->w);
    int cy0 = std::max(clip.y, 0), cy1 = std::min(clip.y + clip.h, target->h);
    if (part.w == 0 || part.h == 0 || cx1 <= cx0 || cy1 <= cy0) return;
    if (map.xy == 0 && map.yx == 0) {
        BlendScaledInto(target, cx0, cy0, cx1, cy1, part, map, rgb, alpha);
        return;
    }
    auto at = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= part.w || y >= part.h) return 0;
        return _pixels[static_cast<std::size_t>(part.y + y) * _width + part.x + x];
    };
    // The point moves by a fixed step along a row: kept in fixed point, a pixel's place and weights
    // are shifts and masks where floats took two floors, and most pixels lie wholly inside the
    // part, where the four reads need no checks.
    constexpr float ONE = 1 << FIXED_BITS;
    const auto du = static_cast<std::int32_t>(std::lround(map.xx * ONE));
    const auto dv = static_cast<std::int32_t>(std::lround(map.xy * ONE));
    const std::uint32_t* base = _pixels.data() + static_cast<std::size_t>(part.y) * _width + part.x;
    const auto innerW = static_cast<unsigned>(part.w - 1), innerH = static_cast<unsigned>(part.h - 1);
    static thread_local std::vector<std::uint32_t> row;
    for (int ty = cy0; ty < cy1; ++ty) {
        // Along the row the point moves by (xx, xy) a pixel; half a pixel beyond the part is still
        // partly covered.
        float ax = map.x0 + map.yx * (ty + 0.5f) + map.xx * 0.5f,
              ay = map.y0 + map.yy * (ty + 0.5f) + map.xy * 0.5f;
        float from = static_cast<float>(cx0), to = static_cast<float>(cx1 - 1);
        Narrow(ax, map.xx, -0.5f, part.w + 0.5f, from, to);
        Narrow(ay, map.xy, -0.5f, part.h + 0.5f, from, to);
        int x0 = std::max(cx0, static_cast<int>(std::floor(from))),
            x1 = std::min(cx1, static_cast<int>(std::ceil(to)) + 1);
        if (x1 <= x0) continue;
        row.resize(static_cast<std::size_t>(x1 - x0));
        auto u = static_cast<std::int32_t>(std::lround((ax + map.xx * x0 - 0.5f) * ONE));
        auto v = static_cast<std::int32_t>(std::lround((ay + map.xy * x0 - 0.5f) * ONE));
        for (std::uint32_t& out : row) {
            const int ix = u >> FIXED_BITS, iy = v >> FIXED_BITS;  // an arithmetic shift: the floor
            const auto wx = static_cast<std::uint32_t>(u >> (FIXED_BITS - 8)) & 0xFF;
            const auto wy = static_cast<std::uint32_t>(v >> (FIXED_BITS - 8)) & 0xFF;
            u += du, v += dv;
            std::uint32_t a, b, c, d;
            if (static_cast<unsigned>(ix) < innerW && static_cast<unsigned>(iy) < innerH) {
                const std::uint32_t* q = base + static_cast<std::size_t>(iy) * _width + ix;
                a = q[0], b = q[1], c = q[_width], d = q[_width + 1];
            } else {
                a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
            }
            if ((a | b | c | d) == 0) {
                out = 0;  // clear all round: much of a glow's square
                continue;
            }
            std::uint32_t p = Lerp(Lerp(a, b, wx), Lerp(c, d, wx), wy);
            out = rgb == 0xFFFFFF ? p : Tint(p, rgb);
        }
        auto* dst =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + ty * target->pitch);
        OverRow(row.data(), dst + x0, x1 - x0, alpha);
    }
}

namespace {

// One source column of an unturned draw: the two it samples, clamped into the part.
struct ScaledColumn {
    int left, right;
    std::uint32_t keepLeft, keepRight;  // all ones where that column lies in the part
    std::uint32_t weight;               // of the right one, in 256ths
};

// A source row mixed across, once for each target column.
void MixColumns(const std::uint32_t* source, const std::vector<ScaledColumn>& columns, std::uint32_t* out) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const ScaledColumn& c = columns[k];
        std::uint32_t a = source[c.left] & c.keepLeft, b = source[c.right] & c.keepRight;
        out[k] = (a | b) == 0 ? 0 : Lerp(a, b, c.weight);
    }
}

// Two mixed rows mixed down, w / 256 of the bottom one: Lerp on every pixel.
void MixRows(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t w, std::uint32_t* out,
             std::size_t count) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Per channel (top · (256 − w) + bottom · w) / 256 stays under 2^16, as Lerp's does.
    const __m128i zero = _mm_setzero_si128();
    const __m128i up = _mm_set1_epi16(static_cast<short>(256 - w)),
                  down = _mm_set1_epi16(static_cast<short>(w));
    auto mix = [&](__m128i a, __m128i b) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, up), _mm_mullo_epi16(b, down)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i));
        __m128i lo = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        __m128i hi = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) out[i] = Lerp(top[i], bottom[i], w);
}

}  // namespace

// Unturned, each column samples the same two source columns on every row and each row the same two
// rows. The draw is separable: a source row is mixed across once and kept while the next target
// rows read it (a magnified row serves several), and each target row mixes two of them down.
void RunImage::BlendScaledInto(SDL_Surface* target, int cx0, int cy0, int cx1, int cy1, const SDL_Rect& part,
                               const Mapping& map, std::uint32_t rgb, std::uint8_t alpha) const {
    float from = static_cast<float>(cx0), to = static_cast<float>(cx1 - 1);
    Narrow(map.x0 + map.xx * 0.5f, map.xx, -0.5f, part.w + 0.5f, from, to);
    int x0 = std::max(cx0, static_cast<int>(std::floor(from))),
        x1 = std::min(cx1, static_cast<int>(std::ceil(to)) + 1);
    if (x1 <= x0) return;
    static thread_local std::vector<ScaledColumn> columns;
    static thread_local std::vector<std::uint32_t> row, clear, upper, lower;
    columns.resize(static_cast<std::size_t>(x1 - x0));
    for (int tx = x0; tx < x1; ++tx) {
        float fx = map.x0 + map.xx * 0.5f + map.xx * tx - 0.5f;
        int ix = static_cast<int>(std::floor(fx));
        auto inside = [&](int x) { return x >= 0 && x < part.w ? 0xFFFFFFFFu : 0u; };
        columns[static_cast<std::size_t>(tx - x0)] = {
            std::clamp(ix, 0, part.w - 1), std::clamp(ix + 1, 0, part.w - 1), inside(ix), inside(ix + 1),
            static_cast<std::uint32_t>((fx - ix) * 256)};
    }
    clear.assign(static_cast<std::size_t>(part.w), 0);
    row.resize(columns.size());
    upper.resize(columns.size());
    lower.resize(columns.size());
    // The source rows upper and lower hold, mixed across (none yet).
    int upperRow = -2, lowerRow = -2;
    auto mixed = [&](int y, std::vector<std::uint32_t>& into, int& held) {
        if (held == y) return;
        const std::uint32_t* source =
            y >= 0 && y < part.h ? _pixels.data() + static_cast<std::size_t>(part.y + y) * _width + part.x
                                 : clear.data();
        MixColumns(source, columns, into.data());
        held = y;
    };
    for (int ty = cy0; ty < cy1; ++ty) {
        float ay = map.y0 + map.yy * (ty + 0.5f);
        if (ay <= -0.5f || ay >= part.h + 0.5f) continue;
        float fy = ay - 0.5f;
        int iy = static_cast<int>(std::floor(fy));
        auto wy = static_cast<std::uint32_t>((fy - iy) * 256);
        // Down a row, the lower row is now the upper; up a row (drawn mirrored), the upper the lower.
        if (lowerRow == iy || upperRow == iy + 1) {
            upper.swap(lower);
            std::swap(upperRow, lowerRow);
        }
        mixed(iy, upper, upperRow);
        mixed(iy + 1, lower, lowerRow);
        MixRows(upper.data(), lower.data(), wy, row.data(), row.size());
        if (rgb != 0xFFFFFF)
            for (std::uint32_t& p : row) p = Tint(p, rgb);
        auto* dst =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + ty * target->pitch);
        OverRow(row.data(), dst + x0, x1 - x0, alpha);
    }
}

namespace {

// Premultiplied pixels, width × height, at twice their size with the top-left corner at (x, y).
void BlendDoubled(const std::uint32_t* pixels, int width, int height, SDL_Surface* target, int x, int y,
                  const SDL_Rect& clip, std::uint8_t alpha) {
    if (!target || alpha == 0 || width == 0) return;
    int cx0 = std::max({clip.x, 0, x}), cx1 = std::min({clip.x + clip.w, target->w, x + 2 * width});
    int cy0 = std::max({clip.y, 0, y}), cy1 = std::min({clip.y + clip.h, target->h, y + 2 * height});
    if (cx1 <= cx0 || cy1 <= cy0) return;
    // Scratch rows kept between calls: the liquid doubles a score of tiles every frame.
    static thread_local std::vector<std::uint32_t> half, full;
    half.resize(static_cast<std::size_t>(width) + 2);
    full.resize(static_cast<std::size_t>(2 * width));
    for (int ty = cy0; ty < cy1; ++ty) {
        int oy = ty - y, sy = oy / 2;
        int near = oy % 2 == 0 ? std::max(sy - 1, 0) : std::min(sy + 1, height - 1);
        QuarterRow(pixels + static_cast<std::size_t>(sy) * width,
                   pixels + static_cast<std::size_t>(near) * width, half.data() + 1, width);
        half.front() = half[1], half.back() = half[width];
        DoubleRow(half.data() + 1, full.data(), width);
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + ty * target->pitch);
        OverRow(full.data() + (cx0 - x), dst + cx0, cx1 - cx0, alpha);
    }
}

}  // namespace

void RunImage::BlendDoubledInto(SDL_Surface* target, int x, int y, const SDL_Rect& clip,
                                std::uint8_t alpha) const {
    BlendDoubled(_pixels.data(), _width, _height, target, x, y, clip, alpha);
}

bool RunImage::SampleInto(std::uint32_t* clear, int width, int height, int x, int y, const SDL_Rect& src,
                          const Mapping& map, std::uint32_t rgb) const {
    SDL_Surface* surface = Wrap(clear, width, height);
    if (!surface) return false;
    Mapping shifted = map;
    shifted.x0 += map.xx * x + map.yx * y;
    shifted.y0 += map.xy * x + map.yy * y;
    BlendMappedInto(surface, {0, 0, width, height}, src, shifted, rgb, 255);
    SDL_FreeSurface(surface);
    return true;
}

RunImage RunImage::Turned(const SDL_Rect& box, const SDL_Rect& src, const Mapping& map,
                          std::uint32_t rgb) const {
    int width = std::max(box.w, 1), height = std::max(box.h, 1);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
    SampleInto(pixels.data(), width, height, box.x, box.y, src, map, rgb);
    return RunImage(std::move(pixels), width, height, Premultiply{});
}

void RunImage::BlendMappedHalvedInto(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& src,
                                     const Mapping& map, std::uint32_t rgb, std::uint8_t alpha) const {
    if (!target || alpha == 0) return;
    int cx0 = std::max(clip.x, 0), cx1 = std::min(clip.x + clip.w, target->w);
    int cy0 = std::max(clip.y, 0), cy1 = std::min(clip.y + clip.h, target->h);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    // The half grid starts a pixel before the clip, so that every pixel inside it is doubled from
    // samples on both sides; its pixel (i, j) shows the target's point (x0 + 2i + 1, y0 + 2j + 1).
    int x0 = cx0 - 1, y0 = cy0 - 1;
    int width = (cx1 - x0 + 1) / 2 + 1, height = (cy1 - y0 + 1) / 2 + 1;
    Mapping half;
    half.xx = 2 * map.xx, half.yx = 2 * map.yx, half.xy = 2 * map.xy, half.yy = 2 * map.yy;
    half.x0 = map.x0 + map.xx * x0 + map.yx * y0;
    half.y0 = map.y0 + map.xy * x0 + map.yy * y0;
    // In bands of half rows, each sampled with the rows on either side that its doubling leans on:
    // a band stays in the cache between its sampling and its doubling, and a glow the size of the
    // screen needs no scratch image of its own size.
    static thread_local std::vector<std::uint32_t> samples;
    for (int j0 = 0; j0 < height; j0 += HALVED_BAND) {
        int j1 = std::min(j0 + HALVED_BAND, height);
        int b0 = std::max(j0 - 1, 0), b1 = std::min(j1 + 1, height);
        samples.assign(static_cast<std::size_t>(width) * (b1 - b0), 0);
        if (!SampleInto(samples.data(), width, b1 - b0, 0, b0, src, half, rgb)) return;
        int ty0 = std::max(cy0, y0 + 2 * j0), ty1 = std::min(cy1, y0 + 2 * j1);
        if (ty1 > ty0)
            BlendDoubled(samples.data(), width, b1 - b0, target, x0, y0 + 2 * b0,
                         {cx0, ty0, cx1 - cx0, ty1 - ty0}, alpha);
    }
}

void RunImage::Fill(SDL_Surface* target, const SDL_Rect& rect, std::uint32_t argb) {
    if (!target) return;
    int x0 = std::max(rect.x, 0), x1 = std::min(rect.x + rect.w, target->w);
    int y0 = std::max(rect.y, 0), y1 = std::min(rect.y + rect.h, target->h);
    if (x1 <= x0 || y1 <= y0) return;
    bool opaque = argb >> 24 == 255;
    std::uint32_t colour = Premultiplied(argb);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch) + x0;
        if (opaque)
            std::fill_n(row, x1 - x0, argb);
        else
            OverColour(colour, row, x1 - x0);
    }
}

RunImage RunImage::Transformed(const SDL_Rect& src, int width, int height, int flip, std::uint32_t rgb) const {
    width = std::max(width, 1), height = std::max(height, 1);
    SDL_Rect part{std::clamp(src.x, 0, _width), std::clamp(src.y, 0, _height), 0, 0};
    part.w = std::clamp(src.w, 0, _width - part.x), part.h = std::clamp(src.h, 0, _height - part.y);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, 0);
    if (part.w == width && part.h == height) {
        for (int y = 0; y < height; ++y)
            std::memcpy(out.data() + static_cast<std::size_t>(y) * width,
                        _pixels.data() + static_cast<std::size_t>(part.y + y) * _width + part.x, static_cast<std::size_t>(width) * 4);
    } else if (part.w > 0 && part.h > 0) {
        // SDL's surfaces are only borrowed for its bilinear stretch; the pixels stay ours.
        auto& pixels = const_cast<std::vector<std::uint32_t>&>(_pixels);
        SDL_Surface* from = Wrap(pixels.data(), _width, _height);
        SDL_Surface* to = Wrap(out.data(), width, height);
        SDL_Rect whole{0, 0, width, height};
        if (from && to) SDL_SoftStretchLinear(from, &part, to, &whole);
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
    }
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = out.data() + static_cast<std::size_t>(y) * width;
        if (flip & SDL_FLIP_HORIZONTAL) std::reverse(row, row + width);
        if (rgb != 0xFFFFFFu)
            for (int x = 0; x < width; ++x) row[x] = Tint(row[x], rgb);
    }
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(out.begin() + static_cast<std::ptrdiff_t>(y) * width,
                             out.begin() + static_cast<std::ptrdiff_t>(y + 1) * width,
                             out.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
    return RunImage(std::move(out), width, height, Premultiply{});
}

}  // namespace engine
