#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"

class HVRMedalCell;

// One shelf row of the medal wall, 640 x 208: two shelf pictures behind up to three medals
// (HVRMedalCell, tags 0 to 2 at x 0, 210 and 420); the slots without an id are hidden.
class HVRMedalNodeCell : public CCTableViewTouchIFCell {
public:
    static constexpr int kSlots = 3;
    static constexpr float kSlotSpacing = 210;
    static constexpr const char* kShelfPicture = "KIng_picture_05.png";

    static HVRMedalNodeCell* create(const std::vector<std::string>& ids, int mode, engine::Node* visibleArea);
    void setData(const std::vector<std::string>& ids, int mode, engine::Node* visibleArea);
    // The medal of slot 0 to 2; null before it was first needed.
    HVRMedalCell* getSlot(int slot) const;

    std::string getDescription() const override { return "HVRMedalNodeCell"; }

private:
    HVRMedalNodeCell() = default;
    bool initCell(const std::vector<std::string>& ids, int mode, engine::Node* visibleArea);
};
