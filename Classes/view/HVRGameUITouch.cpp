/*
 * Turns touches on the main game screen into actions and offers helpers for tutorial steps and
 * small visual effects. A press picks one screen area and stores its code; the release then acts
 * on that code, so the two handlers work as a pair sharing the start point and the target. A
 * release that has moved too far is dropped, except over the chat strip, where movement is itself
 * a command. The action taken is noted as a short string in m_lastTouchAction on many of the
 * paths. Tutorial code can reach the same click handlers by name, without a touch.
 */
#include <cmath>
#include <string>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRCityNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"
#include "controller/HVREnemyInfoController.h"
#include "view/dialog/HVRCityDefenseDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/activity/HVRExcitingEventsView.h"
#include "view/dialog/activity/HVRMonsterAttackUpDlg.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "view/dialog/hero/HVRUseSkillDlg.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"
#include "view/dialog/activity/HVRTimeRwdDlg.h"
#include "view/dialog/building/HVRTroopsDlg.h"
#include "view/dialog/chat/ChatView.h"
#include "view/dialog/HVRUseResToolDlg.h"

using namespace engine;
using namespace gameui;

namespace {
// Checked on each axis separately: a release 30 units away both across and up still counts as a
// tap, while 31 on one axis alone cancels it.
constexpr float kDragDistance = 30;
// Horizontal travel that turns a chat tap into a swipe. Exactly 20 units is still a tap.
constexpr float kSwipeDistance = 20;
constexpr int kResourceLightTag = 99995;
constexpr int kCityDefenceKey = 400000000;
constexpr int kWatchtowerType = 417000;
constexpr int kClickEffZ = 10000;
constexpr int kFakeMarchZ = 1000;
constexpr char kCommonRegion[] = "common";
// Values kept in m_touchTarget between press and release. kNone doubles as "no area hit", so no
// area may use 0. One code may serve several areas, as kWood does for both wood bars.
enum TouchCode {
    kNone = 0, kGoldBar = 1, kMail = 2, kVip = 4, kGamble = 5, kChat = 6, kHead = 7, kTask = 8, kWood = 9,
    kStone = 10, kFood = 11, kIron = 12, kWorld = 14, kStore = 16, kAlliance = 17, kConfig = 18, kGeneral = 19,
    kQuestRect = 20, kFave = 23, kRecharge = 24, kSkill = 26, kFire = 27, kNewUserHelp = 28, kWatch = 29,
    kKingsGift = 30, kGooglePlay = 33, kRepay = 34, kPower = 35, kAllianceHelp = 36, kGold = 37, kGoogleSign = 38,
    kAchievements = 39, kLeaderboards = 40, kGoogleEntry = 41, kSupport = 42, kForeGuide = 107, kOnlineReward = 108,
    kQianting = 109, kQuestClick = 110, kDailyActivities = 111,
};

// A node's bounding box is expressed in its parent's space, so the point is converted through the
// parent and not through the node itself. A null or detached node is never hit. Visibility isn't
// tested here, which is why the callers pair this check with their own shown() conditions.
bool inside(const Node* node, const Vec2& worldPoint) {
    if (!node || !node->getParent()) return false;
    const Vec2 local = node->getParent()->convertToNodeSpace(worldPoint);
    return node->getBoundingBox().containsPoint(local);
}

void screen(const char* name) { HVRGATrackingController::changeScreen(name, false); }

}  // namespace

