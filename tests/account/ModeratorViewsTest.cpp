#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "account/SettingsPickerFixture.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRModController.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/setting/MODContactView.h"
#include "view/dialog/setting/MODView.h"

using namespace engine;
using nlohmann::json;

namespace {

class ModeratorViewsTest : public SettingsPickerFixture {
protected:
    void SetUp() override {
        SettingsPickerFixture::SetUp();
        for (const char* cmd : {"mod.choose", "modlang.list.get", "mod.get.gold.info", "mod.get.gold", "mod.search.user",
                                "mod.search.mod", "mod.set"})
            scriptReply(cmd);
        HVRModController::purgeData();
    }
    MODContactView* openContact() {
        MODContactView* view = openInView(MODContactView::create());
        settle();
        return view;
    }
    MODView* openPanel() {
        auto* view = new MODView();
        view->autorelease();
        EXPECT_TRUE(view->init());
        openInView(view);
        settle();
        return view;
    }
    static Node* flagOf(MODContactView* view) { return view->getLanNode()->getChildByTag(MODContactView::kFlagTag); }
    // The cells of the language grid.
    static std::vector<MODLanguageViewCell*> gridCells(MODLanguageView2* grid) {
        std::vector<MODLanguageViewCell*> cells;
        for (Node* holder : grid->getScrollView()->getContainer()->getChildren())
            for (Node* child : holder->getChildren())
                if (auto* cell = dynamic_cast<MODLanguageViewCell*>(child)) cells.push_back(cell);
        return cells;
    }
    static std::vector<std::string> listedNames(MODManagerPopUpView* popUp) {
        std::vector<std::string> names;
        for (Node* child : popUp->getModList()->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<MODCell*>(child)) names.push_back(cell->getNameText()->getString());
        return names;
    }
    static void setKingdoms(const std::vector<std::pair<int, std::string>>& kingdoms) {
        auto& list = HVRWorldController::getInstance()->serverList;
        list.clear();
        for (const auto& [id, name] : kingdoms) {
            HVRServerListInfo info;
            info.id = id;
            info.name = name;
            list.push_back(info);
        }
    }
};

// With nothing stored the contact view flies the English flag and asks for an English moderator;
// the answer opens the moderator conversation (type 23) with the moderator it names.
TEST_F(ModeratorViewsTest, TheContactAsksForTheStoredLanguageAndOpensTheModeratorConversation) {
    MODContactView* view = openContact();
    EXPECT_EQ(MODContactView::storedLanguage(), "en");
    EXPECT_EQ(getStringByType("en", 0), "GbUs");
    EXPECT_NE(flagOf(view), nullptr);
    view->onClickSendMail();
    ASSERT_TRUE(sentTimes("mod.choose", 1));
    EXPECT_EQ(lastSent("mod.choose"), (json{{"lang", "en"}}));
    const auto& opened = HVRMailController::getInstance()->getOpenedConversations();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().title, "Keeper");
    EXPECT_EQ(opened.back().uid, "m77");
    EXPECT_EQ(opened.back().text, "en");
    EXPECT_EQ(opened.back().type, 23);

    // A refusal shows its text and opens nothing.
    const size_t before = opened.size();
    scriptError("mod.choose");
    removeHintCards();
    view->onClickSendMail();
    ASSERT_TRUE(sentTimes("mod.choose", 2));
    EXPECT_EQ(shownHintText(), "[132050]");
    EXPECT_EQ(HVRMailController::getInstance()->getOpenedConversations().size(), before);
}

// The grid shows one cell per entry with a "lang" (an unknown code without name or flag); a
// choice is stored, flies at once on the contact view and goes back to it.
TEST_F(ModeratorViewsTest, AGridChoiceIsStoredAndFlownOnTheContactView) {
    MODContactView* view = openContact();
    ASSERT_EQ(view->getLanguageList()->count(), 4u);
    view->onClickLanBtn();
    pumpFrames(3);
    auto* grid = dynamic_cast<MODLanguageView2*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(grid, nullptr);
    std::vector<MODLanguageViewCell*> cells = gridCells(grid);
    ASSERT_EQ(cells.size(), 4u);
    std::vector<std::string> names;
    for (MODLanguageViewCell* cell : cells) names.push_back(cell->getNameLabel()->getString());
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Indonesia", "简体中文", ""}));

    EXPECT_TRUE(tapCell(cells[1], cells[1]->getIconBG()));
    pumpFrames(10);
    EXPECT_EQ(MODContactView::storedLanguage(), "ms");
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), view);
    EXPECT_NE(flagOf(view), nullptr);
    EXPECT_EQ(getStringByType("ms", 0), "ID");
    EXPECT_EQ(getStringByType("zh-Hans", 1), getStringByType("zh_CN", 1));
    EXPECT_EQ(getStringByType("en", 2), "");
}

