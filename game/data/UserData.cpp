/*
 * Reads and writes the player's values in the engine's preference store, some directly and some
 * through static caches. A cached getter loads its value once, guarded by its own flag, and Save
 * later writes the caches back. A dictionary or date that fails to decode also raises a keep flag,
 * which holds back that one write until a setter lowers it. Direct setters change the store at
 * once; those that do not call Flush leave their change to the next flush made by any other
 * member.
 */
#include "data/UserData.h"

#include "data/PlayerPrefsUtility.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

// These texts name values already stored on devices, so changing a spelling would make the saved
// value read as absent.
const std::string PLAY_COUNT_KEY = "PLAY_COUNT_KEY";
const std::string HIGH_SCORE_KEY = "HIGH_SCORE_KEY";
const std::string IS_MUTE_KEY = "IS_MUTE_KEY";
const std::string TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY = "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY";
const std::string GLASS_KEY = "GLASS_KEY";
const std::string VIBRATE = "VIBRATE_TEMPLATE";
const std::string LEVEL_KEY = "LEVEL_KEY";
const std::string CURRENT_LEVEL_KEY = "CURRENT_LEVEL_KEY";
const std::string LEVEL_COUNT = "LEVEL_COUNT";
const std::string LINE_KEY = "LINE_KEY";
const std::string TUTORIAL = "TUTORIAL";
const std::string FADE_IN = "FADE_IN";
const std::string TOTAL_GEM = "TOTAL_GEM";
const std::string SELECTED_SKIN = "SELECTED_SKIN";
const std::string FIRST_TIME = "FIRST_TIME";
const std::string COLLECTION_READY = "COLLECTION_READY";
const std::string LAST_MODE = "LAST_MODE";
const std::string NEW_STAGE = "NEW_STAGE";
const std::string RANDOM_LEVEL = "RANDOM_LEVEL";
const std::string RANDOM_LEVEL_BK = "RANDOM_LEVEL_BK";
const std::string INTERUPTION_TIME = "INTERUPTION_TIME";
const std::string FACEBOOK_EVENT = "FACEBOOK_EVENT";
const std::string HIGH_SCORE_ENTRY = "1";
// Highest skin number that GetUnlockAllSkin counts; numbering starts at 1.
constexpr int32_t SKIN_COUNT = 27;

std::string LevelModeKey(int32_t mode) {
    return "LEVEL_MODE_KEY_" + std::to_string(mode);
}
// The underscore between the numbers keeps pairs apart: mode 1, level 12 ends in 1_12 and mode 11,
// level 2 in 11_2, where plain joining would give 112 for both.
std::string LevelModeStatusKey(int32_t mode, int32_t level) {
    return "LEVEL_MODE_STATUS_" + std::to_string(mode) + "_" + std::to_string(level);
}
std::string SkinStatusKey(int32_t skin) {
    return "SKIN_STATUS_" + std::to_string(skin);
}
std::string SkinCostKey(int32_t skin) {
    return "SKIN_COST_" + std::to_string(skin);
}
std::string CollectionStatusKey(int32_t level) {
    return "COLLECTION_STATUS_" + std::to_string(level);
}

// Shared by the static's initial value, the undecodable case and ResetForTests, so all of them
// fall back to the same moment.
DateTime InitialTimeOfPushedHouseAdButton() {
    return *DateTime::FromCivil(2000, 1, 1, 16, 32, 0, DateTimeKind::Local);
}

// Integer sums wrap as the platform's unchecked arithmetic does.
int32_t WrapAdd(int32_t a, int32_t b) {
    // Signed overflow is undefined in C++, so the addition is done unsigned: 2147483647 plus 1
    // gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void SetFlag(const std::string& key, bool value) {
    engine::Prefs().SetInt(key, value ? 1 : 0);
}
void Flush() {
    engine::Prefs().Save();
}

void ReportUnreadable(const std::string& what, const std::string& error) {
    engine::Log::Error("UserData: " + what + " cannot be read (" + error +
                       "); using the default and keeping the stored value");
}

