#include "../app/PrintingTestHelpers.h"
#include "AsGroupMember.h"
#include "FileSizeLimited.h"
#include "TailwaterProgramFixture.h"
#include "app/FrmSiteIdentification.h"
#include "main/StartUpSequence.h"
#include "platform/Dialogs.h"
#include "platform/PlotCanvas.h"
#include "platform/Printers.h"
#include "platform/WaitCursor.h"
#include "tailwater/FrmTailWaterRatingCurve.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string ReadGolden(const std::string& name) {
    std::ifstream file(std::string(TW_TAILWATER_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The program with the PDF file as its printer and a folder for the files.
// Set TARNWELL_SAMPLE_DIR to keep the PDFs there for a look.
class TailwaterPrintExport : public TailwaterProgramFixture {
protected:
    void SetUp() override {
        TailwaterProgramFixture::SetUp();
        Printers::SetSystemForTests(&none);
        dir = qEnvironmentVariableIsSet("TARNWELL_SAMPLE_DIR")
                  ? qEnvironmentVariable("TARNWELL_SAMPLE_DIR")
                  : scratch.path();
    }
    void TearDown() override {
        Printers::SetSystemForTests(nullptr);
        TailwaterProgramFixture::TearDown();
    }

    QString Path(const QString& name) const { return QDir(dir).filePath(name); }
    QStringList Files() const { return QDir(dir).entryList(QDir::Files); }

    // The trapezoid's rating table from 100 to 105 ft, in steps of `step`.
    void ComputeRating(const char* step) {
        TypeTrapezoid("0.001");
        windows->tailwaterRatingCurve->TxtRCStepSize->setText(step);
        windows->tailwaterRatingCurve->CmdComputeRatingsCurve->click();
        ASSERT_EQ(windows->tailwaterRatingCurve->Curve().Plotted, 1);
    }

    // Prints through the button into a PDF file and gives its page count.
    int PrintToPdf(QPushButton* button, const QString& file) {
        user.fileNames.push_back(Path(file));
        button->click();
        EXPECT_TRUE(user.shown.empty()) << user.shown[0].text.toStdString();
        const QByteArray pdf = ReadAll(Path(file));
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << file.toStdString();
        return static_cast<int>(pdf.count("/Type /Page\n"));
    }

    Printers::System none; // the PDF file is current
    QTemporaryDir scratch;
    QString dir;
};

// The program as an engineer runs it: in its own font, with the channel
// window maximized in a main window of 1366 x 768.
class MaximizedChannelWindow : public TailwaterPrintExport {
protected:
    void SetUp() override {
        StartUpMod::UseProgramFont();
        TailwaterPrintExport::SetUp();
        // Sized once the main window stands on the screen, which places it anew.
        QApplication::processEvents();
        main->resize(1366, 768);
        main->mnuTailwaterCrossSection->trigger();
        Channel().Frame()->showMaximized();
        QApplication::processEvents();
    }
    void TearDown() override {
        TailwaterPrintExport::TearDown();
        QApplication::setFont(testFont);
    }

    FrmTailWaterCrossSection& Channel() { return *windows->tailwaterCrossSection; }

    // The bank label's room from its mark line on the window's plot: half a
    // "0" on the side away from the channel.
    float BankLabelRoom(const QString& bank, int outward) {
        const PrintedPage& plot = Channel().PicXSecPlot->DisplayList();
        const PrintedText* label = FindText(plot, bank);
        std::vector<float> bankLines; // the left bank's, then the right's
        for (const PrintedLine& line : plot.lines) {
            if (line.color == QColor(Qt::blue)) {
                bankLines.push_back(line.x1);
            }
        }
        if (!label || bankLines.size() != 2) {
            ADD_FAILURE() << "no " << bank.toStdString() << " with its line";
            return 0;
        }
        return outward > 0
                   ? label->x - bankLines[1]
                   : bankLines[0] - label->x - Channel().PicXSecPlot->Surface().TextWidth(bank);
    }

    QFont testFont = QApplication::font();
};

} // namespace

TEST_F(TailwaterPrintExport, EveryPrintAndExportButtonIsOffered) {
    for (QPushButton* button : {windows->tailwaterCrossSection->CmdPrintCrossSectionTable,
                                windows->tailwaterCrossSection->CmdPrtCrossSectionPlot,
                                windows->tailwaterRatingCurve->CmdPrintTable,
                                windows->tailwaterRatingCurve->CmdPrintRatingPlot,
                                windows->tailwaterRatingCurve->cmdExportTable}) {
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    }
}

// The four printed pages of a computed channel, through their buttons.
TEST_F(TailwaterPrintExport, ReportsAndPlotsPrintToPdf) {
    windows->siteIdentification->TxtCounty->setText("Orlen");
    windows->siteIdentification->TxtFileNumber->setText("F-12");
    windows->siteIdentification->TxtStructureLocation->setText("Sta. 12+50");
    windows->tailwaterCrossSection->TxtLeftOBStation->setText("10");
    ComputeRating("0.05");
    windows->tailwaterCrossSection->CmdPlotXSection->click();
    ASSERT_EQ(windows->tailwaterCrossSection->PlottedSection().Plotted, 1);

    // 101 rows: 37 on the first page, 38 on the next, 26 on the last.
    EXPECT_EQ(PrintToPdf(windows->tailwaterRatingCurve->CmdPrintTable, "tarnwell-rating-table.pdf"),
              3);
    EXPECT_EQ(
        PrintToPdf(windows->tailwaterRatingCurve->CmdPrintRatingPlot, "tarnwell-rating-plot.pdf"),
        1);
    EXPECT_EQ(PrintToPdf(windows->tailwaterCrossSection->CmdPrintCrossSectionTable,
                         "tarnwell-cross-section-table.pdf"),
              1);
    EXPECT_EQ(PrintToPdf(windows->tailwaterCrossSection->CmdPrtCrossSectionPlot,
                         "tarnwell-cross-section-plot.pdf"),
              1);
}

// The PDF file's dialog comes up under the normal pointer at every print
// button: the hourglass is the print job's, once the file is named.
TEST_F(TailwaterPrintExport, TheFileDialogShowsTheNormalPointer) {
    struct PointerWatchingUser : FakeDialogs {
        std::optional<QString> SaveFileName(const QString& title, const QString& filter,
                                            const QString& startFolder) override {
            hourglass.push_back(WaitCursor::IsShown());
            return FakeDialogs::SaveFileName(title, filter, startFolder);
        }
        std::vector<bool> hourglass;
    } watcher;
    ComputeRating("1");
    windows->tailwaterCrossSection->CmdPlotXSection->click();
    for (QPushButton* button : {windows->tailwaterCrossSection->CmdPrintCrossSectionTable,
                                windows->tailwaterCrossSection->CmdPrtCrossSectionPlot,
                                windows->tailwaterRatingCurve->CmdPrintTable,
                                windows->tailwaterRatingCurve->CmdPrintRatingPlot}) {
        watcher.fileNames.push_back(std::nullopt);
        button->click();
    }
    EXPECT_EQ(watcher.hourglass, std::vector<bool>(4, false));
    EXPECT_TRUE(watcher.shown.empty());
}

// Cancelling the PDF file name prints nothing; a file that can not be
// written ends the print with one message and leaves no file.
TEST_F(TailwaterPrintExport, ACancelledOrFailedPrintSendsNothing) {
    user.fileNames.push_back(std::nullopt);
    windows->tailwaterRatingCurve->CmdPrintTable->click();
    EXPECT_TRUE(user.shown.empty());

    user.fileNames.push_back(Path("missing folder/table.pdf"));
    windows->tailwaterCrossSection->CmdPrintCrossSectionTable->click();
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].title, "ERROR");
    EXPECT_TRUE(user.shown[0].text.startsWith("Can not write the PDF file"))
        << user.shown[0].text.toStdString();
    EXPECT_EQ(user.shown[0].text.toStdString(),
              ("Can not write the PDF file " + Path("missing folder/table.pdf") +
               ": No such file or directory. No file was made, 482")
                  .toStdString());
    EXPECT_TRUE(Files().isEmpty() || dir != scratch.path());
    EXPECT_FALSE(QDir(Path("missing folder")).exists());
}

