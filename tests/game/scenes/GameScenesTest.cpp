/*
 * Builds level scenes with the real scene builders and checks the result two ways: by reading what
 * the level controller was handed, and by stepping the physics and watching where drops go. Every
 * test makes its own LevelScene, whose constructor resets the player data, loads the scene and
 * runs one frame, so no test depends on another. After that time moves only through Steps or Frame
 * at 0.02 s a step, so a count of 50 steps is one second. Expected positions are mostly worked out
 * from the shape and layout tables the scenes share, so changing a glass there shifts the
 * expectation with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LevelScene.h"
#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "art/GlassShapes.h"
#include "core/Counter.h"
#include "core/GameOverTrigger.h"
#include "core/Glass.h"
#include "core/Line.h"
#include "core/StatusEffect.h"
#include "core/LineTrigger.h"
#include "core/WaterDrop.h"
#include "core/WaterPipeController.h"
#include "engine/liquid/MetaballRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/DropLiquid.h"
#include "scenes/LevelLayout.h"
#include "scenes/LevelPrefabs.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The first collection record of each picture, as the stage table has them (order 1 is row 20).
constexpr int HEART_RECORD = 20;

// Glasses not in play are hidden, so the search has to reach inactive objects as well. Without
// that their lines would seem to have no areas.
std::vector<LineTrigger*> AreasOf(GameObject& line) { return line.GetComponentsInChildren<LineTrigger>(true); }

// A drop made in the scene's root, where nothing counts it as still in a container.
GameObject& LooseDrop(LevelScene& s, Vec2 at, Vec2 velocity) {
    // Sets the velocity after the drop exists and before the next frame, so the first physics step
    // already moves it that way.
    GameObject& drop = s.world.Instantiate(LevelPrefabs::Drop(1), *s.world.ActiveScene(), {at.x, at.y, 0});
    drop.GetComponent<engine::Rigidbody2D>()->SetVelocity(velocity);
    return drop;
}

}  // namespace

// Runs the same checks over five scenes and compares optional parts with the case's flags, so a
// part that turns up where it does not belong fails just like one that is missing. A failed ASSERT
// leaves the whole test, skipping the remaining scenes; it guards pointers and sizes that the
// following lines rely on.
TEST(GameScenes, EveryLevelSceneHandsTheControllerWhatItExpects) {
    struct Case {
        const char* scene;
        int record;
        bool pictures, pipe;
    };
    for (Case k : {Case{"Game", 0, false, false}, Case{"Game_2", 0, false, false}, Case{"Game_3", 0, false, false},
                   Case{"Game_4", 0, false, true}, Case{"Load", HEART_RECORD, true, false}}) {
        SCOPED_TRACE(k.scene);
        LevelScene s({k.scene, k.record});
        GameController& c = *s.controller;

        // Liquid layers with a material each, the one drawing the mix apart from the others.
        for (GameObject* layer : c.Texture) {
            ASSERT_NE(layer, nullptr);
            auto* liquid = layer->GetComponent<engine::MetaballRenderer>();
            ASSERT_NE(liquid, nullptr);
            EXPECT_NE(liquid->SharedMaterial(), nullptr);
        }
        EXPECT_NE(c.Texture[0]->GetComponent<engine::MetaballRenderer>()->SharedMaterial(),
                  c.Texture[2]->GetComponent<engine::MetaballRenderer>()->SharedMaterial());
        // The fields have different pointer types, so they are cast to void* to fit in one list.
        for (auto* field : {static_cast<void*>(c.TextureTarget), static_cast<void*>(c.LabelCode),
                            static_cast<void*>(c.ColorName), static_cast<void*>(c.LevelLbl),
                            static_cast<void*>(c.PressBar), static_cast<void*>(c.MainCamera),
                            static_cast<void*>(c.Back), static_cast<void*>(c.ConfettiFX),
                            static_cast<void*>(c.ThresholdWarning), static_cast<void*>(c.Miss),
                            static_cast<void*>(c.Overflow), static_cast<void*>(c.Spawn)})
            EXPECT_NE(field, nullptr);
        for (auto* tint : c.ButtonTint) EXPECT_NE(tint, nullptr);
        EXPECT_GE(c.Stage.size(), 342u);
        EXPECT_TRUE(c.BonusWater.Valid());
        // The pool's prefab carries the Game_2 name in all five scenes, not just in the one it is
        // named after.
        EXPECT_NE(c.BonusWater.name.find("Game_2"), std::string::npos);
        EXPECT_EQ(c.ColelctionLbl != nullptr, k.pictures);
        EXPECT_EQ(c.GlassesSP.size(), k.pictures ? 12u : 0u);
        EXPECT_EQ(s.world.FindObjectOfType<WaterPipeController>() != nullptr, k.pipe);
        // Pop-ups, warning and confetti wait hidden.
        for (GameObject* hidden : std::vector<GameObject*>{c.ConfettiFX, c.ThresholdWarning, &c.Miss->GetGameObject(),
                                                           &c.Overflow->GetGameObject()})
            EXPECT_FALSE(hidden->ActiveSelf());

        // Release buttons: the gates start closed; the left button is the mirrored one and both
        // found their screen edges.
        for (int side = 0; side < 2; ++side) {
            ReleaseButton* button = c.Button[static_cast<std::size_t>(side)];
            ASSERT_NE(button, nullptr);
            ASSERT_NE(button->Trigger, nullptr);
            EXPECT_FALSE(button->Trigger->IsTrigger());
            // Comparing with the side checks both buttons at once: side 0 must have a negative x
            // scale and side 1 must not. The two position checks work alike, so the left button
            // has to lie beyond -2 and the right one beyond 2.
            EXPECT_EQ(button->GetGameObject().LocalScale().x < 0, side == 0);
            EXPECT_EQ(button->GetGameObject().Position().x < -2, side == 0);
            EXPECT_EQ(button->GetGameObject().Position().x > 2, side == 1);
        }
        // The refill counter knows both containers.
        Counter& counter = *c.Spawn;
        EXPECT_TRUE(counter.WaterA.Valid() && counter.WaterB.Valid() && counter.GemA.Valid() && counter.GemB.Valid());
        for (GameObject* o : {counter.RootA, counter.RootB, counter.RootGemA, counter.RootGemB, counter.PositionA,
                              counter.PositionB})
            EXPECT_NE(o, nullptr);
        EXPECT_EQ(counter.RootA->ChildCount(), static_cast<std::size_t>(LevelLayout::CONTAINER_DROPS));

        // The ordinary glasses: lines 0 … 4, each of 2 to 4 trigger areas, thresholds rising.
        for (GameObject* glass : c.Glasses) {
            ASSERT_NE(glass, nullptr);
            EXPECT_TRUE(glass->CompareTag(TagName::GLASS));
            Glass& g = *glass->GetComponent<Glass>();
            ASSERT_EQ(g.Lines.size(), 5u);
            ASSERT_EQ(g.Threshold.size(), 5u);
            // is_sorted accepts equal neighbours, so only a threshold lower than the one before it
            // fails here.
            EXPECT_TRUE(std::is_sorted(g.Threshold.begin(), g.Threshold.end()));
            for (GameObject* line : g.Lines) {
                ASSERT_NE(line->GetComponent<Line>(), nullptr);
                auto areas = AreasOf(*line);
                EXPECT_GE(areas.size(), 2u);
                EXPECT_LE(areas.size(), 4u);
                EXPECT_EQ(areas.size(), line->ChildCount());  // a line's children are its areas only
                for (LineTrigger* area : areas) EXPECT_TRUE(area->GetComponent<engine::Collider2D>()->IsTrigger());
            }
        }
        // The picture glasses: two lines and a picture to reveal.
        for (GameObject* glass : c.GlassesSP) {
            Glass& g = *glass->GetComponent<Glass>();
            EXPECT_EQ(g.Lines.size(), 2u);
            ASSERT_NE(g.Mask, nullptr);
            EXPECT_FALSE(g.Mask->ActiveSelf());
        }
        // Exactly the glass the level uses is shown.
        int shown = 0;
        // Both lists add to one sum, so an ordinary glass left showing in a picture level would
        // give 2 and fail.
        for (GameObject* glass : c.Glasses) shown += glass->ActiveSelf();
        for (GameObject* glass : c.GlassesSP) shown += glass->ActiveSelf();
        EXPECT_EQ(shown, 1);
    }
}

// The press bar sits on the WATER layer, and WATER may touch only WATER_3 among the four drop
// layers. Drops still waiting in the containers are on WATER_1 and WATER_2, so the bar passes
// through them.
TEST(GameScenes, DropLayersTouchEachOtherAndTheGlassWhileThePressBarPressesOnlyTheMix) {
    LevelScene s;
    using namespace LayerNo;
    const int water[] = {WATER_1, WATER_2, WATER_3, WATER_4};
    for (int a : water) {
        EXPECT_TRUE(s.physics->LayersCollide(a, DEFAULT)) << a;
        // Runs through all sixteen ordered pairs, including a layer with itself, since drops of
        // one colour must also pile up on each other.
        for (int b : water) EXPECT_TRUE(s.physics->LayersCollide(a, b)) << a << "-" << b;
        EXPECT_EQ(s.physics->LayersCollide(WATER, a), a == WATER_3) << a;
    }
    GameObject& drop = *s.controller->Spawn->RootA->Child(0);
    EXPECT_TRUE(drop.CompareTag(TagName::WATER_DROP));
    EXPECT_EQ(drop.Layer(), WATER_1);
    EXPECT_EQ(s.controller->Spawn->RootB->Child(0)->Layer(), WATER_2);
    EXPECT_EQ(s.controller->PressBar->Layer(), WATER);
}

TEST(GameScenes, ThePressBarWaitsAboveTheGlassAndSettlesAtEachLineWhenTheGlassHoldsItsThreshold) {
    for (auto [scene, record, wait] : {std::tuple{"Game", 0, 1.0f}, {"Load", HEART_RECORD, 1.5f}}) {
        LevelScene s({scene, record});
        GameObject& bar = *s.controller->PressBar;
        EXPECT_FLOAT_EQ(bar.Position().y, wait) << scene;
        EXPECT_EQ(bar.GetComponent<engine::Rigidbody2D>()->BodyType(), engine::BodyType2D::Kinematic) << scene;
        // The position is the bar's centre, so half its height is taken off to get the underside,
        // which must clear the rim.
        EXPECT_GT(wait - bar.GetComponent<engine::Collider2D>()->Bounds().Size().y * 0.5f,
                  LevelLayout::GLASS_POSITION.y + GlassShapes::Ordinary(0).innerHeight)
            << "waits over the rim";
    }
    // The bar's height for the drops that fill a line (the controller's rule) lies at that line,
    // within one of the bar's steps.
    for (int glass = 0; glass < GlassShapes::ORDINARY_COUNT; ++glass)
        for (std::size_t line = 0; line < 5; ++line) {
            int drops = LevelLayout::GLASS_THRESHOLDS[glass][line];
            // Integer division makes the bar rise in steps of 20 drops: 100 to 119 drops all give
            // 4 steps, 4 × 0.175 - 2.05 = -1.35. Below 20 the formula would give -1 step and put
            // the bar under its resting height, hence the separate case; 20 to 39 drops also give
            // -2.05. A threshold changed in the table must keep this height within 0.175 of the
            // drawn line.
            float bar = drops < 20 ? -2.05f : static_cast<float>(drops / 20 - 1) * 0.175f - 2.05f;
            float level = LevelLayout::GLASS_POSITION.y + GlassShapes::Ordinary(glass).lines[line];
            EXPECT_NEAR(bar, level, 0.175f) << "glass " << glass << " line " << line;
        }
    // Resting, its underside stays above the floor.
    EXPECT_GT(-2.05f - LevelLayout::PRESS_BAR_SIZE.y * 0.5f,
              LevelLayout::GLASS_POSITION.y + GlassShapes::Ordinary(0).floorRise);
}

// Follows container A's drops from the closed gate to the glass. A drop that fell below the rim
// while still marked as in its source would show that the mark is cleared too late.
TEST(GameScenes, ReleasedDropsLeaveTheirSourceBeforeTheyReachTheGlassAndJoinTheMix) {
    LevelScene s;
    GameController& c = *s.controller;
    const float rim = LevelLayout::GLASS_POSITION.y + GlassShapes::Ordinary(0).innerHeight;
    // 30 steps are 0.6 s, just past the moment the buttons start to respond.
    s.Steps(30);  // the buttons take touches from 0.5 s on
    int inContainer = 0;
    for (std::size_t i = 0; i < c.Spawn->RootA->ChildCount(); ++i)
        inContainer += c.Spawn->RootA->Child(i)->GetComponent<WaterDrop>()->HasLeftSource() ? 0 : 1;
    EXPECT_EQ(inContainer, LevelLayout::CONTAINER_DROPS);

    // Watch every drop of container A while its gate is held, then while they land.
    int reachedGlass = 0, stillInSource = 0;
    for (int step = 0; step < 110; ++step) {
        // On is called again before each frame to keep the gate open; 25 steps hold it for half a
        // second, and the remaining 85 let the drops land.
        if (step < 25) c.Button[0]->On();
        s.world.Frame(LevelScene::STEP);
        // Drops that left stay children of RootA while refills are added to it, so the child count
        // grows during the run and is read afresh every step.
        for (std::size_t i = 0; i < c.Spawn->RootA->ChildCount(); ++i) {
            GameObject& drop = *c.Spawn->RootA->Child(i);
            if (drop.Position().y > rim) continue;
            // Counts sightings, not drops: one drop below the rim for ten steps adds ten. That is
            // enough here, as the checks only need some sightings and none of a drop still in its
            // source.
            ++reachedGlass;
            stillInSource += !drop.GetComponent<WaterDrop>()->HasLeftSource();
        }
    }
    EXPECT_GT(reachedGlass, 0);
    EXPECT_EQ(stillInSource, 0);
    EXPECT_GT(c.Type1Count, 5);
    // Only the first button was held, so nothing from container B may have arrived.
    EXPECT_EQ(c.Type2Count, 0);
    // Every drop that left was counted on its way and replaced in its container.
    EXPECT_EQ(static_cast<int>(c.Spawn->RootA->ChildCount()) - LevelLayout::CONTAINER_DROPS, c.WaterCount);
}

// Each case lets two drops go at once, one over the opening and one on the rim with a push
// outwards. The trap must take exactly the second, so its count of 1 also proves that the first
// was not caught.
TEST(GameScenes, TheOverflowTrapCatchesSpilledDropsAndNeverOnesFallingIntoTheGlass) {
    struct Case {
        const char* scene;
        int record, glass;
        Vec2 falling;  // dropped into the glass
        Vec2 spill, push;  // set on the rim and pushed outwards
    };
    const OrdinaryGlass& g0 = GlassShapes::Ordinary(0);
    const OrdinaryGlass& g1 = GlassShapes::Ordinary(1);
    const float floor = LevelLayout::GLASS_POSITION.y;
    const float wallTop0 = floor + g0.innerHeight, wallTop1 = floor + g1.innerHeight;
    // Half the inner width plus half the wall's thickness is the middle of the wall, so the drop
    // starts on top of the rim and not over either side.
    const float wallX = g0.innerWidth * 0.5f + g0.wall * 0.5f;
    const PictureGlass& heart = GlassShapes::Picture(1);
    // The outline's last point is in the glass's own coordinates; adding the picture position
    // moves it into the world.
    Vec2 mouthEnd = GlassShapes::Vessel(heart).back() + LevelLayout::PICTURE_POSITION;
    for (Case k : {Case{"Game", 0, 0, {0.3f, 0.4f}, {wallX, wallTop0 + 0.1f}, {1.2f, 0.5f}},
                   Case{"Game", 0, 1, {-0.5f, 0.4f}, {-wallX, wallTop1 + 0.1f}, {-1.2f, 0.5f}},
                   Case{"Load", HEART_RECORD, 0, {0.4f, 1.2f}, mouthEnd + Vec2{0.05f, 0.12f}, {1.5f, 0.6f}}}) {
        SCOPED_TRACE(std::string(k.scene) + " glass " + std::to_string(k.glass));
        LevelScene s({k.scene, k.record, k.glass});
        GameController& c = *s.controller;
        c.WaterCount = c.WaterThreshold;  // full enough for spilled drops to count
        auto& trap = *s.world.FindObjectOfType<GameOverTrigger>();
        GameObject& falling = LooseDrop(s, k.falling, {0, -2});
        GameObject& spilled = LooseDrop(s, k.spill, k.push);
        // 90 steps are 1.8 s, time for one drop to land and the other to fall past the outside.
        s.Steps(90);
        EXPECT_TRUE(falling.ActiveSelf());
        EXPECT_LT(falling.Position().y, k.falling.y - 0.5f);  // it landed in the glass …
        EXPECT_GT(falling.Position().y, LevelLayout::PICTURE_POSITION.y - 0.1f);  // … and stays there
        EXPECT_FALSE(spilled.ActiveSelf());
        EXPECT_EQ(trap.CountInWindow(), 1);
    }
}

// Such a drop must stop being simulated, yet stay active, because the reset finds it later and
// takes it off the water count.
TEST(GameScenes, ADropThatFellPastEverythingStopsUntilTheResetCountsItOut) {
    LevelScene s;
    GameController& c = *s.controller;
    // A drop of container A that missed everything (as a spilled one does before the glass is full).
    c.Spawn->AddWater(1, {3.4f, -9, 0});
    // The new drop is taken as the last child right after it was added, before any frame can add
    // refills behind it.
    GameObject& drop = *c.Spawn->RootA->Child(c.Spawn->RootA->ChildCount() - 1);
    s.Steps(60);
    auto* body = drop.GetComponent<engine::Rigidbody2D>();
    EXPECT_FALSE(body->Simulated());
    EXPECT_TRUE(drop.ActiveSelf());
    EXPECT_GT(drop.Position().y, LevelLayout::FLOOR_Y - 1);
    // The count is set by hand so the reset's effect can be read off: 3 less this one drop leaves
    // 2. Drops still waiting in the containers must not be subtracted.
    c.WaterCount = 3;
    c.ResetGame(true);
    EXPECT_FALSE(drop.ActiveSelf());
    EXPECT_EQ(c.WaterCount, 2);
}

TEST(GameScenes, EachLiquidLayerDrawsTheActiveDropsOnItsLayer) {
    LevelScene s;
    std::vector<engine::Blob> blobs;
    // The list is emptied before each call, so its size is the count for one layer, and afterwards
    // it still holds the blobs of the layer counted last.
    auto count = [&](int layer) {
        blobs.clear();
        DropLiquid::OnLayer(layer, 0.1f)(blobs);
        return static_cast<int>(blobs.size());
    };
    EXPECT_EQ(count(LayerNo::WATER_1), LevelLayout::CONTAINER_DROPS);
    EXPECT_EQ(count(LayerNo::WATER_2), LevelLayout::CONTAINER_DROPS);
    EXPECT_EQ(count(LayerNo::WATER_3), 0);
    GameObject& first = *s.controller->Spawn->RootA->Child(0);
    first.SetLayer(LayerNo::WATER_3);
    s.controller->Spawn->RootA->Child(1)->SetActive(false);
    s.controller->Spawn->RootA->Child(2)->GetComponent<engine::Rigidbody2D>()->SetSimulated(false);
    // Three drops are gone from this layer, each for its own reason: one moved to another layer,
    // one inactive, one no longer simulated. No frame runs in between, so the changes must show at
    // once.
    EXPECT_EQ(count(LayerNo::WATER_1), LevelLayout::CONTAINER_DROPS - 3);
    EXPECT_EQ(count(LayerNo::WATER_3), 1);
    // The last count was for WATER_3, so the only blob left in the list is the moved drop.
    EXPECT_FLOAT_EQ(blobs[0].center.x, first.Position().x);
}

// The pool is checked as placed, with no frame run after it is made, so physics cannot hide drops
// that start inside a wall or the floor.
TEST(GameScenes, TheBonusWaterIsAPoolOfThirdColourInGlassZeroSizedAgainstItsSecondLine) {
    LevelScene s({"Game_2"});
    GameObject& pool = s.world.Instantiate(s.controller->BonusWater, *s.world.ActiveScene(), {0, 0, 0});
    EXPECT_NE(pool.Name().find("Game_2"), std::string::npos);
    const OrdinaryGlass& g = GlassShapes::Ordinary(0);
    int line1 = LevelLayout::GLASS_THRESHOLDS[0][1];
    int drops = static_cast<int>(pool.ChildCount());
    // Together the two bounds keep the pool between a ninth and a fifth of the second line's
    // threshold. For a threshold of 180 that would be 20 to 36 drops. Multiplying instead of
    // dividing avoids integer rounding.
    EXPECT_GE(drops * 9, line1);
    EXPECT_LE(drops * 5, line1);
    for (std::size_t i = 0; i < pool.ChildCount(); ++i) {
        GameObject& drop = *pool.Child(i);
        WaterDrop& water = *drop.GetComponent<WaterDrop>();
        EXPECT_TRUE(water.Bonus);
        EXPECT_EQ(water.Type, 4);
        EXPECT_EQ(drop.Layer(), LayerNo::WATER_4);
        Vec2 p = drop.Position().XY() - LevelLayout::GLASS_POSITION;
        // Leaves a full radius between the drop's centre and the wall, so its edge does not touch
        // the glass; the floor check below allows a tenth of a radius less.
        EXPECT_LT(std::fabs(p.x), g.innerWidth * 0.5f - LevelLayout::DROP_RADIUS);
        EXPECT_GT(p.y, LevelLayout::DROP_RADIUS * 0.9f);
    }
}

// Size times aspect ratio stays constant, so the same width is visible: 6.00939 × 0.5625 and
// 4.50704 × 0.75 both give 3.38028. The heights 2159 and 2160 sit on either side of the ratio 2,
// which pins down that exactly 2 already counts as tall.
TEST(GameScenes, TheCameraKeepsTheVisibleWidthAndTallScreensGetTheTallSize) {
    struct Case {
        int width, height;
        float size;
    };
    // 0.5633803 × 6 / (W / H), except that tall screens (H / W ≥ 2) get 8.11 from the controller.
    for (Case k : {Case{1080, 1920, 6.0093899f}, Case{768, 1024, 4.5070424f}, Case{1080, 2159, 6.7574337f},
                   Case{1080, 2160, GameController::TALL_CAMERA_SIZE}}) {
        // The screen size goes in through the setup because it has to be in place before the scene
        // loads; LevelScene puts 1080 × 1920 back when it is destroyed.
        LevelScene s({"Game", 0, 0, 1, k.width, k.height});
        EXPECT_NEAR(s.controller->MainCamera->OrthographicSize(), k.size, 1e-4f) << k.width << "x" << k.height;
    }
}