// Nothing is cached here, so an unreadable list is decoded and reported again on each call.
StringList LoadListOrEmpty(const std::string& key) {
    DecodeResult<StringList> list = PlayerPrefsUtility::LoadList(key);
    if (list) return std::move(list).Value();
    ReportUnreadable(key, list.Error());
    return StringList();
}

// Takes the lowest bit first and puts each digit in front: 6 builds 0, then 10, then 110. A
// negative value is handled as its unsigned bit pattern, so -1 becomes 64 ones; shifting it as a
// signed number would keep filling in ones and the loop would not end.
std::string ToBase2(int64_t value) {
    uint64_t bits = static_cast<uint64_t>(value);
    if (bits == 0) return "0";
    std::string digits;
    for (; bits != 0; bits >>= 1) digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1)));
    return digits;
}

// Up to 64 binary digits, the top one the sign of a two's complement value.
std::optional<int64_t> ParseBase2(const std::string& text) {
    // More than 64 digits would push the leading ones out of the 64-bit value unnoticed.
    if (text.empty() || text.size() > 64) return std::nullopt;
    uint64_t bits = 0;
    for (char c : text) {
        if (c != '0' && c != '1') return std::nullopt;
        // Each digit doubles what is there and adds itself: 101 goes through 1, 2 and 5.
        bits = (bits << 1) | static_cast<uint64_t>(c - '0');
    }
    return static_cast<int64_t>(bits);
}

}  // namespace

int UserData::LastCatergory = 0;
bool UserData::ShowGDPR = false;
engine::Event<> UserData::OnGemUpdate;
engine::Event<bool> UserData::OnChangeMuteSetting;

bool UserData::_isInitializedPlayCount = false;
bool UserData::_isInitializedHighScoreDict = false;
bool UserData::_isInitializedMuteSetting = false;
bool UserData::_isInitializedTimeOfPushedHouseAdButton = false;
bool UserData::_isInitializedGlassKey = false;
int32_t UserData::_playCount = 0;
StringIntDict UserData::_highScoreDict;
bool UserData::_isMute = false;
DateTime UserData::_timeOfPushedHouseAdButton = InitialTimeOfPushedHouseAdButton();
int32_t UserData::_glass = 0;
bool UserData::_isTutorial = false;
bool UserData::_isFadeIn = false;
bool UserData::_keepStoredHighScoreDict = false;
bool UserData::_keepStoredTimeOfPushedHouseAdButton = false;

// --- Cached values ---

int32_t UserData::PlayCount() {
    if (!_isInitializedPlayCount) {
        // The cache itself is passed as the fallback for an absent key, so its initial value is
        // the default and has to be restored whenever the flag is cleared.
        _playCount = PlayerPrefsUtility::Load(PLAY_COUNT_KEY, _playCount);
        _isInitializedPlayCount = true;
    }
    return _playCount;
}

void UserData::SetPlayCount(int32_t value) {
    _playCount = value;
}

// Returns a reference to the static cache, not a copy, so a later SetHighScoreDict changes what a
// caller still holding it sees.
const StringIntDict& UserData::HighScoreDict() {
    if (!_isInitializedHighScoreDict) {
        DecodeResult<StringIntDict> stored = PlayerPrefsUtility::LoadDict(HIGH_SCORE_KEY);
        // Set together with the load, so the flag means something only after this getter has run
        // once.
        _keepStoredHighScoreDict = !stored.Ok();
        if (stored) {
            _highScoreDict = std::move(stored).Value();
        } else {
            ReportUnreadable(HIGH_SCORE_KEY, stored.Error());
            _highScoreDict = StringIntDict();
        }
        _isInitializedHighScoreDict = true;
    }
    return _highScoreDict;
}

void UserData::SetHighScoreDict(StringIntDict value) {
    _highScoreDict = std::move(value);
    // Once the dictionary has been loaded, lowering the flag lets the next Save replace stored
    // text that could not be decoded.
    _keepStoredHighScoreDict = false;
}

