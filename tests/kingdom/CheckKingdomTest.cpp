/*
 * Checks the kingdom view that shows the throne and its offices, with a test server supplying the
 * officer list. Each test sets the viewed server, opens the view through the shared helper, waits
 * for the request and then compares the labels, cells and dialogs that result. Taps are fed
 * straight into the view's touch handlers at the centre of a node.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "kingdom/KingdomFixture.h"
#include "support/LocalTables.h"
#include "view/dialog/kingdom/CheckKingdomView.h"
#include "view/dialog/kingdom/KingdomOfficalsCell.h"
#include "view/dialog/kingdom/KingdomRemoveAppointView.h"
#include "view/dialog/kingdom/KingsGiftView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The kingdom as others see it, at home or visited, against the development server.
class CheckKingdomTest : public KingdomRoadTest {
protected:
    void SetUp() override {
        KingdomRoadTest::SetUp();
        loadLocalTables((std::string(kingdomTexts()) + "110025=110025 {1}\n110077=Vacant\n110302=110302\n").c_str(),
                        officeDatabase(17).c_str());
    }
    CheckKingdomView* open(const json& reply) {
        // The reply is put in place and the earlier requests are counted before the view is
        // created, since creating it may already send the request. Waiting for before + 1 then
        // ignores requests from earlier cases.
        server.setReply("kingdom.officers", reply);
        const size_t before = framesOf("kingdom.officers").size();
        CheckKingdomView* view = CheckKingdomView::create(0);
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        EXPECT_TRUE(waitFor("kingdom.officers", before + 1));
        return view;
    }
    static void tapGiftArea(CheckKingdomView* view) { tapCentre(view, view->getGiftArea()); }
    static void tapCentre(CheckKingdomView* view, Node* area) {
        // The touch needs world coordinates, so the centre is converted from the area's own space
        // and stays right wherever the area sits in the dialog.
        const Vec2 at = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        Touch touch;
        touch.setTouchInfo(0, at, true);
        // The begin handler must accept the touch before the end handler is called. A failure here
        // leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(view->onTouchBegan(&touch, nullptr));
        view->onTouchEnded(&touch, nullptr);
    }
};

TEST_F(CheckKingdomTest, AVisitedKingdomIsAskedByItsIdAndShowsNoGifts) {
    struct Case {
        const char* name;
        int viewed;
        json reply;
        std::string title, king, alliance;
        bool gifts;
    };
    // The name has 25 letters and is shown as its first 19 followed by three dots.
    const json king = {{"positionId", 216000}, {"uid", "k-1"}, {"name", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
                       {"pic", "g012"}, {"alliancename", "Northern Watch"}, {"abbr", "NW"}};
    // Without a kingdom name the title falls back to a number sign and the server id, as in #7.
    // With nobody on the throne, Vacant fills the {1} of text 110025 and the alliance stays empty.
    // Gifts appear for server 1 and not for server 7.
    const std::vector<Case> cases = {
        {"visited, no name", 7, {{"officers", {king}}}, "110023 #7", "ABCDEFGHIJKLMNOPQRS...", "Northern Watch", false},
        {"home, named", 1, {{"kingdomName", "Avalon"}, {"officers", {king}}}, "110023 Avalon", "ABCDEFGHIJKLMNOPQRS...",
         "Northern Watch", true},
        {"home, vacant throne", 1, {{"officers", json::array()}}, "110023 #1", "110025 Vacant", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        // Set before the view is opened, because the request carries this id.
        data()->playerInfo.viewServerId = c.viewed;
        CheckKingdomView* view = open(c.reply);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(lastSent("kingdom.officers"), (json{{"serverId", c.viewed}}));
        EXPECT_EQ(view->getLabel("m_kingTxt")->getString(), c.title);
        EXPECT_EQ(view->getLabel("m_playerTxt")->getString(), c.king);
        EXPECT_EQ(view->getLabel("m_allianceTxt")->getString(), c.alliance);
        EXPECT_EQ(view->getGiftNode()->isVisible(), c.gifts);
        tapGiftArea(view);
        // The tap is made in every case, so a hidden gift area is also shown not to react.
        EXPECT_EQ(dynamic_cast<KingsGiftView*>(topDialog()) != nullptr, c.gifts);
        settleReplies();
    }
}

TEST_F(CheckKingdomTest, TheSixteenOfficesShowTheirHoldersWithoutTagsAndOpenWithoutManagementAsTheKingDoes) {
    data()->playerInfo.viewServerId = 1;
    // Only three positions have a holder. The view must still show all sixteen offices and fill
    // the others as vacant.
    const json reply = {{"officers",
                         {{{"positionId", 216000}, {"uid", "k-1"}, {"name", "Rex"}, {"pic", "g012"}, {"abbr", "NW"}},
                          {{"positionId", 216003}, {"uid", "o-3"}, {"name", "Ann"}, {"pic", "g007"}, {"abbr", "NW"}},
                          {{"positionId", 216012}, {"uid", "s-12"}, {"name", "Bo"}, {"pic", "g007"}}}}};
    CheckKingdomView* view = open(reply);
    ASSERT_NE(view, nullptr);
    const std::vector<KingdomOfficalsCell*>& cells = view->getCells();
    ASSERT_EQ(cells.size(), 16u);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(cells[i]->isManagement());
        ASSERT_NE(cells[i]->getRecord(), nullptr);
        // Cells follow the position ids without gaps, with cell 0 showing 216001. The king's
        // 216000 is not among them and has a node of its own.
        EXPECT_EQ(cells[i]->getRecord()->id, 216001 + static_cast<int>(i));
        // The first eight cells are officials and the last eight are servants.
        EXPECT_EQ(cells[i]->getDescription(), i < 8 ? "KingdomOfficalsCell" : "KingdomServantCell");
    }
    // Position 216003 is cell 2 and 216012 is cell 11. Ann's record carries the tag NW, yet only
    // her name may appear.
    EXPECT_EQ(cells[2]->getNameText(), "Ann") << "no alliance tag in a visitor's table";
    EXPECT_EQ(cells[11]->getNameText(), "Bo");
    EXPECT_EQ(cells[0]->getNameText(), "Vacant");
    // Cell 4 is the fifth official and starts the second row, so its x is back at 0.
    EXPECT_EQ(cells[4]->getPosition(), Vec2(0, -350)) << "officials four a row";
    // Cell 9 is the second servant, since servants start at cell 8, so it stands one column to the
    // right.
    EXPECT_EQ(cells[9]->getPosition(), Vec2(154, -95)) << "servants four a row";

    tapCentre(view, view->getKingNode());
    auto* popUp = dynamic_cast<KingdomRemoveAppointView*>(topDialog());
    ASSERT_NE(popUp, nullptr);
    ASSERT_NE(popUp->getRecord(), nullptr);
    EXPECT_EQ(popUp->getRecord()->id, 216000);
    EXPECT_EQ(popUp->getRecord()->playerName, "Rex");
    const Node* removal = popUp->getNode("m_btnNode3");
    // A removal button that does not exist and one that is hidden are both accepted.
    EXPECT_FALSE(removal && removal->isVisible()) << "no management from this view";
    settleReplies();
}

}  // namespace
