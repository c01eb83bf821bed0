/*
 * Checks whether an entry's owner is neither the effective user nor the owner of its sticky
 * folder, where that folder is writable by any of the `writers` bits.
 */
#include "platform/SharedFolder.h"

#include "platform/NotReplaced.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool AnotherUsersInSharedFolder(const std::filesystem::path& path, uid_t owner, mode_t writers) {
    if (owner == geteuid()) {
        return false;
    }
    // A path with no parent, a bare name, lies in the working folder.
    const std::filesystem::path folderPath =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    struct stat folder {};
    if (stat(folderPath.c_str(), &folder) != 0) {
        RefuseReplacing(errno);
    }
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & writers) != 0 &&
           folder.st_uid != owner;
}
