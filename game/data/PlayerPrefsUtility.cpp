/*
 * Turns typed values into the integers, floats and texts the preference store can hold, and back
 * again. Collections go through NrbfWriter and then Base64 on saving, and DeserializeAs undoes the
 * two steps in reverse order on loading. The loads that can fail share one sequence: HasKey
 * decides on the default, StoredText checks the stored type, and only then is the text parsed.
 * That order matters, because StoredText relies on the key being there.
 */
#include "data/PlayerPrefsUtility.h"

#include <limits>

#include "data/Base64.h"
#include "data/NrbfReader.h"
#include "data/NrbfWriter.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

// The range from tab to carriage return takes in line feed, vertical tab and form feed too.
// Comparing characters directly keeps the result independent of the locale.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The platform's integer parse: optional spaces, an optional sign, decimal digits, optional spaces.
std::optional<int64_t> ParseInt64(const std::string& text) {
    size_t i = 0, end = text.size();
    while (i < end && IsSpace(text[i])) ++i;
    while (end > i && IsSpace(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Catches empty text, text of spaces alone and a lone sign. A space after the sign, as in "-
    // 5", is refused by the digit loop instead.
    if (i == end) return std::nullopt;
    // Accumulated as a negative number so that the smallest value fits.
    int64_t value = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        int digit = text[i] - '0';
        // Tests before multiplying, since signed overflow is undefined. Division truncates toward
        // zero, so the bound is exact: with -922337203685477580 so far, digit 8 passes and gives
        // the smallest 64-bit value, while digit 9 moves the bound to -922337203685477579 and is
        // refused.
        if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The smallest value has no positive counterpart, so "9223372036854775808" is refused here
        // while the same digits after a minus sign are accepted.
        if (value == std::numeric_limits<int64_t>::min()) return std::nullopt;
        value = -value;
    }
    return value;
}

// The stored text of a key that must hold one, or why it cannot be had.
DecodeResult<std::string> StoredText(const std::string& key) {
    // The type is dereferenced without a check, so callers must have seen HasKey succeed for this
    // key first.
    switch (*engine::Prefs().TypeOf(key)) {
        case engine::PrefType::Text:
            return DecodeResult<std::string>::Success(engine::Prefs().GetString(key));
        case engine::PrefType::Int:
            return DecodeResult<std::string>::Failure(key + " holds an integer, not a text");
        case engine::PrefType::Float:
            return DecodeResult<std::string>::Failure(key + " holds a float, not a text");
    }
    return DecodeResult<std::string>::Failure(key + " holds an unknown type");
}

// Has three outcomes: a value, an empty optional for a null root, or a failure carrying the
// message of the step that refused. The text in wanted is used only for the message about a wrong
// collection type.
template <typename T>
DecodeResult<std::optional<T>> DeserializeAs(const std::string& text, const char* wanted) {
    using Result = DecodeResult<std::optional<T>>;
    DecodeResult<std::vector<uint8_t>> bytes = Base64::Decode(text);
    if (!bytes) return Result::Failure(bytes.Error());
    DecodeResult<NrbfObject> object = NrbfReader::Read(bytes.Value());
    if (!object) return Result::Failure(object.Error());
    // Must come before the type test below, which would otherwise report a null root as the wrong
    // kind of collection.
    if (std::holds_alternative<std::monostate>(object.Value())) return Result::Success(std::nullopt);
    if (T* value = std::get_if<T>(&object.Value())) return Result::Success(std::move(*value));
    return Result::Failure(std::string("the stored value is not a ") + wanted);
}

// An absent key gives an empty collection, but a stored null is a failure, because the plain T
// returned here cannot express it. Decoding errors get the key put in front; those from StoredText
// already name it.
template <typename T>
DecodeResult<T> LoadCollection(const std::string& key, const char* wanted) {
    if (!engine::Prefs().HasKey(key)) return DecodeResult<T>::Success(T());
    DecodeResult<std::string> text = StoredText(key);
    if (!text) return DecodeResult<T>::Failure(text.Error());
    DecodeResult<std::optional<T>> decoded = DeserializeAs<T>(text.Value(), wanted);
    if (!decoded) return DecodeResult<T>::Failure(key + ": " + decoded.Error());
    if (!decoded.Value())
        return DecodeResult<T>::Failure(key + ": the stored " + std::string(wanted) + " is null");
    return DecodeResult<T>::Success(std::move(*decoded.Value()));
}

}  // namespace

