#pragma once
// A list of texts that behaves as the platform's generic list does where the stored bytes can see
// it: besides its items it keeps the capacity (0, then 4, then doubling as items are added; never
// shrinking) and the change counter that every Add, Set, RemoveAt and Clear advances. Both are
// written into the binary form, so keeping them makes our saves match the original app's.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class StringList {
public:
    StringList() = default;
    // Adds the texts one by one, as a collection initializer does.
    StringList(std::initializer_list<std::string> items);
    // A list as it was read back: capacity is at least the number of items.
    static StringList Restore(std::vector<std::string> items, int32_t capacity, int32_t version);

    void Add(std::string item);
    // Index must be in 0 … Count() - 1; otherwise nothing changes and the result is false.
    bool Set(int32_t index, std::string item);
    bool RemoveAt(int32_t index);
    void Clear();

    int32_t Count() const { return static_cast<int32_t>(_items.size()); }
    bool Empty() const { return _items.empty(); }
    // Index must be in 0 … Count() - 1.
    const std::string& operator[](int32_t index) const { return _items[static_cast<size_t>(index)]; }
    const std::vector<std::string>& Items() const { return _items; }
    std::vector<std::string>::const_iterator begin() const { return _items.begin(); }
    std::vector<std::string>::const_iterator end() const { return _items.end(); }

    int32_t Capacity() const { return _capacity; }
    int32_t Version() const { return _version; }

    // Items only: two lists with the same texts are equal whatever their history.
    bool operator==(const StringList& other) const { return _items == other._items; }

private:
    void Touch();

    std::vector<std::string> _items;
    int32_t _capacity = 0;
    int32_t _version = 0;
};
