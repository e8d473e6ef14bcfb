// own
#include "core/files/stale_temporaries.h"
#include "core/files/safe_file.h"

// std
#include <cctype>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

// The file itself, or a copy of it kept aside: "<name>.<mark>-...".
bool NamesOurFile(const std::string& target, const std::function<bool(const std::string& name)>& ours)
{
    if (ours(target))
        return true;
    for (std::size_t dot = target.find('.'); dot != std::string::npos; dot = target.find('.', dot + 1)) {
        const std::size_t dash = target.find('-', dot);
        if (dash != std::string::npos && target.find('.', dot + 1) > dash && ours(target.substr(0, dot)))
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> TemporaryFileTarget(const std::string& entry)
{
    const std::size_t mark = std::char_traits<char>::length(kTemporaryMark);
    if (entry.size() <= mark + kTemporaryLetters)
        return std::nullopt;
    const std::size_t at = entry.size() - kTemporaryLetters - mark;
    if (entry.compare(at, mark, kTemporaryMark) != 0)
        return std::nullopt;
    for (std::size_t i = at + mark; i < entry.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(entry[i])))
            return std::nullopt;
    }
    return entry.substr(0, at);
}

int RemoveStaleTemporaryFilesIn(const std::string& folder, const std::function<bool(const std::string& name)>& ours)
{
    std::string native = NativePath(folder);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    DIR* dir = ::opendir(native.c_str());
    if (dir == nullptr)
        return 0;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const auto target = TemporaryFileTarget(name);
        if (target && NamesOurFile(*target, ours))
            stale.push_back(native + "/" + name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& file : stale) {
        struct stat st {};
        // Only ordinary files: never a link or a folder that happens to carry such a name.
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(file.c_str()) == 0)
            ++removed;
    }
    return removed;
}
