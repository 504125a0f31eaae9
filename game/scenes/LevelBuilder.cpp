/*
 * Assembles one playable level inside a scene, one step per method: physics and camera, backdrop,
 * glasses, the two containers with their gates and first drops, the buttons, the liquid layers,
 * the triggers, the level's UI and the confetti. The steps share state through member pointers:
 * each creates its objects and remembers those that a later step needs. Containers() has to run
 * before RefillCounter() and ReleaseButtons(), which read the gates, roots and refill points it
 * stored. Controller() comes last, since it copies the collected pointers into the GameController
 * as they stand at that moment. The options choose the variant, such as the gap between the gates
 * or the extra caption.
 */
#include "scenes/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "art/ArtNames.h"
#include "art/GlassShapes.h"
#include "core/Counter.h"
#include "core/GameOverTrigger.h"
#include "core/Glass.h"
#include "core/LevelCaption.h"
#include "core/Line.h"
#include "core/LineTrigger.h"
#include "core/ReleaseButton.h"
#include "core/StatusEffect.h"
#include "core/WaterPipeController.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/liquid/MetaballRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "scenes/DropLiquid.h"
#include "scenes/FallFloor.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelPhysics.h"
#include "scenes/LevelPrefabs.h"
#include "stages/Color_Data_New.h"
#include "stages/StageDataConverter.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace LevelLayout;

namespace {

const Color DEFAULT_BACKGROUND{0.93f, 0.95f, 0.99f, 1};
const Color INK{0.169f, 0.169f, 0.2f, 1};  // #2B2B33, text on cards
const Color TEXT_OUTLINE{0.12f, 0.12f, 0.18f, 0.75f};

// UI sizes at 1080 × 1920.
constexpr float TITLE_SIZE = 56;
constexpr float NAME_SIZE = 44;
constexpr float CODE_SIZE = 34;
constexpr float CAPTION_SIZE = 44;
constexpr float TITLE_TOP = -250;  // below the main scene's top bar
constexpr float CARD_TOP = -400;
constexpr Vec2 CARD_SIZE{600, 168};
constexpr float SWATCH_SIZE = 118;
constexpr float BADGE_SIZE = 220;
constexpr float BADGE_Y = -300;  // over the glass
constexpr float POP_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.25f;

constexpr int CONFETTI_PIECES = 48;

// This table, LIQUID_ORDER and the names in LiquidLayers() are parallel: entry i of each describes
// the same liquid, and the controller receives it as Texture[i]. Reorder one and the others must
// follow.
const int DROP_LAYERS[4] = {LayerNo::WATER_1, LayerNo::WATER_2, LayerNo::WATER_3, LayerNo::WATER_4};
// Not in numerical order: the third liquid is drawn at the mix's place and the fourth at the third
// colour's.
const int LIQUID_ORDER[4] = {ORDER_FIRST, ORDER_SECOND, ORDER_MIX, ORDER_THIRD};

// The centre is an offset from the object, so several boxes can sit on one object and form a
// single compound shape. A trigger reports contacts but blocks nothing.
engine::BoxCollider2D& AddBox(GameObject& o, Vec2 center, Vec2 size, float angle = 0, bool trigger = false) {
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetOffset(center);
    box.SetSize(size);
    box.SetAngle(angle);
    box.SetTrigger(trigger);
    return box;
}

// A wall as thick as `thickness` standing on the segment a–b, on its right-hand side.
void AddWallSegment(GameObject& o, Vec2 a, Vec2 b, float thickness) {
    // The direction of travel decides the side. From (0, 0) to (2, 0) with a thickness of 0.5,
    // `out` is (0, -0.5) and the wall hangs below the segment; walked from right to left it would
    // stand above. Callers therefore have to order their points so that the open side is on the
    // left.
    Vec2 d = b - a;
    float length = d.Length();
    // Two points that coincide have no direction, and the division by the length below would fail,
    // so such a piece is left out.
    if (length < 1e-4f) return;
    Vec2 out = Vec2{d.y, -d.x} * (thickness / length);
    o.AddComponent<engine::PolygonCollider2D>().SetPoints({a, b, b + out, a + out});
}

engine::SpriteRenderer& AddSprite(GameObject& o, const std::string& name, int order) {
    auto& sprite = o.AddComponent<engine::SpriteRenderer>(name);
    sprite.SetSortingOrder(order);
    return sprite;
}

engine::UILabel& AddLabel(GameObject& o, const std::string& text, float size, const Color& color) {
    auto& label = o.AddComponent<engine::UILabel>(text, size);
    label.SetTint(color);
    return label;
}

// White text with a thin dark outline, for text over the world.
engine::UILabel& AddWorldLabel(GameObject& o, const std::string& text, float size, bool bold) {
    auto& label = AddLabel(o, text, size, Color::White());
    label.SetBold(bold);
    label.SetOutline(TEXT_OUTLINE, 3);
    return label;
}

// Points of a hexagonal grid inside a convex outline, at least `clearance` from its edges.
std::vector<Vec2> FillConvex(const std::vector<Vec2>& outline, float spacing, float clearance, int count) {
    // The bounding box of the outline, which limits the grid that is tried. An empty outline
    // leaves lo above hi, so the loops never run and the result is empty.
    float lo = 1e9f, hi = -1e9f, left = 1e9f, right = -1e9f;
    for (Vec2 p : outline) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    // Measures the signed distance of q from each edge's line, positive on the left, and rejects q
    // as soon as one is below the clearance. This holds only for a convex outline given
    // counter-clockwise, without repeated neighbouring points, whose zero length would be divided
    // by. A clockwise outline would reject every inner point.
    auto inside = [&](Vec2 q) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            Vec2 a = outline[i], b = outline[(i + 1) % outline.size()], d = b - a;
            float side = (d.x * (q.y - a.y) - d.y * (q.x - a.x)) / d.Length();
            if (side < clearance) return false;  // counter-clockwise: the inside lies to the left
        }
        return true;
    };
    std::vector<Vec2> points;
    // Rows are 0.87 of the spacing apart, about half the square root of three, and odd rows shift
    // by half a spacing. With a spacing of 1, neighbours in adjacent rows are then about 1.003
    // apart, so no pair is closer than the spacing. Rows go from the bottom up, so a small `count`
    // fills the lowest part, and a small outline may give fewer points than asked for.
    for (int row = 0; lo + row * spacing * 0.87f < hi && static_cast<int>(points.size()) < count; ++row)
        for (float x = left + (row % 2) * spacing * 0.5f; x < right && static_cast<int>(points.size()) < count;
             x += spacing) {
            Vec2 q{x, lo + row * spacing * 0.87f};
            if (inside(q)) points.push_back(q);
        }
    return points;
}

}  // namespace

