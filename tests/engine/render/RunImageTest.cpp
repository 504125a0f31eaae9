#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/RunImage.h"
#include "engine/render/ScaledCopies.h"

using engine::RunImage;

namespace {

std::uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}
int Channel(std::uint32_t p, int shift) { return static_cast<int>(p >> shift & 0xFF); }

// SDL's blend mode BLEND, in floating point.
std::uint32_t Reference(std::uint32_t s, std::uint32_t d, int alphaMod) {
    double a = Channel(s, 24) / 255.0 * alphaMod / 255.0;
    auto mix = [&](int shift) {
        return static_cast<int>(std::lround(Channel(s, shift) * a + Channel(d, shift) * (1 - a)));
    };
    int outA = static_cast<int>(std::lround(255 * (a + Channel(d, 24) / 255.0 * (1 - a))));
    return Argb(outA, mix(16), mix(8), mix(0));
}

void ExpectNear(std::uint32_t got, std::uint32_t want, int tolerance, const char* what) {
    for (int shift : {24, 16, 8, 0})
        EXPECT_NEAR(Channel(got, shift), Channel(want, shift), tolerance)
            << what << ": got " << std::hex << got << " want " << want;
}

// A target surface filled with one colour, freed with the fixture.
struct Target {
    SDL_Surface* surface;
    Target(int w, int h, std::uint32_t fill) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, fill);
    }
    ~Target() { SDL_FreeSurface(surface); }
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    SDL_Rect All() const { return {0, 0, surface->w, surface->h}; }
};

}  // namespace

TEST(RunImage, BlendsClearOpaqueAndPartPixelsLikeSdlBlend) {
    // A row of runs of every kind, and one long part-covered run (23 pixels) so that the eight-,
    // four- and one-at-a-time paths all run.
    std::vector<std::uint32_t> mixed = {Argb(0, 9, 9, 9),       Argb(255, 200, 10, 30), Argb(255, 1, 2, 3),
                                        Argb(128, 255, 0, 0),   Argb(64, 0, 255, 0),    Argb(1, 0, 0, 255),
                                        Argb(254, 90, 80, 70),  Argb(200, 10, 20, 30),  Argb(0, 255, 255, 255),
                                        Argb(255, 255, 255, 255), Argb(30, 100, 100, 100)};
    std::vector<std::uint32_t> translucent;
    for (int i = 0; i < 23; ++i) translucent.push_back(Argb(1 + i * 11, 255 - i * 7, i * 11, 128));
    const std::uint32_t under = Argb(255, 40, 120, 220);
    for (const auto& row : {mixed, translucent}) {
        for (int alpha : {255, 128, 1}) {
            RunImage image(row, static_cast<int>(row.size()), 1);
            Target target(static_cast<int>(row.size()), 1, under);
            image.BlendInto(target.surface, 0, 0, target.All(), static_cast<std::uint8_t>(alpha));
            for (std::size_t i = 0; i < row.size(); ++i)
                ExpectNear(target.At(static_cast<int>(i), 0), Reference(row[i], under, alpha), 1, "pixel");
        }
    }
}

// A translucent fill (a screen's dim) over a row of varied pixels, 21 of the 23 covered so that the
// eight-, four- and one-at-a-time paths all run and the columns either side stay as they were.
TEST(RunImage, TranslucentFillBlendsLikeSdlBlendInsideItsRect) {
    auto under = [](int x, int y) { return Argb(255 - 40 * y, x * 11, 255 - x * 9, 60 + y * 80); };
    for (std::uint32_t colour :
         {Argb(128, 255, 0, 0), Argb(1, 0, 0, 255), Argb(254, 90, 80, 70), Argb(77, 3, 200, 9)}) {
        Target target(23, 3, 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 23; ++x)
                static_cast<std::uint32_t*>(target.surface->pixels)[y * target.surface->pitch / 4 + x] =
                    under(x, y);
        RunImage::Fill(target.surface, {1, 0, 21, 3}, colour);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 23; ++x) {
                if (x == 0 || x == 22) {
                    EXPECT_EQ(target.At(x, y), under(x, y)) << x << "," << y;
                } else {
                    ExpectNear(target.At(x, y), Reference(colour, under(x, y), 255), 1, "filled");
                }
            }
    }
}

TEST(RunImage, StaysInsideTheClipAndTheTarget) {
    RunImage image(std::vector<std::uint32_t>(16, Argb(255, 255, 0, 0)), 4, 4);
    Target target(6, 6, Argb(255, 0, 0, 0));
    image.BlendInto(target.surface, -2, 3, SDL_Rect{1, 0, 5, 5}, 255);  // covers x 0…1, y 3…5; clip leaves x 1, y 3…4
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(target.At(x, y), (x == 1 && (y == 3 || y == 4)) ? Argb(255, 255, 0, 0) : Argb(255, 0, 0, 0))
                << x << "," << y;
}

