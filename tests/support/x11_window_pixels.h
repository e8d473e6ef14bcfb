#pragma once
// What a widget's own X11 window shows, read back from the X server (the program runs on the xcb
// platform). A null image when the server gives no picture.

// Qt
#include <QImage>
#include <QWidget>

QImage X11WindowPixels(QWidget& widget);
