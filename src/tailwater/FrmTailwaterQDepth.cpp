/*
 * Builds and runs the tailwater Q-depth window: a Q-elevation grid whose input column follows the
 * selected mode, and three design-discharge grids with one row per return period. Every position
 * is given in twips and converted to pixels. The grids are filled in first, then the design grids
 * are stacked, and then the Q-elevation grid takes the width left beside them. Both compute
 * buttons read the channel afresh from the cross-section window, check it and the typed cells
 * against their bounds, and write depths, elevations or discharges back into the grids.
 * LastQElevMode, channel_ and print_ are the shared state: the mode decides which cells count as
 * results, and the buttons stay disabled until SetChannel or SetPrintReport is called.
 */
#include "tailwater/FrmTailwaterQDepth.h"

#include "app/modGridEdit.h"
#include "app/modGridEditMenu.h"
#include "hydrology/HydrologyTables.h"
#include "hydrology/modUSGSMavo1987.h"
#include "platform/ErrorReport.h"
#include "platform/FitToText.h"
#include "platform/FlexGrid.h"
#include "platform/FlexGridText.h"
#include "platform/GridRows.h"
#include "platform/Refusal.h"
#include "platform/Screen.h"
#include "platform/UiText.h"
#include "tailwater/FrmTailWaterCrossSection.h"
#include "tailwater/QDepthComputation.h"
#include "tailwater/TailWaterMod.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Only the constructor assigns it, so Instance() returns the most recently built window.
FrmTailwaterQDepth* instance = nullptr;

using Screen::Place;

// The least room between the Q-elevation grid and the design grids, as the
// designed layout leaves it.
constexpr double LeastGapBeforeDesignGrids = 525;
// The room the frame keeps past its rightmost and lowest controls.
constexpr double FrameMargin = 200 + 100;

// These return a widget's edges in its parent's coordinates, converted from pixels to twips so
// they can be compared with the layout's twip gaps and margins.
double Top(const QWidget& w) {
    return Screen::PixelsToTwipsY(w.y());
}

double Bottom(const QWidget& w) {
    return Screen::PixelsToTwipsY(w.y() + w.height());
}

double Right(const QWidget& w) {
    return Screen::PixelsToTwipsX(w.x() + w.width());
}

// Moves the control down, where needed, so that it starts gapTwips below the
// bottom of the control above it.
void KeepBelow(QWidget& control, const QWidget& above, double gapTwips) {
    // The max only ever moves the control down. With the control at 990, the label above ending at
    // 945 and a gap of 45, it stays put; if a larger font makes the label end at 1100, it moves to
    // 1145.
    const double top = std::max(Top(control), Bottom(above) + gapTwips);
    control.move(control.x(), Screen::TwipsToPixelsY(top));
}

// Lays out one design-discharge grid: a heading row and one row per return period.
void InitialDesignGrid(FlexGrid& grid, const std::vector<std::int32_t>& returnPeriods,
                       const char* qHeadingFirstLine) {
    grid.SetCols(QDepthContents::DesignColumns);
    // The extra row is the heading row, so rows 1 to n hold the n return periods.
    grid.SetRows(static_cast<int>(returnPeriods.size()) + 1);
    grid.SetFixedCols(0);
    // The heading row is 1.2 times the height of three text lines, so the three-line headings fit.
    grid.SetRowHeightTwips(0, std::round(1.2 * grid.TextHeightTwips("B\r\nB\r\nB")));
    const QString headings[QDepthContents::DesignColumns] = {
        "Return\r\nPeriod\r\n(Years)", QString(qHeadingFirstLine) + "\r\nQ\r\n(ft^3/s)",
        " \r\nDepth\r\n(ft)", " \r\nElevation\r\n(ft)"};
    for (int c = 0; c < QDepthContents::DesignColumns; ++c) {
        grid.SetTextMatrix(0, c, headings[c]);
        grid.SetColAlignment(c, Qt::AlignCenter);
        grid.SetColWidthTwips(c, 1200);
    }
    // Return period i goes into row i + 1. For periods {2, 5}, rows 1 and 2 show "2" and "5".
    for (size_t i = 0; i < returnPeriods.size(); ++i) {
        grid.SetTextMatrix(static_cast<int>(i) + 1, 0, QString::number(returnPeriods[i]));
    }
    grid.FitToContents();
}

