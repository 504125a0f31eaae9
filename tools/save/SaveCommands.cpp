/*
 * Carries out the save tool's commands on a preference store. Run reads the options, finds the
 * command and checks its argument count, and opens the store only when the command line fits. An
 * Inspector then does the work: results go to out, explanations to err, and the return value is
 * the exit code. The get commands check the held type through Expect first; the set commands
 * refuse bad input before touching the store and end in Saved, which writes it out.
 */
#include "tools/save/SaveCommands.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "data/PlayerPrefsUtility.h"
#include "engine/prefs/PreferenceStore.h"

namespace savetool {
namespace {

using engine::PreferenceStore;
using engine::PrefType;
using Json = nlohmann::ordered_json;

const char* USAGE_TEXT =
    "usage: huefall-save [--store PATH] COMMAND [ARGS]\n"
    "commands: dump | has KEY | delete KEY | get-int KEY | set-int KEY N | get-float KEY | set-float KEY X "
    "|\n"
    "          get-text KEY | set-text KEY TEXT | get-list KEY | set-list KEY JSON | get-dict KEY | set-dict "
    "KEY JSON\n";

const char* TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "an integer";
        case PrefType::Float:
            return "a float";
        case PrefType::Text:
            return "a text";
    }
    // Reached only by a value outside the named cases; it sits after the switch so that every path
    // returns a text.
    return "an unknown type";
}

