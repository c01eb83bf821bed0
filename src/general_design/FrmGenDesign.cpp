/*
 * Builds the General Culvert Design window and runs its Compute. The window is three frames
 * stacked in a layout: the design discharge grid with its source buttons and elevation boxes, the
 * culvert type, inlet and size block, and the results grid. Every change to a design discharge,
 * the culvert or the allowable headwater clears the results, so results on show always match the
 * inputs. Compute reads and checks the grid and the culvert inputs, computes each ticked row with
 * GenDesign, and fills the results only when every row has passed. The constructor builds and
 * wires the controls, and Initialize must follow before the window is used, because it fills the
 * lists and shapes both grids.
 */
#include "general_design/FrmGenDesign.h"

#include "general_design/CulvertInputControls.h"

#include "app/modGridEditMenu.h"
#include "hydraulics/CatalogueTables.h"
#include "hydraulics/GenDesign.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/FlexGrid.h"
#include "platform/GridRows.h"
#include "platform/InputChanges.h"
#include "platform/InputChecks.h"
#include "platform/Numbers.h"
#include "platform/Refusal.h"
#include "platform/Screen.h"
#include "platform/UiText.h"
#include "platform/WaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The window returned by Instance(). It is set by the constructor, so it is nullptr until a window
// has been built, and it holds the last one built.
FrmGenDesign* instance = nullptr;

using Screen::Place;

// A right-aligned caption 285 units tall. Its top is placed 20 below its control's top, so a
// 285-tall label sits centred beside a 330-tall box.
QLabel* RightLabel(QWidget* parent, const char* caption, double left, double top, double width) {
    auto* label = Place(new QLabel(caption, parent), left, top, width, 285);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

std::string Trimmed(const QLineEdit* box) {
    return TrimmedText(box->text());
}

// Exceeded headwater elevations are shown in pure red.
const QColor Red(255, 0, 0);

// Only the user size message is given. QString::arg fills every %1 with the same text, so the
// field name appears twice in the message.
const CulvertInputMessages Messages = {
    .userSizeNotNumeric = "The %1 can not be evaluated as a number. Please re-enter the %1.",
};

} // namespace

// The frames must be built before the connections below, because those connections use the widget
// pointers that the build methods set. The results frame alone takes a stretch of 1, so it is the
// only frame that grows with the window.
FrmGenDesign::FrmGenDesign(QMdiArea& area) : ToolWindow(area, "General Culvert Design") {
    instance = this;
    BuildDesignQsFrame();
    BuildCulvertFrame();
    BuildResultsFrame();
    // Stacked by a layout, so that the results grid uses whatever room the
    // engineer gives the window.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FraDesignQs);
    layout->addWidget(Frame2);
    layout->addWidget(FraAllResults, 1);

    connect(CmboCulvertType, &QComboBox::currentIndexChanged, this,
            [this] { CmboCulvertType_Click(); });
    connect(CmboInletType, &QComboBox::currentIndexChanged, this,
            [this] { CmboInletType_Click(); });
    for (QRadioButton* option : OptBarrelSize) {
        connect(option, &QRadioButton::clicked, this, [this] { OptBarrelSize_Click(); });
    }
    connect(CmdComputeAllResults, &QPushButton::clicked, this,
            [this] { CmdComputeAllResults_Click(); });
    connect(CmdGetVRCQs, &QPushButton::clicked, this, [this] { CmdGetVRCQs_Click(); });
    connect(CmdGetMavoQs, &QPushButton::clicked, this, [this] { CmdGetMavoQs_Click(); });
    connect(CmdGetUSGSQs, &QPushButton::clicked, this, [this] { CmdGetUSGSQs_Click(); });
    connect(CmdComputeTWDepths, &QPushButton::clicked, this,
            [this] { CmdComputeTWDepths_Click(); });
    // The Print button is enabled only while print_ is set, but the call is still guarded in case
    // the function is empty.
    connect(CmdSendToPrinter, &QPushButton::clicked, this, [this] {
        if (print_) {
            print_();
        }
    });
    connect(
        GrdDesignQs, &FlexGrid::KeyDown, this,
        [this](int key, Qt::KeyboardModifiers modifiers) { GrdDesignQs_KeyDown(key, modifiers); });
    modGridEditMenu::ConnectGridEditMenu(*GrdAllResults, modGridEditMenu::GridEditItems::Copy,
                                         false);
    // Every input change leads to Inputs_Change, which clears the results grid. The design grid
    // reports its edited ranges, but any edit at all is enough to clear.
    auto changed = [this] { Inputs_Change(); };
    InputChanges::ConnectGrid(*GrdDesignQs, this,
                              [changed](const FlexGrid::CellRange&) { changed(); });
    CulvertInputs::NameInputs(Controls());
    CulvertInputs::ConnectChanges(Controls(), this, changed);
    connect(TxtAllowableHeadWaterElevation, &QLineEdit::textChanged, this, changed);
}

