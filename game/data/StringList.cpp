/*
 * Keeps the texts in a vector and tracks beside it the capacity and version that a save records.
 * Add settles the capacity before it pushes, and a change that goes through ends in Touch, while a
 * refused index returns first.
 */
#include "data/StringList.h"

#include <algorithm>

namespace {

// The largest array the platform allocates; growth stops there.
constexpr int64_t MAX_ARRAY_LENGTH = 0x7FEFFFFF;

}  // namespace

StringList::StringList(std::initializer_list<std::string> items) {
    for (const std::string& item : items) Add(item);
}

StringList StringList::Restore(std::vector<std::string> items, int32_t capacity, int32_t version) {
    StringList list;
    // The size must be read before the next line moves items away.
    list._capacity = std::max(capacity, static_cast<int32_t>(items.size()));
    list._items = std::move(items);
    list._version = version;
    return list;
}

// The counter wraps like the platform's unchecked integer.
void StringList::Touch() {
    _version = static_cast<int32_t>(static_cast<uint32_t>(_version) + 1u);
}

void StringList::Add(std::string item) {
    if (Count() == _capacity) {
        // Worked out in 64 bits so doubling cannot overflow: capacity 0 gives 4, a full 4 gives 8,
        // and a restored full 3 gives 6.
        int64_t grown = _capacity == 0 ? 4 : int64_t{_capacity} * 2;
        grown = std::min(grown, MAX_ARRAY_LENGTH);
        _capacity = static_cast<int32_t>(std::max<int64_t>(grown, int64_t{Count()} + 1));
    }
    _items.push_back(std::move(item));
    Touch();
}

bool StringList::Set(int32_t index, std::string item) {
    if (index < 0 || index >= Count()) return false;
    _items[static_cast<size_t>(index)] = std::move(item);
    Touch();
    return true;
}

bool StringList::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count()) return false;
    _items.erase(_items.begin() + index);
    Touch();
    return true;
}

void StringList::Clear() {
    _items.clear();
    Touch();
}
