/*
 * Holds a moment as a count of 100 ns ticks since 0001-01-01 plus a kind, and converts it to and
 * from calendar fields, local time and a 64-bit stored form. Calendar work goes through day
 * numbers relative to 1970, while time zone offsets come from the C library. Local values are
 * stored as UTC ticks, so reading one back in another time zone keeps the moment and changes the
 * clock time.
 */
#include "data/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01 00:00:00
constexpr uint64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t LOCAL_MASK = 0x8000'0000'0000'0000ull;
constexpr int64_t TICKS_CEILING = 0x4000'0000'0000'0000;
constexpr int KIND_SHIFT = 62;

// Rounds down where plain division rounds towards zero, so moments before 1970 land in the right
// second: FloorDiv(-5, 10) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // 1970-01-01 becomes year 1969, day 306 of a year starting in March, and the result is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil: day 0 gives day 306 of the March-based year 1969, which is 1
// January 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365, so the last day of a leap year
    // doesn't spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int64_t Clamp(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS);
}

// The device's offset from UTC at a UTC moment, in ticks.
int64_t OffsetAtUtc(int64_t utcTicks) {
    // localtime_r need not reread the time zone setting, so it is refreshed first.
    tzset();
    std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - UNIX_EPOCH_TICKS, DateTime::TICKS_PER_SECOND));
    std::tm local{};
    // When the moment can't be converted, local time is treated as equal to UTC.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TICKS_PER_SECOND;
}

// The offset that turns a local wall-clock time into UTC: when the time occurs twice (the hour
// the clocks go back) the standard one, and inside the hour skipped in spring the offset before
// it, as the platform does.
int64_t OffsetAtLocal(int64_t localTicks) {
    tzset();
    const int64_t localSeconds = FloorDiv(localTicks - UNIX_EPOCH_TICKS, DateTime::TICKS_PER_SECOND);
    DateTime::Civil civil = DateTime(localTicks, DateTimeKind::Local).ToCivil();
    for (int isDst : {0, 1}) {
        std::tm wall{};
        wall.tm_year = civil.year - 1900;
        wall.tm_mon = civil.month - 1;
        wall.tm_mday = civil.day;
        wall.tm_hour = civil.hour;
        wall.tm_min = civil.minute;
        wall.tm_sec = civil.second;
        wall.tm_isdst = isDst;
        std::time_t utc = std::mktime(&wall);
        // mktime may shift the time to fit the flag. A summer noon tried as standard time comes
        // back as 13:00, fails this check and is tried again as daylight time.
        if (static_cast<int64_t>(utc) + wall.tm_gmtoff == localSeconds)
            return static_cast<int64_t>(wall.tm_gmtoff) * DateTime::TICKS_PER_SECOND;
    }
    // Neither flag reproduces a time in the skipped hour, so the offset of a day earlier is used.
    return OffsetAtUtc(localTicks - DateTime::TICKS_PER_DAY);
}

}  // namespace

// Ticks out of range are clamped, not refused; callers that must refuse them check beforehand.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(Clamp(ticks)), _kind(kind) {}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    // The day has no upper limit here; the round trip below finds days the month doesn't have.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    int checkYear, checkMonth, checkDay;
    int64_t days = DaysFromCivil(year, month, day);
    CivilFromDays(days, checkYear, checkMonth, checkDay);
    if (checkDay != day || checkMonth != month) return std::nullopt;  // 31 April and the like
    int64_t sinceYearOne = days - DaysFromCivil(1, 1, 1);
    int64_t ticks =
        sinceYearOne * TICKS_PER_DAY + (int64_t{hour} * 3600 + minute * 60 + second) * TICKS_PER_SECOND;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime(UNIX_EPOCH_TICKS + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime::Civil DateTime::ToCivil() const {
    Civil civil{};
    int64_t days = _ticks / TICKS_PER_DAY;
    int64_t rest = _ticks % TICKS_PER_DAY;
    CivilFromDays(days + DaysFromCivil(1, 1, 1), civil.year, civil.month, civil.day);
    int64_t seconds = rest / TICKS_PER_SECOND;
    civil.hour = static_cast<int>(seconds / 3600);
    civil.minute = static_cast<int>(seconds / 60 % 60);
    civil.second = static_cast<int>(seconds % 60);
    civil.fractionTicks = rest % TICKS_PER_SECOND;
    return civil;
}

int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Local) {
        int64_t stored = _ticks - OffsetAtLocal(_ticks);
        // Near year 1, a zone ahead of UTC makes the UTC ticks negative. Adding 2^62 keeps them
        // within the 62 tick bits; FromBinary recognises values within a day of that ceiling and
        // subtracts it again.
        if (stored < 0) stored += TICKS_CEILING;
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | LOCAL_MASK);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(_ticks) |
                                (uint64_t{static_cast<uint8_t>(_kind)} << KIND_SHIFT));
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & TICKS_MASK);
    if ((bits & LOCAL_MASK) == 0) {
        if (ticks > MAX_TICKS) return std::nullopt;
        // With the top bit clear, the shift leaves only bit 62 to choose the kind.
        return DateTime(ticks, static_cast<DateTimeKind>(bits >> KIND_SHIFT));
    }
    // Local: UTC ticks (possibly wrapped below zero) moved to the device's offset at that moment.
    if (ticks > TICKS_CEILING - TICKS_PER_DAY) ticks -= TICKS_CEILING;
    // The offset is looked up with clamped ticks, as a wrapped value may lie below zero.
    ticks += OffsetAtUtc(Clamp(ticks));
    if (ticks < 0) ticks += TICKS_PER_DAY;
    if (ticks < 0 || ticks > MAX_TICKS) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    // Any kind other than Utc is read as local time here, while ToLocalTime reads any kind other
    // than Local as UTC.
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(_ticks - OffsetAtLocal(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(_ticks + OffsetAtUtc(_ticks), DateTimeKind::Local);
}