FrmGenDesign* FrmGenDesign::Instance() {
    return instance;
}

void FrmGenDesign::BuildDesignQsFrame() {
    FraDesignQs = new QGroupBox("Design Q's", this);
    // The object name matters: the design grid file builds failure field names from it through
    // CellField.
    GrdDesignQs = Place(new FlexGrid(FraDesignQs), 120, 300, 5000, 3000);
    GrdDesignQs->SetEditable(true);
    GrdDesignQs->setObjectName("GrdDesignQs");

    // The four buttons are 450 apart in one column, so the last one, at row 3, has its top at 300
    // + 3 × 450 = 1650.
    const double buttonsLeft = 5500;
    auto button = [this, buttonsLeft](const char* caption, int row) {
        return Place(new QPushButton(caption, FraDesignQs), buttonsLeft, 300 + row * 450, 2700,
                     375);
    };
    CmdGetVRCQs = button("Get Vosk Runoff Chart Q's", 0);
    CmdGetMavoQs = button("Get Mavo - 1987 Q's", 1);
    CmdGetUSGSQs = button("Get Yuld - 2001 Q's", 2);
    CmdComputeTWDepths = button("Compute TW Depth's", 3);
    // Enabled once the windows they read exist.
    for (QPushButton* source : {CmdGetVRCQs, CmdGetMavoQs, CmdGetUSGSQs, CmdComputeTWDepths}) {
        source->setEnabled(false);
    }

    const double labelLeft = 8400;
    const double labelWidth = 3400;
    // The text boxes start 100 past the labels' right edge: 8400 + 3400 + 100 = 11900.
    const double boxLeft = labelLeft + labelWidth + 100;
    auto box = [this, boxLeft](int row) {
        return Place(new QLineEdit(FraDesignQs), boxLeft, 300 + row * 450, 1400, 330);
    };
    RightLabel(FraDesignQs, "Allowable Headwater Elevation (ft)", labelLeft, 320, labelWidth);
    TxtAllowableHeadWaterElevation = box(0);
    RightLabel(FraDesignQs, "Inlet Invert Elevation (ft)", labelLeft, 770, labelWidth);
    TxtInletInvertElevation = box(1);
    RightLabel(FraDesignQs, "Outlet Invert Elevation (ft)", labelLeft, 1220, labelWidth);
    TxtOutletInvertElevation = box(2);
    RightLabel(FraDesignQs, "Culvert Barrel Length (ft)", labelLeft, 1670, labelWidth);
    TxtCulvertBarrelLength = box(3);
    CmdSendToPrinter = Place(new QPushButton("Print", FraDesignQs), boxLeft, 2300, 1400, 375);
    CmdSendToPrinter->setEnabled(false);
}

