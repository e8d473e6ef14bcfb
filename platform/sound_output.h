#pragma once
// The one sound channel of the program: a wave (RIFF PCM) played from memory, once or in a loop;
// a new sound replaces the one that plays. The built-in output plays through Qt Multimedia on a
// thread of its own, so that sounds go on while the program waits without handling events. On a
// machine without an audio device it is switched off and every call returns at once.
// Tests install a recording fake (tests/support/fake_sound_output.h).

// Qt
#include <QByteArray>

struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qsizetype dataOffset = 0;  // where the samples start in the wave
    qsizetype dataSize = 0;    // bytes of samples actually present
    int DurationMs() const;
};

// Reads the header of a RIFF wave of 8- or 16-bit PCM; false for anything else or a damaged one.
bool ParseWave(const QByteArray& wave, WaveFormat& format);

class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;
    // False when there is no audio device: then nothing is ever played.
    virtual bool Available() = 0;
    // Replaces the playing sound; false when the wave cannot be played.
    virtual bool Play(const QByteArray& wave, bool loop) = 0;
    virtual void Stop() = 0;
};

ISoundOutput& SoundOutput();
// Installs an output; nullptr puts the built-in one back. The caller keeps ownership.
void SetSoundOutput(ISoundOutput* output);