// Returns true only when an area took the touch, with its code left in m_touchTarget for
// onTouchEnded.
bool HVRGameUI::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // Reset before the visibility check, so that a rejected press can't leave the previous target
    // behind.
    m_touchTarget = kNone;
    if (!isVisible()) return false;
    const bool bar = shown(m_mainControlNode.get());
    // During the new-player guide the area table is bypassed: the world button is the one target,
    // and it still needs the main control bar to be shown.
    if (HVRGuideController::getInstance()->isInNewGuide()) {
        if (bar && inside(m_world.get(), m_touchStart)) m_touchTarget = kWorld;
        return m_touchTarget != kNone;
    }
    const bool user = shown(m_UserNode.get());
    const bool row = shown(m_otherPartNode.get());
    const bool titleRes = shown(m_uiTitle.get()) && shown(m_uiTitle_res.get());
    // Worked out once and shared by the recharge, repay and forecast guide rows, which react only
    // while no dialog is open.
    const bool quietDialogs = noDialogOpen();
    // Row order is priority, because the loop below stops at the first match: where the quest
    // rectangle and the quest click sprite overlap, the rectangle wins as it is listed earlier.
    // Node pointers may be null here since inside() rejects them. When adding a row, place it
    // ahead of any larger area it overlaps, and put every visibility requirement into its
    // condition.
    const struct {
        int code;
        Node* node;
        bool condition;
    } areas[] = {
        {kGoldBar, m_goldBarNode.get(), !shown(m_woodBarNode.get())},
        {kMail, m_mailNode.get(), bar},
        {kVip, m_vipNode.get(), user && shown(m_vipNode.get()) && row && (shown(m_sprVip.get()) || shown(m_sprVipHui.get()))},
        {kGamble, m_generalGambleBtnHint.get(), bar},
        {kWood, m_woodBarNode.get(), user},
        {kHead, m_headTouchLayer.get(), row && user},
        {kChat, m_chatBG.get(), bar},
        {kTask, m_taskNode.get(), bar},
        {kStone, m_stoneBarNode.get(), user && shown(m_stoneBarNode.get())},
        {kFood, m_foodBarNode.get(), user},
        {kIron, m_ironBarNode.get(), user && shown(m_ironBarNode.get())},
        {kWorld, m_world.get(), bar},
        {kStore, m_bagNode.get(), bar},
        {kAlliance, m_allianceKuang.get(), bar},
        {kConfig, m_configSet.get(), bar},
        {kGeneral, m_general.get(), bar},
        {kQuestRect, m_questRecSpr.get(), shown(m_UIQuestNode.get())},
        {kFave, m_faveBG.get(), shown(m_faveNode.get())},
        {kRecharge, m_rechargeNode.get(), row && shown(m_rechargeNode.get()) && quietDialogs},
        {kSkill, m_skillNode.get(), bar && shown(m_skillNode.get())},
        {kFire, m_fireNode.get(), bar && shown(m_fireNode.get())},
        {kNewUserHelp, m_newuserHelpBG.get(), shown(m_newuserHelpNode.get())},
        {kWatch, m_watchNode.get(), bar && shown(m_watchNode.get())},
        {kKingsGift, m_kingsGiftNode.get(), bar && shown(m_kingsGiftNode.get())},
        {kGooglePlay, m_googlePlayNode.get(), shown(m_googlePlayNode.get())},
        {kRepay, m_repayNode.get(), row && shown(m_repayNode.get()) && quietDialogs},
        {kPower, m_powerTouchNode.get(), user && row},
        {kAllianceHelp, m_allianceHelpAll.get(), bar && shown(m_allianceHelpAll.get())},
        {kGold, m_gold_node.get(), shown(m_gold_node.get()) && shown(m_uiTitle.get())},
        {kStone, m_stoneBarNode2.get(), titleRes},
        {kWood, m_woodBarNode2.get(), titleRes},
        {kFood, m_foodBarNode2.get(), titleRes},
        {kIron, m_ironBarNode2.get(), titleRes},
        {kGold, m_nodeGoldIconTouch.get(), shown(m_nodeGoldIconTouch.get()) && shown(m_goldNewNode.get())},
        {kGoogleSign, m_google_sign.get(), shown(m_google_sign.get())},
        {kAchievements, m_achievements.get(), shown(m_achievements.get())},
        {kLeaderboards, m_leaderboards.get(), shown(m_leaderboards.get())},
        {kGoogleEntry, m_googleSprite.get(), shown(m_googleNode.get())},
        {kSupport, m_kefuHelpBG.get(), shown(m_kefuHelpBG.get())},
        {kForeGuide, m_foreGuideSpr.get(), shown(m_foreGuideNode.get()) && quietDialogs},
        {kOnlineReward, m_onlineReward0.get(), shown(m_onlineRewardNode.get())},
        {kQianting, m_qiantingIcon.get(), shown(m_qiantingNode.get())},
        {kQuestClick, m_questClickSpr.get(), shown(m_UIQuestNode.get())},
        {kDailyActivities, m_DailyActivitiesNode.get(), shown(m_DailyActivitiesNode.get())},
    };
    for (const auto& area : areas) {
        // The condition comes first, so no coordinates are converted for an area that is currently
        // switched off.
        if (!area.condition || !inside(area.node, m_touchStart)) continue;
        m_touchTarget = area.code;
        // Forgets the last claimed quest at the press itself, so this happens even if the release
        // is later dropped as a drag.
        if (area.code == kTask) m_claimedQuestId.clear();
        return true;
    }
    return false;
}

