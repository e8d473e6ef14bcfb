// own
#include "records/statistics/progress_chart.h"
#include "core/text/number_format.h"
#include "core/text/record_name.h"
#include "core/files/safe_file.h"
#include "records/statistics/progress_file.h"
#include "records/files/record_context.h"

// std
#include <cmath>
#include <sys/stat.h>

namespace {

struct ProgressRecordView {
    std::string key;  // "yyyymm"
    bool won = false;
};

ProgressRecordView ProgressRecordAt(const std::string& records, std::size_t index)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(records.data()) + index * ProgressRecordSize;
    return {ProgressDateKey(bytes[2], bytes[3]), bytes[3] > 100};
}

bool ProgressKeyInRange(const std::string& key, const ProgressRange& range)
{
    return range.from.empty() || (key >= range.from && key <= range.to);
}

void AddProgressPoint(ProgressPoints& points, const std::string& key, long long won, long long lost)
{
    points.labels.push_back(FormatProgressMonth(key));
    points.values.push_back(FormatWonPercent(won, lost));
}

std::size_t ProgressStep(std::size_t count, int points)
{
    const auto wanted = static_cast<std::size_t>(points > 0 ? points : 1);
    return count > wanted ? count / wanted : 1;
}

std::string ProgressFileBytesOf(const std::string& player)
{
    if (!IsValidRecordName(player))
        return {};
    const auto path = RecordFilePath(ProgressFileName(player));
    if (!path)
        return {};
    struct stat st {};
    if (::stat(NativePath(*path).c_str(), &st) != 0)
        BuildProgressFile(player);
    return ReadFileBytes(*path, FileLinks::Refuse, FileReadLimit::Progress).value_or(std::string());
}

}  // namespace

std::string ProgressDateKey(unsigned char yearByte, unsigned char monthByte)
{
    const int month = monthByte > 100 ? monthByte - 100 : monthByte - 50;
    if (yearByte < 33 || yearByte > 33 + 99 || month < 1 || month > 12)
        return {};
    return "20" + IntToStrPadded(yearByte - 33, 2) + IntToStrPadded(month, 2);
}

std::string FormatProgressMonth(const std::string& key)
{
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (key.size() != 6)
        return {};
    const int month = std::atoi(key.substr(4, 2).c_str());
    if (month < 1 || month > 12)
        return {};
    return std::string(kMonths[month - 1]) + " " + key.substr(2, 2);
}

double FormatWonPercent(long long won, long long lost)
{
    if (won <= 0 || won + lost <= 0)
        return 0;
    return std::round(static_cast<double>(won) * 1000.0 / static_cast<double>(won + lost)) / 10.0;
}

ProgressPoints GameProgressPointsOf(const std::string& records, int points, const std::string& gameCode,
                                    const ProgressRange& range)
{
    ProgressPoints result;
    const auto codeChars = EncodeGameCodeChars(gameCode);
    if (!codeChars)
        return result;
    std::vector<ProgressRecordView> kept;
    const std::size_t count = records.size() / ProgressRecordSize;
    for (std::size_t i = 0; i < count; ++i) {
        if (records.compare(i * ProgressRecordSize, 2, *codeChars) != 0)
            continue;
        ProgressRecordView record = ProgressRecordAt(records, i);
        if (record.key.empty() || !ProgressKeyInRange(record.key, range))
            continue;
        kept.push_back(std::move(record));
    }
    if (kept.empty())
        return result;
    const std::size_t step = ProgressStep(kept.size(), points);
    long long won = 0;
    long long lost = 0;
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
        (kept[i].won ? won : lost) += 1;
        if (i % step == 0)
            AddProgressPoint(result, kept[i].key, won, lost);
    }
    (kept.back().won ? won : lost) += 1;
    AddProgressPoint(result, kept.back().key, won, lost);
    result.firstMonth = kept.front().key;
    result.lastMonth = kept.back().key;
    return result;
}

ProgressPoints AllProgressPointsOf(const std::string& records, int points, const ProgressRange& range)
{
    ProgressPoints result;
    const std::size_t count = records.size() / ProgressRecordSize;
    if (count == 0)
        return result;
    const std::size_t step = ProgressStep(count, points);
    long long won = 0;
    long long lost = 0;
    std::string lastSampleKey;
    for (std::size_t i = 0; i < count; ++i) {
        const ProgressRecordView record = ProgressRecordAt(records, i);
        (record.won ? won : lost) += 1;
        if (i % step != 0)
            continue;
        lastSampleKey = record.key;
        if (!record.key.empty() && ProgressKeyInRange(record.key, range))
            AddProgressPoint(result, record.key, won, lost);
    }
    const ProgressRecordView last = ProgressRecordAt(records, count - 1);
    if ((count - 1) % step != 0 && !result.values.empty() && !last.key.empty() && ProgressKeyInRange(last.key, range))
        AddProgressPoint(result, last.key, won, lost);
    result.firstMonth = ProgressRecordAt(records, 0).key;
    result.lastMonth = result.values.empty() ? lastSampleKey : last.key;
    return result;
}

ProgressPoints ReadGameProgressPoints(int points, int gameCode, const std::string& player, const ProgressRange& range)
{
    return GameProgressPointsOf(ProgressFileBytesOf(player), points, IntToStrPadded(gameCode, 4), range);
}

ProgressPoints ReadAllProgressPoints(int points, const std::string& player, const ProgressRange& range)
{
    return AllProgressPointsOf(ProgressFileBytesOf(player), points, range);
}

std::vector<std::string> ShownProgressLabels(const std::vector<std::string>& labels)
{
    std::vector<std::string> shown(labels.size());
    std::string lastShown;
    const std::size_t middle = labels.size() / 2;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const bool marked = i == 0 || i == middle || i + 1 == labels.size();
        if (marked && labels[i] != lastShown) {
            shown[i] = labels[i];
            lastShown = labels[i];
        }
    }
    return shown;
}
