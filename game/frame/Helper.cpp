/*
 * Builds short display texts: large numbers cut down to K or M, and templates with their {0}
 * markers filled in.
 */
#include "frame/Helper.h"

#include <cmath>
#include <cstdio>

std::string Helper::ConvertNumberToModernString(int value) {
    char buffer[32];
    if (value > 1000000) {
        // Rounded half away from zero, like the number formats the texts were written for.
        double millions = std::round(static_cast<double>(static_cast<float>(value) / 1000000.0f));
        // At least two digits are printed: 2500000 rounds to 3 and gives "03M".
        std::snprintf(buffer, sizeof buffer, "%02.0fM", millions);
        return buffer;
    }
    if (value > 1000) {
        // Scaling by 10 around the rounding keeps one decimal: 1250 becomes 12.5, then 13, and
        // prints "1.3K".
        double thousands = std::round(static_cast<double>(static_cast<float>(value) / 1000.0f) * 10.0) / 10.0;
        std::snprintf(buffer, sizeof buffer, "%.1fK", thousands);
        return buffer;
    }
    return std::to_string(value);
}

std::string Helper::Format(const std::string& format, const std::string& value) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", from)) {
        out.append(format, from, at - from).append(value);
        // The search goes on behind the marker in format, so a {0} inside value is copied as it is
        // and not replaced again.
        from = at + 3;
    }
    return out.append(format, from, std::string::npos);
}
