/*
 * The window takes a discharge Q and a band of heads from H-Min to H-Max, checks them, runs
 * TaperedInletDesignMod's search and shows one grid row per result, with at most one row marked as
 * the selected design. Any change to a box or to the tick clears the grid and the selection, so
 * the rows on show belong to the inputs on show. Contents takes a snapshot of the inputs, the
 * grid's cell texts and the selected row, and Show puts such a snapshot back without recomputing.
 * Initialize must follow construction, because it sizes the window, heads the grid and fills the
 * comments. Print stays disabled until SetPrintReport gives it a callback.
 */
#include "inlets/FrmTaperedInletDesign.h"

#include "app/modGridEditMenu.h"
#include "inlets/TaperedInletDesignMod.h"
#include "platform/ErrorReport.h"
#include "platform/FlexGrid.h"
#include "platform/GridRows.h"
#include "platform/InputChecks.h"
#include "platform/Numbers.h"
#include "platform/Refusal.h"
#include "platform/Screen.h"
#include "platform/UiText.h"
#include "platform/WaitCursor.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace TaperedInletResults;

namespace {

// The window most recently constructed, which Instance returns; it stays nullptr until one is
// built.
FrmTaperedInletDesign* instance = nullptr;

// Twips for the input frame. The comments box sits to its right and the grid below it, both placed
// from these values.
constexpr double InputFrameLeft = 50;
constexpr double InputFrameTop = 175;
constexpr double InputFrameWidth = 8300;
constexpr double InputFrameHeight = 1230;
// The grid height, in twips, that the minimum window size keeps room for.
constexpr double LeastGridHeight = 2000;

using Screen::Place;

// Captions stand right-aligned against the box they name.
QLabel* Label(QWidget* parent, const char* caption, double left, double top, double width) {
    // Every caption is 240 twips high, whatever its width.
    auto* label = Place(new QLabel(caption, parent), left, top, width, 240);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A box with the name that its check goes by, for the focus after a refusal.
QLineEdit* NamedBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// The check of a box, named by the box's own name.
InputChecks::NumberCheck TypedValue(const QLineEdit* box, const std::string& name) {
    InputChecks::NumberCheck check;
    // The failure names the box by its objectName, so the box must have been made with NamedBox
    // for the focus to find it.
    check.field = box->objectName().toStdString();
    // The check reads trimmed text, while Contents stores the boxes' text untrimmed.
    check.text = TrimmedText(box->text());
    check.required = "A value must be entered for " + name + ".";
    check.notNumeric =
        "The value entered for " + name + " can not be evaluated as a number. Please re-enter.";
    check.tooLarge = "The value entered for " + name + " is too large. Please re-enter.";
    return check;
}

} // namespace

FrmTaperedInletDesign::FrmTaperedInletDesign(QMdiArea& area)
    : ToolWindow(area, "Tapered Inlet Design") {
    instance = this;
    TabFrame = new QFrame(this);
    FraAutoInput = Place(new QFrame(TabFrame), InputFrameLeft, InputFrameTop, InputFrameWidth,
                         InputFrameHeight);
    FraAutoInput->setFrameShape(QFrame::StyledPanel);
    // Q to the left, H-Max above H-Min under their heading, the tick above
    // Compute, Print to the right; captions as wide as the screen font needs.
    auto* heading = Label(FraAutoInput, "H Criteria", 3150, 150, 1000);
    heading->setAlignment(Qt::AlignCenter);
    Label(FraAutoInput, "Q (ft^3/s)", 100, 562, 1050);
    TxtQAuto = Place(NamedBox(FraAutoInput, "TxtQAuto"), 1200, 540, 870, 285);
    Label(FraAutoInput, "H-Max (ft)", 2150, 427, 1000);
    TxtHMaxAuto = Place(NamedBox(FraAutoInput, "TxtHMaxAuto"), 3200, 405, 915, 285);
    Label(FraAutoInput, "H-Min (ft)", 2150, 742, 1000);
    TxtHMinAuto = Place(NamedBox(FraAutoInput, "TxtHMinAuto"), 3200, 720, 915, 285);
    ChkIncludeMultipleBarrels =
        Place(new QCheckBox("Include Multiple Barrels", FraAutoInput), 4300, 405, 2650, 240);
    CmdComputeAuto = Place(new QPushButton("Compute", FraAutoInput), 4300, 765, 1545, 285);
    CmdSendToPrinter = Place(new QPushButton("Print", FraAutoInput), 7050, 495, 1095, 330);
    // Print has nothing to run until SetPrintReport supplies a callback.
    CmdSendToPrinter->setEnabled(false);
    TxtComments = Place(new QPlainTextEdit(TabFrame), InputFrameLeft + InputFrameWidth + 160,
                        InputFrameTop, 5800, InputFrameHeight);
    TxtComments->setReadOnly(true);
    // A note to read, no Tab stop.
    TxtComments->setFocusPolicy(Qt::NoFocus);
    GrdAutoResults = new FlexGrid(TabFrame);
    // The selection can only be built once the grid exists, which is why it is held in an
    // optional.
    selection_.emplace(std::vector<FlexGrid*>{GrdAutoResults}, SelectionMark);

    // Tab runs Q, H-Max, H-Min, the tick, Compute, Print; the comments box has no focus and so no
    // stop.
    QWidget::setTabOrder(TxtQAuto, TxtHMaxAuto);
    QWidget::setTabOrder(TxtHMaxAuto, TxtHMinAuto);
    QWidget::setTabOrder(TxtHMinAuto, ChkIncludeMultipleBarrels);
    QWidget::setTabOrder(ChkIncludeMultipleBarrels, CmdComputeAuto);
    QWidget::setTabOrder(CmdComputeAuto, CmdSendToPrinter);

    connect(CmdComputeAuto, &QPushButton::clicked, this, [this] { CmdComputeAuto_Click(); });
    connect(CmdSendToPrinter, &QPushButton::clicked, this, [this] { CmdSendToPrinter_Click(); });
    GrdAutoResults->SetMarkColumn(Selected);
    // A click on a row's mark toggles that row, so clicking the selected row's mark deselects it.
    connect(GrdAutoResults, &FlexGrid::MarkRow, this,
            [this](int row) { selection_->Toggle(1, row); });
    modGridEditMenu::ConnectGridEditMenu(*GrdAutoResults, modGridEditMenu::GridEditItems::Copy,
                                         false);
    // Every text change clears the results, including the setText calls in Show, which is why Show
    // sets the inputs before it refills the grid.
    for (QLineEdit* box : {TxtQAuto, TxtHMaxAuto, TxtHMinAuto}) {
        connect(box, &QLineEdit::textChanged, this, [this] { Inputs_Change(); });
    }
    connect(ChkIncludeMultipleBarrels, &QCheckBox::toggled, this, [this] { Inputs_Change(); });
}

FrmTaperedInletDesign* FrmTaperedInletDesign::Instance() {
    return instance;
}

void FrmTaperedInletDesign::SetPrintReport(std::function<void()> print) {
    print_ = std::move(print);
    // Print is enabled only while the callback is non-empty; an empty function disables it again.
    CmdSendToPrinter->setEnabled(static_cast<bool>(print_));
}

void FrmTaperedInletDesign::Initialize() {
    PlaceTwips(0, 0, ClientWidthTwips(), ClientHeightTwips());
    // Laid out to the window's size: the inputs and comments stand fixed and the
    // grid takes the rest, but never less than a few rows; the window scrolls instead.
    const QRect fixed = FraAutoInput->geometry().united(TxtComments->geometry());
    // The minimum width is the fixed part's right edge plus a margin equal to its left offset. The
    // minimum height is its bottom plus a 50-twip gap, LeastGridHeight and a 100-twip bottom
    // margin.
    setMinimumSize(fixed.right() + 1 + fixed.x(),
                   fixed.bottom() + 1 + Screen::TwipsToPixelsY(50 + LeastGridHeight + 100));
    PlaceResultsGrid();
    InitializeAutoResultsGrid();
    LoadComments();
}

void FrmTaperedInletDesign::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    PlaceResultsGrid();
}