// A "langlist" that is no array, or holds no entry with "lang", gives no cells; a refused list
// shows its text and the language button does nothing.
TEST_F(ModeratorViewsTest, ABadLanguageListGivesNoCells) {
    const std::vector<json> replies = {{{"langlist", "en"}}, {{"langlist", json::array({json{{"code", "en"}}, 5})}},
                                       {{"other", 1}}};
    for (const json& reply : replies) {
        SCOPED_TRACE(reply.dump());
        server.setReply("modlang.list.get", reply);
        MODContactView* view = openContact();
        view->onClickLanBtn();
        pumpFrames(3);
        if (auto* grid = dynamic_cast<MODLanguageView2*>(HVRDialogController::getInstance()->getCurrentDialog())) {
            EXPECT_TRUE(gridCells(grid).empty());
        }
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
    scriptError("modlang.list.get");
    removeHintCards();
    MODContactView* view = openContact();
    EXPECT_EQ(shownHintText(), "[132051]");
    view->onClickLanBtn();
    pumpFrames(3);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), view);
}

// The introduction needs a main building above level 9; the support button opens the desk's own
// conversation in the host.
TEST_F(ModeratorViewsTest, TheIntroductionWaitsForLevelTenAndSupportOpensTheConversation) {
    MODContactView* view = openContact();
    data()->buildings[HVRBuildingController::kMainBuildingKey].level = 9;
    removeHintCards();
    view->onClickIntro();
    pumpFrames(3);
    EXPECT_EQ(shownHintText(), "[132034]");
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), view);
    data()->buildings[HVRBuildingController::kMainBuildingKey].level = 10;
    view->onClickIntro();
    pumpFrames(3);
    auto* intro = dynamic_cast<IntroPopUpView*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getScrollView()->getContainer()->getChildrenCount(), 9u);

    takeHostCalls();
    view->onClickMailBtn();
    EXPECT_EQ(callsOf(takeHostCalls(), "showConversation").size(), 1u);
}

// Before the gold info the button is off and no time shows; 3725 s ahead the countdown shows with
// the amount; from the payment time on the button is on and one claim goes out per opening.
TEST_F(ModeratorViewsTest, TheGoldIsClaimedOnceFromThePaymentTime) {
    server.setDelay("mod.get.gold.info", 400);
    auto* view = new MODView();
    view->autorelease();
    ASSERT_TRUE(view->init());
    openInView(view);
    EXPECT_FALSE(view->getRewardButton()->isEnabled());
    EXPECT_EQ(view->getTimeText()->getString(), "");
    view->onClickReward();
    settle();
    EXPECT_TRUE(framesOf("mod.get.gold").empty()) << "no claim before the figures";
    EXPECT_EQ(HVRModController::getInstance()->getGoldAmount(), 350);
    EXPECT_FALSE(view->getRewardButton()->isEnabled());
    EXPECT_EQ(view->getTimeText()->getString(), "[132006 01:02:05 350]");

    HVRClock::setDeviceTime(kNow + 3725);  // the payment time itself
    pumpFrames(2);
    EXPECT_TRUE(view->getRewardButton()->isEnabled());
    EXPECT_EQ(view->getTimeText()->getString(), "");
    data()->playerInfo.gold = 1000;
    view->onClickReward();
    view->onClickReward();
    ASSERT_TRUE(sentTimes("mod.get.gold", 1));
    settle();
    EXPECT_EQ(framesOf("mod.get.gold").size(), 1u);
    EXPECT_EQ(data()->playerInfo.gold, 1350);
    EXPECT_EQ(framesOf("mod.get.gold.info").size(), 2u) << "the claim asks for the figures again";
    view->onClickReward();
    pumpFrames(3);
    EXPECT_EQ(framesOf("mod.get.gold").size(), 1u);
}

// A refused claim reaches the view, which lets the next tap claim again; a claim answered without
// "gold" leaves the player's gold alone.
TEST_F(ModeratorViewsTest, ARefusedClaimMayBeTriedAgain) {
    HVRModController::getInstance();
    server.setReply("mod.get.gold.info", {{"lastModGoldGetTime", "abc"}, {"modGoldAmount", "x"}});
    MODView* view = openPanel();
    EXPECT_EQ(HVRModController::getInstance()->getGoldAmount(), 0);
    EXPECT_TRUE(view->getRewardButton()->isEnabled());
    scriptError("mod.get.gold");
    removeHintCards();
    view->onClickReward();
    ASSERT_TRUE(sentTimes("mod.get.gold", 1));
    EXPECT_EQ(shownHintText(), "[132052]");
    EXPECT_FALSE(view->isRewardRequested());

    server.setReply("mod.get.gold", json::object());
    data()->playerInfo.gold = 777;
    view->onClickReward();
    ASSERT_TRUE(sentTimes("mod.get.gold", 2));
    EXPECT_EQ(data()->playerInfo.gold, 777);
}

