#pragma once
// The per-app key-value preference store: one 32-bit integer, float or text per key, kept in memory
// and written to one file only by Save(). Main-thread only.
//
// On disk it is a small JSON document (UTF-8). Save() replaces the file atomically (temporary file
// in the same folder, fsync, rename, fsync of the folder), so a crash at any moment leaves either
// the previous or the new contents. A file that cannot be read back is moved aside as
// "<file>.damaged-<timestamp>" with a warning, and the store starts empty.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, Text };

// A key and the type of the value it holds, as listed by PreferenceStore::Entries().
struct PrefEntry {
    std::string key;
    PrefType type;
};

class PreferenceStore {
public:
    // Opens the store backed by the file at path; a missing file gives an empty store. Nothing is
    // written until Save().
    explicit PreferenceStore(std::string path);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // $HUEFALL_STORE when set and not empty, else "prefs.json" in the device's persistent data folder.
    static std::string DefaultPath();
    const std::string& Path() const { return _path; }

    bool HasKey(const std::string& key) const;
    // The stored value, or defaultValue when the key is absent or holds another type.
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // Setting a key replaces its value and type; a new key goes to the end of Entries(). Visible
    // to every later read at once; on disk only after Save().
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every key to the file. On failure logs an error, keeps the old file and returns false.
    bool Save();

    // Every key with the type it holds, in the order the keys were first set.
    std::vector<PrefEntry> Entries() const;
    std::optional<PrefType> TypeOf(const std::string& key) const;

private:
    struct Value {
        PrefType type = PrefType::Int;
        int32_t intValue = 0;
        float floatValue = 0.0f;
        std::string text;
    };
    struct Item {
        std::string key;
        Value value;
    };

    const Value* Find(const std::string& key) const;
    void Put(const std::string& key, Value value);
    void Load();
    void SetAside(const std::string& reason);

    std::string _path;
    std::vector<Item> _items;                        // insertion order, as written to the file
    std::unordered_map<std::string, size_t> _index;  // key -> position in _items
};

// The process-wide store that the game's static code (the user data store and the keys read by
// several screens) goes through, as the platform's preference API is a global too. It exists so
// that code has no store to be handed. Prefs() opens DefaultPath() on first use when none has been
// installed; SetPrefs() replaces it (tests install a fresh store at a temporary path, the command
// line installs the one it names) and nullptr drops it so the next Prefs() opens the default again.
// The old store is destroyed without saving.
PreferenceStore& Prefs();
void SetPrefs(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
