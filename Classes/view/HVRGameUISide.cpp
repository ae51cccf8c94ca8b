// Side entries, event icons and the main-screen buttons.
#include "Ext/HVRGATrackingController.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/RepayController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "scene/battle/HVRBattleManager.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/activity/HVRExcitingEventsIcon.h"
#include "view/dialog/activity/HVRGCMRewardDlg.h"
#include "view/dialog/building/HVRCityStatusDlg.h"
#include "view/dialog/exchange/ActivityBox.h"
#include "view/dialog/exchange/GoldExchangeView.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"
#include "view/dialog/hero/HVRGeneralInfoDlg.h"
#include "view/dialog/IconDailyActivities/IconDailyActivities.h"
#include "view/dialog/HVRSetAccountDlg.h"
#include "view/dialog/setting/HVRSettingDlg.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/vip/VipDetailView.h"

using namespace engine;
using namespace gameui;

namespace {
constexpr int kKingOfficer = 216000;
constexpr int kEventsIconTag = 999;
constexpr int kEventsRedDotTag = 997;
constexpr int kDailyIconTag = 1000;
constexpr int kLightTag = 99995;
// The scale of the folded sign-in panel: showGoogleLogin grows from it and hideGoogleLogin shrinks
// to it.
constexpr float kGoogleShrunk = 0.01f;

// Entries of events and offers wait for the main city past level 1 and the end of the
// new-player guide.
bool eventEntriesAllowed() { return mainCityLevel() > 1 && !HVRGuideController::getInstance()->isInNewGuide(); }

}  // namespace

// Buttons.

void HVRGameUI::onActivityClick(Ref*, Control::EventType) {
    // Ends a pending building move before the dialog opens; the other handlers that call
    // onCancelMoveBuild do so for the same reason of order.
    onCancelMoveBuild();
    openInView(HVRSettingDlg::create());
}

void HVRGameUI::onStatusClick(Ref*, Control::EventType) {
    onCancelMoveBuild();
    openInView(HVRCityStatusDlg::create());
}

void HVRGameUI::onGCMRewardClick(Ref*, Control::EventType) {
    playConfirm();
    onCancelMoveBuild();
    openAsPopup(HVRGCMRewardDlg::create());
}

// Opens no dialog itself: it only sends a request for battle information.
void HVRGameUI::onAchievementClick(Ref*, Control::EventType) {
    playConfirm();
    onCancelMoveBuild();
    HVRBattleManager::shared()->requestBattleInfo(0, 0, 0);
}

void HVRGameUI::onVipBtnClick(Ref*, Control::EventType) {
    playConfirm();
    onCancelMoveBuild();
    openInView(VipDetailView::create());
}

void HVRGameUI::onFaceClick(Ref*, Control::EventType) {
    playConfirm();
    onCancelMoveBuild();
    openInView(HVRGeneralInfoDlg::create());
}

// Confirms the click and ends a building move; no view is opened here.
void HVRGameUI::onShowCountryView(Ref*, Control::EventType) {
    playConfirm();
    onCancelMoveBuild();
}

void HVRGameUI::onGeneralGambleClick(Ref*, Control::EventType) {}

void HVRGameUI::onPVEBtnClick() {
    playConfirm();
    HVRDialogController::getInstance()->removeAllDialog();
}

void HVRGameUI::onStoreBtnClick() {
    playConfirm();
    // Open dialogs are closed before the store is created, since the reverse order would remove
    // the store as well.
    HVRDialogController::getInstance()->removeAllDialog();
    openInView(HVRStoreDlg::create(-1, -1));
    postGuide("UI_goods");
    titanButtonsOff();
}

void HVRGameUI::onGoldBuyBtnClick() {
    playConfirm();
    // When recharging is not available the click stops here, before the building move is cancelled
    // or a screen change is reported.
    if (!HVRCommonUtils::isRechargeAble()) return;
    onCancelMoveBuild();
    showGoldBuyPanel();
    HVRGATrackingController::changeScreen("Buydiamond", false);
}

