#pragma once
// A multicast event. It starts with no handlers, so raising it never needs an emptiness check.
// Raise works on a snapshot: handlers added or removed while it runs take effect from the next raise.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    // Adds a handler; the token removes it again.
    Token Add(Handler handler) {
        auto list = std::make_shared<List>(*_handlers);
        list->push_back({++_nextToken, std::move(handler)});
        _handlers = std::move(list);
        return _nextToken;
    }

    void Remove(Token token) {
        auto list = std::make_shared<List>();
        for (auto& entry : *_handlers)
            if (entry.first != token) list->push_back(entry);
        _handlers = std::move(list);
    }

    void Clear() { _handlers = std::make_shared<List>(); }
    std::size_t Count() const { return _handlers->size(); }

    void Raise(Args... args) const {
        auto snapshot = _handlers;
        for (auto& entry : *snapshot) entry.second(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using List = std::vector<std::pair<Token, Handler>>;
    std::shared_ptr<List> _handlers = std::make_shared<List>();
    Token _nextToken = 0;
};

}  // namespace engine
