/*
 * Builds and runs the standard designs window: a frame of inputs (discharge, head band, invert,
 * multiple-barrels box) above a frame of five grids, one per design family, each headed and sized
 * from its table. Compute clears the grids and the selection, reads and checks the inputs, gets
 * every family's fill from StandardDesignScreen, and only then writes the rows from BarrelsColumn
 * on. A change of any input empties the grids and the selection, so the grids only ever hold
 * results for the inputs now shown. Contents reads the inputs, every grid's texts and the
 * selection for the export and the project file, and Show puts them back without recomputing.
 */
#include "standard_designs/FrmVSHAStandardDesigns.h"

#include "app/modGridEditMenu.h"
#include "platform/ErrorReport.h"
#include "platform/FileDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/GridRows.h"
#include "platform/Refusal.h"
#include "platform/Screen.h"
#include "platform/UiText.h"
#include "standard_designs/StandardDesignScreen.h"
#include "standard_designs/modExportVSHAStandardResults.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Least room in twips for all five grids together below the inputs; Initialize adds it to the
// window's minimum height.
constexpr double LeastGridsHeight = 4000;

using namespace StandardDesignTables;

// The window built last, returned by Instance; nullptr until the constructor runs, and a second
// construction replaces it.
FrmVSHAStandardDesigns* instance = nullptr;

// The widest number the result columns are sized for before they hold any.
const QString WidestExpectedNumber = QStringLiteral("-99,999.99");

using Screen::Place;

// Every column as wide as its heading and never narrower than a number of
// thousands; results that need more widen it while they stay.
void DesignColumnWidths(FlexGrid& grid) {
    // AutoSize first fits every column to its heading; the loop below then only raises columns
    // from BarrelsColumn on to the floor, so the columns before it keep their fitted width.
    grid.AutoSize(0, grid.Cols() - 1);
    // The floor is the pixel width of WidestExpectedNumber in the grid's font plus 12 pixels of
    // margin, in twips.
    const double least =
        Screen::PixelsToTwipsX(grid.fontMetrics().horizontalAdvance(WidestExpectedNumber) + 12);
    for (int col = BarrelsColumn; col < grid.Cols(); ++col) {
        grid.SetColWidthTwips(col, std::max(grid.ColWidthTwips(col), least));
    }
}

} // namespace