void FrmGenDesign::BuildCulvertFrame() {
    Frame2 = new QGroupBox("Culvert Type, Inlet and Size", this);
    // The frame has a fixed height, so window resizes go only to the results frame.
    Frame2->setFixedHeight(Screen::TwipsToPixelsY(2950));
    RightLabel(Frame2, "Culvert Type", 120, 320, 1300);
    CmboCulvertType = Place(new QComboBox(Frame2), 1500, 300, 7000, 330);
    RightLabel(Frame2, "Inlet Type", 120, 770, 1300);
    CmboInletType = Place(new QComboBox(Frame2), 1500, 750, 7000, 330);
    RightLabel(Frame2, "Manning n", 8700, 320, 1200);
    TxtManningN = Place(new QLineEdit(Frame2), 10000, 300, 1200, 330);
    RightLabel(Frame2, "Ke", 8700, 770, 1200);
    TxtKeInlet = Place(new QLineEdit(Frame2), 10000, 750, 1200, 330);

    // Room for the longest caption a culvert type gives the option.
    OptBarrelSize[0] =
        Place(new QRadioButton("VSHA Standard Sizes: ", Frame2), 120, 1250, 6000, 330);
    CmboVSHAStandardSize = Place(new QComboBox(Frame2), 6200, 1250, 3700, 330);
    OptBarrelSize[1] = Place(new QRadioButton("Enter Barrel Size", Frame2), 120, 1650, 8400, 330);

    FrmBarrelSelection = Place(new QWidget(Frame2), 120, 2030, 13000, 750);
    // Five size columns spaced 2100 apart. The last one, k = 4, starts at 8700, and its Units
    // label at 8700 + 1260 = 9960, which stays left of the barrel count at 10900.
    for (int k = 0; k < 5; ++k) {
        double left = 300 + k * 2100;
        LblUserSize[k] = Place(new QLabel(QString("Size %1").arg(k + 1), FrmBarrelSelection), left,
                               0, 2000, 285);
        TxtUserSize[k] = Place(new QLineEdit(FrmBarrelSelection), left, 300, 1200, 330);
        LblUnits[k] = Place(new QLabel("Units", FrmBarrelSelection), left + 1260, 320, 800, 285);
    }
    Place(new QLabel("Number of Barrels", FrmBarrelSelection), 10900, 0, 1800, 285);
    CmboUserNumBarrels = Place(new QComboBox(FrmBarrelSelection), 10900, 300, 1300, 330);
}

void FrmGenDesign::BuildResultsFrame() {
    FraAllResults = new QGroupBox("Culvert Hydraulics", this);
    CmdComputeAllResults = new QPushButton("Compute", FraAllResults);
    CmdComputeAllResults->setFixedWidth(Screen::TwipsToPixelsX(1400));
    GrdAllResults = new FlexGrid(FraAllResults);
    auto* layout = new QVBoxLayout(FraAllResults);
    int margin = Screen::TwipsToPixelsX(100);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(CmdComputeAllResults, 0, Qt::AlignLeft);
    layout->addWidget(GrdAllResults, 1);
}

// The enum's order (RunoffChart, Mavo1987, Yuld2001) indexes both qSources_ and this button array,
// so the two must stay in the same order. Passing a null grid disables the button again.
void FrmGenDesign::SetDesignQSource(QSource source, const FlexGrid* grid) {
    qSources_[static_cast<size_t>(source)] = grid;
    QPushButton* buttons[3] = {CmdGetVRCQs, CmdGetMavoQs, CmdGetUSGSQs};
    buttons[static_cast<size_t>(source)]->setEnabled(grid != nullptr);
}

void FrmGenDesign::SetTailwaterChannel(TailwaterChannel* channel) {
    channel_ = channel;
    CmdComputeTWDepths->setEnabled(channel != nullptr);
}

void FrmGenDesign::SetPrintReport(std::function<void()> print) {
    print_ = std::move(print);
    CmdSendToPrinter->setEnabled(static_cast<bool>(print_));
}

// Filling the lists and ticking the standard-size option come before SetSizeInputMethods, so it
// has a selected method to show. The design grid is fitted only after InitializeDesignQTWGrid,
// because the fit measures that grid's column widths.
void FrmGenDesign::Initialize() {
    PlaceTwips(0, 0, ClientWidthTwips(), ClientHeightTwips());

    CulvertInputs::FillLists(Controls());
    OptBarrelSize[0]->setChecked(true);
    SetSizeInputMethods();
    InitializeDesignQTWGrid();
    InitializeAllResultsGrid();
    FitDesignGridToColumns();
    // The results grid takes the room the frame gives; the design grid the
    // room its frame leaves beside the buttons and boxes; the rest stands fixed.
    KeepLeastLayout([this] { FitDesignGridToColumns(); });
    // The grid is fitted again whenever a column width changes, for example when the engineer
    // drags a column.
    connect(GrdDesignQs, &FlexGrid::ColumnWidthsChanged, this,
            [this] { FitDesignGridToColumns(); });
}

void FrmGenDesign::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    FitDesignGridToColumns();
}

