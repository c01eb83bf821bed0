/*
 * Builds and runs the USGS Mavo 1987 window, where five region area boxes feed cUSGSMavo1987Qs and
 * its checked, computed discharges fill the Q column of grdQs and the total label. Initialize must
 * run before a Compute, since InitializeGrid sizes the grid to the return periods and writes their
 * numbers. Any edit of an area box empties the total and the Q column through TxtDA_Change, so
 * results on show always belong to the areas shown. A successful Compute also passes the Q column
 * to the tailwater grid when one is set. Contents and Show turn the window into Mavo1987Contents
 * and back for the report and the project file.
 */
#include "hydrology/frmUSGSMavo1987.h"

#include "hydrology/HydrologyResultsGrid.h"
#include "hydrology/QTWGrdUpdates.h"
#include "hydrology/TwipsLayout.h"
#include "hydrology/cUSGSMavo1987Qs.h"
#include "hydrology/modUSGSMavo1987.h"
#include "platform/ErrorReport.h"
#include "platform/FlexGrid.h"
#include "platform/GridRows.h"
#include "platform/Numbers.h"
#include "platform/Refusal.h"
#include "platform/UiText.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace {

using TwipsLayout::Label;
using TwipsLayout::Place;

// ColQ must equal Mavo1987Contents::QColumn, which Contents asserts at compile time, and
// UpdateUSGSTWGrid reads discharges from source column 1.
enum Column { ColReturnPeriod = 0, ColQ = 1 };

// Set by each constructor; a destructor clears it only while it still names that window, so
// destroying an older window never unregisters a newer one.
frmUSGSMavo1987* instance = nullptr;

// The name of area box i, for the focus after a refusal.
std::string AreaField(size_t i) {
    // For example, AreaField(2) is "TxtDA(2)", the object name given to the third box, which lets
    // a refusal put the focus there.
    return "TxtDA(" + std::to_string(i) + ")";
}

} // namespace

frmUSGSMavo1987::frmUSGSMavo1987(QMdiArea& area)
    : ToolWindow(area, "USGS Flood Frequency, Mavo - 1987") {
    setFont(TwipsLayout::DesignFont());
    Frame1 = Place(new QWidget(this), 180, 120, 8145, 3615);
    cmdComputeQs = Place(new QPushButton("Compute Q's", Frame1), 5640, 240, 1755, 315);
    auto* frame = Place(new QGroupBox("Watershed Drainage Area", Frame1), 180, 225, 4830, 2415);
    // Label tops in twips; each box stands 45 twips above its label, so region 3's label is at 945
    // and its box at 900.
    const double tops[5] = {315, 630, 945, 1245, 1545};
    for (size_t i = 0; i < TxtDA.size(); ++i) {
        Label(QString("Drainage area in Region %1").arg(i + 1), frame, 315, tops[i], 1860, 195);
        TxtDA[i] = Place(new QLineEdit(frame), 2295, tops[i] - 45, 1185, 285);
        TxtDA[i]->setObjectName(ToQString(AreaField(i)));
        TxtDA[i]->installEventFilter(this);
        Label("square miles", frame, 3600, tops[i], 870, 195);
    }
    auto* line = Place(new QFrame(frame), 120, 1860, 4590, 15);
    line->setFrameShape(QFrame::HLine);
    Label("Total Drainage Area", frame, 765, 1995, 1425, 195);
    lblTotalDA = Place(new QLabel(frame), 2295, 1950, 1185, 285);
    lblTotalDA->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblTotalDA->setAlignment(Qt::AlignCenter);
    Label("square miles", frame, 3600, 1995, 870, 195);
    CmdPrint = Place(new QPushButton("Print", Frame1), 5760, 3000, 1500, 330);
    CmdPrint->setEnabled(false);
    grdQs = Place(new FlexGrid(Frame1), 5160, 660, 2700, 2200);

    // Four links chain the five boxes: TxtDA[0] to TxtDA[1], up to TxtDA[3] to TxtDA[4].
    for (size_t i = 0; i + 1 < TxtDA.size(); ++i) {
        setTabOrder(TxtDA[i], TxtDA[i + 1]);
    }
    setTabOrder(TxtDA[4], cmdComputeQs);
    setTabOrder(cmdComputeQs, CmdPrint);

    connect(cmdComputeQs, &QPushButton::clicked, this, [this] { cmdComputeQs_Click(); });
    for (QLineEdit* box : TxtDA) {
        connect(box, &QLineEdit::textChanged, this, [this] { TxtDA_Change(); });
    }
    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        if (print_) {
            print_();
        }
    });
    HydrologyResultsGrid::Connect(*grdQs);
    instance = this;
}

