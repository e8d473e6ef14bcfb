// own
#include "table/drawing/table_painter.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "core/services/special_families_services.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_model.h"
#include "platform/busy_guard.h"
#include "platform/input_gate.h"
#include "platform/waits.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/background.h"
#include "table/drawing/card_corners.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/highlight_marks.h"
#include "table/drawing/pile_drawing.h"
#include "table/drawing/table_surfaces.h"
#include "table/layouts/pile_layout.h"
#include "table/motion/scroll_view.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"

// Qt
#include <QCoreApplication>

// std
#include <algorithm>
#include <optional>

namespace {

const std::string& PainterPile(const PileList& piles, int index)
{
    static const std::string empty;
    if (index < 0 || index >= static_cast<int>(piles.size()))
        return empty;
    return piles[static_cast<std::size_t>(index)];
}

int PainterCardCount(const std::string& pile) { return static_cast<int>(pile.size() / 3); }

// Between two cards: waiting events (paints, timers) go through while the player's input is
// dropped, and only then; a drawing that runs without the gate runs to its end untouched.
void LetWaitingEventsThrough()
{
    if (InputGate::Instance().Mode() != InputMode::DropInput)
        return;
    QCoreApplication::processEvents();
    Services::MainWindow().UpdateMainWindow();
}

int StockGroupKind(int i) { return i == 0 ? PileKind::Stock : (i == 1 ? PileKind::Waste : PileKind::SecondWaste); }

bool StockGroupFaceDown(int i)
{
    if (i == 0)
        return GameParams.StockFaceDown() != 0;
    if (i == 1)
        return GameParams.WasteFaceDown() != 0;
    return GameParams.SecondWasteFaceDown() != 0;
}

bool FliesFromBelowTheWindow()
{
    const int family = GameParams.SpecialFamily();
    return family == Family::GapsScored || family == Family::GapsColumnSums || IsChessBoardFamily(family);
}

// A white arrow pointing right, pen width 3, from x1 to x2 at height y (window coordinates), on
// the window and into TableBuffer; the canvases' pens are left as they were.
void DrawRightArrow(int x1, int y, int x2)
{
    std::vector<Canvas*> targets;
    if (Canvas* window = WindowCanvas())
        targets.push_back(window);
    targets.push_back(&TableBuffer.GetCanvas());
    for (Canvas* canvas : targets) {
        const Pen kept = canvas->pen;
        canvas->pen = Pen{ColourWhite, PenStyle::Solid, 3};
        canvas->MoveTo(x1, y);
        canvas->LineTo(x2, y);
        canvas->MoveTo(x2 - 2, y - 1);
        canvas->LineTo(x2 - 12, y - 6);
        canvas->MoveTo(x2 - 2, y);
        canvas->LineTo(x2 - 12, y + 5);
        canvas->pen = kept;
    }
}

void DrawSpecialFamilyDecorations(Canvas& canvas)
{
    ISpecialFamilies& families = Services::SpecialFamilies();
    const int family = GameParams.SpecialFamily();
    if (family == Family::PokerSquaresA || family == Family::PokerSquaresB) {
        families.DrawPokerPanel(WindowCanvas());
        families.ScorePokerSquares(&canvas, -1);
    } else if (family == Family::FoundationStepLabels || family == Family::FoundationSumLabels) {
        families.DrawFoundationNextRanks();
    } else if (family == Family::TwentyCount) {
        families.DrawTwentyCounter();
    } else if (family == Family::SingleFoundationCount) {
        families.DrawSingleFoundationNextRank();
    } else if (GameParams.FoundationBuildRule(0) == 72 || GameParams.FoundationBuildRule(0) == 75) {
        // Both joker rules show the joker's value over the foundations (as the score's update does).
        MainGame->JokerLabelKey() = -1;
        families.ShowJokerValues();
    } else if (family == Family::ClockRotation) {
        // These steps run with the player's input let through, whatever the caller holds back.
        ScopedInputMode normalInput(InputMode::Normal);
        families.DrawPileNumbers(4);
        families.AdvanceClockRotation(12);
    } else if (family == Family::PileProgress) {
        families.DrawPileProgress();
    } else if (family == Family::StockToRankPiles) {
        families.DrawPileNumbers(4);
    } else if (family == Family::RowSums) {
        families.DrawRowSums();
    } else if (family == Family::FiveCardSum) {
        families.DrawSumTarget();
    } else if (family == Family::BaccaratPoints) {
        families.ShowBaccaratScore(PainterPile(TableauPiles, 0) + PainterPile(TableauPiles, 1) +
                                   PainterPile(TableauPiles, 2));
    } else if (family == Family::SuitIndicator) {
        families.DrawSuitIndicator(&canvas, MainGame->SpecialCounters(0));
    } else if (family == Family::FoundationNextCards) {
        families.DrawFoundationNextCards(-1);
    } else if (GameParams.TableauLayout() == 172) {
        // Layout 172 points from its grid to the foundation beside it; drawn with the table at
        // scroll position 0.
        DrawRightArrow(TableauX[5] + CardWidth + 5, TableauY[5] + CardHeight / 2, TableauX[5] + CardWidth + 25);
    } else if (family == Family::CribbageHands) {
        families.DrawCribbageLabels(&canvas);
    } else if (family == Family::AscendingDescending) {
        families.DrawDirectionLabels();
    } else if (family == Family::ClockRows) {
        families.DrawRowNumbersAndSuits();
    }
}

// The deal's source pile drawn again on the window and in TableBuffer, where the deck covered it.
void RedrawDealSource(const DealStart& start)
{
    std::vector<Canvas*> targets;
    if (Canvas* window = WindowCanvas())
        targets.push_back(window);
    targets.push_back(&TableBuffer.GetCanvas());
    const int fx = start.x;
    const int fy = start.y;
    for (Canvas* target : targets) {
        Canvas& canvas = *target;
        switch (start.source) {
            case DealSource::None:
                if (GameParams.StockFaceDown() == 0 && !PainterPile(StockPiles, 0).empty())
                    DrawCard(PileTopCard(StockPiles[0]), MainGame->StockLeft(0), MainGame->StockTop(0), PileKind::Stock,
                             -1, canvas, true);
                break;
            case DealSource::Stock:
                if (PainterPile(StockPiles, 0).empty())
                    DrawEmptyPosition(EmptyPlaceKind::Stock, fx, fy, -1, canvas);
                else
                    // The deck's back may cover what the stack edges of the waste erased.
                    DrawStockGroupPiles(canvas);
                break;
            case DealSource::FirstReserve:
                if (!PainterPile(ReservePiles, 0).empty())
                    DrawCard(PileTopCard(ReservePiles[0]), fx, fy, PileKind::Reserve, 0, canvas, false);
                else
                    DrawEmptyPosition(EmptyPlaceKind::Reserve, fx, fy, 0, canvas);
                break;
            case DealSource::SecondWaste:
                if (!PainterPile(StockPiles, 2).empty())
                    DrawCard(PileTopCard(StockPiles[2]), fx, fy, PileKind::SecondWaste, 0, canvas, false);
                else
                    DrawEmptyPosition(EmptyPlaceKind::SecondWaste, fx, fy, 0, canvas);
                break;
            case DealSource::FirstFoundation: {
                const std::string& pile = PainterPile(FoundationPiles, 0);
                if (!pile.empty()) {
                    DrawCard(PileTopCard(pile), fx, fy, PileKind::Foundation, 0, canvas, true);
                    if (GameParams.FoundationFanType() != 7 && PainterCardCount(pile) == 1)
                        RestoreCardCornersOnCanvas(
                            canvas, CardRectAt(MainGame->FoundationCopyX(0), MainGame->FoundationCopyScrolledY(0)));
                } else {
                    DrawEmptyPosition(EmptyPlaceKind::Foundation, fx, fy, 0, canvas);
                }
                break;
            }
            case DealSource::Waste:
                if (!PainterPile(StockPiles, 1).empty()) {
                    // With its stack edges, as the whole table draws it: the deck lay at the
                    // waste's displaced place and took the clean table's corners there.
                    DrawStockGroupPiles(canvas);
                } else {
                    // The waste's own place holder: the stock's would show a stock where there is
                    // none.
                    DrawEmptyPosition(EmptyPlaceKind::Waste, fx, fy, -1, canvas);
                }
                break;
            case DealSource::FirstTableauPile:
                if (!PainterPile(TableauPiles, 0).empty()) {
                    // The deck lay at the pile's first place, which may be a gap (the grids dealt
                    // with gaps): the place is bare table before the pile is drawn again.
                    if (PainterPile(TableauPiles, 0).rfind("000", 0) == 0)
                        EraseFromBackground(canvas, CardRectAt(fx, fy));
                    RedrawPile("Fila01", fx, fy, false, canvas);
                } else {
                    DrawEmptyPosition(EmptyPlaceKind::Tableau, fx, fy, -1, canvas);
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace

void DrawStockGroupPiles(Canvas& canvas)
{
    if (!MainGame)
        return;
    for (int i = 0; i < 3; ++i) {
        if (!IsOnTable(MainGame->StockLeft(i)))
            continue;
        const std::string& pile = PainterPile(StockPiles, i);
        DrawStackDepth(canvas, StackGroup::StockGroup, i, static_cast<int>(pile.size()), true, false);
        const int x = MainGame->StockLeft(i);
        const int y = MainGame->StockTop(i);
        bool faceDrawn = false;
        if (pile.empty()) {
            const int kind =
                i == 0 ? EmptyPlaceKind::Stock : (i == 1 ? EmptyPlaceKind::Waste : EmptyPlaceKind::SecondWaste);
            DrawEmptyPosition(kind, x, y, -1, canvas);
        } else if (StockGroupFaceDown(i)) {
            DrawCardBack(x, y, CardHeight, canvas, true);
        } else {
            DrawCard(PileTopCard(pile), x, y, StockGroupKind(i), -1, canvas, true);
            faceDrawn = true;
        }
        const PixelRect copy = CardRectAt(MainGame->StockCopyX(i), MainGame->StockCopyScrolledY(i));
        if (PainterCardCount(pile) == 1 && (i == 0 || faceDrawn)) {
            RestoreCardCornersOnCanvas(canvas, copy);
        } else if (!pile.empty()) {
            // Where the edge strips meet, as the pile's own redraw leaves it.
            Canvas& background = TableBackground.GetCanvas();
            CopyBottomRightCornerPixels(background, CanvasRect(background, copy), canvas, CanvasRect(canvas, copy));
        }
    }
}

void DrawStockAndFoundations(Canvas& canvas)
{
    if (!MainGame)
        return;
    DrawStockGroupPiles(canvas);
    const int fan = GameParams.FoundationFanType();
    for (int i = 0; i < 16; ++i) {
        if (!IsOnTable(MainGame->FoundationLeft(i)))
            continue;
        const std::string& pile = PainterPile(FoundationPiles, i);
        bool depth = false;
        if (fan != 2 && fan != 7) {
            DrawStackDepth(canvas, StackGroup::Foundations, i, static_cast<int>(pile.size()), true, false);
            depth = true;
        }
        for (int p = 0; p <= PainterCardCount(pile); ++p) {
            DrawPileCard("Dest", pile, PileKind::Foundation, i, p, 0, 0, MainGame->FoundationLeft(i),
                         MainGame->FoundationTop(i), false, canvas, false, depth);
            LetWaitingEventsThrough();
        }
        if (PainterCardCount(pile) == 1)
            RestoreCardCornersOnCanvas(canvas,
                                       CardRectAt(MainGame->FoundationCopyX(i), MainGame->FoundationCopyScrolledY(i)));
    }
}

DealStart ChooseDealSource()
{
    DealStart start;
    if (!MainGame)
        return start;
    start = {DealSource::Stock, MainGame->StockLeft(0), MainGame->StockTop(0)};
    if (MainGame->StockLeft(0) < 0 || (PainterPile(StockPiles, 0).empty() && !PainterPile(StockPiles, 1).empty()))
        start = {DealSource::Waste, MainGame->StockLeft(1), MainGame->StockTop(1)};
    // The candidates in turn while the start is still off the table; the last one ends the search.
    const auto candidate = [](int step) -> std::optional<DealStart> {
        switch (step) {
            case 0:
                if (PainterCardCount(PainterPile(ReservePiles, 0)) > 1)
                    return std::nullopt;
                return DealStart{DealSource::FirstReserve, MainGame->ReserveLeft(0), MainGame->ReserveTop(0)};
            case 1:
                return DealStart{DealSource::SecondWaste, MainGame->StockLeft(2), MainGame->StockTop(2)};
            case 2:
                return DealStart{DealSource::FirstFoundation, MainGame->FoundationLeft(0), MainGame->FoundationTop(0)};
            default:
                if (FliesFromBelowTheWindow()) {
                    IMainWindowServices& window = Services::MainWindow();
                    return DealStart{DealSource::FirstTableauPile, (window.WindowWidth() - CardWidth) / 2,
                                     window.WindowHeight() + 10};
                }
                return DealStart{DealSource::FirstTableauPile, TableauSlotLeft(0), TableauSlotTop(0)};
        }
    };
    for (int step = 0; start.x < 0 && step < 4; ++step)
        if (const std::optional<DealStart> next = candidate(step))
            start = *next;
    if (start.x < 0)
        start = {};
    return start;
}

void DrawTable(Canvas& canvas, bool animate)
{
    if (GetSharedFlag(SharedFlags::GameInProgress) == 0 || !MainGame)
        return;
    std::optional<ScopedBusy> busy;
    if (animate)
        busy.emplace();

    IMainWindowServices& window = Services::MainWindow();
    ScrollBarState bar = window.GetTableScrollBar();
    bar.position = 0;
    window.SetTableScrollBar(bar);
    ApplyTableScroll(false, false);
    MainGame->TableBottom() = 0;

    const int tableauCount = std::clamp(GameParams.TableauCount(), 0, 40);
    const int reserveCount = std::clamp(GameParams.ReserveCount(), 0, 16);
    bool hasCards = false;
    for (int i = 0; i < tableauCount && !hasCards; ++i)
        hasCards = !PainterPile(TableauPiles, i).empty();
    for (int i = 0; i < reserveCount && !hasCards; ++i)
        hasCards = !PainterPile(ReservePiles, i).empty();

    if (animate && GameParams.TableauFanType() != FanType::SideBySide) {
        // The window showed the back buffer before the deal: the empty places are drawn once, into
        // the buffer, and the window is shown what changed there.
        DrawEmptyTableauAndReserves(TableBuffer.GetCanvas());
        if (&canvas != &TableBuffer.GetCanvas())
            PresentBackBuffer();
    }
    DrawStockAndFoundations(TableBuffer.GetCanvas());

    DealStart start;
    const bool dealing = animate && hasCards;
    if (dealing) {
        start = ChooseDealSource();
        const bool restoreStart = start.source > DealSource::Stock ||
                                  (start.source == DealSource::Stock && PainterPile(StockPiles, 0).empty());
        if (start.source != DealSource::None) {
            // The deck lies at the source while the cards fly out of it.
            DrawCardBack(start.x, start.y, CardHeight, TableBuffer.GetCanvas(), true);
            PresentBackBuffer();
            if (restoreStart)
                RestoreCardCornersOnCanvas(canvas, CardRectAt(start.x, start.y));
        }
        window.UpdateMainWindow();
        BusyWaitAlt(100);
        PlaySoundLooped("Shuffle", GetSetting(SettingsRecord::Sounds_Shuffle) == "Y");
    } else if (&canvas != &TableBuffer.GetCanvas()) {
        // Drawn on the back buffer above already.
        DrawStockAndFoundations(canvas);
    }
    const bool restoreStart = dealing && (start.source > DealSource::Stock ||
                                          (start.source == DealSource::Stock && PainterPile(StockPiles, 0).empty()));

    for (int i = 0; i < reserveCount; ++i) {
        if (!IsOnTable(MainGame->ReserveLeft(i)) || (dealing && i == 0 && start.source == DealSource::FirstReserve))
            continue;
        const std::string pile = PainterPile(ReservePiles, i);
        for (int p = 0; p <= PainterCardCount(pile); ++p) {
            DrawPileCard("Appogg", pile, PileKind::Reserve, i, p, start.x, start.y, MainGame->ReserveLeft(i),
                         MainGame->ReserveTop(i), dealing, canvas, restoreStart, false);
            LetWaitingEventsThrough();
        }
    }

    const int longest = LongestTableauPile();
    const auto drawTableauCard = [&](int i, int p) {
        const std::string name = NumberedPileName("Fila", i + 1);
        const int x = PileCardLeft(name, i, 0, false);
        if (!IsOnTable(x))
            return;
        DrawPileCard("Fila", PainterPile(TableauPiles, i), PileKind::Tableau, i, p, start.x, start.y, x,
                     TableauSlotTop(i), dealing, canvas, restoreStart, false);
        LetWaitingEventsThrough();
    };
    if (GameParams.DealOrder() != 0) {
        for (int i = 0; i < tableauCount; ++i)
            for (int p = 0; p <= longest; ++p)
                drawTableauCard(i, p);
    } else {
        for (int p = 0; p <= longest; ++p)
            for (int i = 0; i < tableauCount; ++i)
                if (!(dealing && i == 0 && start.source == DealSource::FirstTableauPile))
                    drawTableauCard(i, p);
    }

    if (dealing) {
        StopSounds();
        RedrawDealSource(start);
        // Each card was drawn into the back buffer as the whole table draws it once its flight had
        // ended; the window shows that now (a flight's picture keeps the corners it flew with).
        if (&canvas != &TableBuffer.GetCanvas())
            PresentBackBuffer();
    }
    DrawSpecialFamilyDecorations(canvas);
    AdjustTableScrollBar();
    if (MainGame->HighlightFoundationMark() != 0)
        MarkFullFoundations(-1);
    MainGame->TableReady() = 1;
    if (GameParams.SpecialFamily() == Family::GapsColumnSums) {
        // The score of the columns adding up to 30, and their boxes under the grid, now that the
        // table is ready; run with the player's input let through, whatever the caller holds back.
        ScopedInputMode normalInput(InputMode::Normal);
        UpdateScore();
    }
}

void RedrawTable()
{
    LayoutTable();
    PaintConfiguredBackground(TableBuffer.GetCanvas());
    DrawTable(TableBuffer.GetCanvas(), false);
    PresentBackBuffer();
    if (std::any_of(TableauPiles.begin(), TableauPiles.end(), [](const std::string& pile) { return !pile.empty(); })) {
        DrawSelectedCards(TableBuffer.GetCanvas(), false);
        if (Canvas* window = WindowCanvas())
            DrawSelectedCards(*window, true);
    }
    if (MainGame && MainGame->ClickToMoveNow() == 1 && MainGame->ClickSelectedCard() != 0) {
        MainGame->ClickSelectedCard() = 0;
        MainGame->ClickStep() = 0;
    }
    Services::MainWindow().UpdateMainWindow();
}
