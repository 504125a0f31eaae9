/*
 * Stores contact pairs in a dense array and finds them through a hash index with linear probing.
 * The stay flags run parallel to the pairs, so adding, moving or removing a pair must do the same
 * to its flag. An insert first makes room, then probes, then places the pair in the slot found.
 * Questions by single id are answered by walking the array or, after enough walks without an
 * insert, from a sorted list.
 */
#include "engine/physics/ContactTable.h"

#include <algorithm>
#include <utility>

namespace engine::detail {
namespace {
// Sorting the index costs about as much as this many walks of the table it indexes.
constexpr int WALKS_BEFORE_INDEX = 16;
}  // namespace

std::uint32_t ContactTable::Hash(PairKey key) {
    // splitmix64 over both ids: collider ids are sequential, so they need mixing.
    std::uint64_t z = key.low * 0x9E3779B97F4A7C15ull ^ (key.high + 0x632BE59BD9B4E019ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

std::size_t ContactTable::Probe(PairKey key, std::uint32_t hash) const {
    // The slot count starts at 64 and only doubles, so the mask acts as a modulo: hash 130 among
    // 64 slots starts at slot 2. The index must not be empty here, which the callers see to, and
    // the loop ends because at least half the slots are free.
    std::size_t mask = _slots.size() - 1;
    std::size_t i = hash & mask;
    for (;; i = (i + 1) & mask) {
        const Slot& slot = _slots[i];
        if (slot.pair == 0 || (slot.hash == hash && _pairs[slot.pair - 1].key == key)) return i;
    }
}

ContactPair* ContactTable::Find(PairKey key) {
    if (_slots.empty()) return nullptr;
    const Slot& slot = _slots[Probe(key, Hash(key))];
    return slot.pair ? &_pairs[slot.pair - 1] : nullptr;
}

void ContactTable::ReserveFor(std::size_t pairs) {
    if (_pairs.capacity() >= pairs) return;
    _pairs.reserve(pairs);
    _mayStay.reserve(pairs);
    // For 100 pairs the count goes from 64 to 128 to 256, the first that reaches 2 * 100.
    std::size_t slots = _slots.empty() ? 64 : _slots.size();
    while (slots < 2 * pairs) slots *= 2;
    if (slots != _slots.size()) Rehash(slots);
}

// With 64 slots, the 33rd pair gives (32 + 1) * 2 = 66, so the index doubles to 128.
void ContactTable::Reserve() {
    // Keep the index at most half full so probes stay short.
    if ((_pairs.size() + 1) * 2 > _slots.size()) Rehash(_slots.empty() ? 64 : _slots.size() * 2);
}

ContactPair& ContactTable::Place(PairKey key, std::uint32_t hash, std::size_t slot) {
    // The sorted list lacks the new pair, so it may not be used until rebuilt, and the count of
    // walks starts over.
    _holdersValid = false;
    _walksSinceInsert = 0;
    _pairs.emplace_back().key = key;
    _mayStay.push_back(1);
    // After the append the size equals the new pair's index plus 1, which is just what a slot
    // stores.
    _slots[slot] = {static_cast<std::uint32_t>(_pairs.size()), hash};
    return _pairs.back();
}

ContactPair& ContactTable::Insert(PairKey key) {
    Reserve();
    std::uint32_t hash = Hash(key);
    return Place(key, hash, Probe(key, hash));
}

ContactPair& ContactTable::FindOrInsert(PairKey key, bool& inserted) {
    Reserve();
    std::uint32_t hash = Hash(key);
    std::size_t slot = Probe(key, hash);
    inserted = _slots[slot].pair == 0;
    return inserted ? Place(key, hash, slot) : _pairs[_slots[slot].pair - 1];
}

void ContactTable::Erase(PairKey key) {
    if (_slots.empty()) return;
    std::size_t mask = _slots.size() - 1;
    std::size_t hole = Probe(key, Hash(key));
    if (_slots[hole].pair == 0) return;
    std::uint32_t erased = _slots[hole].pair - 1;

    // Backward-shift deletion: pull later entries of the probe run into the hole unless their home
    // slot lies cyclically after the hole.
    for (std::size_t j = (hole + 1) & mask; _slots[j].pair != 0; j = (j + 1) & mask) {
        std::size_t home = _slots[j].hash & mask;
        // Merely emptying the hole would cut the run, and Find would miss entries beyond it. With
        // hole 5 and j 7, home 6 stays, but home 5 moves into the hole. Wrapped round 64 slots,
        // with hole 62 and j 1, home 63 stays and home 60 moves.
        bool staysPut = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (staysPut) continue;
        _slots[hole] = _slots[j];
        hole = j;
    }
    _slots[hole] = {};

    // Keep the pairs dense: the last one fills the gap and its slot is pointed at the new place.
    std::uint32_t last = static_cast<std::uint32_t>(_pairs.size() - 1);
    if (erased != last) {
        const PairKey& lastKey = _pairs[last].key;
        // Looked up only now, because the shifting above may have moved the last pair's slot.
        std::size_t lastSlot = Probe(lastKey, Hash(lastKey));
        _pairs[erased] = std::move(_pairs[last]);
        _mayStay[erased] = _mayStay[last];
        _slots[lastSlot].pair = erased + 1;
    }
    _pairs.pop_back();
    _mayStay.pop_back();
}

void ContactTable::Clear() {
    _pairs.clear();
    _mayStay.clear();
    // The slots are blanked but keep their number, so refilling the table need not grow the index
    // again.
    std::fill(_slots.begin(), _slots.end(), Slot{});
    _holders.clear();
    _holdersValid = false;
    _walksSinceInsert = 0;
}

void ContactTable::KeysOf(std::uint64_t id, std::vector<PairKey>& out) {
    out.clear();
    if (_pairs.empty()) return;
    // The first 16 calls after an insert walk the table and the 17th builds the list. Erasing does
    // not reset the count, so a long run of removals reaches the list.
    if (!_holdersValid && _walksSinceInsert < WALKS_BEFORE_INDEX) {
        WalkFor(id, out);
        ++_walksSinceInsert;
        return;
    }
    if (!_holdersValid) IndexHolders();
    LookUp(id, out);
}

void ContactTable::WalkFor(std::uint64_t id, std::vector<PairKey>& out) const {
    // Goes from the end down, the order that LookUp has to reproduce.
    for (std::size_t i = _pairs.size(); i-- > 0;) {
        const PairKey& key = _pairs[i].key;
        if (key.low == id || key.high == id) out.push_back(key);
    }
}

void ContactTable::IndexHolders() {
    _holders.clear();
    _holders.reserve(2 * _pairs.size());
    for (const ContactPair& pair : _pairs) {
        // Entered once under each id, so a search for either collider finds the pair.
        _holders.push_back({pair.key.low, pair.key.high});
        _holders.push_back({pair.key.high, pair.key.low});
    }
    std::sort(_holders.begin(), _holders.end(), [](const Holder& a, const Holder& b) { return a.id < b.id; });
    _holdersValid = true;
}

// The pairs still in the table, ordered as the walk would meet them: from the highest place down.
void ContactTable::LookUp(std::uint64_t id, std::vector<PairKey>& out) {
    // The list is sorted by id, so the entries for this id stand in a row from here on.
    auto first = std::lower_bound(_holders.begin(), _holders.end(), id,
                                  [](const Holder& h, std::uint64_t value) { return h.id < value; });
    _found.clear();
    for (auto it = first; it != _holders.end() && it->id == id; ++it) {
        PairKey key = PairKey::Of(id, it->other);
        // Erase leaves the list alone but moves pairs, so each key is searched again: erased pairs
        // drop out and the others give their present place.
        if (ContactPair* pair = Find(key)) _found.emplace_back(IndexOf(*pair), key);
    }
    // Places 3, 9 and 5 come out as 9, 5, 3.
    std::sort(_found.begin(), _found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [index, key] : _found) out.push_back(key);
}

void ContactTable::Rehash(std::size_t slotCount) {
    // Only the index is rebuilt; the pairs keep their places. Their keys differ, so each probe
    // ends at an empty slot.
    _slots.assign(slotCount, Slot{});
    for (std::size_t i = 0; i < _pairs.size(); ++i) {
        std::uint32_t hash = Hash(_pairs[i].key);
        _slots[Probe(_pairs[i].key, hash)] = {static_cast<std::uint32_t>(i + 1), hash};
    }
}

}  // namespace engine::detail
