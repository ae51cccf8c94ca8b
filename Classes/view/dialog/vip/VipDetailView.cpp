/*
 * Shows the player's VIP state: a points bar, the remaining time and one page of effects that can
 * be swiped level by level. init loads the layout, builds the bar and the scroll view, then lets
 * refresh fill them; setVipProgress repeats the fill on a kVipRefresh notice while the view is on
 * stage, and onTimer runs the countdown. m_page ties the parts together: setVipProgress derives it
 * from the points, a swipe moves it by one. A swipe passes from onTouchMoved, which locks the
 * pages, through onTouchEnded and a slide to ComeOutAnimFinish, which unlocks them.
 */
#include "view/dialog/vip/VipDetailView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/CCProgressBar.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/VipUtil.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRUseToolDlg.h"
#include "view/dialog/tip/HVRTipsVipDlg.h"
#include "view/dialog/vip/VipDetailCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr const char* kTimerKey = "vipDetailTimer";
constexpr int kBarTag = 123;

const HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

VipDetailView::VipDetailView() = default;

VipDetailView* VipDetailView::create() {
    auto* view = new (std::nothrow) VipDetailView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

VipDetailView::~VipDetailView() {
    // The flag is set only after init has taken the sheets, so a view whose base init failed gives
    // back nothing it never took.
    if (m_sheetsHeld)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool VipDetailView::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsHeld = true;
    m_pageLocked = false;
    m_raised = 0;
    // Made before the layout is loaded and apart from it: setVipProgress uses m_pages without a
    // null test, even when the layout has no list container.
    m_pages = Node::create();
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_addText) m_addText->setString(text("105082"));
    if (m_addlab) m_addlab->setString(text("102359"));
    if (m_activationText) m_activationText->setString(text("103011"));
    if (m_lblVIP1) m_lblVIP1->setString(text("103000"));
    if (m_lblVIP3) m_lblVIP3->setString(text("103000"));
    if (m_loginDayText) m_loginDayText->setString(text("103044"));
    if (m_vipLvText) m_vipLvText->setFntFile("Pve_Fnt_Vip.fnt");
    // The number follows its caption directly. The content size is unscaled, so it is multiplied
    // by the scale to get the drawn width.
    if (m_lblVIP1 && m_lblVIP2)
        m_lblVIP2->setPositionX(m_lblVIP1->getPositionX() +
                                m_lblVIP1->getContentSize().width * m_lblVIP1->getScaleX());

    // The background grows by the extra height and the lower node moves down by the same amount,
    // which keeps the two together on taller screens.
    const float extra = getExtendHeight();
    if (m_buildBG) {
        const Size size = m_buildBG->getPreferredSize();
        m_buildBG->setPreferredSize(Size(size.width, size.height + extra));
    }
    // Has to come before the scroll view is created below, since that takes its size from this
    // container.
    if (m_listContainer) setNodeContentSize(m_listContainer.get());
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - extra);

    if (m_progressBar) {
        Scale9Sprite* bar = HVRLoadSprite::createScale9Sprite("bar2_bar_green.png");
        Scale9Sprite* back = HVRLoadSprite::createScale9Sprite("bar2_bg.png");
        if (bar) {
            bar->setTag(kBarTag);
            bar->setPreferredSize(Size(kBarWidth, 20));
        }
        if (back) back->setPreferredSize(Size(kBarWidth, 19));
        m_bar = CCProgressBar::create(bar, back, nullptr, Size(kBarWidth, 20));
        if (m_bar) m_progressBar->addChild(m_bar);
    }
    if (m_listContainer) {
        m_scroll = ScrollView::create(m_listContainer->getContentSize());
        m_scroll->setTouchPriority(1);
        m_scroll->setDirection(ScrollView::Direction::VERTICAL);
        m_listContainer->addChild(m_scroll.get());
        m_scroll->getContainer()->addChild(m_pages.get());
    }
    // Comes last because it fills the labels, the bar and the scroll view set up above.
    refresh();
    return true;
}

