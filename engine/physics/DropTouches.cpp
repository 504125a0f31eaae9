// The part of PhysicsState that turns what the drop solver found touching into the begins and ends
// Box2D's listener would have recorded. A resting pile keeps nearly all of its thousands of pairs
// from one step to the next, so each report is set against the last one and only the differences
// reach the pair table.
#include <algorithm>
#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine::detail {
namespace {

// Two drops that touched stay touching until the gap between them passes a share of their radii
// (a tenth of a radius between two of one size), and never less than a few slops. Otherwise the
// pairs flicker at the threshold, and every flicker is an Exit and an Enter: half the pairs that
// ended in a settled pile were less than 1% of a radius apart, and in a pour about a third of the
// pairs that began had touched shortly before. A liquid drawn over its drops shows such a gap closed.
constexpr float TOUCH_KEPT_SHARE = 0.05f;  // of the two radii together
constexpr float TOUCH_KEPT_LEAST = 2 * b2_linearSlop;

}  // namespace

void PhysicsState::RecordDropTouches() {
    int touchingBefore = _dropTouching;
    _kept.clear();
    ListDropContacts();
    if (_dropContactsStale) {
        RecordAgainstTable(touchingBefore);
    } else {
        RecordChanges();
    }
    if (!_hearingChanged.empty()) BeginChangedHearing();
    _dropTouching = _contactsNow.total;
    _contactsNow.ids = _dropIds;
    std::swap(_contactsNow, _contactsBefore);
    _dropContactsStale = false;
}

// One contact into its owner's slots; false when they are full. A collider of several shapes is met
// as several obstacles: it is listed once. The solver reports each pair of drops once.
bool PhysicsState::ListContact(int owner, const DropContact& contact) {
    DropContactLists& now = _contactsNow;
    std::uint16_t& n = now.count[static_cast<std::size_t>(owner)];
    DropContact* run = &now.slots[static_cast<std::size_t>(now.Begin(owner))];
    for (int j = 0; contact.obstacle && j < n; ++j)
        if (run[j].other == contact.other) return true;
    if (n == now.width) return false;
    run[n++] = contact;
    ++now.total;
    return true;
}

// The solver's touches and the contacts kept for sleeping drops, each under its owner.
void PhysicsState::ListDropContacts() {
    DropContactLists& now = _contactsNow;
    const std::size_t drops = _drops.size();
    for (;;) {
        now.count.assign(drops, 0);
        now.slots.resize(drops * static_cast<std::size_t>(now.width));
        now.total = 0;
        if (ListSolverTouches() && ListOwned(_kept)) return;
        now.width *= 2;  // a drop touching more than its slots hold: widen them all
    }
}

// False when a drop's slots are full. The solver reports each pair of drops once, so those go in
// without the search for a repeat that a collider of several shapes needs (ListContact).
bool PhysicsState::ListSolverTouches() {
    if (_drops.empty()) return true;
    DropContactLists& now = _contactsNow;
    const std::uint64_t* ids = _dropIds.data();
    std::uint16_t* count = now.count.data();
    const std::uint16_t width = static_cast<std::uint16_t>(now.width);
    for (const DropTouch& t : _dropSolver.DropTouches()) {
        std::uint64_t a = ids[t.a], b = ids[t.b];
        bool aOwns = a < b;
        int owner = aOwns ? t.a : t.b;
        std::uint16_t& n = count[owner];
        if (n == width) return false;
        now.slots[static_cast<std::size_t>(owner) * width + n++] = {aOwns ? b : a, aOwns ? t.b : t.a, false};
    }
    now.total += static_cast<int>(_dropSolver.DropTouches().size());
    for (const DropTouch& t : _dropSolver.ObstacleTouches()) {
        Collider2D* collider = _obstacleColliders[static_cast<std::size_t>(t.b)];
        if (!ListContact(t.a, {collider->Id(), t.b, true})) return false;
    }
    return true;
}

bool PhysicsState::ListOwned(const std::vector<OwnedContact>& contacts) {
    for (const OwnedContact& c : contacts)
        if (!ListContact(c.owner, c.contact)) return false;
    return true;
}

// Kept contacts found after the listing join it.
void PhysicsState::ListKept() {
    if (ListOwned(_kept)) return;
    _contactsNow.width *= 2;
    ListDropContacts();
}

