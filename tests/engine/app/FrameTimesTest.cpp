#include <gtest/gtest.h>

#include "engine/app/FrameTimes.h"

using engine::FrameTimes;

// A hundred frames of 1 to 100 ms, in no order: each percentile is the frame at its rank.
TEST(FrameTimes, PercentilesAreTheFramesAtTheirRankAndTheSummarySaysThem) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(0.5), 0);
    EXPECT_EQ(times.Worst(), 0);
    for (int i = 0; i < 100; ++i) times.Add((i * 37) % 100 + 1);
    EXPECT_EQ(times.Percentile(0.5), 50);
    EXPECT_EQ(times.Percentile(0.95), 95);
    EXPECT_EQ(times.Percentile(0.99), 99);
    EXPECT_EQ(times.Percentile(0), 1);
    EXPECT_EQ(times.Worst(), 100);
    EXPECT_EQ(times.Over(FrameTimes::FRAME_MS), 84u);
    EXPECT_EQ(times.Summary(),
              "frame times: 100 frames, median 50.0 ms, 95th percentile 95.0 ms, 99th 99.0 ms, worst 100.0 ms,"
              " 84 over 16.7 ms");
}
