// What the buttons of the building ring do.
#include <cstdio>
#include <cstdlib>
#include <map>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/HVRCityDefenseDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/allianceExplore/HVRExploreInfoListDlg.h"
#include "view/dialog/alliance/HVRReinforceDetailDlg.h"
#include "view/dialog/building/HVRBuildingInfoDlg.h"
#include "view/dialog/building/HVRCityStatusDlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "view/dialog/building/HVRMainCityDlg.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"
#include "view/dialog/clone/CloneView.h"
#include "view/dialog/equip/HVREquipForgeCategoryDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/dialog/hospital/HVRHospitalDlg.h"
#include "view/dialog/hospital/HealthingView.h"
#include "view/dialog/prison/PrisonView.h"
#include "view/dialog/soldier/HVRProduceSoldierDlg.h"
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"
#include "view/dialog/HVRMerchantDlg.h"
#include "view/dialog/HVRPropSpeedupDlg.h"
#include "view/dialog/HVRSacrificeDlg.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"

using namespace engine;

namespace {

// Tag of the press picture showParticle hangs on a button, the handle by which the next event
// finds and removes it.
constexpr int kPressTag = 10;

// The object may stay null for notices that carry no data; a notice about one building passes its
// key wrapped in an Integer.
void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The format must hold exactly one %d, which takes the building type: "BU_%d_up" with 423000 posts
// "BU_423000_up". Longer results would be cut at 47 characters, so keep new step names short.
void postGuide(const char* format, int type) {
    char step[48];
    std::snprintf(step, sizeof step, format, type);
    post(notice::kGuideIndexChange, String::create(step));
}

// The clock effectTime is measured on: effectTime - now() is what is left of a boost, and zero or
// less means that none is running.
int now() { return HVRGlobalData::shared()->getWorldTime(); }

// A null dialog is ignored, so callers hand over the result of create() unchecked.
void openFullScreen(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
}

// The camera goes to the building before one of its dialogs opens.
void moveToBuilding(int key) {
    // The position is saved before the camera moves, and a move still under way is stopped before
    // the new one starts, so that the two do not compete. Without a city scene just the notice
    // goes out.
    post(notice::kMainSceneSavePos);
    if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene()) {
        city->stopMoveToPos();
        city->onMoveToBuildAndOpen(key, 5, 0.25f, true);
    }
}

// The analytics screen of a function button.
void screen(const std::string& name) { HVRGATrackingController::changeScreen(name, false); }

// The number getResourceNameByType expects. 413000 has no case of its own and takes the default 0,
// although it is a resource type too.
int resourceKindOf(int type) {
    switch (type) {
        case 414000: return 2;
        case 415000: return 3;
        case 412000: return 1;
        default: return 0;
    }
}

// The analytics prefixes of the building types the ring reports; 427000 is "HeroView" alone.
constexpr std::pair<int, const char*> kScreenPrefixes[] = {
    {400000, "Base"},    {423000, "WrrCamp"},   {425000, "ShtrCamp"},  {424000, "VhclFct"}, {416000, "MilFct"},
    {404000, "Depot"},   {403000, "Insttt"},    {402000, "Embsy"},     {401000, "Mrkt"},    {407000, "HQ"},
    {427000, ""},        {460000, "Caf"},       {419000, "Walls"},     {417000, "Radar"},   {418000, "Tower"},
    {428000, "Asstcntr"}, {411000, "Hospital"}, {410000, "Shelter"},   {415000, "Farm"},    {413000, "Oilwell"},
    {414000, "Steelmill"}, {412000, "Alloymine"}, {461000, "Prison"}};
// Its row in the table has an empty prefix, so fillScreens must treat it apart or the name would
// start with the underscore.
constexpr int kHeroType = 427000;

// Every type's prefix and the suffix; the hero's "HeroView".
void fillScreens(std::map<int, std::string>& screens, const char* suffix) {
    // With the suffix "Upgrade", 400000 becomes "Base_Upgrade", while 427000 is "HeroView"
    // whatever the suffix. Types without a row, such as 429000 or 463000, get no entry, and
    // startGAScreen then reports nothing for them.
    for (const auto& [type, prefix] : kScreenPrefixes)
        screens[type] = type == kHeroType ? std::string("HeroView") : std::string(prefix) + "_" + suffix;
}

