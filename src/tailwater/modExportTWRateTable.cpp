#include "tailwater/modExportTWRateTable.h"

#include "app/SiteExportIdentity.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "tailwater/RatingTableExport.h"

namespace modExportTWRateTable {

void ExportTWRateTable(const QString& fileName, const RatingCurveContents& contents) {
    if (const OwnershipNote note = SaveTextFile(
            fileName, RatingTableExport::ExportText(contents, CurrentExportSiteIdentity()),
            "The rating table was not exported")) {
        Dialogs::Message(*note);
    }
}

} // namespace modExportTWRateTable
