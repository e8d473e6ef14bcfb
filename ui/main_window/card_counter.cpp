// own
#include "ui/main_window/card_counter.h"
#include "core/files/ini_file.h"
#include "core/settings/preferences.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_corners.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/highlight_marks.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"

// std
#include <algorithm>
#include <cstdlib>

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

TfrmCardCounter* g_cardCounter = nullptr;

// Codes run hearts, diamonds, clubs, spades within a deck; the rows clubs, diamonds, spades,
// hearts.
constexpr int kSuitRow[] = {3, 1, 0, 2};
// The first card code less one of each row of the grid.
constexpr int kRowBase[] = {26, 13, 39, 0, 78, 65, 91, 52, 130, 117, 143, 104, 182, 169, 195, 156};

constexpr int kHeartsSuit = 0;

bool IsYes(const std::string& value) { return value == "Y"; }
const char* YesNo(bool value) { return value ? "Y" : "N"; }

void DrawSuitSymbol(QPainter& painter, int row, int top)
{
    // Rows in suit order clubs, diamonds, spades, hearts.
    static const char16_t kSymbols[] = {u'\u2663', u'\u2666', u'\u2660', u'\u2665'};
    const int suit = row % 4;
    painter.setPen(suit == 1 || suit == 3 ? QColor(192, 0, 0) : QColor(Qt::black));
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(QRect(0, top, 14, TfrmCardCounter::RowHeight), Qt::AlignCenter, QString(QChar(kSymbols[suit])));
}

void DrawCounterCell(QPainter& painter, int card, CounterCell cell, int left, int top)
{
    const QRect box(left, top, 13, TfrmCardCounter::RowHeight);
    if (cell == CounterCell::None) {
        painter.setPen(QColor(190, 190, 190));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        return;
    }
    if (cell == CounterCell::Down) {
        painter.setPen(QColor(20, 40, 110));
        painter.setBrush(QBrush(QColor(60, 90, 170), Qt::DiagCrossPattern));
        painter.fillRect(box, QColor(150, 170, 220));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        return;
    }
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(CardCounterIsRed(card) ? QColor(192, 0, 0) : QColor(Qt::black));
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(kRanks[(card - 1) % 13]));
}

}  // namespace

int CardCounterRow(int card)
{
    if (card < 1 || card > 208)
        return -1;
    const int deck = (card - 1) / 52;
    const int suit = ((card - 1) % 52) / 13;
    return 4 * deck + kSuitRow[suit];
}

bool CardCounterIsRed(int card)
{
    const int suit = ((card - 1) % 52) / 13;
    return suit == kHeartsSuit || suit == 1;
}

int CardCounterDecks(int cardCount)
{
    switch (cardCount) {
        case 208:
            return 4;
        case 156:
            return 3;
        case 104:
            return 2;
        default:
            return 1;
    }
}

int CardCounterCardAt(int x, int y, int rowHeight)
{
    int row = -1;
    for (int r = 0; r < 16; ++r) {
        if (TfrmCardCounter::RowTop(r) + rowHeight >= y) {
            row = r;
            break;
        }
    }
    if (row < 0 || x < 16)
        return -1;
    const int column = x / 14;
    if (column > 13)
        return -1;
    return column + kRowBase[row];
}

// --- The grid

void CardCounterGrid::Layout(int cardCount)
{
    cardCount_ = std::clamp(cardCount, 0, 208);
    decks_ = CardCounterDecks(cardCount);
    cells_.fill(CounterCell::None);
}

void CardCounterGrid::DrawCell(int card, bool seen, int mode, const CardCounterFilters& filters)
{
    if (CardCounterRow(card) < 0)
        return;
    if (mode == 2)
        cells_[static_cast<std::size_t>(card)] = CounterCell::None;
    else
        cells_[static_cast<std::size_t>(card)] = seen != filters.inverted ? CounterCell::Up : CounterCell::Down;
}

CounterCell CardCounterGrid::Cell(int card) const
{
    if (card < 1 || card > 208)
        return CounterCell::None;
    return cells_[static_cast<std::size_t>(card)];
}

