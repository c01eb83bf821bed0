#include "platform/LeasedOpen.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int OpenMeetingLease(const char* name, int flags, const BeforeWaiting& beforeWaiting) {
    int file = open(name, flags | O_NONBLOCK);
    if (file >= 0) {
        // Most file systems ignore the flag on a regular file; cleared, so
        // that none (a user-space one) returns a read or write early.
        if (fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK) != 0) {
            const int refusal = errno;
            close(file);
            errno = refusal;
            return -1;
        }
        return file;
    }
    if (errno != EWOULDBLOCK) {
        return -1;
    }
    if (beforeWaiting) {
        beforeWaiting();
    }
    // A signal that the program takes while it waits ends this one open
    // (EINTR), not the action: the loop opens the file again, and waits again.
    do {
        file = open(name, flags);
    } while (file < 0 && errno == EINTR);
    return file;
}
