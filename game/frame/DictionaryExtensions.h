#pragma once
// A dictionary lookup with a default for a missing dictionary or key.
#include <map>
#include <string>

#include "data/StringIntDict.h"

class DictionaryExtensions {
public:
    template <typename Map, typename Key, typename Value>
    static Value GetValueOrDefault(const Map* source, const Key& key, const Value& defaultValue) {
        if (!source) return defaultValue;
        auto it = source->find(key);
        return it == source->end() ? defaultValue : it->second;
    }

    static int GetValueOrDefault(const StringIntDict* source, const std::string& key, int defaultValue);
};
