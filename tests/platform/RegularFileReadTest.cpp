#include "platform/RegularFileRead.h"

#include "FifoWithALateWriter.h"
#include "ScratchFolder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>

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
        {Path("missing.twl"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.path), c.reason) << c.path.toStdString();
    }
    EXPECT_FALSE(pipe.AReaderWaited());
}