void FrmTaperedInletDesign::PlaceResultsGrid() {
    TabFrame->setGeometry(rect());
    // The top is 175 + 1230 + 50 = 1455 twips, just below the input frame.
    const double top = InputFrameTop + InputFrameHeight + 50;
    // The width subtracts the left offset and a 100-twip right margin, and is clamped to zero when
    // the window is narrower than that.
    const double width = Screen::PixelsToTwipsX(TabFrame->width()) - InputFrameLeft - 100;
    const double height = Screen::PixelsToTwipsY(TabFrame->height()) - top - 100;
    GrdAutoResults->setGeometry(
        Screen::TwipsRect(InputFrameLeft, top, std::max(width, 0.0), std::max(height, 0.0)));
}

void FrmTaperedInletDesign::StartUp() {
    ShowAndRaise();
}

void FrmTaperedInletDesign::InitializeAutoResultsGrid() {
    GrdAutoResults->SetCols(ColumnCount);
    GrdAutoResults->SetRows(LeastRows);
    GrdAutoResults->SetFixedCols(0);
    // The heading row is made 1.2 times the height of three text lines, since every heading has
    // three lines.
    GrdAutoResults->SetRowHeightTwips(
        0, std::round(1.2 * GrdAutoResults->TextHeightTwips("B\r\nB\r\nB")));
    for (int c = 0; c < ColumnCount; ++c) {
        const HeadingLines& lines = Headings[static_cast<std::size_t>(c)].shown;
        GrdAutoResults->SetTextMatrix(0, c,
                                      QString("%1\r\n%2\r\n%3").arg(lines[0], lines[1], lines[2]));
        GrdAutoResults->SetColAlignment(c, Qt::AlignCenter);
    }
    GrdAutoResults->FitRowHeight(0);
    GrdAutoResults->AutoSize(0, ColumnCount - 1);
}

