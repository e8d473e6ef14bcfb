// own
#include "special/reversible_piles.h"
#include "core/text/code_logs.h"
#include "engine/game/main_game.h"
#include "engine/model/pile_directions.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "special/special_families.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_surfaces.h"
#include "table/layouts/label_strip.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"

// Qt
#include <QFont>
#include <QPainter>

// std
#include <string>

namespace {

constexpr int kFirstReversiblePile = 2;
constexpr int kLastReversiblePile = 9;

void DrawDirectionLabel(Canvas& canvas, int dy, int pileIndex)
{
    const int width = DirectionLabelWidth(CardWidth);
    const int left = TableauX[static_cast<std::size_t>(pileIndex)] + (CardWidth - width) / 2;
    const int top = TableauY[static_cast<std::size_t>(pileIndex)] - DirectionLabelRise;
    const PixelRect box{left, top + dy, left + width, top + dy + TextLineHeight()};
    if (PileDirection(pileIndex - kFirstReversiblePile) != 2) {
        DrawBackgroundArea(canvas, box);
        return;
    }
    canvas.pen = {ColourBlack, PenStyle::Solid, 1};
    DrawWhiteBox(canvas, box.left, box.top, box.right, box.bottom);
    // The text is clipped to the box: a wider font than the label's never spills onto the table.
    const PixelRect inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    canvas.PaintWith(inner, [&](QPainter& painter) {
        QFont font("Tahoma");
        font.setPointSize(8);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(QRect(left + 5, box.top + 1, width - 6, box.bottom - box.top - 2),
                         Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(DirectionLabelText(CardWidth)));
    });
}

class ReversiblePiles final : public FamilyModule {
public:
    const char* Name() const override { return "reversible piles"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::GetFoundationDirection, FamilyRoutine::ReversePile,
                                                  FamilyRoutine::DrawDirectionLabels};
        return owned;
    }
    int GetFoundationDirection(int n) override { return PileDirection(n); }
    void ReversePile(int pileIndex) override { ::ReversePile(pileIndex); }
    void DrawDirectionLabels() override { ::DrawDirectionLabels(); }
};

}  // namespace

int DirectionLabelWidth(int cardWidth) { return cardWidth <= 58 ? 30 : 59; }

const char* DirectionLabelText(int cardWidth) { return cardWidth <= 58 ? "Asc." : "Ascending"; }

void ReversePile(int pileIndex)
{
    if (pileIndex < kFirstReversiblePile || pileIndex > kLastReversiblePile)
        return;
    std::string& pile = TableauPiles[static_cast<std::size_t>(pileIndex)];
    if (pile.empty())
        return;
    // The table before the reversal is the undo step's snapshot; its log code turns the direction
    // back with it.
    IPlaySteps& steps = PlaySteps::Get();
    steps.PushUndoState(true, true);
    ReplaceLastGroup(PileReversalCode(pileIndex - kFirstReversiblePile));
    std::string reversed;
    reversed.reserve(pile.size());
    for (int k = PileCardCount(pile) - 1; k >= 0; --k)
        reversed += pile.substr(static_cast<std::size_t>(k) * 3, 3);
    pile = reversed;
    steps.PushUndoState(false, true);
    NoteTableChanged();
    TableServices::Get().RedrawPileAndPresent("Fila" + std::to_string(pileIndex + 1), pileIndex);
    TogglePileDirection(pileIndex - kFirstReversiblePile);
    DrawDirectionLabels();
}

void DrawDirectionLabels()
{
    for (int p = kFirstReversiblePile; p <= kLastReversiblePile; ++p) {
        if (Canvas* window = WindowCanvas())
            DrawDirectionLabel(*window, -(MainGame != nullptr ? MainGame->ScrollShift() : 0), p);
        DrawDirectionLabel(TableBuffer.GetCanvas(), 0, p);
    }
    TableServices::Get().PresentBackBuffer();
}

std::unique_ptr<FamilyModule> MakeReversiblePiles() { return std::make_unique<ReversiblePiles>(); }
