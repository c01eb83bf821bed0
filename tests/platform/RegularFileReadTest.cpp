#include "platform/RegularFileRead.h"

#include "platform/AppError.h"
#include "platform/TextFile.h"

#include "FifoWithALateWriter.h"
#include "LeaseHolder.h"
#include "ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct RegularFileRead : ScratchFolder {
    // The reason the read of `path` was refused; empty where it was not.
    static QString Refusal(const QString& path) {
        try {
            ReadRegularFile(path, 64);
        } catch (const NotRead& refusal) {
            return refusal.reason;
        }
        return {};
    }
};

} // namespace

TEST_F(RegularFileRead, AFileUpToTheLimitIsReadWholeAndOneByteMoreNotAtAll) {
    Write("ten.twl", "0123456789");
    EXPECT_EQ(ReadRegularFile(Path("ten.twl"), 10), "0123456789");
    EXPECT_EQ(ReadRegularFile(Path("ten.twl"), 9), std::nullopt);
    Write("empty.twl", "");
    EXPECT_EQ(ReadRegularFile(Path("empty.twl"), 10), "");
}

// /proc's files claim no bytes and hold many: the limit holds whatever the
// file claims, and what it claims does not cut the read short.
TEST_F(RegularFileRead, TheLimitHoldsWhateverSizeTheFileClaims) {
    const QString maps = "/proc/self/maps";
    ASSERT_EQ(QFileInfo(maps).size(), 0);
    EXPECT_EQ(ReadRegularFile(maps, 10), std::nullopt);
    const std::optional<FileBytes> whole = ReadRegularFile(maps, 1 << 20);
    ASSERT_TRUE(whole.has_value());
    EXPECT_GT(whole->View().size(), 10u);
    EXPECT_EQ(whole->View().back(), '\n');
}

// Nothing but a regular file is read: each is named as what it is, at once,
// a named pipe without waiting for a writer and a device without reading.
TEST_F(RegularFileRead, WhatIsNotARegularFileIsRefusedByWhatItIs) {
    FifoWithALateWriter pipe(Path("pipe.twl"));
    ASSERT_TRUE(pipe.Made());
    ASSERT_TRUE(QDir().mkdir(Path("folder.twl")));
    std::filesystem::create_symlink("/dev/zero", Path("zero.twl").toStdString());
    std::filesystem::create_symlink(Path("pipe.twl").toStdString(),
                                    Path("pipe link.twl").toStdString());
    const int socketEnd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = Path("sock.twl").toLocal8Bit();
    ASSERT_LT(socketPath.size(), qsizetype(sizeof address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(socketEnd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {Path("pipe.twl"), "Is a named pipe"},
        {Path("pipe link.twl"), "Is a named pipe"},
        {Path("zero.twl"), "Is a character device"},
        {"/dev/zero", "Is a character device"},
        {Path("folder.twl"), "Is a directory"},
        {Path("sock.twl"), "Is a socket"},
        {Path("missing.twl"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.path), c.reason) << c.path.toStdString();
    }
    EXPECT_FALSE(pipe.AReaderWaited());
    close(socketEnd);
}

// A regular file that another program holds under a write lease, as a file
// server holds one for a client that has it open, is read once the holder
// lets the lease go, as any program's open of it waits for that.
TEST_F(RegularFileRead, AFileUnderAnotherProgramsLeaseIsReadOnceTheLeaseIsLetGo) {
    Write("leased.twl", "leased");
    const LeaseHolder holder(Path("leased.twl"));
    if (!holder.Granted()) {
        GTEST_SKIP() << "this system grants no lease here";
    }
    std::optional<FileBytes> bytes;
    QString refusal;
    try {
        bytes = ReadRegularFile(Path("leased.twl"), 64);
    } catch (const NotRead& notRead) {
        refusal = notRead.reason;
    }
    EXPECT_EQ(refusal, QString());
    EXPECT_EQ(bytes, "leased");
    EXPECT_TRUE(holder.AskedToLetGo());
}

#if !defined(__SANITIZE_ADDRESS__)
// Memory too short to hold a file's bytes is told as that file's failure, with
// the file and the system's reason, as Open tells every file it cannot load,
// and not as a fault of the program's own.
TEST_F(RegularFileRead, MemoryTooShortForTheBytesIsToldAsTheFilesFailure) {
    // Larger than all the process holds, so that no room it freed before can
    // take the bytes; a file without blocks.
    constexpr std::size_t Size = std::size_t{1} << 30;
    const QString path = Path("large.twl");
    {
        QFile large(path);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        ASSERT_TRUE(large.resize(static_cast<qint64>(Size)));
    }
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        // Room for what the process holds now and a little more, not for the file.
        rlimit room{};
        getrlimit(RLIMIT_AS, &room);
        std::size_t held = 0;
        std::ifstream("/proc/self/statm") >> held;
        room.rlim_cur = held * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + (Size / 16);
        setrlimit(RLIMIT_AS, &room);
        std::string message;
        try {
            LoadTextFile(path, Size, {"The project was not opened", "read", "Unchanged"});
        } catch (const AppError& error) {
            message = error.description;
        } catch (...) {
            message = "another fault";
        }
        const ssize_t written = write(told[1], message.data(), message.size());
        _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    close(told[1]);
    std::string message;
    char buffer[512];
    for (ssize_t count; (count = read(told[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, static_cast<std::size_t>(count));
    }
    close(told[0]);
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(message, "The project was not opened: the file " + path.toStdString() +
                           " could not be read (Cannot allocate memory). Unchanged");
}
#endif