bool UserData::IsMute() {
    if (!_isInitializedMuteSetting) {
        _isMute = PlayerPrefsUtility::Load(IS_MUTE_KEY, _isMute);
        _isInitializedMuteSetting = true;
    }
    return _isMute;
}

void UserData::SetIsMute(bool value) {
    _isMute = value;
    // The cache is assigned before the event, so once the setting has been loaded a handler that
    // calls IsMute gets the new value. The event is raised even if the value is the same as
    // before.
    OnChangeMuteSetting.Raise(value);
}

DateTime UserData::TimeOfPushedHouseAdButton() {
    if (!_isInitializedTimeOfPushedHouseAdButton) {
        DecodeResult<DateTime> stored =
            PlayerPrefsUtility::Load(TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, _timeOfPushedHouseAdButton);
        _keepStoredTimeOfPushedHouseAdButton = !stored.Ok();
        if (stored) {
            _timeOfPushedHouseAdButton = stored.Value();
        } else {
            ReportUnreadable(TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, stored.Error());
            // Goes back to the fixed moment instead of leaving the cache alone, so a date assigned
            // before this first read does not pass for the default.
            _timeOfPushedHouseAdButton = InitialTimeOfPushedHouseAdButton();
        }
        _isInitializedTimeOfPushedHouseAdButton = true;
    }
    return _timeOfPushedHouseAdButton;
}

void UserData::SetTimeOfPushedHouseAdButton(DateTime value) {
    _timeOfPushedHouseAdButton = value;
    // The same release as for the dictionary: an assigned date may replace the unreadable one.
    _keepStoredTimeOfPushedHouseAdButton = false;
}

int32_t UserData::Glass() {
    if (!_isInitializedGlassKey) {
        _glass = PlayerPrefsUtility::Load(GLASS_KEY, _glass);
        _isInitializedGlassKey = true;
    }
    return _glass;
}

void UserData::SetGlass(int32_t value) {
    _glass = value;
}

int32_t UserData::HighScore() {
    return HighScoreDict().TryGetValue(HIGH_SCORE_ENTRY).value_or(0);
}

void UserData::SetHighScore(int32_t value) {
    // Reading through the getter first loads the stored dictionary, so its other entries are kept
    // and no later first load can undo the assignment. The change is made on a copy and handed to
    // the setter, which also lowers the keep flag.
    StringIntDict dict = HighScoreDict();
    dict.Set(HIGH_SCORE_ENTRY, value);
    SetHighScoreDict(std::move(dict));
}

// --- Direct values ---

bool UserData::IsVibrate() {
    // The model only chooses the default; once SetIsVibrate has stored a value, that value counts
    // on every device.
    const bool isTablet = engine::Device::Model().find("iPad") != std::string::npos;
    return engine::Prefs().GetInt(VIBRATE, isTablet ? 0 : 1) == 1;
}

void UserData::SetIsVibrate(bool value) {
    SetFlag(VIBRATE, value);
    Flush();
}

int32_t UserData::GetLevelByMode(int32_t mode) {
    return engine::Prefs().GetInt(LevelModeKey(mode), 0);
}

void UserData::SetLevelByMode(int32_t mode, int32_t level) {
    engine::Prefs().SetInt(LevelModeKey(mode), level);
    Flush();
}

int32_t UserData::GetLevelModeStatus(int32_t mode, int32_t level) {
    return engine::Prefs().GetInt(LevelModeStatusKey(mode, level), 0);
}

void UserData::UpdateLevelModeStatus(int32_t mode, int32_t level) {
    engine::Prefs().SetInt(LevelModeStatusKey(mode, level), 1);
    Flush();
}

void UserData::ResetLevelModeStatus(int32_t mode, int32_t level) {
    engine::Prefs().SetInt(LevelModeStatusKey(mode, level), 0);
    Flush();
}