void VipDetailView::onEnter() {
    HVRBaseDialog::onEnter();
    // The notice is observed only between onEnter and onExit, so a change made while the view is
    // off stage is missed; the setVipProgress call at the end of this method catches up with it.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &VipDetailView::setVipProgress,
                                                                  notice::kVipRefresh);
    setTitleName(text("103000"));
    setTouchEnabled(true);
    schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
    setVipProgress();
}

void VipDetailView::onExit() {
    setTouchEnabled(false);
    unschedule(kTimerKey);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kVipRefresh);
    HVRBaseDialog::onExit();
}

// The comparison is strict: an end time equal to the current time already counts as not running.
bool VipDetailView::vipRunning() const {
    return player().vipEndTime > HVRGlobalData::shared()->getWorldTime();
}

void VipDetailView::refresh() {
    if (vipRunning()) {
        // The old timer is dropped first so that a repeated refresh keeps a single countdown under
        // this key.
        unschedule(kTimerKey);
        schedule([this](float dt) { onTimer(dt); }, 1.0f, kTimerKey);
        // Draws the remaining time now instead of leaving the label stale until the first tick a
        // second later.
        onTimer(0);
    } else {
        if (m_activationNode) m_activationNode->setVisible(true);
        if (m_useNode) m_useNode->setVisible(false);
    }
    setVipProgress();
}

// Rebuilds everything that depends on the points and returns to the page of the player's own
// level, even if another page had been swiped to. The steps are ordered: the page must be in
// m_pages before fitScrollToPage looks it up, and the bar width must be known before the marker
// and its label are placed.
void VipDetailView::setVipProgress(Ref*) {
    const HVRPlayerInfo& own = player();
    if (m_desText) m_desText->setString(text("103045", {std::to_string(own.nextDayScore)}));
    const int level = VipUtil::getVipLevel(own.vipPoints);
    if (m_vipLvText) m_vipLvText->setString(std::to_string(level));
    // Levels above kLastPage share the last page; there is no lower limit here, so level 0 gives
    // page 0.
    m_page = std::min(level, kLastPage);
    // The bar runs between the points of two neighbouring items. Page 3 starts at item 7002 and
    // ends at item 7003, the same pair the page's cell compares, as it gets index 2.
    const int from = VipUtil::getVipItemValueByKey(std::to_string(m_page + 6999), "point");
    const int to = VipUtil::getVipItemValueByKey(std::to_string(m_page + 7000), "point");
    if (m_vipLastPointNumText) m_vipLastPointNumText->setString("(" + CC_CMDITOA(from) + ")");
    if (m_vipNextPointNumText) m_vipNextPointNumText->setString("(" + CC_CMDITOA(to) + ")");
    if (m_vipCurrentPointNumText) m_vipCurrentPointNumText->setString(CC_CMDITOA(own.vipPoints));
    if (m_currentVIPText) m_currentVIPText->setString("VIP" + std::to_string(m_page));
    if (m_lblVIP2) m_lblVIP2->setString(std::to_string(m_page));
    if (m_NextVIPText) m_NextVIPText->setString("VIP" + std::to_string(m_page + 1));
    if (m_lblVIP4) m_lblVIP4->setString(std::to_string(m_page + 1));
    // Placed from the right: the caption ends where the number begins. It is redone on each
    // refresh because the number's width changes with its digits.
    if (m_lblVIP3 && m_lblVIP4)
        m_lblVIP3->setPositionX(m_lblVIP4->getPositionX() -
                                m_lblVIP4->getContentSize().width * m_lblVIP4->getScaleX());

    // Both tags are cleared because a notice can arrive in the middle of a slide, when the leaving
    // and the incoming page are both children.
    m_pages->removeChildByTag(kPageTag);
    m_pages->removeChildByTag(kIncomingTag);
    m_pageLocked = false;
    if (VipDetailCell* page = VipDetailCell::create(m_page - 1, 0)) m_pages->addChild(page, 0, kPageTag);
    m_pages->setPositionY(-65);
    fitScrollToPage();
    refreshPageFlag();

    // Points below the page's start (page 0, odd data) would make a negative bar: the ratio stays
    // in [0, 1].
    const double span = to == from ? 1.0 : static_cast<double>(to) - from;
    const double ratio = std::clamp((static_cast<double>(own.vipPoints) - from) / span, 0.0, 1.0);
    m_barWidth = static_cast<float>(ratio * kBarWidth);
    if (m_bar) m_bar->changeProgressBar(m_barWidth);
    if (m_sprVip) m_sprVip->setPositionX(m_barWidth);
    if (m_vipCurrentPointNumText && m_sprVip) m_vipCurrentPointNumText->setPositionX(m_sprVip->getPositionX());
    setBtnState();
}

