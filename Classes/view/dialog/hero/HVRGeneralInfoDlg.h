/*
 * Declares a dialog that is filled in by a layout loader: the resolver and assigner overrides link
 * the layout's selector and member names to the click handlers and the held nodes. The click
 * handlers share one signature with default arguments, so each can serve as a control callback or
 * be called plainly from code. The getters lend out raw pointers to nodes that the private holders
 * keep. Tutorial requests come in through the guide overrides, which check the area's prefix
 * before looking a node up.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

// Names alone are enough here, because the types appear only as pointers and holder arguments; a
// source file that calls their methods has to include their headers.
class ClickTipView;
class HVRHeadImgNode;
class HVRLabel;

// The lord profile (layout "QELGeneralDetail"): name, head picture and bust, the experience,
// stamina and honour bars, the free skill points and the achievement rewards waiting; the hub to
// renaming, the avatar and head-picture dialogs, the own player profile, the honour ranks, the
// friends, the rankings, the VIP screen, the skill trees, the settings and the Google Play
// achievements. Each bar stays in [0, 1]; one whose divisor is 0 is empty; the honour bar runs
// to the next rank's threshold and is full at the top rank.
class HVRGeneralInfoDlg : public HVRBaseDialog,
                          public HVRGuideTarget,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELGeneralDetail";
    static constexpr int kSheets[] = {305, 4, 7};
    static constexpr float kContentHeight = 880;
    static constexpr float kDragSlop = 20;
    static constexpr int kBustTag = 0;
    static constexpr int kBindMarkTag = 2;
    static constexpr float kHeadSize = 124;
    // The id is text, so compare it through std::string; == between two const char* would compare
    // addresses.
    static constexpr const char* kSkillTree = "50000";

    // The constructor and init() are private, so other classes get a dialog only through here.
    static HVRGeneralInfoDlg* create();
    ~HVRGeneralInfoDlg() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // In this engine onTouchEnded() follows only for a touch that onTouchBegan() accepted by
    // returning true.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The main screen's back button: "FadeOut", then one dialog back.
    void fadeOut();
    int fadeOuts() const { return m_fadeOuts; }
    void refreshView();
    // The Ref* parameter has the shape of a notification handler, and its null default lets code
    // call the method directly as well.
    void updatePlayerName(engine::Ref* object = nullptr);
    void onSetBagTipNode();

    void onFriendsBtnClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onRankingBtnClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onVIPBtnClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSkillClick(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSetBtnClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onSkillBtnClick(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onClickPicBtn(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onGooglePlayClick(engine::Ref* sender = nullptr,
                           engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    bool isRankingMenuOpening() const { return m_rankMenuOpening; }
    // The holders start empty and are filled by name while the layout loads, so a caller has to
    // expect null from these getters. The caller does not own what it gets.
    engine::Sprite* getExpBar() const { return m_expBar.get(); }
    engine::Sprite* getHonorBar() const { return m_honorBar.get(); }
    engine::Sprite* getStaminaBar() const { return m_stamineProBar.get(); }
    HVRLabel* getExpText() const { return m_expTxt.get(); }
    HVRLabel* getHonorText() const { return m_honorTxt.get(); }
    HVRLabel* getStaminaText() const { return m_stamineText.get(); }
    HVRLabel* getPointText() const { return m_pointText.get(); }
    engine::Node* getSkillNumNode() const { return m_skillNumNode.get(); }
    engine::Node* getBagTipNode() const { return m_bagTipNode.get(); }
    engine::Node* getInfoNode() const { return m_infoNode.get(); }
    engine::Node* getNameTouch() const { return m_nameTouch.get(); }
    engine::Node* getFriendNode() const { return m_friendNode.get(); }
    ClickTipView* getTipView() const { return m_tipView.get(); }
    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

    // --- the tutorial's targets ---
    // "XQ_goods": the pack button; nothing else.
    engine::Node* getGuideNode(const std::string& code) const;
    // An area for which argumentOf() finds nothing under "XQ" gives null without a lookup.
    // Otherwise the whole area is passed on, not the extracted argument, so getGuideNode() has to
    // compare with "XQ_goods" and not with "goods".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return argumentOf(area, "XQ").empty() ? nullptr : getGuideNode(area);
    }
    // Readiness follows isAniComplete() alone; whether the wanted node exists is not part of the
    // answer.
    bool isGuideTargetReady() const override { return isAniComplete(); }
    // Answers false for every parameter, so no step is carried out on the tutorial's behalf here.
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

    // The three overrides below work on names written in the layout as text. A rename on one side
    // only still compiles, but the button or node is then no longer linked.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRGeneralInfoDlg"; }

private:
    HVRGeneralInfoDlg();
    bool init() override;
    void fitScroll();
    void placePencil();
    void showBars();
    // These take a Ref* so that they can be registered as callbacks, which hand over one object.
    void onChangePic(engine::Ref* object);
    void onChangePicDlgClosed(engine::Ref* object);
    void onBindUpdate(engine::Ref* object = nullptr);
    void resetRankPop(engine::Ref* object);
    // Takes a member function without parameters, such as animationFunc(). The click handlers do
    // not fit despite their defaults, because default arguments are not part of a function's type.
    void fadeOutThen(void (HVRGeneralInfoDlg::*next)());
    void animationFunc();
    void animationFunc1();
    void showHead();

    // The numbers in the m_clickNode names have gaps, and m_clickNode7 is declared among the
    // sprites below, so the group can't be walked by counting. A member's type here has to agree
    // with the kind of node the layout supplies under its name.
    HVRSafeObject<engine::Node> m_mainNode, m_infoNode, m_bustPic, m_icon, m_touchNode, m_touchLayer, m_bNode,
        m_bottomNode, m_nameTouch, m_clickNode1, m_clickNode2, m_clickNode4, m_clickNode9, m_clickNode, m_headIcon,
        m_resetNode, m_skillNumNode, m_packNumNode, m_bagTipNode, m_head, m_setNode, m_friendNode;
    HVRSafeObject<engine::Sprite> m_default7, m_leftBg, m_clickNode7, m_goldIcon, m_nameChange, m_honorSprite,
        m_honorBar, m_stamineProBar, m_expBar, m_sprFriendNew;
    HVRSafeObject<engine::Label> m_nameTxt, m_expTitle, m_stamineTitle, m_honorTitle;
    HVRSafeObject<HVRLabel> m_pointText, m_expTxt, m_stamineText, m_honorTxt, m_btnText, m_goldNum, m_bagTipNum,
        m_bTxtFriend, m_btnlab1, m_btnlab2, m_btnlab3, m_btnlab4, m_btnlab5;
    HVRSafeObject<engine::ControlButton> m_renameBtn, m_resetPicBtn, m_GooglePlay_icon;
    HVRSafeObject<engine::Scale9Sprite> m_packBtn;

    HVRSafeObject<engine::ScrollView> m_scroll;
    HVRSafeObject<ClickTipView> m_tipView;
    HVRSafeObject<HVRHeadImgNode> m_headImage;
    int m_bustIndex = 1;
    // Holds whole points: a touch coordinate stored here loses its fraction.
    int m_touchStartY = 0;
    bool m_rankMenuOpening = false;
    bool m_sheetsHeld = false;
    bool m_generalSheetHeld = false;
    int m_fadeOuts = 0;
};
