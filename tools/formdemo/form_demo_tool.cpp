// quorvane-formdemo: the program's own components on one dialog.
//
//   quorvane-formdemo [OUTPUT.png]
//
// Shows a dialog on the base form with a sort grid of sample game records (sorted by score,
// descending), two pie charts (a share of 62% and one of 100%), a colour box, an animated strip
// and a link. With OUTPUT.png the dialog is drawn into that file and the tool ends; without, it
// stays open until closed.

// own
#include "core/widgets/advanced_form.h"
#include "core/pictures/bitmap_animated.h"
#include "core/widgets/color_combo_box.h"
#include "platform/label_link.h"
#include "core/widgets/pie_chart.h"
#include "core/widgets/sort_grid.h"

// Qt
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// std
#include <cstdio>

namespace {

QImage FormDemoStrip(int frames, int size)
{
    QImage strip(frames * size, size, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int i = 0; i < frames; ++i) {
        painter.setBrush(QColor::fromHsv(i * 360 / frames, 200, 220));
        painter.drawRect(i * size + 2 + i, 2, size - 5 - 2 * i, size - 5);
    }
    return strip;
}

class FormDemo : public C_TAdvancedForm {
public:
    FormDemo()
    {
        setWindowTitle("Components");
        resize(620, 330);
        auto* grid = new TSortGrid(this);
        grid->setGeometry(10, 10, 360, 230);
        grid->SetColCount(5);
        grid->SetRowCount(9);
        const char* rows[][5] = {
            {"Date", "Game", "W/L", "Score", "Time"},
            {"2026-12-14", "Klondike", "Won", "1250", "0:04:12"},
            {"2025-12-31", "Spider Two Suits Long Name", "Lost", "87", "0:21:40"},
            {"2026-01-02", "FreeCell", "Won", "980", "0:03:05"},
            {"2026-12-13", "Golf", "Lost", "15", "0:01:59"},
            {"2024-06-30", "Pyramid", "Won", "12500", "1:02:00"},
            {"2026-12-14", "Canfield", "Lost", "", "0:09:10"},
            {"2026-03-08", "Yukon", "Won", "310", "0:12:33"},
            {"2026-03-08", "Scorpion", "Won", "310", "0:07:45"},
        };
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 5; ++c)
                grid->SetCells(c, r, rows[r][c]);
        }
        grid->m_CellsAlignment = "LLCRR";
        grid->AutoSizeColumns();
        grid->SetColWidths(1, 90);

        auto* group = new QGroupBox("Won games", this);
        group->setGeometry(385, 10, 225, 230);
        auto* pie = new C_TPieChart(group);
        pie->move(10, 25);
        pie->SetValue(62);
        auto* wonLabel = new QLabel("Won: 62%", group);
        wonLabel->move(155, 40);
        auto* lostLabel = new QLabel("Lost: 38%", group);
        lostLabel->move(155, 70);
        auto* all = new C_TPieChart(group);
        all->move(10, 120);
        all->SetValue(100);
        all->SetUsedColor(QColor(0, 160, 0));
        all->SetUsedShadowColor(QColor(0, 96, 0));
        auto* allLabel = new QLabel("Series: 100%", group);
        allLabel->move(155, 150);

        auto* colours = new C_TColorComboBox(this);
        colours->setGeometry(10, 255, 160, 24);
        for (const auto& [name, value] : FoundationMarkColours())
            colours->AddColor(name, value);
        colours->SelectColor(FoundationMarkColours()[1].second);

        auto* strip = new C_TBitmapAnimated(this);
        strip->move(185, 252);
        strip->resize(30, 30);
        strip->SetBitMap(FormDemoStrip(4, 30));
        strip->SetFrameCount(4);
        strip->SetFrame(2);

        auto* link = new C_TLabel_Link(this);
        link->setText("www.example.com/solitaire");
        link->SetLink("HTTP", "www.example.com/solitaire");
        link->move(230, 260);

        auto* ok = new QPushButton("OK", this);
        ok->setGeometry(530, 295, 80, 25);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        grid->SortOptions.SortDirection = TSortDirection::sdDescending;
        grid_ = grid;
    }
    void SortWhenShown() { grid_->SortByColumn(3); }

private:
    TSortGrid* grid_ = nullptr;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/ms_sans_serif.ttf"}) {
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
    if (FontInstalled(kDialogFontName))
        QApplication::setFont(QFont(kDialogFontName, 8));
    FormDemo form;
    form.show();
    form.SortWhenShown();
    if (argc > 1) {
        QApplication::processEvents();
        if (!form.grab().save(argv[1])) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
        return 0;
    }
    return form.exec() == QDialog::Accepted ? 0 : 1;
}
