// own
#include "ui/record_dialogs/family_dialogs.h"
#include "core/settings/preferences.h"
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// std
#include <array>
#include <memory>

namespace {

QLabel* FamilyLabel(const std::string& text, QWidget* parent, Qt::Alignment align = Qt::AlignRight)
{
    auto* label = new QLabel(QString::fromLatin1(text.c_str()), parent);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// The dialog's closing row, a centred default OK button, and the dialog fixed to its contents.
void FinishWithOkButton(QDialog* dialog, QVBoxLayout* layout)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

const char* const kCategoryNames[] = {"Fifteen:", "Pair:", "Run:", "Flush:", "His Nobs:"};

std::array<int, 5> Categories(const CribbageScore& s) { return {s.fifteens, s.pairs, s.runs, s.flush, s.nobs}; }

}  // namespace

TfrmMemoryEnd::TfrmMemoryEnd(const MemoryEndPage& page, QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmMemoryEnd"));
    setWindowTitle(page.won ? QStringLiteral("Game Won") : QStringLiteral("Game Lost"));
    auto* layout = new QVBoxLayout(this);
    auto* title = FamilyLabel(page.page, this, Qt::AlignHCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    auto* rules = new QGroupBox(QString::fromLatin1(page.groupCaption.c_str()), this);
    auto* rulesGrid = new QGridLayout(rules);
    rulesGrid->addWidget(FamilyLabel("For each match:", rules, Qt::AlignLeft), 0, 0);
    rulesGrid->addWidget(FamilyLabel(std::to_string(page.eachMatch), rules), 0, 1);
    rulesGrid->addWidget(FamilyLabel("For each miss:", rules, Qt::AlignLeft), 1, 0);
    rulesGrid->addWidget(FamilyLabel(std::to_string(page.eachMiss), rules), 1, 1);
    layout->addWidget(rules);

    auto* score = new QGroupBox(QStringLiteral("Score "), this);
    auto* grid = new QGridLayout(score);
    const auto line = [&](int row, const char* caption, int count, int each, int total) {
        grid->addWidget(FamilyLabel(caption, score, Qt::AlignLeft), row, 0);
        grid->addWidget(FamilyLabel(std::to_string(count), score), row, 1);
        grid->addWidget(FamilyLabel("x", score, Qt::AlignHCenter), row, 2);
        grid->addWidget(FamilyLabel(std::to_string(each), score), row, 3);
        grid->addWidget(FamilyLabel("=", score, Qt::AlignHCenter), row, 4);
        auto* value = FamilyLabel(std::to_string(total), score);
        value->setObjectName(row == 0 ? QStringLiteral("lblTotMatches") : QStringLiteral("lblTotMisses"));
        grid->addWidget(value, row, 5);
    };
    line(0, "Matches:", page.matches, page.eachMatch, page.totalMatches);
    line(1, "Misses:", page.misses, page.eachMiss, page.totalMisses);
    grid->addWidget(FamilyLabel("Start:", score, Qt::AlignLeft), 2, 0);
    grid->addWidget(FamilyLabel(std::to_string(page.start), score), 2, 5);
    auto* total = FamilyLabel(std::to_string(page.total), score);
    total->setObjectName(QStringLiteral("lblTotal"));
    total->setFont(bold);
    total->setStyleSheet(page.won ? QStringLiteral("color: #008000") : QStringLiteral("color: #c00000"));
    grid->addWidget(FamilyLabel("Total:", score, Qt::AlignLeft), 3, 0);
    grid->addWidget(total, 3, 5);
    grid->addWidget(FamilyLabel("(Score to win: " + std::to_string(page.scoreToWin) + ")", score, Qt::AlignLeft), 4, 0,
                    1, 6);
    layout->addWidget(score);
    FinishWithOkButton(this, layout);
}

TfrmCribbage_Square::TfrmCribbage_Square(const CribbageSquareScore& score, QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmCribbage_Square"));
    setWindowTitle(QStringLiteral("Cribbage Square Solitaire score"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // Columns: line name, the five categories, the line total.
    for (int c = 0; c < 5; ++c)
        grid->addWidget(FamilyLabel(kCategoryNames[c], this, Qt::AlignHCenter), 0, c + 1);
    grid->addWidget(FamilyLabel("Total", this, Qt::AlignHCenter), 0, 6);
    int row = 1;
    const auto lines = [&](const char* heading, const std::array<CribbageScore, 4>& scores) {
        auto* title = FamilyLabel(heading, this, Qt::AlignLeft);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        grid->addWidget(title, row++, 0);
        for (std::size_t k = 0; k < 4; ++k, ++row) {
            grid->addWidget(FamilyLabel(std::to_string(k + 1), this, Qt::AlignHCenter), row, 0);
            const std::array<int, 5> values = Categories(scores[k]);
            for (int c = 0; c < 5; ++c)
                grid->addWidget(FamilyLabel(std::to_string(values[static_cast<std::size_t>(c)]), this), row, c + 1);
            grid->addWidget(FamilyLabel(std::to_string(scores[k].Total()), this), row, 6);
        }
    };
    lines("Rows", score.rows);
    lines("Columns", score.columns);
    grid->addWidget(FamilyLabel("Totals:", this, Qt::AlignLeft), row, 0);
    const std::array<int, 5> totals = Categories(score.categories);
    for (int c = 0; c < 5; ++c)
        grid->addWidget(FamilyLabel(std::to_string(totals[static_cast<std::size_t>(c)]), this), row, c + 1);
    auto* total = FamilyLabel(std::to_string(score.Total()), this);
    total->setObjectName(QStringLiteral("lbl_Tot"));
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    grid->addWidget(total, row, 6);
    layout->addLayout(grid);
    layout->addWidget(FamilyLabel("Score to win: 61", this, Qt::AlignLeft));
    FinishWithOkButton(this, layout);
}

QPoint CribbageSquarePlace(int storedLeft, int storedTop, QSize dialog, QSize screen)
{
    int left = storedLeft;
    int top = storedTop;
    if (left <= 0 || top <= 0) {
        left = (screen.width() - dialog.width()) / 2;
        top = (screen.height() - dialog.height()) / 2;
    }
    if (screen.width() < left + dialog.width() / 3)
        left = screen.width() - dialog.width() / 3;
    if (screen.height() < top + dialog.height() / 3)
        top = screen.height() - dialog.height() / 3;
    return {left, top};
}

void TfrmCribbage_Square::RestorePosition()
{
    adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->size() : QSize(1024, 768);
    move(CribbageSquarePlace(ReadPreferenceInt("Preference", "Cribbage_Square_Form_Left", -1),
                             ReadPreferenceInt("Preference", "Cribbage_Square_Form_Top", -1), size(), screenSize));
}

void TfrmCribbage_Square::SavePosition()
{
    WritePreferenceInt("Preference", "Cribbage_Square_Form_Left", x());
    WritePreferenceInt("Preference", "Cribbage_Square_Form_Top", y());
}

void TfrmCribbage_Square::done(int result)
{
    SavePosition();
    C_TAdvancedForm::done(result);
}

namespace {

// The two cribbage panels: the score of the deal (hand, crib, their sums, totals) and the tip with
// the deals left, side by side at the top left of the table.
class CribbagePanelsWidget final : public QFrame {
public:
    explicit CribbagePanelsWidget(QWidget* table) : QFrame(table)
    {
        setObjectName(QStringLiteral("pnlCribbage"));
        setFrameShape(QFrame::Panel);
        setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(this);
        auto* info = new QFrame(this);
        auto* infoGrid = new QGridLayout(info);
        infoGrid->addWidget(FamilyLabel("Tip:", info, Qt::AlignLeft), 0, 0);
        info_ = FamilyLabel("", info, Qt::AlignLeft);
        info_->setWordWrap(true);
        info_->setMinimumWidth(150);
        infoGrid->addWidget(info_, 1, 0, 1, 2);
        infoGrid->addWidget(FamilyLabel("Deals remaining:", info, Qt::AlignLeft), 2, 0);
        deals_ = FamilyLabel("", info);
        infoGrid->addWidget(deals_, 2, 1);
        infoGrid->addWidget(FamilyLabel("Score to win:", info, Qt::AlignLeft), 3, 0);
        infoGrid->addWidget(FamilyLabel("81", info), 3, 1);
        layout->addWidget(info, 0, Qt::AlignTop);

        score_ = new QFrame(this);
        auto* grid = new QGridLayout(score_);
        const char* columns[] = {"Value", "Crib", "Hand", "Total"};
        for (int c = 0; c < 4; ++c)
            grid->addWidget(FamilyLabel(columns[c], score_, Qt::AlignHCenter), 0, c + 1);
        const char* values[] = {"2", "2", "1", "4 (5)", "1"};
        for (int r = 0; r < 5; ++r) {
            grid->addWidget(FamilyLabel(kCategoryNames[r], score_, Qt::AlignLeft), r + 1, 0);
            grid->addWidget(FamilyLabel(values[r], score_, Qt::AlignHCenter), r + 1, 1);
            for (int c = 0; c < 3; ++c) {
                cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = FamilyLabel("", score_);
                grid->addWidget(cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], r + 1, c + 2);
            }
        }
        const char* totals[] = {"Total current:", "Total previous:", "Total:"};
        for (int t = 0; t < 3; ++t) {
            grid->addWidget(FamilyLabel(totals[t], score_, Qt::AlignLeft), 6 + t, 0, 1, 3);
            totals_[static_cast<std::size_t>(t)] = FamilyLabel("", score_);
            grid->addWidget(totals_[static_cast<std::size_t>(t)], 6 + t, 4);
        }
        layout->addWidget(score_, 0, Qt::AlignTop);
    }

    void Show(const CribbagePanels& panels)
    {
        info_->setText(QString::fromLatin1(panels.info.c_str()));
        deals_->setText(QString::fromLatin1(panels.dealsLeft.c_str()));
        const std::array<int, 5> crib = Categories(panels.crib);
        const std::array<int, 5> hand = Categories(panels.hand);
        for (std::size_t r = 0; r < 5; ++r) {
            cells_[r][0]->setText(QString::number(crib[r]));
            cells_[r][1]->setText(QString::number(hand[r]));
            cells_[r][2]->setText(QString::number(crib[r] + hand[r]));
        }
        totals_[0]->setText(QString::number(panels.hand.Total() + panels.crib.Total()));
        totals_[1]->setText(QString::number(panels.previous));
        totals_[2]->setText(QString::number(panels.total));
        score_->setVisible(panels.scoreVisible);
        adjustSize();
        move(panels.left, panels.top);
        setVisible(!panels.info.empty() || !panels.dealsLeft.empty() || panels.scoreVisible);
        raise();
    }

private:
    QLabel* info_ = nullptr;
    QLabel* deals_ = nullptr;
    QFrame* score_ = nullptr;
    std::array<std::array<QLabel*, 3>, 5> cells_{};
    std::array<QLabel*, 3> totals_{};
};

}  // namespace

void InstallFamilyWindows(QWidget* table)
{
    FamilyWindowRoutines& routines = FamilyWindows();
    if (table == nullptr) {
        routines = FamilyWindowRoutines{};
        return;
    }
    QPointer<QWidget> owner(table);
    auto panels = std::make_shared<QPointer<CribbagePanelsWidget>>();
    routines.showCribbagePanels = [owner, panels](const CribbagePanels& values) {
        if (owner.isNull())
            return;
        if (panels->isNull())
            *panels = new CribbagePanelsWidget(owner.data());
        (*panels)->Show(values);
    };
    routines.showCribbageSquareScore = [owner](const CribbageSquareScore& score) {
        TfrmCribbage_Square dialog(score, owner.data());
        dialog.RestorePosition();
        ExecModalDialog(dialog);
    };
    routines.showMemoryEnd = [owner](const MemoryEndPage& page) {
        TfrmMemoryEnd dialog(page, owner.data());
        ExecModalDialog(dialog);
    };
}