// Row 0 holds the headings and is never emptied. The design grids pass 1 as firstCol, so their
// return periods stay.
void ClearCells(FlexGrid& grid, int firstCol) {
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = firstCol; c < grid.Cols(); ++c) {
            grid.SetTextMatrix(r, c, "");
        }
    }
}

// Delete empties the selected cells from firstCol on (a selection left of it
// is taken as reaching it); Ctrl+C copies them. Returns whether the key was
// Ctrl+V, which only the Q-elevation grid takes.
bool DeleteOrCopy(FlexGrid& grid, int firstCol, int key, Qt::KeyboardModifiers modifiers) {
    // Only Shift, Ctrl and Alt are compared. Other modifier flags therefore do not stop Ctrl+C
    // from matching, but Ctrl+Shift+C is not treated as a copy.
    const Qt::KeyboardModifiers shift =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_Delete) {
        FlexGrid::CellRange block = grid.Selection();
        // For example, a design-grid selection of column 0 alone is widened to columns 0 to 1, so
        // Delete empties only the Q cells of those rows.
        block.right = std::max(block.right, firstCol);
        modGridEdit::ClearCells(grid, block, firstCol);
    } else if (key == Qt::Key_C && shift == Qt::ControlModifier) {
        modGridEdit::CopySelection(grid);
    }
    // This is reported for any grid; only the Q-elevation handler acts on it.
    return key == Qt::Key_V && shift == Qt::ControlModifier;
}

// Depth and elevation of one row of a design grid.
void ClearDesignRowResults(FlexGrid& grid, int row) {
    // Columns 2 and on hold the computed depth and elevation. The return period in column 0 and
    // the typed Q in column 1 stay.
    for (int c = 2; c < grid.Cols(); ++c) {
        grid.SetTextMatrix(row, c, "");
    }
}

void ClearDesignResults(FlexGrid& grid) {
    for (int r = 1; r < grid.Rows(); ++r) {
        ClearDesignRowResults(grid, r);
    }
}

// The cell that the grid column reader refused: the first of the column with
// a text it did not read as a number.
std::string RefusedCell(const FlexGrid& grid, int column, const std::vector<int>& flags) {
    // The flags are indexed by grid row, and the loop stops at whichever ends first, the rows or
    // the flags. Blank cells are not counted as refused. An empty string is returned when no cell
    // is both unread and non-blank, so the refusal then names no field.
    for (int r = 1; r < grid.Rows() && r < static_cast<int>(flags.size()); ++r) {
        if (flags[static_cast<size_t>(r)] == 0 &&
            !TrimmedText(grid.TextMatrix(r, column)).empty()) {
            return InputChecks::CellField(grid.objectName().toStdString(), r, column);
        }
    }
    return {};
}

} // namespace

