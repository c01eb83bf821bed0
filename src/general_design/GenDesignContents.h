#pragma once

#include "general_design/CulvertInputContents.h"
#include "general_design/GenDesignResultsTable.h"

#include <array>
#include <string>
#include <vector>

// What the General Culvert Design window shows, control by control, at one
// moment: texts as typed (untrimmed), list choices by position and catalogue
// identifier, and the grids' cells. The report prints it and the project file
// stores it, so neither needs the window's widgets.
struct GenDesignContents {
    // The design grid's rows below its heading, which nothing adds to, and
    // the blank rows that the results grid shows before a Compute.
    static constexpr int NumDesignRows = 10;
    static constexpr int ClearedResultRows = 10;
    // The cells of a design row after its Use tick.
    static constexpr int NumDesignCells = 4;

    struct DesignRow {
        bool used = false; // the Use tick
        std::vector<std::string>
            cells; // the columns after Use: return period, calc. Q, design Q, TW
    };
    struct ResultRow {
        GenDesignResults::RowTexts cells;
        // Its headwater elevation is above the allowable elevation (shown red).
        bool exceeded = false;
    };

    std::vector<DesignRow> designRows; // grid rows 1 to the last
    std::vector<ResultRow> resultRows; // grid rows 1 to the last, blank ones included

    std::string allowableHeadWaterElevation;
    CulvertInputContents culvert; // type, inlet, size, inverts and length
};
