#pragma once
// Test helpers shared by the tests of the store and of everything built on it: a private temporary
// folder, and a fresh process-wide preference store inside one.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace testsupport {

// A new empty folder under the system's temporary directory, removed with its contents at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "huefall-test-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        _path = made ? made : pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// Installs a store backed by "prefs.json" in its own temporary folder as engine::Prefs(), and drops
// it at the end so no test sees another's values.
class ScopedTestStore {
public:
    ScopedTestStore() { Reopen(); }
    ~ScopedTestStore() { engine::SetPrefs(nullptr); }
    ScopedTestStore(const ScopedTestStore&) = delete;
    ScopedTestStore& operator=(const ScopedTestStore&) = delete;

    // A restart: the in-memory store is thrown away unsaved and the file is read again.
    void Reopen() { engine::SetPrefs(std::make_unique<engine::PreferenceStore>(Path())); }
    std::string Path() const { return _folder.File("prefs.json"); }
    const TempFolder& Folder() const { return _folder; }

private:
    TempFolder _folder;
};

}  // namespace testsupport
