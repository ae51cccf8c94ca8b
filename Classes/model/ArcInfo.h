#pragma once

#include <string>

#include "Engine.h"

// One item of a snap picker, made by the picker's owner.
class ArcInfo : public engine::Ref {
public:
    static ArcInfo* create() {
        auto* info = new ArcInfo();
        info->autorelease();
        return info;
    }

    int index = 0;         ///< the item's position in the owner's list; what the picker reports
    std::string name;      ///< display name (not shown by the cells)
    std::string picture;   ///< picture of the cell's icon
    bool locked = false;   ///< cannot be chosen now: icon, button and badge grey
    int maxSize = 0;       ///< the icon's larger side in points
    int sheetIndex = -1;   ///< common sprite sheet kept loaded while the cell lives; -1 none
    std::string id;        ///< when not empty, its last two digits plus one give a Roman numeral
};
