/*
 * Checks the packed 64-bit form of DateTime, its calendar fields and its conversions between local
 * time and UTC. Local values depend on the current time zone, so a TimeZoneForTest sets one for as
 * long as it lives, and packing or unpacking has to happen inside that scope. Expected values are
 * built from calendar fields through At.
 */
#include <gtest/gtest.h>

#include "data/DateTime.h"
#include "tests/game/data/TimeZoneForTest.h"

using testsupport::TimeZoneForTest;

namespace {

// In these zone strings the sign is reversed: EST5 is five hours behind UTC and JST-9 nine hours
// ahead. Daylight time runs from the second Sunday of March to the first Sunday of November.
constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* TOKYO = "JST-9";

// The fields must form a real date, since the optional is dereferenced without a check.
DateTime At(int y, int mo, int d, int h, int mi, DateTimeKind kind) {
    return *DateTime::FromCivil(y, mo, d, h, mi, 0, kind);
}

}  // namespace

// The packed values the platform's own runtime gives for the same moments in the same zones.
TEST(DateTime, PacksAsThePlatformDoes) {
    // A local value is packed as its UTC moment, so the same wall time packs 14 hours
    // (504000000000 ticks) later in New York than in Tokyo. Both odd hours use the standard offset
    // of five hours: 1:30 in November packs as 06:30 UTC, 2:30 in March as 07:30 UTC.
    struct Case {
        const char* zone;
        DateTime value;
        int64_t packed;
    } cases[] = {
        {TOKYO, At(2000, 1, 1, 16, 32, DateTimeKind::Local), -8592548949654775808},
        {NEW_YORK, At(2000, 1, 1, 16, 32, DateTimeKind::Local), -8592548445654775808},
        {NEW_YORK, At(2021, 11, 7, 1, 30, DateTimeKind::Local),
         -8585653402854775808},  // an hour that occurs twice
        {NEW_YORK, At(2021, 3, 14, 2, 30, DateTimeKind::Local),
         -8585858998854775808},  // an hour that is skipped
        {TOKYO, At(2000, 1, 1, 0, 0, DateTimeKind::Utc), 5242508834427387904},
        {TOKYO, At(2000, 1, 1, 0, 0, DateTimeKind::Unspecified), 630822816000000000},
    };
    // The kind sits in the top two bits: the Utc row is the Unspecified row's tick count plus
    // 2^62.
    for (const Case& c : cases) {
        TimeZoneForTest zone(c.zone);
        EXPECT_EQ(c.value.ToBinary(), c.packed) << c.zone << " " << c.value.Ticks();
    }
}

TEST(DateTime, ALocalTimeComesBackEqualInTheSameZone) {
    for (const char* zoneName : {TOKYO, NEW_YORK, "UTC0", "<+0545>-5:45", "AEST-10AEDT,M10.1.0,M4.1.0/3"}) {
        TimeZoneForTest zone(zoneName);
        for (DateTime local :
             {At(2000, 1, 1, 16, 32, DateTimeKind::Local), At(2024, 7, 15, 9, 5, DateTimeKind::Local),
              At(2021, 11, 7, 1, 30, DateTimeKind::Local), At(9999, 12, 31, 23, 59, DateTimeKind::Local)}) {
            // In New York the last value is 04:59 UTC on the day after the last one that can be
            // held, and it must still come back unchanged.
            std::optional<DateTime> back = DateTime::FromBinary(local.ToBinary());
            ASSERT_TRUE(back.has_value()) << zoneName;
            EXPECT_EQ(*back, local) << zoneName << " " << local.Ticks();
        }
    }
    // A wall-clock time the clocks skip comes back as the time it names, an hour on.
    TimeZoneForTest zone(NEW_YORK);
    // 2:30 packs as 07:30 UTC, which at the daylight offset of four hours reads 3:30.
    EXPECT_EQ(*DateTime::FromBinary(At(2021, 3, 14, 2, 30, DateTimeKind::Local).ToBinary()),
              At(2021, 3, 14, 3, 30, DateTimeKind::Local));
}

TEST(DateTime, ALocalValueUnpacksAtTheDevicesCurrentOffset) {
    // Packed in an inner scope, so that the Tokyo zone has ended before UTC is set. 16:32 in Tokyo
    // is the moment 07:32 UTC.
    int64_t packed;
    {
        TimeZoneForTest zone(TOKYO);
        packed = At(2000, 1, 1, 16, 32, DateTimeKind::Local).ToBinary();
    }
    TimeZoneForTest zone("UTC0");
    EXPECT_EQ(*DateTime::FromBinary(packed), At(2000, 1, 1, 7, 32, DateTimeKind::Local));
}

TEST(DateTime, PackedValuesWithTicksOutOfRangeAreRefused) {
    TimeZoneForTest zone(TOKYO);
    const int64_t tooLate = DateTime::MAX_TICKS + 1;
    EXPECT_FALSE(DateTime::FromBinary(tooLate).has_value());
    // Bit 62 marks the value as UTC; the tick limit holds for that kind too.
    EXPECT_FALSE(DateTime::FromBinary(tooLate | (int64_t{1} << 62)).has_value());
    // A local value whose moment lies past the last day once the device's offset is added.
    EXPECT_FALSE(DateTime::FromBinary(
                     static_cast<int64_t>(static_cast<uint64_t>(DateTime::MAX_TICKS) | (uint64_t{1} << 63)))
                     .has_value());
    // Without a kind bit no offset is added, so the very last tick is accepted.
    EXPECT_TRUE(DateTime::FromBinary(DateTime::MAX_TICKS).has_value());
}

TEST(DateTime, CalendarFieldsOutsideTheirRangeGiveNothing) {
    EXPECT_FALSE(DateTime::FromCivil(2023, 2, 29, 0, 0, 0, DateTimeKind::Utc).has_value());
    EXPECT_FALSE(DateTime::FromCivil(0, 1, 1, 0, 0, 0, DateTimeKind::Utc).has_value());
    EXPECT_FALSE(DateTime::FromCivil(2000, 13, 1, 0, 0, 0, DateTimeKind::Utc).has_value());
    EXPECT_TRUE(DateTime::FromCivil(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc).has_value());
    DateTime::Civil civil = At(2024, 2, 29, 23, 59, DateTimeKind::Utc).ToCivil();
    EXPECT_EQ(civil.year * 10000 + civil.month * 100 + civil.day, 20240229);
}

TEST(DateTime, NowIsTheSameMomentAsUtcNowInLocalTime) {
    TimeZoneForTest zone(TOKYO);
    DateTime utc = DateTime::UtcNow();
    DateTime local = DateTime::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The clock is read twice, so the difference is nine hours plus the short time between the
    // reads; five seconds are allowed for it.
    int64_t nineHours = 9 * 3600 * DateTime::TICKS_PER_SECOND;
    EXPECT_NEAR(static_cast<double>(local.Ticks() - utc.Ticks() - nineHours), 0.0,
                5.0 * DateTime::TICKS_PER_SECOND);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversalTime().ToLocalTime(), local);
}