// Keeps the visible width constant: half the width is the half-height times the aspect, which is
// always BASIS_ASPECT * BASIS_CAMERA_SIZE. A screen with half the basis aspect thus sees twice the
// height and the same width, so the containers and glass are not cut off at the sides. An aspect
// of zero or less falls back to the basis size.
float LevelBuilder::CameraHalfHeight(float aspect) {
    return aspect > 0 ? BASIS_ASPECT * BASIS_CAMERA_SIZE / aspect : BASIS_CAMERA_SIZE;
}

LevelBuilder::LevelBuilder(engine::Scene& scene, Options options) : _scene(scene), _options(options) {}

GameObject& LevelBuilder::Create(const char* name, GameObject* parent) { return _scene.CreateObject(name, parent); }

void LevelBuilder::Physics() {
    // A world without a physics subsystem is left as it is; the scene is still built.
    if (auto* physics = _scene.GetWorld().GetSubsystem<engine::PhysicsWorld>()) LevelPhysics::Configure(*physics);
}

void LevelBuilder::Camera() {
    GameObject& o = Create("Main Camera");
    o.SetTag("MainCamera");
    o.SetPosition({0, CAMERA_Y, -10});
    _camera = &o.AddComponent<engine::Camera>();
    float w = static_cast<float>(engine::Device::ScreenWidth()), h = static_cast<float>(engine::Device::ScreenHeight());
    // A screen height of zero is passed on as an aspect of 0, which selects the basis size instead
    // of dividing by zero.
    _camera->SetOrthographicSize(CameraHalfHeight(h > 0 ? w / h : 0));
    _camera->SetBackgroundColor(DEFAULT_BACKGROUND);
}

void LevelBuilder::Background() {
    {
        // Tinted with the level's background colour by the controller.
        GameObject& o = Create("Back");
        o.SetPosition({0, CAMERA_Y, 20});
        auto& back = o.AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Rectangle, Vec2{40, 60}, Color::White());
        back.SetSortingOrder(ORDER_BACKGROUND);
        _back = &back;
    }
    {
        // Soft lights behind everything, still.
        GameObject& lights = Create("Lights");
        // Positions and scales are paired by index, so both arrays must keep the loop's five
        // entries.
        const Vec3 spots[] = {{-2.4f, 3.9f, 10}, {2.6f, 2.6f, 10}, {-2.9f, -2.9f, 10}, {2.2f, -3.6f, 10}, {0.4f, 5.6f, 10}};
        const float scales[] = {1.6f, 1.1f, 1.3f, 0.9f, 1.2f};
        for (int i = 0; i < 5; ++i) {
            GameObject& light = Create("Light", &lights);
            light.SetPosition(spots[i]);
            light.SetLocalScale({scales[i], scales[i], 1});
            AddSprite(light, ArtName::BOKEH, ORDER_BACKDROP);
        }
    }
    {
        // The table the glass stands on.
        GameObject& o = Create("Table");
        // A glass's origin is at the bottom of its inside, and its base reaches down from there by
        // `base`. The table is therefore placed at the underside of the first ordinary glass,
        // raised by 0.05 so that no gap shows. Another base thickness in a second shape would not
        // move the table.
        float base = GlassShapes::Ordinary(0).base;
        o.SetPosition({0, GLASS_POSITION.y - base + 0.05f, 9});
        auto& table = AddSprite(o, ArtName::TABLE, ORDER_BACKDROP);
        table.SetDrawMode(engine::SpriteDrawMode::Sliced);
        // The sprite is dereferenced below, so the size is set only when the art is registered.
        // Only the width is stretched; the height stays natural, pixels divided by pixels per
        // unit, so a strip 200 pixels high at 100 per unit would be 2 units high.
        if (engine::SpriteLibrary::Has(ArtName::TABLE)) {
            const engine::Sprite& strip = *engine::SpriteLibrary::Get(ArtName::TABLE);
            table.SetSize({ArtName::TABLE_WIDTH, strip.Size().y / strip.PixelsPerUnit()});
        }
    }
}