frmUSGSMavo1987::~frmUSGSMavo1987() {
    if (instance == this) {
        instance = nullptr;
    }
}

frmUSGSMavo1987* frmUSGSMavo1987::Instance() {
    return instance;
}

void frmUSGSMavo1987::SetPrintReport(std::function<void()> print) {
    print_ = std::move(print);
    // Passing an empty function disables the button again.
    CmdPrint->setEnabled(static_cast<bool>(print_));
}

bool frmUSGSMavo1987::eventFilter(QObject* watched, QEvent* event) {
    // A box that takes the focus has its whole text selected, so that typing replaces it.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            box->selectAll();
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void frmUSGSMavo1987::Initialize() {
    InitializeGrid();
    TwipsLayout::KeepBelow(*CmdPrint, *grdQs, {Frame1});
    // The window never shrinks below the frame that holds its controls.
    TwipsLayout::FitWindowToContent(*this, *Frame1, 200, 200);
}

void frmUSGSMavo1987::InitializeGrid() {
    FlexGrid& grid = *grdQs;
    const std::int32_t n = modUSGSMavo1987::NumReturnPeriods();
    // Row 0 holds the headings, so n return periods need n + 1 rows; row i shows ReturnPeriod(i).
    grid.SetRows(n + 1);
    grid.SetCols(2);
    grid.SetFixedCols(0);
    HydrologyResultsGrid::SetHeadingHeight(grid, "B\r\nB", 1.0, 50);
    grid.SetTextMatrix(0, ColReturnPeriod, "Return Period\r\n(Years)");
    grid.SetTextMatrix(0, ColQ, "Q    \r\n(ft^3/s) ");
    grid.SetColAlignment(ColReturnPeriod, Qt::AlignHCenter | Qt::AlignBottom);
    grid.SetColWidthTwips(ColReturnPeriod, 1200);
    grid.SetColAlignment(ColQ, Qt::AlignRight | Qt::AlignVCenter);
    grid.SetColWidthTwips(ColQ, 1300);
    for (std::int32_t i = 1; i <= n; ++i) {
        grid.SetTextMatrix(i, ColReturnPeriod, QString::number(modUSGSMavo1987::ReturnPeriod(i)));
    }
    grid.FitToContents();
}

void frmUSGSMavo1987::StartUp() {
    ShowAndRaise();
    TxtDA[0]->setFocus();
}

void frmUSGSMavo1987::SetQDepthGrid(FlexGrid* destination) {
    qDepthGrid_ = destination;
}

void frmUSGSMavo1987::ClearData() {
    for (QLineEdit* box : TxtDA) {
        box->setText("");
    }
    lblTotalDA->setText("");
    // Starts at column 1, so the return periods in column 0 remain.
    for (int r = 1; r < grdQs->Rows(); ++r) {
        for (int c = 1; c < grdQs->Cols(); ++c) {
            grdQs->SetTextMatrix(r, c, "");
        }
    }
    if (grdQs->Rows() > 1) {
        grdQs->SetSelection(1, 1, 1, 1);
    }
}

void frmUSGSMavo1987::ClearDesignQs() {
    // Row indexes follow InitializeGrid, rows 1 to NumReturnPeriods.
    for (std::int32_t i = 1; i <= modUSGSMavo1987::NumReturnPeriods(); ++i) {
        grdQs->SetTextMatrix(i, ColQ, "");
    }
    lblTotalDA->setText("");
}

void frmUSGSMavo1987::TxtDA_Change() {
    ClearDesignQs();
}

void frmUSGSMavo1987::cmdComputeQs_Click() {
    RunUserAction(ErrorStyle::Titled, [this] {
        cUSGSMavo1987Qs discharges;
        const std::int32_t n = modUSGSMavo1987::NumReturnPeriods();
        // Emptied before the checks, so a refused input leaves no earlier results on show.
        ClearDesignQs();
        // Regions count from 1 and boxes from 0, so region i reads TxtDA[i - 1]; at() throws
        // std::out_of_range instead of reading past the five boxes.
        for (std::int32_t i = 1; i <= modUSGSMavo1987::NumRegions(); ++i) {
            discharges.DrainageArea(i, TrimmedText(TxtDA.at(static_cast<size_t>(i - 1))->text()));
        }
        bool isError = false;
        std::string message;
        discharges.CheckData(isError, message);
        if (isError) {
            // A refused total has no one box to blame: the first takes the focus.
            const std::int32_t region = std::max(discharges.ErrorRegion(), 1);
            Refusal::Show(*this, {AreaField(static_cast<size_t>(region - 1)), message});
            return;
        }
        discharges.ComputeQs();
        // Each row gets its discharge as text and has its return period written again.
        for (std::int32_t i = 1; i <= n; ++i) {
            grdQs->SetTextMatrixUtf8(i, ColQ,
                                     HydrologyResultsGrid::DischargeText(discharges.QbyRPEqnum(i)));
            grdQs->SetTextMatrix(i, ColReturnPeriod,
                                 QString::number(modUSGSMavo1987::ReturnPeriod(i)));
        }
        // The total appears only after a Compute passes its checks, beside the discharges it
        // produced.
        lblTotalDA->setText(ToQString(Numbers::GeneralText(discharges.TotalDrainageArea())));
        if (qDepthGrid_) {
            // Each destination row whose column 1 differs from the new Q takes the Q and has its
            // other cells emptied; unchanged rows stay as they are.
            QTWGrdUpdates::UpdateUSGSTWGrid(*grdQs, *qDepthGrid_);
        }
    });
}

Mavo1987Contents frmUSGSMavo1987::Contents() const {
    Mavo1987Contents contents;
    // Both hold five regions, so each box maps to one stored area.
    static_assert(std::tuple_size_v<decltype(contents.regionDA)> ==
                  std::tuple_size_v<decltype(TxtDA)>);
    for (size_t i = 0; i < TxtDA.size(); ++i) {
        contents.regionDA[i] = TxtDA[i]->text().toStdString();
    }
    contents.totalDA = lblTotalDA->text().toStdString();
    static_assert(Mavo1987Contents::QColumn == ColQ);
    // Rows 1 to the last, both columns, as shown.
    contents.results = GridRows::Texts<decltype(contents.results)::value_type>(*grdQs);
    return contents;
}

void frmUSGSMavo1987::Show(const Mavo1987Contents& contents) {
    // The areas first: a change of one clears the results, which the file's
    // own then replace.
    for (size_t i = 0; i < TxtDA.size(); ++i) {
        // Each setText can fire TxtDA_Change, which empties the total and the Q column; the stored
        // values are written after it.
        TxtDA[i]->setText(ToQString(contents.regionDA[i]));
    }
    lblTotalDA->setText(ToQString(contents.totalDA));
    // Only as many rows as the file holds are written; any rows beyond them stay as the area edits
    // left them, empty.
    for (size_t i = 0; i < contents.results.size(); ++i) {
        grdQs->SetTextMatrixUtf8(static_cast<int>(i) + 1, ColQ,
                                 contents.results[i][Mavo1987Contents::QColumn]);
    }
}