// Drawn straight from the image, a part matches the resampled copy it used to be drawn from: at its
// own size, stretched along rows of one colour, or down columns whose rows are all the same. Any
// other stretch, or a per-pixel tint, is refused and draws nothing.
TEST(RunImage, APartIsDrawnUnresampledOnlyWhereStretchingChangesNothing) {
    const int W = 8, H = 6;
    std::vector<std::uint32_t> pixels(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::uint32_t varied = Argb(40 + 30 * x, 200 - 20 * x, 10 * y, 90);
            std::uint32_t& p = pixels[static_cast<std::size_t>(y * W + x)];
            if (y == 0)
                p = Argb(255, 200, 0, 0);  // one opaque colour along the row
            else if (y == 1)
                p = Argb(128, 0, 128, 0);  // one translucent colour
            else if (x < 4)
                p = Argb(40 + 50 * x, 10, 250, 60);  // rows 2…4 alike on the left
            else
                p = varied;
        }
    const RunImage image(pixels, W, H);
    struct Case {
        const char* what;
        SDL_Rect src;
        int w, h;
        std::uint32_t rgb;
        bool drawn;
    };
    const Case cases[] = {
        {"own size", {4, 2, 4, 4}, 4, 4, 0xFFFFFF, true},
        {"rows of one colour, across", {2, 0, 4, 2}, 11, 2, 0xFFFFFF, true},
        {"the same tinted", {2, 0, 4, 2}, 11, 2, 0x80FF40, true},
        {"alike rows, down", {0, 2, 4, 3}, 4, 7, 0xFFFFFF, true},
        {"alike rows tinted", {0, 2, 4, 3}, 4, 7, 0x80FF40, false},
        {"rows of one colour, down", {2, 0, 4, 2}, 4, 5, 0xFFFFFF, false},
        {"varied, across", {4, 2, 4, 4}, 6, 4, 0xFFFFFF, false},
    };
    const std::uint32_t under = Argb(255, 40, 120, 220);
    for (const Case& c : cases) {
        for (int alpha : {255, 128}) {
            SCOPED_TRACE(std::string(c.what) + (alpha == 255 ? "" : ", faded"));
            Target got(16, 12, under), want(16, 12, under);
            const SDL_Rect dst{3, 2, c.w, c.h}, clip{0, 0, 16, 8};  // the clip cuts the taller ones
            ASSERT_EQ(
                image.BlendPartInto(got.surface, dst, c.src, clip, c.rgb, static_cast<std::uint8_t>(alpha)),
                c.drawn);
            if (c.drawn)
                image.Transformed(c.src, c.w, c.h, 0, c.rgb)
                    .BlendInto(want.surface, dst.x, dst.y, clip, static_cast<std::uint8_t>(alpha));
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 16; ++x) ExpectNear(got.At(x, y), want.At(x, y), 1, "pixel");
        }
    }
}

// Mirrored as it is blended, an image lands as its mirrored copy would.
TEST(RunImage, BlendingMirroredMatchesTheCopyItReplaces) {
    const int W = 13, H = 5;  // odd and wider than eight, so every path of the row blend runs
    std::vector<std::uint32_t> pixels(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            pixels[static_cast<std::size_t>(y * W + x)] =
                x < 3 ? Argb(0, 0, 0, 0) : Argb(x == 12 ? 255 : 20 * x, 250 - 15 * x, 40 * y, 200);
    const RunImage image(pixels, W, H);
    const std::uint32_t under = Argb(255, 40, 120, 220);
    for (int flip : {0, 1, 2, 3})
        for (int alpha : {255, 100}) {
            SCOPED_TRACE(flip * 1000 + alpha);
            Target got(20, 9, under), want(20, 9, under);
            const SDL_Rect clip{0, 0, 15, 9};  // cuts the image's last columns
            image.BlendInto(got.surface, 4, 2, clip, static_cast<std::uint8_t>(alpha), flip);
            image.Transformed({0, 0, W, H}, W, H, flip, 0xFFFFFF)
                .BlendInto(want.surface, 4, 2, clip, static_cast<std::uint8_t>(alpha));
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 20; ++x) ExpectNear(got.At(x, y), want.At(x, y), 1, "pixel");
        }
}