void PlayerPrefsUtility::Save(const std::string& key, int32_t value) {
    engine::Prefs().SetInt(key, value);
}
void PlayerPrefsUtility::Save(const std::string& key, float value) {
    engine::Prefs().SetFloat(key, value);
}
void PlayerPrefsUtility::Save(const std::string& key, const std::string& value) {
    engine::Prefs().SetString(key, value);
}
// Without this overload a string literal would pick the bool one, because pointer to bool is a
// standard conversion and ranks ahead of building a std::string.
void PlayerPrefsUtility::Save(const std::string& key, const char* value) {
    engine::Prefs().SetString(key, value);
}
void PlayerPrefsUtility::Save(const std::string& key, const Decimal& value) {
    engine::Prefs().SetString(key, value.ToString());
}
// Writes plain decimal digits, which ParseInt64 reads back in the matching Load.
void PlayerPrefsUtility::Save(const std::string& key, const DateTime& value) {
    engine::Prefs().SetString(key, std::to_string(value.ToBinary()));
}
void PlayerPrefsUtility::Save(const std::string& key, bool value) {
    engine::Prefs().SetString(key, value ? key : "");
}

int32_t PlayerPrefsUtility::Load(const std::string& key, int32_t defaultValue) {
    return engine::Prefs().GetInt(key, defaultValue);
}
float PlayerPrefsUtility::Load(const std::string& key, float defaultValue) {
    return engine::Prefs().GetFloat(key, defaultValue);
}
std::string PlayerPrefsUtility::Load(const std::string& key, const std::string& defaultValue) {
    return engine::Prefs().GetString(key, defaultValue);
}
std::string PlayerPrefsUtility::Load(const std::string& key, const char* defaultValue) {
    return engine::Prefs().GetString(key, defaultValue);
}

// HasKey comes first so that a stored false, which is an empty text, is not confused with a key
// never saved.
bool PlayerPrefsUtility::Load(const std::string& key, bool defaultValue) {
    if (!engine::Prefs().HasKey(key)) return defaultValue;
    return !engine::Prefs().GetString(key).empty();
}

// The default stands in only for an absent key; text that does not parse is a failure, so the
// caller can tell damage from absence.
DecodeResult<Decimal> PlayerPrefsUtility::Load(const std::string& key, const Decimal& defaultValue) {
    if (!engine::Prefs().HasKey(key)) return DecodeResult<Decimal>::Success(defaultValue);
    DecodeResult<std::string> text = StoredText(key);
    if (!text) return DecodeResult<Decimal>::Failure(text.Error());
    std::optional<Decimal> value = Decimal::Parse(text.Value());
    if (!value)
        return DecodeResult<Decimal>::Failure(key + ": \"" + text.Value() + "\" is not a decimal number");
    return DecodeResult<Decimal>::Success(*value);
}

DecodeResult<DateTime> PlayerPrefsUtility::Load(const std::string& key, const DateTime& defaultValue) {
    if (!engine::Prefs().HasKey(key)) return DecodeResult<DateTime>::Success(defaultValue);
    DecodeResult<std::string> text = StoredText(key);
    if (!text) return DecodeResult<DateTime>::Failure(text.Error());
    std::optional<int64_t> packed = ParseInt64(text.Value());
    if (!packed)
        return DecodeResult<DateTime>::Failure(key + ": \"" + text.Value() + "\" is not a 64-bit integer");
    // A number can fit 64 bits and still be refused as a date-time, hence a second check with its
    // own message.
    std::optional<DateTime> value = DateTime::FromBinary(*packed);
    if (!value)
        return DecodeResult<DateTime>::Failure(key + ": " + text.Value() +
                                               " is not a valid packed date-time");
    return DecodeResult<DateTime>::Success(*value);
}

void PlayerPrefsUtility::SaveList(const std::string& key, const StringList& list) {
    engine::Prefs().SetString(key, Serialize(list));
}

DecodeResult<StringList> PlayerPrefsUtility::LoadList(const std::string& key) {
    return LoadCollection<StringList>(key, "list of texts");
}

void PlayerPrefsUtility::SaveDict(const std::string& key, const StringIntDict& dict) {
    engine::Prefs().SetString(key, Serialize(dict));
}

DecodeResult<StringIntDict> PlayerPrefsUtility::LoadDict(const std::string& key) {
    return LoadCollection<StringIntDict>(key, "text-to-integer dictionary");
}

std::string PlayerPrefsUtility::Serialize(const StringList& list) {
    return Base64::Encode(NrbfWriter::Write(list));
}
std::string PlayerPrefsUtility::Serialize(const StringIntDict& dict) {
    return Base64::Encode(NrbfWriter::Write(dict));
}

// The primary template has no definition, so these two specializations are the only usable ones;
// another T would compile at the call but fail to link.
template <>
DecodeResult<std::optional<StringList>> PlayerPrefsUtility::Deserialize<StringList>(const std::string& text) {
    return DeserializeAs<StringList>(text, "list of texts");
}

template <>
DecodeResult<std::optional<StringIntDict>> PlayerPrefsUtility::Deserialize<StringIntDict>(
    const std::string& text) {
    return DeserializeAs<StringIntDict>(text, "text-to-integer dictionary");
}
