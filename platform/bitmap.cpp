// own
#include "platform/bitmap.h"
#include "platform/canvas.h"

// Qt
#include <QPainter>

// std
#include <cstring>

namespace {

QImage NewOpaqueImage(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

}  // namespace

Bitmap::Bitmap() = default;

Bitmap::Bitmap(int width, int height) { SetSize(width, height); }

Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height, NewArea newArea)
{
    if (width <= 0 || height <= 0) {
        Release();
        return;
    }
    if (width == image_.width() && height == image_.height())
        return;
    QImage resized(width, height, QImage::Format_RGB32);
    if (image_.isNull()) {
        if (newArea == NewArea::White)
            resized.fill(0xFFFFFFFFu);
        image_ = std::move(resized);
        return;
    }
    const int keptWidth = std::min(width, image_.width());
    const int keptHeight = std::min(height, image_.height());
    const std::size_t keptBytes = static_cast<std::size_t>(keptWidth) * sizeof(QRgb);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    // White is every byte 0xFF; only what the old picture does not cover is written with it.
    const bool white = newArea == NewArea::White;
    for (int y = 0; y < keptHeight; ++y) {
        std::memcpy(resized.scanLine(y), image_.constScanLine(y), keptBytes);
        if (white)
            std::memset(resized.scanLine(y) + keptBytes, 0xFF, rowBytes - keptBytes);
    }
    for (int y = keptHeight; y < height && white; ++y)
        std::memset(resized.scanLine(y), 0xFF, rowBytes);
    image_ = std::move(resized);
}

void Bitmap::Release() { image_ = QImage(); }

void Bitmap::Assign(const Bitmap& other)
{
    if (&other == this)
        return;
    image_ = other.image_.copy();
    transparent_ = other.transparent_;
    transparentColour_ = other.transparentColour_;
}

void Bitmap::AssignImage(const QImage& image)
{
    if (image.isNull()) {
        Release();
        return;
    }
    // Pixels that carried transparency are laid on black, as a device bitmap would hold them.
    if (image.hasAlphaChannel()) {
        QImage opaque = NewOpaqueImage(image.width(), image.height(), 0xFF000000u);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        painter.end();
        image_ = std::move(opaque);
    } else {
        image_ = image.convertToFormat(QImage::Format_RGB32);
    }
}

Canvas& Bitmap::GetCanvas()
{
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(*this);
    return *canvas_;
}