TEST(RunImage, TransformedFlipsTintsAndCutsParts) {
    // 3 × 2: top row 1 2 3, bottom row 4 5 6, as blue values.
    std::vector<std::uint32_t> pixels;
    for (int v = 1; v <= 6; ++v) pixels.push_back(Argb(255, 255, 100, v * 40));
    RunImage image(pixels, 3, 2);
    RunImage flipped = image.Transformed({0, 0, 3, 2}, 3, 2, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, 0xFFFFFF);
    EXPECT_EQ(Channel(flipped.At(0, 0), 0), 6 * 40);
    EXPECT_EQ(Channel(flipped.At(2, 1), 0), 1 * 40);
    RunImage tinted = image.Transformed({1, 0, 2, 1}, 2, 1, 0, 0x80FF00);
    EXPECT_EQ(tinted.Width(), 2);
    ExpectNear(tinted.At(0, 0), Argb(255, 128, 100, 0), 1, "tinted part");
    RunImage stretched = image.Transformed({0, 0, 3, 2}, 6, 4, 0, 0xFFFFFF);
    EXPECT_EQ(stretched.Width(), 6);
    EXPECT_EQ(stretched.Height(), 4);
    EXPECT_EQ(Channel(stretched.At(0, 0), 16), 255);
}

TEST(RunImage, DoubledBlendLeansEachHalfToItsNeighbour) {
    // 5 × 2 so the four-at-a-time path and the leftover both run.
    std::vector<std::uint32_t> pixels;
    for (int i = 0; i < 10; ++i) pixels.push_back(Argb(255, i * 20, 0, 0));
    RunImage image(pixels, 5, 2);
    Target target(10, 4, Argb(255, 0, 0, 0));
    image.BlendDoubledInto(target.surface, 0, 0, target.All(), 255);
    auto source = [&](int x, int y) { return Channel(pixels[std::clamp(y, 0, 1) * 5 + std::clamp(x, 0, 4)], 16); };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x) {
            int sx = x / 2, sy = y / 2, nx = x % 2 ? sx + 1 : sx - 1, ny = y % 2 ? sy + 1 : sy - 1;
            double want = 0.5625 * source(sx, sy) + 0.1875 * source(nx, sy) + 0.1875 * source(sx, ny) +
                          0.0625 * source(nx, ny);
            EXPECT_NEAR(Channel(target.At(x, y), 16), want, 2) << x << "," << y;
        }
}

// Turned and scaled, or only scaled (drawn separably), each pixel is the part's bilinear sample at
// the point the mapping gives (clear beyond the part's edges), worked out here in floating point,
// over an opaque black.
TEST(RunImage, TurnedBlendSamplesEachPixelWhereTheMappingPoints) {
    constexpr int W = 37, H = 23;
    std::vector<std::uint32_t> argb(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)  // a clear band, opaque and part-covered pixels
            argb[y * W + x] = x < 6 ? 0 : Argb(x % 3 ? 255 : 90 + y, x * 6, y * 11, 255 - x * 5);
    RunImage image(argb, W, H);
    auto texel = [&](int x, int y) { return x < 0 || y < 0 || x >= W || y >= H ? 0u : image.At(x, y); };
    struct Case {
        float degrees, scale;
        bool upsideDown = false;
    };
    for (Case c : {Case{30, 1}, Case{90, 1.7f}, Case{-150, 0.6f}, Case{1, 1.2f}, Case{200, 2.5f},
                   Case{0, 2.5f}, Case{0, 0.45f}, Case{0, 1.6f, true}}) {
        Target target(64, 64, 0xFF000000);
        const float r = c.degrees * 3.14159265f / 180, k = 1 / c.scale;
        RunImage::Mapping map;
        map.xx = std::cos(r) * k, map.yx = std::sin(r) * k, map.xy = -std::sin(r) * k,
        map.yy = std::cos(r) * k * (c.upsideDown ? -1 : 1);
        map.x0 = W / 2.0f - (map.xx + map.yx) * 32, map.y0 = H / 2.0f - (map.xy + map.yy) * 32;
        image.BlendMappedInto(target.surface, target.All(), {0, 0, W, H}, map, 0xFFFFFF, 255);
        for (int ty = 0; ty < 64; ++ty)
            for (int tx = 0; tx < 64; ++tx) {
                float fx = map.x0 + map.xx * (tx + 0.5f) + map.yx * (ty + 0.5f) - 0.5f;
                float fy = map.y0 + map.xy * (tx + 0.5f) + map.yy * (ty + 0.5f) - 0.5f;
                int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
                float wx = fx - ix, wy = fy - iy;
                auto mix = [&](int shift) {
                    auto ch = [&](int x, int y) { return static_cast<float>(Channel(texel(x, y), shift)); };
                    float top = ch(ix, iy) * (1 - wx) + ch(ix + 1, iy) * wx;
                    float bottom = ch(ix, iy + 1) * (1 - wx) + ch(ix + 1, iy + 1) * wx;
                    return static_cast<int>(std::lround(top * (1 - wy) + bottom * wy));
                };
                // Premultiplied over black: the colour as sampled.
                ExpectNear(target.At(tx, ty) & 0xFFFFFF, Argb(0, mix(16), mix(8), mix(0)), 3, "turned");
                if (::testing::Test::HasFailure()) return;
            }
    }
}

