/*
 * Fills one row of the wishing pool's table with the cells of its resource types. setData empties
 * the container and rebuilds it from typesOfRow, for a new cell as well as for one the table
 * reuses. typesOfRow reads the shared record and the main building's level on each call, so a
 * visible row follows a change in them only when setData runs again.
 */
#include "view/dialog/HVRSacrificeCell.h"

#include <algorithm>

#include "controller/HVRBuildingController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/HVRSacrificeOneCell.h"

using namespace engine;

namespace {

enum PoolType { kWood = 0, kSilver = 1, kIron = 2, kFood = 3, kSteel = 4 };

}  // namespace

HVRSacrificeCell* HVRSacrificeCell::create(int row) {
    auto* cell = new (std::nothrow) HVRSacrificeCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(row));
}

bool HVRSacrificeCell::init(int row) {
    m_container = Node::create();
    addChild(m_container.get());
    setData(row);
    return true;
}

std::vector<int> HVRSacrificeCell::typesOfRow(int row) {
    const bool steel = !HVRGlobalData::shared()->sacrifice.steelLocked;
    const HVRBuildingController* city = HVRBuildingController::getInstance();
    const int level = city->getMainCityLv();
    const bool ironLocked = level < city->ironOpenLevel();
    const bool silverLocked = level < city->stoneOpenLevel();
    switch (row) {
        case 0: return {kWood, kFood};
        case 1:
            if (!steel) return {kIron, kSilver};
            if (ironLocked) return {kSteel, kIron};
            return {kIron, silverLocked ? kSteel : kSilver};
        case 2: {
            // The one of iron, silver and steel that row 1 left out (steel is not shown twice).
            if (!steel) return {};
            // Asking for row 1 keeps the two rows in step: with iron and silver both open it shows
            // those and leaves steel; with either closed it shows iron and steel and leaves
            // silver.
            const std::vector<int> shown = typesOfRow(1);
            for (int type : {kSilver, kSteel, kIron})
                if (std::find(shown.begin(), shown.end(), type) == shown.end()) return {type};
            return {};
        }
        default: return {};
    }
}

void HVRSacrificeCell::setData(int row) {
    m_row = row;
    // A reused cell still holds its former children; a row without types stays empty.
    m_container->removeAllChildren();
    const std::vector<int> types = typesOfRow(row);
    for (size_t i = 0; i < types.size() && i < 2; ++i) {
        HVRSacrificeOneCell* cell = HVRSacrificeOneCell::create(types[i]);
        if (!cell) continue;
        if (i == 1) cell->setPositionX(kRightX);
        m_container->addChild(cell, 0, i == 0 ? kLeftTag : kRightTag);
    }
}