// Management is offered to gmFlag 4 only.
TEST_F(ModeratorViewsTest, OnlyGmFlagFourSeesTheManagementButtons) {
    for (const auto& [flag, shown] : std::vector<std::pair<int, bool>>{{2, false}, {5, false}, {4, true}}) {
        SCOPED_TRACE(flag);
        data()->playerInfo.gmFlag = flag;
        MODView* view = openPanel();
        EXPECT_EQ(view->getManagerButton()->isVisible(), shown);
        EXPECT_EQ(view->getListButton()->isVisible(), shown);
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

// The grid's first kingdom is selected once, without a touch; the list skips entries that are no
// dictionaries; another kingdom touched on the list tab is asked for in turn.
TEST_F(ModeratorViewsTest, TheFirstKingdomIsListedOnceAndTouchesSelectOthers) {
    setKingdoms({{3, "K3"}, {5, "K5"}, {8, "K8"}, {9, "K9"}});
    MODManagerPopUpView* popUp = openInView(MODManagerPopUpView::create(1));
    ASSERT_TRUE(sentTimes("mod.search.mod", 1));
    EXPECT_EQ(lastSent("mod.search.mod"), (json{{"serverId", 3}}));
    EXPECT_EQ(HVRModController::getInstance()->getSelectedKingdom(), 3);
    EXPECT_EQ(listedNames(popUp), (std::vector<std::string>{"Warden", "Ranger"}));
    popUp->showTab(0);
    popUp->showTab(1);
    pumpFrames(3);
    EXPECT_EQ(framesOf("mod.search.mod").size(), 1u);

    HVRSafeObject<ServerCell> second(dynamic_cast<ServerCell*>(popUp->gridAtIndex(popUp->getGrid(), 1)));
    ASSERT_TRUE(second);
    popUp->gridTouched(popUp->getGrid(), second.get());
    ASSERT_TRUE(sentTimes("mod.search.mod", 2));
    EXPECT_EQ(lastSent("mod.search.mod"), (json{{"serverId", 5}}));
    EXPECT_FALSE(second->getButton()->isEnabled());
    EXPECT_EQ(popUp->gridAtIndex(popUp->getGrid(), 4), nullptr);

    popUp->showTab(0);
    popUp->gridTouched(popUp->getGrid(), second.get());
    pumpFrames(3);
    EXPECT_EQ(framesOf("mod.search.mod").size(), 2u) << "the appointment tab ignores the grid";
}

// An empty name or a kingdom that reads as 0 stops the search and the appointment; a found player
// is appointed by its own server and uid.
TEST_F(ModeratorViewsTest, TheSearchChecksItsBoxesAndTheAppointmentUsesTheFoundPlayer) {
    struct Case {
        const char* name;
        const char* kingdom;
        const char* hint;
    };
    const Case cases[] = {{"", "3", "[132014]"}, {"Ann", "", "[132013]"}, {"Ann", "0", "[132013]"},
                          {"Ann", "abc", "[132013]"}, {"", "0", "[132014]"}};
    MODManagerPopUpView* popUp = openInView(MODManagerPopUpView::create(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.kingdom);
        popUp->getNameBox()->setText(c.name);
        popUp->getKingdomBox()->setText(c.kingdom);
        removeHintCards();
        popUp->onClickSearch();
        EXPECT_EQ(shownHintText(), c.hint);
    }
    popUp->onClickAssignment();
    pumpFrames(3);
    EXPECT_TRUE(framesOf("mod.search.user").empty());
    EXPECT_TRUE(framesOf("mod.set").empty());

    popUp->getNameBox()->setText("Ann");
    popUp->getKingdomBox()->setText("12x");
    popUp->onClickSearch();
    ASSERT_TRUE(sentTimes("mod.search.user", 1));
    EXPECT_EQ(lastSent("mod.search.user"), (json{{"serverId", 12}, {"name", "Ann"}}));
    ASSERT_NE(popUp->getFoundPlayer(), nullptr);
    EXPECT_TRUE(popUp->getInfoNode()->isVisible());
    popUp->onClickAssignment();
    ASSERT_TRUE(sentTimes("mod.set", 1));
    EXPECT_EQ(lastSent("mod.set"), (json{{"serverId", 3}, {"uid", "u501"}}));
    EXPECT_EQ(MODManagerPopUpView::kingdomNumber("99999999999"), 2147483647);
}

}  // namespace