// Every touch looked up in the table; the table's drop pairs not reported have ended, unless a
// sleeping drop keeps them.
void PhysicsState::RecordAgainstTable(int touchingBefore) {
    for (std::size_t i = 0; i < _drops.size(); ++i)
        for (int k = _contactsNow.Begin(static_cast<int>(i)); k < _contactsNow.End(static_cast<int>(i)); ++k)
            BeginDropContact(static_cast<int>(i), _contactsNow.slots[static_cast<std::size_t>(k)], true);
    if (touchingBefore == 0) return;
    for (std::size_t i = 0; i < _pairs.Size(); ++i) {
        ContactPair& pair = _pairs.At(i);
        if (!pair.dropTouch || pair.seen == _stepIndex) continue;
        Collider2D* low = pair.low.Get();
        Collider2D* high = pair.high.Get();
        if (low && high && (StillTouching(pair) || StillClose(DropIndexOf(low), DropIndexOf(high)))) {
            // Listed under its owner, a drop of this step.
            Collider2D* owner = low->_slot->drop ? low : high;
            Collider2D* other = owner == low ? high : low;
            const PhysicsBody& body = *owner->_slot->body;
            if (body.dropRound == _dropRound && body.dropIndex >= 0) {
                int index = other->_slot->drop && other->_slot->body->dropRound == _dropRound
                                ? other->_slot->body->dropIndex
                                : -1;
                _kept.push_back({body.dropIndex, {other->Id(), index, !other->_slot->drop}});
                continue;
            }
        }
        pair.dropTouch = false;
        if (low && high) _raw.push_back({nullptr, nullptr, nullptr, {}, false, pair.sensor, i, pair.key});
    }
    KeepQuietContacts();
    ListKept();
}

// The table knows nothing of the quiet pairs: those of the last report that the solver no longer
// reports are kept by the lists' rule (EndOrKeep), or end untold.
void PhysicsState::KeepQuietContacts() {
    const DropContactLists& now = _contactsNow;
    const DropContactLists& last = _contactsBefore;
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        const int drop = static_cast<int>(i);
        const int before = _beforeIndex[i];
        if (before < 0) continue;
        for (int k = last.Begin(before); k < last.End(before); ++k) {
            DropContact c = last.slots[static_cast<std::size_t>(k)];
            int other = DropIndexNow(c);
            if (other < 0 || !QuietDrops(drop, other) || Listed(now, drop, c.other)) continue;
            if (_pairs.Find(PairKey::Of(_dropIds[i], c.other))) continue;
            if (!KeptAsleep(drop, c, other) && !StillClose(drop, other)) continue;
            c.index = other;
            _kept.push_back({drop, c});
        }
    }
}

// Each drop's contacts against its own at the last report.
void PhysicsState::RecordChanges() {
    const std::size_t beforeCount = _contactsBefore.ids.size();
    _beforeVisited.assign(beforeCount, 0);
    const DropContactLists& now = _contactsNow;
    const DropContactLists& last = _contactsBefore;
    for (std::size_t i = 0; i < _drops.size(); ++i) {
        int before = _beforeIndex[i];
        if (before >= 0) {
            _beforeVisited[static_cast<std::size_t>(before)] = 1;
            int count = now.count[i];
            int same = SamePrefix(now, static_cast<int>(i), last, before);
            if (same == count) {
                // The same contacts in the same order, perhaps followed at the last report by others
                // (kept ones, mostly): those alone have ended or are kept.
                for (int k = last.Begin(before) + count; k < last.End(before); ++k)
                    EndOrKeep(static_cast<int>(i), last.slots[static_cast<std::size_t>(k)]);
                continue;
            }
        }
        RecordChangesOf(static_cast<int>(i), before);
    }
    // Drops of the last report that are none now (set aside, no longer simulated) end what they
    // touched.
    for (std::size_t j = 0; j < beforeCount; ++j) {
        if (_beforeVisited[j]) continue;
        for (int k = _contactsBefore.Begin(static_cast<int>(j)); k < _contactsBefore.End(static_cast<int>(j));
             ++k)
            EndDropContact(_contactsBefore.ids[j], _contactsBefore.slots[static_cast<std::size_t>(k)]);
    }
    ListKept();
}