// ---------------------------------------------------------------- glasses

GameObject& LevelBuilder::BuildLine(GameObject& glass, int index, float height,
                                    const std::vector<std::pair<float, float>>& spans) {
    // The spans are the stretches of open inside at this height, in the glass's own coordinates.
    // There has to be at least one, and they must run from left to right, as the line's ends are
    // taken from the first and the last.
    float left = spans.front().first, right = spans.back().second;
    GameObject& line = Create(("Line" + std::to_string(index)).c_str(), &glass);
    line.SetLocalPosition({(left + right) * 0.5f, height, 0});
    AddSprite(line, ArtName::LineMark(right - left), ORDER_LINE);
    line.AddComponent<Line>();
    // The areas spread evenly over the stretches the line crosses, clear of the walls.
    float total = 0;
    // Only open stretches count towards the length, so a gap between two spans gets no area.
    for (auto [l, r] : spans) total += r - l;
    for (int k = 0; k < LINE_AREAS; ++k) {
        // Puts the areas at the middles of equal shares of the total length, then walks the spans
        // to find where each falls. Take spans -2 to -1 and 1 to 3 with two areas: the total is 3
        // and the distances are 0.75 and 2.25. The first lands at -1.25; the second passes the
        // first span, leaving 1.25, and lands at 2.25.
        float along = total * (static_cast<float>(k) + 0.5f) / LINE_AREAS, x = left;
        for (auto [l, r] : spans) {
            if (along <= r - l) {
                // Holds the area two drop radii away from either end of its span. The inner max
                // matters for a span shorter than four radii, where the upper limit would drop
                // below the lower one and std::clamp would be undefined; the area then sits two
                // radii from the left end.
                x = l + std::clamp(along, DROP_RADIUS * 2, std::max(DROP_RADIUS * 2, r - l - DROP_RADIUS * 2));
                break;
            }
            along -= r - l;
        }
        GameObject& area = Create(("Area" + std::to_string(k)).c_str(), &line);
        // x is measured in the glass, but the area is a child of the line, whose origin is the
        // middle of the whole width, so that middle is subtracted.
        area.SetLocalPosition({x - (left + right) * 0.5f, 0, 0});
        AddBox(area, {0, 0}, LINE_AREA, 0, true);
        area.AddComponent<LineTrigger>();
    }
    // Built inactive, like the glasses themselves; its areas stay out of play until the line is
    // activated.
    line.SetActive(false);
    return line;
}

GameObject& LevelBuilder::BuildGlass(int index) {
    const OrdinaryGlass& shape = GlassShapes::Ordinary(index);
    GameObject& glass = Create(index == 0 ? "Glass0" : "Glass1");
    glass.SetTag(std::string(TagName::GLASS));
    glass.SetPosition({GLASS_POSITION.x, GLASS_POSITION.y, 0});
    AddSprite(glass, ArtName::GlassFront(index), ORDER_GLASS);
    // Box walls as thick as the drawn ones, the base under them all, and the floor's arc on it.
    float half = shape.innerWidth * 0.5f, h = shape.innerHeight;
    AddBox(glass, {-half - shape.wall * 0.5f, h * 0.5f}, {shape.wall, h});
    AddBox(glass, {half + shape.wall * 0.5f, h * 0.5f}, {shape.wall, h});
    AddBox(glass, {0, -shape.base * 0.5f}, {shape.innerWidth + 2 * shape.wall, shape.base});
    std::vector<Vec2> floor = shape.Floor();
    // Walked left to right, so each piece stands below the arc.
    for (std::size_t i = 0; i + 1 < floor.size(); ++i) AddWallSegment(glass, floor[i], floor[i + 1], shape.floorRise);
    {
        GameObject& back = Create("Back", &glass);
        AddSprite(back, ArtName::GlassBack(index), ORDER_GLASS_BACK);
    }
    auto& component = glass.AddComponent<Glass>();
    // The walls are upright, so a line at any height crosses one stretch, from -half to half. The
    // lines are appended in the order of the shape's heights, which gives them their index in the
    // component.
    for (std::size_t i = 0; i < shape.lines.size(); ++i)
        component.Lines.push_back(&BuildLine(glass, static_cast<int>(i), shape.lines[i], {{-half, half}}));
    component.Threshold.assign(GLASS_THRESHOLDS[index].begin(), GLASS_THRESHOLDS[index].end());
    // Both ordinary glasses exist in the scene at the same place, so they have to start inactive
    // or they would collide with the same drops together.
    glass.SetActive(false);
    return glass;
}

void LevelBuilder::Glasses() {
    for (int i = 0; i < GlassShapes::ORDINARY_COUNT; ++i) _glasses[static_cast<std::size_t>(i)] = &BuildGlass(i);
}