FrmTailwaterQDepth::FrmTailwaterQDepth(QMdiArea& area) : ToolWindow(area, "Tailwater: Q - Depth") {
    instance = this;
    FraXSecRateCurve = new QGroupBox("Q-Elevation", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FraXSecRateCurve);

    QGroupBox* frame = FraXSecRateCurve;
    for (int mode = 0; mode < QDepthContents::NumModes; ++mode) {
        // The options are stacked 270 twips apart: mode 0 at 300, mode 1 at 570 and mode 2 at 840.
        OptQElevCalc[mode] = Place(new QRadioButton(QDepthContents::ModeCaptions[mode], frame), 180,
                                   300 + 270 * mode, 2865, 225);
        FitToText::Widen(*OptQElevCalc[mode]);
    }
    // This matches LastQElevMode's starting value of 0, so the checked option and the editable
    // column agree.
    OptQElevCalc[0]->setChecked(true);
    CmdComputeElevQ = Place(new QPushButton("Compute", frame), 675, 1200, 1485, 345);
    GrdQElevCalc = Place(new FlexGrid(frame), 90, 1650, 3345, 2085);
    GrdQElevCalc->SetEditable(true);
    // The grids are named for the focus after a refused cell.
    GrdQElevCalc->setObjectName("GrdQElevCalc");
    CmdComputeVRCUSGSTW = Place(new QPushButton("Compute Tailwater", frame), 3990, 240, 1995, 345);
    LblVoskRunoffChart = Place(new QLabel("Vosk Runoff Chart", frame), 4020, 690, 1335, 255);
    GrdVRCTailWaterCalc = Place(new FlexGrid(frame), 3960, 990, 2760, 1065);
    GrdVRCTailWaterCalc->setObjectName("GrdVRCTailWaterCalc");
    lblMavo1987 = Place(new QLabel("USGS, Mavo 1987", frame), 3960, 2160, 1260, 195);
    grdMavo87TWCalc = Place(new FlexGrid(frame), 3960, 2400, 2775, 975);
    grdMavo87TWCalc->setObjectName("grdMavo87TWCalc");
    LblUSGSRegress = Place(new QLabel("USGS, Yuld - 2001", frame), 3960, 3600, 1605, 195);
    GrdUSGSTailWaterCalc = Place(new FlexGrid(frame), 3960, 3840, 2805, 1140);
    GrdUSGSTailWaterCalc->setObjectName("GrdUSGSTailWaterCalc");
    CmdSendToPrinter = Place(new QPushButton("Print", frame), 6390, 270, 1275, 330);
    for (QWidget* control :
         std::initializer_list<QWidget*>{CmdComputeElevQ, CmdComputeVRCUSGSTW, LblVoskRunoffChart,
                                         lblMavo1987, LblUSGSRegress, CmdSendToPrinter}) {
        // Each button and label is widened to its caption before KeepRightOf, so the gap is
        // measured from the widened Compute Tailwater button.
        FitToText::Widen(*control);
    }
    FitToText::KeepRightOf(*CmdSendToPrinter, *CmdComputeVRCUSGSTW, 165);
    FitToText::KeepBelowTitle(*frame);
    // The designed pixel position is recorded before any shift, so FitGridsToColumns can move the
    // design controls back to it when the Q-elevation grid narrows.
    designGridsLeft_ = GrdVRCTailWaterCalc->x();
    // Enabled once the channel and the report they need exist.
    for (QPushButton* later : {CmdComputeElevQ, CmdComputeVRCUSGSTW, CmdSendToPrinter}) {
        later->setEnabled(false);
    }

    for (int mode = 0; mode < QDepthContents::NumModes; ++mode) {
        connect(OptQElevCalc[mode], &QRadioButton::clicked, this,
                [this, mode] { OptQElevCalc_Click(mode); });
    }
    // Edits only clear results. Writes made by the computations to non-input columns are ignored
    // by GrdQElevCalc_Change.
    connect(GrdQElevCalc, &FlexGrid::cellChanged, this,
            [this](int row, int col) { GrdQElevCalc_Change(row, col); });
    connect(CmdComputeElevQ, &QPushButton::clicked, this, [this] { CmdComputeElevQ_Click(); });
    connect(CmdComputeVRCUSGSTW, &QPushButton::clicked, this,
            [this] { CmdComputeVRCUSGSTW_Click(); });
    connect(CmdSendToPrinter, &QPushButton::clicked, this, [this] { CmdSendToPrinter_Click(); });
    connect(
        GrdQElevCalc, &FlexGrid::KeyDown, this,
        [this](int key, Qt::KeyboardModifiers modifiers) { GrdQElevCalc_KeyDown(key, modifiers); });
    // The Q-elevation grid's menu offers copy and paste; the design grids below get copy only.
    modGridEditMenu::ConnectGridEditMenu(*GrdQElevCalc, modGridEditMenu::GridEditItems::CopyPaste,
                                         false);
    // Each lambda captures its own grid pointer, so one pair of handlers serves all three design
    // grids.
    for (FlexGrid* grid : {GrdVRCTailWaterCalc, grdMavo87TWCalc, GrdUSGSTailWaterCalc}) {
        connect(grid, &FlexGrid::KeyDown, this,
                [this, grid](int key, Qt::KeyboardModifiers modifiers) {
                    DesignGrid_KeyDown(*grid, key, modifiers);
                });
        modGridEditMenu::ConnectGridEditMenu(*grid, modGridEditMenu::GridEditItems::Copy, false);
        connect(grid, &FlexGrid::cellChanged, this,
                [this, grid](int row, int col) { DesignGrid_Change(*grid, row, col); });
    }
}

FrmTailwaterQDepth* FrmTailwaterQDepth::Instance() {
    return instance;
}

