#pragma once
// Puts a window into full-screen mode and back: switching on remembers the window's frame flags,
// its state (maximized or not) and its normal position and size; switching off gives back exactly
// those, whatever happened in between. Switching to the mode already in force does nothing.

// Qt
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class C_TFullScreen : public QObject {
    Q_OBJECT
public:
    explicit C_TFullScreen(QObject* owner = nullptr);

    // The window it acts on; switching to another window drops nothing it saved.
    QWidget* m_Form() const { return form_; }
    void SetForm(QWidget* form) { form_ = form; }

    bool m_bFullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);

    // What switching on saved (the position and size outside the maximized state).
    QRect SavedBounds() const { return savedBounds_; }
    bool SavedMaximized() const { return (savedState_ & Qt::WindowMaximized) != 0; }

private:
    QPointer<QWidget> form_;
    bool fullscreen_ = false;
    Qt::WindowFlags savedFlags_;
    Qt::WindowStates savedState_;
    QRect savedBounds_;
};