GameObject& LevelBuilder::BuildPictureGlass(int order) {
    const PictureGlass& shape = GlassShapes::Picture(order);
    GameObject& glass = Create(("PictureGlass" + std::to_string(order)).c_str());
    glass.SetTag(std::string(TagName::GLASS));
    glass.SetPosition({PICTURE_POSITION.x, PICTURE_POSITION.y, 0});
    // The glass's own sprite, switched off when its picture is revealed.
    AddSprite(glass, ArtName::PictureFront(order), ORDER_GLASS);
    // Each pair of neighbouring outline points becomes its own four-sided collider, because a
    // hollow vessel is not convex. The pieces stand on the right of the walking direction, so the
    // outline has to run with the inside on its left.
    std::vector<Vec2> wall = GlassShapes::Vessel(shape);
    for (std::size_t i = 0; i + 1 < wall.size(); ++i) AddWallSegment(glass, wall[i], wall[i + 1], GlassShapes::PICTURE_WALL);
    // Some shapes have a solid round island inside the vessel; the water has to flow around it, so
    // it gets a circle collider of its own.
    if (shape.island) {
        auto& bead = glass.AddComponent<engine::CircleCollider2D>();
        bead.SetOffset(shape.island->center);
        bead.SetRadius(shape.island->radius);
    }
    {
        GameObject& back = Create("Back", &glass);
        AddSprite(back, ArtName::PictureBack(order), ORDER_GLASS_BACK);
    }
    // Drawn one step above the glass front so that it covers it when activated. The component
    // keeps the pointer, since the mask starts hidden.
    GameObject& mask = Create("Mask", &glass);
    AddSprite(mask, ArtName::PictureMask(order), ORDER_GLASS + 1);
    mask.SetActive(false);
    auto& component = glass.AddComponent<Glass>();
    component.Mask = &mask;
    for (std::size_t i = 0; i < shape.lines.size(); ++i)
        component.Lines.push_back(
            &BuildLine(glass, static_cast<int>(i), shape.lines[i], GlassShapes::Spans(shape, shape.lines[i])));
    // Picture orders count from 1 and the threshold table from 0, so order 12 reads entry 11.
    const auto& thresholds = PICTURE_THRESHOLDS[order - 1];
    component.Threshold.assign(thresholds.begin(), thresholds.end());
    glass.SetActive(false);
    return glass;
}

void LevelBuilder::PictureGlasses() {
    // Pushed in ascending order, so the glass with order n is entry n - 1 of the list the
    // controller gets. The list is appended to, so a second call would double it.
    for (int order = 1; order <= GlassShapes::PICTURE_COUNT; ++order) _pictureGlasses.push_back(&BuildPictureGlass(order));
}

// ---------------------------------------------------------------- containers

