#pragma once
// Sets the TZ variable for the length of a test and restores it; POSIX rule strings need no time
// zone database.
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace testsupport {

class TimeZoneForTest {
public:
    explicit TimeZoneForTest(const char* zone) {
        if (const char* before = getenv("TZ")) _before = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZoneForTest() {
        if (_before)
            setenv("TZ", _before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZoneForTest(const TimeZoneForTest&) = delete;
    TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

private:
    std::optional<std::string> _before;
};

}  // namespace testsupport
