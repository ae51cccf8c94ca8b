// Equipment hint, attack alert frame and small main-screen dialogs.

#include "Ext/HVRCommonUtils.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRItemIcons.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/activity/HVRLoginRewardDlg.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"

using namespace engine;
using namespace gameui;

namespace {

constexpr float kHintHomeX = -127;
constexpr float kHintShownX = 127;
// The tag on the hint's button stores what a click will do: showBetterEqum writes it and
// onGotoInstallEqumClick reads it, so the two must use the same values.
constexpr int kStoreTag = 22;
constexpr int kHeroTag = 11;
constexpr int kForgeType = 429000;
constexpr const char* kEquipGuideStep = "20100100";
constexpr int kEquipGuideCityLevel = 6;
constexpr size_t kEquipGuideMaxOwned = 4;
constexpr const char* kFeedTipKey = "HVRGameUI::delayShowTip";

void setButtonTitle(ControlButton* button, const std::string& title) {
    if (!button) return;
    // The title is set for each of these states, so the text does not change when the button is
    // pressed or disabled.
    for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
        button->setTitleForState(title, state);
}

}  // namespace

void HVRGameUI::showBetterEqum(const std::string& uuid) {
    const HVREQUMinfo* equipment = HVREQUMController::getInstance()->getEqumInforByUUID(uuid);
    if (!equipment || !m_equmTip) return;
    // Decides the button's role: with a limit of 10, a player of level 9 is sent to the store,
    // while level 10 already goes to the hero screen.
    const bool belowLimit = HVRGlobalData::shared()->playerInfo.level < equipment->heroLevelLimit;
    setButtonTitle(m_gotoInstallBtn.get(), text(belowLimit ? "115018" : "77004026"));
    if (m_gotoInstallBtn) m_gotoInstallBtn->setTag(belowLimit ? kStoreTag : kHeroTag);
    // Stops the sequence of an earlier hint. Its closing callback would otherwise push the new
    // hint back home and empty its icon ahead of time.
    m_equmTip->stopAllActions();
    setString(m_equmDes.get(), text("3110127"));
    if (m_equmIcon) {
        m_equmIcon->removeAllChildren();
        HVRCommonUtils::createEQUMIcon(uuid, m_equmIcon.get(), 100, false, false);
    }
    m_equmTip->setPositionX(kHintHomeX);
    // The hint slides in for one second, stays for four, and betterEqumCallBack then puts it back.
    // The node is passed along because the callback moves the object it receives.
    m_equmTip->runAction(Sequence::create(
        {EaseSineOut::create(MoveTo::create(1.0f, Vec2(kHintShownX, m_equmTip->getPositionY()))),
         DelayTime::create(4.0f), CallFuncO::create(this, &HVRGameUI::betterEqumCallBack, m_equmTip.get())}));
    UserDefault* store = UserDefault::getInstance();
    store->getStringForKey("firstEquipment", "");
    store->setStringForKey("firstEquipment", "");
    HVRGuideController::getInstance()->showGuideLightOnNode(m_gotoInstallBtn.get(), 2);
    // Kept as text because the click handler compares it with a configuration value, which is text
    // too.
    hintEquipmentId = std::to_string(equipment->itemId);
}

void HVRGameUI::betterEqumCallBack(Ref* object) {
    HVRGuideController::getInstance()->removeGuideLightNode();
    if (auto* node = dynamic_cast<Node*>(object)) node->setPositionX(kHintHomeX);
    if (m_equmIcon) m_equmIcon->removeAllChildren();
}

void HVRGameUI::onGotoInstallEqumClick(Ref* sender, Control::EventType) {
    auto* button = dynamic_cast<Node*>(sender);
    // A call without a usable sender falls back to the hint's own button, so the tag still decides
    // where to go.
    if (!button) button = m_gotoInstallBtn.get();
    if (button && button->getTag() == kStoreTag) {
        HVRStoreDlg* store = HVRStoreDlg::create(-1, -1);
        openInView(store);
        if (store) store->onClickEQUMBtn(nullptr, 1);
    } else {
        openInView(HeroView::create(0));
        // The equipment guide starts only for the item named in its configuration, with a city
        // below level 6 and at most 4 pieces owned. City level 5 with 4 pieces qualifies; a fifth
        // piece or city level 6 does not.
        if (!hintEquipmentId.empty() && hintEquipmentId == HVRCommonUtils::getPropById(kEquipGuideStep, "equipPara") &&
            mainCityLevel() < kEquipGuideCityLevel &&
            HVREQUMController::getInstance()->getAllEquipments().size() <= kEquipGuideMaxOwned)
            HVRGuideController::getInstance()->setGuide(kEquipGuideStep);
    }
    if (m_equmTip) m_equmTip->setPositionX(kHintHomeX);
}

