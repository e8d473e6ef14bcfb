#pragma once
// A one-line text that changes often and alone, such as the clock of the toolbar's time panel: an
// opaque widget that fills its rectangle with the palette's window colour and draws its text
// right-aligned at the top in the window-text colour. The text's glyphs are laid out once per
// text, so a new text costs one fill and one run of cached glyphs, and only its own rectangle is
// repainted; the parent behind it and no layout are involved.

// Qt
#include <QStaticText>
#include <QString>
#include <QWidget>

class ClockLabel : public QWidget {
public:
    explicit ClockLabel(const QString& text, QWidget* parent = nullptr);

    // A changed text repaints the widget; the same text does nothing.
    void SetText(const QString& text);
    QString Text() const { return text_.text(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QStaticText text_;
};