void LevelBuilder::BuildContainer(int side) {
    // All the measurements below are for the left container, with the origin at the middle of the
    // gate's top edge, the outer side at negative x and the inner side at positive x. `local`
    // flips x for the right one.
    const ContainerShape& s = GlassShapes::Container();
    const bool left = side == 0;
    const float mirror = left ? 1.0f : -1.0f;  // the shape is drawn for the left side
    // The gap is measured from the centre line to the near edge of the gate, so half a gate width
    // is added to reach its middle. A gap of 0.5 and a gate 0.8 wide would put the gates at -0.9
    // and 0.9.
    const float gateX = -mirror * (_options.containerGap + s.gateWidth * 0.5f);
    auto local = [mirror](Vec2 p) { return Vec2{p.x * mirror, p.y}; };
    const std::string tag = left ? "A" : "B";

    GameObject& container = Create(("Container" + tag).c_str());
    container.SetPosition({gateX, GATE_TOP, 0});
    {
        // The art is drawn for the left side and mirrored about the gate for the right; the walls
        // below are placed mirrored by hand, so they stay unscaled.
        GameObject& art = Create("Art", &container);
        art.SetLocalScale({mirror, 1, 1});
        AddSprite(art, ArtName::CONTAINER, ORDER_CONTAINER);
        // The parts that take the container's colour.
        GameObject& tint = Create("Tint", &art);
        _containerTints[static_cast<std::size_t>(side)] = &AddSprite(tint, ArtName::CONTAINER_TINT, ORDER_CONTAINER + 1);
    }
    {
        // Walls: the inner one down to the gate, the outer one, and the floor sloping to the gate.
        float top = s.height;
        // This wall runs from the container's top down to the underside of the gate, so that no
        // drop can slip out sideways past the closed gate.
        Vec2 inner = local({s.InnerX() + s.wall * 0.5f, (top - s.gateThickness) * 0.5f});
        AddBox(container, inner, {s.wall, top + s.gateThickness});
        // The outer wall stops where the sloping floor meets it. It reaches half a wall thickness
        // past both ends, so it overlaps the floor piece and leaves no crack at the corner.
        Vec2 outer = local({s.OuterX() - s.wall * 0.5f, (top + s.slopeRise) * 0.5f});
        AddBox(container, outer, {s.wall, top - s.slopeRise + s.wall});
        // The slope starts under the outer face of the wall and ends at the gate's outer edge, so
        // drops roll towards the gate.
        Vec2 a = local({s.OuterX() - s.wall, s.slopeRise}), b = local({-s.gateWidth * 0.5f, 0});
        // Walked with the inside on the left, so the wall stands below the floor.
        if (left) AddWallSegment(container, a, b, s.wall);
        else AddWallSegment(container, b, a, s.wall);
    }
    {
        // The gate: solid while closed; its button turns it into a trigger while held.
        GameObject& gate = Create(("Gate" + tag).c_str(), &container);
        gate.SetLocalPosition({0, -s.gateThickness * 0.5f, 0});
        // The extra 0.04 lets the closed gate overlap its neighbours by 0.02 on each side. Its
        // centre is half a thickness down, which puts its top exactly at GATE_TOP.
        _gates[static_cast<std::size_t>(side)] = &AddBox(gate, {0, 0}, {s.gateWidth + 0.04f, s.gateThickness});
        GameObject& art = Create("Art", &gate);
        art.SetLocalScale({mirror, 1, 1});
        _gateSprites[static_cast<std::size_t>(side)] = &AddSprite(art, ArtName::GATE_CLOSED, ORDER_GATE);
    }
    // The roots of the container's drops and gems sit SOURCE_DEPTH above the gate's top, so a drop
    // counts as out of the container exactly when it falls below the gate.
    GameObject& root = Create(("Root" + tag).c_str());
    // The roots are not children of the container and have x = 0, so a drop's local x equals its
    // world x on both sides. Its local y is measured down from the root: resting at the gate's top
    // is -SOURCE_DEPTH, and anything lower is through.
    root.SetPosition({0, GATE_TOP + SOURCE_DEPTH, 0});
    _roots[static_cast<std::size_t>(side)] = &root;
    GameObject& gemRoot = Create(("RootGem" + tag).c_str());
    gemRoot.SetPosition({0, GATE_TOP + SOURCE_DEPTH, 0});
    _gemRoots[static_cast<std::size_t>(side)] = &gemRoot;
    {
        GameObject& refill = Create(("Position" + tag).c_str());
        // Refills appear just inside the inner wall, and the inset is mirrored with the rest, so
        // both containers are refilled from the side nearest the centre.
        Vec2 p = local({s.InnerX() - REFILL_INSET, REFILL_HEIGHT});
        refill.SetPosition({gateX + p.x, GATE_TOP + p.y, 0});
        _refills[static_cast<std::size_t>(side)] = &refill;
    }
    {
        // The first drops, packed on the container's floor.
        std::vector<Vec2> inside{{s.OuterX(), s.slopeRise}, {-s.gateWidth * 0.5f, 0}, {s.InnerX(), 0},
                                 {s.InnerX(), s.height}, {s.OuterX(), s.height}};
        // The spacing of 2.1 radii leaves a small gap between drops that would touch at 2, and the
        // clearance of 1.05 does the same at the walls, so the physics has no overlaps to push
        // apart at the start. The points are found in the left-hand shape and mirrored one by one
        // afterwards: a mirrored outline would run clockwise and FillConvex would return nothing.
        for (Vec2 p : FillConvex(inside, DROP_RADIUS * 2.1f, DROP_RADIUS * 1.05f, CONTAINER_DROPS)) {
            GameObject& drop = Create("Water", &root);
            Vec2 q = local(p);
            drop.SetPosition({gateX + q.x, GATE_TOP + q.y, 0});
            LevelPrefabs::MakeDrop(drop, left ? 1 : 2);
        }
    }
}

void LevelBuilder::Containers() {
    BuildContainer(0);
    BuildContainer(1);
}

void LevelBuilder::RefillCounter() {
    const ContainerShape& s = GlassShapes::Container();
    GameObject& o = Create("Counter");
    o.SetPosition({0, GATE_TOP - COUNTER_BELOW_GATE, 0});
    // One area under each gate, so everything a gate lets through passes one (and the pipe's drops,
    // falling between them, pass neither).
    float x = _options.containerGap + s.gateWidth * 0.5f;
    AddBox(o, {-x, 0}, COUNTER_AREA, 0, true);
    AddBox(o, {x, 0}, COUNTER_AREA, 0, true);
    auto& counter = o.AddComponent<Counter>();
    // Index 0 of every pair and the letter A belong to the left container, which holds kind 1;
    // index 1 and B belong to the right with kind 2. A crossed pair here would refill a container
    // with the other one's water.
    counter.WaterA = LevelPrefabs::Drop(1);
    counter.WaterB = LevelPrefabs::Drop(2);
    counter.GemA = LevelPrefabs::Gem(1);
    counter.GemB = LevelPrefabs::Gem(2);
    counter.RootA = _roots[0];
    counter.RootB = _roots[1];
    counter.RootGemA = _gemRoots[0];
    counter.RootGemB = _gemRoots[1];
    counter.PositionA = _refills[0];
    counter.PositionB = _refills[1];
}

