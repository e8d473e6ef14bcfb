// own
#include "platform/sound_output.h"

// Qt
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

// std
#include <memory>

namespace {

quint32 WaveLe32(const QByteArray& b, qsizetype at)
{
    return static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8 | static_cast<quint8>(b[at + 2]) << 16 |
           static_cast<quint32>(static_cast<quint8>(b[at + 3])) << 24;
}

quint16 WaveLe16(const QByteArray& b, qsizetype at)
{
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}

// Lives on the sound thread: owns the sink and the samples of the current sound.
class SoundChannelWorker final : public QObject {
public:
    void Play(const QByteArray& wave, bool loop)
    {
        Stop();
        WaveFormat format;
        if (!ParseWave(wave, format))
            return;
        QAudioFormat audio;
        audio.setChannelCount(format.channels);
        audio.setSampleRate(format.sampleRate);
        audio.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        samples_ = wave.mid(format.dataOffset, format.dataSize);
        buffer_.close();
        buffer_.setData(samples_);
        buffer_.open(QIODevice::ReadOnly);
        loop_ = loop;
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), audio);
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // A loop starts again from the beginning when the samples run out.
            if (state == QAudio::IdleState && loop_ && sink_) {
                buffer_.seek(0);
                sink_->start(&buffer_);
            }
        });
        sink_->start(&buffer_);
    }
    void Stop()
    {
        loop_ = false;
        if (sink_) {
            sink_->disconnect(this);
            sink_->stop();
            sink_.reset();
        }
    }

private:
    std::unique_ptr<QAudioSink> sink_;
    QByteArray samples_;
    QBuffer buffer_;
    bool loop_ = false;
};

class QtSoundOutput final : public ISoundOutput {
public:
    ~QtSoundOutput() override { Shutdown(); }

    bool Available() override
    {
        if (!checked_) {
            checked_ = true;
            available_ = QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty();
        }
        return available_;
    }
    bool Play(const QByteArray& wave, bool loop) override
    {
        WaveFormat format;
        if (!Available() || !ParseWave(wave, format))
            return false;
        StartThread();
        QMetaObject::invokeMethod(
            worker_, [worker = worker_, wave, loop] { worker->Play(wave, loop); }, Qt::QueuedConnection);
        return true;
    }
    void Stop() override
    {
        if (worker_)
            QMetaObject::invokeMethod(
                worker_, [worker = worker_] { worker->Stop(); }, Qt::QueuedConnection);
    }
    void Shutdown()
    {
        if (!thread_)
            return;
        QMetaObject::invokeMethod(
            worker_, [worker = worker_] { worker->Stop(); }, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
        delete worker_;
        worker_ = nullptr;
        thread_.reset();
    }

private:
    void StartThread()
    {
        if (thread_)
            return;
        thread_ = std::make_unique<QThread>();
        thread_->setObjectName("sound");
        worker_ = new SoundChannelWorker;
        worker_->moveToThread(thread_.get());
        thread_->start();
        // The thread must end before the application object goes away.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] { Shutdown(); });
    }

    bool checked_ = false;
    bool available_ = false;
    std::unique_ptr<QThread> thread_;
    SoundChannelWorker* worker_ = nullptr;
};

QtSoundOutput& BuiltInSoundOutput()
{
    static QtSoundOutput output;
    return output;
}

ISoundOutput* g_soundOutput = nullptr;

}  // namespace

int WaveFormat::DurationMs() const
{
    const long long bytesPerSecond = static_cast<long long>(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? static_cast<int>(dataSize * 1000 / bytesPerSecond) : 0;
}

bool ParseWave(const QByteArray& wave, WaveFormat& format)
{
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return false;
    WaveFormat found;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const QByteArray id = wave.mid(at, 4);
        const qsizetype size = WaveLe32(wave, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > wave.size() || WaveLe16(wave, body) != 1)
                return false;
            found.channels = WaveLe16(wave, body + 2);
            found.sampleRate = static_cast<int>(WaveLe32(wave, body + 4));
            found.bitsPerSample = WaveLe16(wave, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return false;
            found.dataOffset = body;
            found.dataSize = std::min(size, wave.size() - body);
            const bool sane = found.channels >= 1 && found.channels <= 2 && found.sampleRate >= 4000 &&
                              found.sampleRate <= 192000 && (found.bitsPerSample == 8 || found.bitsPerSample == 16);
            if (!sane)
                return false;
            format = found;
            return true;
        }
        if (size > wave.size())
            return false;
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return false;
}

ISoundOutput& SoundOutput() { return g_soundOutput ? *g_soundOutput : BuiltInSoundOutput(); }
void SetSoundOutput(ISoundOutput* output) { g_soundOutput = output; }
