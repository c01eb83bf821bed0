/*
 * Estimates discharges from a drainage area and a land-use factor LF, either looked up from
 * land-use and slope lists or typed in by the user, and fills a grid of Q for each return period
 * with its frequency factor. The Select and Specify options choose the input and show only the
 * matching controls. Any edit, a changed list choice or a switch of option clears the chart Q and
 * the Q column. Compute passes the trimmed texts and list positions to VoskRunoffChart for
 * validation and computation, shows the results, and copies them to the tailwater grid when one is
 * set. Contents and Show save and restore the same controls' texts and positions.
 */
#include "hydrology/FrmVoskRunoffChart.h"

#include "hydrology/HydrologyResultsGrid.h"
#include "hydrology/HydrologyTables.h"
#include "hydrology/QTWGrdUpdates.h"
#include "hydrology/TwipsLayout.h"
#include "hydrology/VoskRunoffChart.h"
#include "platform/ErrorReport.h"
#include "platform/FlexGrid.h"
#include "platform/GridRows.h"
#include "platform/Numbers.h"
#include "platform/Refusal.h"
#include "platform/Screen.h"
#include "platform/UiText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using TwipsLayout::Label;
using TwipsLayout::Place;

// Row 0 is the heading; the return period and FF columns are filled at Initialize, and only ColQ
// is cleared.
enum Column { ColReturnPeriod = 0, ColFF = 1, ColQ = 2 };

// The most recently built window, which Instance returns. It is cleared only by that same window's
// destructor.
FrmVoskRunoffChart* instance = nullptr;

} // namespace

