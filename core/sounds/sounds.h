#pragma once
// The program's sounds: "WAVE" resources of the main image library played by name, each under
// the master switch (SettingsRecord.Sounds_Enabled) and the caller's own switch. One channel: a
// new sound replaces the one that plays, a name the library lacks stops it.

// std
#include <string>

enum class SoundMode {
    Async,   // plays on while the program goes on
    NoStop,  // plays only when nothing plays, and waits until it has ended
    Loop,    // repeats until a stop request or the next sound
};

// The name no library holds: requesting it stops the playing sound.
inline constexpr const char* kStopSoundName = "_tmp_stop_";

// Plays the named sound of the main library in the given mode; a missing sound stops the one
// that plays. Nothing at all happens when the machine has no audio device.
void PlayResourceSound(const std::string& name, SoundMode mode);

// When `enabled` is true and the master switch is "Y": PlayResourceSound in the routine's mode.
void PlaySoundIfEnabled(const std::string& name, bool enabled);
void PlaySoundNoStop(const std::string& name, bool enabled);
void PlaySoundLooped(const std::string& name, bool enabled);

// When the master switch is "Y": stops the playing or looping sound.
void StopSounds();

// Forgets the sound that plays (for start-up and tests).
void ResetSoundState();

// The start-up sound: copies the preference Sounds_Enabled of "Preference" (default "Y") into
// the master switch, then plays "Splash" when the preference Sounds_Splash (default "Y") is "Y".
void PlaySplashSound();