void FrmTailwaterQDepth::SetChannel(FrmTailWaterCrossSection* channel) {
    // Every connection from the old channel to this window is dropped before the new one is made.
    // Calling this again with the same channel therefore leaves a single ChannelChanged
    // connection.
    if (channel_ != nullptr) {
        disconnect(channel_, nullptr, this, nullptr);
    }
    channel_ = channel;
    if (channel_ != nullptr) {
        connect(channel_, &FrmTailWaterCrossSection::ChannelChanged, this,
                [this] { ClearTailwaterResults(); });
    }
    // A null channel disables both computations. ReadChannel relies on this, because it
    // dereferences channel_.
    CmdComputeElevQ->setEnabled(channel_ != nullptr);
    CmdComputeVRCUSGSTW->setEnabled(channel_ != nullptr);
}

void FrmTailwaterQDepth::SetPrintReport(std::function<void()> print) {
    print_ = std::move(print);
    // An empty function disables Print, and CmdSendToPrinter_Click then does nothing.
    CmdSendToPrinter->setEnabled(static_cast<bool>(print_));
}

void FrmTailwaterQDepth::Initialize() {
    const double W = ClientWidthTwips();
    const double H = ClientHeightTwips();
    // The window takes 90% of the client area, centred. With W = 10000 twips, it is 9000 wide
    // starting at 500.
    const double width = 0.9 * W;
    const double height = 0.9 * H;
    PlaceTwips((W - width) / 2, (H - height) / 2, width, height);
    // The grids must be filled first, because LayOutDesignGrids uses their fitted heights and
    // FitGridsToColumns uses their widths.
    InitialQElevCalcGrid();
    InitialVoskRunoffChartCalc();
    InitialMavoTWCalc();
    InitialUSGSTWCalc();
    LayOutDesignGrids();
    FitGridsToColumns();
    for (FlexGrid* grid : Grids()) {
        // This is connected after the first fit, so any later change of a grid's column widths
        // refits the whole layout.
        connect(grid, &FlexGrid::ColumnWidthsChanged, this, [this] { FitGridsToColumns(); });
    }
}

std::array<FlexGrid*, 4> FrmTailwaterQDepth::Grids() const {
    return {GrdQElevCalc, GrdVRCTailWaterCalc, grdMavo87TWCalc, GrdUSGSTailWaterCalc};
}

void FrmTailwaterQDepth::FitGridsToColumns() {
    const std::initializer_list<QWidget*> designControls = {
        CmdComputeVRCUSGSTW, CmdSendToPrinter, LblVoskRunoffChart, GrdVRCTailWaterCalc,
        lblMavo1987,         grdMavo87TWCalc,  LblUSGSRegress,     GrdUSGSTailWaterCalc};
    // The design grids are fitted first, because their widths set how much room the Q-elevation
    // grid gets.
    for (FlexGrid* grid : Grids()) {
        if (grid != GrdQElevCalc) {
            grid->FitToContents();
        }
    }
    // The Q-elevation grid has the room that the client area leaves beside
    // the design grids, and scrolls sideways past it: the window then shows
    // every control without scrolling.
    const int gap = Screen::TwipsToPixelsX(LeastGapBeforeDesignGrids);
    int designRight = 0;
    for (const QWidget* control : designControls) {
        designRight = std::max(designRight, control->x() + control->width());
    }
    const int designWidth = designRight - GrdVRCTailWaterCalc->x();
    // The room is the inside width minus the grid's left edge, the gap and the design controls'
    // width, less the frame margin. For example, with 800 px inside, the grid at 6, a 35 px gap
    // and 400 px of design controls, 359 px is converted to twips and 300 is taken off.
    GrdQElevCalc->SetWidthRoomTwips(
        Screen::PixelsToTwipsX(InsideRoom().width() - GrdQElevCalc->x() - gap - designWidth) -
        FrameMargin);
    GrdQElevCalc->FitToContents();
    // The design controls never stand left of their designed place. When the Q-elevation grid
    // reaches past that place less the gap, they start one gap to its right. A negative shift
    // brings them back after the grid narrows.
    const int left = std::max(designGridsLeft_, GrdQElevCalc->x() + GrdQElevCalc->width() + gap);
    const int shift = left - GrdVRCTailWaterCalc->x();
    for (QWidget* control : designControls) {
        control->move(control->x() + shift, control->y());
    }
    FitWindowToFrame();
}

