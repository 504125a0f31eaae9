#pragma once
// Data assets loaded by resource path ("Excel/Color_Data_New", "Data/ProjectSetting",
// "Audio/SE/SE_Button"). A path names a file below the resource root without its extension; the
// loader tries the extensions it is given in order. A missing asset writes one clear log line.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
public:
    // The resource root: $HUEFALL_RESOURCES, else the folder set here, else the source tree's.
    static const std::string& Root();
    static void SetRoot(std::string root);

    // The file that backs a resource path, or nothing when none of the extensions exists.
    static std::optional<std::string> Find(const std::string& path, const std::vector<std::string>& extensions);
    // Reads a text asset (".json", ".txt" or no extension); logs "Resource not found: <path>" when missing.
    static std::optional<std::string> LoadText(const std::string& path);
};

}  // namespace engine
