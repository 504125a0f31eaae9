/*
 * Draws the advert and banner in screen pixels and turns a tap on the close button into a request
 * to the overlay. Drawing and hit testing both take their geometry from LayoutFor, so the visible
 * button and the tappable one agree while both get the same screen size. BeginFrame attaches on
 * its first call, then advances the countdown, takes taps and matches the blocker to the overlay;
 * Update repeats only the blocker step. The overlay holds the state these steps share.
 */
#include "platform/DesktopAdView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIRoot.h"
#include "platform/DesktopAdOverlay.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr float REFERENCE_WIDTH = 1080;
constexpr float REFERENCE_HEIGHT = 1920;
constexpr float CARD_WIDTH = 900;
constexpr float CARD_HEIGHT = 620;
constexpr float CLOSE_RADIUS = 48;
constexpr float CLOSE_MARGIN = 96;  // from the top and right edges to the button's centre
// The tappable radius is 48 × 1.5 = 72 units. That is below CLOSE_MARGIN (96), so the whole
// tappable circle stays on the screen.
constexpr float CLOSE_HIT_SCALE = 1.5f;
constexpr float BANNER_HEIGHT = 100;
// Larger than any screen in UI units, so the blocker covers it whatever its shape.
constexpr float BLOCKER_SIZE = 1.0e6f;

constexpr Color BACKDROP{0.04f, 0.04f, 0.06f, 0.94f};
constexpr Color CARD{0.15f, 0.15f, 0.20f, 1.0f};
constexpr Color CARD_OUTLINE{0.28f, 0.28f, 0.36f, 1.0f};
constexpr Color TEXT{1, 1, 1, 1};
constexpr Color QUIET_TEXT{0.70f, 0.70f, 0.78f, 1};
constexpr Color DONE_TEXT{0.45f, 0.85f, 0.55f, 1};
constexpr Color CLOSE_READY{1, 1, 1, 0.95f};
constexpr Color CLOSE_WAITING{1, 1, 1, 0.22f};
constexpr Color CLOSE_CROSS{0.10f, 0.10f, 0.14f, 1};
constexpr Color BANNER{0.12f, 0.12f, 0.16f, 0.90f};

engine::TextStyle Style(float size, Color color, bool bold = false) {
    engine::TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = bold;
    style.minPixels = 20;
    return style;
}

void DrawBanner(engine::RenderContext& context, const DesktopAdView::Layout& layout) {
    context.FillRect(layout.banner, BANNER);
    context.DrawText("AD · 广告", layout.banner.Center(), Style(34 * layout.unit, QUIET_TEXT, true));
}

void DrawAdvert(engine::RenderContext& context, const DesktopAdView::Layout& layout, const DesktopAdOverlay& ad) {
    float u = layout.unit;
    bool video = ad.Kind() == DesktopAdKind::RewardedVideo;
    const Rect& card = layout.card;

    // The backdrop and the card with a thin outline.
    context.FillRect(layout.screen, BACKDROP);
    // The outline is a larger rectangle behind the card, 3 units wider on each side, hence the 6
    // in width and height. Filled after the card, it would hide it.
    context.FillRect({card.x - 3 * u, card.y - 3 * u, card.width + 6 * u, card.height + 6 * u}, CARD_OUTLINE);
    context.FillRect(card, CARD);

    // Caption and kind.
    float top = card.YMax();
    context.DrawText("AD / 广告", {card.Center().x, top - 90 * u}, Style(72 * u, TEXT, true));
    context.DrawText(video ? "Rewarded video" : "Interstitial", {card.Center().x, top - 170 * u},
                     Style(38 * u, QUIET_TEXT));

    // The countdown, then what closing it will do.
    Vec2 middle{card.Center().x, card.y + 220 * u};
    if (!ad.CanClose()) {
        context.DrawText(std::to_string(ad.CountdownNumber()), middle, Style(170 * u, TEXT, true));
    } else {
        context.DrawText(video ? "Reward earned" : "Thanks for watching", middle, Style(56 * u, DONE_TEXT, true));
        context.DrawText("Tap × to close", {middle.x, card.y + 90 * u}, Style(34 * u, QUIET_TEXT));
    }

    // The close button: dim until the countdown ends. The cross is drawn as two strokes so it
    // shows even without a font.
    Vec2 c = layout.closeCenter;
    float r = layout.closeRadius;
    context.FillCircle(c, r, ad.CanClose() ? CLOSE_READY : CLOSE_WAITING);
    // The strokes end at 0.42 × √2 ≈ 0.59 of the radius from the centre, which keeps the cross
    // inside its circle.
    float d = r * 0.42f;
    context.DrawLine({c.x - d, c.y - d}, {c.x + d, c.y + d}, 7 * u, CLOSE_CROSS);
    context.DrawLine({c.x - d, c.y + d}, {c.x + d, c.y - d}, 7 * u, CLOSE_CROSS);
}

}  // namespace

