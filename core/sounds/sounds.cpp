// own
#include "core/sounds/sounds.h"
#include "core/settings/preferences.h"
#include "core/pictures/resource_library.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "platform/sound_output.h"

// std
#include <cstdint>
#include <limits>

namespace {

// Until when (on the clock) the last sound plays: the no-stop mode plays nothing before then.
// Kept here rather than asked of the output, which may be on another thread or silent.
std::int64_t g_soundPlaysUntilMs = 0;

bool MasterSoundSwitchOn() { return SettingIsYes(SettingsRecord::Sounds_Enabled); }

void StopTheSoundChannel()
{
    SoundOutput().Stop();
    g_soundPlaysUntilMs = 0;
}

}  // namespace

void PlayResourceSound(const std::string& name, SoundMode mode)
{
    ISoundOutput& output = SoundOutput();
    if (!output.Available())
        return;
    IClock& clock = Services::Clock();
    QByteArray wave;
    WaveFormat format;
    if (!FindLibraryResource(GetResourceLibrary(), ResourceKind::Wave, name, &wave) || !ParseWave(wave, format)) {
        StopTheSoundChannel();
        return;
    }
    const std::int64_t now = clock.TickMs();
    switch (mode) {
        case SoundMode::Async:
            if (output.Play(wave, false))
                g_soundPlaysUntilMs = now + format.DurationMs();
            break;
        case SoundMode::Loop:
            if (output.Play(wave, true))
                g_soundPlaysUntilMs = std::numeric_limits<std::int64_t>::max();
            break;
        case SoundMode::NoStop:
            if (now < g_soundPlaysUntilMs)
                return;  // a sound plays: it is not interrupted
            if (output.Play(wave, false)) {
                // Synchronous: the caller goes on when the sound has ended. The wait is the sound's
                // own length, never a signal from the device, so it cannot hang.
                g_soundPlaysUntilMs = now + format.DurationMs();
                clock.SleepMs(format.DurationMs());
            }
            break;
    }
}

void PlaySoundIfEnabled(const std::string& name, bool enabled)
{
    if (enabled && MasterSoundSwitchOn())
        PlayResourceSound(name, SoundMode::Async);
}

void PlaySoundNoStop(const std::string& name, bool enabled)
{
    if (enabled && MasterSoundSwitchOn())
        PlayResourceSound(name, SoundMode::NoStop);
}

void PlaySoundLooped(const std::string& name, bool enabled)
{
    if (enabled && MasterSoundSwitchOn())
        PlayResourceSound(name, SoundMode::Loop);
}

void StopSounds()
{
    if (MasterSoundSwitchOn())
        PlayResourceSound(kStopSoundName, SoundMode::Async);
}

void ResetSoundState() { g_soundPlaysUntilMs = 0; }

void PlaySplashSound()
{
    SetSetting(SettingsRecord::Sounds_Enabled, ReadPreference("Preference", "Sounds_Enabled", "Y"));
    PlaySoundIfEnabled("Splash", ReadPreference("Preference", "Sounds_Splash", "Y") == "Y");
}
