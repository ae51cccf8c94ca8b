#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"

// A native banner of the activity centre (layout "ActivityListAdCell", as big as its m_bgNode):
// the event's picture, description and countdown; the month-card banner ("57001") with the card's
// rewards and the offer's price; the first-purchase banner ("10001") with its texts and four
// rewards. A tap opens the running event's dialog; the price button opens the gold store or the
// month card's view.
class ActivityListAdCell : public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public CCTableViewTouchIFCell {
public:
    static constexpr const char* kLayout = "ActivityListAdCell";
    static constexpr float kTapSlop = 10;
    static constexpr const char* kMonthCardId = "57001";
    static constexpr const char* kFirstPayId = "10001";

    static ActivityListAdCell* create(HVRActivityEventObj* event);
    ~ActivityListAdCell() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setData(HVRActivityEventObj* event);
    void onGameTick(float dt = 0);
    void onClickCostBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // The month-card offer's price; empty without an offer.
    std::string costBtnForMonthCard();
    void rewardInfoMonthCard();

    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    HVRMonthCardInfo* getCard() const { return m_card.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getInfoLabel() const { return m_infoTTF.get(); }
    HVRLabel* getCostLabel() const { return m_costLabel.get(); }
    engine::Node* getMonthNode() const { return m_monthNode.get(); }
    engine::Node* getItemNode() const { return m_itemNode.get(); }
    engine::Node* getCostNode() const { return m_costNode.get(); }
    engine::Node* getRewardNode(int i) const { return i >= 0 && i < 4 ? m_itemNodes[i].get() : nullptr; }
    HVRLabel* getMonthRewardLabel(int i) const { return i == 0 ? m_rwd_label_1.get() : i == 1 ? m_rwd_label_2.get() : nullptr; }
    // The banner's picture; null when none was made.
    engine::Sprite* getPicture() const { return m_picture.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityListAdCell"; }

private:
    ActivityListAdCell() = default;
    bool initCell(HVRActivityEventObj* event);
    bool isRunning() const;
    bool centreOnTop() const;

    HVRSafeObject<HVRActivityEventObj> m_event;
    HVRSafeObject<HVRClipNode> m_clip;
    HVRSafeObject<engine::Sprite> m_picture;
    HVRSafeObject<engine::Label> m_richText1, m_richText2;
    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    HVRSafeObject<HVRMonthCardInfo> m_card;
    engine::Vec2 m_touchStart;
    engine::Vec2 m_costNodeHome;  ///< m_costNode's place in the layout
    bool m_sheetsLoaded = false;

    HVRSafeObject<HVRLabel> m_infoTTF, m_txtLabel3, m_txtLabel4, m_txtLabel5, m_timeLabel, m_costLabel, m_moreLabel,
            m_rwd_label_1, m_rwd_label_2;
    HVRSafeObject<engine::Node> m_moveNode, m_bgNode, m_touch, m_itemNode, m_labelNode, m_timeNode, m_txtNode1,
            m_txtNode2, m_costNode, m_monthNode, m_icon_node_1, m_icon_node_2;
    HVRSafeObject<engine::Node> m_itemNodes[4];
    HVRSafeObject<engine::Scale9Sprite> m_kuangSpr, m_diSpr;
    HVRSafeObject<engine::Sprite> m_bgSpr;
    HVRSafeObject<engine::ControlButton> m_costBtn;
};