// The room for the grid is derived as the frame width minus both margins, the gap, and the width
// of the block of controls beside it. For example, a 900-pixel frame with an 8-pixel margin, a
// 20-pixel gap and a 500-pixel block leaves 900 − 16 − 20 − 500 = 364 pixels.
void FrmGenDesign::FitDesignGridToColumns() {
    // The buttons and boxes keep their distance from the grid, as far from the
    // frame's right as the grid from its left: the grid has the rest, and
    // scrolls sideways to columns wider than that.
    const int margin = GrdDesignQs->x();
    const int gap = Screen::TwipsToPixelsX(300);
    // The labels, boxes and buttons are all direct children of the frame. CmdGetVRCQs, at left
    // 5500, is the leftmost of them, so its x marks the left edge of the block.
    QList<QWidget*> besideGrid = FraDesignQs->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    besideGrid.removeOne(GrdDesignQs);
    int besideRight = 0;
    for (const QWidget* control : besideGrid) {
        besideRight = std::max(besideRight, control->geometry().right() + 1);
    }
    const int beside = besideRight - CmdGetVRCQs->x();
    GrdDesignQs->SetWidthRoomTwips(
        Screen::PixelsToTwipsX(FraDesignQs->width() - 2 * margin - gap - beside));
    GrdDesignQs->FitToContents();
    // The shift can be negative. Every control moves by the same amount, so the block keeps its
    // own shape and its left edge lands exactly one gap right of the fitted grid.
    const int shift = GrdDesignQs->geometry().right() + gap - CmdGetVRCQs->x();
    for (QWidget* control : besideGrid) {
        control->move(control->x() + shift, control->y());
    }
    // The frame holds every row of its grid, however tall the screen font
    // makes them, and the scroll bar under them.
    FraDesignQs->setFixedHeight(
        std::max(Screen::TwipsToPixelsY(3600),
                 GrdDesignQs->geometry().bottom() + Screen::TwipsToPixelsY(120)));
}

void FrmGenDesign::StartUp() {
    ShowAndRaise();
}

CulvertInputControls FrmGenDesign::Controls() const {
    return CulvertInputs::ControlsOf(*this);
}

const GenDesignCulvertType& FrmGenDesign::SelectedType() const {
    return CulvertInputs::SelectedType(Controls());
}

void FrmGenDesign::DisplayCulvertTypeInlets() {
    CulvertInputs::DisplayCulvertTypeInlets(Controls());
}

void FrmGenDesign::DisplayInletKe() {
    CulvertInputs::DisplayInletKe(Controls());
}

void FrmGenDesign::SetSizeInputMethods() {
    CulvertInputs::SetSizeInputMethods(Controls());
}

void FrmGenDesign::CmboCulvertType_Click() {
    RunUserAction(ErrorStyle::Titled, [this] { DisplayCulvertTypeInlets(); });
}

void FrmGenDesign::CmboInletType_Click() {
    RunUserAction(ErrorStyle::Titled, [this] { DisplayInletKe(); });
}

void FrmGenDesign::OptBarrelSize_Click() {
    RunUserAction(ErrorStyle::Titled, [this] { SetSizeInputMethods(); });
}

// A refused input has already had its message shown, so callers only compare the result with 1.
int FrmGenDesign::DesignDataCheck(std::vector<InputChecks::Magnitude>& bounded) {
    return CulvertInputs::RefusedInput(*this, CulvertInputs::DesignDataChecks(Controls()), bounded)
               ? 1
               : 0;
}

int FrmGenDesign::UserSizeDataCheck(std::vector<InputChecks::Magnitude>& bounded) {
    return CulvertInputs::RefusedInput(*this, CulvertInputs::UserSizeChecks(Controls(), Messages),
                                       bounded)
               ? 1
               : 0;
}

void FrmGenDesign::GetDesignData(GenDesignRecord& Record) const {
    CulvertInputs::GetCulvertData(Controls(), Record);
    Record.AllowableHWText = Trimmed(TxtAllowableHeadWaterElevation);
}

