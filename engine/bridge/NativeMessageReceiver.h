#pragma once
// Implemented by components that take messages from the native services, beside Component:
//
//     class AdManager : public engine::Component, public engine::NativeMessageReceiver {
//         void OnNativeMessage(const std::string& method, const std::string& text) override;
//     };
//
// The bridge calls it on the main thread at the start of a frame, once per message addressed to
// the component's object, with the method name the service gave ("FinishedPlayingMovieAd") and
// its text ("true"); the component picks what it knows and ignores the rest.
#include <string>

namespace engine {

class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual void OnNativeMessage(const std::string& method, const std::string& text) = 0;
};

}  // namespace engine