void FrmTailwaterQDepth::LayOutDesignGrids() {
    // These run top-down. Each call measures the control just moved, so one push cascades to every
    // control below it.
    KeepBelow(*GrdVRCTailWaterCalc, *LblVoskRunoffChart, 45);
    KeepBelow(*lblMavo1987, *GrdVRCTailWaterCalc, 105);
    KeepBelow(*grdMavo87TWCalc, *lblMavo1987, 45);
    KeepBelow(*LblUSGSRegress, *grdMavo87TWCalc, 225);
    KeepBelow(*GrdUSGSTailWaterCalc, *LblUSGSRegress, 45);
}

void FrmTailwaterQDepth::FitWindowToFrame() {
    double right = 0;
    double bottom = 0;
    // Every widget child is scanned, including labels and buttons, so the frame's minimum size
    // covers all of them plus the margin.
    for (const QObject* child : FraXSecRateCurve->children()) {
        if (const auto* control = qobject_cast<const QWidget*>(child)) {
            right = std::max(right, Right(*control));
            bottom = std::max(bottom, Bottom(*control));
        }
    }
    FraXSecRateCurve->setMinimumSize(Screen::TwipsToPixelsX(right + FrameMargin),
                                     Screen::TwipsToPixelsY(bottom + FrameMargin));
    FitFrameToContent();
}

void FrmTailwaterQDepth::StartUp() {
    ShowAndRaise();
}

void FrmTailwaterQDepth::InitialQElevCalcGrid() {
    FlexGrid& grid = *GrdQElevCalc;
    // There is one heading row and ten data rows.
    grid.SetRows(11);
    grid.SetCols(QDepthContents::QElevColumns);
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    // Two text lines of height for the two-line headings.
    grid.SetRowHeightTwips(0, std::round(1.2 * grid.TextHeightTwips("B\r\nB")));
    const char* const headings[QDepthContents::QElevColumns] = {"Q\r\n(ft^3/s)", "Depth\r\n(ft)",
                                                                "Elevation\r\n(ft)"};
    for (int c = 0; c < QDepthContents::QElevColumns; ++c) {
        grid.SetTextMatrix(0, c, headings[c]);
        grid.SetColAlignment(c, Qt::AlignCenter);
        grid.SetColWidthTwips(c, 1000);
    }
    // Only the current mode's column is left editable. The columns are in the modes' order: Q,
    // depth, elevation.
    ShowInputColumn(LastQElevMode);
    grid.FitToContents();
}

void FrmTailwaterQDepth::ShowInputColumn(int mode) {
    for (int c = 0; c < GrdQElevCalc->Cols(); ++c) {
        // For mode 1 (given depth), only the Depth column takes typing; the Q and Elevation
        // columns become read-only.
        GrdQElevCalc->SetColReadOnly(c, c != mode);
    }
}

// The lists hold entries 1 to n; entry 0 is unused.
void FrmTailwaterQDepth::InitialVoskRunoffChartCalc() {
    std::vector<std::int32_t> periods;
    // The loop runs from 1 to the count inclusive, following the lists' 1-based entries.
    for (std::int32_t i = 1; i <= GlobalVariables::NumRunoffChartReturnPeriods(); ++i) {
        periods.push_back(
            GlobalVariables::RunoffChartReturnPeriods[static_cast<size_t>(i)].ReturnPeriod);
    }
    InitialDesignGrid(*GrdVRCTailWaterCalc, periods, " ");
}

void FrmTailwaterQDepth::InitialUSGSTWCalc() {
    std::vector<std::int32_t> periods;
    for (std::int32_t i = 1; i <= GlobalVariables::NumUSGSReturnPeriods(); ++i) {
        periods.push_back(GlobalVariables::USGSReturnPeriods[static_cast<size_t>(i)]);
    }
    InitialDesignGrid(*GrdUSGSTailWaterCalc, periods, "");
}

void FrmTailwaterQDepth::InitialMavoTWCalc() {
    std::vector<std::int32_t> periods;
    // Return periods 1 to n, in the order the Mavo 1987 module numbers them.
    for (std::int32_t i = 1; i <= modUSGSMavo1987::NumReturnPeriods(); ++i) {
        periods.push_back(modUSGSMavo1987::ReturnPeriod(i));
    }
    InitialDesignGrid(*grdMavo87TWCalc, periods, "");
}

void FrmTailwaterQDepth::ClearQElevCalcGrid() {
    // Starting from column 0, this empties every data cell, including the typed inputs.
    ClearCells(*GrdQElevCalc, 0);
}

