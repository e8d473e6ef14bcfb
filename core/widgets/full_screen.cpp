// own
#include "core/widgets/full_screen.h"

C_TFullScreen::C_TFullScreen(QObject* owner) : QObject(owner) {}

void C_TFullScreen::SetFullscreen(bool on)
{
    if (on == fullscreen_ || form_ == nullptr)
        return;
    fullscreen_ = on;
    if (on) {
        savedFlags_ = form_->windowFlags();
        savedState_ = form_->windowState();
        savedBounds_ = (savedState_ & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0 ? form_->normalGeometry()
                                                                                          : form_->geometry();
        // The desktop takes the frame away and gives the window the whole screen.
        form_->setWindowState((savedState_ & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
        return;
    }
    if (form_->windowFlags() != savedFlags_) {
        // New flags hide the window.
        const bool visible = form_->isVisible();
        form_->setWindowFlags(savedFlags_);
        form_->setVisible(visible);
    }
    const Qt::WindowStates restored = savedState_ & ~Qt::WindowFullScreen;
    form_->setWindowState(restored);
    if ((restored & Qt::WindowMaximized) == 0)
        form_->setGeometry(savedBounds_);
}
