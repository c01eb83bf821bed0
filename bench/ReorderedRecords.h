#pragma once

#include <string>
#include <string_view>

// A project file as the program writes it, with its records in another order
// that holds the same project, or a record with a blank where a save writes
// none: Open must then look at it record by record instead of taking it as a
// file the program wrote. The header lines and the end record stay where they
// stand.

// Each section's records in reverse order.
std::string WithSectionRecordsReversed(std::string_view project);

// The sections in reverse order, each with its records in their own order.
std::string WithSectionsReversed(std::string_view project);

// A blank before the last field of the first record, or of the last: the save
// parts from the file at its first record, or only at its last.
std::string WithBlankInFirstRecord(std::string_view project);
std::string WithBlankInLastRecord(std::string_view project);
