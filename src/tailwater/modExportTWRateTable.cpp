/*
 * Builds the export text from the given rating curve contents and the current site identity, then
 * hands it to SaveTextFile along with its failure caption.
 */
#include "tailwater/modExportTWRateTable.h"

#include "app/SiteExportIdentity.h"
#include "platform/TextFile.h"
#include "tailwater/RatingTableExport.h"

namespace modExportTWRateTable {

void ExportTWRateTable(const QString& fileName, const RatingCurveContents& contents) {
    SaveTextFile(fileName, RatingTableExport::ExportText(contents, CurrentExportSiteIdentity()),
                 "The rating table was not exported");
}

} // namespace modExportTWRateTable