void HVRGameUI::clickBuyButton() {
    // If the exchange view is already the current dialog, another click does not stack a second
    // one on it.
    if (dynamic_cast<GoldExchangeView*>(HVRDialogController::getInstance()->getCurrentDialog())) return;
    onGoldBuyBtnClick();
}

void HVRGameUI::showGoldBuyPanel() {
    // Repeats the check made in onGoldBuyBtnClick because this method can also be called on its
    // own.
    if (!HVRCommonUtils::isRechargeAble()) return;
    openInView(GoldExchangeView::create());
    HVRAppLibHelper::setCustomEvent("onClickRechargeButton", "", "", "", "");
}

void HVRGameUI::onRechargeBtnClick() {
    HVRGlobalData::shared()->giftTrackSource = 1;
    openAsPopup(HVRRechargeActCell::create(13));
    HVRAppLibHelper::setCustomEvent("onClickGiftWrap", "", "", "", "");
}

void HVRGameUI::onShowGeneralView() { HVRYesNoDlg::show(text("E100008"), std::function<void()>([] {}), 0); }

void HVRGameUI::onConfigSetBtnClick() { HVRCommonUtils::showHelpShiftFAQSimple(); }

void HVRGameUI::onDaibiBtnClick(Ref*, Control::EventType) {
    HVRCommonUtils::flyText(text("5000303"), Color3B(255, 0, 0), 0.5f);
}

void HVRGameUI::showBindView() {
    HVRSetAccountDlg* panel = HVRSetAccountDlg::create();
    // The panel is used before it reaches openInView, so a failed create has to be caught here.
    if (!panel) return;
    panel->setReturnParent(false);
    openInView(panel);
}

// Side column and side entries.

void HVRGameUI::createShowNode(Node* node) {
    // Registers a node as a side entry that starts hidden; showNode reveals it later. Keys count
    // up from 1, so a new entry does not replace an earlier one until clearShowNode restarts the
    // count.
    if (!node) return;
    HVRShowNode* entry = HVRShowNode::create(node);
    entry->setShow(false);
    m_sideEntries[++m_sideEntryCount] = entry;
}

// Changes one entry and renumbers the shown ones without gaps. With A, B and C shown at 0, 1 and
// 2, hiding B leaves A at 0 and moves C to 1. A node that was never registered changes no entry's
// visibility.
void HVRGameUI::showNode(bool show, Node* node) {
    if (!node) return;
    int index = 0;
    for (auto& item : m_sideEntries) {
        HVRShowNode* entry = item.second.get();
        if (entry->getNode() == node) entry->setShow(show);
        // Hidden entries keep their old index and take no place in the count.
        if (entry->isShow()) entry->setIndex(index++);
    }
}

// The count goes back to 0 together with the entries, so the next createShowNode starts at key 1
// again.
void HVRGameUI::clearShowNode() {
    m_sideEntries.clear();
    m_sideEntryCount = 0;
}

bool HVRGameUI::canShowActBtn(int type) const {
    // The three known entries need the city scene with no dialog open. Each adds its own
    // condition, while any other type is allowed without a check.
    const bool quiet = HVRDialogController::getInstance()->getCurrDlgCount() == 0 &&
                       currentSceneId() == HVRSceneController::kCitySceneId;
    switch (type) {
    case 0: return quiet && !HVRGuideController::getInstance()->needGuide();
    case 1: return quiet && !HVRGuideController::getInstance()->isInTutorial();
    case 2: return quiet && HVRGoldMineController::getInstance()->canGetReward();
    default: return true;
    }
}

// Re-evaluates all three entries in both directions, so it hides one whose condition no longer
// holds as well as showing one that now qualifies.
void HVRGameUI::guideEnd(Ref*) {
    setShown(m_kefuHelpBG.get(), canShowActBtn(0));
    setShown(m_onlineRewardNode.get(), canShowActBtn(1));
    setShown(m_qiantingNode.get(), canShowActBtn(2));
}