void FrmTailwaterQDepth::ClearVRCGrid() {
    ClearCells(*GrdVRCTailWaterCalc, 1);
}

void FrmTailwaterQDepth::ClearUSGSGrid() {
    ClearCells(*GrdUSGSTailWaterCalc, 1);
}

void FrmTailwaterQDepth::ClearMavoGrid() {
    ClearCells(*grdMavo87TWCalc, 1);
}

void FrmTailwaterQDepth::ClearQElevRowResults(int mode, int row) {
    for (int c = 0; c < GrdQElevCalc->Cols(); ++c) {
        // The mode's own column is the typed input and is kept.
        if (c != mode) {
            GrdQElevCalc->SetTextMatrix(row, c, "");
        }
    }
}

// A row without input has nothing computed: what the user typed in it stays.
void FrmTailwaterQDepth::ClearQElevResults(int mode) {
    for (int r = 1; r < GrdQElevCalc->Rows(); ++r) {
        // Cells holding only whitespace count as empty, so their rows keep whatever they show.
        if (!TrimmedText(GrdQElevCalc->TextMatrix(r, mode)).empty()) {
            ClearQElevRowResults(mode, r);
        }
    }
}

void FrmTailwaterQDepth::ClearTailwaterResults() {
    // Results are found relative to the current mode. The rows are cleared only where that mode's
    // input column holds text.
    ClearQElevResults(LastQElevMode);
    for (FlexGrid* grid : {GrdVRCTailWaterCalc, grdMavo87TWCalc, GrdUSGSTailWaterCalc}) {
        ClearDesignResults(*grid);
    }
}

// A row's three values came from one computation and stay together: the
// mode changes only which of them the user may type.
void FrmTailwaterQDepth::OptQElevCalc_Click(int mode) {
    // The mode is stored before the columns are locked, because the change and clear handlers read
    // it.
    LastQElevMode = mode;
    ShowInputColumn(mode);
}

void FrmTailwaterQDepth::GrdQElevCalc_Change(int row, int col) {
    // Only a typed change to the current input column, below the heading, clears the row. The
    // computation's writes to the other columns go to columns that fail this test, so they do not
    // undo themselves.
    if (row >= 1 && col == LastQElevMode) {
        ClearQElevRowResults(col, row);
    }
}

void FrmTailwaterQDepth::DesignGrid_Change(FlexGrid& grid, int row, int col) {
    // Column 1 is the design Q. Writes of depth or elevation into columns 2 and 3 leave the row
    // alone.
    if (row >= 1 && col == 1) {
        ClearDesignRowResults(grid, row);
    }
}

void FrmTailwaterQDepth::ClearAllData() {
    // Ends with mode 0's column as the only editable one.
    SelectMode(QDepthComputation::GivenQ);
    ClearVRCGrid();
    ClearQElevCalcGrid();
    ClearUSGSGrid();
    ClearMavoGrid();
}

QDepthContents FrmTailwaterQDepth::Contents() const {
    QDepthContents contents;
    // The loop runs from the last mode down, so if more than one option were checked, the
    // lowest-numbered one would win. With none checked, the mode stays NoMode.
    for (int mode = QDepthContents::NumModes - 1; mode >= 0; --mode) {
        if (OptQElevCalc[mode]->isChecked()) {
            contents.mode = mode;
        }
    }
    contents.qElev = GridRows::Texts<QDepthContents::QElevRow>(*GrdQElevCalc);
    for (int grid = 0; grid < QDepthContents::NumDesignGrids; ++grid) {
        contents.design[static_cast<size_t>(grid)] =
            GridRows::Texts<QDepthContents::DesignRow>(Grid(DesignGrid(grid)));
    }
    return contents;
}

void FrmTailwaterQDepth::Show(const QDepthContents& contents) {
    // NoMode leaves the current mode and its editable column unchanged.
    if (contents.mode != QDepthContents::NoMode) {
        SelectMode(contents.mode);
    }
    // Filled in bulk, no cell's change is heard: no input clears the results
    // beside it.
    GridRows::Show(*GrdQElevCalc, contents.qElev);
    for (int grid = 0; grid < QDepthContents::NumDesignGrids; ++grid) {
        GridRows::Show(Grid(DesignGrid(grid)), contents.design[static_cast<size_t>(grid)], 0,
                       QDepthComputation::DesignQColumn);
    }
}