void FrmGenDesign::CmdComputeAllResults_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        // A refused input leaves no result of other inputs on show.
        ClearResultsGrd();
        // The checks are quick; the hourglass is for the computation, not for
        // the message boxes of a refused input.
        DesignQTWList rows;
        std::vector<InputChecks::Magnitude> bounded;
        if (const auto failure = ReadDesignQTWGrid(rows, bounded)) {
            Refusal::Show(*this, *failure);
            return;
        }
        // The || short-circuits, so only the first refused check shows a message. The values
        // collected in `bounded` are held to their bounds only after both checks have passed.
        if (DesignDataCheck(bounded) == 1 || UserSizeDataCheck(bounded) == 1 ||
            CulvertInputs::RefusedBoundsOrSize(*this, Controls(), Messages, bounded)) {
            return;
        }
        WaitCursor busy;
        GenDesignRecord record;
        GetDesignData(record);
        const GenDesignCulvertType& type = SelectedType();
        // The inlet comes from the selected type's catalogue by the index GetDesignData read, so
        // it must be looked up after GetDesignData has run.
        const GenCulvertInlet& inlet = CatalogueEntry(type.Inlets, record.InletIndex, "inlet");
        // Every row is computed before any is shown, so that a refused row
        // leaves no part of the results beside inputs they do not match.
        std::vector<GenDesignRecord> results(1);
        for (size_t i = 1; i < rows.size(); ++i) {
            record.Q = rows[i].Q;
            record.TWDepth = rows[i].TWDepth;
            // The discharge is shared evenly among the barrels. For example, a design Q of 300
            // through 3 barrels gives QBarrel 100.
            record.QBarrel = record.Q / record.NumBarrels;
            GenDesign::ComputeCulvertForDesignQ(record, type, inlet);
            if (const std::string problem = GenDesign::ResultsOutOfRange(record);
                !problem.empty()) {
                // The hourglass is restored before the message box, so the message is not shown
                // under a busy cursor.
                WaitCursor::RestoreAll();
                Dialogs::Message(
                    ToQString("Design Q in row " + std::to_string(rows[i].Row) + ": " + problem));
                return;
            }
            results.push_back(record);
        }
        // BulkUpdate holds back the grid's updates until the end of this scope. Setting the rows
        // to 1 drops the blank cleared rows, so the grid ends up with exactly one row per computed
        // discharge.
        FlexGrid::BulkUpdate bulk(*GrdAllResults);
        GrdAllResults->SetRows(1);
        for (size_t i = 1; i < rows.size(); ++i) {
            ShowDesignResultRow(rows, static_cast<int>(i), results[i]);
        }
        GrdAllResults->AutoSize(0, GenDesignResults::ColumnCount - 1);
    });
}

void FrmGenDesign::ShowDesignResultRow(const DesignQTWList& Rows, int Index,
                                       const GenDesignRecord& Record) {
    using namespace GenDesignResults;
    const DesignQTWRecord& row = Rows[static_cast<size_t>(Index)];
    // The grid grows one row per call, so the rows must be shown in increasing order of Index,
    // starting at 1.
    GrdAllResults->SetRows(Index + 1);
    auto number = [](double value) { return Numbers::Format(value, Numbers::GroupedTwoDecimals); };
    RowTexts cells;
    cells[ReturnPeriod] = row.ReturnPeriodText;
    cells[Q] = number(Record.Q);
    // The tailwater column shows the depth as read from the design grid row, not the value held in
    // the record.
    cells[TW] = number(row.TWDepth);
    cells[HWElev] = number(Record.HWElev);
    cells[HWHead] = number(Record.HWHead);
    cells[ExitVel] = Record.ExitVelText;
    cells[ICHWElev] = number(Record.ICHWElev);
    cells[ICHead] = number(Record.ICHead);
    cells[OCHWElev] = number(Record.OCHWElev);
    cells[OCHead] = number(Record.OCHead);
    cells[ICExitVel] = Record.ICExitVelText;
    cells[OCExitVel] = Record.OCExitVelText;
    cells[CriticalDepth] = number(Record.CriticalDepth);
    cells[NormalDepth] = Record.NormalDepthText;
    cells[HydraulicSlope] = Record.SlopeClassText;
    for (int c = 0; c < ColumnCount; ++c) {
        GrdAllResults->SetTextMatrixUtf8(Index, c, cells[static_cast<size_t>(c)]);
    }
    auto limit = Numbers::ParseNumber(Numbers::Trim(Record.AllowableHWText));
    // A limit at or below the inlet invert never marks anything. With an invert of 100 and a limit
    // of 105, a headwater of 106.2 is shown red; with a limit of 95, nothing is marked.
    if (limit && *limit > Record.InletInvertElev && Record.HWElev > *limit) {
        GrdAllResults->SetCellForeColor(Index, HWElev, Red);
    }
}

