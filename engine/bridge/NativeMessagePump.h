#pragma once
// Hands a bridge's queued service messages to the game at the start of every frame, before any
// component runs. Add one to the world (the process's bridge unless told otherwise).
#include "engine/core/Subsystem.h"

namespace engine {

class NativeBridge;

class NativeMessagePump : public Subsystem {
public:
    NativeMessagePump();
    explicit NativeMessagePump(NativeBridge& bridge) : _bridge(&bridge) {}

    void BeginFrame(World& world) override;

private:
    NativeBridge* _bridge;
};

}  // namespace engine
