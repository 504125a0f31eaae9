#pragma once
// The app's settings record, loaded once from the data asset "Data/ProjectSetting".
#include <map>
#include <string>

enum class GameType { Mini = 1, ModeSelect = 2, LevelSelect = 4 };
enum class ShareLocation { Title = 0, Result = 1, Clear = 2, Miss = 3 };

class ProjectSetting {
public:
    static constexpr const char* IS_LAUNCHED_PROJECT_FLAG_KEY = "IS_LAUNCHED_PROJECT_FLAG";

    // The loaded asset; null (after the error line "<path> not found") when it is missing.
    static ProjectSetting* Entity();
    // Tests: forget the loaded asset so the next Entity() loads it again.
    static void ResetForTests();

    ::GameType GameType() const { return _gameType; }
    int LoadStageNo() const { return _loadStageNo; }
    const std::map<ShareLocation, std::string>& ShareFormatDict();
    const std::string& Tag();
    const std::string& StoreURL();

    int StageNum = 1;

private:
    ::GameType _gameType = ::GameType::Mini;
    int _loadStageNo = 6;
    std::string _shareFormatInTitle, _shareFormatInClear, _shareFormatInMiss;
    std::map<ShareLocation, std::string> _shareFormatDict;
    bool _shareFormatBuilt = false;
    std::string _tag;
    std::string _iosStoreURL, _androidStoreURL;
};