// The resource buildings' prefix and the suffix.
void fillResourceScreens(std::map<int, std::string>& screens, const char* suffix) {
    // Goes through the same table but keeps the rows from 412000 to 415000: with "Collect", 415000
    // becomes "Farm_Collect".
    for (const auto& [type, prefix] : kScreenPrefixes)
        if (HVRBuildingBtnMenu::isResourceType(type)) screens[type] = std::string(prefix) + "_" + suffix;
}

}  // namespace

void HVRBuildingBtnMenu::initAccDmdGAScreen() { fillScreens(m_accDmdScreens, "AccDmd"); }

void HVRBuildingBtnMenu::initUpgradeGAScreen() { fillScreens(m_upgradeScreens, "Upgrade"); }

void HVRBuildingBtnMenu::initDetailGAScreen() { fillScreens(m_detailScreens, "Detail"); }

void HVRBuildingBtnMenu::initAccItemGAScreen() {
    fillScreens(m_accItemScreens, "AccItm");
    // Replaces the "ShtrCamp_AccItm" of the general fill, so it has to come after that call.
    m_accItemScreens[425000] = "ShtrCamp_UgpAccItm";
}

void HVRBuildingBtnMenu::initBoostDmdGAScreen() { fillResourceScreens(m_boostDmdScreens, "BoostDmd"); }

void HVRBuildingBtnMenu::initBoostItemGAScreen() { fillResourceScreens(m_boostItemScreens, "BoostItm"); }

void HVRBuildingBtnMenu::initCollectItemGAScreen() { fillResourceScreens(m_collectScreens, "Collect"); }

// Reports nothing when the building's record is gone or its type has no entry in the given table;
// neither counts as an error.
void HVRBuildingBtnMenu::startGAScreen(const std::map<int, std::string>& screens) const {
    if (!record()) return;
    auto found = screens.find(m_buildType);
    if (found != screens.end()) HVRGATrackingController::changeScreen(found->second, false);
}

// Picks the kind of speed-up for HVRPropSpeedupDlg. Construction or upgrade work comes before the
// building's own job: a 423000 gives 7 while upgrading and 3 when idle. 0 means that no kind
// applies: no record, another state, or an idle type that is not listed.
int HVRBuildingBtnMenu::getSPDTypeByBuildingState() const {
    const HVRFunBuildInfo* info = record();
    if (!info) return 0;
    switch (info->state) {
        case FUN_BUILD_CONSTRUCTING:
        case FUN_BUILD_UPGRADING:
        case FUN_BUILD_CONSTRUCT_ORDERED: return 7;
        case FUN_BUILD_IDLE: break;
        default: return 0;
    }
    switch (m_buildType) {
        case 423000: case 424000: case 425000: case 426000: return 3;
        case 411000: return 4;
        case 416000: case 431000: return 5;
        case 403000: return 6;
        case 429000: return 8;
        default: return 0;
    }
}

// Every button handler calls this first, directly or through startAction. The sender may be null
// or something other than a button; the picture is then skipped and the event alone decides the
// result.
bool HVRBuildingBtnMenu::showParticle(Ref* sender, Control::EventType event) {
    auto* button = dynamic_cast<ControlButton*>(sender);
    if (event == Control::EventType::TOUCH_DOWN) {
        if (button) {
            // A second touch-down without a release in between would otherwise stack two pictures
            // under the same tag.
            button->removeChildByTag(kPressTag);
            if (Sprite* press = HVRLoadSprite::createSprite("ico_jz_xuan_bg02.png")) {
                press->setAnchorPoint(Vec2(0.5f, 0.5f));
                const Size size = button->getContentSize();
                press->setPosition(Vec2(size.width / 2, size.height / 2));
                // Fading makes the picture invisible but leaves it as a child of the button; the
                // removal by tag at the next event takes it away.
                press->runAction(FadeOut::create(0.3f));
                button->addChild(press, 10, kPressTag);
            }
        }
        return false;
    }
    if (button) button->removeChildByTag(kPressTag);
    return true;
}

