#include "platform/FileSizeLimit.h"

#include <csignal>

void FailWritesPastTheFileSizeLimit() {
    // Ignored, SIGXFSZ leaves the write to fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}
