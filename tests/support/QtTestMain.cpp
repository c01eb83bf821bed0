#include "FakeDialogs.h"
#include "platform/FileSizeLimit.h"
#include "platform/OptionFocus.h"
#include "platform/ProgramStyle.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // As in the program, a write past the file-size limit fails and is told.
    FailWritesPastTheFileSizeLimit();
    QApplication app(argc, argv);
    // The windows under test look, and keep their options' focus, as the
    // program's do.
    ProgramStyle::Use();
    OptionFocus::FollowCheckedOptions();
    ::testing::InitGoogleTest(&argc, argv);
    UnscriptedDialogs noUser;
    return RUN_ALL_TESTS();
}