HVRFunBuildInfo* HVRBuildingBtnMenu::startAction(Ref* sender, Control::EventType event) {
    if (!showParticle(sender, event)) return nullptr;
    // A pending guide key diverts the tap. onGuidClick clears the key and calls the matching
    // handler, which passes through here again and this time goes on. The null returned afterwards
    // keeps the outer handler from acting a second time.
    if (!m_guideKey.empty()) {
        onGuidClick();
        return nullptr;
    }
    HVRFunBuildInfo* info = record();
    // Without a record the ring stays as it is, since closing comes after this check.
    if (!info) return nullptr;
    // The ring closes before the action runs. The handlers go on to read m_buildKey, m_buildType,
    // m_qid, m_goldCost and m_leftTime, so onHideShadow must leave these fields in place.
    onHideShadow(true);
    if (m_toolNode) m_toolNode->setVisible(false);
    return info;
}

// Three cases: a building under work is sped up, an idle one with a queue has that job sped up,
// and an idle one without a queue opens its upgrade.
void HVRBuildingBtnMenu::onBtn1Click(Ref* sender, Control::EventType event) {
    HVRFunBuildInfo* info = startAction(sender, event);
    if (!info) return;
    const bool defer = HVRDialogController::getInstance()->getDeferSwitch();
    if (info->state != FUN_BUILD_IDLE) {
        startGAScreen(m_accDmdScreens);
        // The player is asked first when the defer switch is on and the speed-up costs gold; a
        // free one runs at once. The callback holds this and reads the fields when it is
        // confirmed, so the ring must still exist by then.
        if (defer && m_goldCost > 0) {
            HVRYesNoDlg::showTime(HVRRecordHelpers::text("102283"), [this] { onCostGoldBack(); }, m_leftTime,
                                  HVRRecordHelpers::text("104903"), true);
        } else {
            HVRBuildingController::getInstance()->costCD(m_buildKey, "", 1, m_goldCost);
        }
        return;
    }
    startGAScreen(m_upgradeScreens);
    // kNoQueue is the mark for "no job", so it has to be ruled out before m_qid is used as a queue
    // id.
    if (m_qid == kNoQueue) {
        openUpgrade();
        return;
    }
    if (defer && m_goldCost > 0) {
        HVRYesNoDlg::showTime(HVRRecordHelpers::text("102283"), [this] { onCostGoldBack(); }, m_leftTime,
                              HVRRecordHelpers::text("104903"), false);
    } else {
        onCostGoldBack();
    }
}

void HVRBuildingBtnMenu::openUpgrade() {
    HVRFunBuildInfo* info = record();
    if (!info) return;
    // A cap of zero or less counts as not set, and 99999 stands in for it. With a cap of 30, level
    // 29 still opens the dialog and level 30 gets the hint.
    const int cap = HVRGlobalData::shared()->playerMax[2] > 0 ? HVRGlobalData::shared()->playerMax[2] : 99999;
    if (info->level < cap) {
        // Camera first, then the dialog, then the tutorial step, so that the step is announced
        // once the dialog has been asked for.
        moveToBuilding(m_buildKey);
        openFullScreen(HVRUpgradeBuildingDlg::create(m_buildKey, 0));
        postGuide("BU_%d_up", m_buildType);
    } else {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("12900010"));
    }
}

// Runs directly from button 1 or later from its confirmation. It therefore fetches the record and
// looks at the state again: work that was going on when the dialog opened may be over when the
// player confirms.
void HVRBuildingBtnMenu::onCostGoldBack() {
    HVRFunBuildInfo* info = record();
    if (!info) return;
    if (info->state != FUN_BUILD_IDLE) {
        HVRBuildingController::getInstance()->costCD(m_buildKey, "", 1, m_goldCost);
        return;
    }
    // An idle building without a queue has nothing left to speed up.
    if (m_qid == kNoQueue) return;
    // A cost equal to the gold owned is enough: with 50 gold, a cost of 50 starts and 51 leads to
    // the payment hint. A cost of 0 passes whatever the balance.
    if (m_goldCost > 0 && m_goldCost > HVRGlobalData::shared()->playerInfo.gold) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    HVRQueueController::getInstance()->startCCDQueue(m_qid, "", false, m_goldCost, "", 1, 1);
}