FrmVoskRunoffChart::FrmVoskRunoffChart(QMdiArea& area) : ToolWindow(area, "Vosk Runoff Chart") {
    setFont(TwipsLayout::DesignFont());
    Frame1 = Place(new QWidget(this), 150, 90, 9645, 5235);
    Label("Drainage Area", Frame1, 450, 315, 1100);
    Txt_VRC_DA = Place(new QLineEdit(Frame1), 1575, 270, 1155, 285);
    // Named for the focus after a refusal.
    Txt_VRC_DA->setObjectName("Txt_VRC_DA");
    Label("Acres", Frame1, 2835, 315, 800);
    BuildLandUseFrame();
    BuildComputeFrame();

    setTabOrder(Txt_VRC_DA, Opt_VRC_LUS[0]);
    setTabOrder(Opt_VRC_LUS[0], Cmbo_VRC_LU);
    setTabOrder(Cmbo_VRC_LU, Cmbo_VRC_Slope);
    setTabOrder(Cmbo_VRC_Slope, Opt_VRC_LUS[1]);
    setTabOrder(Opt_VRC_LUS[1], Txt_VRC_UserLUSDescript);
    setTabOrder(Txt_VRC_UserLUSDescript, Txt_VRC_UserLF);
    setTabOrder(Txt_VRC_UserLF, Cmd_VRC_ComputeQ);
    setTabOrder(Cmd_VRC_ComputeQ, GrdVRCQs);
    setTabOrder(GrdVRCQs, CmdPrintVRC);

    // Changes to the land-use description do not clear results, since only the DA and user LF
    // boxes are connected.
    connect(Cmd_VRC_ComputeQ, &QPushButton::clicked, this, [this] { Cmd_VRC_ComputeQ_Click(); });
    // activated: a pick by the user, also of the entry already selected.
    connect(Cmbo_VRC_LU, &QComboBox::activated, this, [this] { Cmbo_VRC_LU_Click(); });
    connect(Cmbo_VRC_Slope, &QComboBox::activated, this, [this] { Cmbo_VRC_Slope_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(Opt_VRC_LUS[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { Opt_VRC_LUS_Click(i); });
    }
    connect(Txt_VRC_DA, &QLineEdit::textChanged, this, [this] { Txt_VRC_DA_Change(); });
    connect(Txt_VRC_UserLF, &QLineEdit::textChanged, this, [this] { Txt_VRC_UserLF_Change(); });
    connect(CmdPrintVRC, &QPushButton::clicked, this, [this] {
        if (print_) {
            print_();
        }
    });
    HydrologyResultsGrid::Connect(*GrdVRCQs);
    instance = this;
}

FrmVoskRunoffChart::~FrmVoskRunoffChart() {
    if (instance == this) {
        instance = nullptr;
    }
}

FrmVoskRunoffChart* FrmVoskRunoffChart::Instance() {
    return instance;
}

void FrmVoskRunoffChart::SetPrintReport(std::function<void()> print) {
    print_ = std::move(print);
    CmdPrintVRC->setEnabled(static_cast<bool>(print_));
}

// Specify's description and LF boxes start hidden; Opt_VRC_LUS_Click later shows one set of inputs
// and hides the other.
void FrmVoskRunoffChart::BuildLandUseFrame() {
    Fra_VRC_LUSF = Place(new QGroupBox("Land Use and Slope", Frame1), 150, 765, 4695, 2565);
    QGroupBox* frame = Fra_VRC_LUSF;
    Opt_VRC_LUS[0] = Place(new QRadioButton("Select", frame), 150, 270, 2115, 255);
    Label("Land Use", frame, 150, 600, 780);
    Cmbo_VRC_LU = Place(new QComboBox(frame), 930, 540, 2265, 315);
    Label("Slope", frame, 390, 930, 540);
    Cmbo_VRC_Slope = Place(new QComboBox(frame), 930, 900, 2265, 315);
    Label("LF", frame, 3720, 570, 300);
    Lbl_VRC_LFSelect = Place(new QLabel(frame), 3450, 840, 795, 285);
    Lbl_VRC_LFSelect->setFrameStyle(QFrame::Box | QFrame::Plain);
    Lbl_VRC_LFSelect->setAlignment(Qt::AlignCenter);
    auto* line = Place(new QFrame(frame), 30, 1380, 4620, 15);
    line->setFrameShape(QFrame::HLine);
    Opt_VRC_LUS[1] = Place(new QRadioButton("Specify", frame), 150, 1440, 1095, 255);
    Label("Description", frame, 180, 1740, 870);
    Txt_VRC_UserLUSDescript = Place(new QLineEdit(frame), 1050, 1680, 3495, 315);
    Label("LF", frame, 780, 2100, 270);
    Txt_VRC_UserLF = Place(new QLineEdit(frame), 1050, 2070, 1035, 285);
    // Named so a refusal on the user LF can return the focus here.
    Txt_VRC_UserLF->setObjectName("Txt_VRC_UserLF");
    Label("(0 to 1)", frame, 2250, 2130, 800);
    Txt_VRC_UserLUSDescript->hide();
    Txt_VRC_UserLF->hide();
}

void FrmVoskRunoffChart::BuildComputeFrame() {
    Fra_VRC_ComputeQ = Place(new QGroupBox("Discharge Estimation", Frame1), 4950, 360, 4095, 4185);
    QGroupBox* frame = Fra_VRC_ComputeQ;
    Cmd_VRC_ComputeQ = Place(new QPushButton("Compute Q's", frame), 210, 300, 1665, 330);
    Label("Chart Q", frame, 360, 765, 640);
    Lbl_VRC_ChartQValue = Place(new QLabel(frame), 1020, 720, 1365, 285);
    Lbl_VRC_ChartQValue->setFrameStyle(QFrame::Box | QFrame::Plain);
    Lbl_VRC_ChartQValue->setAlignment(Qt::AlignCenter);
    // Without auto-fill, the white Window colour set below would not be painted behind the label.
    Lbl_VRC_ChartQValue->setAutoFillBackground(true);
    QPalette white = Lbl_VRC_ChartQValue->palette();
    white.setColor(QPalette::Window, Qt::white);
    Lbl_VRC_ChartQValue->setPalette(white);
    Label("ft^3/s", frame, 2520, 750, 700);
    GrdVRCQs = Place(new FlexGrid(frame), 150, 1110, 3735, 2115);
    CmdPrintVRC = Place(new QPushButton("Print", frame), 1680, 3540, 1335, 315);
    CmdPrintVRC->setEnabled(false);
}

void FrmVoskRunoffChart::Initialize() {
    // The cover and slope tables are 1-based, so list position p holds entry p+1. Each entry is
    // shown with a leading space.
    for (std::int32_t i = 1; i <= GlobalVariables::NumRunoffChartCovers(); ++i) {
        Cmbo_VRC_LU->addItem(ToQString(" " + GlobalVariables::RunoffChartCovers[i]));
    }
    // Picked before the slope list is filled; SelectSlope below shows the LF again once both lists
    // have an entry.
    SelectLandUse(0);
    LastLandUseIndex = Cmbo_VRC_LU->currentIndex() + 1;
    for (std::int32_t i = 1; i <= GlobalVariables::NumRunoffChartSlopes(); ++i) {
        Cmbo_VRC_Slope->addItem(ToQString(" " + GlobalVariables::RunoffChartSlopes[i]));
    }
    SelectSlope(0);
    LastSlopeIndex = Cmbo_VRC_Slope->currentIndex() + 1;
    // Runs after both lists exist, because choosing Select makes the lists visible.
    SelectLUSOption(0);
    InitializeGrid();
    // Many return periods make a tall grid; the Print button stays below it.
    TwipsLayout::KeepBelow(*CmdPrintVRC, *GrdVRCQs, {Fra_VRC_ComputeQ, Frame1});
    TwipsLayout::FitWindowToContent(*this, *Frame1, 200, 200);
}

void FrmVoskRunoffChart::InitializeGrid() {
    FlexGrid& grid = *GrdVRCQs;
    const std::int32_t n = GlobalVariables::NumRunoffChartReturnPeriods();
    grid.SetRows(n + 1);
    grid.SetCols(3);
    grid.SetFixedCols(0);
    HydrologyResultsGrid::SetHeadingHeight(grid, "B\r\nB\r\nB", 1.2, 0);
    grid.SetTextMatrix(0, ColReturnPeriod, "Return\r\nPeriod\r\n(Years)");
    grid.SetTextMatrix(0, ColFF, "Frequency\r\nFactor\r\nFF");
    grid.SetTextMatrix(0, ColQ, " \r\nQ\r\n(ft^3/s)");
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetColAlignment(c, Qt::AlignCenter);
        grid.SetColWidthTwips(c, 1200);
    }
    // Table entry i fills grid row i with its period and FF, both fixed until the table changes.
    for (std::int32_t i = 1; i <= n; ++i) {
        const RunoffChartReturnPeriod& period = GlobalVariables::RunoffChartReturnPeriods[i];
        grid.SetTextMatrix(i, ColReturnPeriod, QString::number(period.ReturnPeriod));
        grid.SetTextMatrixUtf8(i, ColFF, Numbers::GeneralText(period.FF));
    }
    grid.FitToContents();
}

void FrmVoskRunoffChart::StartUp() {
    ShowAndRaise();
}

void FrmVoskRunoffChart::SetQDepthGrid(FlexGrid* destination) {
    qDepthGrid_ = destination;
}

void FrmVoskRunoffChart::ClearVRCDesignQ() {
    Lbl_VRC_ChartQValue->setText("");
    // Only ColQ is emptied; the periods and frequency factors stay.
    for (int r = 1; r < GrdVRCQs->Rows(); ++r) {
        GrdVRCQs->SetTextMatrix(r, ColQ, "");
    }
}

void FrmVoskRunoffChart::DisplayLF() {
    // Cleared first so nothing from the old choice stays shown if the lookup throws.
    Lbl_VRC_LFSelect->setText("");
    const double factor = VoskRunoffChart::GetLandUseSlopeFactor(
        Cmbo_VRC_LU->currentIndex() + 1, Cmbo_VRC_Slope->currentIndex() + 1);
    Lbl_VRC_LFSelect->setText(ToQString(Numbers::GeneralText(factor)));
}

// The LF is always shown again, but results are cleared only when the choice really changed. For
// example, with lastIndex 3, picking position 2 (index 3) again keeps them.
void FrmVoskRunoffChart::ListClicked(QComboBox& list, std::int32_t& lastIndex) {
    DisplayLF();
    const std::int32_t chosen = list.currentIndex() + 1;
    if (chosen != lastIndex) {
        ClearVRCDesignQ();
    }
    lastIndex = chosen;
}

void FrmVoskRunoffChart::Cmbo_VRC_LU_Click() {
    ListClicked(*Cmbo_VRC_LU, LastLandUseIndex);
}

void FrmVoskRunoffChart::Cmbo_VRC_Slope_Click() {
    ListClicked(*Cmbo_VRC_Slope, LastSlopeIndex);
}

void FrmVoskRunoffChart::Opt_VRC_LUS_Click(int index) {
    if (index != LastLUSOption) {
        ClearVRCDesignQ();
    }
    LastLUSOption = index;
    // Option 0 is Select and uses the lists and the looked-up LF; option 1 is Specify and uses the
    // typed description and LF.
    const bool select = index == 0;
    for (QWidget* listed :
         {static_cast<QWidget*>(Cmbo_VRC_LU), static_cast<QWidget*>(Cmbo_VRC_Slope),
          static_cast<QWidget*>(Lbl_VRC_LFSelect)}) {
        listed->setVisible(select);
    }
    Txt_VRC_UserLUSDescript->setVisible(!select);
    Txt_VRC_UserLF->setVisible(!select);
}

void FrmVoskRunoffChart::Txt_VRC_DA_Change() {
    ClearVRCDesignQ();
}

void FrmVoskRunoffChart::Txt_VRC_UserLF_Change() {
    ClearVRCDesignQ();
}

void FrmVoskRunoffChart::SelectLUSOption(int index) {
    // at() rejects an index other than 0 or 1. The handler is called directly because setChecked
    // does not emit clicked.
    Opt_VRC_LUS.at(static_cast<size_t>(index))->setChecked(true);
    Opt_VRC_LUS_Click(index);
}

void FrmVoskRunoffChart::SelectLandUse(int position) {
    {
        // Blocks activated while the position is set, then runs the click handler once, which
        // shows the LF and clears results if the choice changed.
        const QSignalBlocker block(Cmbo_VRC_LU);
        Cmbo_VRC_LU->setCurrentIndex(position);
    }
    Cmbo_VRC_LU_Click();
}

void FrmVoskRunoffChart::SelectSlope(int position) {
    {
        const QSignalBlocker block(Cmbo_VRC_Slope);
        Cmbo_VRC_Slope->setCurrentIndex(position);
    }
    Cmbo_VRC_Slope_Click();
}

void FrmVoskRunoffChart::ClearInput() {
    Txt_VRC_DA->setText("");
    // The option comes before the lists so the Select controls are visible when the first entries
    // are picked.
    SelectLUSOption(0);
    SelectLandUse(0);
    SelectSlope(0);
    Txt_VRC_UserLUSDescript->setText("");
    Txt_VRC_UserLF->setText("");
    Lbl_VRC_ChartQValue->setText("");
    ClearVRCDesignQ();
}

void FrmVoskRunoffChart::Cmd_VRC_ComputeQ_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        ClearVRCDesignQ();
        RunoffChartRecord record;
        // Texts are trimmed only in the record; the boxes keep what the user typed.
        record.DAText = TrimmedText(Txt_VRC_DA->text());
        // Taken from the first radio button, so any state other than Select counts as Specify.
        record.LUSOption = Opt_VRC_LUS[0]->isChecked() ? 0 : 1;
        record.CoverIndex = Cmbo_VRC_LU->currentIndex() + 1;
        record.SlopeIndex = Cmbo_VRC_Slope->currentIndex() + 1;
        record.UserLFText = TrimmedText(Txt_VRC_UserLF->text());

        std::int32_t errorFlag = 0;
        std::string message;
        RunoffChartField field = RunoffChartField::None;
        VoskRunoffChart::ValidateRunoffChartInput(record, errorFlag, message, field);
        if (errorFlag == 1) {
            const QLineEdit* refused =
                field == RunoffChartField::UserLF ? Txt_VRC_UserLF : Txt_VRC_DA;
            Refusal::Show(*this, {refused->objectName().toStdString(), message});
            return;
        }
        VoskRunoffChart::ComputeRunoffChartQs(record);
        Lbl_VRC_ChartQValue->setText(ToQString(HydrologyResultsGrid::DischargeText(record.ChartQ)));
        // Qs is read from index 1, and table entry i fills row i; at() throws if Qs has more
        // entries than the return period table.
        for (size_t i = 1; i < record.Qs.size(); ++i) {
            const int row = static_cast<int>(i);
            const RunoffChartReturnPeriod& period = GlobalVariables::RunoffChartReturnPeriods.at(i);
            GrdVRCQs->SetTextMatrixUtf8(row, ColQ,
                                        HydrologyResultsGrid::DischargeText(record.Qs[i]));
            GrdVRCQs->SetTextMatrix(row, ColReturnPeriod, QString::number(period.ReturnPeriod));
            GrdVRCQs->SetTextMatrixUtf8(row, ColFF, Numbers::GeneralText(period.FF));
        }
        if (qDepthGrid_) {
            QTWGrdUpdates::UpdateVRCTWGrid(*GrdVRCQs, *qDepthGrid_);
        }
    });
}

