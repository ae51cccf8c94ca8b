/*
 * Shows the player's own profile: name, picture, progress bars and buttons that lead to other
 * dialogs. init() builds the parts that last as long as the dialog, while onEnter() and onExit()
 * pair up what is needed on screen: observers, the tick, touches and the bust's sheet. Data comes
 * from the shared game state, and notifications trigger a fresh read of it when the name, picture
 * or account binding changes. Touches on plain nodes are sorted out in onTouchEnded(); buttons
 * arrive through the selectors bound by the layout. Leaving for the skill list or going back first
 * plays a fade and continues in its callback.
 */
#include "view/dialog/hero/HVRGeneralInfoDlg.h"

#include <algorithm>
#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHeadPictureNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRChangeHeadPicDlg.h"
#include "view/dialog/HVRChangeNickNameDlg.h"
#include "view/dialog/HVRChangePicDlg.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/goldmine/HVRGoldMineFriendListDlg.h"
#include "view/dialog/hero/ClickTipView.h"
#include "view/dialog/rank/HVRAllRankListDlg.h"
#include "view/dialog/rank/HVRHonorDig.h"
#include "view/dialog/setting/HVRSettingDlg.h"
#include "view/dialog/vip/VipDetailView.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// schedule() and unschedule() have to use the same key, or the tick would go on after onExit().
constexpr const char* kUpdateKey = "generalInfoUpdate";

HVRNotificationCenter* notifications() { return HVRNotificationCenter::sharedNotificationCenter(); }
HVRGlobalData* game() { return HVRGlobalData::shared(); }
// In this region the friend node is hidden and the skill button does nothing.
bool inCommonRegion() { return game()->publishRegion == "common"; }
void playConfirm() { HVRSoundController::sharedSound()->playEffects("ui_confirm"); }

// A ratio for a bar: 0 for a divisor of 0 or below, else in [0, 1].
float barRatio(double value, double divisor) {
    // Without this test a maximum of 0 would divide by zero and could put a NaN into the bar's
    // scale, which clamp does not catch. Otherwise 50 of 200 gives 0.25 and 250 of 200 gives 1.
    if (divisor <= 0) return 0;
    return static_cast<float>(std::clamp(value / divisor, 0.0, 1.0));
}

// Takes the first general in the container's order. The pointer leads into the shared container,
// so fetch it afresh instead of storing it; it is null while there are no generals.
HVRGeneralInfo* lordGeneral() {
    auto& generals = game()->generals;
    return generals.empty() ? nullptr : &generals.begin()->second;
}

// Takes the result of a create() call directly: a null dialog is dropped, so the callers need no
// test of their own.
void openInView(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
}

}  // namespace

HVRGeneralInfoDlg::HVRGeneralInfoDlg() = default;

