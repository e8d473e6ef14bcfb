#pragma once
// A sound output that records what it was asked to play and stop, in order. Install it with
// ScopedFakeSoundOutput; `available = false` behaves as a machine without an audio device.

// own
#include "platform/sound_output.h"

// std
#include <string>
#include <vector>

class FakeSoundOutput final : public ISoundOutput {
public:
    struct Request {
        bool stop = false;
        QByteArray wave;  // empty for a stop
        bool loop = false;
    };
    bool available = true;
    std::vector<Request> requests;

    bool Available() override { return available; }
    bool Play(const QByteArray& wave, bool loop) override
    {
        requests.push_back({false, wave, loop});
        return true;
    }
    void Stop() override { requests.push_back({true, {}, false}); }
};

class ScopedFakeSoundOutput {
public:
    ScopedFakeSoundOutput() { SetSoundOutput(&output); }
    ~ScopedFakeSoundOutput() { SetSoundOutput(nullptr); }
    ScopedFakeSoundOutput(const ScopedFakeSoundOutput&) = delete;
    ScopedFakeSoundOutput& operator=(const ScopedFakeSoundOutput&) = delete;
    FakeSoundOutput output;
};
