#pragma once
// A one-line text that changes often and alone, such as the clock of the toolbar's time panel: an
// opaque widget that fills its rectangle with the palette's window colour and draws its text
// right-aligned at the top in the window-text colour. The text's glyphs are laid out once per
// text, so a new text costs one fill and one run of cached glyphs, and only its own rectangle is
// repainted; the parent behind it and no layout are involved.
//
// On X11 (X11Presenter::Wanted) the widget has a small window of its own and a new text is drawn
// into a picture of the widget's size and put straight into that window: no repaint request, no
// pass through Qt's backing store (which waits for the server on every repaint of a rectangle it
// showed last from shared memory), no event for the event loop. Qt's painting still draws the
// widget when it is uncovered or restyled.

// Qt
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QWidget>

// std
#include <memory>

class X11Presenter;

class ClockLabel : public QWidget {
public:
    explicit ClockLabel(const QString& text, QWidget* parent = nullptr);
    ~ClockLabel() override;

    // A changed text shows at once (X11) or repaints the widget; the same text does nothing.
    void SetText(const QString& text);
    QString Text() const { return text_.text(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QPainter& painter, const QRect& area);
    // Draws the text into the picture and puts it into the widget's window; false when this
    // window cannot take it (Qt paints from then on).
    bool PresentDirectly();

    QStaticText text_;
    // Put straight into the window: true while that may be tried.
    bool direct_ = false;
    // A text was put past Qt's backing store since the window was last uncovered (a paint of the
    // widget need not have reached the backing store: grab() and render() paint elsewhere).
    bool putPastQt_ = false;
    std::unique_ptr<X11Presenter> presenter_;
    QImage picture_;
};