// Compares squared distances, so no square root is needed, and a point exactly on the edge counts.
// At unit 1 the reach is 72: a point 50 left and 50 below is about 70.7 away and hits.
bool DesktopAdView::Layout::HitsClose(Vec2 point) const {
    float dx = point.x - closeCenter.x, dy = point.y - closeCenter.y;
    float reach = closeRadius * CLOSE_HIT_SCALE;
    return dx * dx + dy * dy <= reach * reach;
}

DesktopAdView::Layout DesktopAdView::LayoutFor(Vec2 screenSize) {
    Layout layout{};
    // The smaller ratio makes the reference screen fit in both directions. A 1920 × 1080 window
    // gives min(1.78, 0.5625) = 0.5625, so the card is about 506 × 349 pixels.
    float u = std::min(screenSize.x / REFERENCE_WIDTH, screenSize.y / REFERENCE_HEIGHT);
    layout.unit = u;
    layout.screen = {0, 0, screenSize.x, screenSize.y};
    // Leaves at least 5% of the width free on either side. The cap takes hold once CARD_WIDTH
    // exceeds 972, as the unit is at most width / 1080.
    float cardWidth = std::min(CARD_WIDTH * u, screenSize.x * 0.9f);
    layout.card = Rect::FromCenter({screenSize.x * 0.5f, screenSize.y * 0.5f}, {cardWidth, CARD_HEIGHT * u});
    layout.closeCenter = {screenSize.x - CLOSE_MARGIN * u, screenSize.y - CLOSE_MARGIN * u};
    layout.closeRadius = CLOSE_RADIUS * u;
    layout.banner = {0, 0, screenSize.x, BANNER_HEIGHT * u};
    return layout;
}

DesktopAdView::DesktopAdView(std::shared_ptr<DesktopAdOverlay> overlay) : _overlay(std::move(overlay)) {}

void DesktopAdView::Draw(engine::RenderContext& context, const DesktopAdOverlay& overlay) {
    Layout layout = LayoutFor(context.ScreenSize());
    // Banner and advert are independent and may both be up; the banner goes first so that the
    // advert's backdrop covers it.
    if (overlay.HasBanner()) DrawBanner(context, layout);
    if (overlay.IsShowing()) DrawAdvert(context, layout, overlay);
}

// The order matters: attaching settles whether adverts close by themselves before the first tick,
// a tap is judged against this frame's countdown, and the blocker follows a close made in the same
// frame.
void DesktopAdView::BeginFrame(engine::World& world) {
    if (!_attached) Attach(world);
    // Unscaled time keeps the countdown running while the game's own time is slowed or paused.
    _overlay->Tick(world.Time().unscaledDeltaTime);
    TakeTaps(world);
    UpdateBlocker(world);
}

void DesktopAdView::Update(engine::World& world) { UpdateBlocker(world); }

// Runs once, so the draw callback is registered a single time. A renderer or input added to the
// world afterwards goes unnoticed here.
void DesktopAdView::Attach(engine::World& world) {
    _attached = true;
    // The renderer keeps its own share of the overlay, so drawing never outlives what it draws.
    if (auto* renderer = world.GetSubsystem<engine::Renderer>()) {
        std::shared_ptr<DesktopAdOverlay> overlay = _overlay;
        renderer->AddOverlay([overlay](engine::RenderContext& context) { Draw(context, *overlay); }, DRAW_ORDER);
    }
    _overlay->SetClosesByItself(world.GetSubsystem<engine::Input>() == nullptr);
}

// A tap is a finger lifted on the close button after going down on it.
void DesktopAdView::TakeTaps(engine::World& world) {
    auto* input = world.GetSubsystem<engine::Input>();
    if (!input || !_overlay->IsShowing()) return;
    Layout layout = LayoutFor({static_cast<float>(engine::Device::ScreenWidth()),
                               static_cast<float>(engine::Device::ScreenHeight())});
    for (const engine::Touch& touch : input->Touches()) {
        if (touch.phase != engine::TouchPhase::Ended) continue;
        // The overlay decides whether its countdown lets it close.
        if (layout.HitsClose(touch.position) && layout.HitsClose(touch.startPosition)) {
            _overlay->Close();
            // One tap is enough; other fingers lifted in the same frame are not looked at.
            return;
        }
    }
}

void DesktopAdView::UpdateBlocker(engine::World& world) {
    bool showing = _overlay->IsShowing();
    // The handle is weak: if the blocker has been destroyed this yields null, and a new one is
    // made while an advert is showing.
    engine::GameObject* blocker = _blocker.Get();
    if (!blocker) {
        if (!showing) return;
        blocker = &world.CreateObject("DesktopAdBlocker");
        // An advert can stay up across a scene change, and its blocker has to survive with it.
        world.DontDestroyOnLoad(*blocker);
        blocker->AddComponent<engine::UIRoot>().SetSortingOrder(INT_MAX);
        blocker->AddComponent<engine::UICollider>(Vec2{BLOCKER_SIZE, BLOCKER_SIZE});
        _blocker = blocker;
    }
    // Runs twice a frame, so the object is touched only when its state has to change.
    if (blocker->ActiveSelf() != showing) blocker->SetActive(showing);
}