// A colleague's PDF or table that the user may write is written into when
// printed or exported over, as only root could give a new file back to her:
// it stays hers, and neither says anything, as Save does.
TEST_F(TailwaterPrintExport, APrintOrExportOverAColleaguesFileKeepsItHersAndSaysNothing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    constexpr gid_t ProjectGroup = 23456;
    ASSERT_EQ(chmod(scratch.path().toLocal8Bit().constData(), 0777), 0);
    for (const auto& [name, button] :
         {std::pair{"table.pdf", windows->tailwaterCrossSection->CmdPrintCrossSectionTable},
          std::pair{"table.txt", windows->tailwaterRatingCurve->cmdExportTable}}) {
        const QString path = scratch.filePath(name);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        ASSERT_EQ(chown(path.toLocal8Bit().constData(), 12345, ProjectGroup), 0);
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0666), 0);
        user.shown.clear();
        user.fileNames.push_back(path);
        {
            const AsGroupMember member(ProjectGroup);
            button->click();
        }
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>()) << name;
        EXPECT_EQ(QFileInfo(path).ownerId(), 12345u) << name;
        EXPECT_NE(ReadAll(path), "old") << name;
    }
}

// The plots print only what was plotted on screen: before that the buttons
// explain and ask for no file.
TEST_F(TailwaterPrintExport, PlotsNeedAScreenPlotFirst) {
    windows->tailwaterRatingCurve->CmdPrintRatingPlot->click();
    windows->tailwaterCrossSection->CmdPrtCrossSectionPlot->click();
    ASSERT_EQ(user.shown.size(), 2u);
    EXPECT_TRUE(user.shown[0].text.startsWith("Please click the - Compute/Plot Rating Curve -"));
    EXPECT_TRUE(user.shown[1].text.startsWith("You need to plot the cross-section on screen"));
}