// Acts on the area chosen at the press. Cases that end in break go on to the shrinking of the
// sign-in prompt at the bottom, while those that return leave the prompt as it is. Keep that
// difference in mind when adding or changing a case.
void HVRGameUI::onTouchEnded(Touch* touch, Event*) {
    // Cleared before any early return, so a dropped drag reads as no action and not as the
    // previous one.
    m_lastTouchAction.clear();
    // Placed ahead of the distance test so that it also runs for a release that is then dropped.
    onCancelMoveBuild();
    const Vec2 end = touch->getLocation();
    // Chat is exempt because its swipes need travel: a 50 unit swipe would otherwise be thrown
    // away here before the chat case could read its direction.
    if (m_touchTarget != kChat &&
        (std::fabs(end.x - m_touchStart.x) > kDragDistance || std::fabs(end.y - m_touchStart.y) > kDragDistance))
        return;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Shared by all resource bars; the action string is the only thing that differs. Opening the
    // dialog also removes the child with the resource light tag from the parent, if there is a
    // parent.
    auto resourceDialog = [this](const char* action) {
        screen("Rsrcbar");
        playSound("ui_confirm");
        openInView(HVRUseResToolDlg::create());
        if (Node* container = getParent()) container->removeChildByTag(kResourceLightTag);
        m_lastTouchAction = action;
    };
    // Opens the resource dialog only from the given main city level upward. With an unlock level
    // of 10, level 9 shows a three second hint and records "stone_locked", while level 10 opens
    // the dialog and records "stone". Capturing by reference is fine because the lambda is used
    // only within this call.
    auto lockedResource = [&](const char* action, int unlockLevel, const char* hintKey) {
        if (city->getMainCityLv(true) < unlockLevel) {
            screen("Rsrcbar");
            playSound("ui_confirm");
            HVRCommonUtils::flyHintWithDefault(
                "", "", HVRRecordHelpers::text(hintKey, {HVRRecordHelpers::text("12900020"), std::to_string(unlockLevel)}),
                0, 3.0f);
            m_lastTouchAction = std::string(action) + "_locked";
            return;
        }
        resourceDialog(action);
    };
    switch (m_touchTarget) {
    case kGoldBar:
    case kGold:
        clickBuyButton();
        m_lastTouchAction = "gold";
        break;
    case kMail:
        screen("Mail");
        // Both the host switch and the mail controller must agree before the host's channel list
        // is used; if either says no, the in-game mail opens.
        if (ChatServiceTarvel::enableNativeMail && HVRMailController::getInstance()->getIsNewMailListEnable()) {
            ChatServiceTarvel::showChannelListFrom2dx(false);
            m_lastTouchAction = "mail_host";
        } else {
            onMailClick();
            m_lastTouchAction = "mail";
        }
        break;
    case kVip:
        screen("VIP");
        onVipBtnClick();
        m_lastTouchAction = "vip";
        break;
    case kGamble:
        // Most areas accept a release slightly outside their edge as long as it is within the drag
        // limit. This one requires the finger to still be on the button.
        if (inside(m_generalGambleBtnHint.get(), end)) onGeneralGambleClick();
        break;
    case kWood: resourceDialog("wood"); break;
    case kFood: resourceDialog("food"); break;
    case kStone: lockedResource("stone", city->stoneOpenLevel(), "102208"); break;
    case kIron: lockedResource("iron", city->ironOpenLevel(), "102210"); break;
    case kHead:
        screen("PInfo");
        onFaceClick();
        m_lastTouchAction = "head";
        break;
    case kChat: {
        screen("Chat");
        // A swipe that leaves the chat strip does nothing beyond the screen report above and the
        // prompt shrinking below.
        if (!inside(m_chatBG.get(), end)) break;
        // The sign gives the direction: a press at x 100 released at 130 yields 30 and switches to
        // the country icon, a release at 70 yields -30 and takes the alliance branch, and a
        // release at 110 is a plain tap.
        const float dx = end.x - m_touchStart.x;
        if (dx > kSwipeDistance) {
            if (m_countryIcon) m_countryIcon->setVisible(true);
            if (m_allianceIcon) m_allianceIcon->setVisible(false);
            m_lastTouchAction = "chat_country";
        } else if (dx < -kSwipeDistance) {
            // Only alliance members get the alliance icon. For others the same left swipe leads to
            // chat itself, on the host side or in the game depending on the switch.
            if (HVRGlobalData::shared()->playerInfo.isInAlliance()) {
                if (m_countryIcon) m_countryIcon->setVisible(false);
                if (m_allianceIcon) m_allianceIcon->setVisible(true);
                m_lastTouchAction = "chat_alliance";
            } else if (ChatServiceTarvel::enableNativeChat) {
                // The host's chat screen opens once while it shows; the sign-in prompt stays.
                if (!ChatServiceTarvel::isChatShowing) m_chatActivityShown = false;
                if (m_chatActivityShown) return;
                m_chatActivityShown = true;
                m_lastTouchAction = "chat_host";
                return;
            } else {
                openInView(ChatView::create());
                m_lastTouchAction = "chat";
            }
        } else {
            m_lastTouchAction = "chat_tap";
        }
        break;
    }
    case kTask:
        showQuest();
        m_lastTouchAction = "quests";
        break;
    case kWorld:
        // The same area serves as world and home button; whether the home picture is showing
        // decides which way the tap goes.
        if (shown(m_homeBack.get())) {
            OnHomeBackBtnClick();
            screen("Home");
            m_lastTouchAction = "home";
        } else {
            onWorldBtnClick();
            joinGuidePlaying = false;
            // Puts the moving invitation back to its resting place. Its actions are stopped first,
            // as a running move would otherwise carry on and shift it away from the position set
            // here.
            if (m_moveNode) {
                m_moveNode->stopAllActions();
                if (m_kuangnode) {
                    if (m_invite) m_invite->setString("");
                    m_moveNode->setPosition(-130, 0);
                }
            }
            screen("World");
            m_lastTouchAction = "world";
        }
        break;
    case kStore: onStoreBtnClick(); m_lastTouchAction = "store"; break;
    case kAlliance:
        screen("Alliance");
        m_lastTouchAction = "alliance";
        break;
    case kConfig: onConfigSetBtnClick(); m_lastTouchAction = "config"; break;
    case kQuestRect: {
        HVRGuideController* guide = HVRGuideController::getInstance();
        if (guide->isInNewGuideFakeTask()) {
            guide->setInNewGuideFakeTask(false);
            onQuestStateUpdate(nullptr);
            postGuide("UI_target");
            m_lastTouchAction = "quest_fake";
            return;
        }
        if (isCurrentQuestComplete()) {
            playSound("city_mission_complete");
            // Stored before the reward is requested, so the id is already in place while that
            // request is being handled.
            m_claimedQuestId = m_currentQuestId;
            HVRTaskController::getInstance()->getReward(m_currentQuestId);
            postGuide("UI_target");
            postGuide("AC_reward");
            guide->setInQuestGuide(false);
            screen("QuestGetrwrds");
            m_lastTouchAction = "quest_reward";
        } else {
            onClickTarget();
            playSound("city_mission_hint");
            screen("Quest");
            m_lastTouchAction = "quest_target";
        }
        break;
    }
    case kFave: onFaveBtnClick(); break;
    case kRecharge:
        onRechargeBtnClick();
        screen("Gift");
        m_lastTouchAction = "recharge";
        break;
    case kSkill:
        playSound("ui_confirm");
        HVRDialogController::getInstance()->addDialog(HVRUseSkillDlg::create(), false, true);
        m_lastTouchAction = "skill";
        break;
    case kFire:
        openInView(HVRCityDefenseDlg::create(kCityDefenceKey));
        screen("Fire");
        m_lastTouchAction = "fire";
        break;
    case kNewUserHelp:
        HVRCommonUtils::showHelpShiftFAQSimple();
        // Runs once, half a second after the FAQ is requested. The string is the key under which
        // this timer is registered on the node.
        scheduleOnce([this](float) { showHideNewUserHelpDialog(); }, 0.5f, "HVRGameUI::showHideNewUserHelpDialog");
        screen("HnSQmark");
        break;
    case kWatch: {
        bool zombies = false;
        // Goes through the whole list; a single zombie attack among several entries is enough, and
        // an empty list leaves the flag false.
        for (const HVRSafeObject<HVREnemyInfo>& entry : HVREnemyInfoController::getInstance()->getList())
            zombies = zombies || entry->type == HVREnemyInfo::kTypeZombieAttack;
        // The zombie dialog needs both a zombie attack in the list and the stored zombieGuide
        // check to pass. Failing either one leads to the ordinary enemy list.
        if (zombies && !UserDefault::getInstance()->getStringForKey("zombieGuide", "").empty()) {
            if (m_frameEffNode) m_frameEffNode->stopAllActions();
            HVRDialogController::getInstance()->addDialog(HVRMonsterAttackUpDlg::create(), true, true);
            m_lastTouchAction = "zombie_warning";
        } else {
            openInView(HVREnemyInfoListDlg::create(city->getMaxLvBuildByType(kWatchtowerType, 999)));
            m_lastTouchAction = "watch";
        }
        screen("Alert");
        break;
    }
    case kKingsGift:
        openInView(ManagerKingdomView::create());
        m_lastTouchAction = "kingdom";
        break;
    case kRepay:
        openInView(HVRExcitingEventsView::create());
        m_lastTouchAction = "events";
        break;
    case kPower:
        // In the common region the tap opens nothing and the recorded action stays empty, yet the
        // case still returns early and leaves the prompt alone.
        if (HVRGlobalData::shared()->publishRegion != kCommonRegion) {
            openInView(HVRTroopsDlg::create(0));
            screen("Power");
            m_lastTouchAction = "power";
        }
        return;  // the sign-in prompt stays after the troops overview
    case kAllianceHelp:
        openInView(HVRAllianceHelpDlg::create());
        screen("Alliancehelp");
        m_lastTouchAction = "alliance_help";
        break;
    case kGoogleSign:
        // One button toggles the account: the current connection state decides between signing out
        // and signing in.
        if (HVRDevice::isConnected_Platform(0)) {
            HVRDevice::logout_Platform(0);
            m_lastTouchAction = "sign_out";
        } else {
            HVRDevice::login_Platform(0);
            m_lastTouchAction = "sign_in";
        }
        break;
    case kGoogleEntry:
        // The scale doubles as the open state. Exactly 1 means fully open, so the tap closes it;
        // at 0, or at 0.5 halfway through an animation, the tap opens it instead.
        if (m_googleSubNode && m_googleSubNode->getScale() == 1.0f) {
            m_googleSubNode->stopAllActions();
            m_googleSubNode->runAction(ScaleTo::create(0.3f, 0));
            m_lastTouchAction = "sign_in_prompt_hide";
        } else {
            showGoogleLogin();
            m_lastTouchAction = "sign_in_prompt_show";
        }
        break;
    case kSupport:
        UserDefault::getInstance()->setIntegerForKey("SWITCH_KEFU_SHOW", 1);
        HVRCommonUtils::showHelpShiftFAQSimple();
        m_lastTouchAction = "support";
        break;
    case kForeGuide: onForeGuideClick(); m_lastTouchAction = "forecast_guide"; break;
    case kOnlineReward:
        // Checked again because the node may have been hidden between press and release.
        if (shown(m_onlineRewardNode.get())) {
            HVRDialogController::getInstance()->addDialog(HVRTimeRwdDlg::create(), true, true);
            m_lastTouchAction = "online_reward";
        }
        break;
    case kQuestClick:
        // Besides being visible, the quest area only works in the city scene; in another scene the
        // tap is ignored.
        if (shown(m_UIQuestNode.get()) && currentSceneId() == HVRSceneController::kCitySceneId) {
            showQuest();
            m_lastTouchAction = "quests";
        }
        break;
    case kDailyActivities:
        if (shown(m_DailyActivitiesNode.get())) {
            // Clears whatever is open first, so the sign-in view or the confirmation doesn't end
            // up stacked on older dialogs.
            HVRDialogController::getInstance()->removeAllDialog();
            if (HVRGlobalData::shared()->playerInfo.isInAlliance()) {
                openInView(HVRAllianceSignDlg::create(1, true));
                m_lastTouchAction = "alliance_sign";
            } else {
                // The confirmation's answer joins an alliance through the side entries.
                HVRYesNoDlg::show(HVRRecordHelpers::text("101158"), std::function<void()>([] {}), 0);
                m_lastTouchAction = "daily_confirm";
            }
        }
        break;
    default: break;
    }
    // The sign-in prompt shrinks away after every other area.
    if (m_touchTarget != kGoogleEntry && m_googleSubNode && m_googleSubNode->getScale() > 0) {
        m_googleSubNode->stopAllActions();
        m_googleSubNode->runAction(ScaleTo::create(0.1f, 0));
    }
}

