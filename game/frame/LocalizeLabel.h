#pragma once
// The texts of a label in three languages. When it wakes it shows CNText, whatever the system
// language, with every written "\n" (a backslash and the letter n) turned into a line break.
#include <string>

#include "engine/core/Component.h"

class LocalizeLabel : public engine::Component {
public:
    std::string JapanText;
    std::string EnglishText;
    std::string CNText;

    // Every backslash-n pair of text as a line break.
    static std::string UnescapeLineBreaks(const std::string& text);
    void Awake() override;
};
