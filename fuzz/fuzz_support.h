#pragma once
// Shared by the fuzz targets: the readers take file names, so each input is written to a file in
// a folder of the fuzzing process (in memory under /dev/shm when there is one), and the messages
// a reader shows are counted instead of printed.

// own
#include "core/services/services.h"

// std
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

class QuietMessages final : public IMessageBoxes {
public:
    MessageResult Show(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override
    {
        ++shown;
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::Yes
                                                                                          : MessageResult::Ok;
    }
    void Beep() override {}
    int shown = 0;
};

// The fuzzing process's folder, ending with "/"; made on first use, with the quiet messages
// installed.
inline const std::string& FuzzFolder()
{
    static const std::string folder = [] {
        static QuietMessages messages;
        Services::SetMessages(&messages);
        std::string pattern = (::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        pattern += "/quorvane-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern + "/";
    }();
    return folder;
}

// Writes the input to FuzzFolder() + name (replaced) and answers the path.
inline std::string WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        std::abort();
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return path;
}

// Removes the files a reader left in FuzzFolder() (copies of damaged files kept aside, repaired
// files), so that each input starts from an empty folder and the folder does not fill up.
inline void RemoveFuzzFiles()
{
    DIR* dir = ::opendir(FuzzFolder().c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_type == DT_REG || entry->d_type == DT_LNK)
            ::unlink((FuzzFolder() + entry->d_name).c_str());
    }
    ::closedir(dir);
}
