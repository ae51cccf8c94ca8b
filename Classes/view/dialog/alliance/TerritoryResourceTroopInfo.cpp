/*
 * Lets the base class fill the troop row, then recolours its two labels and refits its pictures.
 */
#include "view/dialog/alliance/TerritoryResourceTroopInfo.h"

#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

namespace {

const Color3B kTroopText(52, 24, 7);

}  // namespace

TerritoryResourceTroopInfo* TerritoryResourceTroopInfo::create(Dictionary* soldier) {
    auto* cell = new (std::nothrow) TerritoryResourceTroopInfo();
    if (!cell) return nullptr;
    // A null soldier becomes an empty dictionary, so init is never handed null.
    return autoreleasedOrNull(cell, cell->init(soldier ? soldier : Dictionary::create()));
}

void TerritoryResourceTroopInfo::refreshView() {
    // Must come first, as the changes below would otherwise be overwritten by the base's own
    // filling.
    ResourceTroopInfo::refreshView();
    for (HVRLabel* label : {getNameTxt(), getNumTxt()})
        if (label) label->setColor(kTroopText);
    if (Node* icons = getIconNode())
        for (Node* child : icons->getChildren())
            if (auto* icon = dynamic_cast<Sprite*>(child)) {
                icon->setPositionY(-10);
                // Clears any scale the base left before the picture is fitted to kIconSize.
                icon->setScale(1);
                HVRCommonUtils::setSpriteMaxSize(icon, kIconSize);
            }
}
