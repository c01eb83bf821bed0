/*
 * Prints the NE plunge basin report. PrintNEPlungeBasin copies the window's contents and gathers
 * the culvert type and current site fields, while PrintContents prints from its arguments alone,
 * so it can print stored contents without the window. After the shared head, the tables follow in
 * page order: pipe diameters, the basin heading, riprap, basin dimensions, then width and length.
 * Each table function moves y below its table for the next one, and only PrintContents ends the
 * document.
 */
#include "outlet_protection/PrtNEPlungeBasin.h"

#include "app/FrmSiteIdentification.h"
#include "outlet_protection/CulvertInputReport.h"
#include "outlet_protection/frmNEPlungeBasin.h"
#include "platform/TwipsPrinter.h"
#include "platform/UiText.h"

namespace PrtNEPlungeBasin {
namespace {

using CulvertInputReport::Padded;
using CulvertInputReport::PrintLabelledValues;
using CulvertInputReport::Trimmed;

constexpr float Wide = 1500;   // least column width of the pipe and riprap tables
constexpr float Narrow = 1200; // of the basin tables' short columns

} // namespace

void PrintNEPlungeBasin(TwipsPrinter& printer) {
    // A copy, so the report prints the window as it stood when printing began.
    const PlungeBasinContents contents = frmNEPlungeBasin::Instance()->Contents();
    PrintContents(printer, contents, CulvertInputReport::ChosenType(contents.culvert),
                  FrmSiteIdentification::CurrentFields());
}

void PrintContents(TwipsPrinter& printer, const PlungeBasinContents& contents,
                   const GenDesignCulvertType& type, const SiteFields& fields) {
    float y = CulvertInputReport::PrintBasinHead(printer, QStringLiteral("NE PLUNGE BASIN DESIGN"),
                                                 contents, type, fields);
    PrintPipeDiameters(printer, y, contents);
    CulvertInputReport::PrintSectionHeading(printer, y, QStringLiteral("BASIN DIMENSIONS"));
    PrintRiprap(printer, y, contents);
    PrintBasinDims(printer, y, contents);
    PrintBasinWidthLength(printer, y, contents);
    // The document ends after the last table; the table functions leave it open.
    printer.EndDoc();
}

void PrintPipeDiameters(TwipsPrinter& printer, float& y, const PlungeBasinContents& contents) {
    PrintLabelledValues(
        printer, y,
        {"Equivalent Pipe Diameter (in)", "Design Pipe Diameter (in)", "Exit Velocity (ft/s)"},
        {Trimmed(contents.equivPipeDiam), Trimmed(contents.designPipeDiam),
         Trimmed(contents.exitVelocity)},
        Wide, 20);
}

void PrintRiprap(TwipsPrinter& printer, float& y, const PlungeBasinContents& contents) {
    PrintLabelledValues(printer, y, {"Riprap Size, D-50 (ft) ", "Riprap Thickness (ft) "},
                        {" " + Trimmed(contents.d50) + " or " + ToQString(contents.riprapClass),
                         Padded(contents.riprapThickness)},
                        Wide, 10);
}

void PrintBasinDims(TwipsPrinter& printer, float& y, const PlungeBasinContents& contents) {
    PrintLabelledValues(printer, y, {"A (ft)", "C (ft)", "E (ft)", "T (ft)", "F (ft)"},
                        {Trimmed(contents.aDim), Trimmed(contents.cDim), Trimmed(contents.eDim),
                         Trimmed(contents.tDim), Trimmed(contents.fDim)},
                        Narrow, 20);
}

void PrintBasinWidthLength(TwipsPrinter& printer, float& y, const PlungeBasinContents& contents) {
    // The short basin tables use the narrower column width.
    PrintLabelledValues(printer, y, {"W (ft)", "Total Length (ft)"},
                        {Trimmed(contents.w), Trimmed(contents.totalLength)}, Narrow, 20);
}

} // namespace PrtNEPlungeBasin
