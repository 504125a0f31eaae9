#pragma once
// A text-to-integer dictionary that behaves as the platform's generic dictionary does where the
// stored bytes can see it: entries enumerate in the order they were added (there is no removal,
// which is what would reorder them), and it keeps the bucket count (none until the first add, then
// 3, 7, 17, 37 … from the platform's prime table) and the change counter that every Add and Set
// advances. Both are written into the binary form, so keeping them makes our saves match the
// original app's.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class StringIntDict {
public:
    using Entry = std::pair<std::string, int32_t>;

    StringIntDict() = default;
    // Adds the entries one by one, as a collection initializer does; a repeated key keeps the first.
    StringIntDict(std::initializer_list<Entry> entries);
    // A dictionary as it was read back: the platform sizes it from the stored bucket count, then
    // adds the entries. Keys must be unique; hashSize 0 means "never used" and drops the entries.
    static StringIntDict Restore(std::vector<Entry> entries, int32_t hashSize, int32_t version);

    // Adds a new key; an existing key is left alone and the result is false.
    bool Add(const std::string& key, int32_t value);
    // Adds the key or replaces its value (the indexer's assignment).
    void Set(const std::string& key, int32_t value);

    bool ContainsKey(const std::string& key) const { return _index.count(key) != 0; }
    std::optional<int32_t> TryGetValue(const std::string& key) const;
    int32_t Count() const { return static_cast<int32_t>(_entries.size()); }
    bool Empty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    // The bucket count the binary form records (0 before the first add).
    int32_t HashSize() const { return _hashSize; }
    int32_t Version() const { return _version; }

    // The prime the platform picks for at least min buckets.
    static int32_t GetPrime(int32_t min);

    // Entries only, in order.
    bool operator==(const StringIntDict& other) const { return _entries == other._entries; }

private:
    void Insert(const std::string& key, int32_t value);
    void Touch();

    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _index;  // key -> position in _entries
    int32_t _hashSize = 0;
    int32_t _version = 0;
};