void LevelBuilder::ReleaseButtons() {
    // Needs the gates and gate sprites that BuildContainer stored, since each button works the
    // gate on its own side.
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        GameObject& o = Create(left ? "ButtonA" : "ButtonB");
        o.SetPosition({left ? -2.7f : 2.7f, BUTTON_Y, 0});
        // The left button is the mirror image; it finds its screen edge by that.
        if (left) o.SetLocalScale({-1, 1, 1});
        auto& disc = AddSprite(o, ArtName::RELEASE_UP, ORDER_BUTTON);
        _buttonSprites[static_cast<std::size_t>(side)] = &disc;
        {
            GameObject& icon = Create("Icon", &o);
            AddSprite(icon, ArtName::RELEASE_ICON, ORDER_BUTTON + 1);
        }
        GameObject& halo = Create("TapBlock", &o);
        // The halo is a child one step behind the disc, so it shows only around the edge once it
        // is activated.
        AddSprite(halo, ArtName::RELEASE_HALO, ORDER_BUTTON - 1);
        halo.SetActive(false);
        auto& button = o.AddComponent<ReleaseButton>();
        button.Trigger = _gates[static_cast<std::size_t>(side)];
        // The two looks it switches: its own face, and its container's gate.
        button.Sprite1 = &disc;
        button.Sprite2 = _gateSprites[static_cast<std::size_t>(side)];
        button.SpriteOn1 = ArtName::RELEASE_UP;
        button.SpriteOff1 = ArtName::RELEASE_DOWN;
        button.SpriteOn2 = ArtName::GATE_CLOSED;
        button.SpriteOff2 = ArtName::GATE_OPEN;
        button.TapBlock = &halo;
        _buttons[static_cast<std::size_t>(side)] = &button;
    }
}

void LevelBuilder::PressBar() {
    GameObject& o = Create("PressBar");
    o.SetPosition({0, PRESS_BAR_WAIT, 0});
    o.SetLayer(LayerNo::WATER);
    auto& body = o.AddComponent<engine::Rigidbody2D>();
    // A kinematic body ignores gravity and is not pushed by the water, so the bar stays at its
    // waiting height until something moves it.
    body.SetBodyType(engine::BodyType2D::Kinematic);
    body.SetFixedRotation(true);
    auto& box = AddBox(o, {0, 0}, PRESS_BAR_SIZE);
    box.SetDensity(PRESS_BAR_DENSITY);
    AddSprite(o, ArtName::PRESS_BAR, ORDER_PRESS_BAR);
    _pressBar = &o;
}

void LevelBuilder::LiquidLayers() {
    const char* names[4] = {"Texture1", "Texture2", "Texture3", "Texture4"};
    // Each renderer gathers the drops of one physics layer and draws them as one merged surface,
    // which is why a drop's layer decides the liquid it appears in. Each has its own material, so
    // they can be coloured separately.
    for (int i = 0; i < 4; ++i) {
        GameObject& o = Create(names[i]);
        auto& liquid = o.AddComponent<engine::MetaballRenderer>();
        liquid.SetSharedMaterial(std::make_shared<engine::Material>(names[i]));
        liquid.SetSortingOrder(LIQUID_ORDER[i]);
        liquid.SetSource(DropLiquid::OnLayer(DROP_LAYERS[i], DROP_RADIUS * LIQUID_REACH));
        _liquid[static_cast<std::size_t>(i)] = &o;
    }
}

void LevelBuilder::OverflowTrap() {
    GameObject& o = Create("GameOverTrigger");
    // The trap object stays unplaced, so the offsets are given in the level's coordinates. Picture
    // glasses need the side areas further out, or water still inside a wide glass could count as
    // spilled.
    float inner = _options.pictureGlasses ? TRAP_SIDE_INNER_WIDE : TRAP_SIDE_INNER;
    // The side areas span the height from the strip to the trap's top: with a top of 2 and a strip
    // at -4 they would be 6 high and centred at -1. The strip closes the trap below.
    Vec2 side{TRAP_SIDE_WIDTH, TRAP_TOP - TRAP_STRIP_Y};
    float y = (TRAP_TOP + TRAP_STRIP_Y) * 0.5f;
    AddBox(o, {-inner - side.x * 0.5f, y}, side, 0, true);
    AddBox(o, {inner + side.x * 0.5f, y}, side, 0, true);
    AddBox(o, {0, TRAP_STRIP_Y}, TRAP_STRIP_SIZE, 0, true);
    o.AddComponent<GameOverTrigger>();
}

void LevelBuilder::Floor() {
    GameObject& o = Create("Floor");
    o.SetPosition({0, FLOOR_Y, 0});
    // A trigger, not a solid floor: drops pass into it and FallFloor deals with them, rather than
    // piling up there.
    AddBox(o, {0, 0}, FLOOR_SIZE, 0, true);
    o.AddComponent<FallFloor>();
}

void LevelBuilder::Pipe() {
    {
        // The source of the drops and the visible pipe are separate objects at separate heights,
        // so moving the art does not change where water appears; keep the two in step.
        GameObject& o = Create("WaterPipe");
        o.SetPosition({0, PIPE_Y, 0});
        o.AddComponent<WaterPipeController>().Water = LevelPrefabs::Drop(4);
    }
    {
        // What the player sees of it: a pipe coming down between the containers.
        GameObject& o = Create("PipeArt");
        o.SetPosition({0, PIPE_MOUTH_Y, 0});
        AddSprite(o, ArtName::PIPE, ORDER_PIPE);
    }
}

