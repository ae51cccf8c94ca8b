#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class CCProgressBar;
class HVRLabel;
class HVRLabelBMFont;
class VipDetailCell;

// The VIP screen (layout "QELVipMain"): the VIP level, the points with a bar from the page's level
// to the next, the VIP time left, the buttons to add points and VIP time ("use.vip",
// "use.vip.activity") and the tip, and one page per level comparing its effects with the next
// level's, changed by sideways swipes between pages 1 and 9. The bar's ratio stays in [0, 1] and
// the page marker in -116 ... 116.
class VipDetailView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELVipMain";
    static constexpr int kSheets[] = {6, 105, 305};
    static constexpr float kBarWidth = 400;
    static constexpr int kLastPage = 9;
    static constexpr float kMarkerRange = 116;
    static constexpr int kPageTag = 1000;
    static constexpr int kIncomingTag = 1001;
    static constexpr float kSwipeSlop = 10;
    static constexpr float kSlideSeconds = 0.3f;

    static VipDetailView* create();
    ~VipDetailView() override;

    void onEnter() override;
    void onExit() override;

    void refresh();
    // The level, page, points and bar from the player's VIP state ("vip.refresh").
    void setVipProgress(engine::Ref* object = nullptr);
    void setBtnState();
    void onTimer(float dt);
    // "1 d 02:03:04"; the days only when above 0.
    static std::string getTimeStr(int seconds);
    void refreshPageFlag();
    void onAddVipAnim();

    void PlayComeInFromRightAnim();
    void PlayComeInFromLeftAnim();
    void PlayComeOutFromRightAnim();
    void PlayComeOutFromLeftAnim();
    void ComeOutAnimFinish();
    void ComeInAnimFinish() {}

    void onAddPointBtnClick(engine::Ref* sender = nullptr,
                            engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onActivityPointBtnClick(engine::Ref* sender = nullptr,
                                 engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTipBtnClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getPage() const { return m_page; }
    bool isPageLocked() const { return m_pageLocked; }
    VipDetailCell* getShownPage() const;
    CCProgressBar* getProgressBar() const { return m_bar; }
    float getBarWidth() const { return m_barWidth; }
    engine::Sprite* getMarker() const { return m_sprVip.get(); }
    engine::Sprite* getPageFlag() const { return m_pageFlag.get(); }
    HVRLabelBMFont* getLevelText() const { return m_vipLvText.get(); }
    HVRLabel* getLeftTime() const { return m_vipLeftTimeText.get(); }
    HVRLabel* getCurrentVipText() const { return m_currentVIPText.get(); }
    HVRLabel* getNextVipText() const { return m_NextVIPText.get(); }
    engine::Node* getUseNode() const { return m_useNode.get(); }
    engine::Node* getActivationNode() const { return m_activationNode.get(); }
    engine::Node* getListContainer() const { return m_listContainer.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "VipDetailView"; }

private:
    VipDetailView();
    bool init() override;
    bool vipRunning() const;
    void fitScrollToPage();
    void setPageTouches(bool on);

    HVRSafeObject<engine::Sprite> m_tipBtn, m_pageFlag, m_sprVip, m_sprActive1, m_sprActive2;
    HVRSafeObject<HVRLabel> m_addText, m_addlab, m_activationText, m_vipLeftTimeText, m_loginDayText,
        m_currentVIPText, m_NextVIPText, m_vipLastPointNumText, m_vipNextPointNumText, m_vipCurrentPointNumText,
        m_desText, m_lblVIP1, m_lblVIP2, m_lblVIP3, m_lblVIP4;
    HVRSafeObject<engine::Node> m_activationNode, m_useNode, m_vipAnimNode, m_downNode, m_picHeadNode,
        m_listContainer, m_barTouchNode, m_progressBar;
    HVRSafeObject<HVRLabelBMFont> m_vipLvText;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_pages;  ///< the page container
    HVRSafeObject<engine::ScrollView> m_scroll;
    CCProgressBar* m_bar = nullptr;  ///< a child of m_progressBar
    int m_page = 0;
    int m_touchTarget = 0;  ///< 0 none, 1 VIP time, 2 add points, 3 tip
    engine::Vec2 m_touchStart;
    bool m_swiping = false;
    bool m_pageLocked = false;
    int m_raised = 0;  ///< how far an incoming page was raised
    float m_barWidth = 0;
    bool m_sheetsHeld = false;
};