void FrmTailwaterQDepth::SelectMode(int mode) {
    // at() throws std::out_of_range for a mode outside 0 to 2. setChecked does not emit clicked,
    // so the click handler is called directly to update LastQElevMode and the columns.
    OptQElevCalc.at(static_cast<size_t>(mode))->setChecked(true);
    OptQElevCalc_Click(mode);
}

FlexGrid& FrmTailwaterQDepth::Grid(DesignGrid grid) const {
    switch (grid) {
    case QDepthContents::RunoffChart:
        return *GrdVRCTailWaterCalc;
    case QDepthContents::Mavo1987:
        return *grdMavo87TWCalc;
    case QDepthContents::Yuld2001:
    // The NumDesignGrids count shares the last grid's answer with Yuld2001, so every enumerator
    // maps to a grid.
    case QDepthContents::NumDesignGrids:
        break;
    }
    return *GrdUSGSTailWaterCalc;
}

bool FrmTailwaterQDepth::ReadChannel(CrossSectionInput& input) {
    // A returned failure means the channel was refused. Any earlier results are cleared before the
    // refusal is shown, so none stands beside an invalid channel.
    if (const auto failure = channel_->ReadSection(input)) {
        // Nothing computed from the channel stands without a valid one.
        ClearTailwaterResults();
        channel_->Refuse(*failure);
        return false;
    }
    return true;
}

bool FrmTailwaterQDepth::PrepareChannel(const CrossSectionInput& input, ChannelSection& section) {
    if (const auto failure =
            InputChecks::FirstOutOfBounds(TailWaterMod::CrossSectionBounds(input))) {
        ClearTailwaterResults();
        channel_->Refuse(*failure);
        return false;
    }
    TailWaterMod::PrepareCrossSection(input, section);
    return true;
}

void FrmTailwaterQDepth::CmdComputeElevQ_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        CrossSectionInput channel;
        if (channel_ == nullptr || !ReadChannel(channel)) {
            return;
        }
        // NoMode (-1) becomes mode 0.
        const int mode = std::max(Contents().mode, 0);
        int errFlag = 0;
        std::string message;
        FlexGridText grid(*GrdQElevCalc);
        QDepthComputation::InputColumn input;
        // On a cell it cannot read, the reader sets errFlag to 1 and fills message. input.flags
        // marks the rows it read.
        TailWaterMod::ReadQElevGridColumn(grid, mode, input.flags, input.values, errFlag, message);
        // The cell to correct, when one is refused.
        std::string field;
        if (errFlag == 1) {
            field = RefusedCell(*GrdQElevCalc, mode, input.flags);
        }
        // The channel's bound and then the column's come after every cell is read.
        ChannelSection section;
        // A refused cell skips both bound checks, so the cell's message is shown rather than the
        // channel's.
        if (errFlag == 0) {
            if (!PrepareChannel(channel, section)) {
                return;
            }
            if (const auto failure = InputChecks::FirstOutOfBounds(QDepthComputation::ColumnBounds(
                    input, mode, "", GrdQElevCalc->objectName().toStdString()))) {
                errFlag = 1;
                message = failure->message;
                field = failure->field;
            }
        }
        std::vector<int> noDepth;
        if (errFlag == 0) {
            noDepth = QDepthComputation::ComputeQElevGrid(grid, mode, input, section, channel.Slope,
                                                          errFlag, message);
        }
        // After any failure, the results of rows with input are emptied. On success, the message
        // becomes the list of rows that got no depth, and is empty when every row did.
        if (errFlag == 1) {
            ClearQElevResults(mode);
        } else {
            message = QDepthComputation::NoDepthMessage({{"the Q-Elevation grid", noDepth}});
        }
        // An empty message shows no refusal.
        if (!message.empty()) {
            Refusal::Show(*this, {field, message});
        }
    });
}