// Finds the node a guide step points at by an exact, case-sensitive name. Several names may share
// a node, as "SC2_out" and "UI_back" do. An unknown name gives null, and so does a known one whose
// node isn't set, so callers must check the result.
Node* HVRGameUI::getNodeByIndex(const std::string& name) const {
    const struct {
        const char* name;
        Node* node;
    } anchors[] = {
        {"UI_world_go", m_world.get()},          {"UI_world_back", m_homeBack.get()},
        {"UI_achievement", m_quest.get()},       {"UI_goods", m_bagNode.get()},
        {"UI_mail", m_allianceBG.get()},         {"UI_target", m_questBG.get()},
        {"UI_target2", m_quest.get()},           {"SC2_out", m_popupReturnBtn.get()},
        {"UI_alliance", m_allianceKuang.get()},  {"UI_back", m_popupReturnBtn.get()},
    };
    for (const auto& anchor : anchors)
        if (name == anchor.name) return anchor.node;
    return nullptr;
}

// Performs a guide step's click directly, without touch state: m_touchTarget isn't read, and no
// drag test applies. Names not listed here are ignored silently.
void HVRGameUI::autoClickByIndex(const std::string& name) {
    if (name == "UI_world_go") {
        onWorldBtnClick();
    } else if (name == "UI_world_back") {
        OnHomeBackBtnClick();
    } else if (name == "UI_back") {
        onPopupReturnClick();
    } else if (name == "UI_target") {
        HVRGuideController* guide = HVRGuideController::getInstance();
        // Outside the fake task this step does nothing, so a repeated call after the flag is
        // cleared can't post the guide event twice.
        if (!guide->isInNewGuideFakeTask()) return;
        guide->setInNewGuideFakeTask(false);
        onQuestStateUpdate(nullptr);
        postGuide("UI_target");
    }
}

