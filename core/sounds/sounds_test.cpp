// Sounds played by name under the master switch and the caller's switch, through a recording
// output, with the built main library.

// own
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "core/sounds/sounds.h"
#include "tests/support/fake_services.h"
#include "core/settings/preferences.h"
#include "tests/support/fake_sound_output.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <gtest/gtest.h>
#include <map>

namespace {

class Sounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        ResetSoundState();
        SetSetting(SettingsRecord::Sounds_Enabled, "Y");
        library = LoadResourceLibrary(std::string(QV_BIN_DIR) + "/" + kMainLibraryFile);
        ASSERT_NE(library, 0);
        SetResourceLibrary(library);
    }
    void TearDown() override
    {
        SetResourceLibrary(0);
        FreeResourceLibrary(library);
        ResetSoundState();
    }
    QByteArray Wave(const char* name) const
    {
        QByteArray wave;
        FindLibraryResource(library, ResourceKind::Wave, name, &wave);
        return wave;
    }
    const std::vector<FakeSoundOutput::Request>& Requests() const { return sound.output.requests; }

    int library = 0;
    ScopedFakeServices services;
    ScopedFakeSoundOutput sound;
};

TEST_F(Sounds, PlayEachModeFromTheLibrary)
{
    PlaySoundIfEnabled("card_up", true);
    PlaySoundLooped("Shuffle", true);
    ASSERT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Requests()[0].wave, Wave("card_up"));
    EXPECT_FALSE(Requests()[0].loop);
    EXPECT_EQ(Requests()[1].wave, Wave("Shuffle"));
    EXPECT_TRUE(Requests()[1].loop);
}

TEST_F(Sounds, StopTheSoundForANameTheLibraryLacks)
{
    PlaySoundLooped("Redeal", true);
    StopSounds();
    PlaySoundIfEnabled("_t1dz", true);
    ASSERT_EQ(Requests().size(), 3u);
    EXPECT_TRUE(Requests()[1].stop);
    EXPECT_TRUE(Requests()[2].stop);
}

TEST_F(Sounds, DoNothingWithTheMasterSwitchOff)
{
    SetSetting(SettingsRecord::Sounds_Enabled, "N");
    PlaySoundIfEnabled("Won", true);
    PlaySoundNoStop("New", true);
    PlaySoundLooped("Shuffle", true);
    StopSounds();
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(services.clock.now, 1'000'000);
}

TEST_F(Sounds, PlayNothingWhenTheCallersSwitchIsOff)
{
    PlaySoundIfEnabled("Won", false);
    PlaySoundNoStop("New", false);
    PlaySoundLooped("Shuffle", false);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(Sounds, NoStopWaitsTheSoundsOwnLengthAndInterruptsNothing)
{
    PlaySoundNoStop("New", true);
    ASSERT_EQ(Requests().size(), 1u);
    const std::int64_t waited = services.clock.now - 1'000'000;
    EXPECT_GT(waited, 300);
    EXPECT_LT(waited, 1000);

    // A loop plays: the no-stop sound leaves it alone and does not wait.
    PlaySoundLooped("Shuffle", true);
    const std::int64_t before = services.clock.now;
    PlaySoundNoStop("New", true);
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_EQ(services.clock.now, before);

    // After a stop it plays again.
    StopSounds();
    PlaySoundNoStop("New", true);
    EXPECT_EQ(Requests().size(), 4u);
}

TEST_F(Sounds, NoStopWaitsForAnAsynchronousSoundToEnd)
{
    PlaySoundIfEnabled("Won", true);  // about 1.5 s
    PlaySoundNoStop("New", true);
    EXPECT_EQ(Requests().size(), 1u);
    services.clock.SleepMs(2000);
    PlaySoundNoStop("New", true);
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(Sounds, ReturnAtOnceWithoutAnAudioDevice)
{
    sound.output.available = false;
    PlaySoundNoStop("New", true);
    PlaySoundLooped("Shuffle", true);
    StopSounds();
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(services.clock.now, 1'000'000);
}

TEST_F(Sounds, FindNothingBeforeTheLibraryIsSet)
{
    SetResourceLibrary(0);
    PlaySoundIfEnabled("Splash", true);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_TRUE(Requests()[0].stop);
}

TEST_F(Sounds, SplashSoundFollowsThePreferences)
{
    const struct {
        const char* description;
        std::map<std::string, std::string> preferences;
        const char* masterSwitch;
        bool plays;
    } cases[] = {
        {"defaults", {}, "Y", true},
        {"splash off", {{"Sounds_Splash", "N"}}, "Y", false},
        {"all sounds off", {{"Sounds_Enabled", "N"}}, "N", false},
    };
    for (const auto& c : cases) {
        ScopedDataFolder folders;
        for (const auto& [key, value] : c.preferences)
            WritePreference("Preference", key, value);
        sound.output.requests.clear();
        PlaySplashSound();
        EXPECT_EQ(GetSetting(SettingsRecord::Sounds_Enabled), c.masterSwitch) << c.description;
        ASSERT_EQ(Requests().size(), c.plays ? 1u : 0u) << c.description;
        if (c.plays) {
            EXPECT_EQ(Requests()[0].wave, Wave("Splash"));
        }
    }
}

TEST(SoundOutputDevice, SwitchesItselfOffWithoutAnAudioDevice)
{
    // The test machines have no audio device: the built-in output must say so and refuse.
    ISoundOutput& output = SoundOutput();
    if (output.Available())
        GTEST_SKIP() << "this machine has an audio device";
    EXPECT_FALSE(output.Play(QByteArray("RIFF"), false));
    output.Stop();
}

TEST(WaveHeader, ReadsPcmAndRefusesDamagedWaves)
{
    QByteArray wave("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0data\x44\xac\0\0",
                    44);
    wave.append(QByteArray(22050 * 2, '\0'));
    WaveFormat format;
    ASSERT_TRUE(ParseWave(wave, format));
    EXPECT_EQ(format.sampleRate, 22050);
    EXPECT_EQ(format.DurationMs(), 1000);
    EXPECT_EQ(format.dataOffset, 44);

    EXPECT_TRUE(ParseWave(wave.left(1000), format));  // samples cut short: only those present count
    EXPECT_EQ(format.dataSize, 1000 - 44);
    EXPECT_FALSE(ParseWave(wave.left(30), format));
    EXPECT_FALSE(ParseWave(QByteArray("not a wave at all"), format));
    QByteArray hugeChunk = wave;
    hugeChunk[16] = '\xff';  // the format chunk claims to be longer than the file
    hugeChunk[17] = '\xff';
    hugeChunk[18] = '\xff';
    hugeChunk[19] = '\x7f';
    EXPECT_FALSE(ParseWave(hugeChunk, format));
}

}  // namespace