bool CardCounterGrid::UpdateCard(int card, int pileKind, bool seen, int mode, const CardCounterFilters& filters)
{
    if (card < 0)
        return false;
    const bool stockGroup = pileKind == PileKind::Stock || pileKind == PileKind::Waste;
    if (!(stockGroup ? filters.StockAdmits() : filters.TableauAdmits()))
        return false;
    DrawCell(card, seen, mode, filters);
    return true;
}

bool CardCounterGrid::UpdateWasteTop(int pileKind, const CardCounterFilters& filters)
{
    if (!filters.StockAdmits() || pileKind != PileKind::Waste || GameParams.StockShown() != 0 ||
        GameParams.StockToWaste() != 1 || StockPiles[1].empty())
        return false;
    DrawCell(PileTopCard(StockPiles[1]), true, 0, filters);
    return true;
}

void CardCounterGrid::Recount(const CardCounterFilters& filters)
{
    Layout(GameParams.CardCount());
    auto eachCard = [](const std::string& pile, auto&& mark) {
        for (std::size_t at = 0; at + 3 <= pile.size(); at += 3) {
            const int card = std::atoi(pile.substr(at, 3).c_str());
            if (card > 0)
                mark(card);
        }
    };
    auto byFace = [&](int card) { DrawCell(card, !IsCardFaceDown(card), 0, filters); };
    if (filters.StockAdmits()) {
        eachCard(StockPiles[0], [&](int card) { DrawCell(card, false, 0, filters); });
        if (GameParams.StockToWaste() == 1 && GameParams.StockShown() == 1) {
            eachCard(StockPiles[1], [&](int card) { DrawCell(card, true, 0, filters); });
        } else if (GameParams.StockToWaste() == 1 && GameParams.StockShown() == 0) {
            const int top = PileTopCard(StockPiles[1]);
            eachCard(StockPiles[1], [&](int card) { DrawCell(card, card == top, 0, filters); });
        }
    }
    if (filters.TableauAdmits()) {
        for (int i = 0; i < GameParams.TableauCount() && i < static_cast<int>(TableauPiles.size()); ++i)
            eachCard(TableauPiles[static_cast<std::size_t>(i)], byFace);
        for (int i = 0; i < GameParams.FoundationCount() && i < static_cast<int>(FoundationPiles.size()); ++i)
            eachCard(FoundationPiles[static_cast<std::size_t>(i)], byFace);
        // A reserve's cards count as seen whichever way they lie.
        for (int i = 0; i < GameParams.ReserveCount() && i < static_cast<int>(ReservePiles.size()); ++i)
            eachCard(ReservePiles[static_cast<std::size_t>(i)], [&](int card) { DrawCell(card, true, 0, filters); });
        eachCard(StockPiles[2], byFace);
    }
}

// --- The window

TfrmCardCounter* frmCardCounter() { return g_cardCounter; }
void SetCardCounterWindow(TfrmCardCounter* window) { g_cardCounter = window; }

TfrmCardCounter::TfrmCardCounter(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), mainWindow_(mainWindow)
{
    setObjectName("frmCardCounter");
    setWindowTitle("Card Counter");
    btnOptions = new QPushButton("Options", this);
    btnOptions->setObjectName("btnOptions");
    btnOptions->setFixedHeight(19);
    popCardCounter = new QMenu(this);
    popCardCounter->setObjectName("popCardCounter");
    auto addItem = [this](const char* name, const char* caption) {
        QAction* item = popCardCounter->addAction(QString::fromLatin1(caption));
        item->setObjectName(name);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { FilterChanged(item); });
        return item;
    };
    mnuTableau = addItem("mnuTableau", "&Tableau only");
    mnuStock = addItem("mnuStock", "&Stock only");
    mnuInverted = addItem("mnuInverted", "&Invert cards");
    mnuHighLight = addItem("mnuHighLight", "&Highlight cards");
    mnuTableau->setChecked(filters_.tableauOnly);
    mnuHighLight->setChecked(filters_.highlight);
    setMouseTracking(true);
    connect(btnOptions, &QPushButton::clicked, this, [this] {
        popCardCounter->popup(mapToGlobal(QPoint(btnOptions->x() + btnOptions->width() / 2, btnOptions->y() + 20)));
    });
    DrawLayout();
}

