// own
#include "core/widgets/full_screen.h"

// Qt
#include <QScreen>

// std
#include <gtest/gtest.h>

namespace {

TEST(FullScreen, OnTwiceThenOffRestoresTheWindowAsItWas)
{
    for (const bool maximized : {false, true}) {
        QWidget window;
        window.setGeometry(40, 50, 320, 240);
        if (maximized)
            window.setWindowState(Qt::WindowMaximized);
        window.show();
        const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
        C_TFullScreen fullScreen;
        fullScreen.SetForm(&window);
        fullScreen.SetFullscreen(true);
        EXPECT_TRUE(fullScreen.m_bFullscreen());
        EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
        fullScreen.SetFullscreen(true);
        EXPECT_EQ(fullScreen.SavedBounds(), normal) << "the second switch saves nothing over the first";
        fullScreen.SetFullscreen(false);
        EXPECT_FALSE(fullScreen.m_bFullscreen());
        EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(bool(window.windowState() & Qt::WindowMaximized), maximized);
        if (!maximized) {
            EXPECT_EQ(window.geometry(), QRect(40, 50, 320, 240));
        }
        fullScreen.SetFullscreen(false);
        EXPECT_FALSE(fullScreen.m_bFullscreen());
    }
}

}  // namespace
