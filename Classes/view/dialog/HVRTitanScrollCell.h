#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRTitanScrollDlg;

// One good of the titan's scroll shop (layout "TitanScrollCell"): the bag item it gives, its price
// in scrolls ("num") and how many of its buy limit ("condition") are left. A good whose "item" is
// not "goods id;count" shows no icon and cannot be bought.
class HVRTitanScrollCell : public engine::TableViewCell,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "TitanScrollCell";
    static constexpr float kIconSide = 82;

    static HVRTitanScrollCell* create(const std::string& itemId);
    ~HVRTitanScrollCell() override;

    void setData(const std::string& itemId);
    // The shop the row refreshes (not owned); null once the shop is gone.
    void setScrollDlg(HVRTitanScrollDlg* dialog) { m_dialog = dialog; }
    // The buy limit less the bought count the controller keeps (0 for a good it does not list),
    // never below 0.
    int getCanBuyNum() const;
    bool canBeBought() const { return !m_goodsId.empty(); }
    void onBuyBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // The reply to the purchase: the row and the shop show it (while shown).
    void onBuySuccess(engine::Ref* result);

    const std::string& getItemId() const { return m_itemId; }
    long getPrice() const { return m_price; }
    int getBuyLimit() const { return m_buyLimit; }
    const std::string& getGoodsId() const { return m_goodsId; }
    int getGoodsCount() const { return m_goodsCount; }
    engine::ControlButton* getBuyBtn() const { return m_buy_btn.get(); }
    HVRLabel* getNumLabel() const { return m_num_label.get(); }
    HVRLabel* getPriceLabel() const { return m_price_label.get(); }
    HVRLabel* getNameLabel() const { return m_name_label.get(); }
    engine::Node* getIconNode() const { return m_icon_node.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanScrollCell"; }

private:
    HVRTitanScrollCell() = default;
    using engine::TableViewCell::init;
    bool init(const std::string& itemId);
    // The bought count the controller keeps; -1 for a good it does not list.
    int boughtCount() const;
    void fill(const std::string& itemId);

    HVRSafeObject<engine::ControlButton> m_buy_btn;
    HVRSafeObject<HVRLabel> m_name_label;
    HVRSafeObject<HVRLabel> m_limit_label;
    HVRSafeObject<HVRLabel> m_num_label;
    HVRSafeObject<HVRLabel> m_price_label;
    HVRSafeObject<HVRLabel> m_desc_label;
    HVRSafeObject<engine::Node> m_icon_node;

    std::string m_itemId;
    long m_price = 0;
    int m_buyLimit = 0;
    std::string m_goodsId;
    int m_goodsCount = 0;
    HVRTitanScrollDlg* m_dialog = nullptr;
    std::string m_buying;  ///< the good being bought; empty when none
};
