#pragma once
// A very small synthesizer: mono 16-bit sample buffers built from tones, filtered noise bursts
// and envelopes, written as WAV (RIFF, PCM).

// Qt
#include <QByteArray>

// std
#include <cstdint>
#include <vector>

inline constexpr int kSampleRate = 22050;

class SoundBuffer {
public:
    explicit SoundBuffer(double seconds);

    // A note with a few harmonics, a short attack and an exponential decay.
    void Tone(double start, double length, double frequency, double volume, double decay = 6.0,
              double brightness = 0.35);
    // A frequency sweep (a glide from one pitch to another).
    void Sweep(double start, double length, double fromHz, double toHz, double volume);
    // A burst of noise through a band filter centred on `centreHz`: the sound of a card.
    void Flick(double start, double length, double centreHz, double volume, std::uint32_t seed);

    // The samples clipped to 16 bits, with a fade over the last milliseconds so the end is silent.
    QByteArray Wave(bool loopable = false) const;
    double Seconds() const { return samples_.size() / double(kSampleRate); }

private:
    void Add(std::size_t index, double value);
    std::vector<double> samples_;
};
