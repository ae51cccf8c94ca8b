/*
 * Shows one offer in a view that create sets up once and outside calls then drive. The layout
 * loader binds nodes and button handlers by name, the scheduler calls onEnterFrame, and notices
 * call the description and payment handlers. Node members stay empty if the layout has no node of
 * that name, so the getters can return null. The public click and notice handlers can also be
 * called directly, as most of their arguments have defaults.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

// The pop-up of one gift-pack offer (layout "gift_19395"): prices, countdown, the pack's items,
// buy and gift buttons. The layout grows with the window below its design height of 852.
class GoldExchangeSaleView : public CCIFTouchNode,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "gift_19395";
    static constexpr float kWidth = 640;
    static constexpr float kDesignHeight = 852;
    // Height of one list row; fillList derives both the row positions and the content height from
    // it.
    static constexpr float kRowHeight = 70;
    static constexpr float kPriceRoom = 90;  ///< price width that fits the buy button as it is

    // Needs a non-null offer and returns null on failure. Mode 1 makes a dialog that closes
    // itself; other modes leave closing to whoever shows the view.
    static GoldExchangeSaleView* create(HVRGoldExchangeItem* offer, int mode);
    // How much wider the buy button gets for the two price labels' widths.
    static int buttonGrowth(float oldPriceWidth, float newPriceWidth);
    ~GoldExchangeSaleView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // One countdown step, which does not use dt: the time left is worked out anew from the world
    // time, so late ticks cause no drift.
    void onEnterFrame(float dt = 0);
    void onClickCostBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // Bound but empty, because the "more" list is opened by onTouchEnded.
    void onMoreBtnClick(engine::Ref*, engine::Control::EventType) {}
    void onCloseBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClickGivePackageBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    // Takes an Array of name and description; null or a shorter array hides the panel.
    void showDesNameAndLabel(engine::Ref* object);
    void removeDesNameAndLabel(engine::Ref* object = nullptr);

    HVRGoldExchangeItem* getOffer() const { return m_offer.get(); }
    // Null if the layout has no m_listNode or the list could not be created.
    engine::ScrollView* getList() const { return m_list; }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getOldPriceLabel() const { return m_oldPriceLabel.get(); }
    HVRLabel* getNewPriceLabel() const { return m_newPriceLabel.get(); }
    engine::ControlButton* getCostBtn() const { return m_costBtn.get(); }
    engine::ControlButton* getGiveBtn() const { return m_btnGivePackage.get(); }
    engine::Sprite* getBuildBG() const { return m_buildBG.get(); }
    engine::Node* getNodeBuy() const { return m_nodeBuy.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    engine::Sprite* getSoldOut() const { return m_soleOutSpr.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldExchangeSaleView"; }

private:
    GoldExchangeSaleView() = default;
    bool initView(HVRGoldExchangeItem* offer, int mode);
    void fillList();
    void errorPayment(engine::Ref* object = nullptr);

    // Held for the life of the view, so the offer stays valid even if the global offer data is
    // replaced meanwhile.
    HVRSafeObject<HVRGoldExchangeItem> m_offer;
    int m_mode = 0;
    // Where the current touch began; onTouchEnded compares against it.
    engine::Vec2 m_touchStart;
    // Not held here: the list lives as a child of m_listNode, so removing it from there must also
    // clear this pointer.
    engine::ScrollView* m_list = nullptr;
    HVRSafeObject<engine::Node> m_light;

    HVRSafeObject<engine::Node> m_flagNode, m_listNode, m_touchNode, m_touchMoreNode, m_moreNode, m_nodeBuy, m_desNode;
    HVRSafeObject<HVRLabel> m_titleLabel, m_timeLabel, m_oldPriceLabel, m_newPriceLabel, m_getLabel, m_getLabel1;
    HVRSafeObject<HVRLabel> m_desName, m_desLabel;
    HVRSafeObject<engine::Node> m_onlineTimes, m_percentLabel, m_getGoldNumText;
    HVRSafeObject<engine::ControlButton> m_costBtn, m_moreBtn, m_btnGivePackage;
    HVRSafeObject<engine::Sprite> m_soleOutSpr, m_buildBG;
    HVRSafeObject<engine::Scale9Sprite> m_listNodeBg;
};