void TfrmCardCounter::FilterChanged(QAction* item)
{
    // The triggered item already toggled its own check.
    if (item == mnuTableau && mnuTableau->isChecked())
        mnuStock->setChecked(false);
    if (item == mnuStock && mnuStock->isChecked())
        mnuTableau->setChecked(false);
    filters_.tableauOnly = mnuTableau->isChecked();
    filters_.stockOnly = mnuStock->isChecked();
    filters_.inverted = mnuInverted->isChecked();
    filters_.highlight = mnuHighLight->isChecked();
    if (item == mnuHighLight)
        return RemoveHighlight();
    Recount();
    SaveSettings();
}

void TfrmCardCounter::UpdateCard(int card, int pileKind, int seen, int mode)
{
    if (card == -1)
        return Recount();
    if (grid_.UpdateCard(card, pileKind, seen != 0, mode, filters_))
        update();
}

void TfrmCardCounter::UpdateWasteTop(int pileKind)
{
    if (grid_.UpdateWasteTop(pileKind, filters_))
        update();
}

void TfrmCardCounter::RecountIfPlaying()
{
    if (GetSharedFlag(SharedFlags::GameInProgress) == 1)
        Recount();
}

void TfrmCardCounter::DrawLayout()
{
    grid_.Layout(GameParams.CardCount());
    const int lastRow = 4 * grid_.Decks() - 1;
    const int height = RowHeight + RowTop(lastRow) + btnOptions->height() + 5 + 4;
    const int width = 14 + 184 + 2;
    if (width != this->width() || height != this->height()) {
        const bool wasVisible = isVisible();
        setFixedSize(width, height);
        btnOptions->setGeometry(4, height - btnOptions->height() - 3, width - 8, btnOptions->height());
        setVisible(wasVisible);
    }
    update();
}

void TfrmCardCounter::Recount()
{
    DrawLayout();
    grid_.Recount(filters_);
    update();
}

void TfrmCardCounter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (int row = 0; row < 4 * grid_.Decks(); ++row)
        DrawSuitSymbol(painter, row, RowTop(row));
    for (int card = 1; card <= grid_.CardCount(); ++card) {
        const int row = CardCounterRow(card);
        if (row >= 0)
            DrawCounterCell(painter, card, grid_.Cell(card), CellLeft((card - 1) % 13 + 1), RowTop(row));
    }
}

void TfrmCardCounter::closeEvent(QCloseEvent* event)
{
    RemoveHighlight();
    if (auto* item = mainWindow_ != nullptr ? mainWindow_->findChild<QAction*>("mnuCardCounter") : nullptr)
        item->setChecked(false);
    hide();
    event->ignore();
}

