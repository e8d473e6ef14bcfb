#pragma once
// Counts the saves of the files of one folder, as the kernel reports them: a file renamed into
// place (how a whole file is saved) or closed after it was opened for writing (a value written in
// place). Reads are not counted.

// std
#include <map>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

class FileSavesWatch {
public:
    explicit FileSavesWatch(const std::string& folder)
        : fd_(inotify_init1(IN_NONBLOCK)), watch_(inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE))
    {
    }
    ~FileSavesWatch() { ::close(fd_); }
    FileSavesWatch(const FileSavesWatch&) = delete;
    FileSavesWatch& operator=(const FileSavesWatch&) = delete;

    bool Watching() const { return fd_ >= 0 && watch_ >= 0; }

    // The saves of the file of that name since the last call (of either routine).
    int Saves(const std::string& name)
    {
        const auto saves = SavesByName();
        const auto it = saves.find(name);
        return it == saves.end() ? 0 : it->second;
    }

    // The saves of every file saved since the last call, by name.
    std::map<std::string, int> SavesByName()
    {
        std::map<std::string, int> saves;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    ++saves[event->name];
                at += sizeof(inotify_event) + event->len;
            }
        }
        return saves;
    }

private:
    int fd_;
    int watch_;
};