HVRGeneralInfoDlg* HVRGeneralInfoDlg::create() {
    auto* dialog = new (std::nothrow) HVRGeneralInfoDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRGeneralInfoDlg::~HVRGeneralInfoDlg() {
    notifications()->removeObserver(this, notice::kPopupViewIn);
    // Each flag records that a sheet was taken, so a dialog whose init failed early, or one that
    // has already left the screen, does not release it a second time.
    if (m_sheetsHeld)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    if (m_generalSheetHeld) HVRLoadSprite::doResourceByGeneralIndex(m_bustIndex, false);
}

bool HVRGeneralInfoDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsHeld = true;
    // Loading binds the node members, so everything below depends on it having run. Members
    // without a node in the layout stay null.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setTitleName("");
    if (m_stamineTitle) m_stamineTitle->setString(text("7801001"));
    if (m_expTitle) m_expTitle->setString(text("7801000"));
    if (m_honorTitle) m_honorTitle->setString(text("31000000"));
    if (m_btnlab1) m_btnlab1->setString(text("132103"));
    if (m_btnlab2) m_btnlab2->setString(text("108100"));
    if (m_btnlab3) m_btnlab3->setString(text("101549"));
    if (m_btnlab4) m_btnlab4->setString(text("105031_1"));
    if (m_btnlab5) m_btnlab5->setString(text("101218"));
    if (m_friendNode && inCommonRegion()) m_friendNode->setVisible(false);
    if (m_GooglePlay_icon) m_GooglePlay_icon->setVisible(true);
    m_rankMenuOpening = false;

    if (m_infoNode) {
        const Size box = m_infoNode->getContentSize();
        // The box grows first, because the scroll view takes its size from it in the next step.
        m_infoNode->setContentSize(Size(box.width, box.height + getExtendHeight()));
        m_scroll = ScrollView::create(m_infoNode->getContentSize());
        m_scroll->setDirection(ScrollView::Direction::VERTICAL);
        m_infoNode->addChild(m_scroll.get());
        if (m_mainNode) {
            // A node can have just one parent, so it leaves the layout before it joins the scroll
            // container. The member has to keep it alive in between.
            m_mainNode->removeFromParent();
            m_mainNode->setPosition(Vec2(320, 535));
            m_scroll->getContainer()->addChild(m_mainNode.get());
        }
        fitScroll();
    }
    // Moves down by the same height the info box has gained, so the two stay in step on taller
    // screens.
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - getExtendHeight());

    updatePlayerName();
    if (m_honorSprite)
        if (SpriteFrame* frame = HVRLoadSprite::getSF(HVRCommonUtils::getHonorIcon(-1, false)))
            m_honorSprite->setSpriteFrame(frame);
    showBars();

    // The tip starts hidden; a touch on m_touchNode shows it. As a child of m_mainNode it scrolls
    // along with the content.
    m_tipView = ClickTipView::create();
    if (m_tipView) {
        m_tipView->setVisible(false);
        m_tipView->setPosition(Vec2(-100, -200));
        if (m_mainNode) m_mainNode->addChild(m_tipView.get());
    }
    if (m_resetNode) m_resetNode->setVisible(true);
    // Must exist before showHead(), which falls back to the stock picture without it.
    m_headImage = HVRHeadImgNode::create();
    showHead();

    if (m_setNode && HVRCommonUtils::accountNeedBind())
        if (Sprite* mark = HVRLoadSprite::createSprite("ui_select.png")) {
            const Size size = mark->getContentSize();
            mark->setAnchorPoint(Vec2(0.5f, 0));
            mark->setPosition(Vec2(0, -10));
            // The mark ends up about 166 by 90 whatever the picture's own size: a 64 by 64 picture
            // is scaled by 2.6 and about 1.41. The tests avoid dividing by an empty size.
            if (size.width > 0) mark->setScaleX(128 / size.width * 1.3f);
            if (size.height > 0) mark->setScaleY(75 / size.height * 1.2f);
            mark->runAction(RepeatForever::create(Sequence::create({FadeIn::create(0.5f), FadeOut::create(0.5f)})));
            // The tag is how onBindUpdate() finds the mark again once the account is bound.
            m_setNode->addChild(mark, 0, kBindMarkTag);
        }
    return true;
}

void HVRGeneralInfoDlg::showBars() {
    const HVRPlayerInfo& own = game()->playerInfo;
    // Without a general the bar is emptied, and the text keeps what it had.
    if (const HVRGeneralInfo* lord = lordGeneral()) {
        if (m_expBar) m_expBar->setScaleX(barRatio(lord->exp, lord->maxExp));
        if (m_expTxt) m_expTxt->setString(std::to_string(lord->exp) + "/" + std::to_string(lord->maxExp));
    } else if (m_expBar) {
        m_expBar->setScaleX(0);
    }
    // Despite its name, monsterCount is used as the stamina maximum here, in update() and in
    // ClickTipView.
    const int maximum = game()->worldConfig.monsterCount;
    if (m_stamineProBar) m_stamineProBar->setScaleX(barRatio(HVRWorldController::getInstance()->staminaValue, maximum));

    // The bar runs to the next rank's threshold; the top rank has none and is full.
    const std::vector<int> thresholds = game()->getHonorRange();
    // A negative rank is raised to 0 first; cast straight to size_t it would become huge and pass
    // for the top rank.
    const size_t rank = static_cast<size_t>(std::max(0, HVRCommonUtils::getHonorRank(-1)));
    int needed = thresholds.empty() ? 0 : thresholds.back();
    float ratio = 1;
    // With thresholds 100, 500 and 2000, rank 1 and 300 honor show "300/500" and a bar at 0.6.
    // Rank 3 is past the end, so it keeps 2000 as the number and a full bar. An empty list gives 0
    // and a full bar.
    if (rank < thresholds.size()) {
        needed = thresholds[rank];
        ratio = barRatio(own.honor, needed);
    }
    if (m_honorBar) m_honorBar->setScaleX(ratio);
    if (m_honorTxt) m_honorTxt->setString(std::to_string(own.honor) + "/" + std::to_string(needed));
}