// Brings the two icons, the animation node and the colour of the time label in line with one
// reading of vipRunning. Both setVipProgress and the end of the countdown in onTimer come through
// here.
void VipDetailView::setBtnState() {
    const bool running = vipRunning();
    for (Sprite* sprite : {m_sprActive1.get(), m_sprActive2.get()}) {
        if (!sprite) continue;
        HVRCommonUtils::setSpriteGray(sprite, !running);
        if (running) sprite->setVisible(true);
    }
    if (running) {
        onAddVipAnim();
    } else if (m_vipAnimNode) {
        m_vipAnimNode->removeAllChildren();
    }
    if (m_vipLeftTimeText) m_vipLeftTimeText->setColor(running ? Color3B(255, 255, 255) : Color3B(255, 0, 0));
}

void VipDetailView::onAddVipAnim() {
    if (m_vipAnimNode) m_vipAnimNode->removeAllChildren();
    HVRParticleController::initParticle();
}

void VipDetailView::onTimer(float) {
    // The end is reached only below zero: with exactly 0 seconds left the label still shows
    // 00:00:00, and the next tick switches to the activation state.
    const int64_t left = static_cast<int64_t>(player().vipEndTime) - HVRGlobalData::shared()->getWorldTime();
    if (left < 0) {
        // Nothing is left to count, so the timer stops itself; refresh and onEnter are the places
        // that schedule it.
        unschedule(kTimerKey);
        if (m_vipLeftTimeText) m_vipLeftTimeText->setString(text("103011"));
        if (m_activationNode) m_activationNode->setVisible(true);
        if (m_useNode) m_useNode->setVisible(false);
        setBtnState();
        return;
    }
    if (m_vipLeftTimeText) m_vipLeftTimeText->setString(getTimeStr(static_cast<int>(left)));
    if (m_activationNode) m_activationNode->setVisible(false);
    if (m_useNode) m_useNode->setVisible(true);
}

std::string VipDetailView::getTimeStr(int seconds) {
    // Negative input is shown as zero. 93784 seconds give 1 day, then 7384 left over, so the text
    // is "1 d 02:03:04"; under a day the day part is dropped.
    const int s = std::max(0, seconds);
    const int days = s / 86400;
    std::string shown = days > 0 ? std::to_string(days) + " d " : "";
    return shown + twoDigits(s % 86400 / 3600) + ":" + twoDigits(s % 3600 / 60) + ":" + twoDigits(s % 60);
}

void VipDetailView::refreshPageFlag() {
    if (m_currentVIPText) m_currentVIPText->setString("VIP" + std::to_string(m_page));
    if (m_NextVIPText) m_NextVIPText->setString("VIP" + std::to_string(m_page + 1));
    // Page 0 would put the marker outside its strip.
    if (m_pageFlag)
        m_pageFlag->setPositionX(std::clamp(29.0f * static_cast<float>(m_page - 1) - kMarkerRange, -kMarkerRange,
                                            kMarkerRange));
}

VipDetailCell* VipDetailView::getShownPage() const {
    // Gives null when no page is there. During a slide this is still the leaving page, as the
    // incoming one has its own tag until ComeOutAnimFinish.
    return dynamic_cast<VipDetailCell*>(m_pages->getChildByTag(kPageTag));
}

