/*
 * Carries calls from the game to one service, and the service's text messages back to game
 * objects. Calls run at once: Invoke asks the service, logs the outcome and returns the result.
 * Messages wait: SendMessage queues them, and DeliverMessages later takes the whole queue and
 * hands each one to the receivers on the first active object of its name. The mutex guards the
 * queue alone; the service and the instance counter have no lock and belong to the main thread.
 */
#include "engine/bridge/NativeBridge.h"

#include "engine/bridge/NativeMessageReceiver.h"
#include "engine/bridge/SilentService.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Depth first, in scene order, like the world's own search; an inactive object hides its
// children, so whatever is found is active in the hierarchy.
GameObject* FindActive(GameObject& object, const std::string& name) {
    if (object.IsDestroying() || !object.ActiveSelf()) return nullptr;
    // A parent wins over its own descendants of the same name.
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (GameObject* found = FindActive(*child, name)) return found;
    return nullptr;
}

GameObject* FindActive(const World& world, const std::string& name) {
    for (Scene* scene : world.LoadedScenes())
        for (const auto& root : scene->Roots())
            if (GameObject* found = FindActive(*root, name)) return found;
    return nullptr;
}

}  // namespace

NativeBridge::NativeBridge() : _service(std::make_unique<SilentService>()) {}
NativeBridge::~NativeBridge() = default;

NativeBridge& NativeBridge::Instance() {
    static NativeBridge bridge;
    return bridge;
}

void NativeBridge::SetService(std::unique_ptr<NativeService> service) {
    // _service must never be null, since Invoke and Service use it unchecked.
    _service = service ? std::move(service) : std::make_unique<SilentService>();
}

// ---------------------------------------------------------------- calls out

NativeObject NativeBridge::FindClass(std::string className) {
    return NativeObject(*this, std::move(className), 0);
}

NativeObject NativeBridge::NewObjectWith(std::string className, std::vector<NativeValue> args) {
    // Instance numbers start at 1, because 0 marks a handle to the class itself; the service sees
    // the same number the handle carries.
    std::uint64_t instance = _nextInstance++;
    Invoke(NativeCall{className, NativeCall::CONSTRUCTOR, std::move(args), instance});
    return NativeObject(*this, std::move(className), instance);
}

std::optional<NativeValue> NativeBridge::Invoke(const NativeCall& call) {
    auto result = _service->Call(*this, call);
    Log::Debug("Native call " + call.ToString() + (result ? " -> " + ToString(*result) : std::string()));
    return result;
}

// ---------------------------------------------------------------- messages in

void NativeBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(_queueMutex);
    _queue.push_back({std::move(objectName), std::move(method), std::move(text)});
}

std::size_t NativeBridge::PendingMessages() const {
    std::lock_guard lock(_queueMutex);
    return _queue.size();
}

void NativeBridge::DeliverMessages(World& world) {
    std::vector<Message> batch;
    {
        std::lock_guard lock(_queueMutex);
        // The swap empties the queue and the lock ends before any receiver runs, so one that calls
        // SendMessage does not deadlock, and its message waits for the next delivery.
        batch.swap(_queue);
    }
    for (const auto& message : batch) Deliver(world, message);
}

void NativeBridge::Deliver(World& world, const Message& message) {
    std::string what = "Native message " + message.objectName + "." + message.method;
    // Only the first match counts: a later object of the same name is not tried, even if this one
    // has no receiver.
    GameObject* target = FindActive(world, message.objectName);
    if (!target) {
        Log::Warning(what + " dropped: no active object named '" + message.objectName + "'");
        return;
    }
    // A receiver may add, remove or destroy components (its own too), so work from a snapshot
    // and check each one is still there and enabled when its turn comes.
    std::vector<Weak<Component>> receivers;
    for (const auto& component : target->Components())
        if (!component->IsDestroying() && component->IsEnabled() &&
            dynamic_cast<NativeMessageReceiver*>(component.get()))
            receivers.emplace_back(component.get());
    if (receivers.empty()) {
        Log::Warning(what + " dropped: '" + message.objectName + "' has no enabled receiver");
        return;
    }
    Log::Debug(what + "(\"" + message.text + "\")");
    for (auto& weak : receivers) {
        Component* component = weak.Get();
        if (!component || component->IsDestroying() || !component->IsActiveAndEnabled()) continue;
        // The snapshot holds only receivers, so the cast does not give null.
        dynamic_cast<NativeMessageReceiver*>(component)->OnNativeMessage(message.method, message.text);
    }
}

void NativeBridge::Reset() {
    {
        std::lock_guard lock(_queueMutex);
        // A batch that DeliverMessages has already taken is not affected.
        _queue.clear();
    }
    _service = std::make_unique<SilentService>();
    // Handles from before keep their numbers, which new objects may now repeat.
    _nextInstance = 1;
}

}  // namespace engine
