/*
 * Prints the head shared by the culvert-basin reports on a TwipsPrinter: page setup, site header,
 * title, then the culvert block's tables and the design Q and tailwater table. Each table function
 * takes y by reference and leaves it below what it drew, so the order of the calls is the order on
 * the page. The tables are drawn by ReportDrawing::PrintBoxedTable; this code builds their cell
 * texts and spacing. Catalogue lists are read from entry 1, so a list position p means entry p+1,
 * and a position past the end prints empty cells rather than failing.
 */
#include "outlet_protection/CulvertInputReport.h"

#include "app/PrtSiteIDHeader.h"
#include "hydraulics/CatalogueTables.h"
#include "hydraulics/GenDesign.h"
#include "hydraulics/GenDesignCatalogue.h"
#include "platform/Numbers.h"
#include "platform/ReportDrawing.h"
#include "platform/TwipsPrinter.h"
#include "platform/UiText.h"

#include <algorithm>

namespace CulvertInputReport {
namespace {

using ReportDrawing::PrintBoxedTable;

// NarrowBelow is the narrowWidth of the label-over-value tables; TableAbove is the space above
// each such table and heading.
constexpr float NarrowBelow = 1500;
constexpr float TableAbove = 250;

// Entry `index` (from 1) of a catalogue list, or "" where it has none.
QString EntryText(const std::vector<std::string>& texts, size_t index) {
    // Any index at or beyond the list's size gives an empty cell.
    return index < texts.size() ? ToQString(texts[index]) : QString();
}

} // namespace

QString Trimmed(const std::string& text) {
    return ToQString(Numbers::Trim(text));
}

QString Padded(const std::string& text) {
    // For example "  12.5" becomes " 12.5 ".
    return " " + Trimmed(text) + " ";
}

void PrintLabelledValues(TwipsPrinter& printer, float& y, const QStringList& labels,
                         const QStringList& values, float narrowWidth, float gap) {
    // The printer's current Y is set 250 below y; PrintBoxedTable then moves y below the table.
    printer.SetCurrentY(y + TableAbove);
    PrintBoxedTable(printer, y, {{{labels}, {values}}, narrowWidth, gap, false});
}

void PrintSectionHeading(TwipsPrinter& printer, float& y, const QString& heading) {
    // Unlike the tables, the heading moves y itself and then takes the printer's Y after the
    // printed line.
    y += TableAbove;
    printer.SetCurrentY(y);
    printer.SetCurrentX(Left);
    printer.SetFontBold(true);
    printer.PrintLine(heading);
    printer.SetFontBold(false);
    y = printer.CurrentY();
}

const GenDesignCulvertType& ChosenType(const CulvertInputContents& contents) {
    // A function-local static, so the reference returned stays valid after the call.
    static const GenDesignCulvertType none;
    const auto& types = GlobalVariables::GenDesignCulvertTypes;
    const int position = contents.culvertTypePosition;
    // With four types (entries 0 to 3), position 2 gives entry 3, while position 3 (3+1 >= 4) or a
    // negative position gives the empty type.
    if (position < 0 || static_cast<size_t>(position) + 1 >= types.size()) {
        return none;
    }
    return types[static_cast<size_t>(position) + 1];
}

namespace {

void PrintInvertsLength(TwipsPrinter& printer, float& y, const CulvertInputContents& contents) {
    PrintLabelledValues(printer, y,
                        {"Inlet Invert Elevation (ft) ", "Outlet Invert Elevation (ft) ",
                         "Culvert Barrel Length (ft) "},
                        {Padded(contents.inletInvertElevation),
                         Padded(contents.outletInvertElevation),
                         Padded(contents.culvertBarrelLength)},
                        NarrowBelow, 10);
}

void PrintCulvertTypeData(TwipsPrinter& printer, float& y, const CulvertInputContents& contents) {
    PrintLabelledValues(printer, y, {"Culvert Type", "Inlet Type", "Manning n", "Ke"},
                        {ToQString(contents.culvertTypeText), ToQString(contents.inletText),
                         Trimmed(contents.manningN), Trimmed(contents.keInlet)},
                        NarrowBelow, 20);
}

void PrintBarrelSize(TwipsPrinter& printer, float& y, const CulvertInputContents& contents,
                     const GenDesignCulvertType& type) {
    const bool userSize = contents.userSizeOption;
    const QString units = "(" + ToQString(GenDesign::GetUnitsWord(type.DisplayUnits)) + ")";
    // A negative size-parameter count is treated as 0.
    size_t n = static_cast<size_t>(std::max(type.NumSizeParameters, 0));

    QStringList captions{QString()};
    QStringList unitRow{QStringLiteral("Barrels")};
    QStringList sizes;
    if (userSize) {
        // No more sizes are printed than the contents hold.
        n = std::min(n, contents.userSizes.size());
        sizes << ToQString(contents.userNumBarrelsText);
        for (size_t k = 1; k <= n; ++k) {
            sizes << Trimmed(contents.userSizes[k - 1]);
        }
    } else {
        // A standard pipe-arch size is known by its span and rise alone.
        n = std::min<size_t>(n, 2);
        const int position = contents.standardSizePosition;
        const bool listed =
            position >= 0 && static_cast<size_t>(position) + 1 < type.StdSizes.size();
        if (listed) {
            const GenStandardSize& size = type.StdSizes[static_cast<size_t>(position) + 1];
            // The first cell is the barrel count; the sizes follow it.
            sizes << ToQString(GenDesign::GetBarrelCountWord(size.NumBarrels));
            for (size_t k = 1; k <= n; ++k) {
                sizes << ToQString(Numbers::Trim(EntryText(size.DisplayTexts, k).toStdString()));
            }
        } else {
            // n+1 empty cells: one for the barrel count and one per size, matching the captions.
            for (size_t k = 0; k <= n; ++k) {
                sizes << QString();
            }
        }
    }
    // Captions begin with an empty cell over the barrel column and unitRow with "Barrels"; with
    // n=2 both rows hold three cells, as sizes does.
    for (size_t k = 1; k <= n; ++k) {
        captions << EntryText(type.SizeTexts, k);
        unitRow << units;
    }

    // The option heading is printed 100 twips below y and the table 50 twips below the heading.
    printer.SetCurrentY(y + 100);
    printer.SetCurrentX(Left);
    printer.PrintLine(userSize ? QStringLiteral("USER DEFINED SIZE")
                               : QStringLiteral("VSHA STANDARD SIZE"));
    printer.SetCurrentY(printer.CurrentY() + 50);
    PrintBoxedTable(printer, y, {{{captions, unitRow}, {sizes}}, 0, 10, true});
}

void PrintDesignQTW(TwipsPrinter& printer, float& y, const std::string& designQ,
                    const std::string& tailwaterDepth) {
    PrintLabelledValues(printer, y, {"Design Q (ft^3/s) ", "Tailwater Depth (ft) "},
                        {Padded(designQ), Padded(tailwaterDepth)}, NarrowBelow, 10);
}

} // namespace

float PrintBasinHead(TwipsPrinter& printer, const QString& title, const CulvertBasinInputs& inputs,
                     const GenDesignCulvertType& type, const SiteFields& fields) {
    // The page is set up before anything is printed on it.
    printer.SetOrientation(PageOrientation::Portrait);
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(10);
    // The header starts 400 twips down, and the title 200 twips below where the header left y.
    float y = 400;
    PrtSiteIDHeader::PrintSiteIDHeader(printer, y, fields);
    y += 200;
    ReportDrawing::PrintTitle(printer, y, title);
    PrintInvertsLength(printer, y, inputs.culvert);
    PrintCulvertTypeData(printer, y, inputs.culvert);
    PrintBarrelSize(printer, y, inputs.culvert, type);
    PrintDesignQTW(printer, y, inputs.designQ, inputs.tailwaterDepth);
    return y;
}

} // namespace CulvertInputReport
