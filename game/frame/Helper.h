#pragma once
// Small text helpers of the screens.
#include <string>

class Helper {
public:
    // Short text for a gem amount: above a million "07M" style (at least two integer digits), above
    // a thousand "12.5K" style (one decimal), otherwise the plain number.
    static std::string ConvertNumberToModernString(int value);
    // format with every "{0}" replaced by value.
    static std::string Format(const std::string& format, const std::string& value);
};
