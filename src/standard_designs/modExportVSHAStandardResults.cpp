/*
 * Builds the export text from the window's contents and the current site identity, and saves it
 * with the message shown if writing fails.
 */
#include "standard_designs/modExportVSHAStandardResults.h"

#include "app/SiteExportIdentity.h"
#include "platform/TextFile.h"
#include "standard_designs/StandardResultsExport.h"

namespace modExportVSHAStandardResults {

void ExportStandardResults(const QString& fileName, const StandardDesignsContents& contents) {
    SaveTextFile(fileName, StandardResultsExport::ExportText(contents, CurrentExportSiteIdentity()),
                 "The standard design results were not exported");
}

} // namespace modExportVSHAStandardResults