void HVRGeneralInfoDlg::fitScroll() {
    if (!m_scroll || !m_infoNode) return;
    const Size box = m_infoNode->getContentSize();
    m_scroll->setContainerSize(Size(box.width, kContentHeight));
    // The offset places the container's lower edge, so this difference brings the top of the
    // content to the top of the box: a box of 700 with content of 1000 would need -300. onEnter()
    // calls this again, so each visit starts at the top.
    m_scroll->setContentOffset(Vec2(0, box.height - kContentHeight), false);
}

// Puts the pencil at the right end of the name, taking the label's position as its middle: x 200
// and a width of 120 give 260. It has to follow each change of the name, because the width changes
// with it.
void HVRGeneralInfoDlg::placePencil() {
    if (m_nameChange && m_nameTxt)
        m_nameChange->setPositionX(m_nameTxt->getPositionX() + m_nameTxt->getContentSize().width / 2);
}

// Serves both as an observer and as a direct call, so the argument is not used.
void HVRGeneralInfoDlg::updatePlayerName(Ref*) {
    if (m_nameTxt) m_nameTxt->setString(game()->playerInfo.name);
    placePencil();
}

void HVRGeneralInfoDlg::showHead() {
    if (!m_head) return;
    const HVRPlayerInfo& own = game()->playerInfo;
    // A custom picture is handed to the head node together with its address and size. The stock
    // picture below also covers the case where that node could not be created.
    if (own.isUseCustomPic() && m_headImage) {
        m_headImage->initHeadImgUrl2(m_head.get(), own.getCustomPicUrl(), 1.0f, kHeadSize, true, Vec2::ZERO);
        return;
    }
    // This runs again after each picture change, so the old sprite goes first; otherwise the
    // pictures would pile up.
    m_head->removeAllChildren();
    if (Sprite* picture = HVRLoadSprite::createSprite(own.getPic())) {
        const float width = picture->getContentSize().width;
        // Scaled by width alone, so the proportions stay and the height may differ from kHeadSize.
        if (width > 0) picture->setScale(kHeadSize / width);
        m_head->addChild(picture);
    }
}

void HVRGeneralInfoDlg::refreshView() {
    const std::string picture = game()->playerInfo.getPic();
    if (m_bustPic) {
        m_bustPic->removeAllChildren();
        if (Sprite* bust = HVRLoadSprite::createSprite(HVRCommonUtils::getUserBustPic(picture))) {
            // Starts invisible and fades in over half a second. The tag lets fadeOutThen() find
            // this sprite when the dialog is left.
            bust->setOpacity(0);
            m_bustPic->addChild(bust, 0, kBustTag);
            bust->runAction(FadeTo::create(0.5f, 255));
        }
    }
    showHead();
}

void HVRGeneralInfoDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // The index is stored, not worked out again on release, because the picture can change while
    // the dialog is open and the release must name the sheet that was loaded.
    m_bustIndex = HVRCommonUtils::getBustIdxByName(game()->playerInfo.getPic());
    if (!m_generalSheetHeld) {
        HVRLoadSprite::doResourceByGeneralIndex(m_bustIndex, true);
        m_generalSheetHeld = true;
    }
    // Comes after the sheet is loaded, since it creates the bust sprite.
    refreshView();
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) {
        screen->showPopupView(0);
        screen->setPopupTitleName(text("133064"));
    }
    notifications()->postNotification(notice::kBackButtonNormal);
    const HVRGeneralInfo* lord = lordGeneral();
    // Without a general the count is 0, which also hides the badge.
    const int points = lord ? HVRGeneralManager::getInstance()->getTotalFreeSkillPoint(*lord) : 0;
    if (m_pointText) m_pointText->setString(std::to_string(points));
    if (m_skillNumNode) m_skillNumNode->setVisible(points > 0);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("FadeIn");
    setTouchEnabled(true);
    // These four registrations are undone in onExit(). A name added here has to be added to the
    // list there as well.
    notifications()->addObserver(this, &HVRGeneralInfoDlg::onChangePic, notice::kChangePlayerPic);
    notifications()->addObserver(this, &HVRGeneralInfoDlg::updatePlayerName, notice::kChangePlayerName);
    notifications()->addObserver(this, &HVRGeneralInfoDlg::onBindUpdate, notice::kUserBindOK);
    notifications()->addObserver(this, &HVRGeneralInfoDlg::onChangePicDlgClosed, notice::kChangePicDlgClosed);
    schedule([this](float dt) { update(dt); }, kUpdateKey);
    // The name may have changed while the dialog was off screen and not observing, so it is read
    // again on each entry.
    updatePlayerName();
    onSetBagTipNode();
    fitScroll();
    if (m_scroll) m_scroll->setTouchEnabled(true);
    // Called directly for the same reason: a binding finished while no observer was registered
    // would otherwise leave the mark blinking.
    onBindUpdate();
    if (m_sprFriendNew) m_sprFriendNew->setVisible(HVRGoldMineController::getInstance()->hasApplyForMe());
}

