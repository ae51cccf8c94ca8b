#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRWaitView;

// One pack of the material shop (layout "UseToolCell"): its name, description and owned count;
// buying one for gold opens it at once, owned packs are used (several through the count
// selector). A tap that begins in the list area and ends within 50 points presses the button
// under the finger.
class EquipMaterialsPlugInRandomListCell : public CCTableViewTouchIFCell,
                                           public engine::SelectorResolver,
                                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UseToolCell";
    static constexpr float kMaxTapMove = 50;
    static constexpr int kSheet = 6;

    static EquipMaterialsPlugInRandomListCell* create(int kind, int itemId, engine::Node* listArea);
    ~EquipMaterialsPlugInRandomListCell() override;
    void setData(int kind, int itemId);

    void onBuy();
    void onUse();

    int getItemId() const { return m_itemId; }
    float getPrice() const { return m_price; }
    bool isWaiting() const { return m_waitView.get() != nullptr; }
    engine::ControlButton* getBuyButton() const { return m_buyBtn.get(); }
    engine::ControlButton* getUseButton() const { return m_useBtn.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "EquipMaterialsPlugInRandomListCell"; }

private:
    EquipMaterialsPlugInRandomListCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(int kind, int itemId, engine::Node* listArea);
    void onClickBuyBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void showWait(engine::Ref* object = nullptr);
    void removeWait(engine::Ref* object = nullptr);

    int m_kind = 0;
    int m_itemId = 0;
    float m_price = 0;
    bool m_touching = false;
    bool m_holdsSheet = false;
    engine::Vec2 m_touchStart;
    engine::Node* m_listArea = nullptr;  ///< the list's area, an ancestor of the row: not retained
    HVRSafeObject<HVRWaitView> m_waitView;
    HVRSafeObject<engine::ControlButton> m_useBtn, m_buyBtn;
    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel, m_numLabel, m_btnMsgLabel, m_inBtnGoldNum;
    HVRSafeObject<engine::Node> m_picNode, m_buyNode;
};
