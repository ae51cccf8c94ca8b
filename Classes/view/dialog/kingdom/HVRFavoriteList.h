#pragma once

#include "view/dialog/HVRBaseDialog.h"

// The bookmark list of the world; its rows come with the bookmarks.
class HVRFavoriteList : public HVRBaseDialog {
public:
    static HVRFavoriteList* create();
    std::string getDescription() const override { return "HVRFavoriteList"; }

private:
    HVRFavoriteList() = default;
};
