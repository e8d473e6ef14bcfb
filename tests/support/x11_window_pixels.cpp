// own
#include "tests/support/x11_window_pixels.h"

// Qt
#include <QGuiApplication>
#include <qguiapplication_platform.h>

// X
#include <xcb/xcb.h>

// std
#include <cstdlib>
#include <cstring>
#include <memory>

QImage X11WindowPixels(QWidget& widget)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return {};
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const auto width = static_cast<std::uint16_t>(widget.width());
    const auto height = static_cast<std::uint16_t>(widget.height());
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u),
                            nullptr),
        &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < width * height * 4)
        return {};
    // The unused top byte of each word is set: the pictures compared with it are opaque.
    QImage shown(width, height, QImage::Format_RGB32);
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    for (int y = 0; y < height; ++y) {
        std::memcpy(shown.scanLine(y), data + static_cast<std::size_t>(y) * width * 4, static_cast<std::size_t>(width) * 4);
        auto* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] |= 0xFF000000u;
    }
    return shown;
}
