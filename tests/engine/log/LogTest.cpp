/*
 * Logs lines inside and after a capture's scope to check what each capture holds.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesLinesWithTheirLevelOnlyWhileItLives) {
    {
        LogCapture capture;
        Log::Error("Data/CacheData not found");
        Log::Debug("Save PlayerPrefs");
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Data/CacheData not found"));
        // This text was logged, but at Debug: Contains must match the level too.
        EXPECT_FALSE(capture.Contains(LogLevel::Error, "Save PlayerPrefs"));
        EXPECT_EQ(capture.Count("Save PlayerPrefs"), 1);
    }
    // Must start without the two earlier lines, or the size below would be 3.
    LogCapture later;
    Log::Debug("x");
    EXPECT_EQ(later.Lines().size(), 1u);
}
