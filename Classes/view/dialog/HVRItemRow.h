#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The members and the presentation the item rows of the use dialogs share (layouts "UseToolCell"
// and "QELUseToolCell"): name, description, owned count, icon, the use button and the buy node and
// button with the gold price.
struct HVRItemRow {
    HVRSafeObject<engine::ControlButton> useBtn, buyBtn;
    HVRSafeObject<HVRLabel> nameLabel, desLabel, numLabel, btnMsgLabel, inBtnGoldNum;
    HVRSafeObject<engine::Node> picNode, buyNode;

    // Binds one of the rows' members by its layout name; false for another name.
    bool bind(const std::string& memberName, engine::Node* node);
    // Fills the row from the item's record (icon at most iconSize square); returns its price.
    float fill(int itemId, float iconSize);
    // The count label from the owned count, and "use" when owned, "buy" when not.
    void showOwned(int itemId);
    // "buy" shown and enabled, "use" hidden and disabled; or the reverse.
    void showBuy(bool buy);
};