RunoffChartContents FrmVoskRunoffChart::Contents() const {
    RunoffChartContents contents;
    contents.drainageArea = Txt_VRC_DA->text().toStdString();
    contents.lusOption = Opt_VRC_LUS[0]->isChecked() ? 0 : 1;
    // Saves each list's position, count and shown text.
    contents.landUsePosition = Cmbo_VRC_LU->currentIndex();
    contents.landUseCount = Cmbo_VRC_LU->count();
    contents.landUseText = Cmbo_VRC_LU->currentText().toStdString();
    contents.slopePosition = Cmbo_VRC_Slope->currentIndex();
    contents.slopeCount = Cmbo_VRC_Slope->count();
    contents.slopeText = Cmbo_VRC_Slope->currentText().toStdString();
    // The LF shown is saved for the report; Show does not restore it, because the list selections
    // recompute it.
    contents.lfSelect = Lbl_VRC_LFSelect->text().toStdString();
    contents.userDescription = Txt_VRC_UserLUSDescript->text().toStdString();
    contents.userLF = Txt_VRC_UserLF->text().toStdString();
    contents.chartQ = Lbl_VRC_ChartQValue->text().toStdString();
    static_assert(RunoffChartContents::QColumn == ColQ);
    contents.results = GridRows::Texts<decltype(contents.results)::value_type>(*GrdVRCQs);
    return contents;
}

void FrmVoskRunoffChart::Show(const RunoffChartContents& contents) {
    // The inputs first: a change of one clears the discharges, which the
    // file's own then replace.
    Txt_VRC_DA->setText(ToQString(contents.drainageArea));
    // The option comes first, so the lists and the user boxes are shown or hidden before their
    // values arrive.
    SelectLUSOption(contents.lusOption);
    SelectLandUse(contents.landUsePosition);
    SelectSlope(contents.slopePosition);
    Txt_VRC_UserLUSDescript->setText(ToQString(contents.userDescription));
    Txt_VRC_UserLF->setText(ToQString(contents.userLF));
    // Set after the user LF, because that box's change clears this label.
    Lbl_VRC_ChartQValue->setText(ToQString(contents.chartQ));
    // Saved row i goes back to grid row i+1 because row 0 is the heading; only the Q column is
    // restored.
    for (size_t i = 0; i < contents.results.size(); ++i) {
        GrdVRCQs->SetTextMatrixUtf8(static_cast<int>(i) + 1, ColQ,
                                    contents.results[i][RunoffChartContents::QColumn]);
    }
}