// ---------------------------------------------------------------- the level's own UI

void LevelBuilder::LevelUi() {
    GameObject& root = Create("LevelUI");
    // A UI root of its own, so this sorting order sets the whole level UI against other roots at
    // once.
    root.AddComponent<engine::UIRoot>().SetSortingOrder(LEVEL_UI_ORDER);
    {
        GameObject& o = Create("LevelLbl", &root);
        o.AddComponent<engine::UIAnchor>(engine::AnchorSide::Top, Vec2{0, TITLE_TOP});
        _levelTitle = &AddWorldLabel(o, "LEVEL.1", TITLE_SIZE, true);
        o.AddComponent<LevelCaption>();
    }
    {
        // The target card: the colour's swatch, its name and its hexadecimal code.
        GameObject& card = Create("TargetCard", &root);
        card.AddComponent<engine::UIAnchor>(engine::AnchorSide::Top, Vec2{0, CARD_TOP});
        card.AddComponent<LevelCaption>();
        auto& sprite = card.AddComponent<engine::UISprite>(ArtName::CARD);
        sprite.SetType(engine::UISpriteType::Sliced);
        sprite.SetSize(CARD_SIZE);
        {
            GameObject& o = Create("TextureTarget", &card);
            // Laid out from the card's left edge: -300 plus a margin of 40 plus half the swatch,
            // 59, gives a centre of -201. The swatch then ends at -142, and the text begins 36
            // further on, at -106.
            o.SetLocalPosition({-CARD_SIZE.x * 0.5f + 40 + SWATCH_SIZE * 0.5f, 0, 0});
            auto& swatch = o.AddComponent<engine::UISprite>(ArtName::SWATCH);
            swatch.SetSize({SWATCH_SIZE, SWATCH_SIZE});
            swatch.SetDepth(1);
            _targetSwatch = &swatch;
        }
        float textX = -CARD_SIZE.x * 0.5f + 40 + SWATCH_SIZE + 36;
        {
            GameObject& o = Create("ColorName", &card);
            o.SetLocalPosition({textX, 26, 0});
            _colorName = &AddLabel(o, "", NAME_SIZE, INK);
            _colorName->SetPivot({0, 0.5f});
            _colorName->SetAlignment(engine::TextAlign::Left);
            _colorName->SetBold(true);
            _colorName->SetDepth(1);
        }
        {
            GameObject& o = Create("LabelCode", &card);
            o.SetLocalPosition({textX, -32, 0});
            _labelCode = &AddLabel(o, "#FFFFFF", CODE_SIZE, INK.WithAlpha(0.7f));
            _labelCode->SetPivot({0, 0.5f});
            _labelCode->SetAlignment(engine::TextAlign::Left);
            _labelCode->SetFace(engine::FontFace::Mono);
            _labelCode->SetDepth(1);
        }
    }
    {
        // "Not enough water yet", shown when a check finds the glass not filled enough.
        GameObject& o = Create("ThresholdWarning", &root);
        o.SetLocalPosition({0, BADGE_Y, 0});
        o.AddComponent<engine::UISprite>(ArtName::BADGE_WARNING).SetSize({BADGE_SIZE, BADGE_SIZE});
        GameObject& caption = Create("Caption", &o);
        caption.SetLocalPosition({0, -BADGE_SIZE * 0.5f - 20, 0});
        AddWorldLabel(caption, "水还不够哦", CAPTION_SIZE, true);
        o.SetActive(false);
        _thresholdWarning = &o;
    }
    // The miss and overflow pop-ups: they pop in from a larger size, stay a moment, fade out.
    auto popUp = [&](const char* name, const char* sprite, const char* text) -> StatusEffect& {
        // The resting alpha and scale equal the tweens' starting values, so the badge does not
        // flash at full size when it is activated. Both tweens follow the game's time scale, so
        // they slow down or stop with the level. Fading takes 0.25 s and popping 0.3 s, the latter
        // overshooting a little through OutBack.
        GameObject& o = Create(name, &root);
        o.SetLocalPosition({0, BADGE_Y, 0});
        o.SetLocalScale({StatusEffect::REST_SCALE, StatusEffect::REST_SCALE, 1});
        auto& badge = o.AddComponent<engine::UISprite>(sprite);
        badge.SetSize({BADGE_SIZE, BADGE_SIZE});
        badge.SetAlpha(0);
        auto& alpha = o.AddComponent<engine::TweenAlpha>();
        alpha.from = 0;
        alpha.to = 1;
        alpha.duration = FADE_SECONDS;
        alpha.method = engine::Ease::OutQuad;
        alpha.ignoreTimeScale = false;
        auto& scale = o.AddComponent<engine::TweenScale>();
        scale.from = {StatusEffect::REST_SCALE, StatusEffect::REST_SCALE, 1};
        scale.to = {1, 1, 1};
        scale.duration = POP_SECONDS;
        scale.method = engine::Ease::OutBack;
        scale.ignoreTimeScale = false;
        GameObject& caption = Create("Caption", &o);
        caption.SetLocalPosition({0, -BADGE_SIZE * 0.5f - 20, 0});
        AddWorldLabel(caption, text, CAPTION_SIZE, true);
        auto& effect = o.AddComponent<StatusEffect>();
        o.SetActive(false);
        return effect;
    };
    _miss = &popUp("Miss", ArtName::BADGE_MISS, "颜色不对");
    _overflow = &popUp("Overflow", ArtName::BADGE_OVERFLOW, "溢出来了");
    // The caption is created only with this option; without it no object exists and the controller
    // is handed the member as it was.
    if (_options.collectionCaption) {
        GameObject& o = Create("ColelctionLbl", &root);
        // At the middle of the screen, which is where the view is centred: between the gates and
        // the picture on every screen.
        o.AddComponent<engine::UIAnchor>(engine::AnchorSide::Center, Vec2{0, 0});
        _collectionCaption = &AddWorldLabel(o, "", TITLE_SIZE, true);
        o.SetActive(false);
    }
}

