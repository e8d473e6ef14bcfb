// own
#include "core/pictures/bitmap_animated.h"
#include "core/pictures/resource_library.h"
#include "core/services/services.h"

// Qt
#include <QPainter>
#include <QTimer>

C_TBitmapAnimated::C_TBitmapAnimated(QWidget* owner) : QWidget(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(30, 30);
}

C_TBitmapAnimated::~C_TBitmapAnimated() { StopTimer(); }

void C_TBitmapAnimated::SetBitMap(const QImage& strip)
{
    bitmap_ = strip.isNull() ? QImage() : strip.convertToFormat(QImage::Format_RGB32);
    resize(width(), bitmap_.height() > 0 ? bitmap_.height() : 30);
    update();
}

bool C_TBitmapAnimated::LoadBitMap(const std::string& resourceName)
{
    QImage strip;
    if (!LoadImageResource(strip, resourceName))
        return false;
    SetBitMap(strip);
    return true;
}

void C_TBitmapAnimated::SetInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    StopTimer();
    interval_ = milliseconds;
    if (play_ && interval_ > 0)
        StartTimer();
}

void C_TBitmapAnimated::SetFrameCount(int count)
{
    frameCount_ = std::max(count, 1);
    if (frame_ >= frameCount_)
        SetFrame(frame_);
}

void C_TBitmapAnimated::SetFrame(int frame)
{
    const int shown = frame < 0 ? frameCount_ - 1 : frame % frameCount_;
    if (shown == frame_)
        return;
    frame_ = shown;
    if (OnChangeFrame)
        OnChangeFrame(*this);
    update();
}

void C_TBitmapAnimated::SetPlay(bool on)
{
    if (on == play_)
        return;
    play_ = on;
    if (on && interval_ > 0)
        StartTimer();
    else if (!on)
        StopTimer();
}

void C_TBitmapAnimated::SetTransparentColor(std::int64_t colour)
{
    if (colour == transparentColor_)
        return;
    transparentColor_ = colour;
    update();
}

bool C_TBitmapAnimated::TimerRunning() const { return timer_ != nullptr; }

void C_TBitmapAnimated::StartTimer()
{
    StopTimer();
    timer_ = new QTimer(this);
    timer_->setInterval(interval_);
    connect(timer_, &QTimer::timeout, this, &C_TBitmapAnimated::TimerTick);
    lastStepMs_ = Services::Clock().TickMs();
    timer_->start();
}

void C_TBitmapAnimated::StopTimer()
{
    delete timer_;
    timer_ = nullptr;
}

void C_TBitmapAnimated::StepFrame()
{
    if (!Reverse) {
        SetFrame(frame_ + 1 >= frameCount_ ? 0 : frame_ + 1);
        if (frame_ == frameCount_ - 1 && !Loop)
            SetPlay(false);
    } else {
        SetFrame(frame_ - 1 < 0 ? frameCount_ - 1 : frame_ - 1);
        if (frame_ == 0 && !Loop)
            SetPlay(false);
    }
}

void C_TBitmapAnimated::TimerTick()
{
    if (!TimerRunning())
        return;
    const std::int64_t now = Services::Clock().TickMs();
    // A late timer catches up; a timer that came early waits for its frame.
    while (TimerRunning() && now - lastStepMs_ >= interval_) {
        lastStepMs_ += interval_;
        StepFrame();
    }
}

QImage C_TBitmapAnimated::Picture() const
{
    const int W = std::max(width(), 1);
    const int H = std::max(height(), 1);
    QImage picture(W, H, QImage::Format_RGB32);
    if (bitmap_.height() == 0) {
        picture.fill(Qt::white);
        return picture;
    }
    QImage frame = bitmap_.copy(W * frame_, 0, W, H);
    if (transparentColor_ >= 0) {
        // The transparent colour (0x00BBGGRR, as the colour values are stored) shows the background.
        const std::uint32_t value = static_cast<std::uint32_t>(transparentColor_);
        const QRgb key = qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
        const QRgb background = palette().color(QPalette::Window).rgb();
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if ((frame.pixel(x, y) & 0xFFFFFFu) == (key & 0xFFFFFFu))
                    frame.setPixel(x, y, background);
            }
        }
    }
    return frame;
}

void C_TBitmapAnimated::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}