TEST_F(TailwaterPrintExport, TheExportOfAFreshWindowIsItsNineLines) {
    user.fileNames.push_back(Path("fresh.txt"));
    windows->tailwaterRatingCurve->cmdExportTable->click();
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(ReadAll(Path("fresh.txt")).toStdString(), ReadGolden("rating_export_empty.txt"));
}

// The computed table as the grid shows it, below the site header and the
// step as typed; an older file of that name is replaced, not appended to.
TEST_F(TailwaterPrintExport, TheExportWritesTheComputedTable) {
    windows->siteIdentification->TxtCounty->setText("Orlen");
    windows->siteIdentification->TxtProjectNumber->setText("P-9");
    ComputeRating(" 1 ");
    QFile old(Path("table.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();

    user.fileNames.push_back(Path("table.txt"));
    windows->tailwaterRatingCurve->cmdExportTable->click();
    EXPECT_TRUE(user.shown.empty());
    const QList<QByteArray> lines = ReadAll(Path("table.txt")).split('\n');
    // Nine lines, one per elevation 100 to 105, and nothing after the last CR LF.
    ASSERT_EQ(lines.size(), 9 + 6 + 1);
    EXPECT_EQ(lines[0], "\"County\",\"Project Number\",\"Station\",\r");
    EXPECT_EQ(lines[1], "\"Orlen\",\"P-9\",\"\",\r");
    EXPECT_EQ(lines[5], "\"Step Size (ft):\",\"1\",\r");
    EXPECT_EQ(lines[9], "\"100.00\",\"0.00\",\"0.00\",\"0.00\",\"0.00\",\"0.00\",\r");
    EXPECT_TRUE(lines[14].startsWith("\"105.00\",\"5.00\","));
    EXPECT_EQ(lines[15], "");
}

// A cancelled dialog writes nothing; a file that can not be written (a folder
// that does not exist, a full disk) is reported without a title by the file
// and the system's reason, and leaves nothing behind.
TEST_F(TailwaterPrintExport, ACancelledOrFailedExportWritesNothing) {
    user.fileNames.push_back(std::nullopt);
    windows->tailwaterRatingCurve->cmdExportTable->click();
    user.fileNames.push_back(QString("   "));
    windows->tailwaterRatingCurve->cmdExportTable->click();
    EXPECT_TRUE(user.shown.empty());

    const auto notExported = [](const QString& file, const QString& reason) {
        return "The rating table was not exported: the file " + file + " could not be written (" +
               reason + "). No file was made, 75";
    };
    user.fileNames.push_back(Path("missing folder/table.txt"));
    windows->tailwaterRatingCurve->cmdExportTable->click();
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].title, Dialogs::ApplicationTitle);
    EXPECT_EQ(user.shown[0].text,
              notExported(Path("missing folder/table.txt"), "No such file or directory"));
    EXPECT_FALSE(QDir(Path("missing folder")).exists());
    user.shown.clear();
    user.fileNames.push_back(Path("table.txt"));
    {
        const FileSizeLimited full(64);
        windows->tailwaterRatingCurve->cmdExportTable->click();
    }
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({notExported(Path("table.txt"), "File too large")}));
    if (dir == scratch.path()) {
        EXPECT_TRUE(Files().isEmpty());
    }
}

