#pragma once
// Runs a write in a child process that the file-size limit kills once the child's files reach
// `limit` bytes, as a kill or a crash in the middle of a write would stop it. Answers the signal
// that ended the child, or 0 when it ended by itself.

// std
#include <cstddef>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

template <typename Write>
int RunWriteKilledAtFileSize(std::size_t limit, Write write)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        write();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}
