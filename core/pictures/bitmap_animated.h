#pragma once
// C_TBitmapAnimated: an animation whose frames stand side by side in one picture strip, each as
// wide as the control. While it plays, a timer steps the frames; each step goes by the program
// clock (Services::Clock()), so a test's fake clock decides how many frames are due and nothing
// waits.

// Qt
#include <QColor>
#include <QImage>
#include <QWidget>

// std
#include <cstdint>
#include <functional>
#include <string>

class QTimer;

class C_TBitmapAnimated : public QWidget {
    Q_OBJECT
public:
    explicit C_TBitmapAnimated(QWidget* owner = nullptr);
    ~C_TBitmapAnimated() override;

    // The strip; the control becomes as high as the picture (30 for an empty one).
    const QImage& BitMap() const { return bitmap_; }
    void SetBitMap(const QImage& strip);
    // The named strip of the main resource library; false (nothing changed) when it is missing.
    bool LoadBitMap(const std::string& resourceName);

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    int FrameCount() const { return frameCount_; }
    void SetFrameCount(int count);  // at least 1
    int Frame() const { return frame_; }
    // A negative frame means the last; any other is taken modulo the frame count.
    void SetFrame(int frame);
    bool Play() const { return play_; }
    void SetPlay(bool on);
    bool Reverse = false;
    bool Loop = true;
    // A colour of the strip shown in the control's background colour; -1 for none.
    std::int64_t TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(std::int64_t colour);

    std::function<void(C_TBitmapAnimated&)> OnChangeFrame;

    // Whether the frame timer runs (exactly while playing with an interval above 0).
    bool TimerRunning() const;
    // The timer's step: the frames due since the last step by the program clock, one at a time,
    // stopping at the end of a strip that does not loop.
    void TimerTick();
    // The frame as the control shows it.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StartTimer();
    void StopTimer();
    void StepFrame();

    QImage bitmap_;
    QTimer* timer_ = nullptr;
    int interval_ = 0;
    int frameCount_ = 1;
    int frame_ = 0;
    bool play_ = false;
    std::int64_t transparentColor_ = -1;
    std::int64_t lastStepMs_ = 0;
};
