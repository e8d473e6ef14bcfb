#pragma once
// JPEG pictures for tests, written with libjpeg.

// Qt
#include <QByteArray>
#include <QRgb>

// A JPEG of w x h in one colour (in several scans when progressive).
QByteArray EncodeTestJpeg(int w, int h, QRgb colour, bool progressive = false);
