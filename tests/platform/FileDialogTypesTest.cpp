#include "platform/Dialogs.h"

#include "ScratchFolder.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int leased = -1;
int told = -1;

// What the lease's holder does when another program opens the file: says
// so, and lets it go.
void TellAndLetGo(int) {
    const char broken = 'b';
    if (write(told, &broken, 1) == 1) {
        fcntl(leased, F_SETLEASE, F_UNLCK);
    }
}

using FileDialogTypes = ScratchFolder;

} // namespace

// A file dialog lists the files of its folder by name, size, type and date,
// and opens none of them: a file that another program holds under a lease, as
// a file server does for a client, would keep the whole program waiting for
// that program to let it go.
TEST_F(FileDialogTypes, ADialogTellsAFilesTypeWithoutOpeningIt) {
    Write("leased.twl", "\"TARNWELLSOFTWAREVSHACHS\"\r\n");
    Write("report.pdf", "%PDF-1.4\n");
    const QByteArray path = Path("leased.twl").toLocal8Bit();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        told = pipeEnds[1];
        std::signal(SIGIO, TellAndLetGo);
        leased = open(path.constData(), O_RDONLY);
        const char granted = fcntl(leased, F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
        if (write(told, &granted, 1) != 1 || granted == 'n') {
            _exit(1);
        }
        while (true) {
            pause();
        }
    }
    char granted = 'n';
    ASSERT_EQ(read(pipeEnds[0], &granted, 1), 1);
    if (granted == 'y') {
        QFileDialog dialog(nullptr, "Open", dir.path(), "Tarnwell (*.twl);;All Files (*.*)");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        Dialogs::TypeFilesByName(dialog);
        dialog.show();
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex file = model->index(Path("leased.twl"));
        const QModelIndex pdf = model->index(Path("report.pdf"));
        // Its type and icon, as the list shows them, and time for the
        // model's own thread to gather what it shows of each file.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !model->data(file.siblingAtColumn(2)).toString().isEmpty() &&
                   !model->data(pdf.siblingAtColumn(2)).toString().isEmpty();
        }));
        model->fileIcon(file);
        QTest::qWait(300);
    }
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    char broken = 'n';
    const bool breakAsked = read(pipeEnds[0], &broken, 1) == 1;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (granted != 'y') {
        GTEST_SKIP() << "this system grants no lease here";
    }
    EXPECT_FALSE(breakAsked);
}
