/*
 * Loads the reference collections from a JSON file on first use and hands them to tests as plain
 * structs. A case pairs a payload with the values it must decode to and with the operations that
 * lead to it. Replay runs those operations in file order on an empty collection, so a test can
 * encode the result and compare it with the payload.
 */
#pragma once
// The reference payloads written by the platform's binary formatter (fixtures/nrbf-mono.json, made
// by fixtures/gen/MakeFixtures.cs), with the operations that built each collection.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "data/StringIntDict.h"
#include "data/StringList.h"

namespace monofixtures {

struct ListCase {
    std::string name;
    // When false, the payload is only decoded and its bytes are not compared with our own
    // encoding.
    bool reencode = true;
    nlohmann::json ops;
    std::vector<std::string> values;
    int capacity = 0;
    std::string base64;
};

struct DictCase {
    std::string name;
    nlohmann::json ops;
    std::vector<StringIntDict::Entry> entries;
    std::string base64;
};

struct Fixtures {
    std::vector<ListCase> lists;
    std::vector<DictCase> dicts;
    // The distinct sizes in the order they appear while items are added. The list sizes begin with
    // the capacity of an empty list, the bucket sizes with the size after the first key.
    std::vector<int> dictBucketGrowth;
    std::vector<int> listCapacityGrowth;
};

inline const Fixtures& Load() {
    // Built once by the lambda and kept until the program ends, so references into it stay valid
    // across tests. If the file can't be opened the text is empty and parse throws.
    static const Fixtures fixtures = [] {
        std::ifstream file(std::string(HUEFALL_TEST_DATA) + "/game/data/fixtures/nrbf-mono.json");
        std::stringstream text;
        text << file.rdbuf();
        nlohmann::json json = nlohmann::json::parse(text.str());
        Fixtures f;
        for (const auto& c : json["lists"])
            f.lists.push_back({c["name"], c["reencode"], c["ops"], c["values"], c["capacity"], c["base64"]});
        for (const auto& c : json["dicts"]) {
            DictCase d{c["name"], c["ops"], {}, c["base64"]};
            for (const auto& e : c["entries"]) d.entries.emplace_back(e[0], e[1]);
            f.dicts.push_back(d);
        }
        f.dictBucketGrowth = json["dictBucketGrowth"].get<std::vector<int>>();
        f.listCapacityGrowth = json["listCapacityGrowth"].get<std::vector<int>>();
        return f;
    }();
    return fixtures;
}

// The collection the generator built, rebuilt by the same operations on our types.
inline StringList Replay(const ListCase& c) {
    StringList list;
    // An operation is an array with its name first and its arguments after it, so set, 2, Game
    // calls Set(2, "Game").
    for (const auto& op : c.ops) {
        if (op[0] == "add") list.Add(op[1]);
        if (op[0] == "set") list.Set(op[1], op[2]);
        if (op[0] == "removeAt") list.RemoveAt(op[1]);
        if (op[0] == "clear") list.Clear();
    }
    return list;
}

inline StringIntDict Replay(const DictCase& c) {
    StringIntDict dict;
    for (const auto& op : c.ops) {
        if (op[0] == "add") dict.Add(op[1], op[2]);
        if (op[0] == "set") dict.Set(op[1], op[2]);
    }
    return dict;
}

}  // namespace monofixtures
