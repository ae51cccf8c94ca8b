#pragma once

#include "model/ArcInfo.h"

// An item of the castle-colour picker; colour cells use index, picture and id.
class ColorInfo : public ArcInfo {
public:
    static ColorInfo* create() {
        auto* info = new ColorInfo();
        info->autorelease();
        return info;
    }
};