void HVRBuildingBtnMenu::onBtn2Click(Ref* sender, Control::EventType event) {
    // Null covers a touch-down, a guided action already carried out and a missing record; in each
    // case nothing more may happen here.
    if (!startAction(sender, event)) return;
    startGAScreen(m_detailScreens);
    moveToBuilding(m_buildKey);
    openFullScreen(HVRBuildingInfoDlg::create(m_buildKey));
    postGuide("BU_%d_detail", m_buildType);
}

void HVRBuildingBtnMenu::onBtn3Click(Ref* sender, Control::EventType event) {
    HVRFunBuildInfo* info = startAction(sender, event);
    if (!info) return;
    const int type = m_buildType;
    const int key = m_buildKey;
    // Resource buildings are handled before the switch and leave here, which is why the switch has
    // no cases for them.
    if (isResourceType(type)) {
        // While a boost is running no purchase is offered, but the ring has already closed and the
        // screen is still reported.
        if (info->effectTime - now() <= 0) {
            // Parameter 3 of the building is the gold price as text. A missing entry or text that
            // does not start with a number gives 0. yesUseIncreated reads the same entry, so both
            // places must change together.
            auto para = info->paraTexts.find(3);
            const int price = para == info->paraTexts.end() ? 0 : std::atoi(para->second.c_str());
            HVRYesNoDlg::showButtonAndGold(
                HVRRecordHelpers::text("102294", {HVRCommonUtils::getResourceNameByType(resourceKindOf(type))}),
                [this] { yesUseIncreated(); }, HVRRecordHelpers::text("confirm"), price);
        }
        startGAScreen(m_boostDmdScreens);
        return;
    }
    switch (type) {
        case 400000:
            openFullScreen(HVRMainCityDlg::create(key));
            screen("Base_Cityinfo");
            break;
        case 401000:
            HVRAllianceManager::getInstance()->openMarketView();
            screen("Mrkt_Trade");
            break;
        case 402000:
            openFullScreen(HVRAllianceHelpDlg::create());
            screen("Embsy_Help");
            break;
        case 403000:
            openFullScreen(HVRScienceListDlg::create(key));
            postGuide("BU_%d_science", type);
            screen("Insttt_Reserch");
            break;
        case 407000:
            openFullScreen(HVRAllianceWarDlg::create(0));
            screen("HQ_AllncBtl");
            break;
        case 411000:
            screen("Hospital_Heal");
            // No queue of type 3 opens the hospital dialog; when there is one, the view of the
            // healing in progress opens instead.
            if (HVRQueueController::getInstance()->getMinTimeQidByType(3, "") == kNoQueue)
                openFullScreen(HVRHospitalDlg::create(*info));
            else
                openFullScreen(HealthingView::create(key));
            break;
        case 416000:
        case 423000:
        case 424000:
        case 425000:
        case 426000:
        case 431000: {
            // Built once, on the first use. 426000 and 431000 have no entry, so they open their
            // dialog without a screen report.
            static const std::map<int, const char*> kScreens = {
                {416000, "MilFct_Craft"}, {423000, "WrrCamp_Train"}, {424000, "VhclFct_Train"},
                {425000, "ShtrCamp_Train"}};
            auto found = kScreens.find(type);
            if (found != kScreens.end()) screen(found->second);
            postGuide("BU_%d_soldier", type);
            if (type == 416000 || type == 431000)
                openFullScreen(HVRProduceSoldierDlg::create(key, m_guideNum, m_guideShowLight));
            else
                openFullScreen(HVRProduceSoldierDlgNew::create(key, m_guideNum, m_guideShowLight));
            // The guide values are meant for one opening. Left set, they would reach the dialog
            // again at the next ordinary tap.
            m_guideNum = 0;
            m_guideShowLight = false;
            break;
        }
        case 417000:
            openFullScreen(HVREnemyInfoListDlg::create(key));
            screen("Radar_Militaryinfo");
            break;
        case 419000:
            // Takes the key of the main building, not that of the tapped one.
            openFullScreen(HVRCityDefenseDlg::create(HVRBuildingController::kMainBuildingKey));
            postGuide("BU_%d_fix", type);
            screen("Walls_Defend");
            break;
        case 427000:
            openFullScreen(HeroView::create(0));
            postGuide("BU_%d_soldier", type);
            screen("HeroView");
            break;
        case 428000:
            openFullScreen(HVRSacrificeDlg::create());
            screen("Asstcntr_Wish");
            break;
        case 429000:
            openFullScreen(HVREquipForgeCategoryDlg::create());
            postGuide("BU_%d_forge", type);
            break;
        case 460000:
            // In this state the tap gives just a floating text, and neither food nor tutorial step
            // follows. The screen is reported both ways.
            if (HVRFoodShopController::getInstance()->isInState()) {
                HVRCommonUtils::flyText(HVRRecordHelpers::text("78000024"));
            } else {
                HVRFoodShopController::getInstance()->useFood(info->uuid);
                postGuide("BU_%d_soldier", type);
            }
            screen("Caf_Serve");
            break;
        case 461000:
            openFullScreen(PrisonView::create(key));
            screen("Prison_Check");
            break;
        case 462000:
            openFullScreen(CloneView::create(key));
            break;
        case 463000:
            openFullScreen(HVRStoreDlg::create(0, -1));
            break;
        default: break;
    }
}

