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
    // A new area left to the caller is not written here at all.
    QImage resized = newArea == NewArea::White ? NewOpaqueImage(width, height, 0xFFFFFFFFu)
                                               : QImage(width, height, QImage::Format_RGB32);
    if (!image_.isNull()) {
        const std::size_t keptBytes = static_cast<std::size_t>(std::min(width, image_.width())) * sizeof(QRgb);
        const int keptHeight = std::min(height, image_.height());
        for (int y = 0; y < keptHeight; ++y)
            std::memcpy(resized.scanLine(y), image_.constScanLine(y), keptBytes);
    }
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
