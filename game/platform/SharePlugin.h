#pragma once
// The share calls of ShareManager, made on the shared service object.
#include <string>

#include "platform/NativePlugin.h"

class SharePlugin : public NativePlugin {
public:
    // Seconds between asking for a share and handing it over, so a screen capture asked for in
    // the same frame is on disk by then.
    static constexpr float SHARE_DELAY = 1.0f;

    // Logs the text and its length, then shares it SHARE_DELAY seconds later (game time; dropped
    // if the component is disabled first).
    void Tweet(const std::string& text, const std::string& path);
    // With an image path shares text and image, with an empty one the text alone.
    void DoTweet(const std::string& text, const std::string& path);
};
