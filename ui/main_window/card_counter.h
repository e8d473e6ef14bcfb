#pragma once
// The card counter: a small tool window that shows every card of the current game's deck (up to
// four decks, four rows each: clubs, diamonds, spades, hearts) as one cell of a grid and marks the
// cards the player has seen. The engine reports every change of a card; the player can restrict
// the grid to the stock or to the tableau and invert its marking. One instance lives for the whole
// run; the main window's "&Card Counter..." command shows and hides it.
//
// CardCounterGrid is the grid without the window: which cell shows what, from the engine's reports
// or a recount of the table model.

// Qt
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// std
#include <array>

class QAction;
class QMenu;
class QPushButton;

// What a cell shows: no card of the deal there, or the card's face (Up) or back (Down).
enum class CounterCell { None, Up, Down };

// The grid row of a card code (-1 for a joker or a code outside four decks) and whether its
// suit is red.
int CardCounterRow(int card);
bool CardCounterIsRed(int card);
// The number of decks the grid shows for a deck of cardCount cards.
int CardCounterDecks(int cardCount);
// The card code under a point of the grid, -1 for none; rowHeight is the suit picture's height.
int CardCounterCardAt(int x, int y, int rowHeight);

struct CardCounterFilters {
    bool stockOnly = false;
    bool tableauOnly = true;
    bool inverted = false;
    bool highlight = true;

    bool StockAdmits() const { return stockOnly || !tableauOnly; }
    bool TableauAdmits() const { return tableauOnly || !stockOnly; }
};

class CardCounterGrid {
public:
    // Every card of the deck as "no card", for cardCount cards.
    void Layout(int cardCount);
    int Decks() const { return decks_; }
    int CardCount() const { return cardCount_; }
    // DrawCell: mode 2 "no card", otherwise seen or not (shown inverted when the filter says so).
    void DrawCell(int card, bool seen, int mode, const CardCounterFilters& filters);
    CounterCell Cell(int card) const;
    // The engine's report of one card in a pile kind; false when the filters leave it out (or the
    // card is ignored). Card -1 asks for a recount, which the caller runs.
    bool UpdateCard(int card, int pileKind, bool seen, int mode, const CardCounterFilters& filters);
    // The waste's top card as seen, when the stock filter admits and the waste lies in the
    // stock's place; false when nothing changed.
    bool UpdateWasteTop(int pileKind, const CardCounterFilters& filters);
    // Lays the grid out for the current game and marks every card from the table model.
    void Recount(const CardCounterFilters& filters);

private:
    int cardCount_ = 0;
    int decks_ = 1;
    std::array<CounterCell, 209> cells_{};
};

// TfrmCardCounter: the tool window.
class TfrmCardCounter : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCardCounter(QWidget* mainWindow);

    void UpdateCard(int card, int pileKind, int seen, int mode);
    void UpdateWasteTop(int pileKind);
    void RecountIfPlaying();
    void DrawLayout();
    void Recount();
    // The card under a point of the grid shown on the table, face up under a hatched mark, while
    // "Highlight cards" is on and a game is in progress. The mark is drawn on the window only.
    void HighlightCardAt(int x, int y);
    // Puts the window back as the back buffer holds it where a card was highlighted.
    void RemoveHighlight();
    int HighlightedCard() const { return highlightedCard_; }
    void SaveSettings();
    // Reads the filters and the place; true when the window was open at the last close.
    bool LoadSettings();
    // Whether the window has a place of its own (a kept one, or one given at its first showing).
    bool Placed() const { return placed_; }
    // The first showing without a kept place: beside the main window's table, at the table's top.
    void PlaceBesideTable(const QRect& mainFrame, int tableTop);

    const CardCounterGrid& Grid() const { return grid_; }
    CardCounterFilters& Filters() { return filters_; }

    QAction* mnuTableau = nullptr;
    QAction* mnuStock = nullptr;
    QAction* mnuInverted = nullptr;
    QAction* mnuHighLight = nullptr;
    QPushButton* btnOptions = nullptr;
    QMenu* popCardCounter = nullptr;

    // The grid's geometry: rows 18 pixels apart from 3, cells 14 pixels apart from 16.
    static int RowTop(int row) { return 18 * row + 3; }
    static int CellLeft(int rank) { return 14 * rank + 2; }
    static constexpr int RowHeight = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FilterChanged(QAction* item);
    CardCounterGrid grid_;
    CardCounterFilters filters_;
    QWidget* mainWindow_;
    int highlightedCard_ = -1;
    bool placed_ = false;
    int highlightX_ = 0;
    int highlightY_ = 0;
};

// Where the card counter first shows: right of the main window's frame when the screen has room
// there, else inside the frame's right edge; at the table's top either way, and on the screen.
QPoint CardCounterFirstPlace(const QRect& mainFrame, int tableTop, const QSize& size, const QRect& screen);

// The one card counter of the run (nullptr before the main window creates it).
TfrmCardCounter* frmCardCounter();
void SetCardCounterWindow(TfrmCardCounter* window);