// Stacks the gift above whichever of the fire and watch entries are shown, 80 for each. With the
// fire node at y = 100, both shown gives 260, and only one of them gives 180.
void HVRGameUI::resetKingsGiftNodePos() {
    if (!m_kingsGiftNode || !m_fireNode) return;
    const float above = (shown(m_fireNode.get()) ? 80.f : 0.f) + (shown(m_watchNode.get()) ? 80.f : 0.f);
    m_kingsGiftNode->setPositionY(above + m_fireNode->getPositionY());
    // The officer is kept as text, so the number is converted before the comparison.
    m_kingsGiftNode->setVisible(HVRGlobalData::shared()->playerInfo.officer == std::to_string(kKingOfficer));
}

void HVRGameUI::setActivityStatus() { setShown(m_limitActNode.get(), false); }

// Event icons.

bool HVRGameUI::isExcitingEventsRedPoint() {
    // Any single source is enough, and the first that applies ends the check. The repay source
    // counts only while that activity has begun and its click count is not zero.
    if (HVRCommonUtils::monthCardRedPoint()) return true;
    if (HVRCompTimeForPlayController::getInstance()->isHaveRward()) return true;
    if (RepayController::getInstance()->isBegin() &&
        HVRCommonUtils::getExcitingEventsClickCount("8_exciting_repay_0.png"))
        return true;
    return HVRCommonUtils::firstPayRedPoint();
}

// Builds the icon anew on each permitted call, so its effect and red dot reflect the current
// state. Where event entries are not allowed, the entry is hidden whatever show says.
void HVRGameUI::resetRepayActivity(bool show) {
    Node* entry = m_repayNode.get();
    if (!entry) return;
    if (!eventEntriesAllowed()) {
        entry->setVisible(false);
        return;
    }
    entry->setVisible(show);
    // Clears the previous icon and dot, so repeated calls do not stack them.
    entry->removeAllChildrenWithCleanup(true);
    HVRExcitingEventsIcon* icon = HVRExcitingEventsIcon::create();
    if (icon) {
        icon->setTag(kEventsIconTag);
        icon->showPartical(true);
        entry->addChild(icon);
    }
    if (isExcitingEventsRedPoint()) {
        if (entry->getChildByTag(kEventsRedDotTag)) return;
        // An entry without its dot picture keeps its icon.
        Sprite* dot = Sprite::create("prompt_red.png");
        if (!dot) return;
        dot->setAnchorPoint(Vec2(0.5f, 0.5f));
        dot->setPosition(20, 80);
        dot->setTag(kEventsRedDotTag);
        // The dot belongs to the entry, not the icon, and is added after it with the same default
        // order, so it is drawn on top.
        entry->addChild(dot);
    } else {
        entry->removeChildByTag(kEventsRedDotTag, true);
    }
}

void HVRGameUI::resetDailyActivity(bool show) {
    Node* entry = m_DailyActivitiesNode.get();
    if (!entry) return;
    if (!eventEntriesAllowed()) {
        entry->setVisible(false);
        return;
    }
    entry->setVisible(show);
    // Unlike the repay icon, this one is found by its tag and reused; only its reward number is
    // refreshed.
    auto* icon = dynamic_cast<IconDailyActivities*>(entry->getChildByTag(kDailyIconTag));
    if (!icon) {
        icon = IconDailyActivities::create();
        if (!icon) return;
        icon->setTag(kDailyIconTag);
        entry->addChild(icon);
    }
    // Also runs when show is false, so a hidden entry already has the right number when it
    // appears.
    icon->setValue(HVRGlobalData::shared()->playerInfo.allianceInfo.allianceActiveRewardNum);
}

// The entry is wanted for an open limited sale or, failing that, for a month card the player holds
// whose reward cannot be claimed at the moment.
bool HVRGameUI::giftEntryWanted() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    const int now = data->getWorldTime();
    const HVRGoldExchangeItem* monthCardOffer = nullptr;
    for (const auto& item : data->goldExchange) {
        const HVRGoldExchangeItem* offer = item.second.get();
        if (!offer) continue;
        // The sale must be unbought, not marked "close" and end after now; one ending exactly now
        // no longer counts. A match returns at once, without looking at month cards.
        if (offer->type == HVRGoldExchangeItem::kTypeLimitedSale && !offer->bought && offer->popupImage != "close" &&
            offer->end > now)
            return true;
        // Only the first type "5" offer met is kept; later ones do not replace it.
        if (offer->type == "5" && !monthCardOffer) monthCardOffer = offer;
    }
    if (!monthCardOffer || !HVRActivityController::getInstance()->showMonthCard(3)) return false;
    auto card = data->monthCards.find(monthCardOffer->id);
    // A card that is not on record, or whose reward can be claimed now, does not call for the
    // entry.
    return card != data->monthCards.end() && card->second && !card->second->canReward();
}

