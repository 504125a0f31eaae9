#pragma once
// Preference keys the game reads and writes directly in the engine's store, outside UserData. All
// hold integers that are 0 when absent.
namespace GamePrefsKeys {
// 0: the consent step has not run; 1: it has run (pages shown or skipped).
inline constexpr const char* SHOW_GDPR = "SHOW_GDPR";
// 0: the consent pages were never opened; 1: opened; 2: both consents given on the last accept.
inline constexpr const char* HAVE_GDPR = "HAVE_GDPR";
// Non-zero once the one-time migration of saved progress has run.
inline constexpr const char* MERGE_DATA_THS = "MERGE_DATA_THS";
// The debug tool's own flag that it has rebuilt the level sequence.
inline constexpr const char* MERGE_DATA = "MERGE_DATA";
}  // namespace GamePrefsKeys