void FrmTailwaterQDepth::CmdComputeVRCUSGSTW_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        CrossSectionInput channel;
        if (channel_ == nullptr || !ReadChannel(channel)) {
            return;
        }
        struct Named {
            DesignGrid grid;
            const char* name;
        };
        // The grids are read in this order, which differs from the window's: a refused Yuld cell
        // also stops Mavo from being read and computed.
        const Named grids[] = {Named{QDepthContents::RunoffChart, "Vosk Runoff Chart"},
                               Named{QDepthContents::Yuld2001, "USGS, Yuld - 2001"},
                               Named{QDepthContents::Mavo1987, "USGS, Mavo - 1987"}};
        // Every grid is read up to the first that refuses a cell, before the
        // bound; the grids before it are computed, it and the ones after it
        // keep no depths they would have had replaced.
        std::vector<QDepthComputation::InputColumn> read;
        std::vector<InputChecks::Magnitude> bounded;
        std::string message;
        // The cell to correct, when one is refused.
        std::string field;
        for (const Named& named : grids) {
            int errFlag = 0;
            FlexGrid& grid = Grid(named.grid);
            // The column is added first and removed on refusal, so read holds exactly the fully
            // read grids and read[i] still pairs with grids[i].
            QDepthComputation::InputColumn& column = read.emplace_back();
            TailWaterMod::ReadTWGridQColumn(FlexGridText(grid), QDepthComputation::DesignQColumn,
                                            column.flags, column.values, errFlag, message);
            if (errFlag == 1) {
                field = RefusedCell(grid, QDepthComputation::DesignQColumn, column.flags);
                read.pop_back();
                break;
            }
            const auto bounds =
                QDepthComputation::ColumnBounds(column, QDepthComputation::DesignQColumn,
                                                named.name, grid.objectName().toStdString());
            // The bounds from all read grids are pooled and checked together once the loop ends.
            bounded.insert(bounded.end(), bounds.begin(), bounds.end());
        }
        // The bound after every cell the reader checks: with a refused cell,
        // a value out of bounds leaves no grid computed.
        ChannelSection section;
        const bool channelInBounds =
            !InputChecks::FirstOutOfBounds(TailWaterMod::CrossSectionBounds(channel));
        const auto outOfBounds = InputChecks::FirstOutOfBounds(bounded);
        // Trace: a Yuld cell is refused, the Runoff Chart column is in bounds and the channel is
        // in bounds. The first branch is skipped, PrepareChannel succeeds and read keeps one
        // column, so only the Runoff Chart grid is computed. If the channel or a column had been
        // out of bounds instead, no grid would be computed.
        if (!message.empty() && (!channelInBounds || outOfBounds)) {
            read.clear();
        } else if (!PrepareChannel(channel, section)) {
            return;
        } else if (outOfBounds) {
            read.clear();
            message = outOfBounds->message;
            field = outOfBounds->field;
        }
        std::vector<QDepthComputation::RowsWithoutDepth> noDepth;
        for (size_t i = 0; i < std::size(grids); ++i) {
            FlexGrid& grid = Grid(grids[i].grid);
            // The computed grids are always a prefix of the order above. Every grid after them has
            // its depths and elevations emptied.
            if (i < read.size()) {
                FlexGridText text(grid);
                noDepth.push_back({grids[i].name, QDepthComputation::ComputeDesignTailwater(
                                                      text, read[i], section, channel.Slope)});
            } else {
                ClearDesignResults(grid);
            }
        }
        // A grid that stopped at a bad discharge is named first, then the rows
        // of the grids before it that have no depth.
        const std::string rowsWithoutDepth = QDepthComputation::NoDepthMessage(noDepth);
        if (!message.empty() && !rowsWithoutDepth.empty()) {
            // A blank line separates the refusal from the list of rows without depth, but only
            // when both exist.
            message += "\r\n\r\n";
        }
        message += rowsWithoutDepth;
        if (!message.empty()) {
            Refusal::Show(*this, {field, message});
        }
    });
}

void FrmTailwaterQDepth::CmdSendToPrinter_Click() {
    if (print_) {
        print_();
    }
}

void FrmTailwaterQDepth::GrdQElevCalc_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    RunUserAction(ErrorStyle::Untitled, [&] {
        // The Q-elevation grid clears and copies from column 0. Ctrl+V pastes the clipboard into
        // it.
        if (DeleteOrCopy(*GrdQElevCalc, 0, key, modifiers)) {
            modGridEdit::PasteClipboard(*GrdQElevCalc);
        }
    });
}

// The return periods in column 0 are never emptied; nothing is pasted.
void FrmTailwaterQDepth::DesignGrid_KeyDown(FlexGrid& grid, int key,
                                            Qt::KeyboardModifiers modifiers) {
    // The Ctrl+V result is ignored, so pasting into the design grids does nothing.
    RunUserAction(ErrorStyle::Untitled, [&] { DeleteOrCopy(grid, 1, key, modifiers); });
}
