#include "platform/Dialogs.h"

#include "LeaseHolder.h"
#include "ScratchFolder.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

#include <gtest/gtest.h>

using FileDialogTypes = ScratchFolder;

// A file dialog lists the files of its folder by name, size, type and date,
// and opens none of them: a file that another program holds under a lease, as
// a file server does for a client, would keep the whole program waiting for
// that program to let it go.
TEST_F(FileDialogTypes, ADialogTellsAFilesTypeWithoutOpeningIt) {
    Write("leased.twl", "\"TARNWELLSOFTWAREVSHACHS\"\r\n");
    Write("report.pdf", "%PDF-1.4\n");
    const LeaseHolder holder(Path("leased.twl"));
    if (!holder.Granted()) {
        GTEST_SKIP() << "this system grants no lease here";
    }
    QFileDialog dialog(nullptr, "Open", dir.path(), "Tarnwell (*.twl);;All Files (*.*)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    Dialogs::TypeFilesByName(dialog);
    dialog.show();
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex file = model->index(Path("leased.twl"));
    const QModelIndex pdf = model->index(Path("report.pdf"));
    // Its type and icon, as the list shows them, and time for the model's own
    // thread to gather what it shows of each file.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !model->data(file.siblingAtColumn(2)).toString().isEmpty() &&
               !model->data(pdf.siblingAtColumn(2)).toString().isEmpty();
    }));
    model->fileIcon(file);
    QTest::qWait(300);
    EXPECT_FALSE(holder.AskedToLetGo());
}
