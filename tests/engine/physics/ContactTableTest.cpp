// The physics layer's table of touching pairs, against a plain map: thousands of pairs come and go
// in a pile, so every find, insert and erase must keep the open-addressing index and the dense pair
// array in step, through collisions, wrap-around at the index's end and growth.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/ContactTable.h"

using engine::detail::ContactPair;
using engine::detail::ContactTable;
using engine::detail::PairKey;

namespace {

std::pair<std::uint64_t, std::uint64_t> AsPair(PairKey key) {
    return {key.low, key.high};
}

// Every pair the reference holds is found with its own payload, and nothing else is in the table.
void ExpectSame(ContactTable& table,
                const std::map<std::pair<std::uint64_t, std::uint64_t>, int>& reference) {
    ASSERT_EQ(table.Size(), reference.size());
    for (const auto& [key, stamp] : reference) {
        ContactPair* pair = table.Find(PairKey{key.first, key.second});
        ASSERT_NE(pair, nullptr) << key.first << "," << key.second;
        EXPECT_EQ(pair->stamp, static_cast<std::uint32_t>(stamp));
        EXPECT_EQ(&table.At(table.IndexOf(*pair)), pair);
    }
}

}  // namespace

TEST(ContactTable, KeepsItsPairsThroughChurnAsAMapWould) {
    ContactTable table;
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> reference;
    std::mt19937 random(7);
    // Sequential ids close together, as colliders have: many keys share a home slot or its run.
    std::uniform_int_distribution<std::uint64_t> id(1, 90);
    table.ReserveFor(50);  // room made ahead, then outgrown
    for (int step = 0; step < 20000; ++step) {
        std::uint64_t a = id(random), b = id(random);
        if (a == b) continue;
        PairKey key = a < b ? PairKey{a, b} : PairKey{b, a};
        bool present = reference.count(AsPair(key)) != 0;
        ASSERT_EQ(table.Find(key) != nullptr, present);
        bool inserted = false;
        if (present && random() % 2) {
            table.Erase(key);
            reference.erase(AsPair(key));
        } else if (present) {
            // Finding an existing pair through FindOrInsert makes no second one.
            ContactPair& pair = table.FindOrInsert(key, inserted);
            ASSERT_FALSE(inserted);
            EXPECT_EQ(pair.stamp, static_cast<std::uint32_t>(reference[AsPair(key)]));
        } else if (step % 3 == 0) {
            table.FindOrInsert(key, inserted).stamp = static_cast<std::uint32_t>(step);
            ASSERT_TRUE(inserted);
            reference[AsPair(key)] = step;
        } else {
            table.Insert(key).stamp = static_cast<std::uint32_t>(step);
            reference[AsPair(key)] = step;
        }
        if (step % 997 == 0) ExpectSame(table, reference);
    }
    ExpectSame(table, reference);
    // Emptied one by one, in an order unrelated to insertion.
    while (!reference.empty()) {
        auto it = std::next(reference.begin(), static_cast<long>(random() % reference.size()));
        table.Erase(PairKey{it->first.first, it->first.second});
        reference.erase(it);
    }
    ExpectSame(table, reference);
    EXPECT_EQ(table.Find(PairKey{1, 2}), nullptr);
}

TEST(ContactTable, AHintSkipsTheSearchOnlyWhenItStillPointsAtTheKey) {
    ContactTable table;
    for (std::uint64_t i = 1; i <= 5; ++i)
        table.Insert(PairKey{i, i + 100}).stamp = static_cast<std::uint32_t>(i);
    std::size_t hint = table.IndexOf(*table.Find(PairKey{5, 105}));
    table.Erase(PairKey{2, 102});  // the last pair moves into the erased one's place
    ContactPair* moved = table.Find(PairKey{5, 105}, hint);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->stamp, 5u);
    EXPECT_EQ(table.Find(PairKey{2, 102}, table.IndexOf(*moved)), nullptr);
    EXPECT_EQ(table.Find(PairKey{9, 9}, 99), nullptr);  // a hint past the end
}

// Asked for one id after another, as a level's drops are put away, the table answers from a walk
// first and then from its index: both must give the pairs still there, in the walk's order, however
// pairs were erased between the asks and whether one was added since the index was built.
TEST(ContactTable, TheKeysOfAnIdAreTheWalksWhetherWalkedOrIndexed) {
    ContactTable table;
    std::mt19937 random(11);
    std::uniform_int_distribution<std::uint64_t> id(1, 40);
    auto walk = [&](std::uint64_t of) {
        std::vector<PairKey> keys;
        for (std::size_t i = table.Size(); i-- > 0;)
            if (table.At(i).key.low == of || table.At(i).key.high == of) keys.push_back(table.At(i).key);
        return keys;
    };
    std::vector<PairKey> asked;
    std::uint64_t added = 1000;  // ids no other pair holds
    for (int round = 0; round < 200; ++round) {
        for (int n = 0; n < 120; ++n) {
            std::uint64_t a = id(random), b = id(random);
            bool inserted = false;
            if (a != b) table.FindOrInsert(a < b ? PairKey{a, b} : PairKey{b, a}, inserted);
        }
        // Several asks in a row, each erasing some of what it found, now and then adding a pair.
        for (int ask = 0; ask < 40; ++ask) {
            std::uint64_t of = id(random);
            std::vector<PairKey> expected = walk(of);
            table.KeysOf(of, asked);
            ASSERT_EQ(asked.size(), expected.size()) << "round " << round << " ask " << ask;
            for (std::size_t k = 0; k < asked.size(); ++k) ASSERT_EQ(asked[k], expected[k]);
            for (PairKey key : asked)
                if (random() % 3) table.Erase(key);
            if (random() % 15 == 0) table.Insert(PairKey{of, ++added});
        }
    }
}