// Creates the layer on first use and reuses it afterwards. It becomes a child of this node, with a
// z order high enough to draw above siblings such as the march holder at 1000.
Node* HVRGameUI::getClickEffLayer() {
    if (!m_clickEffLayer) {
        m_clickEffLayer = Node::create();
        addChild(m_clickEffLayer, kClickEffZ);
    }
    return m_clickEffLayer;
}

// Builds one short-lived glow out of up to three particles, groups them under a single holder and
// schedules its removal. The holder is tagged with the number of children present beforehand, so
// the first glow on an empty layer gets tag 0.
void HVRGameUI::showClickEff(const Vec2& point) {
    Node* layer = getClickEffLayer();
    const int tag = static_cast<int>(layer->getChildrenCount());
    HVRParticleController::initParticle();
    Node* holder = nullptr;
    for (const char* name : {"UIGlow_1", "UIGlow_2", "UIGlow_3"}) {
        SelfParticle* glow = HVRParticleController::createParticle(name, point);
        // A particle that can't be created is skipped. The batch is made from the first one that
        // succeeds, so a missing first glow doesn't lose the other two.
        if (!glow) continue;
        if (!holder) holder = HVRParticleController::createParticleBatch(glow);
        if (holder) holder->addChild(glow);
    }
    if (!holder) holder = Node::create();  // without the effect sheet the glow is an empty holder
    holder->setTag(tag);
    layer->addChild(holder);
    // The delay runs on the holder itself, so it ends with the holder if that is removed earlier.
    // The lambda carries only the tag, wrapped in an Integer because delClickEff takes a Ref, and
    // keeps no pointer to the holder.
    holder->runAction(Sequence::create(
        {DelayTime::create(0.2f), CallFunc::create([this, tag] { delClickEff(Integer::create(tag)); })}));
}

