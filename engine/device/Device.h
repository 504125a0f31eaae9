#pragma once
// What the game may ask of the device: screen size, model text, system language, the persistent
// data folder, opening web pages and vibration. Desktop values can be overridden from the command
// line so tablets, tall phones and other languages can be tried. Main-thread only.
#include <string>

namespace engine {

enum class SystemLanguage { English, Japanese, Chinese, ChineseSimplified, ChineseTraditional, Other };

class Device {
public:
    static const std::string& Model();
    static void SetModel(std::string model);

    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    // Parses a language code such as "en", "ja", "zh", "zh-Hans", "zh_TW"; unknown codes give Other.
    static SystemLanguage ParseLanguage(const std::string& code);

    // The screen (window drawable) in pixels; headless runs set it from --screen.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // The player's data folder ($XDG_DATA_HOME/huefall, else ~/.local/share/huefall); created on demand.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // Opens http and https addresses in the desktop's browser; any other scheme is refused and logged.
    static bool OpenURL(const std::string& url);
    // There is no motor on the desktop: vibration writes a log line.
    static void Vibrate(int milliseconds);
};

}  // namespace engine
