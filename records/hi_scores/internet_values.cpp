// own
#include "records/hi_scores/internet_values.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/text/record_name.h"
#include "core/files/safe_file.h"
#include "core/scramblers/scrambler_constants.h"
#include "core/scramblers/scramblers.h"
#include "core/files/section_file.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/statistics/overall_score.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "records/hi_scores/version_stamp.h"

// std
#include <optional>
#include <vector>

namespace {

std::string InternetKey(const char* kind, int code) { return std::string(kind) + IntToStrPadded(code, 4); }

std::optional<GuardedValue> InternetValueOf(const std::string& stored, const std::string& key)
{
    return ReadGuardedValue(UnshiftWithOverallKey(stored), key.rfind("GL-", 0) == 0, key);
}

// Writes a new file from the damaged one with every count whose check still holds.
void RepairInternetValues(const std::string& damaged, const std::string& path)
{
    std::string bytes;
    std::vector<std::string> sections;
    ListSections(damaged, sections);
    for (const std::string& player : sections) {
        if (!IsValidRecordName(player))
            continue;
        std::vector<std::string> keys;
        ReadSectionKeys(damaged, player, keys);
        std::string lines;
        for (const std::string& key : keys) {
            if (key.size() != 7 || (key.rfind("GW-", 0) != 0 && key.rfind("GL-", 0) != 0) ||
                !IsAllDigits(key.substr(3)))
                continue;
            std::string value;
            ReadSectionValue(nullptr, damaged, player, value, "", key);
            const auto read = InternetValueOf(value, key);
            if (read && read->checked)
                lines += key + "=" + value + "\r\n";
        }
        if (!lines.empty())
            bytes += (bytes.empty() ? "[" : "\r\n[") + player + "]\r\n" + lines;
    }
    ReplaceRecordFile(path, bytes);
}

void ReportInternetValuesCorrupt(const std::string& path)
{
    const auto moved = MoveFileAside(path);
    std::string text = "It appears as if the Internet Single Game Values are incorrect or corrupted.\r";
    if (moved) {
        RepairInternetValues(*moved, path);
        text += "The file was moved aside to \"" + *moved + "\"; the counts that are still sound were kept.";
    } else {
        text += "The file \"" + path + "\" could not be moved aside and was left as it is.";
    }
    ShowInfo(text);
    Services::MainWindow().UpdateGameWindows();
}

std::optional<std::string> InternetValuesPath()
{
    // Made empty when it is missing; a file that is there is left alone.
    const auto path = RecordFilePath(InternetValuesFileName);
    if (path)
        CreateEmptyFile(*path);
    return path;
}

// Both counts of a player's game; nothing after a failed check or a failed read (both reported).
std::optional<InternetGameValues> ReadInternetPair(const std::string& path, int code, const std::string& player)
{
    const std::string zero = ShiftWithOverallKey(std::string(30, '0'));
    std::vector<std::string> values;
    const SectionRead read =
        ReadSectionValues(path, player, {InternetKey("GW-", code), InternetKey("GL-", code)}, values, {zero, zero});
    if (read.Failed()) {
        // Counts that could not be read are no zero counts: nothing is counted or shown from them.
        ShowInfo(FileReadProblem(path, read.error));
        return std::nullopt;
    }
    const auto won = values.size() == 2 ? InternetValueOf(values[0], InternetKey("GW-", code)) : std::nullopt;
    const auto lost = values.size() == 2 ? InternetValueOf(values[1], InternetKey("GL-", code)) : std::nullopt;
    if (!won || !lost || !won->checked || !lost->checked) {
        ReportInternetValuesCorrupt(path);
        return std::nullopt;
    }
    InternetGameValues pair;
    pair.won = won->value;
    pair.lost = lost->value;
    pair.plainWon = UnshiftWithOverallKey(values[0]).substr(0, 16);
    pair.plainLost = UnshiftWithOverallKey(values[1]).substr(0, 16);
    return pair;
}

bool InternetDigits(const std::string& text, std::size_t length)
{
    return text.size() == length && IsAllDigits(text);
}

}  // namespace