void HVRGeneralInfoDlg::onExit() {
    unschedule(kUpdateKey);
    setTouchEnabled(false);
    // kPopupViewIn is registered by the ranking button and not by onEnter(), but it may still be
    // pending when the dialog leaves.
    for (const char* name : {notice::kChangePlayerPic, notice::kChangePlayerName, notice::kUserBindOK,
                             notice::kChangePicDlgClosed, notice::kPopupViewIn})
        notifications()->removeObserver(this, name);
    // Reset along with the removal of its observer. If it stayed set, nothing would clear it later
    // and the ranking button would stay dead.
    m_rankMenuOpening = false;
    if (m_generalSheetHeld) {
        // Released on each exit and loaded again on the next entry, perhaps with another index.
        HVRLoadSprite::doResourceByGeneralIndex(m_bustIndex, false);
        m_generalSheetHeld = false;
    }
    HVRLoadSprite::releaseDynamicResourceByType(1);
    HVRBaseDialog::onExit();
}

void HVRGeneralInfoDlg::update(float dt) {
    if (m_stamineText)
        m_stamineText->setString(std::to_string(HVRWorldController::getInstance()->staminaValue) + "/" +
                                 std::to_string(game()->worldConfig.monsterCount));
    // The tip has no tick of its own, so its countdown moves only through calls like this one. It
    // is kept current while hidden and is right as soon as it appears.
    if (m_tipView) m_tipView->update(dt);
}

void HVRGeneralInfoDlg::onChangePic(Ref*) {
    refreshView();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The cast gives null when another dialog, or none, is on top, so only an open head picture
    // dialog is closed.
    if (auto* change = dynamic_cast<HVRChangeHeadPicDlg*>(dialogs->getCurrentDialog())) change->closeSelf();
}

void HVRGeneralInfoDlg::onChangePicDlgClosed(Ref*) {
    // Undoes the lock set by onClickPicBtn().
    if (m_scroll) m_scroll->setTouchEnabled(true);
}

void HVRGeneralInfoDlg::onBindUpdate(Ref*) {
    if (m_setNode && !HVRCommonUtils::accountNeedBind()) m_setNode->removeChildByTag(kBindMarkTag);
}

void HVRGeneralInfoDlg::onSetBagTipNode() {
    if (!m_bagTipNode) return;
    m_bagTipNode->setVisible(false);
    // This runs on each entry, so a bounce from the last visit may still be attached. It is
    // stopped and the position restored; otherwise the relative moves would start from wherever it
    // halted and the badge would drift.
    m_bagTipNode->stopAllActions();
    m_bagTipNode->setPosition(Vec2(30, 35));
    const int waiting = HVRAchievementController::getInstance()->getRewardAchieve();
    if (waiting < 1) return;
    if (m_bagTipNum) m_bagTipNum->setString(std::to_string(waiting));
    m_bagTipNode->setVisible(true);
    // The offsets 10, -10, -10 and 10 add up to 0, so each round ends where it began. Three rounds
    // of 0.8 s and a pause of 5 s make a cycle of 7.4 s.
    auto* bounce = Sequence::create({EaseExponentialIn::create(MoveBy::create(0.2f, Vec2(0, 10))),
                                     MoveBy::create(0.2f, Vec2(0, -10)),
                                     EaseExponentialIn::create(MoveBy::create(0.2f, Vec2(0, -10))),
                                     MoveBy::create(0.2f, Vec2(0, 10))});
    m_bagTipNode->runAction(RepeatForever::create(Sequence::create({Repeat::create(bounce, 3), DelayTime::create(5)})));
}

