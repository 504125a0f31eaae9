/*
 * Copies the text in one pass and stores the result back in CNText before the label gets it.
 */
#include "frame/LocalizeLabel.h"

#include "engine/ui/UILabel.h"

std::string LocalizeLabel::UnescapeLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has no follower and is copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void LocalizeLabel::Awake() {
    CNText = UnescapeLineBreaks(CNText);
    if (auto* label = GetComponent<engine::UILabel>()) label->SetText(CNText);
}