int32_t UserData::Level() {
    return engine::Prefs().GetInt(LEVEL_KEY, 0);
}
void UserData::SetLevel(int32_t value) {
    engine::Prefs().SetInt(LEVEL_KEY, value);
    Flush();
}

int32_t UserData::CurrentLevel() {
    return engine::Prefs().GetInt(CURRENT_LEVEL_KEY, 0);
}
void UserData::SetCurrentLevel(int32_t value) {
    engine::Prefs().SetInt(CURRENT_LEVEL_KEY, value);
    Flush();
}

int32_t UserData::LevelCount() {
    return engine::Prefs().GetInt(LEVEL_COUNT, 1);
}
// Without a flush the new count stays pending in the store until another setter or Save flushes,
// since a flush covers the whole store and not one key.
void UserData::SetLevelCount(int32_t value) {
    engine::Prefs().SetInt(LEVEL_COUNT, value);
}
int32_t UserData::LevelCount1() {
    return engine::Prefs().GetInt("LEVEL_COUNT_1", 0);
}
void UserData::SetLevelCount1(int32_t value) {
    engine::Prefs().SetInt("LEVEL_COUNT_1", value);
}
int32_t UserData::LevelCount2() {
    return engine::Prefs().GetInt("LEVEL_COUNT_2", 1);
}
void UserData::SetLevelCount2(int32_t value) {
    engine::Prefs().SetInt("LEVEL_COUNT_2", value);
}
int32_t UserData::LevelCount3() {
    return engine::Prefs().GetInt("LEVEL_COUNT_3", 1);
}
void UserData::SetLevelCount3(int32_t value) {
    engine::Prefs().SetInt("LEVEL_COUNT_3", value);
}
int32_t UserData::LevelCount4() {
    return engine::Prefs().GetInt("LEVEL_COUNT_4", 1);
}
void UserData::SetLevelCount4(int32_t value) {
    engine::Prefs().SetInt("LEVEL_COUNT_4", value);
}

int32_t UserData::Line() {
    return engine::Prefs().GetInt(LINE_KEY, 0);
}
void UserData::SetLine(int32_t value) {
    engine::Prefs().SetInt(LINE_KEY, value);
    Flush();
}

bool UserData::IsTutorial() {
    // The store decides the answer on each call; the static only mirrors the value last read or
    // set. IsFadeIn works the same way.
    _isTutorial = engine::Prefs().GetInt(TUTORIAL, 1) == 1;
    return _isTutorial;
}

void UserData::SetIsTutorial(bool value) {
    _isTutorial = value;
    SetFlag(TUTORIAL, value);
    Flush();
}

bool UserData::IsFadeIn() {
    _isFadeIn = engine::Prefs().GetInt(FADE_IN, 0) == 1;
    return _isFadeIn;
}

void UserData::SetIsFadeIn(bool value) {
    _isFadeIn = value;
    SetFlag(FADE_IN, value);
    Flush();
}

int32_t UserData::GetTotalGem() {
    return engine::Prefs().GetInt(TOTAL_GEM, 0);
}

void UserData::UpdateTotalGem(int32_t delta) {
    // A total of 10 with a delta of -15 stores -5. The write comes before the event so that
    // handlers calling GetTotalGem read the new total.
    engine::Prefs().SetInt(TOTAL_GEM, WrapAdd(GetTotalGem(), delta));
    OnGemUpdate.Raise();
}

int32_t UserData::GetSkinStatus(int32_t skin) {
    // Skin 1 is owned without any stored key, which fits GetSelectedSkin, whose default is also 1.
    // The early return means a stored status for it has no effect.
    if (skin == 1) return 1;
    return engine::Prefs().GetInt(SkinStatusKey(skin), 0);
}

void UserData::SetSkinStatus(int32_t skin) {
    engine::Prefs().SetInt(SkinStatusKey(skin), 1);
    Flush();
}

int32_t UserData::GetSelectedSkin() {
    return engine::Prefs().GetInt(SELECTED_SKIN, 1);
}
void UserData::SetSelectedSkin(int32_t skin) {
    engine::Prefs().SetInt(SELECTED_SKIN, skin);
}