FrmVSHAStandardDesigns::FrmVSHAStandardDesigns(QMdiArea& area)
    : ToolWindow(area, "VSHA Standard Designs") {
    // Set before the frames are built, so Instance already finds this window.
    instance = this;
    BuildInputFrame();
    BuildGridFrame();

    connect(CmdCompute, &QPushButton::clicked, this, [this] { cmdCompute_Click(); });
    // The button starts disabled, and the handler still checks print_, so it does nothing until
    // SetPrintReport gives it a report.
    connect(CmdSendToPrinter, &QPushButton::clicked, this, [this] {
        if (print_) {
            print_();
        }
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    // Any edit of these four boxes, or a toggle of the check box below, runs Inputs_Change, which
    // clears the grids and the selection.
    for (QLineEdit* box : {txtTotalQ, TxtHMax, TxtHMin, txtInletInvertElev}) {
        connect(box, &QLineEdit::textChanged, this, [this] { Inputs_Change(); });
    }
    connect(ChkIncludeMultipleBarrels, &QCheckBox::toggled, this, [this] { Inputs_Change(); });
    for (int grid = 1; grid <= NumGrids; ++grid) {
        FlexGrid& g = *Grid(grid);
        g.SetMarkColumn(SelectColumn);
        // A click on a row's mark toggles that grid and row in the one selection all five grids
        // share.
        connect(&g, &FlexGrid::MarkRow, this,
                [this, grid](int row) { selection_->Toggle(grid, row); });
        modGridEditMenu::ConnectGridEditMenu(g, modGridEditMenu::GridEditItems::Copy, false);
    }

    // The tab order runs through this list: inputs, the compute and print buttons, the five grids,
    // then the invert box and Export last.
    QWidget* order[] = {txtTotalQ,
                        TxtHMax,
                        TxtHMin,
                        ChkIncludeMultipleBarrels,
                        CmdCompute,
                        CmdSendToPrinter,
                        GrdStaConcPipe,
                        GrdStandardRCBox,
                        GrdStaCorrMetalPipe,
                        GrdRCArchPipe,
                        GrdSteelPipeArch,
                        txtInletInvertElev,
                        cmdExport};
    // Starts at 1 so each widget is chained after the one before it.
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

FrmVSHAStandardDesigns* FrmVSHAStandardDesigns::Instance() {
    return instance;
}

void FrmVSHAStandardDesigns::BuildInputFrame() {
    // Laid out by a grid, so that the captions show whole whatever the font.
    Frame2 = new QGroupBox(this);
    auto* layout = new QGridLayout(Frame2);
    // Row 0 holds the captions over the boxes, row 1 the Q, H-Max and invert boxes and the
    // buttons, row 2 H-Min under H-Max; columns are 120 twips apart.
    layout->setHorizontalSpacing(Screen::TwipsToPixelsX(120));
    auto label = [this](const char* text) { return new QLabel(text, Frame2); };
    // Named as the input checks name them, for the focus after a refusal.
    auto box = [this](const char* name, double widthTwips) {
        auto* edit = new QLineEdit(Frame2);
        edit->setObjectName(name);
        edit->setFixedWidth(Screen::TwipsToPixelsX(widthTwips));
        return edit;
    };
    txtTotalQ = box("txtTotalQ", 915);
    TxtHMax = box("TxtHMax", 975);
    TxtHMin = box("TxtHMin", 975);
    txtInletInvertElev = box("txtInletInvertElev", 1215);
    ChkIncludeMultipleBarrels = new QCheckBox("Include Multiple Barrels", Frame2);
    CmdCompute = new QPushButton("Compute", Frame2);
    CmdSendToPrinter = new QPushButton("Print", Frame2);
    CmdSendToPrinter->setEnabled(false);
    cmdExport = new QPushButton("Export", Frame2);

    layout->addWidget(label("H Criteria"), 0, 3, Qt::AlignCenter);
    layout->addWidget(label("Inlet Invert Elev. (ft)"), 0, 4);
    layout->addWidget(ChkIncludeMultipleBarrels, 0, 5, 1, 3);
    layout->addWidget(label("Q (ft^3/s)"), 1, 0, Qt::AlignRight);
    layout->addWidget(txtTotalQ, 1, 1);
    layout->addWidget(label("H-Max (ft)"), 1, 2, Qt::AlignRight);
    layout->addWidget(TxtHMax, 1, 3);
    layout->addWidget(txtInletInvertElev, 1, 4);
    layout->addWidget(CmdCompute, 1, 5);
    layout->addWidget(CmdSendToPrinter, 1, 6);
    layout->addWidget(cmdExport, 1, 7);
    layout->addWidget(label("H-Min (ft)"), 2, 2, Qt::AlignRight);
    layout->addWidget(TxtHMin, 2, 3);
    // Sized to the layout's hint once placed; Initialize and SizePlaceGrids read this geometry, so
    // the grids start just below it.
    Frame2->move(Screen::TwipsToPixelsX(30), Screen::TwipsToPixelsY(30));
    Frame2->resize(Frame2->sizeHint());
}

void FrmVSHAStandardDesigns::BuildGridFrame() {
    Frame1 = new QGroupBox(this);
    for (int grid = 1; grid <= NumGrids; ++grid) {
        // Grid numbers run from 1, the arrays from 0.
        const size_t k = static_cast<size_t>(grid - 1);
        GridCaptions[k] = new QLabel(TableOf(grid).caption, Frame1);
        grids_[k] = new FlexGrid(Frame1);
    }
    GrdStaConcPipe = Grid(ConcretePipe);
    GrdStaCorrMetalPipe = Grid(CorrMetalPipe);
    GrdStandardRCBox = Grid(RCBox);
    GrdRCArchPipe = Grid(RCArchPipe);
    GrdSteelPipeArch = Grid(SteelPipeArch);
    // The selection exists only from here on, so no select or clear call may come before
    // BuildGridFrame; it gets the grids in grid-number order.
    selection_.emplace(std::vector<FlexGrid*>(grids_.begin(), grids_.end()), SelectedMark);
}

FlexGrid* FrmVSHAStandardDesigns::Grid(int gridNumber) const {
    // No bounds check: gridNumber must lie in 1 to NumGrids.
    return grids_[static_cast<size_t>(gridNumber - 1)];
}

void FrmVSHAStandardDesigns::SetPrintReport(std::function<void()> print) {
    print_ = std::move(print);
    // An empty function disables the print button again.
    CmdSendToPrinter->setEnabled(static_cast<bool>(print_));
}

void FrmVSHAStandardDesigns::Initialize() {
    PlaceTwips(0, 0, ClientWidthTwips(), ClientHeightTwips());
    // The grids share whatever room is left below the inputs, but never less
    // than a few rows each; the window scrolls instead.
    const QRect inputs = Frame2->geometry();
    // The minimum width repeats the frame's left offset as a margin on its right.
    setMinimumSize(inputs.right() + 1 + inputs.x(),
                   inputs.bottom() + 1 + Screen::TwipsToPixelsY(LeastGridsHeight));
    for (int grid = 1; grid <= NumGrids; ++grid) {
        InitializeGrid(grid);
    }
    // After InitializeGrid, so the grids have their columns and heading heights before they are
    // placed.
    SizePlaceGrids();
}

void FrmVSHAStandardDesigns::StartUp() {
    ShowAndRaise();
}

void FrmVSHAStandardDesigns::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    SizePlaceGrids();
}

void FrmVSHAStandardDesigns::SizePlaceGrids() {
    const double frameTop = Screen::PixelsToTwipsY(Frame2->geometry().bottom() + 1);
    const double width = Screen::PixelsToTwipsX(this->width());
    // Clamped at 0 for a window shorter than the input frame.
    const double height = std::max(0.0, Screen::PixelsToTwipsY(this->height()) - frameTop);
    Place(Frame1, 0, frameTop, width, height);

    const float FW = static_cast<float>(width);
    const float FH = static_cast<float>(height);
    // CW is each column's width: two 100-twip margins and a 200-twip gap taken off, the rest
    // halved; a frame 10,000 twips wide gives CW = (10000 - 400) / 2 = 4800.
    const float CW = (FW - 100 - 100 - 200) / 2;
    const float top = 175;
    // LB is the caption's height plus 50 twips: the caption is placed LB - 50 tall and its grid
    // starts LB below the caption's top.
    const float LB =
        static_cast<float>(Screen::PixelsToTwipsY(GridCaptions[0]->sizeHint().height())) + 50;
    const float below = 75;
    // Returns the top for the next caption: this grid's bottom plus the 75-twip gap.
    auto place = [&](int grid, float left, float captionTop, float gridHeight) {
        const size_t k = static_cast<size_t>(grid - 1);
        Place(GridCaptions[k], left, captionTop, CW, LB - 50);
        Place(grids_[k], left, captionTop + LB, CW, std::max(gridHeight, 0.0f));
        return captionTop + LB + gridHeight + below;
    };

    // Left column: half the height below top each for concrete pipe and RC box, less caption and
    // gap, split 0.7 to 1.3 so the box grid gets more. With FH 6000, LB 300: A = 5825 / 2 - 375 =
    // 2537.5, grids 1776.25 and 3298.75 tall.
    const float A = (FH - top) / 2 - LB - below;
    float y = place(ConcretePipe, 100, top, 0.7f * A);
    place(RCBox, 100, y, 1.3f * A);

    // Right column: three equal grids, each a third of the height below top less its caption and
    // gap.
    const float B = (FH - top) / 3 - LB - below;
    const float right = 100 + CW + 200;
    y = top;
    for (int grid : {CorrMetalPipe, RCArchPipe, SteelPipeArch}) {
        y = place(grid, right, y, B);
    }
}

void FrmVSHAStandardDesigns::InitializeGrid(int gridNumber) {
    const Table& table = TableOf(gridNumber);
    FlexGrid& grid = *Grid(gridNumber);
    grid.SetCols(table.columns);
    grid.SetRows(MinGridRows);
    grid.SetFixedCols(0);
    for (int c = 0; c < table.columns; ++c) {
        grid.SetColAlignment(c, Qt::AlignCenter);
        const ShownHeading& lines = table.shown[static_cast<size_t>(c)];
        // Each heading is the table's three shown lines joined by CR-LF.
        grid.SetTextMatrix(0, c, QString("%1\r\n%2\r\n%3").arg(lines[0], lines[1], lines[2]));
    }
    // The heading row is 1.2 times the height of three lines of text.
    grid.SetRowHeightTwips(0, std::round(1.2 * grid.TextHeightTwips("B\r\nB\r\nB")));
    DesignColumnWidths(grid);
}

void FrmVSHAStandardDesigns::ClearGrid(int gridNumber) {
    FlexGrid& grid = *Grid(gridNumber);
    // Shrinking to the heading row before growing back drops the data rows with their texts, so
    // the rows come back blank.
    grid.SetRows(1);
    grid.SetRows(MinGridRows);
}

void FrmVSHAStandardDesigns::ClearAllGrids() {
    for (int grid : {RCArchPipe, CorrMetalPipe, RCBox, ConcretePipe, SteelPipeArch}) {
        ClearGrid(grid);
    }
}

void FrmVSHAStandardDesigns::ClearAllData() {
    // Clearing an empty box or unchecking an unchecked box emits no change, so the grids and
    // selection are cleared explicitly below as well.
    ChkIncludeMultipleBarrels->setChecked(false);
    for (QLineEdit* box : {txtTotalQ, TxtHMax, TxtHMin, txtInletInvertElev}) {
        box->clear();
    }
    ClearAllGrids();
    ClearDesignSelect();
}

void FrmVSHAStandardDesigns::Inputs_Change() {
    ClearDesignSelect();
    ClearAllGrids();
}

void FrmVSHAStandardDesigns::SetDesignSelect(int GridNum, int GridRow) {
    selection_->Select(GridNum, GridRow);
}

void FrmVSHAStandardDesigns::ClearDesignSelect() {
    selection_->Clear();
}

void FrmVSHAStandardDesigns::GetDesignSelectInfo(int& GridNum, int& GridRow) const {
    GridNum = selection_->Grid();
    GridRow = selection_->Row();
}

std::optional<StdDesignInput> FrmVSHAStandardDesigns::ReadDesignInput() {
    // Texts are trimmed before checking and passed as Q, H-Min, H-Max, invert.
    const StandardDesignScreen::InputOutcome outcome = StandardDesignScreen::ReadDesignInput(
        {TrimmedText(txtTotalQ->text()), TrimmedText(TxtHMin->text()), TrimmedText(TxtHMax->text()),
         TrimmedText(txtInletInvertElev->text())});
    // The box is rewritten with BlankInvertText; that edit runs Inputs_Change, which does no harm
    // here because compute has already cleared the grids and writes its results after this.
    if (outcome.invertTakenAsZero) {
        txtInletInvertElev->setText(StandardDesignScreen::BlankInvertText);
    }
    // The refusal names outcome.field, which matches an object name set in BuildInputFrame;
    // nullopt is returned after the message, so the caller only stops.
    if (!outcome.input) {
        Refusal::Show(*this, {outcome.field, outcome.message});
    }
    return outcome.input;
}

void FrmVSHAStandardDesigns::DisplayDesigns(int gridNumber,
                                            const StandardDesignScreen::GridFill& fill) {
    FlexGrid& grid = *Grid(gridNumber);
    // Cell row r goes to grid row r + 1, below the heading, and column c to c + BarrelsColumn, so
    // the mark column is never written.
    grid.SetRows(fill.rows);
    for (size_t r = 0; r < fill.cells.size(); ++r) {
        const std::vector<std::string>& cells = fill.cells[r];
        for (size_t c = 0; c < cells.size(); ++c) {
            grid.SetTextMatrixUtf8(static_cast<int>(r) + 1, static_cast<int>(c) + BarrelsColumn,
                                   cells[c]);
        }
    }
}

void FrmVSHAStandardDesigns::cmdCompute_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        // Cleared first, so a refused input or a thrown error leaves no earlier results beside the
        // new inputs.
        ClearDesignSelect();
        ClearAllGrids();
        const std::optional<StdDesignInput> input = ReadDesignInput();
        if (!input) {
            return;
        }
        // Every family is computed before any grid is written, so that an
        // error in one family leaves no half set of results on screen.
        const auto fills = StandardDesignScreen::ScreenStandardDesigns(
            *input, ChkIncludeMultipleBarrels->isChecked());
        for (int grid : {ConcretePipe, RCBox, RCArchPipe, SteelPipeArch, CorrMetalPipe}) {
            // Fills are indexed by grid number - 1, so the display order does not matter.
            DisplayDesigns(grid, fills[static_cast<size_t>(grid - 1)]);
        }
    });
}

