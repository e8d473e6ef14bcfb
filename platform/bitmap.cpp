// own
#include "platform/bitmap.h"
#include "platform/canvas.h"

// Qt
#include <QPainter>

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

void Bitmap::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        Release();
        return;
    }
    if (width == image_.width() && height == image_.height())
        return;
    QImage resized = NewOpaqueImage(width, height, 0xFFFFFFFFu);
    if (!image_.isNull()) {
        const int w = std::min(width, image_.width());
        const int h = std::min(height, image_.height());
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(resized.scanLine(y)));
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
