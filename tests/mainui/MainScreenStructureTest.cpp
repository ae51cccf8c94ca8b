#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRNotificationCenter.h"
#include "mainui/MainScreenSupport.h"

using namespace engine;

namespace {

void post(const std::string& name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

}  // namespace

TEST_F(MainScreenTest, OneScreenIsMadeOnceAndPlacedOnceOnLevelThree) {
    HVRGameUI* first = ui();
    Node* avatar = first->m_UserNode.get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(ui(), first);
    EXPECT_EQ(ui()->m_UserNode.get(), avatar);  // the layout was not loaded again
    post("InitFinish");
    EXPECT_EQ(first->refreshInits(), 1);  // one init, one observer

    scenes()->addGUI();
    ASSERT_EQ(level3()->getChildrenCount(), 1u);
    EXPECT_EQ(level3()->getChildByTag(HVRSceneController::kGameUITag), first);
    EXPECT_TRUE(HVRGlobalData::shared()->hudCreated);
}

TEST_F(MainScreenTest, ObserversAndTimersLiveWhileOnStage) {
    HVRGameUI* gui = ui();
    gui->retain();
    gui->removeFromParent();
    post("InitFinish");
    post("msg_alliance_invites_data");
    post("msg_queue_add");
    EXPECT_EQ(gui->refreshInits(), 0);
    EXPECT_EQ(gui->allianceInviteRefreshes(), 0);
    const int rebuilds = gui->cropSceneUIs();
    step(1.0f, 3);
    const int ticks = gui->questRectTicks();

    level3()->addChild(gui);
    gui->release();
    post("InitFinish");
    EXPECT_EQ(gui->refreshInits(), 0);  // registered by init, gone with the first exit
    post("msg_alliance_invites_data");
    EXPECT_EQ(gui->allianceInviteRefreshes(), 1);
    post("msg_queue_add");
    EXPECT_EQ(gui->cropSceneUIs(), rebuilds + 1);
    // The one-second timers were off the stage and run again after coming back.
    step(1.05f, 2);
    EXPECT_EQ(gui->questRectTicks(), ticks + 2);
}

TEST_F(MainScreenTest, NothingObservesAfterPurge) {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    HVRGameUI* gui = ui();
    for (const std::string& name : HVRGameUI::observedNames()) EXPECT_TRUE(center->observerExisted(gui, name)) << name;
    scenes()->removeGUI();
    for (const std::string& name : HVRGameUI::observedNames()) EXPECT_FALSE(center->observerExisted(gui, name)) << name;
    EXPECT_FALSE(center->observerExisted(gui, std::string("InitFinish")));
    EXPECT_FALSE(HVRGlobalData::shared()->hudCreated);
    post("msg_alliance_invites_data");  // would reach a freed screen
    post("scene_changed");
    // A new screen is built on the next call.
    EXPECT_NE(ui()->m_UserNode.get(), nullptr);
}

TEST_F(MainScreenTest, HandlerTableResolvesTheLayoutsNamesOnly) {
    const std::vector<std::string> names = {
        "onAchievementClick", "onLoginRewardBtnClick", "onShowCountryView", "onGeneralGambleClick",
        "onGCMRewardClick", "onWorldFindClick", "onPopupReturnClick", "onCloseBtnClick", "onEquipBagBtnClick",
        "onEquipCrtBtnClick", "onCDExpansion", "onMailClick", "onActivityClick", "onVipBtnClick", "onFaceClick",
        "onStatusClick", "onWriteMailBtnClick", "onCancelDelMailClick", "onDelAllMailClick", "onDelMailOPClick",
        "onCloseNodeClick", "onDaibiBtnClick", "onJoinAllianceBtnClick", "onGotoInstallEqumClick"};
    HVRGameUI* gui = ui();
    for (const std::string& name : names) EXPECT_TRUE(gui->onResolveCCBCCControlSelector(gui, name)) << name;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              [&] {
                  std::vector<std::string> rows = hvr_bind::controlSelectorRows(gui, gui);
                  return std::set<std::string>(rows.begin(), rows.end());
              }());
    EXPECT_FALSE(gui->onResolveCCBCCControlSelector(gui, "onHomeClick"));
    EXPECT_FALSE(gui->onResolveCCBCCControlSelector(level3(), "onMailClick"));
    EXPECT_FALSE(gui->onResolveCCBCCMenuItemSelector(gui, "onMailClick"));
}

TEST_F(MainScreenTest, EveryMemberIsInTheLayoutAndAWrongNodeIsLoggedNotKept) {
    HVRGameUI* gui = ui();
    const std::vector<std::string> rows = hvr_bind::memberRows(gui, gui);
    const nlohmann::json layout =
        nlohmann::json::parse(FileUtils::getInstance()->getStringFromFile("ccbi/gameUI.ccbi"));
    std::set<std::string> members;
    std::vector<const nlohmann::json*> open = {&layout["root"]};
    while (!open.empty()) {
        const nlohmann::json* entry = open.back();
        open.pop_back();
        if (entry->contains("member")) members.insert((*entry)["member"].get<std::string>());
        if (entry->contains("children"))
            for (const nlohmann::json& child : (*entry)["children"]) open.push_back(&child);
    }
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()), members);
    EXPECT_EQ(rows.size(), members.size());
    // A row handed a node of another type keeps its holder empty.
    EXPECT_TRUE(gui->onAssignCCBMemberVariable(gui, "m_popupTitleName", Node::create()));
    EXPECT_EQ(gui->m_popupTitleName.get(), nullptr);
    gui->setPopupTitleName("Mail");  // used with the holder empty: no crash
    EXPECT_EQ(gui->getPopupTitleName(), "Mail");
    EXPECT_FALSE(gui->onAssignCCBMemberVariable(gui, "m_noSuchMember", Node::create()));
    EXPECT_FALSE(gui->onAssignCCBMemberVariable(level3(), "m_UserNode", Node::create()));
}
