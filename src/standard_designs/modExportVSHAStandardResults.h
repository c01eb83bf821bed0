#pragma once

#include "standard_designs/StandardDesignsContents.h"

#include <QString>

// The standard design results export: the window's contents and the site
// identification as comma-separated text.
namespace modExportVSHAStandardResults {

// Writes the file (replacing one of that name only once the whole text is
// written), and tells the user where the file replaced could not keep its
// owner or group. Throws the file error that tells why it could not be written.
void ExportStandardResults(const QString& fileName, const StandardDesignsContents& contents);

} // namespace modExportVSHAStandardResults
