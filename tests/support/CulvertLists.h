#pragma once

#include <QComboBox>

#include <utility>

// Chooses in a culvert input block's lists (a window's or a block's that names
// them as General Culvert Design does) the entries with these catalogue
// identifiers, one click after the other, as the user would.
template <class Block> void ChooseCulvert(const Block& block, int typeID, int inletID, int sizeID) {
    for (const auto& [list, id] :
         {std::pair{block.CmboCulvertType, typeID}, std::pair{block.CmboInletType, inletID},
          std::pair{block.CmboVSHAStandardSize, sizeID}}) {
        list->setCurrentIndex(list->findData(id));
    }
}
