/*
 * Draws one row of the wall and refills it when the table reuses it. The shelves are added once at
 * creation, while setData runs at creation and again on reuse, finding the medals by their slot
 * tags and updating them in place.
 */
#include "view/dialog/achievement/HVRMedalNodeCell.h"

#include "Ext/HVRLoadSprite.h"
#include "view/dialog/achievement/HVRMedalCell.h"

using namespace engine;

namespace {

constexpr float kRowWidth = 640;
// The table steps 228 points per row, which leaves 20 points beyond this height.
constexpr float kRowHeight = 208;
constexpr float kShelfY = 20;
constexpr float kShelfXs[] = {160, 480};
constexpr int kMedalZ = 1;  ///< the medals stand in front of the shelves

}  // namespace

HVRMedalNodeCell* HVRMedalNodeCell::create(const std::vector<std::string>& ids, int mode, Node* visibleArea) {
    auto* cell = new (std::nothrow) HVRMedalNodeCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(ids, mode, visibleArea));
}

bool HVRMedalNodeCell::initCell(const std::vector<std::string>& ids, int mode, Node* visibleArea) {
    if (!CCTableViewTouchIFCell::init()) return false;
    setContentSize(Size(kRowWidth, kRowHeight));
    for (float x : kShelfXs) {
        if (Sprite* shelf = HVRLoadSprite::createSprite(kShelfPicture)) {
            shelf->setPosition(Vec2(x, kShelfY));
            addChild(shelf);
        }
    }
    setData(ids, mode, visibleArea);
    return true;
}

HVRMedalCell* HVRMedalNodeCell::getSlot(int slot) const { return dynamic_cast<HVRMedalCell*>(getChildByTag(slot)); }

// Medals are made even for slots without an id, so a later, fuller row finds them ready. A medal
// that could not be created is skipped and tried again on the next call.
void HVRMedalNodeCell::setData(const std::vector<std::string>& ids, int mode, Node* visibleArea) {
    for (int slot = 0; slot < kSlots; ++slot) {
        HVRMedalCell* medal = getSlot(slot);
        if (!medal) {
            medal = HVRMedalCell::create("", mode, visibleArea);
            if (!medal) continue;
            medal->setTag(slot);
            medal->setPosition(Vec2(kSlotSpacing * static_cast<float>(slot), 0));
            addChild(medal, kMedalZ);
        }
        // With two ids, slots 0 and 1 are filled and slot 2 is hidden. A hidden medal keeps its
        // former data, so visibility tells whether a slot is in use.
        const bool shown = static_cast<size_t>(slot) < ids.size();
        if (shown) medal->setData(ids[static_cast<size_t>(slot)], mode, visibleArea);
        medal->setVisible(shown);
    }
}