void UpdateInternetGameValues(int code, const std::string& player, bool won, bool reset)
{
    if (code < 0 || code > 7999 || MainGame == nullptr)
        return;
    if (!reset && (MainGame->FreshDealNumber() != 1 || MainGame->StatisticsDisabled() == 1 ||
                   MainGame->GameCounted() == 0))
        return;
    const std::string name = TrimRightSpaces(player);
    if (!IsValidRecordName(name))
        return;
    const auto path = InternetValuesPath();
    if (!path)
        return;
    const auto pair = ReadInternetPair(*path, code, name);
    if (!pair)
        return;
    const std::int64_t wonCount = reset ? 0 : pair->won + (won ? 1 : 0);
    const std::int64_t lostCount = reset ? 0 : pair->lost + (won ? 0 : 1);
    const std::string wonKey = InternetKey("GW-", code);
    const std::string lostKey = InternetKey("GL-", code);
    // Both counts in one write of the file.
    WriteSectionValues(*path, name, {wonKey, lostKey},
                       {ShiftWithOverallKey(GuardedValuePlain(wonCount, false, wonKey)),
                        ShiftWithOverallKey(GuardedValuePlain(lostCount, true, lostKey))});
}

bool ReadInternetGameValues(int code, const std::string& player, InternetGameValues& values)
{
    values = {};
    const std::string zeros(16, '0');
    values.plainWon = zeros;
    values.plainLost = zeros;
    const std::string name = TrimRightSpaces(player);
    if (code < 0 || code > 7999 || !IsValidRecordName(name))
        return true;
    const auto path = InternetValuesPath();
    if (!path)
        return true;
    const auto pair = ReadInternetPair(*path, code, name);
    if (!pair)
        return false;
    values = *pair;
    return true;
}

std::string OverallPublishCode(const std::string& player, const std::string& publishValues)
{
    const std::string name = TrimRightSpaces(player);
    // T01, T02 and T03, each shifted on its own: 28, 28 and 12 digits.
    if (!IsValidRecordName(name) || publishValues.size() != 68 ||
        !InternetDigits(UnshiftWithOverallKey(publishValues.substr(0, 28)), 28) ||
        !InternetDigits(UnshiftWithOverallKey(publishValues.substr(28, 28)), 28) ||
        !InternetDigits(UnshiftWithOverallKey(publishValues.substr(56)), 12))
        return {};
    const std::string body = ShiftWithOverallKey(PadRight(name.substr(0, 30), 30)) + publishValues;
    const std::string check = ShiftWithOverallKey(IntToStrPadded(TextChecksum(body) % 100000000, 8));
    return "2" + EncodeText64(XorEncrypt(check + body, ScramblerConstants::OverallCodeStartKey));
}

std::string SingleGamePublishCode(int code, const std::string& player, const InternetGameValues& values)
{
    const std::string name = TrimRightSpaces(player);
    if (code < 0 || code > 7999 || !IsValidRecordName(name) || !InternetDigits(values.plainWon, 16) ||
        !InternetDigits(values.plainLost, 16))
        return {};
    const std::string c = IntToStrPadded(code, 4);
    const std::string stamp = VersionStamp;
    const char* markers = ScramblerConstants::SingleGameMarkerDigits;
    std::string body = values.plainLost.substr(0, 10) + values.plainWon.substr(0, 10) + PadRight(name.substr(0, 30), 30);
    body += {markers[0], c[3], stamp[0], GuardFillerDigit(1), stamp[1], stamp[2], GuardFillerDigit(8), stamp[3],
             GuardFillerDigit(8), markers[1], GuardFillerDigit(4), c[0], GuardFillerDigit(8), c[1], c[2],
             GuardFillerDigit(2), c[3], GuardFillerDigit(8)};
    const std::string text = IntToStrPadded(TextChecksum(body) % 100000000, 8) + body;
    return "2" + EncodeText64(XorEncrypt(ShiftWithOverallKey(text), ScramblerConstants::SingleGameCodeStartKey));
}
