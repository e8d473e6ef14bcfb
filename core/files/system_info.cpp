// own
#include "core/files/system_info.h"

// Qt
#include <QGuiApplication>
#include <QScreen>

long long ColourCount(int bitsPerPixel, int planes)
{
    if (bitsPerPixel > 24)
        return 999999999;
    long long perPlane = 1;
    for (int i = 0; i < bitsPerPixel; ++i)
        perPlane *= 2;
    long long count = 1;
    for (int i = 0; i < planes && count <= 999999999; ++i)
        count *= perPlane;
    return count < 999999999 ? count : 999999999;
}

namespace {
long long g_screenColourCountOverride = 0;
}  // namespace

void OverrideScreenColourCount(long long count) { g_screenColourCountOverride = count; }

long long ScreenColourCount()
{
    if (g_screenColourCountOverride > 0)
        return g_screenColourCountOverride;
    const QScreen* screen =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? ColourCount(screen->depth()) : 999999999;
}

bool IsWindowsXP() { return true; }

bool IsWindows95() { return false; }
