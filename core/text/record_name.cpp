// own
#include "core/text/record_name.h"
#include "core/text/text_helpers.h"

// std
#include <string>

namespace {

bool IsControlByte(unsigned char c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::optional<std::string> RecordNameProblem(const std::string& latin1Name)
{
    if (latin1Name.empty())
        return "The name is empty.";
    for (const char ch : latin1Name) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsControlByte(c))
            return "The name must not contain control characters.";
        switch (ch) {
            case '/':
            case '\\':
                return "The name must not contain \"/\" or \"\\\".";
            case '[':
            case ']':
                return "The name must not contain \"[\" or \"]\".";
            case '=':
                return "The name must not contain \"=\".";
            default:
                break;
        }
    }
    const char first = latin1Name.front();
    const char last = latin1Name.back();
    if (first == ' ' || last == ' ')
        return "The name must not begin or end with a blank.";
    if (first == '.' || last == '.')
        return "The name must not begin or end with a dot.";
    // A player's section of the overall-score file would be the file's own version section.
    if (AsciiLower(latin1Name) == "version")
        return "The name \"Version\" is kept for the record files themselves.";
    return std::nullopt;
}

bool IsValidRecordName(const std::string& latin1Name) { return !RecordNameProblem(latin1Name); }

std::optional<std::string> RecordNameProblem(const QString& name)
{
    for (const QChar ch : name) {
        if (ch.unicode() > 0xFF)
            return "The name holds a character that cannot be stored.";
    }
    const QByteArray bytes = name.toLatin1();
    return RecordNameProblem(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<std::string> PlayerNameProblem(const std::string& latin1Name)
{
    if (latin1Name.empty())
        return "Please enter at least 1 character.";
    if (!IsValidFileName(latin1Name))
        return PlayerNameCharactersMessage;
    if (latin1Name.size() > PlayerNameWidth)
        return "A Player name has at most " + std::to_string(PlayerNameWidth) + " characters.";
    if (const auto problem = RecordNameProblem(latin1Name))
        return "This Player name cannot be used. " + *problem;
    return std::nullopt;
}

std::optional<std::string> PlayerNameProblem(const QString& name)
{
    for (const QChar ch : name) {
        if (ch.unicode() > 0xFF)
            return "This Player name cannot be used. The name holds a character that cannot be stored.";
    }
    const QByteArray bytes = name.toLatin1();
    return PlayerNameProblem(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool IsValidPlayerName(const std::string& latin1Name) { return !PlayerNameProblem(latin1Name); }

std::optional<std::string> PathInFolder(const std::string& folder, const std::string& fileName)
{
    if (fileName.empty() || fileName == "." || fileName == "..")
        return std::nullopt;
    if (fileName.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return std::nullopt;
    if (folder.empty())
        return fileName;
    return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}