// How many of the drop's contacts begin its list at the last report, in the same order. Mostly all
// of them: nothing to tell.
int PhysicsState::SamePrefix(const DropContactLists& now, int drop, const DropContactLists& last,
                             int before) {
    int count = std::min<int>(now.count[static_cast<std::size_t>(drop)],
                              last.count[static_cast<std::size_t>(before)]);
    const DropContact* a = &now.slots[static_cast<std::size_t>(now.Begin(drop))];
    const DropContact* b = &last.slots[static_cast<std::size_t>(last.Begin(before))];
    int k = 0;
    while (k < count && a[k].other == b[k].other) ++k;
    return k;
}

bool PhysicsState::Listed(const DropContactLists& lists, int drop, std::uint64_t other) {
    for (int k = lists.Begin(drop); k < lists.End(drop); ++k)
        if (lists.slots[static_cast<std::size_t>(k)].other == other) return true;
    return false;
}

void PhysicsState::RecordChangesOf(int drop, int before) {
    const DropContactLists& now = _contactsNow;
    const DropContactLists& last = _contactsBefore;
    for (int k = now.Begin(drop); k < now.End(drop); ++k) {
        const DropContact& c = now.slots[static_cast<std::size_t>(k)];
        if (before < 0 || !Listed(last, before, c.other)) BeginDropContact(drop, c);
    }
    if (before < 0) return;
    for (int k = last.Begin(before); k < last.End(before); ++k) {
        const DropContact& c = last.slots[static_cast<std::size_t>(k)];
        if (!Listed(now, drop, c.other)) EndOrKeep(drop, c);
    }
}

// A drop's layer or hearing changed since the last report: its quiet pairs may be quiet no more,
// and those are told Enter now, on both sides, as pairs begun.
void PhysicsState::BeginChangedHearing() {
    _hearingMarks.assign(_drops.size(), 0);
    for (int drop : _hearingChanged) _hearingMarks[static_cast<std::size_t>(drop)] = 1;
    ForEachDropPair(_contactsNow, _drops.size(), [&](std::size_t i, const DropContact& c) {
        if (_hearingMarks[i] || _hearingMarks[static_cast<std::size_t>(c.index)])
            BeginDropContact(static_cast<int>(i), c);
    });
    _hearingChanged.clear();
}

int PhysicsState::TouchingPairs() {
    int quiet = 0;
    const DropContactLists& lists = _contactsBefore;  // the last report's, of the drops in _drops
    ForEachDropPair(lists, std::min(lists.ids.size(), _drops.size()),
                    [&](std::size_t i, const DropContact& c) {
                        if (QuietDrops(static_cast<int>(i), c.index))
                            quiet += !_pairs.Find(PairKey::Of(lists.ids[i], c.other));
                    });
    return static_cast<int>(_pairs.Size()) + quiet;
}

// A contact of the last report that the solver no longer reports: kept while the drops sleep or are
// still close, else ended.
void PhysicsState::EndOrKeep(int drop, DropContact c) {
    int otherNow = DropIndexNow(c);
    if (KeptAsleep(drop, c, otherNow) || StillClose(drop, otherNow)) {
        c.index = otherNow;
        _kept.push_back({drop, c});
    } else {
        EndDropContact(_dropIds[static_cast<std::size_t>(drop)], c);
    }
}

// The solver does not look at what a drop asleep at the step's start touches: a pair of one and a
// Box2D shape, or of two such drops, touches as long as they sleep (a moving shape wakes the drop; one
// that goes away ends its pairs itself).
int PhysicsState::DropIndexOf(const Collider2D* collider) const {
    if (!collider || !collider->IsAttached() || !collider->_slot->drop) return -1;
    const PhysicsBody& body = *collider->_slot->body;
    return body.dropRound == _dropRound ? body.dropIndex : -1;
}

bool PhysicsState::SleptThisStep(const Collider2D* collider) const {
    int index = DropIndexOf(collider);
    return index >= 0 && _drops[static_cast<std::size_t>(index)].asleep;
}

// The other drop of a contact of the last report, by its index at this step (-1: none). While no
// record has moved since that report, each drop still has its index there.
int PhysicsState::DropIndexNow(const DropContact& contact) const {
    if (contact.obstacle || contact.index < 0) return -1;
    const std::size_t index = static_cast<std::size_t>(contact.index);
    if (_recordsMoved) return index < _nowIndex.size() ? _nowIndex[index] : -1;
    return index < _drops.size() ? contact.index : -1;
}

