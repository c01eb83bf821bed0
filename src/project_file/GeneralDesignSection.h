#pragma once

#include "general_design/GenDesignContents.h"
#include "project_file/CulvertChoiceSection.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/SectionLayout.h"
#include "project_file/SkippedRecord.h"
#include "project_file/Tools.h"

#include <string>
#include <vector>

// The General Culvert Design section: item 1, the design discharge grid, each
// row's Use tick ("CHECKED" or "NOTCHECKED", column 0) and then its cells
// (columns 1 to 4), blank ones too; item 2, the results grid from the top down
// to the first row without a discharge, every cell with a flag that is 1 for
// a headwater elevation shown red; items 3 to 6, the inverts, the barrel
// length and the allowable headwater elevation; then the culvert choice.
// Results are kept as the texts shown, so nothing is recomputed when the file
// is read; the design grid is never grown, the results grid up to the
// reader's cap.
struct GeneralDesignSection {
    using Contents = GenDesignContents;
    static constexpr int Number = 11;

    template <class Records, class C> static void Describe(Records& r, C& c) {
        r.Custom(
            1, [&](auto& in) { ReadDesignCell(in, c.designRows); },
            [&](auto record) { WriteDesignRows(record, c.designRows); });
        r.Custom(
            2, [&](auto& in) { ReadResultCell(in, c.resultRows); },
            [&](auto record) { WriteResultRows(record, c.resultRows); });
        r.Text({3}, c.culvert.inletInvertElevation);
        r.Text({4}, c.culvert.outletInvertElevation);
        r.Text({5}, c.culvert.culvertBarrelLength);
        r.Text({6}, c.allowableHeadWaterElevation);
        DescribeCulvertChoice(r, c.culvert);
    }

private:
    static constexpr std::string_view Checked = "CHECKED";
    static constexpr std::string_view NotChecked = "NOTCHECKED";

    using DesignRows = std::vector<GenDesignContents::DesignRow>;
    using ResultRows = std::vector<GenDesignContents::ResultRow>;

    // marker, 1, row, column, text: a Use tick only ever ticks a row.
    template <class In> static void ReadDesignCell(In& in, DesignRows& rows) {
        const int row = in.ReadInteger();
        const int col = in.ReadInteger();
        std::string text = in.ReadText();
        if (row < 1 || row > static_cast<int>(rows.size()) || col < 0 ||
            col > static_cast<int>(rows[static_cast<size_t>(row - 1)].cells.size())) {
            SkippedRecord::Skip(ReadDamage::Kind::OutsideGrid);
        }
        GenDesignContents::DesignRow& design = rows[static_cast<size_t>(row - 1)];
        if (col > 0) {
            design.cells[static_cast<size_t>(col - 1)] = std::move(text);
        } else if (text == Checked) {
            design.used = true;
        } else if (text != NotChecked) {
            SkippedRecord::Skip(ReadDamage::Kind::NotATick);
        }
    }
    template <class Record> static void WriteDesignRows(Record record, const DesignRows& rows) {
        for (size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            record().Integer(row).Integer(0).Text(rows[r].used ? Checked : NotChecked).EndRecord();
            for (size_t col = 0; col < rows[r].cells.size(); ++col) {
                record()
                    .Integer(row)
                    .Integer(static_cast<int>(col) + 1)
                    .StoredText(rows[r].cells[col])
                    .EndRecord();
            }
        }
    }

    // marker, 2, row, column, text, flag: a row past the last grows the grid;
    // a red flag, kept for the headwater elevation alone, only ever makes red.
    template <class In> static void ReadResultCell(In& in, ResultRows& rows) {
        const int row = in.ReadInteger();
        const int col = in.ReadInteger();
        std::string text = in.ReadText();
        const int flag = in.ReadInteger();
        if (row < 1 || row > ProjectFileFormat::MaxGridRow || col < 0 ||
            col >= GenDesignResults::ColumnCount) {
            SkippedRecord::Skip(ReadDamage::Kind::OutsideGrid);
        }
        if (row > static_cast<int>(rows.size())) {
            rows.resize(static_cast<size_t>(row));
        }
        GenDesignContents::ResultRow& result = rows[static_cast<size_t>(row - 1)];
        result.cells[static_cast<size_t>(col)] = std::move(text);
        result.exceeded = result.exceeded || (flag == 1 && col == GenDesignResults::HWElev);
        SkippedRecord::CheckFlag(flag);
    }
    template <class Record> static void WriteResultRows(Record record, const ResultRows& rows) {
        for (size_t r = 0; r < rows.size(); ++r) {
            const GenDesignContents::ResultRow& result = rows[r];
            // Results fill the grid from the top; the first row without a
            // discharge ends them.
            if (Tools::TrimBlanks(result.cells[GenDesignResults::Q]).empty()) {
                break;
            }
            for (int col = 0; col < GenDesignResults::ColumnCount; ++col) {
                const bool red = result.exceeded && col == GenDesignResults::HWElev;
                record()
                    .Integer(static_cast<int>(r) + 1)
                    .Integer(col)
                    .StoredText(result.cells[static_cast<size_t>(col)])
                    .Integer(red ? 1 : 0)
                    .EndRecord();
            }
        }
    }
};