void VipDetailView::fitScrollToPage() {
    VipDetailCell* page = getShownPage();
    if (!m_scroll || !m_listContainer || !page) return;
    const Size box = m_listContainer->getContentSize();
    m_scroll->setContainerSize(Size(box.width, page->getHG()));
    // Lines up the page's top with the top of the box. A box of 500 and a page of 1350 give an
    // offset of -850; a short page of 270 gives 230, so it hangs from the top as well.
    m_scroll->setContentOffset(Vec2(0, box.height - page->getHG()), false);
}

void VipDetailView::setPageTouches(bool on) {
    if (m_scroll) m_scroll->setTouchEnabled(on);
}

// --- the page slides ---

void VipDetailView::PlayComeInFromRightAnim() { PlayComeOutFromLeftAnim(); }

// A page that enters from one side pushes the old one out by the other, so each come-in call hands
// over to the come-out method of the opposite side.
void VipDetailView::PlayComeInFromLeftAnim() { PlayComeOutFromRightAnim(); }

// The shown page leaves to the left, the next one comes from the right.
void VipDetailView::PlayComeOutFromLeftAnim() {
    // The caller has already changed m_page, so the child under kPageTag is the old page while
    // m_page names the new one.
    Node* old = m_pages->getChildByTag(kPageTag);
    if (!old) return;
    const Vec2 home = old->getPosition();
    const float width = getContentSize().width;
    // The finishing call hangs on the old page's action, so the lock is lifted even if no incoming
    // page can be created.
    old->runAction(Sequence::create({EaseSineOut::create(MoveTo::create(kSlideSeconds, home - Vec2(width, 0))),
                                     CallFunc::create([this] { ComeOutAnimFinish(); })}));
    // Cells count from 0 and pages from 1: page 4 is built with index 3.
    if (VipDetailCell* incoming = VipDetailCell::create(m_page - 1, 0)) {
        m_pages->addChild(incoming, 100, kIncomingTag);
        incoming->setPosition(Vec2(home.x + width, home.y));
        incoming->runAction(EaseSineOut::create(MoveTo::create(kSlideSeconds, home)));
    }
}

// The shown page leaves to the right, the one before comes from the left, raised to the old
// page's top while it slides.
void VipDetailView::PlayComeOutFromRightAnim() {
    Node* old = m_pages->getChildByTag(kPageTag);
    if (!old) return;
    Vec2 home = old->getPosition();
    const float width = getContentSize().width;
    old->runAction(Sequence::create({EaseSineOut::create(MoveTo::create(kSlideSeconds, home + Vec2(width, 0))),
                                     CallFunc::create([this] { ComeOutAnimFinish(); })}));
    if (VipDetailCell* incoming = VipDetailCell::create(m_page - 1, 1)) {
        m_raised = 0;
        // Positions are taken from the bottom, so a shorter page would start lower than the old
        // one. With 1350 against 1080 it is raised by 270 during the slide; a page as tall or
        // taller is not raised.
        if (incoming->getHG() < old->getContentSize().height)
            m_raised = static_cast<int>(old->getContentSize().height - incoming->getHG());
        home.y += static_cast<float>(m_raised);
        m_pages->addChild(incoming, 100, kIncomingTag);
        incoming->setPosition(Vec2(home.x - width, home.y));
        incoming->runAction(EaseSineOut::create(MoveTo::create(kSlideSeconds, home)));
    }
}

// Ends both slides: the incoming page takes the old one's place and the view accepts touches
// again. The old page goes first so that kPageTag is free for the new one.
void VipDetailView::ComeOutAnimFinish() {
    m_pages->removeChildByTag(kPageTag);
    if (Node* incoming = m_pages->getChildByTag(kIncomingTag)) {
        // A move step still to come would overwrite the position set two lines below.
        incoming->stopAllActions();
        incoming->setTag(kPageTag);
        // Takes back the raise from the slide to the right, since fitScrollToPage is about to size
        // the container to this page and align its top itself.
        incoming->setPositionY(incoming->getPositionY() - static_cast<float>(m_raised));
    }
    m_raised = 0;
    m_pageLocked = false;
    setPageTouches(true);
    refreshPageFlag();
    // Needs the new tag to be set, as it finds the page through kPageTag.
    fitScrollToPage();
}

