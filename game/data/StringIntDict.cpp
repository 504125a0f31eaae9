/*
 * Keeps the entries in a vector in insertion order, with an index from each key to its position.
 * The bucket count and version are plain numbers that imitate the platform's dictionary, and
 * NrbfWriter writes them out; look-ups here do not use them. New entries go through Insert, which
 * keeps vector and index in step, while Add and Set also advance the version.
 */
#include "data/StringIntDict.h"

#include <iterator>

namespace {

// The platform's table of bucket counts; past its end it searches for the next suitable prime.
constexpr int32_t PRIMES[] = {
    3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr int32_t HASH_PRIME = 101;
constexpr int32_t MAX_PRIME_ARRAY_LENGTH = 0x7FEFFFFD;

// Expects a candidate above 1, which holds because GetPrime calls it only past the table's end.
// The 64-bit divisor keeps its square from overflowing.
bool IsPrime(int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    for (int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}

// Doubles in 64 bits, then rounds up to a prime: 3 gives 6 and so 7, and 7 gives 14 and so 17.
int32_t ExpandPrime(int32_t oldSize) {
    int64_t newSize = int64_t{oldSize} * 2;
    if (newSize > MAX_PRIME_ARRAY_LENGTH && MAX_PRIME_ARRAY_LENGTH > oldSize) return MAX_PRIME_ARRAY_LENGTH;
    return StringIntDict::GetPrime(static_cast<int32_t>(newSize));
}

}  // namespace

int32_t StringIntDict::GetPrime(int32_t min) {
    for (int32_t prime : PRIMES)
        if (prime >= min) return prime;
    // Tries odd numbers only; the 64-bit counter cannot wrap when stepping past INT32_MAX.
    for (int64_t i = min | 1; i < INT32_MAX; i += 2) {
        int32_t candidate = static_cast<int32_t>(i);
        if (IsPrime(candidate) && (candidate - 1) % HASH_PRIME != 0) return candidate;
    }
    return min;
}

StringIntDict::StringIntDict(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.first, entry.second);
}

// Uses Insert rather than Add so that the version stays untouched until the stored one is set. The
// first of two equal keys wins, and a bucket count of 0 yields no entries. More entries than
// hashSize still make it grow.
StringIntDict StringIntDict::Restore(std::vector<Entry> entries, int32_t hashSize, int32_t version) {
    StringIntDict dict;
    if (hashSize > 0) {
        dict._hashSize = hashSize;
        for (Entry& entry : entries)
            if (!dict.ContainsKey(entry.first)) dict.Insert(entry.first, entry.second);
    }
    dict._version = version;
    return dict;
}

std::optional<int32_t> StringIntDict::TryGetValue(const std::string& key) const {
    auto it = _index.find(key);
    if (it == _index.end()) return std::nullopt;
    return _entries[it->second].second;
}

// The counter wraps like the platform's unchecked integer.
void StringIntDict::Touch() {
    _version = static_cast<int32_t>(static_cast<uint32_t>(_version) + 1u);
}

// A new entry, growing the buckets the way the platform does: 3 on first use, and when the entries
// fill them, the prime after twice the count.
void StringIntDict::Insert(const std::string& key, int32_t value) {
    if (_hashSize == 0) _hashSize = GetPrime(0);
    // Checked before appending, so the fourth entry turns 3 into 7.
    if (Count() == _hashSize) _hashSize = ExpandPrime(Count());
    // Must precede the append, while the size still equals the new entry's position.
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, value);
}

// A key already present keeps its value, and the version does not move.
bool StringIntDict::Add(const std::string& key, int32_t value) {
    if (ContainsKey(key)) return false;
    Insert(key, value);
    Touch();
    return true;
}

void StringIntDict::Set(const std::string& key, int32_t value) {
    auto it = _index.find(key);
    if (it == _index.end()) {
        Insert(key, value);
    } else {
        _entries[it->second].second = value;
    }
    // Advances the version even when the value set equals the old one.
    Touch();
}
