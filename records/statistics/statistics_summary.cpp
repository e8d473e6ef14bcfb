// own
#include "records/statistics/statistics_summary.h"
#include "core/text/text_helpers.h"

// std
#include <cmath>

std::string FormatPercentShort(double value)
{
    // Built from whole tenths: the C library's number texts follow the process locale.
    const long long tenths = std::llround(value * 10.0);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
    if (magnitude % 10 != 0)
        text += "." + std::to_string(magnitude % 10);
    return text;
}

std::string FormatPercentInBrackets(double value) { return "(" + FormatPercentShort(value) + "%)"; }

double LostPercentage(std::int64_t won, std::int64_t lost)
{
    if (won + lost <= 0)
        return 0;
    return std::round((100.0 - Percentage(won, lost)) * 10.0) / 10.0;
}

bool ReadReferencePair(const std::string& pairLine, std::int64_t& a, std::int64_t& b)
{
    if (pairLine.size() < 20)
        return false;
    const std::string first = pairLine.substr(0, 10);
    const std::string second = pairLine.substr(10, 10);
    const auto readNumber = [](const std::string& text, std::int64_t& out) {
        const bool negative = !text.empty() && text[0] == '-';
        const std::string digits = negative ? text.substr(1) : text;
        if (digits.empty() || !IsAllDigits(digits))
            return false;
        out = std::stoll(digits) * (negative ? -1 : 1);
        return true;
    };
    return readNumber(first, a) && readNumber(second, b);
}

double ReferencePercentage(const std::string& pairLine)
{
    std::int64_t a = 0;
    std::int64_t b = 0;
    if (!ReadReferencePair(pairLine, a, b) || a < 0 || b <= 0)
        return 0;
    return Percentage(a, b - a);
}

StatReference StatReferenceOf(std::int64_t wins, std::int64_t mostWins, std::int64_t deals)
{
    if (deals <= 0 || wins < 0 || mostWins < wins || mostWins > deals)
        return {};
    return {Percentage(wins, deals - wins), Percentage(mostWins, deals - mostWins)};
}

std::string FormatStatReference(const StatReference& reference)
{
    return reference.Decided() ? FormatPercentShort(reference.low)
                               : FormatPercentShort(reference.low) + " - " + FormatPercentShort(reference.high);
}

bool StatListRowKept(StatListFilter filter, const GameStatRecord& record, double yours, const StatReference& reference)
{
    switch (filter) {
        case StatListFilter::All:
            return true;
        case StatListFilter::Won:
            return record.Won > 0;
        case StatListFilter::NotWon:
            return record.Won == 0 && record.Lost > 0;
        case StatListFilter::OverAverage:
            return yours >= reference.high;
        case StatListFilter::UnderAverage:
            return yours < reference.low;
        case StatListFilter::NotPlayed:
            return record.Won == 0 && record.Lost == 0;
    }
    return false;
}

StatTotals SumStatTotals(const std::vector<GameStatRecord>& records, const std::vector<StatReference>& references)
{
    StatTotals totals;
    double own = 0;
    StatReference reference;
    for (std::size_t i = 0; i < records.size(); ++i) {
        totals.won += records[i].Won;
        totals.lost += records[i].Lost;
        own += Percentage(records[i].Won, records[i].Lost);
        if (i < references.size()) {
            reference.low += references[i].low;
            reference.high += references[i].high;
        }
    }
    if (!records.empty()) {
        const auto count = static_cast<double>(records.size());
        totals.ownAverage = own / count;
        totals.referenceAverage = {reference.low / count, reference.high / count};
    }
    return totals;
}

namespace {

StatShares StatSharesOfCounts(const std::vector<int>& counts)
{
    StatShares shares;
    shares.counts = counts;
    shares.percents.assign(counts.size(), 0);
    int total = 0;
    for (int count : counts)
        total += count;
    if (total == 0 || counts.empty())
        return shares;
    double others = 0;
    for (std::size_t i = 0; i + 1 < counts.size(); ++i) {
        shares.percents[i] = Percentage(counts[i], total - counts[i]);
        others += shares.percents[i];
    }
    shares.percents.back() = std::round((100.0 - others) * 10.0) / 10.0;
    return shares;
}

}  // namespace

StatShares WonShares(const std::vector<GameStatRecord>& records)
{
    int won = 0;
    int notWon = 0;
    int notPlayed = 0;
    for (const GameStatRecord& record : records) {
        if (record.Won > 0)
            ++won;
        else if (record.Lost > 0)
            ++notWon;
        else
            ++notPlayed;
    }
    return StatSharesOfCounts({won, notWon, notPlayed});
}

StatShares AverageShares(const std::vector<GameStatRecord>& records, const std::vector<StatReference>& references)
{
    int over = 0;
    int under = 0;
    int between = 0;
    int notPlayed = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StatReference reference = i < references.size() ? references[i] : StatReference();
        const double yours = Percentage(records[i].Won, records[i].Lost);
        if (records[i].Won == 0 && records[i].Lost == 0)
            ++notPlayed;
        else if (yours >= reference.high)
            ++over;
        else if (yours < reference.low)
            ++under;
        else
            ++between;
    }
    return StatSharesOfCounts({over, under, between, notPlayed});
}

std::int64_t PlayerComparisonValue(int kind, const GameStatRecord& record)
{
    const std::int64_t played = record.Won + record.Lost;
    switch (kind) {
        case 0:
            return played > 0 ? static_cast<std::int64_t>(
                                    static_cast<double>(record.Won) * 100.0 / static_cast<double>(played) + 0.5)
                              : 0;
        case 1:
            return record.Won;
        default:
            return played > 0 ? record.TotalScore / played : 0;
    }
}

std::vector<std::size_t> PlayerComparisonBars(const std::vector<std::int64_t>& values)
{
    // Each player goes before the first entry with a larger value: equal values keep the list order.
    std::vector<std::size_t> ascending;
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto place = ascending.begin();
        while (place != ascending.end() && values[*place] <= values[i])
            ++place;
        ascending.insert(place, i);
    }
    std::vector<std::size_t> bars;
    for (auto it = ascending.rbegin(); it != ascending.rend() && bars.size() < 5; ++it)
        bars.push_back(*it);
    return bars;
}