// Null or an object of another type is ignored. The member is used directly and not through
// getClickEffLayer, which would create a layer merely to remove something from it.
void HVRGameUI::delClickEff(Ref* object) {
    auto* tag = dynamic_cast<Integer*>(object);
    if (tag && m_clickEffLayer) m_clickEffLayer->removeChildByTag(tag->getValue(), true);
}

bool HVRGameUI::canShowClickColor() { return HVRGlobalData::shared()->publishRegion != kCommonRegion; }

// Shows a pulsing frame around the whole window. Earlier content is cleared first, so repeated
// calls replace the frame and never stack several. If the picture can't be loaded, the node is
// left empty.
void HVRGameUI::showGuideRedFrame() {
    if (!m_frameEffNode) return;
    m_frameEffNode->stopAllActions();
    m_frameEffNode->removeAllChildren();
    Scale9Sprite* frame = Scale9Sprite::create("Spine/Single/red_frame_test.png");
    if (!frame) return;
    const Size window = Director::getInstance()->getWinSize();
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Size and scale cancel out to fill the window while the picture's borders come out 20 times
    // thicker: a 1280 by 720 window gives a content size of 64 by 36, drawn at 1280 by 720. Change
    // both factors together.
    frame->setScale(20);
    frame->setContentSize(Size(window.width / 20, window.height / 20));
    // Starts invisible so the first fade begins smoothly. One pulse takes two seconds, up to
    // opacity 200 and back to 0, and repeats until the frame is removed.
    frame->setOpacity(0);
    m_frameEffNode->addChild(frame);
    frame->runAction(RepeatForever::create(Sequence::create({FadeTo::create(1.0f, 200), FadeTo::create(1.0f, 0)})));
}