void TfrmCardCounter::keyPressEvent(QKeyEvent* event)
{
    // The space deals from the stock as it does on the table.
    if (event->key() == Qt::Key_Space && mainWindow_ != nullptr) {
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(mainWindow_, &copy);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmCardCounter::mouseMoveEvent(QMouseEvent* event)
{
    HighlightCardAt(event->position().toPoint().x(), event->position().toPoint().y());
    QWidget::mouseMoveEvent(event);
}

void TfrmCardCounter::HighlightCardAt(int x, int y)
{
    if (!filters_.highlight || GetSharedFlag(SharedFlags::GameInProgress) != 1)
        return;
    const int card = CardCounterCardAt(x, y, RowHeight);
    if (card == highlightedCard_)
        return;
    RemoveHighlight();
    if (card <= 0 || card > grid_.CardCount())
        return;
    // A card the player has not seen stays hidden.
    if (IsCardFaceDown(card))
        return;
    int left = 0;
    int top = 0;
    if (!FindCardPoint(card, left, top))
        return;
    top -= TableScrollPosition();
    Canvas* window = WindowCanvas();
    if (window == nullptr || left <= 0 || top <= 0)
        return;
    highlightedCard_ = card;
    highlightX_ = left;
    highlightY_ = top;
    const PixelRect place{left, top, left + CardWidth, top + CardHeight};
    DrawCard(card, left, top, -1, -1, *window, false);
    CopyBottomCornerPixels(TableBuffer.GetCanvas(),
                           PixelRect{left, top + TableScrollPosition(), left + CardWidth,
                                     top + TableScrollPosition() + CardHeight},
                           *window, place);
    DrawHighlightMark(left, top, CardWidth, CardHeight, *window, HighlightMark::Hatched, 1, false);
}

void TfrmCardCounter::RemoveHighlight()
{
    if (highlightedCard_ < 0)
        return;
    PresentBackBufferArea(PixelRect{highlightX_, highlightY_, highlightX_ + CardWidth, highlightY_ + CardHeight});
    highlightedCard_ = -1;
}

void TfrmCardCounter::SaveSettings()
{
    // One save for the seven keys; a file that cannot be written is told once, as every write of
    // the preferences is, until a write works again.
    PreferencesWriteBatch batch;
    WritePreference("Preference", "CardCounter_Stock", YesNo(mnuStock->isChecked()));
    WritePreference("Preference", "CardCounter_Tableau", YesNo(mnuTableau->isChecked()));
    WritePreference("Preference", "CardCounter_Inverse", YesNo(mnuInverted->isChecked()));
    WritePreferenceInt("Preference", "CardCounter_Left", x());
    WritePreferenceInt("Preference", "CardCounter_Top", y());
    WritePreference("Preference", "CardCounter_Visible", YesNo(isVisible()));
    WritePreference("Preference", "CardCounter_HighLight", YesNo(mnuHighLight->isChecked()));
}

QPoint CardCounterFirstPlace(const QRect& mainFrame, int tableTop, const QSize& size, const QRect& screen)
{
    const int gap = 4;
    int left = mainFrame.right() + 1 + gap;
    if (left + size.width() > screen.right() + 1)
        left = mainFrame.right() - size.width() - 20;
    left = std::clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int top =
        std::clamp(tableTop + gap, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {left, top};
}

void TfrmCardCounter::PlaceBesideTable(const QRect& mainFrame, int tableTop)
{
    const QScreen* screen = mainWindow_ != nullptr ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : mainFrame;
    move(CardCounterFirstPlace(mainFrame, tableTop, frameGeometry().size(), area));
    placed_ = true;
}

bool TfrmCardCounter::LoadSettings()
{
    const IniFile ini = PreferencesSnapshot();
    const bool stock = IsYes(ini.ReadString("Preference", "CardCounter_Stock", "N"));
    const bool tableau = IsYes(ini.ReadString("Preference", "CardCounter_Tableau", "Y"));
    int left = ini.ReadInteger("Preference", "CardCounter_Left", -1);
    int top = ini.ReadInteger("Preference", "CardCounter_Top", -1);
    if (left > 0 && top > 0) {
        // A third of the window stays on the screen.
        if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
            const QRect area = screen->geometry();
            left = std::min(left, area.width() - width() / 3);
            top = std::min(top, area.height() - height() / 3);
        }
        move(left, top);
        placed_ = true;
    }
    mnuStock->setChecked(stock);
    mnuTableau->setChecked(!stock && tableau);
    mnuInverted->setChecked(IsYes(ini.ReadString("Preference", "CardCounter_Inverse", "N")));
    mnuHighLight->setChecked(IsYes(ini.ReadString("Preference", "CardCounter_HighLight", "Y")));
    filters_ = {mnuStock->isChecked(), mnuTableau->isChecked(), mnuInverted->isChecked(), mnuHighLight->isChecked()};
    return IsYes(ini.ReadString("Preference", "CardCounter_Visible", "N"));
}
