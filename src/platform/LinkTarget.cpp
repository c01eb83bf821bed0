#include "platform/LinkTarget.h"

#include "platform/NotReplaced.h"
#include "platform/SharedFolder.h"

#include <QFile>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path.
constexpr int MaxLinksFollowed = 40;

// Whether the system would follow the link at `path`, of status `link`,
// where it guards against links planted in shared folders: in a folder that
// every user may write and that has the sticky bit, as /tmp has, a link is
// followed only by its owner, or where it is the folder owner's, so that
// nobody there can lead another user's save to a file of theirs elsewhere.
// A folder that only its group may also write is not guarded so. The links
// are read here, not by the system, so its own guard is never asked, and it
// may be off (fs.protected_symlinks is 0 on some systems): the test is made
// whatever that setting says.
bool MayFollow(const fs::path& path, const struct stat& link) {
    return !AnotherUsersInSharedFolder(path, link.st_uid, S_IWOTH);
}

} // namespace

std::string FinalTarget(const QString& path) {
    fs::path target(QFile::encodeName(path).toStdString());
    for (int links = 0; links < MaxLinksFollowed; ++links) {
        struct stat link {};
        if (lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            return target.string();
        }
        if (!MayFollow(target, link)) {
            throw NotReplaced{"The link " + QFile::decodeName(target.c_str()) +
                                  ", another user's in a folder that every user may write, is "
                                  "not followed",
                              true};
        }
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            RefuseReplacing(error.value());
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    RefuseReplacing(ELOOP);
}
