#pragma once

#include <sys/resource.h>

// While it lives no file of this process may grow past `bytes`: a write past
// that fails (EFBIG) as on a full disk. The test main, like the program's,
// ignores SIGXFSZ, which would otherwise end the process.
class FileSizeLimited {
public:
    explicit FileSizeLimited(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimited() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimited(const FileSizeLimited&) = delete;
    FileSizeLimited& operator=(const FileSizeLimited&) = delete;

private:
    rlimit saved_{};
};