// Texts from the store may hold any bytes; what is not UTF-8 shows as replacement characters.
std::string Dump(const Json& json) {
    // Indent -1 puts everything on one line and the false keeps non-ASCII characters readable.
    // Without the replace handler, dump would throw on bytes that are not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FloatText(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Accepts a text only if the number uses all of it: "12x" stops at the x and is refused. A value
// out of range, such as 2147483648 for int32_t, sets ec and is refused too. from_chars skips no
// leading spaces and takes no plus sign.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

Json ListJson(const StringList& list) {
    // Starting from an explicit array makes an empty list print as [] and not as null; DictJson
    // does the same with an object.
    Json array = Json::array();
    for (const std::string& item : list) array.push_back(item);
    return array;
}

Json DictJson(const StringIntDict& dict) {
    Json object = Json::object();
    // The ordered JSON type keeps insertion order, so keys print in the dictionary's own order and
    // not sorted.
    for (const auto& [key, value] : dict) object[key] = value;
    return object;
}

// One command run against an open store.
class Inspector {
public:
    Inspector(PreferenceStore& store, std::ostream& out, std::ostream& err)
        : _store(store), _out(out), _err(err) {}

    // Inside the class this name hides the free Dump, which is why the method bodies write
    // savetool::Dump.
    int Dump();
    int Has(const std::string& key);
    int Delete(const std::string& key);
    int GetInt(const std::string& key);
    int SetInt(const std::string& key, const std::string& text);
    int GetFloat(const std::string& key);
    int SetFloat(const std::string& key, const std::string& text);
    int GetText(const std::string& key);
    int SetText(const std::string& key, const std::string& text);
    int GetList(const std::string& key);
    int SetList(const std::string& key, const std::string& json);
    int GetDict(const std::string& key);
    int SetDict(const std::string& key, const std::string& json);

private:
    // OK when the key holds the type, else the exit code after saying why.
    int Expect(const std::string& key, PrefType type) {
        std::optional<PrefType> held = _store.TypeOf(key);
        if (!held) {
            _err << key << " is absent\n";
            return ABSENT;
        }
        // Types are not converted: asking for a float where an integer is held ends here.
        if (*held != type) {
            _err << key << " holds " << TypeName(*held) << ", not " << TypeName(type) << "\n";
            return UNDECODABLE;
        }
        return OK;
    }
    int Usage(const std::string& why) {
        _err << why << "\n";
        return USAGE;
    }
    // Last step of each command that changes the store, so OK is returned only when Save reports
    // success.
    int Saved() {
        if (_store.Save()) return OK;
        _err << "could not write " << _store.Path() << "\n";
        return WRITE_FAILED;
    }

    // Held by reference: the store and both streams must outlive the inspector.
    PreferenceStore& _store;
    std::ostream& _out;
    std::ostream& _err;
};

int Inspector::Dump() {
    for (const engine::PrefEntry& entry : _store.Entries()) {
        _out << entry.key << '\t';
        if (entry.type == PrefType::Int) {
            _out << "int\t" << _store.GetInt(entry.key);
        } else if (entry.type == PrefType::Float) {
            _out << "float\t" << FloatText(_store.GetFloat(entry.key));
        } else {
            // A text is shown decoded when it is one of the two stored collection shapes.
            std::string text = _store.GetString(entry.key);
            // Both shapes are tried and the list wins if both decode. A result can be Ok and still
            // hold no value, so both are tested; a text that passes for neither is printed as a
            // quoted JSON string.
            auto list = PlayerPrefsUtility::Deserialize<StringList>(text);
            auto dict = PlayerPrefsUtility::Deserialize<StringIntDict>(text);
            if (list.Ok() && list.Value())
                _out << "list\t" << savetool::Dump(ListJson(*list.Value()));
            else if (dict.Ok() && dict.Value())
                _out << "dict\t" << savetool::Dump(DictJson(*dict.Value()));
            else
                _out << "text\t" << savetool::Dump(Json(text));
        }
        _out << '\n';
    }
    return OK;
}

// Absence is an answer here, not an error: it prints false and sets the exit code, but writes
// nothing to err.
int Inspector::Has(const std::string& key) {
    bool has = _store.HasKey(key);
    _out << (has ? "true" : "false") << '\n';
    return has ? OK : ABSENT;
}

int Inspector::Delete(const std::string& key) {
    // Checked first, so deleting an absent key reports ABSENT and does not rewrite the store.
    if (!_store.HasKey(key)) {
        _err << key << " is absent\n";
        return ABSENT;
    }
    _store.DeleteKey(key);
    return Saved();
}

int Inspector::GetInt(const std::string& key) {
    // Relies on OK being 0: any other code from Expect ends the command and becomes its result.
    if (int code = Expect(key, PrefType::Int)) return code;
    _out << _store.GetInt(key) << '\n';
    return OK;
}

int Inspector::SetInt(const std::string& key, const std::string& text) {
    std::optional<int32_t> value = ParseNumber<int32_t>(text);
    if (!value) return Usage("not a 32-bit integer: " + text);
    _store.SetInt(key, *value);
    return Saved();
}

int Inspector::GetFloat(const std::string& key) {
    if (int code = Expect(key, PrefType::Float)) return code;
    _out << FloatText(_store.GetFloat(key)) << '\n';
    return OK;
}

int Inspector::SetFloat(const std::string& key, const std::string& text) {
    std::optional<float> value = ParseNumber<float>(text);
    if (!value) return Usage("not a float: " + text);
    _store.SetFloat(key, *value);
    return Saved();
}

int Inspector::GetText(const std::string& key) {
    if (int code = Expect(key, PrefType::Text)) return code;
    // Written as stored, without the quoting and escaping that Dump applies, so a text with line
    // breaks spans several lines.
    _out << _store.GetString(key) << '\n';
    return OK;
}

int Inspector::SetText(const std::string& key, const std::string& text) {
    // Any text is accepted, even one in the serialized form of a collection, which get-list or
    // get-dict can then decode.
    _store.SetString(key, text);
    return Saved();
}

int Inspector::GetList(const std::string& key) {
    if (int code = Expect(key, PrefType::Text)) return code;
    auto list = PlayerPrefsUtility::Deserialize<StringList>(_store.GetString(key));
    // A text that decodes to null counts as undecodable too, with its own message because there is
    // no error to quote.
    if (!list.Ok() || !list.Value()) {
        _err << key << " does not hold a list of texts: " << (list.Ok() ? "it is null" : list.Error())
             << "\n";
        return UNDECODABLE;
    }
    _out << savetool::Dump(ListJson(*list.Value())) << '\n';
    return OK;
}

int Inspector::SetList(const std::string& key, const std::string& json) {
    // The false turns exceptions off, so malformed input comes back as a discarded value and is
    // tested below.
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return Usage("not a JSON array: " + json);
    // Filled completely before the store is touched: in ["a", 2] the second item ends the command
    // and the old value stays.
    StringList list;
    for (const Json& item : parsed) {
        if (!item.is_string()) return Usage("not a text: " + item.dump());
        list.Add(item.get<std::string>());
    }
    _store.SetString(key, PlayerPrefsUtility::Serialize(list));
    return Saved();
}

int Inspector::GetDict(const std::string& key) {
    if (int code = Expect(key, PrefType::Text)) return code;
    auto dict = PlayerPrefsUtility::Deserialize<StringIntDict>(_store.GetString(key));
    if (!dict.Ok() || !dict.Value()) {
        _err << key
             << " does not hold a text-to-integer dictionary: " << (dict.Ok() ? "it is null" : dict.Error())
             << "\n";
        return UNDECODABLE;
    }
    _out << savetool::Dump(DictJson(*dict.Value())) << '\n';
    return OK;
}

int Inspector::SetDict(const std::string& key, const std::string& json) {
    Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Usage("not a JSON object: " + json);
    StringIntDict dict;
    for (const auto& [name, value] : parsed.items()) {
        // The parser keeps non-negative integers as unsigned, and those are compared unsigned
        // because a value above the int64_t maximum would turn negative if read as signed. So
        // 4294967296 fails the first comparison, -5 passes the signed ones, and 1.5 is no integer
        // at all.
        bool fits = value.is_number_integer() &&
                    (value.is_number_unsigned()
                         ? value.get<uint64_t>() <= uint64_t{INT32_MAX}
                         : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX);
        if (!fits) return Usage("not a 32-bit integer: " + value.dump());
        // The range test above makes this narrowing lossless.
        dict.Set(name, static_cast<int32_t>(value.get<int64_t>()));
    }
    _store.SetString(key, PlayerPrefsUtility::Serialize(dict));
    return Saved();
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Options first, then the command and its arguments.
    std::optional<std::string> path;
    size_t next = 0;
    // rfind with position 0 tests for a prefix. The loop ends at the first argument without "--",
    // so a value such as "--x" after the command is taken as text. If --store is repeated, the
    // last one counts.
    while (next < args.size() && args[next].rfind("--", 0) == 0) {
        if (args[next] == "--help") {
            out << USAGE_TEXT;
            return OK;
        }
        if (args[next] == "--store" && next + 1 < args.size()) {
            path = args[next + 1];
            next += 2;
        } else if (args[next].rfind("--store=", 0) == 0) {
            // 8 is the length of "--store=".
            path = args[next].substr(8);
            next += 1;
        } else {
            err << "unknown option " << args[next] << "\n" << USAGE_TEXT;
            return USAGE;
        }
    }
    if (next >= args.size()) {
        err << USAGE_TEXT;
        return USAGE;
    }
    const std::string command = args[next];
    // next is a valid index here, so the range starts at the end at the latest and rest may be
    // empty.
    const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(next + 1), args.end());

    using Unary = int (Inspector::*)(const std::string&);
    using Binary = int (Inspector::*)(const std::string&, const std::string&);
    // The table a command stands in also fixes its argument count, one here and two in the next. A
    // new command of either kind needs an entry in its table and a mention in USAGE_TEXT.
    static const std::map<std::string, Unary> unary = {
        {"has", &Inspector::Has},          {"delete", &Inspector::Delete},
        {"get-int", &Inspector::GetInt},   {"get-float", &Inspector::GetFloat},
        {"get-text", &Inspector::GetText}, {"get-list", &Inspector::GetList},
        {"get-dict", &Inspector::GetDict}};
    static const std::map<std::string, Binary> binary = {{"set-int", &Inspector::SetInt},
                                                         {"set-float", &Inspector::SetFloat},
                                                         {"set-text", &Inspector::SetText},
                                                         {"set-list", &Inspector::SetList},
                                                         {"set-dict", &Inspector::SetDict}};

    const bool known = command == "dump" || unary.count(command) || binary.count(command);
    // An unknown command gets 2 as well, which has no effect because known is tested first.
    const size_t wanted = command == "dump" ? 0 : unary.count(command) ? 1 : 2;
    if (!known || rest.size() != wanted) {
        err << (known ? "wrong number of arguments for " : "unknown command ") << command << "\n"
            << USAGE_TEXT;
        return USAGE;
    }

    // Opened only after the checks, so a mistyped command never reaches a store. The default path
    // is asked for only without --store.
    PreferenceStore store(path ? *path : PreferenceStore::DefaultPath());
    Inspector inspector(store, out, err);
    if (command == "dump") return inspector.Dump();
    // The checks above guarantee that at() finds the command and that rest holds the arguments
    // read here.
    if (wanted == 1) return (inspector.*unary.at(command))(rest[0]);
    return (inspector.*binary.at(command))(rest[0], rest[1]);
}

}  // namespace savetool
