#include "view/dialog/activity/HVRLoginRewardDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

HVRLoginRewardDlg::HVRLoginRewardDlg() {
    m_nodeLotteryView = nullptr;
    m_nodeLotteryCell = nullptr;
    m_btnLottery = nullptr;
    m_title = nullptr;
    for (auto& reel : m_items)
        for (auto& slot : reel) slot = nullptr;
}

HVRLoginRewardDlg* HVRLoginRewardDlg::create() {
    auto* dialog = new (std::nothrow) HVRLoginRewardDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRLoginRewardDlg::init() {
    if (!CCIFTouchNode::init()) return false;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return false;
    m_running = false;
    setTag(kTag);
    const Size window = Director::getInstance()->getWinSize();
    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 80), window.width, window.height);
    if (shade) {
        shade->setAnchorPoint(Vec2::ZERO);
        addChild(shade);
    }
    if (!CCBLoadFile(kLayout, this, this)) return false;
    if (m_title) m_title->setString(HVRRecordHelpers::text("102350"));
    if (m_btnLottery) {
        const std::string title = HVRRecordHelpers::text("102355");
        for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
            m_btnLottery->setTitleForState(title, state);
    }
    scene->addChild(this);
    return true;
}

void HVRLoginRewardDlg::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void HVRLoginRewardDlg::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool HVRLoginRewardDlg::onTouchBegan(Touch* touch, Event*) {
    if (m_nodeLotteryView && touch && isTouchInside(m_nodeLotteryView.get(), touch)) return true;
    retain();
    closeSelf();
    release();
    return true;
}

void HVRLoginRewardDlg::closeSelf() {
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->removeChildByTag(kTag, true);
}

void HVRLoginRewardDlg::keypressedBtnLottery(Ref*, Control::EventType) {}

Node* HVRLoginRewardDlg::getItemByTypeAndColor(int reel, int grade) const {
    if (reel < 0 || reel >= kReels || grade < 0 || grade >= kGrades) return nullptr;
    return m_items[reel][grade].get();
}

SelectorResolver::MenuItemHandler HVRLoginRewardDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRLoginRewardDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("keypressedBtnLottery", keypressedBtnLottery);
    return {};
}

bool HVRLoginRewardDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nodeLotteryView", Node*, m_nodeLotteryView);
    HVR_BIND_MEMBER("m_nodeLotteryCell", Node*, m_nodeLotteryCell);
    HVR_BIND_MEMBER("m_btnLottery", ControlButton*, m_btnLottery);
    HVR_BIND_MEMBER("m_title", Label*, m_title);
    return false;
}
