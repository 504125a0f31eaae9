/*
 * Maps resource paths to files below one process-wide root and reads text assets whole. LoadText
 * relies on Find, which returns the first regular file among the extensions given.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::string& RootRef() {
    // Set up on first use; an empty variable counts as unset. A later SetRoot replaces either
    // value.
    static std::string root = [] {
        const char* env = std::getenv("HUEFALL_RESOURCES");
        return std::string(env && *env ? env : HUEFALL_RESOURCE_DIR);
    }();
    return root;
}

}  // namespace

const std::string& Resources::Root() { return RootRef(); }
void Resources::SetRoot(std::string root) { RootRef() = std::move(root); }

std::optional<std::string> Resources::Find(const std::string& path, const std::vector<std::string>& extensions) {
    for (const auto& ext : extensions) {
        std::string file = Root() + "/" + path + ext;
        if (std::filesystem::is_regular_file(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The empty extension comes last, so "a.json" is found after "a.json.json" and "a.json.txt"
    // fail.
    auto file = Find(path, {".json", ".txt", ""});
    if (!file) {
        Log::Error("Resource not found: " + path);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