// Soft art magnified and turned, sampled every other pixel and doubled: each pixel within a few
// levels of the full sampling (a grid off by a pixel is off by 11–17, one a column short by 6),
// nothing outside the clip touched. Its 40 half rows are sampled in two bands.
TEST(RunImage, HalvedTurnedBlendKeepsSoftArtWhereTheFullOnePutsIt) {
    constexpr int N = 40;
    std::vector<std::uint32_t> argb(N * N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {  // soft rings, clear beyond the outer one, the colour shifting
            float d = std::min(1.0f, std::hypot(x - 19.5f, y - 19.5f) / 19.5f);
            int a = static_cast<int>(std::lround(127.5f * (1 + std::cos(d * 3 * 3.14159265f))));
            argb[y * N + x] = Argb(a, 40 + 5 * x, 240 - 5 * y, 128);
        }
    RunImage image(argb, N, N);
    const SDL_Rect clip{5, 7, 83, 76};
    struct Case {
        float degrees, scale;
    };
    for (Case c : {Case{30, 2.5f}, Case{200, 1.6f}, Case{-75, 3}}) {
        const float r = c.degrees * 3.14159265f / 180, k = 1 / c.scale;
        RunImage::Mapping map;
        map.xx = std::cos(r) * k, map.yx = std::sin(r) * k, map.xy = -std::sin(r) * k,
        map.yy = std::cos(r) * k;
        map.x0 = N / 2.0f - (map.xx + map.yx) * 48, map.y0 = N / 2.0f - (map.xy + map.yy) * 48;
        Target full(96, 96, Argb(255, 60, 70, 80)), halved(96, 96, Argb(255, 60, 70, 80));
        image.BlendMappedInto(full.surface, clip, {0, 0, N, N}, map, 0xFFC0FF, 200);
        image.BlendMappedHalvedInto(halved.surface, clip, {0, 0, N, N}, map, 0xFFC0FF, 200);
        int worst = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                for (int shift : {16, 8, 0})
                    worst = std::max(
                        worst, std::abs(Channel(full.At(x, y), shift) - Channel(halved.At(x, y), shift)));
        EXPECT_LE(worst, 5) << c.degrees << " degrees at " << c.scale;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) {
                bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                if (!inside) {
                    ASSERT_EQ(halved.At(x, y), Argb(255, 60, 70, 80)) << x << "," << y;
                }
            }
    }
}

TEST(RunImage, RewritingFromRgbaMatchesMakingFromArgb) {
    // Two rows of 11 pixels, 13 apart (a pitch wider than the image), so the four-at-a-time path
    // and the tail both run, and every kind of alpha.
    const std::vector<std::uint32_t> argb = {
        Argb(0, 9, 9, 9),     Argb(255, 200, 10, 30), Argb(128, 255, 0, 0), Argb(64, 0, 255, 0),
        Argb(1, 0, 0, 255),   Argb(254, 90, 80, 70),  Argb(200, 10, 20, 30), Argb(0, 255, 255, 255),
        Argb(255, 255, 255, 255), Argb(30, 100, 100, 100), Argb(127, 1, 128, 254)};
    const int width = static_cast<int>(argb.size()), pitch = width + 2;
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(pitch) * 2, 0xDEADBEEF), twice;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = argb[static_cast<std::size_t>((x + 5 * y) % width)];
            rgba[static_cast<std::size_t>(y * pitch + x)] = p << 8 | p >> 24;
            twice.push_back(p);
        }
    RunImage made(twice, width, 2);
    RunImage rewritten(std::vector<std::uint32_t>(twice.size(), 0x12345678), width, 2);
    rewritten.AssignRgba(rgba.data(), pitch * 4);
    // And taken whole, the rows packed, converted in place.
    std::vector<std::uint32_t> packed;
    for (int y = 0; y < 2; ++y)
        packed.insert(packed.end(), rgba.begin() + y * pitch, rgba.begin() + y * pitch + width);
    RunImage taken = RunImage::FromRgba(std::move(packed), width, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(rewritten.At(x, y), made.At(x, y)) << x << "," << y;
            EXPECT_EQ(taken.At(x, y), made.At(x, y)) << x << "," << y;
        }
}