// --- buttons and touches ---

void VipDetailView::onAddPointBtnClick(Ref*, Control::EventType) {
    // Reached from the layout's control and from a tap on m_barTouchNode. If the dialog can't be
    // created, nothing opens.
    if (HVRUseToolDlg* dialog = HVRUseToolDlg::create("use.vip", Dictionary::create(), "103002"))
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
}

void VipDetailView::onActivityPointBtnClick(Ref*, Control::EventType) {
    if (HVRUseToolDlg* dialog = HVRUseToolDlg::create("use.vip.activity", Dictionary::create(), "103004"))
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
}

void VipDetailView::onTipBtnClick(Ref*, Control::EventType) {
    if (HVRTipsVipDlg* tip = HVRTipsVipDlg::create(text("103030"), text("103031") + "\n\n" + text("103032")))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

// Decides what the touch belongs to and leaves the answer in m_touchTarget for the other handlers:
// 1 the activation icon, 2 the bar, 3 the tip button, 0 none of them. While the pages are locked
// none is tested and the touch is refused.
bool VipDetailView::onTouchBegan(Touch* touch, Event*) {
    if (!m_pageLocked) {
        if (m_sprActive1 && isTouchInside(m_sprActive1.get(), touch)) {
            // Only m_sprActive1 is tested for the hit, but both sprites are tinted so they look
            // pressed as one; onTouchEnded sets them back to white.
            for (Sprite* sprite : {m_sprActive1.get(), m_sprActive2.get()})
                if (sprite) sprite->setColor(Color3B::GRAY);
            m_touchTarget = 1;
            return true;
        }
        if (m_barTouchNode && isTouchInside(m_barTouchNode.get(), touch)) {
            m_touchTarget = 2;
            return true;
        }
        if (m_tipBtn && isTouchInside(m_tipBtn.get(), touch)) {
            m_touchTarget = 3;
            return true;
        }
    }
    m_touchTarget = 0;
    // The start point is what onTouchMoved and onTouchEnded measure a swipe from.
    m_touchStart = touch->getLocation();
    return !m_pageLocked && m_listContainer && isTouchInside(m_listContainer.get(), touch);
}

void VipDetailView::onTouchMoved(Touch* touch, Event*) {
    if (m_touchTarget == 1 || m_touchTarget == 2) return;
    const Vec2 at = touch->getLocation();
    const float dx = std::fabs(at.x - m_touchStart.x);
    const float dy = std::fabs(at.y - m_touchStart.y);
    // Below the slop in both directions the gesture is still undecided, so a slightly shaky tap
    // changes nothing.
    if (dx < kSwipeSlop && dy < kSwipeSlop) return;
    // The larger distance decides, and a tie goes to vertical. Past the slop, 40 across and 25
    // down is a page swipe, while 30 and 30 is left to the scroll view.
    if (dy >= dx) {
        m_swiping = false;
        return;
    }
    m_swiping = true;
    m_pageLocked = true;
    // Stops the list from scrolling vertically while the finger is turning the page.
    setPageTouches(false);
}

void VipDetailView::onTouchEnded(Touch* touch, Event*) {
    const int target = m_touchTarget;
    // Cleared before acting, so the early returns below can't leave an old target behind.
    m_touchTarget = 0;
    if (target == 1) {
        for (Sprite* sprite : {m_sprActive1.get(), m_sprActive2.get()})
            if (sprite) sprite->setColor(Color3B::WHITE);
        onActivityPointBtnClick();
        return;
    }
    if (target == 2) return onAddPointBtnClick();
    if (target == 3) return onTipBtnClick();
    const float moved = touch->getLocation().x - m_touchStart.x;
    if (m_swiping && std::fabs(moved) > kSwipeSlop) {
        // A swipe to the left goes one page up as far as kLastPage, one to the right goes one page
        // down as far as 1. m_page has to change before the slide starts, as the slide builds its
        // incoming page from it. The return keeps the lock, which ComeOutAnimFinish lifts.
        if (static_cast<int>(moved) < 0 && m_page <= kLastPage - 1) {
            ++m_page;
            PlayComeInFromRightAnim();
            return;
        }
        if (static_cast<int>(moved) >= 0 && m_page > 1) {
            --m_page;
            PlayComeInFromLeftAnim();
            return;
        }
    }
    // No page was turned, for instance after a short drag or a right swipe on page 1, so the lock
    // and the scroll block from onTouchMoved are undone here.
    m_swiping = false;
    m_pageLocked = false;
    setPageTouches(true);
}

SelectorResolver::MenuItemHandler VipDetailView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    // The layout's menu items get no handler from this view; its buttons are resolved as controls
    // below.
    return {};
}