// Does not use startAction, because that closes the ring before the type is looked at, while a
// disabled collect button has to leave it open. The closing call therefore stands at the end.
void HVRBuildingBtnMenu::onBtn4Click(Ref* sender, Control::EventType event) {
    if (!showParticle(sender, event)) return;
    if (!m_guideKey.empty()) return onGuidClick();
    if (!record()) return;
    const int type = m_buildType;
    // A grey collect button keeps the ring open.
    if (isResourceType(type) && (!m_btn4 || !m_btn4->isEnabled())) return;
    if (m_toolNode) m_toolNode->setVisible(false);
    switch (type) {
        case 400000:
            openFullScreen(HVRCityStatusDlg::create());
            screen("Base_Citybuff");
            break;
        case 402000:
            openFullScreen(HVRReinforceDetailDlg::create());
            screen("Embsy_Reinfrcmnt");
            break;
        case 412000:
        case 413000:
        case 414000:
        case 415000:
            HVRBuildingController::getInstance()->startGetFunBuildProduct(m_buildKey);
            startGAScreen(m_collectScreens);
            break;
        case 417000:
            openFullScreen(HVRExploreInfoListDlg::create(m_buildKey));
            break;
        case 427000:
            // With the switch off, a region other than "common" shows a hint; in "common" the tap
            // does no more than close the ring.
            if (HVRGlobalData::shared()->hungSwitch)
                HVRSceneController::getInstance()->gotoScene(HVRSceneController::kTitanSceneId, false, true, -1);
            else if (HVRGlobalData::shared()->publishRegion != "common")
                HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("101547"));
            break;
        case 429000:
            openFullScreen(HVREquipForgeStorageDlg::create());
            break;
        case 463000:
            // Main city level 5 still gets the unlock tip; the merchant opens from level 6.
            if (HVRBuildingController::getInstance()->getMainCityLv(true) > 5)
                openFullScreen(HVRMerchantDlg::create());
            else if (HVRUnlockBuildingTipDlg* tip = HVRUnlockBuildingTipDlg::create(9990008))
                HVRDialogController::getInstance()->addDialog(tip, false, true);
            break;
        default: break;
    }
    // Reached by every type that passed the checks above, including those without a case.
    onHideShadow(true);
}

void HVRBuildingBtnMenu::upFoodShop() {
    // Skips what belongs to a tap: no press feedback, no screen report, and the ring is not closed
    // here. The level cap applies as it does for button 1.
    if (record()) openUpgrade();
}

void HVRBuildingBtnMenu::yesUseIncreated() {
    HVRFunBuildInfo* info = record();
    // Checked again on confirmation: a boost may have started while the dialog was open, and
    // paying for a second one would gain little.
    if (!info || info->effectTime - now() > 0) return;
    auto para = info->paraTexts.find(3);
    const int price = para == info->paraTexts.end() ? 0 : std::atoi(para->second.c_str());
    // Gold equal to the price is enough, as in onCostGoldBack.
    if (price > HVRGlobalData::shared()->playerInfo.gold) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    // Set locally before the command goes out, so the boost counts as running without waiting for
    // an answer, and whoever receives the notice below already reads the new end.
    info->effectTime = now() + 86399;
    (new BuildingAddOutPutCommand(info->uuid, m_buildKey, ""))->sendAndRelease();
    post(notice::kBuildFunctionEffect, Integer::create(m_buildKey));
}