bool PhysicsState::KeptAsleep(int drop, const DropContact& contact, int otherNow) const {
    if (!_drops[static_cast<std::size_t>(drop)].asleep) return false;
    return contact.obstacle || (otherNow >= 0 && _drops[static_cast<std::size_t>(otherNow)].asleep);
}

// The collider a contact of this report names.
Collider2D* PhysicsState::ColliderNow(const DropContact& contact) const {
    const auto& colliders = contact.obstacle ? _obstacleColliders : _dropColliders;
    return colliders[static_cast<std::size_t>(contact.index)];
}

// Two drops of this step (< 0: none) within the distance that keeps their touch.
bool PhysicsState::StillClose(int drop, int index) const {
    if (drop < 0 || index < 0) return false;
    const SolverDrop& a = _drops[static_cast<std::size_t>(drop)];
    const SolverDrop& b = _drops[static_cast<std::size_t>(index)];
    float touching = a.radius + b.radius;
    float reach = touching + std::max(TOUCH_KEPT_LEAST, TOUCH_KEPT_SHARE * touching);
    return (b.position - a.position).LengthSquared() < reach * reach;
}

bool PhysicsState::StillTouching(const ContactPair& pair) const {
    auto drop = [](const Collider2D* c) { return c && c->IsAttached() && c->_slot->drop; };
    const Collider2D* low = pair.low.Get();
    const Collider2D* high = pair.high.Get();
    if (SleptThisStep(low)) return !drop(high) || SleptThisStep(high);
    if (SleptThisStep(high)) return !drop(low);
    return false;
}

void PhysicsState::BeginDropContact(int drop, const DropContact& contact, bool pairMayExist) {
    const SolverDrop& d = _drops[static_cast<std::size_t>(drop)];
    const std::size_t at = static_cast<std::size_t>(drop);
    if (!contact.obstacle && contact.index >= 0 && QuietDrops(drop, contact.index)) {
        if (!pairMayExist || !_pairs.Find(PairKey::Of(_dropIds[at], contact.other))) return;
    }
    Touching own{_dropColliders[at], _dropIds[at], _dropBodies[at]};
    Touching other{ColliderNow(contact), contact.other, nullptr};
    if (contact.obstacle) {
        other.body = other.collider->_slot->body;
        const SolverObstacle& o = _obstacles[static_cast<std::size_t>(contact.index)];
        TouchFromDrops(own, other, o.sensor, ToUnits(o.body->GetLinearVelocity() - d.velocity));
    } else {
        const SolverDrop& od = _drops[static_cast<std::size_t>(contact.index)];
        other.body = _dropBodies[static_cast<std::size_t>(contact.index)];
        TouchFromDrops(own, other, false, ToUnits(od.velocity - d.velocity));
    }
}

void PhysicsState::EndDropContact(std::uint64_t ownerId, const DropContact& contact) {
    PairKey key = PairKey::Of(ownerId, contact.other);
    ContactPair* pair = _pairs.Find(key);
    if (!pair || !pair->dropTouch) return;
    pair->dropTouch = false;
    // Touching, it has both colliders attached.
    _raw.push_back({nullptr, nullptr, nullptr, {}, false, pair->sensor, _pairs.IndexOf(*pair), key});
}

// One touch the solver reported (b's velocity minus a's). The ids are the report's, so the colliders
// are visited only for a pair that is new.
void PhysicsState::TouchFromDrops(Touching a, Touching b, bool sensor, Vec2 relativeVelocity) {
    bool aIsLow = a.id < b.id;
    PairKey key = aIsLow ? PairKey{a.id, b.id} : PairKey{b.id, a.id};
    bool inserted = false;
    ContactPair* pair = &_pairs.FindOrInsert(key, inserted);
    if (inserted)
        SetUpPair(*pair, aIsLow ? *a.collider : *b.collider, aIsLow ? *b.collider : *a.collider, sensor);
    pair->seen = _stepIndex;
    if (pair->dropTouch) return;
    // Not touching until now: its colliders may have changed bodies since it last did.
    pair->dropTouch = true;
    pair->lowBody = aIsLow ? a.body : b.body;
    pair->highBody = aIsLow ? b.body : a.body;
    Vec2 relative = aIsLow ? relativeVelocity : relativeVelocity * -1.0f;
    _raw.push_back({nullptr, nullptr, nullptr, relative, true, sensor, _pairs.IndexOf(*pair), key});
}

}  // namespace engine::detail
