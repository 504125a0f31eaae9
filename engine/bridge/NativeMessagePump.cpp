/*
 * Passes the start of each frame on to its bridge, which delivers the queued messages.
 */
#include "engine/bridge/NativeMessagePump.h"

#include "engine/bridge/NativeBridge.h"

namespace engine {

NativeMessagePump::NativeMessagePump() : _bridge(&NativeBridge::Instance()) {}

void NativeMessagePump::BeginFrame(World& world) {
    _bridge->DeliverMessages(world);
}

}  // namespace engine