void HVRGameUI::onEquipCrtBtnClick(Ref*, Control::EventType) {
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    const int forge = buildings->getMaxLvBuildByType(kForgeType, 999);
    // A result of 0 means no forge, and its state is then not looked up. An upgrading forge ends
    // the click before any open dialog is removed.
    if (forge != 0 && buildings->getFunbuildById(forge).state == FUN_BUILD_UPGRADING) {
        HVRCommonUtils::flyHintWithDefault("", "", text("79300011"));
        return;
    }
    playConfirm();
    HVRDialogController::getInstance()->removeAllDialog();
    openInView(HVREquipForgeCategoryDlg::create());
}

void HVRGameUI::onEquipBagBtnClick(Ref*, Control::EventType) {
    playConfirm();
    HVRDialogController::getInstance()->removeAllDialog();
    openInView(HVREquipForgeStorageDlg::create());
}

// The kinds of enemy movement that raise the red frame; onShowFrameEff asks this before it plays
// the alarm.
bool HVRGameUI::isFrameWarningKind(int kind) {
    return kind == 0 || kind == 4 || kind == 8 || kind == 9 || kind == 13;
}

void HVRGameUI::onShowFrameEff(Ref*) {
    ++m_frameEffShows;
    // The old effect is cleared first, so that repeated warnings do not stack up.
    if (m_frameEffNode) {
        m_frameEffNode->stopAllActions();
        m_frameEffNode->removeAllChildren();
    }
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // The tower state is switched off first and on again only for a warning kind. Any other kind
    // therefore also ends a state left by an earlier warning.
    center->postNotification(notice::kShowTowerState, String::create("false"));
    if (!isFrameWarningKind(HVREnemyInfoController::getInstance()->currentType)) return;
    center->postNotification(notice::kShowTowerState, String::create("true"));
    playSound("alert");
    showGuideRedFrame();
}

void HVRGameUI::onHideFrameEff(Ref*) {
    ++m_frameEffHides;
    if (!m_frameEffNode) return;
    m_frameEffNode->stopAllActions();
    m_frameEffNode->removeAllChildren();
}

void HVRGameUI::pushFeedSuccess(Ref*) {
    scheduleOnce([this](float dt) { delayShowTip(dt); }, 0.1f, kFeedTipKey);
}

void HVRGameUI::delayShowTip(float) { HVRCommonUtils::flyHint("", "", text("105552")); }

void HVRGameUI::showHideNewUserHelpDialog() {
    if (m_newuserHelpNode) m_newuserHelpNode->stopAllActions();
    // The lambda fetches the screen when the player confirms rather than capturing this one, so
    // the open dialog holds no pointer to a screen that may have been replaced.
    HVRYesNoDlg::show(text("101202"), [] { HVRGameUI::getInstance()->sureToHideNewUserHelp(); });
}

void HVRGameUI::sureToHideNewUserHelp() {
    UserDefault* store = UserDefault::getInstance();
    // The key contains the player's id, so hiding the help for one account leaves it in place for
    // others on the same device. Despite the key's name, true is stored when the help is hidden.
    store->setBoolForKey("isNewUserHelpOn_" + store->getStringForKey("game_uid", ""), true);
    store->flush();
    setShown(m_newuserHelpNode.get(), false);
}

void HVRGameUI::openLoginRewardDlg() {
    playConfirm();
    onCancelMoveBuild();
    HVRLoginRewardDlg::create();
}

void HVRGameUI::onLoginRewardBtnClick(Ref*, Control::EventType) { openLoginRewardDlg(); }
