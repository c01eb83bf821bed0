#include "GoldenFiles.h"
#include "LeaseHolder.h"
#include "ProjectFixture.h"
#include "main/StartUpSequence.h"
#include "platform/WaitCursor.h"
#include "project_file/FieldReader.h"
#include "project_file/FileHandling.h"

#include <QCoreApplication>

#include <csignal>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

using OpenWait = ProjectFileTest;

volatile sig_atomic_t shownWhileWaiting = -1;
// What was pending for the windows when Open began was delivered before it waited.
volatile sig_atomic_t pendingDelivered = 0;
volatile sig_atomic_t deliveredWhileWaiting = -1;

// Told by the lease's holder that Open is waiting for it.
void NoteTheCursor(int) {
    shownWhileWaiting = WaitCursor::IsShown() ? 1 : 0;
    deliveredWhileWaiting = pendingDelivered;
}

// The holder tells the program once it waits (its Open that would not wait
// began the lease's break), and lets the lease go a little after.
void TellTheProgramThatWaits() {
    const timespec aWhile{0, 50'000'000};
    nanosleep(&aWhile, nullptr);
    // To the program's main thread, which waits, not to any of its threads.
    syscall(SYS_tgkill, getppid(), getppid(), SIGUSR1);
    nanosleep(&aWhile, nullptr);
}

} // namespace

// An Open may wait for another program to let the file go, as long as the
// system's lease-break time, and then reads a file that may be large: the
// hourglass shows from the file dialog's close to the end of the read, and
// the normal pointer is back for what Open says after. Before the wait the
// windows get what is pending for them, so that they repaint what the dialog
// covered. A signal the program takes meanwhile does not end the Open.
TEST_F(OpenWait, TheWaitCursorShowsWhileOpenWaitsForTheFileAndReadsIt) {
    const QString path = Path("leased.twl");
    WriteBytes(path, ReadGolden("fixture_project.twl"));
    std::vector<bool> shownInTheRead;
    std::vector<WindowSection::Shown> sections = StartUpMod::ProjectSections(*windows);
    ProjectFileFormat::SectionTable::Handlers& siteSection = sections.front().handlers;
    siteSection.readRecord = [&shownInTheRead, read = siteSection.readRecord](FieldReader& in) {
        shownInTheRead.push_back(WaitCursor::IsShown());
        read(in);
    };
    FileHandling::SetProjectSections(sections);
    FileHandling::TakeSavedProject();

    struct sigaction noted {};
    noted.sa_handler = NoteTheCursor;
    // Not restarted: a signal that the program takes while it waits, as
    // this one, ends the system's wait, and Open waits again.
    noted.sa_flags = 0;
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGUSR1, &noted, &before), 0);
    shownWhileWaiting = -1;
    // Such as the repaint of what the file dialog covered.
    pendingDelivered = 0;
    QMetaObject::invokeMethod(
        main, [] { pendingDelivered = 1; }, Qt::QueuedConnection);
    const LeaseHolder holder(path, TellTheProgramThatWaits);
    if (holder.Granted()) {
        Open(path);
    }
    sigaction(SIGUSR1, &before, nullptr);
    if (!holder.Granted()) {
        GTEST_SKIP() << "this system grants no lease here";
    }
    EXPECT_TRUE(holder.AskedToLetGo());
    EXPECT_EQ(shownWhileWaiting, 1);
    EXPECT_EQ(deliveredWhileWaiting, 1);
    ASSERT_FALSE(shownInTheRead.empty());
    EXPECT_EQ(shownInTheRead, std::vector<bool>(shownInTheRead.size(), true));
    EXPECT_FALSE(WaitCursor::IsShown());
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
    ExpectCurrentFile(path);
}

// Only an Open that waits hands the windows what is pending first: that costs
// a repaint of every window, which an Open of a file nobody holds, the
// commonest, does without. What was pending is delivered after, as ever.
TEST_F(OpenWait, AnOpenThatNeedNotWaitLeavesWhatIsPendingForLater) {
    const QString path = Path("site.twl");
    WriteBytes(path, ReadGolden("fixture_project.twl"));
    bool delivered = false;
    QMetaObject::invokeMethod(
        main, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    Open(path);
    EXPECT_FALSE(delivered);
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
    ExpectCurrentFile(path);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delivered);
}
