/*
 * Numbers objects from one and clears the shared token when an object dies.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t g_nextId = 1;
}

Object::Object(std::string name)
    : _name(std::move(name)), _id(g_nextId++), _token(new LiveToken{this}) {}

Object::~Object() { _token->object = nullptr; }

}  // namespace engine