// A compound channel with each over-bank station where n changes. With the
// right bank between 70.00 and 70.60 ft its mark falls just below 8192 twips
// in this window, and with the left bank between 5.60 and 5.70 ft its label
// falls where the page's text widths, which are not whole twips, round: at
// some of these stations single precision moved the bank label beside its
// line to the same place for ever, the plot never came and the program took
// no more input.
TEST_F(MaximizedChannelWindow, ACompoundChannelPlotsAndPrintsWhereverItsBanksStand) {
    const char* points[6][3] = {{"0.0", "842.77", "0.082"},   {"41.5", "839.86", "0.043"},
                                {"50.0", "835.96", "0.043"},  {"65.0", "835.96", "0.043"},
                                {"72.74", "839.86", "0.082"}, {"122.6", "842.77", "0.082"}};
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 3; ++c) {
            Channel().GrdXSection->SetTextMatrix(r + 1, c + 1, points[r][c]);
        }
    }
    Channel().TxtChannelSlope->setText("0.0109");
    Channel().TxtLeftOBStation->setText("41.5");
    Channel().TxtRightOBStation->setText("72.74");
    const float halfZero = Channel().PicXSecPlot->Surface().TextWidth("0") / 2;
    struct Sweep {
        const char* bank;
        int outward;
        int row;
        QLineEdit* station;
        int fromHundredths;
        int toHundredths;
    };
    const Sweep sweeps[] = {{"ROB", +1, 5, Channel().TxtRightOBStation, 7000, 7060},
                            {"LOB", -1, 2, Channel().TxtLeftOBStation, 560, 570}};
    for (const Sweep& sweep : sweeps) {
        for (int k = sweep.fromHundredths; k <= sweep.toHundredths; ++k) {
            const QString station = QString::number(k / 100.0, 'f', 2);
            Channel().GrdXSection->SetTextMatrix(sweep.row, 1, station);
            sweep.station->setText(station);
            Channel().CmdPlotXSection->click();
            ASSERT_EQ(Channel().PlottedSection().Plotted, 1)
                << sweep.bank << " " << station.toStdString();
            EXPECT_NEAR(BankLabelRoom(sweep.bank, sweep.outward), halfZero, 0.01)
                << sweep.bank << " " << station.toStdString();
            EXPECT_EQ(PrintToPdf(Channel().CmdPrtCrossSectionPlot, "plot.pdf"), 1)
                << sweep.bank << " " << station.toStdString();
        }
        Channel().GrdXSection->SetTextMatrix(sweep.row, 1, points[sweep.row - 1][0]);
        sweep.station->setText(points[sweep.row - 1][0]);
    }
    // The channel as typed, its right bank at 72.74 ft, meets the same in a
    // main window 1332 or 1336 wide.
    for (int width : {1332, 1336}) {
        main->resize(width, 768);
        QApplication::processEvents();
        Channel().CmdPlotXSection->click();
        ASSERT_EQ(Channel().PlottedSection().Plotted, 1) << width;
        EXPECT_NEAR(BankLabelRoom("ROB", +1), halfZero, 0.01) << width;
    }
}