void FrmGenDesign::InitializeAllResultsGrid() {
    using namespace GenDesignResults;
    GrdAllResults->SetCols(ColumnCount);
    GrdAllResults->SetRows(GenDesignContents::ClearedResultRows + 1);
    GrdAllResults->SetFixedCols(0);
    // The heading row is 3.2 text lines tall, for the three heading lines joined below.
    GrdAllResults->SetRowHeightTwips(0, std::round(3.2 * GrdAllResults->TextHeightTwips("By")));
    for (int c = 0; c < ColumnCount; ++c) {
        const HeadingLines& lines = Headings[static_cast<size_t>(c)].shown;
        GrdAllResults->SetTextMatrix(0, c,
                                     QString("%1\r\n%2\r\n%3").arg(lines[0], lines[1], lines[2]));
        GrdAllResults->SetColAlignment(c, Qt::AlignCenter);
    }
    GrdAllResults->FitRowHeight(0);
    GrdAllResults->AutoSize(0, ColumnCount - 1);
}

void FrmGenDesign::ClearResultsGrd() {
    // Dropping to the heading row and growing back leaves ClearedResultRows blank data rows,
    // however many results were shown before.
    GrdAllResults->SetRows(1);
    GrdAllResults->SetRows(GenDesignContents::ClearedResultRows + 1);
}

void FrmGenDesign::Inputs_Change() {
    ClearResultsGrd();
}

void FrmGenDesign::ClearAllData() {
    TxtAllowableHeadWaterElevation->clear();
    CulvertInputs::Clear(Controls());
    ClearDesignQTWGrid();
    ClearResultsGrd();
}

GenDesignContents FrmGenDesign::Contents() const {
    GenDesignContents contents;
    const FlexGrid& design = *GrdDesignQs;
    // Row 0 is the heading row. Column 0 holds only the Use tick, so the saved cells start at
    // column 1.
    for (int row = 1; row < design.Rows(); ++row) {
        GenDesignContents::DesignRow& saved = contents.designRows.emplace_back();
        saved.used = design.CellChecked(row, 0);
        for (int col = 1; col < design.Cols(); ++col) {
            saved.cells.push_back(design.TextMatrixUtf8(row, col));
        }
    }
    const FlexGrid& results = *GrdAllResults;
    // The column count is capped at ColumnCount, so a wider grid never writes past the fixed cells
    // array.
    const int cols = std::min<int>(results.Cols(), GenDesignResults::ColumnCount);
    for (int row = 1; row < results.Rows(); ++row) {
        GenDesignContents::ResultRow& saved = contents.resultRows.emplace_back();
        for (int col = 0; col < cols; ++col) {
            saved.cells[static_cast<size_t>(col)] = results.TextMatrixUtf8(row, col);
        }
        // The red colour is the only record of an exceeded headwater, so it is saved here for Show
        // to restore.
        saved.exceeded = results.CellForeColor(row, GenDesignResults::HWElev) == Red;
    }
    contents.allowableHeadWaterElevation = TxtAllowableHeadWaterElevation->text().toStdString();
    contents.culvert = CulvertInputs::ReadContents(Controls());
    return contents;
}

void FrmGenDesign::Show(const GenDesignContents& contents) {
    // The inputs first: each change of one clears the results, which come last.
    TxtAllowableHeadWaterElevation->setText(ToQString(contents.allowableHeadWaterElevation));
    CulvertInputs::Show(Controls(), contents.culvert);
    ShowDesignRows(contents.designRows);
    ShowResultRows(contents.resultRows);
}

void FrmGenDesign::ShowResultRows(const std::vector<GenDesignContents::ResultRow>& rows) {
    {
        FlexGrid::BulkUpdate bulk(*GrdAllResults);
        GridRows::Refill(
            *GrdAllResults, rows, 0, 0,
            [](const GenDesignContents::ResultRow& row) -> const auto& { return row.cells; });
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].exceeded) {
                // Saved row r is shown in grid row r + 1, below the heading row.
                GrdAllResults->SetCellForeColor(static_cast<int>(r) + 1, GenDesignResults::HWElev,
                                                Red);
            }
        }
    }
    GrdAllResults->AutoSize(0, GenDesignResults::ColumnCount - 1);
}
