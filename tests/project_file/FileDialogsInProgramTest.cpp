#include "DialogListing.h"
#include "GoldenFiles.h"
#include "LeaseHolder.h"
#include "ProjectFixture.h"
#include "platform/Dialogs.h"
#include "platform/Printers.h"
#include "standard_designs/FrmVSHAStandardDesigns.h"

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

using FileDialogsInProgram = ProjectFileTest;

// The dialogs the program itself shows, not a test's scripted answers, for
// the life of one.
class ProgramsOwnDialogs {
public:
    ProgramsOwnDialogs() : scripted_(&Dialogs::Current()) { Dialogs::Install(nullptr); }
    ~ProgramsOwnDialogs() { Dialogs::Install(scripted_); }
    ProgramsOwnDialogs(const ProgramsOwnDialogs&) = delete;
    ProgramsOwnDialogs& operator=(const ProgramsOwnDialogs&) = delete;

private:
    Dialogs::Service* scripted_;
};

// Runs `action` with the program's own dialogs; `look` is handed the file
// dialog it shows, which is then cancelled. Whether it showed one.
bool LookAtFileDialog(const std::function<void()>& action,
                      const std::function<void(QFileDialog&)>& look) {
    bool shown = false;
    // The look goes with this call, whether the action showed a dialog or not.
    const QObject call;
    QTimer::singleShot(0, &call, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            shown = true;
            look(*dialog);
        }
        if (modal != nullptr) {
            modal->close();
        }
    });
    const ProgramsOwnDialogs programs;
    action();
    return shown;
}

} // namespace

// Each file dialog the program shows, File Open's and the save dialog of Save
// As, of an export and of Print to PDF, lists its folder without opening a
// file there: one that another program holds under a lease (a file server,
// for a client that has it open) would freeze the program until that program
// lets it go, up to the system's lease-break time. A dialog of project files
// lists one as text.
TEST_F(FileDialogsInProgram, EachListsItsFolderWithoutOpeningItsFiles) {
    // Its folder is the project's.
    SaveAs(Path("site.twl"));
    WriteBytes(Path("leased.twl"), ReadGolden("fixture_project.twl"));
    const LeaseHolder holder(Path("leased.twl"));
    if (!holder.Granted()) {
        GTEST_SKIP() << "this system grants no lease here";
    }
    // Print then asks for a PDF file's name.
    Printers::SetCurrent(Printers::PdfFile);
    struct Case {
        const char* dialog;
        std::function<void()> action;
        // The type it lists the project file as: text where it is of the
        // dialog's own file types.
        QString listed;
    };
    const QString unknown = QMimeDatabase().mimeTypeForName("application/octet-stream").comment();
    const std::vector<Case> cases = {
        {"File Open", [this] { main->mnuFileOpen->trigger(); }, PlainTextType()},
        {"File Save As", [this] { main->mnuFileSaveAs->trigger(); }, PlainTextType()},
        {"Standard designs' Export", [this] { windows->standardDesigns->cmdExport->click(); },
         unknown},
        {"Standard designs' Print to PDF",
         [this] { windows->standardDesigns->CmdSendToPrinter->click(); }, unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        QString listed;
        EXPECT_TRUE(LookAtFileDialog(c.action, [&](QFileDialog& dialog) {
            listed = ListedType(dialog, Path("leased.twl"));
        }));
        EXPECT_EQ(listed, c.listed);
        EXPECT_FALSE(holder.AskedToLetGo());
    }
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
}
