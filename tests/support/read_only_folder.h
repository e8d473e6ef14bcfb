#pragma once
// A folder that cannot be written for the guard's lifetime: its mode becomes 0555, and since the
// tests may run as root, whose file-access override would write anyway, the calling thread's
// effective override capabilities are dropped for that time (they stay permitted and come back
// at the end). Everything is put back when the guard ends.

// Qt
#include <QFile>

// std
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(const std::string& folder) : folder_(folder)
    {
        struct stat info {};
        EXPECT_EQ(::stat(folder_.c_str(), &info), 0) << folder_;
        mode_ = info.st_mode & 07777;
        EXPECT_EQ(::chmod(folder_.c_str(), 0555), 0) << folder_;
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, data_) == 0) {
            saved_ = data_[0].effective;
            data_[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
            dropped_ = ::syscall(SYS_capset, &header_, data_) == 0;
        }
        // access() would judge root by its permitted capabilities; the effective ones decide a write.
        EXPECT_NE(::faccessat(AT_FDCWD, folder_.c_str(), W_OK, AT_EACCESS), 0) << folder_ << " can still be written";
    }
    ~ScopedReadOnlyFolder()
    {
        if (dropped_) {
            data_[0].effective = saved_;
            ::syscall(SYS_capset, &header_, data_);
        }
        ::chmod(folder_.c_str(), mode_);
    }
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

private:
    std::string folder_;
    mode_t mode_ = 0755;
    __user_cap_header_struct header_{};
    __user_cap_data_struct data_[2]{};
    __u32 saved_ = 0;
    bool dropped_ = false;
};
