#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// Confirms the exchange of the two picked buildings' places (layout "MoveBuildView"). The move
// costs one move item when one is owned, else the item's price in gold, decided at opening and
// shown and charged as one whole number (the server charges; the price sent is its hint). OK sends
// the move through the building controller; a touch outside the panel takes back the second pick.
class HVRMoveBuildingDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MoveBuildView";
    static constexpr int kMoveItem = 200032;
    static constexpr float kIconSize = 60;

    static HVRMoveBuildingDlg* create();
    ~HVRMoveBuildingDlg() override;
    bool init() override;

    // 0 when a move item is owned, else the item's price truncated to whole gold.
    int getGoldPrice() const { return m_goldPrice; }
    engine::ControlButton* getOkButton() const { return m_okBtn.get(); }
    HVRLabel* getPriceLabel() const { return m_inBtnGoldNum.get(); }
    engine::Node* getGoldNode() const { return m_goldNode.get(); }
    engine::Node* getToolNode() const { return m_toolNode.get(); }
    engine::Node* getTouchNode() const { return m_touchNode.get(); }

    void onOKClick(engine::Ref* sender = nullptr,
                   engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMoveBuildingDlg"; }

private:
    HVRMoveBuildingDlg() = default;

    HVRSafeObject<HVRLabel> m_infoLabel, m_btnMsgLabel, m_inBtnGoldNum, m_toolMsgLabel;
    HVRSafeObject<engine::ControlButton> m_okBtn;
    HVRSafeObject<engine::Node> m_touchNode, m_goldNode, m_toolNode, m_iconNode;
    int m_goldPrice = 0;
    bool m_unpriced = false;  ///< no item owned and no price: OK is off
};
