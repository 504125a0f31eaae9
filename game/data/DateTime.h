#pragma once
// The platform's date-time value: a count of 100-nanosecond ticks since 0001-01-01 00:00:00 and a
// kind (unspecified, UTC or local). Local conversions use the device's time zone as the C library
// sees it (TZ is honoured, re-read on every conversion).
#include <cstdint>
#include <optional>

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    struct Civil {
        int year, month, day, hour, minute, second;
        int64_t fractionTicks;  // below one second
    };

    constexpr DateTime() = default;
    // ticks must lie in 0 … MAX_TICKS; values outside are clamped.
    DateTime(int64_t ticks, DateTimeKind kind);
    // A calendar date and time of day; nothing when a field is out of range.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind);
    static DateTime UtcNow();
    static DateTime Now();  // local kind

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    Civil ToCivil() const;

    // The packed 64-bit form: ticks in bits 0…61, kind in bits 62…63. A local time is packed as its
    // UTC ticks (at the device's offset for that moment) with bit 63 set, so it is negative.
    int64_t ToBinary() const;
    // The inverse of ToBinary; a local value comes back in local time at the device's current
    // offset. Nothing when the ticks are out of range, as the platform refuses them.
    static std::optional<DateTime> FromBinary(int64_t data);

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime, like the platform.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    bool operator==(const DateTime& other) const = default;

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
