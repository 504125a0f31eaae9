#pragma once
// The game's road to the platform's native services (adverts, analytics, ranking, sharing) and
// theirs back. Outwards, the game makes handles to native classes and objects by class name and
// calls their methods by name (NativeObject); every call is logged and handed to the one
// NativeService backend. Inwards, a service answers later with a text message for a named game
// object and method: SendMessage queues it, and at the start of the next frame (NativeMessagePump)
// the first active object of that name in the loaded scenes receives it through each of its
// enabled components that implement NativeMessageReceiver.
//
// The one global: NativeBridge::Instance() is the process's bridge. It is global because the
// platform delivers service callbacks with no context to find a bridge by, and because the game's
// platform facades live for the whole process, across scene loads and worlds. Replace what it
// does with SetService (the desktop stand-in, or SilentService); tests may instead make a
// NativeBridge of their own and a NativeMessagePump for it, or call Reset between tests.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/bridge/NativeObject.h"
#include "engine/bridge/NativeService.h"

namespace engine {

class World;

class NativeBridge {
public:
    // Starts with a SilentService.
    NativeBridge();
    ~NativeBridge();
    NativeBridge(const NativeBridge&) = delete;
    NativeBridge& operator=(const NativeBridge&) = delete;

    static NativeBridge& Instance();

    // --- the backend (main thread) ---
    // Takes ownership; null puts a SilentService back. Not from inside a service call.
    void SetService(std::unique_ptr<NativeService> service);
    NativeService& Service() const { return *_service; }

    // --- calls out (main thread) ---
    // A handle for the static methods of className ("com.common.quolla.QuollaManager").
    NativeObject FindClass(std::string className);
    // Creates an object of className with constructor arguments; the service sees a
    // NativeCall::CONSTRUCTOR call carrying the new object's number.
    template <typename... Args>
    NativeObject NewObject(std::string className, const Args&... args) {
        return NewObjectWith(std::move(className), {ToNativeValue(args)...});
    }
    NativeObject NewObjectWith(std::string className, std::vector<NativeValue> args);
    // Logs the call and hands it to the service; what NativeObject's calls come down to.
    std::optional<NativeValue> Invoke(const NativeCall& call);

    // --- messages in ---
    // Queues text for method on the object named objectName. Safe from any thread (platform
    // callbacks arrive on their own). Delivered at the start of the next frame, never at once.
    void SendMessage(std::string objectName, std::string method, std::string text = {});
    // Delivers what was queued before this call, in order (main thread; NativeMessagePump calls it
    // at the start of every frame). Messages sent meanwhile wait for the next delivery. A message
    // for an object that is not there, or has no enabled receiver, is dropped with a warning.
    void DeliverMessages(World& world);
    std::size_t PendingMessages() const;

    // Drops queued messages, puts a SilentService back and numbers objects from 1 again.
    void Reset();

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };
    void Deliver(World& world, const Message& message);

    std::unique_ptr<NativeService> _service;
    std::uint64_t _nextInstance = 1;
    mutable std::mutex _queueMutex;
    std::vector<Message> _queue;
};

}  // namespace engine
