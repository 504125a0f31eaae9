#pragma once
// Typed values over the engine's preference store (engine::Prefs()). Integers, floats and texts
// are stored as themselves; the other types as text:
//   decimal    its digits ("." as separator)
//   date-time  the packed 64-bit value (DateTime::ToBinary) in decimal digits, "-" when negative
//   boolean    true: the key's own text; false: the empty text
//   list       Base64 of the binary serialization of a list of texts
//   dictionary Base64 of the binary serialization of a text-to-integer dictionary
// Nothing here flushes the store: the caller decides when to Save() it.
//
// A Load whose key is absent gives the caller's default (an empty collection for lists and
// dictionaries). Loads that decode text report a stored value that cannot be read as a failure and
// leave it in the store untouched.
#include <cstdint>
#include <optional>
#include <string>

#include "data/DateTime.h"
#include "data/Decimal.h"
#include "data/DecodeResult.h"
#include "data/StringIntDict.h"
#include "data/StringList.h"

class PlayerPrefsUtility {
public:
    static void Save(const std::string& key, int32_t value);
    static void Save(const std::string& key, float value);
    static void Save(const std::string& key, const std::string& value);
    static void Save(const std::string& key, const char* value);  // a text, not a boolean
    static void Save(const std::string& key, const Decimal& value);
    static void Save(const std::string& key, const DateTime& value);
    static void Save(const std::string& key, bool value);

    static int32_t Load(const std::string& key, int32_t defaultValue);
    static float Load(const std::string& key, float defaultValue);
    static std::string Load(const std::string& key, const std::string& defaultValue);
    static std::string Load(const std::string& key, const char* defaultValue);
    // True when the key holds a text that is not empty.
    static bool Load(const std::string& key, bool defaultValue);
    static DecodeResult<Decimal> Load(const std::string& key, const Decimal& defaultValue);
    static DecodeResult<DateTime> Load(const std::string& key, const DateTime& defaultValue);

    static void SaveList(const std::string& key, const StringList& list);
    static DecodeResult<StringList> LoadList(const std::string& key);
    static void SaveDict(const std::string& key, const StringIntDict& dict);
    static DecodeResult<StringIntDict> LoadDict(const std::string& key);

    // Base64 of the whole zero-padded stream buffer the binary serializer wrote into.
    static std::string Serialize(const StringList& list);
    static std::string Serialize(const StringIntDict& dict);
    // T is StringList or StringIntDict; a message whose root is null gives an empty optional, one
    // holding the other collection is a failure.
    template <typename T>
    static DecodeResult<std::optional<T>> Deserialize(const std::string& text);
};

template <>
DecodeResult<std::optional<StringList>> PlayerPrefsUtility::Deserialize<StringList>(const std::string& text);
template <>
DecodeResult<std::optional<StringIntDict>> PlayerPrefsUtility::Deserialize<StringIntDict>(
    const std::string& text);
