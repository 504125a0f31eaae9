#include "platform/SharePlugin.h"

#include "engine/log/Log.h"

namespace {

// Characters, not bytes: every UTF-8 byte that does not continue a character starts one.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void SharePlugin::Tweet(const std::string& text, const std::string& path) {
    engine::Log::Debug("Tweet 文字数 : " + std::to_string(CharacterCount(text)) + "\n" + text);
    Schedule([this, text, path] { DoTweet(text, path); }, SHARE_DELAY);
}

void SharePlugin::DoTweet(const std::string& text, const std::string& path) {
    if (!path.empty())
        CommonService().Call("launchTwitterWithImage", text, path);
    else
        CommonService().Call("launchTwitterWithMessage", text);
}
