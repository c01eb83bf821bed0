#pragma once

#include "platform/FileDescriptor.h"
#include "platform/NotReplaced.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

// The folder of the file at `path`.
std::string FolderOf(const std::string& path);

// Writes every one of `bytes` to `file`, in as many calls as that takes;
// the system's errno where it could not, 0 where it did. A write that
// reaches a full disk or the file-size limit writes what fits and tells
// nothing; the next one fails with the system's reason.
int WriteAll(int file, std::string_view bytes);

// A file made in the folder of `target` to hold bytes meant for it, opened
// with `access` (O_WRONLY, or O_RDWR to read them back). It has no name
// where the file system has unnamed files and the system shows this process
// its own open files, through which one is given a name: no other user can
// open it, and a crash or a kill leaves nothing. It is then made with
// `unnamedMode` as any program's new file is: as the folder's default access
// list leaves that mode, where it has one, else the umask applied. Else it
// is named beside the target from the start, the target's name, a stop and
// six letters, and readable by its owner alone (0600). A name it has is
// taken away again when it goes out of scope, unless it was kept or took the
// target's place.
//
// Each failure throws NotReplaced, `existed` telling whether a file is at
// the target.
class FileBeside {
public:
    FileBeside(const std::string& target, bool existed, int access, mode_t unnamedMode);
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    int Get() const { return file_.Get(); }
    bool Unnamed() const { return unnamed_; }
    std::size_t Written() const { return written_; }

    void Write(std::string_view bytes);
    // Puts every byte on the disk; false where the file system cannot sync
    // (EINVAL), which has nothing to wait for.
    [[nodiscard]] bool Sync();
    // Its name, given beside the target where it had none.
    const std::string& Name();
    // Gives the whole file the target's name, and closes it; `synced` as
    // Sync() told.
    void TakePlace(bool synced);
    // Leaves it its name when it goes out of scope.
    void Keep() { named_.clear(); }

    [[noreturn]] void Refuse(const QString& reason) const;
    [[noreturn]] void RefuseFor(int errorNumber) const;

private:
    void Create(int access, mode_t unnamedMode);
    // Whether the file now has the name `name` too; false where another
    // file has it.
    bool Link(const std::string& name) const;

    std::string target_;
    bool existed_;
    FileDescriptor file_{-1};
    bool unnamed_ = false;
    std::string named_; // its name while it has one beside the target
    std::size_t written_ = 0;
};