void FrmTaperedInletDesign::LoadComments() {
    TxtComments->setPlainText(QStringLiteral("Z and L are the minimum drop and length.\r\n"
                                             "The minimum barrel slope will result in "
                                             "super-critical flow.") +
                              QStringLiteral(" Steeper barrel slopes may be used."));
}

std::vector<InputChecks::NumberCheck> FrmTaperedInletDesign::AutoDesignChecks() const {
    InputChecks::NumberCheck q = TypedValue(TxtQAuto, "Q");
    // Only Q has a sign rule and a too-small message; H-Min and H-Max can take any number the
    // unbounded check accepts.
    q.rules.push_back({InputChecks::Positive, "Q must be > 0."});
    q.tooSmall = "The value entered for Q is too small. Please re-enter.";
    // The order Q, H-Min, H-Max is relied on: AutoDesignDataCheck reads index 1 as H-Min and index
    // 2 as H-Max.
    return {q, TypedValue(TxtHMinAuto, "H-Min"), TypedValue(TxtHMaxAuto, "H-Max")};
}

int FrmTaperedInletDesign::AutoDesignDataCheck(TaperedInletDesign& design) {
    const std::vector<InputChecks::NumberCheck> checks = AutoDesignChecks();
    // Parse failures come first, then the band order, then the bounds, so an inverted band is
    // reported before any out-of-range value.
    const InputChecks::Outcome outcome = InputChecks::CheckUnbounded(checks);
    std::optional<InputChecks::Failure> failure = outcome.failure;
    // Equal heads are refused as well; H-Min 5 with H-Max 5 fails. The failure names H-Min's box,
    // so the focus goes there.
    if (!failure && outcome.values[1] >= outcome.values[2]) {
        failure = InputChecks::Failure{checks[1].field, "H-Max must be greater than H-Min."};
    }
    if (!failure) {
        failure = InputChecks::FirstOutOfBounds(checks, outcome.values);
    }
    if (failure) {
        Refusal::Show(*this, *failure);
        // After a refusal the design is left untouched and the message has already been shown.
        return 1;
    }
    // Both the typed text and the parsed value are stored for each input.
    design.QText = checks[0].text;
    design.Q = outcome.values[0];
    design.HMinText = checks[1].text;
    design.HMin = outcome.values[1];
    design.HMaxText = checks[2].text;
    design.HMax = outcome.values[2];
    return 0;
}

