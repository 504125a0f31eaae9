#pragma once
// Random text of lower-case letters.
#include <string>

class StringUtility {
public:
    // length characters, each uniform over "a"…"z", from a generator seeded from the clock per call.
    static std::string GenerateRandomString(int length);
};