int32_t UserData::GetSkinCost(int32_t skin) {
    // The two tests share no skin, so their order does not matter. These starting costs apply only
    // until UpdateSkinCost has stored a number for the skin.
    int32_t initial = 1;
    if (skin == 19 || skin == 23) initial = 3;
    if (skin == 20 || skin == 21 || skin == 24 || skin == 25) initial = 2;
    return engine::Prefs().GetInt(SkinCostKey(skin), initial);
}

void UserData::UpdateSkinCost(int32_t skin) {
    // The first call starts from the default and stores the result, which replaces the default
    // from then on: skin 19 goes from 3 to 2, then to 1.
    engine::Prefs().SetInt(SkinCostKey(skin), WrapAdd(GetSkinCost(skin), -1));
}

bool UserData::IsFirstTime() {
    return engine::Prefs().GetInt(FIRST_TIME, 1) == 1;
}
void UserData::SetIsFirstTime(bool value) {
    SetFlag(FIRST_TIME, value);
    Flush();
}

bool UserData::CollectionReady() {
    return engine::Prefs().GetInt(COLLECTION_READY, 0) == 1;
}
void UserData::SetCollectionReady(bool value) {
    SetFlag(COLLECTION_READY, value);
    Flush();
}

int32_t UserData::LastMode() {
    return engine::Prefs().GetInt(LAST_MODE, 1);
}
void UserData::SetLastMode(int32_t value) {
    engine::Prefs().SetInt(LAST_MODE, value);
    Flush();
}

bool UserData::NewStage() {
    return engine::Prefs().GetInt(NEW_STAGE, 1) == 1;
}
void UserData::SetNewStage(bool value) {
    SetFlag(NEW_STAGE, value);
    Flush();
}

// Hands out a freshly decoded list, so changes made to it reach the store only through
// SetRandomLevel.
StringList UserData::RandomLevel() {
    return LoadListOrEmpty(RANDOM_LEVEL);
}
void UserData::SetRandomLevel(const StringList& value) {
    PlayerPrefsUtility::SaveList(RANDOM_LEVEL, value);
}
StringList UserData::RandomLevelBK() {
    return LoadListOrEmpty(RANDOM_LEVEL_BK);
}
void UserData::SetRandomLevelBK(const StringList& value) {
    PlayerPrefsUtility::SaveList(RANDOM_LEVEL_BK, value);
}

int64_t UserData::InteruptionTime() {
    // The empty fallback marks an absent key. Digits that do not parse end in the same result, and
    // unlike an unreadable list they are not logged.
    std::string text = PlayerPrefsUtility::Load(INTERUPTION_TIME, "");
    if (text.empty()) return INTERUPTION_TIME_NONE;
    return ParseBase2(text).value_or(INTERUPTION_TIME_NONE);
}

void UserData::SetInteruptionTime(int64_t value) {
    // The stored moment never moves back. A stored value that cannot be unpacked counts as none;
    // a new one that cannot be unpacked cannot be compared and is refused.
    int64_t current = InteruptionTime();
    // With nothing stored there is no moment to compare with, so the value goes straight to the
    // write.
    if (current != INTERUPTION_TIME_NONE) {
        std::optional<DateTime> moment = DateTime::FromBinary(value);
        if (!moment) {
            engine::Log::Error("UserData: " + std::to_string(value) +
                               " is not a packed date-time; INTERUPTION_TIME kept");
            return;
        }
        std::optional<DateTime> stored = DateTime::FromBinary(current);
        // Only a strictly earlier moment is dropped: against 500 stored ticks, 499 gives -1 and
        // returns, while 500 gives 0 and is written again. A stored value that does not unpack
        // cannot block the new one.
        if (stored && moment->Ticks() - stored->Ticks() < 0) return;
    }
    PlayerPrefsUtility::Save(INTERUPTION_TIME, ToBase2(value));
    Flush();
}