void FrmTaperedInletDesign::CmdComputeAuto_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        // A refused input leaves no result of other inputs on show.
        ClearResults();
        TaperedInletDesign design;
        if (AutoDesignDataCheck(design) == 1) {
            return;
        }
        // The busy cursor lasts until this scope ends, covering both the search and the display.
        WaitCursor busy;
        TaperedInletDesignMod::ComputeTaperedInletDesigns(design);
        DisplayAutoResults(design);
    });
}

void FrmTaperedInletDesign::DisplayAutoResults(const TaperedInletDesign& design) {
    // The rows are built from the design under the barrel limit that the tick gives.
    ShowResultRows(ShownRows(design, BarrelLimit(ChkIncludeMultipleBarrels->isChecked())));
}

// The one place that fills the grid's data rows; the mark in column 0 is the
// selection's.
void FrmTaperedInletDesign::ShowResultRows(const std::vector<RowTexts>& rows) {
    // Rows are written from grid row 1, below the heading; LeastRows is passed as ClearResults
    // uses it.
    GridRows::Refill(*GrdAutoResults, rows, 1, LeastRows);
    GrdAutoResults->AutoSize(0, ColumnCount - 1);
}

void FrmTaperedInletDesign::CmdSendToPrinter_Click() {
    // With no callback set, the click does nothing.
    if (print_) {
        print_();
    }
}

void FrmTaperedInletDesign::ClearDesignSelectRow() {
    selection_->Clear();
}

void FrmTaperedInletDesign::SetDesignSelectRow(int RowNum) {
    selection_->Select(1, RowNum);
}

void FrmTaperedInletDesign::ClearResults() {
    ClearDesignSelectRow();
    // Shrinking to the heading row alone drops every data row, so the grid can then grow back to
    // LeastRows empty rows.
    GrdAutoResults->SetRows(1);
    GrdAutoResults->SetRows(LeastRows);
}

void FrmTaperedInletDesign::Inputs_Change() {
    ClearResults();
}

void FrmTaperedInletDesign::ClearAllData() {
    // Each of these resets may fire Inputs_Change. The final ClearResults still runs for the case
    // where nothing actually changed, such as a tick that was already clear.
    ChkIncludeMultipleBarrels->setChecked(false);
    TxtQAuto->clear();
    TxtHMaxAuto->clear();
    TxtHMinAuto->clear();
    ClearResults();
}

TaperedInletContents FrmTaperedInletDesign::Contents() const {
    TaperedInletContents contents;
    contents.q = TxtQAuto->text().toStdString();
    contents.hMax = TxtHMaxAuto->text().toStdString();
    contents.hMin = TxtHMinAuto->text().toStdString();
    contents.includeMultipleBarrels = ChkIncludeMultipleBarrels->isChecked();
    // Columns are capped at ColumnCount so that indexing the fixed-size RowTexts stays in range.
    const int cols = std::min<int>(GrdAutoResults->Cols(), ColumnCount);
    // Row 0 is the heading row and is skipped; every data row is taken, blank ones included.
    for (int r = 1; r < GrdAutoResults->Rows(); ++r) {
        RowTexts& row = contents.resultRows.emplace_back();
        for (int c = 0; c < cols; ++c) {
            row[static_cast<std::size_t>(c)] = GrdAutoResults->TextMatrixUtf8(r, c);
        }
    }
    contents.selectedRow = selection_->Row();
    return contents;
}

void FrmTaperedInletDesign::Show(const TaperedInletContents& contents) {
    // The inputs first: a change of one clears the results, which the file's
    // then replace.
    TxtQAuto->setText(ToQString(contents.q));
    TxtHMaxAuto->setText(ToQString(contents.hMax));
    TxtHMinAuto->setText(ToQString(contents.hMin));
    ChkIncludeMultipleBarrels->setChecked(contents.includeMultipleBarrels);
    // The mark goes with the rows the grid drops: the selection starts anew.
    ClearDesignSelectRow();
    ShowResultRows(contents.resultRows);
    // A stored 0 is the heading row, which lies outside the data rows, so no row ends up selected.
    SetDesignSelectRow(contents.selectedRow);
}
