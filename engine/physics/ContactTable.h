#pragma once
// Private to engine/physics. The collider pairs that touch (or overlap, for triggers), keyed by the
// two colliders' ids: a dense array of pairs for the per-step walk, with an open-addressing index,
// so the thousands of pairs in a pile of drops cost no allocation per step once the table has grown.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

class b2Contact;

namespace engine {
class Collider2D;
}

namespace engine::detail {

struct PhysicsBody;

// The two collider ids, smaller first.
struct PairKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool operator==(const PairKey&) const = default;
    static PairKey Of(std::uint64_t a, std::uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }
};

inline constexpr std::uint8_t TOLD_LOW = 1;
inline constexpr std::uint8_t TOLD_HIGH = 2;

struct ContactPair {
    PairKey key;
    Weak<Collider2D> low;  // the collider with the smaller id
    Weak<Collider2D> high;
    // Their bodies while the pair touches: a collider leaves its body only after its pairs have ended
    // or been set aside untouching (limbo), and a pair that touches again takes them afresh.
    PhysicsBody* lowBody = nullptr;
    PhysicsBody* highBody = nullptr;
    b2Contact* contact = nullptr;  // one touching Box2D contact of the pair, when known
    int touching = 0;              // touching Box2D contacts (a collider may have several shapes)
    std::uint32_t stamp = 0;       // the step that last queued an Enter or Exit (no Stay then)
    bool sensor = false;
    bool limbo = false;        // shapes rebuilt: the next step tells whether the pair still touches
    bool dropTouch = false;    // the drop solver found it touching at its last report
    std::uint32_t seen = 0;    // the step the drop solver last found it touching
    std::uint8_t told = 0;     // sides told Enter and not yet Exit: TOLD_LOW | TOLD_HIGH
    bool staysWanted = false;  // either side takes stays, as of staysVersion
    bool quiet = false;        // one layer, neither side taking its own layer's events, as of staysVersion
    bool unheard = false;      // touching since a begin that, quiet, was told nothing
    std::uint32_t staysVersion = 0;
};

class ContactTable {
public:
    ContactPair* Find(PairKey key);
    // The same, trying first the place the pair held when last seen (pairs move only on Erase).
    ContactPair* Find(PairKey key, std::size_t hint) {
        return hint < _pairs.size() && _pairs[hint].key == key ? &_pairs[hint] : Find(key);
    }
    std::size_t IndexOf(const ContactPair& pair) const {
        return static_cast<std::size_t>(&pair - _pairs.data());
    }
    // The key must not be in the table. The reference is valid until the next Insert or Erase.
    ContactPair& Insert(PairKey key);
    // The pair of the key, made (blank but for its key) when there is none, in one search.
    ContactPair& FindOrInsert(PairKey key, bool& inserted);
    // Room for `pairs` pairs without growing: a table that grows while drops pour moves every pair
    // and rebuilds its index each time it doubles, in the middle of a step.
    void ReserveFor(std::size_t pairs);
    // Moves the last pair into the erased one's place.
    void Erase(PairKey key);
    void Clear();
    // The keys of every pair holding the id, in the order a walk from the table's end meets them.
    // Putting a level's drops away asks this for each drop in turn, and a walk of the whole table
    // for each would cost the square of their number: after some walks with no pair added in
    // between, an index of the pairs by id is built once and answers the rest. A few asks in a row
    // (a gate rebuilt) stay walks, which cost less than sorting the index.
    void KeysOf(std::uint64_t id, std::vector<PairKey>& out);

    std::size_t Size() const { return _pairs.size(); }
    ContactPair& At(std::size_t index) { return _pairs[index]; }

    // One byte per pair, kept beside them: 0 once the pair is known to take no stays. The per-step
    // walk for stays reads these and visits only the pairs that may, so a pile that takes none costs
    // a few cache lines instead of its whole table.
    bool MayStay(std::size_t index) const { return _mayStay[index] != 0; }
    void TakesNoStays(std::size_t index) { _mayStay[index] = 0; }
    // Colliders switched their stays: every pair looks again.
    void AllMayStay() { std::fill(_mayStay.begin(), _mayStay.end(), std::uint8_t{1}); }

private:
    // The index keeps each pair's hash beside its place, so a probe passing other pairs, and the
    // shifting after an erase, read the index alone: each pair looked at would be a cache miss of its
    // own in a table of thousands.
    struct Slot {
        std::uint32_t pair = 0;  // index into _pairs + 1; 0 is empty
        std::uint32_t hash = 0;  // the key's hash, whose low bits are its home slot
    };
    static std::uint32_t Hash(PairKey key);
    // The slot holding the key, or the empty slot where it would go.
    std::size_t Probe(PairKey key, std::uint32_t hash) const;
    void Rehash(std::size_t slotCount);
    // Room for one more pair, growing the index before a probe whose slot is then used.
    void Reserve();
    ContactPair& Place(PairKey key, std::uint32_t hash, std::size_t slot);

    void WalkFor(std::uint64_t id, std::vector<PairKey>& out) const;
    void IndexHolders();
    void LookUp(std::uint64_t id, std::vector<PairKey>& out);

    std::vector<ContactPair> _pairs;
    std::vector<std::uint8_t> _mayStay;  // beside _pairs
    std::vector<Slot> _slots;

    // Each pair under both its ids, sorted by id. Erased pairs may linger in it (each is looked up
    // again); a pair added makes it stale.
    struct Holder {
        std::uint64_t id = 0;
        std::uint64_t other = 0;
    };
    std::vector<Holder> _holders;
    bool _holdersValid = false;
    int _walksSinceInsert = 0;
    std::vector<std::pair<std::size_t, PairKey>> _found;  // scratch for LookUp
};

}  // namespace engine::detail
