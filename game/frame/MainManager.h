#pragma once
// The permanent root object and its services, created before the first scene and alive for the
// whole process. Saves the player's data when the app is paused and when it quits.
#include "frame/SingletonComponent.h"

class TimerManager;

class MainManager : public SingletonComponent<MainManager> {
public:
    // Creates the "MainManager" object with its component; its Init builds the services.
    static MainManager& CreateSelf(engine::World& world);

    TimerManager* Timer = nullptr;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void Init() override;
};
