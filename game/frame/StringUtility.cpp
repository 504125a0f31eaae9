/*
 * Builds the text letter by letter; a length of zero or less gives an empty string.
 */
#include "frame/StringUtility.h"

#include <chrono>
#include <random>

std::string StringUtility::GenerateRandomString(int length) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz";
    std::mt19937 generator(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Both ends are included, so 25 picks "z".
    std::uniform_int_distribution<int> pick(0, 25);
    std::string text;
    for (int i = 0; i < length; ++i) text += LETTERS[pick(generator)];
    return text;
}
