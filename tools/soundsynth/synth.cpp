// own
#include "synth.h"

// std
#include <algorithm>
#include <cmath>

SoundBuffer::SoundBuffer(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

void SoundBuffer::Add(std::size_t index, double value)
{
    if (index < samples_.size())
        samples_[index] += value;
}

void SoundBuffer::Tone(double start, double length, double frequency, double volume, double decay, double brightness)
{
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / double(kSampleRate);
        const double attack = std::min(1.0, t / 0.006);
        const double release = std::min(1.0, (length - t) / 0.02);
        const double env = attack * release * std::exp(-decay * t);
        double v = std::sin(2 * M_PI * frequency * t);
        v += brightness * std::sin(2 * M_PI * 2 * frequency * t) * std::exp(-decay * t);
        v += brightness * 0.4 * std::sin(2 * M_PI * 3 * frequency * t) * std::exp(-2 * decay * t);
        Add(first + i, volume * env * v / (1 + 1.4 * brightness));
    }
}

void SoundBuffer::Sweep(double start, double length, double fromHz, double toHz, double volume)
{
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / double(kSampleRate);
        const double f = fromHz * std::pow(toHz / fromHz, t / length);
        phase += 2 * M_PI * f / kSampleRate;
        const double env = std::sin(M_PI * t / length);
        Add(first + i, volume * env * std::sin(phase));
    }
}

void SoundBuffer::Flick(double start, double length, double centreHz, double volume, std::uint32_t seed)
{
    // Noise through a two-pole resonant band filter, with a sharp attack.
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    const std::size_t count = static_cast<std::size_t>(length * kSampleRate);
    const double r = 0.94;
    const double theta = 2 * M_PI * centreHz / kSampleRate;
    const double a1 = 2 * r * std::cos(theta);
    const double a2 = -r * r;
    double y1 = 0;
    double y2 = 0;
    std::uint32_t state = seed * 747796405u + 2891336453u;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        const double noise = ((state >> 8) & 0xffff) / 32768.0 - 1.0;
        const double y = (1 - r) * noise * 4 + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        const double t = i / double(kSampleRate);
        const double env = std::min(1.0, t / 0.002) * std::exp(-t * 6 / length);
        Add(first + i, volume * env * y);
    }
}

QByteArray SoundBuffer::Wave(bool loopable) const
{
    const std::size_t n = samples_.size();
    QByteArray pcm;
    pcm.resize(static_cast<qsizetype>(n * 2));
    const std::size_t fade = loopable ? 0 : std::min<std::size_t>(n, kSampleRate / 100);
    for (std::size_t i = 0; i < n; ++i) {
        double v = samples_[i];
        if (i + fade >= n && fade > 0)
            v *= double(n - i) / fade;
        const auto s = static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000);
        pcm[static_cast<qsizetype>(2 * i)] = static_cast<char>(s & 0xff);
        pcm[static_cast<qsizetype>(2 * i + 1)] = static_cast<char>((s >> 8) & 0xff);
    }
    auto u32 = [](QByteArray& b, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            b.append(static_cast<char>((v >> (8 * k)) & 0xff));
    };
    auto u16 = [](QByteArray& b, std::uint16_t v) {
        b.append(static_cast<char>(v & 0xff));
        b.append(static_cast<char>(v >> 8));
    };
    QByteArray wav("RIFF");
    u32(wav, static_cast<std::uint32_t>(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(wav, 16);
    u16(wav, 1);  // PCM
    u16(wav, 1);  // mono
    u32(wav, kSampleRate);
    u32(wav, kSampleRate * 2);
    u16(wav, 2);
    u16(wav, 16);
    wav.append("data");
    u32(wav, static_cast<std::uint32_t>(pcm.size()));
    wav.append(pcm);
    return wav;
}