int32_t UserData::GetCollectionStatus(int32_t level) {
    return engine::Prefs().GetInt(CollectionStatusKey(level), 0);
}

void UserData::UpdateCollectionStatus(int32_t level) {
    engine::Prefs().SetInt(CollectionStatusKey(level), 1);
    Flush();
}

bool UserData::CanSendFacebookEvent() {
    // The other flags read directly from the store are true only for exactly 1; a stored 2 is true
    // here and would be false there.
    return engine::Prefs().GetInt(FACEBOOK_EVENT, 1) != 0;
}

void UserData::SetCanSendFacebookEvent(bool value) {
    SetFlag(FACEBOOK_EVENT, value);
    Flush();
}

// --- Whole-store operations ---

void UserData::Save() {
    // Going through the getters loads a value that has not been read yet. Writing the statics
    // directly would overwrite such a stored value with its initial one.
    PlayerPrefsUtility::Save(PLAY_COUNT_KEY, PlayCount());
    PlayerPrefsUtility::Save(IS_MUTE_KEY, IsMute());
    // The getter has to run before the flag is tested, because its first load is what sets the
    // flag. The dictionary below depends on the same order.
    DateTime pushed = TimeOfPushedHouseAdButton();
    if (!_keepStoredTimeOfPushedHouseAdButton)
        PlayerPrefsUtility::Save(TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, pushed);
    const StringIntDict& highScores = HighScoreDict();
    if (!_keepStoredHighScoreDict) PlayerPrefsUtility::SaveDict(HIGH_SCORE_KEY, highScores);
    PlayerPrefsUtility::Save(GLASS_KEY, Glass());
    // One flush after all the writes; it also carries out direct changes that were stored earlier
    // without one.
    Flush();
    engine::Log::Debug("Save PlayerPrefs");
}

void UserData::UpdateRandomLevel() {
    // Decodes the list itself instead of calling LoadListOrEmpty, so that an unreadable list is
    // reported as unreadable and not also as empty.
    DecodeResult<StringList> list = PlayerPrefsUtility::LoadList(RANDOM_LEVEL);
    if (!list) return ReportUnreadable(RANDOM_LEVEL, list.Error());
    // RemoveAt refuses index 0 on an empty list, and the store is then left untouched. Otherwise
    // A, B, C becomes B, C, and the removal advances the version saved with it.
    if (!list.Value().RemoveAt(0)) {
        engine::Log::Error("UserData: RANDOM_LEVEL is empty; there is no level to remove");
        return;
    }
    PlayerPrefsUtility::SaveList(RANDOM_LEVEL, list.Value());
}

int32_t UserData::GetUnlockAllSkin() {
    int32_t owned = 0;
    // Skin 1 always counts, so the result lies between 1 and 27: with only skins 4 and 9 stored as
    // owned it is 3.
    for (int32_t skin = 1; skin <= SKIN_COUNT; ++skin)
        if (GetSkinStatus(skin) == 1) ++owned;
    return owned;
}

// Resets memory only. The preference store keeps its contents, so the next cached getters load
// whatever is stored there.
void UserData::ResetForTests() {
    LastCatergory = 0;
    ShowGDPR = false;
    OnGemUpdate.Clear();
    OnChangeMuteSetting.Clear();
    _isInitializedPlayCount = false;
    _isInitializedHighScoreDict = false;
    _isInitializedMuteSetting = false;
    _isInitializedTimeOfPushedHouseAdButton = false;
    _isInitializedGlassKey = false;
    // The values must go back along with the flags, because they serve as fallbacks: a play count
    // left at 7 would be returned for an absent key.
    _playCount = 0;
    _highScoreDict = StringIntDict();
    _isMute = false;
    _timeOfPushedHouseAdButton = InitialTimeOfPushedHouseAdButton();
    _glass = 0;
    _isTutorial = false;
    _isFadeIn = false;
    _keepStoredHighScoreDict = false;
    _keepStoredTimeOfPushedHouseAdButton = false;
}