// --- touches ---

bool HVRGeneralInfoDlg::onTouchBegan(Touch* touch, Event*) {
    // The touch must lie in the info box as well, so a part of m_touchNode that reaches beyond the
    // box does not bring up the tip.
    if (m_tipView && m_touchNode && isTouchInside(m_touchNode.get(), touch) && m_infoNode &&
        isTouchInside(m_infoNode.get(), touch))
        m_tipView->setVisible(true);
    // Kept so that onTouchEnded() can tell a tap from a scroll drag.
    m_touchStartY = static_cast<int>(touch->getLocation().y);
    return true;
}

void HVRGeneralInfoDlg::onTouchEnded(Touch* touch, Event*) {
    // A touch that brought up the tip does nothing but hide it again on release, so it cannot also
    // open a dialog.
    if (m_tipView && m_tipView->isVisible()) {
        m_tipView->setVisible(false);
        return;
    }
    // Only vertical travel counts, since the view scrolls vertically. A touch from y 400 to 430
    // has moved 30, and from kDragSlop on it is taken as a drag and opens nothing.
    if (std::abs(static_cast<int>(touch->getLocation().y) - m_touchStartY) >= kDragSlop) return;
    // A node missing from the layout counts as not touched.
    auto inside = [touch](const HVRSafeObject<Node>& node) { return node && isTouchInside(node.get(), touch); };
    // Comes first, so m_clickNode9 shields whatever lies beneath it. The order of the tests below
    // decides between overlapping nodes.
    if (inside(m_clickNode9)) return;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (inside(m_nameTouch)) {
        if (HVRChangeNickNameDlg* rename = HVRChangeNickNameDlg::create("200021", ""))
            dialogs->addDialog(rename, false, true);
        return;
    }
    // m_clickNode2 reacts only outside the info box, m_clickNode4 and m_clickNode only inside it.
    // Content that has been scrolled out of the box therefore cannot be tapped.
    if (!inside(m_infoNode)) {
        if (inside(m_clickNode2))
            if (HVRChangePicDlg* avatars = HVRChangePicDlg::create()) dialogs->addDialog(avatars, false, true);
        return;
    }
    if (inside(m_clickNode4)) {
        playConfirm();
        // Passes the address of the shared player record, not a copy.
        openInView(HVRRoleInfoDlg::create(&game()->playerInfo, 0));
    } else if (inside(m_clickNode)) {
        playConfirm();
        HVRAchievementController* achievements = HVRAchievementController::getInstance();
        // With any other flag value the tap is heard but opens nothing.
        if (achievements->getOpenFlag() == 1) {
            achievements->firstOpenPopup();
            openInView(HVRHonorDig::create(1));
        }
    }
}

// --- buttons ---

void HVRGeneralInfoDlg::onFriendsBtnClick(Ref*, Control::EventType) {
    // While the switch is off a hint takes the place of the list.
    if (!HVRGoldMineController::getInstance()->friendSwitch) {
        HVRCommonUtils::flyHint("", "", text("102192"), 0, 3);
        return;
    }
    openInView(HVRGoldMineFriendListDlg::create());
}

void HVRGeneralInfoDlg::onRankingBtnClick(Ref*, Control::EventType) {
    playConfirm();
    const int needed = game()->rankingK3;
    // Reaching the level is enough: with 10 needed, level 9 gets the hint and level 10 goes on.
    if (HVRBuildingController::getInstance()->getMainCityLv() < needed) {
        HVRCommonUtils::flyHint("quest_icon_1.png", "", text("108111", {std::to_string(needed)}), 2, 3);
        return;
    }
    // A second tap before the first dialog has come into view would otherwise open the ranking
    // twice.
    if (m_rankMenuOpening) return;
    m_rankMenuOpening = true;
    // Registered before the dialog is opened, so that a notification sent during opening is not
    // missed.
    notifications()->addObserver(this, &HVRGeneralInfoDlg::resetRankPop, notice::kPopupViewIn);
    openInView(HVRAllRankListDlg::create());
}

void HVRGeneralInfoDlg::resetRankPop(Ref*) {
    m_rankMenuOpening = false;
    // The observer works once per opening; the next accepted click registers it again.
    notifications()->removeObserver(this, notice::kPopupViewIn);
}

