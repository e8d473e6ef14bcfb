// own
#include "core/text/code_logs.h"
#include "core/cards/card_numbers.h"

namespace {

std::string g_undoLog;
std::string g_redoLog;

std::string& CodeLogText(int log) { return log == CodeLog::Undo ? g_undoLog : g_redoLog; }

// Counts the 3-digit codes of one group (the text between two commas) that equal the code.
int CountCodeInOneGroup(const std::string& group, int code)
{
    int count = 0;
    for (std::size_t i = 0; i + 3 <= group.size(); i += 3) {
        if (ParseCardCode(group.substr(i, 3)) == code)
            ++count;
    }
    return count;
}

}  // namespace

void AppendCodeGroup(int log, const std::string& group) { CodeLogText(log) += group + ","; }

void ReplaceLastGroup(int code)
{
    DropLastGroup(CodeLog::Undo);
    AppendCodeGroup(CodeLog::Undo, CardCodeText(code));
}

void DropLastGroup(int log)
{
    std::string& text = CodeLogText(log);
    if (text.size() < 2) {
        text.clear();
        return;
    }
    const auto comma = text.rfind(',', text.size() - 2);
    if (comma == std::string::npos)
        text.clear();
    else
        text.erase(comma + 1);
}

void DropGroupBeforeLast(int log)
{
    const std::string last = LastCodeGroup(log);
    DropLastGroup(log);
    DropLastGroup(log);
    AppendCodeGroup(log, last);
}

std::string LastCodeGroup(int log)
{
    std::string text = CodeLogText(log);
    if (!text.empty() && text.back() == ',')
        text.pop_back();
    const auto comma = text.rfind(',');
    return comma == std::string::npos ? text : text.substr(comma + 1);
}

int CountCodeInGroups(int log, int code)
{
    const std::string& text = CodeLogText(log);
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        auto comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        count += CountCodeInOneGroup(text.substr(start, comma - start), code);
        start = comma + 1;
    }
    return count;
}

bool CodeInLastGroup(int log, int code) { return CountCodeInOneGroup(LastCodeGroup(log), code) > 0; }

std::string GetCodeList(int log) { return CodeLogText(log); }

void SetCodeList(int log, const std::string& text) { CodeLogText(log) = text; }

void ClearCodeList(int log) { CodeLogText(log).clear(); }

int CodeListLength(int log) { return static_cast<int>(CodeLogText(log).size()); }
