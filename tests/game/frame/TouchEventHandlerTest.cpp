/*
 * Feeds hand-built pointer events into a TouchEventHandler living in a bare world and checks which
 * callbacks it raises, in what order. The fixture turns each callback into one word in a shared
 * journal, so a whole gesture is compared as a single list. One test follows a single finger from
 * press to release, the other a drag that becomes a pinch and falls back when a finger lifts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "frame/TouchEventHandler.h"

namespace {

using Journal = std::vector<std::string>;
using Pointer = TouchEventHandler::PointerEventData;

// The handler with every event written to a journal.
struct TouchFixture : testing::Test {
    void SetUp() override {
        handler = &world.CreateObject("Touch").AddComponent<TouchEventHandler>();
        handler->onBeginPress.Add([this] { journal.push_back("beginPress"); });
        // One callback carries both directions, so its flag is spelled out to keep press and
        // release apart in the journal.
        handler->onPress.Add([this](bool down) { journal.push_back(down ? "press" : "release"); });
        handler->onEndPress.Add([this] { journal.push_back("endPress"); });
        handler->onBeginDrag.Add([this] { journal.push_back("beginDrag"); });
        // Only the whole part of x is kept, which makes the entries exact text to compare; the
        // gestures here move along x alone.
        handler->onDrag.Add(
            [this](engine::Vec2 d) { journal.push_back("drag " + std::to_string(int(d.x))); });
        handler->onEndDrag.Add([this] { journal.push_back("endDrag"); });
        handler->onBeginPinch.Add([this] { journal.push_back("beginPinch"); });
        handler->onPinch.Add([this](float d) { journal.push_back("pinch " + std::to_string(int(d))); });
        handler->onEndPinch.Add([this] { journal.push_back("endPinch"); });
    }
    engine::World world;
    TouchEventHandler* handler = nullptr;
    Journal journal;
};

TEST_F(TouchFixture, OneFingerPressesAndDragsWithItsScreenMovement) {
    handler->OnPointerDown({0, {100, 100}, {}});
    EXPECT_TRUE(handler->IsPressing());
    handler->OnBeginDrag({0, {110, 100}, {10, 0}});
    // Beginning a drag reports no movement, so the 10 pixels appear once, from this call, though
    // both events carry them.
    handler->OnDrag({0, {110, 100}, {10, 0}});
    handler->OnDrag({0, {135, 100}, {25, 0}});
    EXPECT_TRUE(handler->IsDragging());
    handler->OnEndDrag({0, {135, 100}, {}});
    handler->OnPointerUp({0, {135, 100}, {}});
    EXPECT_FALSE(handler->IsPressing());
    EXPECT_FALSE(handler->IsDragging());
    EXPECT_EQ(journal, Journal({"beginPress", "press", "beginDrag", "drag 10", "drag 25", "endDrag",
                                "endPress", "release"}));
}

TEST_F(TouchFixture, ASecondFingerTurnsTheDragIntoAPinchMeasuredBetweenTheFirstTwo) {
    handler->OnBeginDrag({0, {100, 100}, {}});
    handler->OnBeginDrag({1, {200, 100}, {}});
    // Drops the entries from the two begin calls, so the comparison below starts at the switch
    // from drag to pinch.
    journal.clear();
    handler->OnDrag({1, {200, 100}, {}});  // first two-finger step: the pinch begins at distance 100
    handler->OnDrag({1, {240, 100}, {40, 0}});
    // Pinch steps are changes in finger distance, not finger movement: 240 - 100 = 140 gave 40
    // over the starting 100, and now 240 - 90 = 150 gives 10, although this finger moved by -10.
    handler->OnDrag({0, {90, 100}, {-10, 0}});
    EXPECT_TRUE(handler->IsPinching());
    EXPECT_FALSE(handler->IsDragging());
    EXPECT_EQ(journal, Journal({"endDrag", "beginPinch", "pinch 40", "pinch 10"}));

    journal.clear();
    handler->OnEndDrag({1, {240, 100}, {}});
    handler->OnPointerUp({1, {240, 100}, {}});  // one finger left: the pinch ends
    EXPECT_FALSE(handler->IsPinching());
    EXPECT_EQ(journal, Journal({"endDrag", "endPress", "release", "endPinch"}));
}

}  // namespace
