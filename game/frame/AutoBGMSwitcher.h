#pragma once
// Starts the music that fits each scene: the title tune on the splash and main screens, the
// in-game tune when a level's scene is added on top of the main screen, the result tune on the
// skin and collection scenes. A track already playing is left to play on; the debug scene keeps
// whatever was playing. Added beside BGMManager by its Init.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class SceneNavigator;

class AutoBGMSwitcher : public engine::Component {
public:
    ~AutoBGMSwitcher() override;

    // A moment after the first frame, starts the track of the scene shown then (it loaded before
    // this component could hear about it); from then on follows SceneNavigator::OnLoadedScene.
    void Start() override;
    // Asks BGMManager for the track of the scene with that build number.
    void ChangeBGM(int sceneNo);

    // The track of a scene by build number; empty for a scene that keeps the current music.
    static std::string_view TrackForScene(int sceneNo);

private:
    engine::Weak<SceneNavigator> _navigator;
    engine::Event<int>::Token _loadedToken = 0;
};
