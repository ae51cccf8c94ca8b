/*
 * Ties one offer to the nodes of a loaded layout and reacts to touches, to time and to a renewal
 * of the offers. The class acts as the owner of its layout: the two resolver methods supply button
 * handlers, and onAssignCCBMemberVariable() takes the named nodes into the members. The offer, the
 * mode and the renewal flag are the state that the handlers share, and getters expose them for
 * reading. Construction goes through create(), because the constructor and initView() are private.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

// The recharge activity offer (layout "GoldRechargeCommActView", 640 x 635): prices, countdown,
// the last three item and equipment entries and a buy button. When the countdown ends the view
// asks the server for the offers again ("exchange.info") and shows the renewed offer it answers.
class GoldExchangeAtvView : public CCIFTouchNode,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GoldRechargeCommActView";
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 635;
    static constexpr float kMoreSlop = 20;
    static constexpr size_t kShownEntries = 3;

    static GoldExchangeAtvView* create(HVRGoldExchangeItem* offer, int mode);
    ~GoldExchangeAtvView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Moves are ignored. The starting point is kept in m_touchStart, so the end of a touch can be
    // compared with it without tracking the path.
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The default argument allows a direct call between scheduler ticks, when no elapsed time is
    // at hand.
    void onEnterFrame(float dt = 0);
    void onClickCostBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // The server's offers came: the renewed offer of the same id is shown.
    void onOffersRenewed(engine::Ref* object = nullptr);

    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    int getMode() const { return m_mode; }
    engine::ScrollView* getList() const { return m_list; }
    // The getters hand out plain pointers from the holders. They are null until the layout has
    // bound a node of that name, so callers must test them.
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::ControlButton* getCostBtn() const { return m_costBtn.get(); }
    engine::Sprite* getSoldOut() const { return m_soleOutSpr.get(); }
    bool isRenewalAsked() const { return m_renewalAsked; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldExchangeAtvView"; }

private:
    GoldExchangeAtvView() = default;
    bool initView(HVRGoldExchangeItem* offer, int mode);
    void showOffer();
    void fillEntries();

    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    int m_mode = 0;
    bool m_renewalAsked = false;
    engine::Vec2 m_touchStart;
    // A plain pointer, unlike the neighbouring members that sit in HVRSafeObject. It does not keep
    // the list alive, so it may be used only while the list's parent still holds it.
    engine::ScrollView* m_list = nullptr;
    HVRSafeObject<engine::Node> m_light;

    HVRSafeObject<engine::Node> m_titleLabel, m_percentLabel;
    HVRSafeObject<HVRLabel> m_moreLabel, m_getGoldNumText, m_timeLabel, m_oldPriceLabel, m_newPriceLabel, m_getLabel;
    HVRSafeObject<engine::Node> m_listNode, m_touchMoreNode;
    HVRSafeObject<engine::ControlButton> m_costBtn;
    HVRSafeObject<engine::Sprite> m_soleOutSpr;
};