void LevelBuilder::Confetti() {
    // Pieces that fall from above the screen to below it, turning, each on its own course; the
    // whole set is shown once, at a clear.
    GameObject& confetti = Create("ConfettiFX");
    // Measured from the tallest view the controller uses, not from the current camera, so the
    // pieces start and end half a unit outside the picture on shorter screens too.
    const float top = CAMERA_Y + GameController::TALL_CAMERA_SIZE + 0.5f, bottom = CAMERA_Y - GameController::TALL_CAMERA_SIZE - 0.5f;
    for (int i = 0; i < CONFETTI_PIECES; ++i) {
        // Three unrelated low-discrepancy sequences for where, how and when, so the pieces cover the
        // width evenly without falling in a visible pattern.
        float u = std::fmod(0.5f + i * 0.618034f, 1.0f), v = std::fmod(0.3f + i * 0.754878f, 1.0f);
        // Each value depends only on i, so the shower is the same every time. Piece 0 has u = 0.5,
        // v = 0.3 and w = 0.1: it starts at x = 0, drifts 0.48 to the left, waits 0.12 s and falls
        // for 3.08 s.
        float w = std::fmod(0.1f + i * 0.569840f, 1.0f);
        GameObject& piece = Create("Piece", &confetti);
        float x = -3.6f + 7.2f * u;
        piece.SetLocalPosition({x, top, 0});
        AddSprite(piece, ArtName::Confetti(i % ArtName::CONFETTI_COUNT), ORDER_EFFECT);
        auto& fall = piece.AddComponent<engine::TweenPosition>();
        fall.from = {x, top, 0};
        fall.to = {x + (v - 0.5f) * 2.4f, bottom, 0};
        // The fall lasts under 4.2 s and the delay stays under 1.2 s, so the whole shower is over
        // within 5.4 s of its start. Code that waits for it depends on these two ranges.
        fall.duration = 2.6f + 1.6f * v;
        fall.delay = 1.2f * w;
        fall.method = engine::Ease::InSine;
        fall.ignoreTimeScale = false;
        auto& turn = piece.AddComponent<engine::TweenRotation>();
        turn.from = 0;
        // Odd pieces turn one way and even ones the other, by one to two full turns per loop.
        turn.to = (i % 2 ? 1 : -1) * (360 + 360 * v);
        turn.duration = 1.2f + u;
        turn.style = engine::UITweener::Style::Loop;
        turn.ignoreTimeScale = false;
    }
    confetti.SetActive(false);
    _confetti = &confetti;
}

// ---------------------------------------------------------------- the controller

GameController& LevelBuilder::Controller() {
    GameObject& o = Create("GameController");
    auto& c = o.AddComponent<GameController>();
    c.Mode = _options.mode;
    // Copies what the earlier steps stored. A step that runs after this one, or not at all, does
    // not reach the controller through these fields.
    for (std::size_t i = 0; i < 4; ++i) c.Texture[i] = _liquid[i];
    c.BonusWater = LevelPrefabs::BonusWater();
    c.TextureTarget = _targetSwatch;
    c.LabelCode = _labelCode;
    c.ColorName = _colorName;
    // First colour on the left button and container A, second on the right and container B.
    c.ButtonTint = {_buttonSprites[0], _buttonSprites[1], _containerTints[0], _containerTints[1]};
    c.PressBar = _pressBar;
    // The stage array has to exist first: GenerateColor takes it as an argument and works on
    // c.Stage, from the same colour data.
    c.Stage = StageDataConverter::GenerateArray(Color_Data_New::Instance());
    StageDataConverter::GenerateColor(Color_Data_New::Instance(), c.Stage);
    c.Glasses = _glasses;
    c.GlassesSP = _pictureGlasses;
    c.LevelLbl = _levelTitle;
    c.ConfettiFX = _confetti;
    c.MainCamera = _camera;
    c.Back = _back;
    c.Button = _buttons;
    c.ThresholdWarning = _thresholdWarning;
    c.Miss = _miss;
    c.Overflow = _overflow;
    c.ColelctionLbl = _collectionCaption;
    return c;
}
