/*
 * Checks what a player hears: which track is on the music source, how many sound effects play at
 * once, and how both answer to muting. The fixture builds a silent world with one "AudioManager"
 * object; a test adds the manager it needs, asks for sounds by clip name, and reads the outcome
 * back from the AudioSource components. The mute setting lives in UserData, outside the world, so
 * it is reset before and after every test. The last test goes through the real start-up and a row
 * of scene loads instead of adding a manager by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Constants/AutoCreating/SceneName.h"
#include "data/UserData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/bridge/NativeBridge.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frame/BGMManager.h"
#include "frame/MainManager.h"
#include "frame/SEManager.h"
#include "tests/engine/prefs/TestStore.h"

using engine::AudioSource;
using engine::LogLevel;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A source without a clip gives an empty name, so callers can compare names without a null check
// of their own.
std::string ClipName(const AudioSource& source) { return source.Clip() ? source.Clip()->Name() : std::string(); }

// A silent world with the shipped clips, a fresh player, and the "AudioManager" object.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        UserData::ResetForTests();
        world.AddSubsystem<engine::AudioSystem>(engine::AudioMode::Silent);
    }
    void TearDown() override { UserData::ResetForTests(); }

    // Added and past its first frame, so it follows the mute setting.
    template <typename T>
    T& Add() {
        T& manager = object.AddComponent<T>();
        world.Frame(FRAME);
        return manager;
    }
    // Needs a manager added first: the object starts with no AudioSource, and the pointer is
    // dereferenced unchecked.
    AudioSource& Music() { return *object.GetComponent<AudioSource>(); }
    // The track a player hears: empty while nothing plays.
    std::string Heard() { return Music().IsPlaying() ? ClipName(Music()) : std::string(); }
    std::vector<AudioSource*> Sources() { return object.GetComponents<AudioSource>(); }
    // A source counts only if it is playing and holds the named clip, as a source that has
    // finished may still hold one.
    int SoundsPlaying(const std::string& name) {
        int n = 0;
        for (AudioSource* s : Sources()) n += s->IsPlaying() && ClipName(*s) == name;
        return n;
    }

    // Declaration order matters: the store is built before the world and outlives it, and object
    // is initialised from world, so it has to come after it.
    testsupport::ScopedTestStore store;
    engine::World world;
    engine::GameObject& object = world.CreateObject("AudioManager");
};

using BGMManagerTest = AudioTest;
using SEManagerTest = AudioTest;

TEST_F(BGMManagerTest, AskingForTheTrackAlreadyPlayingLetsItPlayOn) {
    BGMManager& bgm = Add<BGMManager>();
    bgm.PlayBGM("BGM_Title");
    // A full second of playback separates the two outcomes: a track left alone is past 0.9 s, a
    // restarted one would be back near zero.
    world.RunSeconds(1.0);
    bgm.PlayBGM("BGM_Title");
    EXPECT_EQ(Heard(), "BGM_Title");
    EXPECT_GT(Music().PlaybackTime(), 0.9f);

    bgm.PlayBGM("BGM_InGame");
    EXPECT_EQ(Heard(), "BGM_InGame");
    EXPECT_LT(Music().PlaybackTime(), 0.01f);
}

TEST_F(BGMManagerTest, EmptyOrUnknownNamesWarnAndLeaveTheMusicAlone) {
    BGMManager& bgm = Add<BGMManager>();
    bgm.PlayBGM("BGM_Result");
    // Capture starts after the valid request, so the warnings found below come from the two bad
    // names.
    engine::LogCapture log;
    bgm.PlayBGM("");
    bgm.PlayBGM("BGM_Nope");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BGM名空です。"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BGM_Nopeという名前のBGMがありません"));
    EXPECT_EQ(Heard(), "BGM_Result");

    // The unknown name was not remembered: unmuting brings back the last real track.
    UserData::SetIsMute(true);
    UserData::SetIsMute(false);
    EXPECT_EQ(Heard(), "BGM_Result");
}

TEST_F(BGMManagerTest, MutingStopsTheMusicAndUnmutingStartsTheLastTrackAskedForFromTheTop) {
    BGMManager& bgm = Add<BGMManager>();
    bgm.PlayBGM("BGM_Title");
    world.RunSeconds(1.0);

    UserData::SetIsMute(true);
    EXPECT_EQ(Heard(), "");
    // The request made while muted replaces BGM_Title as the track to bring back, which is why
    // unmuting below starts BGM_InGame.
    bgm.PlayBGM("BGM_InGame");  // remembered, not played
    world.RunSeconds(0.5);
    EXPECT_EQ(Heard(), "");

    UserData::SetIsMute(false);
    EXPECT_EQ(Heard(), "BGM_InGame");
    EXPECT_LT(Music().PlaybackTime(), 0.01f);
}

TEST_F(BGMManagerTest, AGameLaunchedMutedStaysSilentUntilUnmuted) {
    UserData::SetIsMute(true);
    BGMManager& bgm = Add<BGMManager>();
    bgm.PlayBGM("BGM_Title");
    EXPECT_EQ(Heard(), "");
    UserData::SetIsMute(false);
    EXPECT_EQ(Heard(), "BGM_Title");
}

TEST_F(BGMManagerTest, AFadeOutEndsInSilenceAfterAboutOnePointOneSecondsOrInTheNextTrack) {
    BGMManager& bgm = Add<BGMManager>();
    bgm.PlayBGM("BGM_InGame");
    bgm.FadeOutBGM("");
    world.RunSeconds(1.0);
    EXPECT_EQ(Heard(), "BGM_InGame");
    // The fade is nearly done after 1.0 s, with about a tenth of the volume left; the further 0.15
    // s takes it past its end at about 1.1 s.
    EXPECT_NEAR(Music().Volume(), 0.1f, 0.03f);
    world.RunSeconds(0.15);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(bgm.IsFadingOut());
    // The volume has to return to full once the fade ends, or the next track would start
    // inaudible.
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);

    bgm.PlayBGM("BGM_Title");
    bgm.FadeOutBGM("BGM_Result");
    world.RunSeconds(1.15);
    EXPECT_EQ(Heard(), "BGM_Result");
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
}

TEST_F(SEManagerTest, WithAllThirtySourcesBusyANewSoundIsDropped) {
    SEManager& se = Add<SEManager>();
    // An assertion rather than an expectation, since the counts below mean nothing unless there
    // are exactly 30 sources to fill.
    ASSERT_EQ(Sources().size(), 30u);
    // PlayDelaySE starts its sound within the call: no frame runs before the count, yet all 30 are
    // playing.
    for (int i = 0; i < SEManager::SOURCE_COUNT; ++i) se.PlayDelaySE("SE_Clear");
    EXPECT_EQ(SoundsPlaying("SE_Clear"), 30);

    engine::LogCapture log;
    se.PlayDelaySE("SE_Miss");
    EXPECT_EQ(SoundsPlaying("SE_Clear"), 30);
    EXPECT_EQ(SoundsPlaying("SE_Miss"), 0);
    // Dropping a sound is normal behaviour, so it must not write to the log either.
    EXPECT_TRUE(log.Lines().empty());

    // Once one has finished, its source is free again.
    world.RunSeconds(1.7);
    se.PlayDelaySE("SE_Miss");
    EXPECT_EQ(SoundsPlaying("SE_Miss"), 1);
}

TEST_F(SEManagerTest, ASoundEffectPlaysAfterItsDelayUnlessTheGameIsMutedByThen) {
    enum class Mute { Never, BeforeAsking, WhileWaiting };
    struct Case {
        Mute mute;
        int heard;
    };
    for (const Case& c : {Case{Mute::Never, 1}, Case{Mute::BeforeAsking, 0}, Case{Mute::WhileWaiting, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.mute));
        UserData::SetIsMute(false);
        // Each case gets its own world, so sources and pending delays of the case before cannot
        // add to its count.
        engine::World caseWorld;
        caseWorld.AddSubsystem<engine::AudioSystem>(engine::AudioMode::Silent);
        engine::GameObject& audio = caseWorld.CreateObject("AudioManager");
        SEManager& se = audio.AddComponent<SEManager>();
        caseWorld.Frame(FRAME);
        // Counts sources holding the clip whether or not they still play, so a sound that ends
        // before the check is not missed.
        auto played = [&] {
            int n = 0;
            for (AudioSource* s : audio.GetComponents<AudioSource>()) n += ClipName(*s) == "SE_Button";
            return n;
        };

        if (c.mute == Mute::BeforeAsking) UserData::SetIsMute(true);
        se.PlaySE("SE_Button", 0.5f);
        // The delay is 0.5 s: at 0.45 s nothing may have been given the clip, and the further 0.1
        // s brings the time to 0.55 s, just past the due moment.
        caseWorld.RunSeconds(0.45);
        EXPECT_EQ(played(), 0);
        // Muting after the request but before the delay ends shows that the setting is looked at
        // when the sound is due, not only when it is asked for.
        if (c.mute == Mute::WhileWaiting) UserData::SetIsMute(true);
        caseWorld.RunSeconds(0.1);
        EXPECT_EQ(played(), c.heard);
    }
}

TEST_F(SEManagerTest, ADelayOfZeroPlaysAtOnceAndStopSEStopsThatSoundOnly) {
    SEManager& se = Add<SEManager>();
    se.PlaySE("SE_Clear", 0);
    se.PlaySE("SE_Pour", 0);
    EXPECT_EQ(SoundsPlaying("SE_Clear"), 1);
    se.StopSE("SE_Clear");
    EXPECT_EQ(SoundsPlaying("SE_Clear"), 0);
    EXPECT_EQ(SoundsPlaying("SE_Pour"), 1);
}

// The music a player hears through a run of the game, with the real start-up and scene loads.
TEST(AutoBGMSwitcher, EachSceneStartsItsTuneAndATuneAlreadyPlayingPlaysOn) {
    testsupport::ScopedTestStore store;
    UserData::ResetForTests();
    {
        // The inner scope destroys the world before UserData and the native bridge are reset
        // below.
        engine::World world;
        world.AddSubsystem<engine::AudioSystem>(engine::AudioMode::Silent);
        for (const SceneEntry& scene : SCENE_TABLE) world.RegisterScene(std::string(scene.name), scene.buildNo, {});
        MainManager::CreateSelf(world);
        world.LoadSceneNow("Splash");
        world.RunSeconds(0.6);
        AudioSource& music = *world.FindObject("AudioManager")->GetComponent<AudioSource>();

        struct Step {
            const char* scene;
            engine::LoadSceneMode mode;
            const char* heard;
            bool playsOn;  // the same tune goes on rather than starting again
        };
        // Rows depend on the ones before them: Skin starts BGM_Result, so Collection and Cheat
        // must let it go on, and the UIMain after them has to start BGM_Title afresh.
        const Step steps[] = {
            {"UIMain", engine::LoadSceneMode::Single, "BGM_Title", true},
            {"Game_2", engine::LoadSceneMode::Additive, "BGM_InGame", false},
            {"Skin", engine::LoadSceneMode::Single, "BGM_Result", false},
            {"Collection", engine::LoadSceneMode::Single, "BGM_Result", true},
            {"Cheat", engine::LoadSceneMode::Single, "BGM_Result", true},
            {"UIMain", engine::LoadSceneMode::Single, "BGM_Title", false},
            {"Load", engine::LoadSceneMode::Additive, "BGM_InGame", false},
        };
        ASSERT_EQ(ClipName(music), "BGM_Title");
        for (const Step& step : steps) {
            SCOPED_TRACE(step.scene);
            world.LoadScene(step.scene, step.mode);
            // Each step lasts 0.6 s, which tells the cases apart: a tune started in this step is
            // below 0.7 s, while one carried over from the step before has reached about 1.2 s.
            world.RunSeconds(0.6);
            EXPECT_TRUE(music.IsPlaying());
            EXPECT_EQ(ClipName(music), step.heard);
            if (step.playsOn)
                EXPECT_GT(music.PlaybackTime(), 0.9f);
            else
                EXPECT_LT(music.PlaybackTime(), 0.7f);
        }
    }
    UserData::ResetForTests();
    engine::NativeBridge::Instance().Reset();
}

}  // namespace