void HVRGeneralInfoDlg::onVIPBtnClick(Ref*, Control::EventType) {
    playConfirm();
    openInView(VipDetailView::create());
}

void HVRGeneralInfoDlg::onSetBtnClick(Ref*, Control::EventType) {
    playConfirm();
    openInView(HVRSettingDlg::create());
}

void HVRGeneralInfoDlg::onSkillClick(Ref*, Control::EventType) {
    if (inCommonRegion()) return;
    // The skill list opens from animationFunc(), after the fade.
    fadeOutThen(&HVRGeneralInfoDlg::animationFunc);
}

void HVRGeneralInfoDlg::onSkillBtnClick(Ref* sender, Control::EventType event) { onSkillClick(sender, event); }

void HVRGeneralInfoDlg::onClickPicBtn(Ref*, Control::EventType) {
    // Scrolling is locked while the picture dialog is up. onChangePicDlgClosed() unlocks it, and
    // so does the next onEnter().
    if (m_scroll) m_scroll->setTouchEnabled(false);
    if (HVRChangeHeadPicDlg* change = HVRChangeHeadPicDlg::create())
        HVRDialogController::getInstance()->addDialog(change, false, true);
}

void HVRGeneralInfoDlg::onGooglePlayClick(Ref*, Control::EventType) {
    if (game()->publishRegion == "market_global") HVRAchievementController::getInstance()->doOpenGooglePlayAchievement();
}

// --- leaving ---

void HVRGeneralInfoDlg::fadeOut() {
    ++m_fadeOuts;
    // Ends in animationFunc1(), which goes back to the dialog before this one.
    fadeOutThen(&HVRGeneralInfoDlg::animationFunc1);
}

// Plays the leaving animation and then calls the given method on this dialog. If there is no
// animation manager or the sequence does not start, the method is called at once, so leaving never
// waits for a callback that would not come.
void HVRGeneralInfoDlg::fadeOutThen(void (HVRGeneralInfoDlg::*next)()) {
    if (m_bustPic)
        if (Node* bust = m_bustPic->getChildByTag(kBustTag)) bust->runAction(FadeOut::create(0.2f));
    AnimationManager* manager = getAnimationManager();
    if (manager && manager->runAnimationsForSequenceNamed("FadeOut")) {
        // The callback captures the bare pointer, so the dialog has to outlive the animation. Both
        // possible follow-up methods clear the callback as their first step.
        manager->setAnimationCompletedCallback([this, next] { (this->*next)(); });
        return;
    }
    (this->*next)();
}

void HVRGeneralInfoDlg::animationFunc() {
    // Cleared first, because the callback would otherwise stay set and fire again when "FadeIn"
    // ends on the next visit, reopening the skill list.
    if (AnimationManager* manager = getAnimationManager()) manager->setAnimationCompletedCallback(nullptr);
    // Looked up again after the fade and not carried over from the click, so the pointer is
    // current. Without a general nothing opens.
    if (HVRGeneralInfo* lord = lordGeneral())
        openInView(HVRGeneralSkillListDlg::create(lord, kSkillTree, ""));
}

void HVRGeneralInfoDlg::animationFunc1() {
    // Cleared before going back, so that a later sequence cannot trigger a second return.
    if (AnimationManager* manager = getAnimationManager()) manager->setAnimationCompletedCallback(nullptr);
    HVRDialogController::getInstance()->goBackDialog(this);
}

Node* HVRGeneralInfoDlg::getGuideNode(const std::string& code) const {
    // Any other code gives null, as does this one when the layout has no m_packBtn.
    return code == "XQ_goods" ? m_packBtn.get() : nullptr;
}

SelectorResolver::MenuItemHandler HVRGeneralInfoDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRGeneralInfoDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The strings must match the selector names in the layout. A name not listed falls through to
    // the empty handler.
    HVR_BIND_CONTROL_SELECTOR("onFriendsBtnClick", onFriendsBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRankingBtnClick", onRankingBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onVIPBtnClick", onVIPBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onSkillClick", onSkillClick);
    HVR_BIND_CONTROL_SELECTOR("onSetBtnClick", onSetBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onSkillBtnClick", onSkillBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onClickPicBtn", onClickPicBtn);
    HVR_BIND_CONTROL_SELECTOR("onGooglePlayClick", onGooglePlayClick);
    return {};
}

