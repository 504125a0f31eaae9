#include <gtest/gtest.h>

#include "Headless.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/FontStore.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

using engine::Color;
using engine::Font;
using engine::TextLayout;
using Lines = std::vector<std::string>;

TEST(TextLayout, BreaksLatinAtSpacesCjkBetweenCharactersAndKeepsPunctuationAttached) {
    // Every character is one unit wide.
    auto measure = [](std::string_view s) { return static_cast<float>(TextLayout::Characters(s).size()); };
    struct Case {
        const char* text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"hello world", 8, {"hello", "world"}},
        {"hello world", 11, {"hello world"}},
        {"a bb ccc dd", 6, {"a bb", "ccc dd"}},
        {"调色色を合わせて", 3, {"调色色", "を合わ", "せて"}},
        {"あいう。えお", 3, {"あい", "う。え", "お"}},      // 。 never starts a line
        {"「あいう」", 3, {"「あい", "う」"}},              // 「 never ends a line, 」 never starts one
        {"色Huefall", 4, {"色", "Huef", "all"}},            // a Latin word longer than the line is cut
        {"one\ntwo three", 20, {"one", "two three"}},
        {"one\n\ntwo", 0, {"one", "", "two"}},             // no width: only explicit breaks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextLayout::BreakLines(c.text, c.width, measure), c.lines);
    }
}

TEST(Text, ALabelRendersCjkAndLatinIntoVisiblePixels) {
    if (!Font::Available()) GTEST_SKIP() << "no font found (install fonts-wqy-microhei or set HUEFALL_FONT)";
    EXPECT_GT(Font::MeasureWidth("色を合わせて", 40), Font::MeasureWidth("色", 40) * 5);

    Headless h(270, 480);
    h.world.CreateObject("Camera").AddComponent<engine::Camera>().SetBackgroundColor(Color::White());
    auto& root = h.world.CreateObject("UI");
    root.AddComponent<engine::UIRoot>();
    auto& label = h.world.CreateObject("Label", &root).AddComponent<engine::UILabel>("调色 Huefall 色を合わせて", 56);
    label.SetColor(Color::Black());
    h.Frame();

    EXPECT_EQ(h.renderer->CachedTextCount(), 1u);
    EXPECT_GT(label.Size().x, 400);  // in UI units: 56 px per character or so at the reference
    // Dark glyph pixels appear along the label's middle line, on both the CJK and the Latin part.
    int dark = 0;
    for (float x = 0; x < 270; x += 1)
        if (h.At(x, 240).r < 0.5f) ++dark;
    EXPECT_GT(dark, 20);
}

TEST(Text, TextThatChangesEveryFrameDoesNotPileUpInTheCache) {
    if (!Font::Available()) GTEST_SKIP() << "no font found";
    Headless h(90, 160);
    auto& root = h.world.CreateObject("UI");
    root.AddComponent<engine::UIRoot>();
    auto& label = h.world.CreateObject("Counter", &root).AddComponent<engine::UILabel>("0", 40);
    for (int i = 0; i < 300; ++i) {
        label.SetText(std::to_string(i));
        h.world.Frame(1.0 / 60);
    }
    EXPECT_LT(h.renderer->CachedTextCount(), 100u);
}

// Text that grows meets a new size of face every few frames; each open face holds memory.
TEST(Text, TextMeasuredAtManySizesKeepsOnlyAFewFacesOpenAndStillMeasuresEverySize) {
    if (!Font::Available()) GTEST_SKIP() << "no font found";
    float first = Font::MeasureWidth("Huefall 色", 10, false);
    for (int size = 11; size < 60; ++size) EXPECT_GT(Font::MeasureWidth("Huefall 色", size, true), 0) << size;
    EXPECT_LE(engine::FontStore::OpenCount(), 8u);
    EXPECT_EQ(Font::MeasureWidth("Huefall 色", 10, false), first);
}

TEST(Text, ACaptionPreparedForEachScaleOfAPopInIsKeptAndNotRenderedAgainWhenShown) {
    if (!Font::Available()) GTEST_SKIP() << "no font found";
    Headless h(270, 480);  // 0.25 pixel per UI unit
    auto& root = h.world.CreateObject("UI");
    root.AddComponent<engine::UIRoot>();
    // A badge that pops in from 1.5 times its size, undershooting on its way to 1, and its caption.
    auto& badge = h.world.CreateObject("Badge", &root);
    auto& caption = h.world.CreateObject("Caption", &badge).AddComponent<engine::UILabel>("溢出来了", 80);
    caption.SetOutline(Color::Black(), 7);
    badge.SetActive(false);
    const float pop[] = {1.5f, 1.3f, 1.1f, 0.96f, 1.0f};
    for (float scale : pop) ASSERT_TRUE(caption.PrepareAtScale(badge, scale));
    EXPECT_EQ(h.renderer->CachedTextCount(), 3u);  // at 1.5, 1.25 and 1 times the UI's density
    // Hidden for longer than text that is drawn stays in the cache...
    for (int i = 0; i < 120; ++i) h.world.Frame(1.0 / 60);
    EXPECT_EQ(h.renderer->CachedTextCount(), 3u);
    // ...then shown: every frame of the pop finds its image.
    badge.SetActive(true);
    for (float scale : pop) {
        badge.SetLocalScale({scale, scale, 1});
        h.world.Frame(1.0 / 60);
    }
    EXPECT_EQ(h.renderer->CachedTextCount(), 3u);
}
