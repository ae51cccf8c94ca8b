#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The gold store (layout "GoldExchangeView"): the gold packs (offers of type "1") as rows in a
// vertical list ordered by offer id, and the gift-pack carousel above them where gift purchases are
// offered. The offers are fetched with "exchange.info" when the store opens on another day than
// they were last fetched (or never were); each reply rebuilds the list.
class GoldExchangeView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "GoldExchangeView";
    static constexpr float kTopSpace = 116;  ///< the first row's y below the list's top

    static GoldExchangeView* create();
    ~GoldExchangeView() override;

    void onEnter() override;
    void onExit() override;

    void onCloseClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // "exchange.info": without an object the list is built again; with an offer id (a month card
    // bought or claimed) the carousel gives its place to the list.
    void refresh(engine::Ref* object = nullptr);
    // The offers were last fetched on another calendar day, or never.
    static bool isGetData();
    void getData();
    void setGoldNum();
    void initList();

    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getAdvertisNode() const { return m_advertisNode.get(); }
    HVRLabel* getGoldText() const { return m_goldText.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldExchangeView"; }

private:
    GoldExchangeView() = default;
    bool init() override;

    HVRSafeObject<engine::ControlButton> m_closeBtn;
    HVRSafeObject<HVRLabel> m_title;
    HVRSafeObject<HVRLabel> m_goldText;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Scale9Sprite> m_bottomSpr;
    HVRSafeObject<engine::Sprite> m_picBg;
    HVRSafeObject<engine::Node> m_advertisNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
    HVRSafeObject<engine::ScrollView> m_scrollView;
    double m_openTime = 0;
};
