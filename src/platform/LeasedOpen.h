#pragma once

#include <functional>

// Called before an open waits for another program to let its file go.
using BeforeWaiting = std::function<void()>;

// The file at `name` opened with `flags`, as any program opens it, but
// first without waiting: a regular file that another program holds under a
// lease (a file server, for a client that has it open) is refused an open
// that will not wait, and one that waits has the lease broken, the holder
// given up to the system's lease-break time to let it go. `beforeWaiting`,
// where given, is called before such a wait. The descriptor has no
// O_NONBLOCK left on it; -1, with the system's errno, where the open fails.
// Opened first without waiting for another reason too: a named pipe opened
// for reading would wait for a writer before it could be told from a file.
int OpenMeetingLease(const char* name, int flags, const BeforeWaiting& beforeWaiting);