void HVRGameUI::resetGoldActivityBox(Ref*) {
    Node* entry = m_rechargeNode.get();
    if (!entry) return;
    // The old box goes before the checks, so an entry that ends up hidden holds no stale box.
    entry->removeAllChildrenWithCleanup(true);
    if (!HVRCommonUtils::isGiftAble() || !eventEntriesAllowed()) {
        entry->setVisible(false);
        return;
    }
    // Flips between 0 and 1 on each call that gets past the checks, so successive boxes are
    // created with alternating values. Refused calls leave it as it was.
    giftBoxToggle = giftBoxToggle == 0 ? 1 : 0;
    // Only visibility follows the offers; the box below is built even for a hidden entry.
    entry->setVisible(giftEntryWanted());
    if (ActivityBox* box = ActivityBox::create(giftBoxToggle)) {
        box->setPosition(50, 50);
        entry->addChild(box);
    }
}

// Can only reveal the entry: when the condition fails it stays as it is, and hiding is left to
// hideQianTingNode or guideEnd.
void HVRGameUI::showQianTingNode() {
    if (canShowActBtn(2)) setShown(m_qiantingNode.get(), true);
}

void HVRGameUI::hideQianTingNode() { setShown(m_qiantingNode.get(), false); }

// The platform sign-in prompt.

void HVRGameUI::changeGoogleSignState() {
    // One reading of the connection decides both label and button, so they cannot disagree.
    const bool connected = HVRDevice::isConnected_Platform(0);
    setString(m_google_label1.get(), text(connected ? "7801003" : "7801002"));
    setShown(m_google_signIn.get(), !connected);
}

void HVRGameUI::showGoogleLogin(Ref*) {
    changeGoogleSignState();
    if (m_googleSubNode) {
        // Stops a running fold first; two scale actions at once would pull the panel both ways.
        m_googleSubNode->stopAllActions();
        m_googleSubNode->setScale(kGoogleShrunk);
        m_googleSubNode->runAction(ScaleTo::create(0.3f, 1.0f));
    }
    if (m_googleJiantou) m_googleJiantou->setFlippedX(false);
}

void HVRGameUI::hideGoogleLogin(float duration) {
    // Works only on a panel at full scale. One that is folded or still moving is left alone, so a
    // second call during the fold does not restart it.
    if (!m_googleSubNode || m_googleSubNode->getScale() != 1.0f) return;
    m_googleSubNode->stopAllActions();
    m_googleSubNode->runAction(ScaleTo::create(duration, kGoogleShrunk));
    if (m_googleJiantou) m_googleJiantou->setFlippedX(true);
}

void HVRGameUI::setGoogleNodeVisible(bool visible) { setShown(m_googleNode.get(), visible); }

// Adds a tagged glow holder to the node on each call and does not look for an earlier one, so a
// caller that repeats it gets several.
void HVRGameUI::createLightSprite(Node* node) {
    if (!node) return;
    HVRParticleController::initParticle();
    Node* batch = nullptr;
    for (const char* name : {"UIGlow_1", "UIGlow_2", "UIGlow_3"}) {
        SelfParticle* glow = HVRParticleController::createParticle(name, Vec2(22, 22));
        if (!glow) continue;
        // The first glow that loads supplies the batch: if UIGlow_1 fails, UIGlow_2 creates it.
        // That glow is then added to the batch like the others.
        if (!batch) batch = HVRParticleController::createParticleBatch(glow);
        if (batch) batch->addChild(glow);
    }
    if (!batch) batch = Node::create();  // without the effect sheet the glow is an empty holder
    // Set on the empty holder too, so a search by this tag finds a child whether or not the
    // effects loaded.
    batch->setTag(kLightTag);
    node->addChild(batch);
}
