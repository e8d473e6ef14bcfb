// own
#include "engine/implemented_codes.h"

// std
#include <algorithm>
#include <iterator>

namespace {

// clang-format off
constexpr ImplementedCodes ImplementedCodeRows[] = {
    // Tableau layout codes. The generic section places the tableau by these; a code from 051 on
    // needs its block in RunLayoutBlock (table/layout_blocks.cpp).
    {CodeKind::TableauLayout, 1, 3, "one row spread over the width / centred / beside the stock"},
    {CodeKind::TableauLayout, 10, 15, "rows from the left, beside the stock, fixed margin, spread"},
    {CodeKind::TableauLayout, 18, 18, "rows centred in the play area"},
    {CodeKind::TableauLayout, 20, 20, "centred under the foundations"},
    {CodeKind::TableauLayout, 21, 21, "beside the stock group"},

    // Building-rule codes (engine/building_rules.cpp; codes 5 and above with a test of their own
    // plug into CheckSpecialBuildingRule, engine/special_building_rules.cpp).
    {CodeKind::BuildingRule, 0, 3, "in suit, same colour, any suit, alternating colours"},
    {CodeKind::BuildingRule, 4, 4, "no building"},

    // Foundation-only rules (CanPlaceOnFoundation, engine/move_legality.cpp).
    {CodeKind::FoundationOnlyRule, 10, 10, "only a queen onto the empty foundation"},
    {CodeKind::FoundationOnlyRule, 22, 22, "no ace; a card while a column shows a higher one of its suit"},

    // Reserve rules (ReserveRuleAccepts, engine/move_legality.cpp). Rule 81 tests building code
    // 81 and joins when that code does.
    {CodeKind::ReserveRule, 0, 0, "a single card onto the empty reserve"},
    {CodeKind::ReserveRule, 4, 4, "nothing"},
    {CodeKind::ReserveRule, 8, 9, "kings while the first holds fewer than 3; a face card"},
    {CodeKind::ReserveRule, 12, 13, "any card or run; a card while the first holds fewer than 5"},
    {CodeKind::ReserveRule, 85, 85, "only the waste card"},
    {CodeKind::ReserveRule, 88, 90, "a jack, queen or king onto the empty reserve"},
    {CodeKind::ReserveRule, 103, 103, "a free card onto the empty reserve"},
    {CodeKind::ReserveRule, 107, 107, "aces in alternating colours"},
    {CodeKind::ReserveRule, 119, 119, "the queen of its foundation's suit"},
    {CodeKind::ReserveRule, 145, 146, "up in suit; the waste card after a stock pass"},
    {CodeKind::ReserveRule, 154, 154, "no card from a reserve or column, for three stock passes"},
    {CodeKind::ReserveRule, 161, 161, "while the stock holds cards and the waste rule allows"},
    {CodeKind::ReserveRule, 193, 193, "in suit, pairs adding up to 13"},

    // Special families.
    {CodeKind::SpecialFamily, 0, 0, "the plain game"},
};
// clang-format on

}  // namespace

std::span<const ImplementedCodes> ImplementedCodeTable() { return ImplementedCodeRows; }

bool IsCodeImplemented(CodeKind kind, int code)
{
    return std::any_of(std::begin(ImplementedCodeRows), std::end(ImplementedCodeRows),
                       [&](const ImplementedCodes& row) { return row.kind == kind && code >= row.first && code <= row.last; });
}
