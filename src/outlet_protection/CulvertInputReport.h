#pragma once

#include "app/SiteFields.h"
#include "general_design/CulvertInputContents.h"
#include "outlet_protection/CulvertBasinInputs.h"

#include <QStringList>

#include <string>

class TwipsPrinter;
struct GenDesignCulvertType;

// What the outlet protection reports of a culvert input block print alike:
// the page and its head with the block's tables, and the ruled tables and
// headings of their results. Positions are in twips; y is where the next
// table starts, and each table leaves it (and the printer's current Y) 10
// twips below its bottom rule.
namespace CulvertInputReport {

constexpr float Left = 1000; // the reports' left margin

// The catalogue's culvert type the contents name, or an empty one when they
// name none, so that the report prints empty cells rather than fail.
const GenDesignCulvertType& ChosenType(const CulvertInputContents& contents);

// The page and what the NE plunge basin and HEC-14 riprap basin reports print
// before their results: a portrait page in Arial 10 with the compact site
// header, the centred bold title, then in ruled tables the inverts and the
// barrel length; culvert type, inlet, Manning n and Ke; the heading of the
// chosen size option over the barrel count and sizes under the type's size
// captions and units (empty cells for a standard size without a catalogue
// entry, and for a size beyond the catalogue's texts); the design discharge
// and the tailwater depth as typed. Gives y below the last table.
float PrintBasinHead(TwipsPrinter& printer, const QString& title, const CulvertBasinInputs& inputs,
                     const GenDesignCulvertType& type, const SiteFields& fields);

// A table of labels over values, starting 250 below y.
void PrintLabelledValues(TwipsPrinter& printer, float& y, const QStringList& labels,
                         const QStringList& values, float narrowWidth, float gap);
// A bold heading at the left margin, 250 below y.
void PrintSectionHeading(TwipsPrinter& printer, float& y, const QString& heading);

// A window's text as a cell holds it: without blanks around it, or between
// single blanks.
QString Trimmed(const std::string& text);
QString Padded(const std::string& text);

} // namespace CulvertInputReport
