#pragma once
// Builds a share message (the place's text, the hashtag and the store page) with a screenshot and
// hands it to the native share service (on the "NativeManager" object).
#include "frame/ProjectSetting.h"
#include "frame/SingletonComponent.h"

class SharePlugin;

class ShareManager : public SingletonComponent<ShareManager> {
public:
    // The result share uses "/Screenshot_Game.png" and the last level's score; every other place
    // captures the screen to "/Screenshot.png" now. Both files are in the persistent data folder.
    void Tweet(ShareLocation location);

protected:
    void Init() override;

private:
    SharePlugin* _sharePlugin = nullptr;
};