void HVRGameUI::removeGuideRedFrame() {
    if (!m_frameEffNode) return;
    m_frameEffNode->stopAllActions();
    m_frameEffNode->removeAllChildren();
}

// The tip and the hand are checked separately, so a layout that has only one of them still shows
// it. hideHomeBtnGuideLight reverses this.
void HVRGameUI::showHomeBtnGuideLight() {
    if (m_home_back_tip) m_home_back_tip->setVisible(true);
    if (m_guideHand) m_guideHand->setVisible(true);
}

void HVRGameUI::hideHomeBtnGuideLight() {
    if (m_home_back_tip) m_home_back_tip->setVisible(false);
    if (m_guideHand) m_guideHand->setVisible(false);
}

// Places the given node where the queue sits, or at this node's origin when there is no queue
// node. With a null argument an empty holder is still added.
void HVRGameUI::addFakeMarchCD(Node* node) {
    Node* holder = Node::create();
    if (m_queueNode) holder->setPosition(m_queueNode->getPosition());
    addChild(holder, kFakeMarchZ);
    if (node) holder->addChild(node);
}

// Pulses the store button for one second in total: down to 0.8, up to 1.2, down to 0.8 and back to
// 1. Ending at 1 restores the normal size whatever scale it started from.
void HVRGameUI::storeScale() {
    if (!m_store) return;
    m_store->runAction(Sequence::create({ScaleTo::create(0.2f, 0.8f), ScaleTo::create(0.3f, 1.2f),
                                         ScaleTo::create(0.3f, 0.8f), ScaleTo::create(0.2f, 1.0f)}));
}