SelectorResolver::ControlHandler VipDetailView::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAddPointBtnClick", onAddPointBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onActivityPointBtnClick", onActivityPointBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
    return {};
}

// Runs while CCBLoadFile reads the layout, matching nodes to members by name. A member whose name
// does not occur in the layout is not filled, which is why the rest of the class tests these
// members before use.
bool VipDetailView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_tipBtn", Sprite*, m_tipBtn);
    HVR_BIND_MEMBER("m_addText", HVRLabel*, m_addText);
    HVR_BIND_MEMBER("m_addlab", HVRLabel*, m_addlab);
    HVR_BIND_MEMBER("m_activationText", HVRLabel*, m_activationText);
    HVR_BIND_MEMBER("m_activationNode", Node*, m_activationNode);
    HVR_BIND_MEMBER("m_useNode", Node*, m_useNode);
    HVR_BIND_MEMBER("m_vipLvText", HVRLabelBMFont*, m_vipLvText);
    HVR_BIND_MEMBER("m_vipLeftTimeText", HVRLabel*, m_vipLeftTimeText);
    HVR_BIND_MEMBER("m_loginDayText", HVRLabel*, m_loginDayText);
    HVR_BIND_MEMBER("m_currentVIPText", HVRLabel*, m_currentVIPText);
    HVR_BIND_MEMBER("m_NextVIPText", HVRLabel*, m_NextVIPText);
    HVR_BIND_MEMBER("m_vipAnimNode", Node*, m_vipAnimNode);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_picHeadNode", Node*, m_picHeadNode);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_pageFlag", Sprite*, m_pageFlag);
    HVR_BIND_MEMBER("m_vipLastPointNumText", HVRLabel*, m_vipLastPointNumText);
    HVR_BIND_MEMBER("m_vipNextPointNumText", HVRLabel*, m_vipNextPointNumText);
    HVR_BIND_MEMBER("m_vipCurrentPointNumText", HVRLabel*, m_vipCurrentPointNumText);
    HVR_BIND_MEMBER("m_desText", HVRLabel*, m_desText);
    HVR_BIND_MEMBER("m_lblVIP1", HVRLabel*, m_lblVIP1);
    HVR_BIND_MEMBER("m_lblVIP2", HVRLabel*, m_lblVIP2);
    HVR_BIND_MEMBER("m_lblVIP3", HVRLabel*, m_lblVIP3);
    HVR_BIND_MEMBER("m_lblVIP4", HVRLabel*, m_lblVIP4);
    HVR_BIND_MEMBER("m_sprVip", Sprite*, m_sprVip);
    HVR_BIND_MEMBER("m_sprActive1", Sprite*, m_sprActive1);
    HVR_BIND_MEMBER("m_sprActive2", Sprite*, m_sprActive2);
    HVR_BIND_MEMBER("m_barTouchNode", Node*, m_barTouchNode);
    HVR_BIND_MEMBER("m_progressBar", Node*, m_progressBar);
    return false;
}