bool HVRGeneralInfoDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Each string has to match a node name in the layout and each type the class of that node.
    // Reaching the final false means the name was not bound here.
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_bustPic", Node*, m_bustPic);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_touchLayer", Node*, m_touchLayer);
    HVR_BIND_MEMBER("m_bNode", Node*, m_bNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_nameTouch", Node*, m_nameTouch);
    HVR_BIND_MEMBER("m_clickNode1", Node*, m_clickNode1);
    HVR_BIND_MEMBER("m_clickNode2", Node*, m_clickNode2);
    HVR_BIND_MEMBER("m_clickNode4", Node*, m_clickNode4);
    HVR_BIND_MEMBER("m_clickNode9", Node*, m_clickNode9);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_headIcon", Node*, m_headIcon);
    HVR_BIND_MEMBER("m_resetNode", Node*, m_resetNode);
    HVR_BIND_MEMBER("m_skillNumNode", Node*, m_skillNumNode);
    HVR_BIND_MEMBER("m_packNumNode", Node*, m_packNumNode);
    HVR_BIND_MEMBER("m_bagTipNode", Node*, m_bagTipNode);
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_setNode", Node*, m_setNode);
    HVR_BIND_MEMBER("m_friendNode", Node*, m_friendNode);
    HVR_BIND_MEMBER("m_default7", Sprite*, m_default7);
    HVR_BIND_MEMBER("m_leftBg", Sprite*, m_leftBg);
    HVR_BIND_MEMBER("m_clickNode7", Sprite*, m_clickNode7);
    HVR_BIND_MEMBER("m_goldIcon", Sprite*, m_goldIcon);
    HVR_BIND_MEMBER("m_nameChange", Sprite*, m_nameChange);
    HVR_BIND_MEMBER("m_honorSprite", Sprite*, m_honorSprite);
    HVR_BIND_MEMBER("m_honorBar", Sprite*, m_honorBar);
    HVR_BIND_MEMBER("m_stamineProBar", Sprite*, m_stamineProBar);
    HVR_BIND_MEMBER("m_expBar", Sprite*, m_expBar);
    HVR_BIND_MEMBER("m_sprFriendNew", Sprite*, m_sprFriendNew);
    HVR_BIND_MEMBER("m_nameTxt", Label*, m_nameTxt);
    HVR_BIND_MEMBER("m_expTitle", Label*, m_expTitle);
    HVR_BIND_MEMBER("m_stamineTitle", Label*, m_stamineTitle);
    HVR_BIND_MEMBER("m_honorTitle", Label*, m_honorTitle);
    HVR_BIND_MEMBER("m_pointText", HVRLabel*, m_pointText);
    HVR_BIND_MEMBER("m_expTxt", HVRLabel*, m_expTxt);
    HVR_BIND_MEMBER("m_stamineText", HVRLabel*, m_stamineText);
    HVR_BIND_MEMBER("m_honorTxt", HVRLabel*, m_honorTxt);
    HVR_BIND_MEMBER("m_btnText", HVRLabel*, m_btnText);
    HVR_BIND_MEMBER("m_goldNum", HVRLabel*, m_goldNum);
    HVR_BIND_MEMBER("m_bagTipNum", HVRLabel*, m_bagTipNum);
    HVR_BIND_MEMBER("m_bTxtFriend", HVRLabel*, m_bTxtFriend);
    HVR_BIND_MEMBER("m_btnlab1", HVRLabel*, m_btnlab1);
    HVR_BIND_MEMBER("m_btnlab2", HVRLabel*, m_btnlab2);
    HVR_BIND_MEMBER("m_btnlab3", HVRLabel*, m_btnlab3);
    HVR_BIND_MEMBER("m_btnlab4", HVRLabel*, m_btnlab4);
    HVR_BIND_MEMBER("m_btnlab5", HVRLabel*, m_btnlab5);
    HVR_BIND_MEMBER("m_renameBtn", ControlButton*, m_renameBtn);
    HVR_BIND_MEMBER("m_resetPicBtn", ControlButton*, m_resetPicBtn);
    HVR_BIND_MEMBER("m_GooglePlay_icon", ControlButton*, m_GooglePlay_icon);
    HVR_BIND_MEMBER("m_packBtn", Scale9Sprite*, m_packBtn);
    return false;
}
