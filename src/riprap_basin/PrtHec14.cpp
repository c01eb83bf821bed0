/*
 * Prints the HEC-14 riprap basin report. PrintHec14 takes the window's current contents, its
 * chosen culvert type and the site fields. PrintContents prints the shared culvert head and a
 * RESULTS heading, then two label/value tables, and ends the document. Both tables go through
 * PrintSideTable, which sizes its two columns to their widest texts and draws a ruled grid. The
 * `y` passed by reference carries the vertical position from one part to the next.
 */
#include "riprap_basin/PrtHec14.h"

#include "app/FrmSiteIdentification.h"
#include "outlet_protection/CulvertInputReport.h"
#include "platform/TwipsPrinter.h"
#include "platform/UiText.h"
#include "riprap_basin/frmHec14RipRap.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace PrtHec14 {
namespace {

using CulvertInputReport::Padded;
using Row = std::pair<QString, QString>; // label, value

// Sizes in the printer's twips. ColumnMargin pads each column past its text, and LeastWidth is the
// narrowest text room a column gets.
constexpr float ColumnMargin = 300;
constexpr float LeastWidth = 1500;
constexpr float TextGap = 150; // between a text and the divide
constexpr float RowGap = 10;

// A table on its side: one quantity a row, its label right-aligned against
// the divide and its value left-aligned after it.
void PrintSideTable(TwipsPrinter& printer, float& y, const std::vector<Row>& rows) {
    float labels = 0;
    float values = 0;
    for (const Row& row : rows) {
        labels = std::max(labels, printer.TextWidth(row.first));
        values = std::max(values, printer.TextWidth(row.second));
    }
    const float left = CulvertInputReport::Left;
    // Example: with labels up to 2000 wide and values up to 800, divide is Left + 2300 and right
    // is divide + 1800. Short values still get the 1500 minimum.
    const float divide = left + std::max(labels, LeastWidth) + ColumnMargin;
    const float right = divide + std::max(values, LeastWidth) + ColumnMargin;

    // The table starts 250 below the caller's y, and its top rule is drawn before any row.
    const float top = y + 250;
    printer.SetCurrentY(top);
    printer.Line(left, top, right, top);
    printer.SetCurrentY(top + RowGap);
    for (const Row& row : rows) {
        // The label ends TextGap short of the divide, so its start moves left as it widens.
        printer.SetCurrentX(divide - TextGap - printer.TextWidth(row.first));
        printer.Print(row.first);
        printer.SetCurrentX(divide + TextGap);
        printer.Print(row.second);
        printer.PrintLine();
        // Each row gets a rule RowGap below its line, so the last rule is the table's bottom edge.
        printer.SetCurrentY(printer.CurrentY() + RowGap);
        printer.Line(left, printer.CurrentY(), right, printer.CurrentY());
    }
    const float bottom = printer.CurrentY();
    // The three verticals are drawn last, once the bottom is known.
    for (float edge : {left, divide, right}) {
        printer.Line(edge, top, edge, bottom);
    }
    // The caller's y moves just below the table, so the next part starts there.
    y = bottom + 10;
    printer.SetCurrentY(y);
}

} // namespace

void PrintHec14(TwipsPrinter& printer) {
    // Instance() is the last window built, so that window must exist before this runs. Contents()
    // takes what it shows at this moment.
    const Hec14RiprapContents contents = frmHec14RipRap::Instance()->Contents();
    PrintContents(printer, contents, CulvertInputReport::ChosenType(contents.culvert),
                  FrmSiteIdentification::CurrentFields());
}

void PrintContents(TwipsPrinter& printer, const Hec14RiprapContents& contents,
                   const GenDesignCulvertType& type, const SiteFields& fields) {
    float y = CulvertInputReport::PrintBasinHead(
        printer, QStringLiteral("HEC-14 RIPRAP BASIN DESIGN"), contents, type, fields);
    CulvertInputReport::PrintSectionHeading(printer, y, QStringLiteral("RESULTS"));
    PrintRiprap(printer, y, contents);
    PrintResultsGrid(printer, y, contents);
    // Both tables belong to one document, which ends here.
    printer.EndDoc();
}

void PrintRiprap(TwipsPrinter& printer, float& y, const Hec14RiprapContents& contents) {
    // A one-space label and value still print a line, so the row keeps its height and its rules.
    const Row blank{" ", " "};
    PrintSideTable(printer, y,
                   {
                       {"Minimum Width at Inlet, W (ft) ", Padded(contents.w)},
                       blank,
                       {"Calculated Riprap Size, d-50 (ft) ", Padded(contents.d50)},
                       {"Recommended Riprap d-50 ", Padded(contents.recommendedD50)},
                       blank,
                       {"APPROACH RIPRAP THICKNESS ", " "},
                       {"Calculated Riprap Thickness (ft) ", Padded(contents.calculatedApproach)},
                       {"Recommended Riprap Thickness (ft) ", Padded(contents.recommendedApproach)},
                       blank,
                       {"BASIN/APRON RIPRAP THICKNESS ", " "},
                       {"Calculated Riprap Thickness (ft) ", Padded(contents.calculatedBasin)},
                       {"Recommended Riprap Thickness (ft) ", Padded(contents.recommendedBasin)},
                   });
}

void PrintResultsGrid(TwipsPrinter& printer, float& y, const Hec14RiprapContents& contents) {
    std::vector<Row> rows;
    // The names come from the contents too, so the labels printed are the grid's column 0 as
    // shown.
    for (size_t r = 0; r < contents.resultNames.size(); ++r) {
        rows.emplace_back(ToQString(contents.resultNames[r]), ToQString(contents.resultValues[r]));
    }
    PrintSideTable(printer, y, rows);
}

} // namespace PrtHec14
