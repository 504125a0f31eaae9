/*
 * Keeps typed preferences in memory in the order they were first set, with an index from key to
 * position, and exchanges the whole set with one JSON file. The constructor loads the file;
 * setters and deletes change memory only, so nothing reaches the disk until Save runs. A file that
 * cannot be understood is not used in part: loading empties the store and tries to rename the file
 * out of the way. Prefs hands out one shared store, created on first use unless SetPrefs has
 * installed another.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Utf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device/Device.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Ordered so the file lists each entry's key before its value, as a person reads it.
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Save writes this number and Load demands exactly the same one, so raising it makes existing
// files be set aside unless Load learns to read them.
constexpr int FORMAT_VERSION = 1;

// Strict UTF-8 (no overlong forms, surrogates or code points past U+10FFFF): what JSON text may hold.

std::string ToHex(const std::string& bytes) {
    static const char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, because a negative char would give a negative index into DIGITS after the shift.
    for (unsigned char c : bytes) {
        out += DIGITS[c >> 4];
        out += DIGITS[c & 0x0F];
    }
    return out;
}

std::optional<std::string> FromHex(const std::string& hex) {
    // Two digits make one byte, so an odd length cannot be complete.
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]);
        int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The high digit comes first, as ToHex writes it: "e9" gives 14 * 16 + 9 = 233.
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// Text goes into JSON as itself when it is valid UTF-8; other bytes go in as hex under a second
// field name, so any byte string survives the file unchanged.
void PutText(Json& object, const char* field, const char* hexField, const std::string& text) {
    if (IsValidUtf8(text))
        object[field] = text;
    else
        object[hexField] = ToHex(text);
}

std::optional<std::string> GetText(const Json& object, const char* field, const char* hexField) {
    auto it = object.find(field);
    // The plain field decides if it is present: when it is not a string the result is empty, and
    // the hex field is not tried.
    if (it != object.end())
        return it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
    auto hex = object.find(hexField);
    if (hex != object.end() && hex->is_string()) return FromHex(hex->get<std::string>());
    return std::nullopt;
}

// JSON numbers cannot hold NaN or the infinities; those are written as words.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Every finite float fits a double exactly, so the value comes back unchanged after loading.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& value) {
    // Whole numbers are accepted too, so a hand-edited 3 loads as 3.0.
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    const std::string& word = value.get_ref<const std::string&>();
    if (word == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (word == "Infinity") return std::numeric_limits<float>::infinity();
    if (word == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<int32_t> Int32FromJson(const Json& value) {
    // The unsigned test must come first, since is_number_integer is also true for unsigned values,
    // and a huge one read as int64_t could turn negative. 2147483648 is one past the limit and
    // gives no value; so does 1.0, which is stored as a floating-point number.
    if (value.is_number_unsigned()) {
        uint64_t v = value.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
    } else if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

std::string TimestampNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // Fixed-width fields from year down to second, so names made from them sort by local time.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write may accept fewer bytes than asked for, so the next round goes on from what is
        // done. A signal that interrupts it before any byte is written only causes a retry.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; without it a power cut could bring back the old directory entry.
bool SyncFolder(const std::string& folder) {
    // fsync needs a descriptor, and a directory can only be opened for reading.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::unique_ptr<PreferenceStore>& CurrentStore() {
    // Created on the first call, so it does not depend on the order in which globals are
    // initialised. Returning a reference lets SetPrefs replace the pointer itself.
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : _path(std::move(path)) {
    Load();
}

std::string PreferenceStore::DefaultPath() {
    const char* overridePath = std::getenv("HUEFALL_STORE");
    // An empty variable counts as not set.
    if (overridePath && *overridePath) return overridePath;
    return Device::PersistentDataPath() + "/prefs.json";
}

// The pointer leads into _items, so it holds only until the next insertion or deletion.
const PreferenceStore::Value* PreferenceStore::Find(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_items[it->second].value;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const Value* value = Find(key);
    // The type must match exactly: a key stored as a float gives the default here, with no
    // conversion. The other getters follow the same rule.
    return value && value->type == PrefType::Int ? value->intValue : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const Value* value = Find(key);
    return value && value->type == PrefType::Float ? value->floatValue : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* value = Find(key);
    return value && value->type == PrefType::Text ? value->text : defaultValue;
}

void PreferenceStore::Put(const std::string& key, Value value) {
    auto it = _index.find(key);
    if (it != _index.end()) {
        // An existing key keeps its place in the order but may change its type.
        _items[it->second].value = std::move(value);
        return;
    }
    // Must run before push_back, while the size is still the position the new item will take.
    _index.emplace(key, _items.size());
    _items.push_back({key, std::move(value)});
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) {
    Value v;
    v.type = PrefType::Int;
    v.intValue = value;
    Put(key, std::move(v));
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    Value v;
    v.type = PrefType::Float;
    v.floatValue = value;
    Put(key, std::move(v));
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Value v;
    v.type = PrefType::Text;
    v.text = value;
    Put(key, std::move(v));
}

void PreferenceStore::DeleteKey(const std::string& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return;
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing moves every later item down by one, so their stored positions are stale. After
    // deleting a from a, b, c, the index must say b = 0 and c = 1.
    _index.clear();
    for (size_t i = 0; i < _items.size(); ++i) _index.emplace(_items[i].key, i);
}

void PreferenceStore::DeleteAll() {
    _items.clear();
    _index.clear();
}

std::vector<PrefEntry> PreferenceStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(_items.size());
    for (const Item& item : _items) entries.push_back({item.key, item.value.type});
    return entries;
}

std::optional<PrefType> PreferenceStore::TypeOf(const std::string& key) const {
    const Value* value = Find(key);
    return value ? std::optional<PrefType>(value->type) : std::nullopt;
}

bool PreferenceStore::Save() {
    // 1. The whole document in memory first, so nothing on disk changes if building it fails.
    Json entries = Json::array();
    for (const Item& item : _items) {
        Json entry = Json::object();
        PutText(entry, "key", "keyHex", item.key);
        // The field name also records the type: Load looks for these same names to decide which
        // setter to call.
        switch (item.value.type) {
            case PrefType::Int:
                entry["int"] = item.value.intValue;
                break;
            case PrefType::Float:
                entry["float"] = FloatToJson(item.value.floatValue);
                break;
            case PrefType::Text:
                PutText(entry, "text", "textHex", item.value.text);
                break;
        }
        entries.push_back(std::move(entry));
    }
    Json document = {{"huefallPrefs", FORMAT_VERSION}, {"entries", std::move(entries)}};
    // dump throws on strings that are not valid UTF-8; PutText has already turned such keys and
    // texts into hex.
    std::string text = document.dump(1) + "\n";

    // 2. A temporary file beside the real one, synced to disk before it takes the real one's name.
    fs::path target(_path);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    std::error_code ec;
    // The error is not examined here, because a folder that is still missing makes the open below
    // fail, and that is reported.
    fs::create_directories(folder, ec);
    // Being in the same folder keeps both names on one file system, where rename replaces the old
    // file in a single step.
    std::string temp = _path + ".tmp";
    // O_TRUNC clears whatever an interrupted save may have left under this name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Preferences not saved: cannot create " + temp + ": " + std::strerror(errno));
        return false;
    }
    // Without the fsync, a power cut after the rename could leave the real name on a file whose
    // contents never reached the disk.
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept now because the calls that follow may change errno.
    int savedErrno = errno;
    // close stands first in the expression so that the descriptor is released even when writing
    // failed.
    written = (::close(fd) == 0) && written;
    if (!written || std::rename(temp.c_str(), _path.c_str()) != 0) {
        // If writing went well, it was the rename that failed; its errno must be taken before
        // unlink can overwrite it.
        if (written) savedErrno = errno;
        ::unlink(temp.c_str());
        Log::Error("Preferences not saved to " + _path + ": " + std::strerror(savedErrno));
        return false;
    }

    // 3. The folder entry, so the rename survives a power cut as well.
    if (!SyncFolder(folder)) Log::Warning("Preferences saved, but the folder could not be synced: " + folder);
    // Still a success when only the folder sync failed, since the new file already has its final
    // name.
    return true;
}

void PreferenceStore::Load() {
    std::error_code ec;
    // No file is the normal first start, so the store stays empty without a warning.
    if (!fs::exists(_path, ec)) return;
    if (!fs::is_regular_file(_path, ec)) {
        // Not ours to move: something else sits where the file belongs, and saving will say so.
        Log::Warning("Preference path " + _path + " is not a file; starting from defaults");
        return;
    }
    std::ifstream file(_path, std::ios::binary);
    if (!file) {
        SetAside("it cannot be opened");
        return;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    file.close();

    // With exceptions turned off, a parse error yields a discarded value, which is tested next. An
    // empty file ends up there too.
    Json document = Json::parse(buffer.str(), nullptr, false);
    if (document.is_discarded()) return SetAside("it is not valid JSON (truncated or corrupted)");
    // On a value that is not an object, find returns end(), so both lookups may come before the
    // is_object test.
    auto version = document.find("huefallPrefs");
    auto entries = document.find("entries");
    if (!document.is_object() || version == document.end() || *version != FORMAT_VERSION ||
        entries == document.end() || !entries->is_array())
        return SetAside("it is not a preference file of this version");

    // One bad entry rejects the whole file, including the entries already read. If a key appears
    // twice, the later value wins.
    for (const Json& entry : *entries) {
        std::optional<std::string> key = entry.is_object() ? GetText(entry, "key", "keyHex") : std::nullopt;
        if (!key) return SetAside("an entry has no key");
        // Tried in the order int, float, text; the first field present decides, and a wrong value
        // in it does not fall through to the next.
        if (auto i = entry.find("int"); i != entry.end()) {
            std::optional<int32_t> value = Int32FromJson(*i);
            if (!value) return SetAside("the integer of " + *key + " is not a 32-bit integer");
            SetInt(*key, *value);
        } else if (auto f = entry.find("float"); f != entry.end()) {
            std::optional<float> value = FloatFromJson(*f);
            if (!value) return SetAside("the float of " + *key + " is not a number");
            SetFloat(*key, *value);
        } else if (std::optional<std::string> text = GetText(entry, "text", "textHex")) {
            SetString(*key, *text);
        } else {
            return SetAside("the entry " + *key + " has no value");
        }
    }
}

void PreferenceStore::SetAside(const std::string& reason) {
    // Load may already have stored the entries before the bad one, and they must not remain.
    DeleteAll();
    std::string aside = _path + ".damaged-" + TimestampNow();
    std::error_code ec;
    // rename would replace an earlier file of the same name, so a free one is sought: first
    // without a number, then with -2, -3 and so on.
    for (int n = 2; fs::exists(aside, ec); ++n)
        aside = _path + ".damaged-" + TimestampNow() + "-" + std::to_string(n);
    if (std::rename(_path.c_str(), aside.c_str()) != 0) {
        Log::Warning("Preference file " + _path + " is damaged (" + reason +
                     ") and could not be moved aside; starting from defaults");
        return;
    }
    Log::Warning("Preference file " + _path + " is damaged (" + reason + "); kept as " + aside +
                 "; starting from defaults");
}

PreferenceStore& Prefs() {
    std::unique_ptr<PreferenceStore>& store = CurrentStore();
    // The first call therefore reads the disk, unless SetPrefs ran before it.
    if (!store) store = std::make_unique<PreferenceStore>(PreferenceStore::DefaultPath());
    return *store;
}

void SetPrefs(std::unique_ptr<PreferenceStore> store) {
    // Destroys the previous store, so references obtained from Prefs earlier become invalid.
    // Passing null makes the next Prefs call open the default path again.
    CurrentStore() = std::move(store);
}

}  // namespace engine