void HVRBuildingBtnMenu::onBtn5Click(Ref* sender, Control::EventType event) {
    if (!showParticle(sender, event)) return;
    if (!m_guideKey.empty()) return onGuidClick();
    HVRFunBuildInfo* info = record();
    // An id of 0 or less means that button 5 holds no item; the tap then ends with the ring still
    // open.
    if (!info || m_toolItemId <= 0) return;
    HVRToolController* tools = HVRToolController::getInstance();
    HVRToolInfo* tool = tools->getToolInfoById(m_toolItemId);
    // Items of type 2 are speed-ups. Nothing is used up here, as the dialog gets the kind, the
    // building and the queue. Without a queue no dialog opens, yet the ring closes all the same.
    if (tool->type == 2) {
        if (m_qid != kNoQueue) HVRPropSpeedupDlg::show(getSPDTypeByBuildingState(), m_buildKey, m_qid);
        startGAScreen(m_accItemScreens);
    } else if (tool->getCNT() > 0) {
        // The new end is counted from now and not added to the time left.
        info->effectTime = now() + 86399;
        (new BuildingAddOutPutCommand(info->uuid, m_buildKey, tool->uuid, m_toolItemId))->sendAndRelease();
        post(notice::kBuildFunctionEffect, Integer::create(m_buildKey));
        // The local count drops at once, for example from 3 to 2, so that the next look at the
        // item does not offer the one just used.
        tool->setCNT(tool->getCNT() - 1);
        HVRCommonUtils::flyHint(tool->icon, "", HVRRecordHelpers::text("104909", {tool->getName()}));
        startGAScreen(m_boostItemScreens);
    }
    if (m_toolNode) m_toolNode->setVisible(false);
    onHideShadow(true);
}

bool HVRBuildingBtnMenu::autoClickKey(const std::string& key) {
    // Passes the stored guide values back in, so the lookup leaves them unchanged. Without a
    // usable button m_guideKey is not touched either.
    ControlButton* button = getGuideNode(key, m_guideNum, m_guideShowLight);
    if (!button) return false;
    // Must be set before the event is sent, because the button's handler reads it to take the
    // guided path through onGuidClick.
    m_guideKey = key;
    button->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    return true;
}

// Gives no button until the ring is open and visible at full scale, so the guide cannot point at
// one that is still growing. An unknown key, or "cd" while button 1 is hidden, also gives null and
// stores nothing.
ControlButton* HVRBuildingBtnMenu::getGuideNode(const std::string& key, int num, bool showLight) {
    if (!m_opened || !isVisible() || !m_toolNode || !m_toolNode->isVisible() || m_toolNode->getScale() < 1)
        return nullptr;
    int index = 0;
    if (key == "up") index = 1;
    else if (key == "cd") index = m_btn1Node && m_btn1Node->isVisible() ? 1 : 0;
    else if (key == "detail") index = 2;
    else if (key == "soldier" || key == "science" || key == "forge" || key == "equip" || key == "fix") index = 3;
    if (index == 0) return nullptr;
    // A successful lookup has this side effect: button 3 later hands both values to the soldier
    // dialogs.
    m_guideNum = num;
    m_guideShowLight = showLight;
    return getButton(index);
}

void HVRBuildingBtnMenu::onGuidClick() {
    const std::string key = m_guideKey;
    // Cleared before the handler is called. The handlers test this key first, so leaving it set
    // would send them back here without end.
    m_guideKey.clear();
    constexpr auto up = Control::EventType::TOUCH_UP_INSIDE;
    // The key decides, not the button tapped: with "detail" pending, a tap on button 5 runs button
    // 2. Any other non-empty key goes to button 3, which covers "soldier", "science", "forge",
    // "equip" and "fix".
    if (key == "up" || key == "cd") onBtn1Click(getButton(1), up);
    else if (key == "detail") onBtn2Click(getButton(2), up);
    else if (!key.empty()) onBtn3Click(getButton(3), up);
}
