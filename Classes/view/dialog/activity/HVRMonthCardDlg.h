#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The month card's full-screen view (layout "MonthCardView"): the card's texts, its first two
// daily rewards, the offer's price and one button that buys the card, claims today's reward or,
// once claimed, counts down to the next day. It holds its offer and card, so a gold-store refresh
// that drops every offer while it is open leaves it sound; a claim flies its reward once, and a
// claim that fails or is never answered gives the button back. Needs a month card in the game
// data; prices and the card's state are shown only, the server sells and rewards.
class HVRMonthCardDlg : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MonthCardView";
    static constexpr int kItemReward = 7;
    static constexpr float kItemIcon = 82;
    static constexpr float kRewardPicture = 68;
    static constexpr int kDaySeconds = 86400;

    static HVRMonthCardDlg* create();
    ~HVRMonthCardDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void updateDataInfo();
    // Observer of "monthcard_refresh" and "pay_return": the button's state and label.
    void updateCtrlText(engine::Ref* object = nullptr);
    void onGameTick(float dt = 0);
    void onButtonClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onRwd1BtnPressed(engine::Ref* = nullptr, engine::Control::EventType = {}) {}
    void onRwd2BtnPressed(engine::Ref* = nullptr, engine::Control::EventType = {}) {}
    // "mCard.reward" failed or was never answered.
    void onClaimFailed(engine::Ref* result = nullptr);

    // The first two rewards of the list in the slots: an item's icon at 82 x 82 and "x " its count,
    // another reward's picture at 68 and "x " its value; slots past the rewards are left alone.
    static void fillRewardSlots(engine::Array* rewards, engine::Node* const icons[2], HVRLabel* const labels[2]);

    HVRMonthCardInfo* getCard() const { return m_card.get(); }
    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    const std::string& getPriceText() const { return m_priceText; }
    bool isJustClaimed() const { return m_justClaimed; }
    engine::ControlButton* getButton() const { return m_btn.get(); }
    HVRLabel* getButtonLabel() const { return m_btn_label.get(); }
    engine::Node* getIconNode(int i) const { return i == 0 ? m_icon_node_1.get() : i == 1 ? m_icon_node_2.get() : nullptr; }
    HVRLabel* getRewardLabel(int i) const { return i == 0 ? m_rwd_label_1.get() : i == 1 ? m_rwd_label_2.get() : nullptr; }
    engine::Node* getDescNode() const { return m_desc_node.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMonthCardDlg"; }

private:
    HVRMonthCardDlg();
    bool init() override;
    void releaseSheets();
    bool isOwned() const;

    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_desc_node, m_icon_node_1, m_icon_node_2;
    HVRSafeObject<HVRLabel> m_tips, m_rwd_label_1, m_rwd_label_2, m_btn_label, m_title, m_title_text, m_first_reward,
            m_second_reward, m_sale_text;
    HVRSafeObject<engine::ControlButton> m_btn, m_close_btn;
    HVRSafeObject<HVRLabelBMFont> m_sale_num;
    bool m_justClaimed = false;               ///< a claim was sent; its reward flies once
    HVRSafeObject<HVRGoldExchangeItem> m_offer;  ///< held: a gold-store refresh replaces the offers
    HVRSafeObject<HVRMonthCardInfo> m_card;      ///< held like the offer
    std::string m_priceText;
    bool m_sheetsLoaded = false;
    HVRAliveToken<HVRMonthCardDlg> m_alive{this};  ///< the replies' callbacks reach a living view only
};
