#include "platform/Dialogs.h"

#include "DialogListing.h"
#include "LeaseHolder.h"
#include "ScratchFolder.h"

#include <QFileDialog>

#include <gtest/gtest.h>

namespace {

struct FileDialogTypes : ScratchFolder {
    // An open dialog of the project's files in the test's folder, made as the
    // program makes its own, that types its files by name.
    void SetUp() override {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setViewMode(QFileDialog::Detail);
        Dialogs::TypeFilesByName(dialog);
    }

    QFileDialog dialog{nullptr, "Open", dir.path(), "Tarnwell (*.twl);;All Files (*.*)"};
};

} // namespace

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
    dialog.selectNameFilter("All Files (*.*)");
    dialog.show();
    EXPECT_FALSE(ListedType(dialog, Path("leased.twl")).isEmpty());
    EXPECT_FALSE(ListedType(dialog, Path("report.pdf")).isEmpty());
    EXPECT_FALSE(holder.AskedToLetGo());
}

// The system's types know no project file by its extension: the dialog lists
// one, of the extension its file types name, in any letter case, as text, and
// not as of a type unknown.
TEST_F(FileDialogTypes, AProjectFileIsListedAsText) {
    for (const QString name : {"site.twl", "SITE.TWL"}) {
        Write(name, "\"TARNWELLSOFTWAREVSHACHS\"\r\n");
    }
    dialog.show();
    for (const QString name : {"site.twl", "SITE.TWL"}) {
        EXPECT_EQ(ListedType(dialog, Path(name)).toStdString(), PlainTextType().toStdString());
    }
}
