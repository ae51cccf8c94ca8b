#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRWaitView;

// One bundle row of the batch purchase (layout "UseToolCell"): the item's name (" *" and the count
// above one), description and icon, and a buy button with the bundle's gold price. A press buys
// the bundle through the item controller; the row's spinner shows until the purchase's outcome,
// and a press while it shows is ignored.
class HVRBatchItemCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "UseToolCell";
    static constexpr int kSheet = 6;

    static HVRBatchItemCell* create(int itemId, int count, float price);
    ~HVRBatchItemCell() override;
    void setData(int itemId, int count, float price);

    void onClickBuyBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // The purchase's outcome, whatever it is: the spinner goes.
    void onRetBuyTool(engine::Ref* result = nullptr);

    int getItemId() const { return m_itemId; }
    int getCount() const { return m_count; }
    float getPrice() const { return m_price; }
    bool isBuying() const { return m_buying; }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getPriceLabel() const { return m_inBtnGoldNum.get(); }
    engine::ControlButton* getBuyButton() const { return m_buyBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRBatchItemCell"; }

private:
    HVRBatchItemCell() = default;
    bool init(int itemId, int count, float price);

    HVRSafeObject<engine::ControlButton> m_useBtn, m_buyBtn;
    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel, m_numLabel, m_btnMsgLabel, m_inBtnGoldNum;
    HVRSafeObject<engine::Node> m_picNode, m_buyNode;
    HVRSafeObject<HVRWaitView> m_waitView;
    bool m_buying = false;
    int m_itemId = 0;
    int m_count = 0;
    float m_price = 0;
};