// A sprite drawn the same way frame after frame keeps its copy; one drawn at a new size every frame
// (a widget popping in) must not hold a copy per frame for long.
TEST(ScaledCopies, KeepCopiesDrawnAgainAndSoonForgetThoseDrawnOnce) {
    engine::ScaledCopies copies;
    auto key = [](int width) {
        engine::ScaledCopies::Key k;
        k.serial = 1, k.width = width, k.height = 1;
        return k;
    };
    copies.Add(key(1), RunImage(std::vector<std::uint32_t>(1, 0xFF000000u), 1, 1));
    for (int frame = 0; frame < 20; ++frame) {
        copies.EndFrame();
        EXPECT_NE(copies.Find(key(1)), nullptr) << frame;
        copies.Add(key(100 + frame), RunImage(std::vector<std::uint32_t>(1, 0xFF000000u), 1, 1));
        EXPECT_LE(copies.Count(), 4u) << frame;
    }
    for (int frame = 0; frame < 20; ++frame) copies.EndFrame();
    EXPECT_NE(copies.Find(key(1)), nullptr);
}

// A turning sprite held still at one angle after another keeps copies of 2 MB at most, its latest,
// and none of an angle it has left a frame before; the others' copies stay.
TEST(ScaledCopies, TurnedCopiesGoOnceLeftOrOldestFirstOverTheirOwnShare) {
    engine::ScaledCopies copies;
    auto key = [](int angle) {
        engine::ScaledCopies::Key k;
        k.serial = 1, k.width = k.height = 512;
        k.turn[2] = static_cast<std::uint32_t>(angle);
        return k;
    };
    auto quarter = [] { return RunImage(std::vector<std::uint32_t>(512 * 512, 0xFF000000u), 512, 512); };
    engine::ScaledCopies::Key scaled;
    scaled.serial = 2, scaled.width = scaled.height = 512;
    copies.Add(scaled, quarter());
    for (int angle = 1; angle <= 4; ++angle) {  // each held for two frames, drawn from its copy in the second
        copies.EndFrame();
        copies.Add(key(angle), quarter());  // 1 MB each
        copies.EndFrame();
        copies.Find(key(angle));
        copies.Find(scaled);
    }
    EXPECT_EQ(copies.Count(), 3u);
    EXPECT_NE(copies.Find(scaled), nullptr);
    EXPECT_EQ(copies.Find(key(2)), nullptr);
    EXPECT_NE(copies.Find(key(3)), nullptr);
    copies.EndFrame();
    EXPECT_NE(copies.Find(key(4)), nullptr);
    copies.EndFrame();
    copies.EndFrame();
    copies.Add(key(5), RunImage(std::vector<std::uint32_t>(1, 0xFF000000u), 1, 1));
    EXPECT_EQ(copies.Find(key(4)), nullptr);  // left two frames before
    copies.Find(scaled);
    copies.EndFrame();
    copies.Find(key(5));
    copies.Add(key(6),
               RunImage(std::vector<std::uint32_t>(1, 0xFF000000u), 1, 1));  // drawn at two angles at once
    EXPECT_NE(copies.Find(key(5)), nullptr);
    EXPECT_EQ(copies.Count(), 3u);
}

// A copy is worth making only for a draw that held for three frames in a row: the turn of a pop-in's
// overshoot holds a size for two.
TEST(ScaledCopies, AskForAKeptCopyOnlyForADrawSteadyOverThreeFrames) {
    engine::ScaledCopies copies;
    engine::ScaledCopies::Key key;
    key.serial = 7;
    EXPECT_FALSE(copies.AskedBefore(key));
    EXPECT_FALSE(copies.AskedBefore(key));  // twice in one frame: still new
    copies.EndFrame();
    EXPECT_FALSE(copies.AskedBefore(key));  // two frames: not yet
    copies.EndFrame();
    EXPECT_TRUE(copies.AskedBefore(key));
    copies.EndFrame();
    EXPECT_FALSE(copies.AskedBefore(key));  // asked for again from the start
    copies.EndFrame();
    copies.EndFrame();
    EXPECT_FALSE(copies.AskedBefore(key));  // a frame missed: the run starts again
    copies.EndFrame();
    EXPECT_FALSE(copies.AskedBefore(key));
    for (int frame = 0; frame < 5; ++frame) copies.EndFrame();
    EXPECT_FALSE(copies.AskedBefore(key));  // asked long ago: forgotten
}