void FrmVSHAStandardDesigns::cmdExport_Click() {
    RunUserAction(ErrorStyle::Untitled, [this] {
        const std::optional<QString> fileName = FileDialogs::AskSaveFileName(
            QStringLiteral("Export"), QStringLiteral("Text file (*.txt);;All Files (*.*)"));
        // A cancelled dialog writes nothing.
        if (!fileName) {
            return;
        }
        // The export reads Contents, so it writes what the grids show now, blank or filled.
        modExportVSHAStandardResults::ExportStandardResults(*fileName, Contents());
    });
}

StandardDesignsContents FrmVSHAStandardDesigns::Contents() const {
    StandardDesignsContents contents;
    // The raw box texts, untrimmed, as typed.
    contents.totalQ = txtTotalQ->text().toStdString();
    contents.hMax = TxtHMax->text().toStdString();
    contents.hMin = TxtHMin->text().toStdString();
    contents.inletInvertElev = txtInletInvertElev->text().toStdString();
    contents.includeMultipleBarrels = ChkIncludeMultipleBarrels->isChecked();
    for (int g = 1; g <= NumGrids; ++g) {
        contents.grids[static_cast<size_t>(g - 1)] = GridRows::AllTexts(*Grid(g));
    }
    GetDesignSelectInfo(contents.selectedGrid, contents.selectedRow);
    return contents;
}

void FrmVSHAStandardDesigns::Show(const StandardDesignsContents& contents) {
    // The inputs first: a change of one clears the grids and the selection,
    // which the file's own then replace.
    txtTotalQ->setText(ToQString(contents.totalQ));
    TxtHMax->setText(ToQString(contents.hMax));
    TxtHMin->setText(ToQString(contents.hMin));
    txtInletInvertElev->setText(ToQString(contents.inletInvertElev));
    ChkIncludeMultipleBarrels->setChecked(contents.includeMultipleBarrels);
    // If every input already matched, no change signal fired above, so the old selection is
    // cleared explicitly before the grids are refilled.
    ClearDesignSelect();
    for (int grid = 1; grid <= NumGrids; ++grid) {
        ShowGrid(grid, contents.Grid(grid));
    }
    // After the grids are filled, since Select checks the row against the grid's data rows.
    SetDesignSelect(contents.selectedGrid, contents.selectedRow);
}

void FrmVSHAStandardDesigns::ShowGrid(int gridNumber,
                                      const StandardDesignsContents::GridCells& cells) {
    // The file's texts start at BarrelsColumn, matching DisplayDesigns.
    GridRows::Refill(*Grid(gridNumber), cells, BarrelsColumn);
}
