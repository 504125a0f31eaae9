#pragma once
// UTF-8 validation for text that comes from outside (save files, stored binary messages).
#include <string_view>

namespace engine {

// True when text is well-formed UTF-8: no stray continuation bytes, no truncated sequences, no
// overlong forms, surrogates or code points past U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
