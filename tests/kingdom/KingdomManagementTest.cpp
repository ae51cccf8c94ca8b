/*
 * Drives the king's management screen and checks what it draws from the officers reply, from
 * notifications and from the player's own choices. open() scripts the reply, adds the screen and
 * waits for the answer, which sets the title, the doors for name, banner and palace, the chosen
 * output and the sixteen office cells. Confirming an output sends kingdom.king.exec with type 4,
 * and a successful reply gives the tile that the world controller keeps. Changes made in other
 * dialogs arrive as notifications and shut the matching door.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "kingdom/KingdomFixture.h"
#include "kingdom/KingdomOfficeTexts.h"
#include "model/HVROfficeInfo.h"
#include "support/LocalTables.h"
#include "view/dialog/kingdom/KingdomOfficalsCell.h"
#include "view/dialog/kingdom/ManagerKingdomView.h"

using namespace engine;
using nlohmann::json;

namespace {

// 110035 is the title of the confirm button and 110077 the text of an office without a holder.
constexpr const char* kManagementTexts = "110035=110035\n110077=110077\n110025=110025 {1}\n110026=110026\n110027=110027\n";

// The king's management screen over the development server: the player is the king of server 1.
class KingdomManagementTest : public KingdomRoadTest {
protected:
    void SetUp() override {
        KingdomRoadTest::SetUp();
        // Seventeen offices are the king's and the sixteen the screen has cells for.
        loadLocalTables(kingdomOfficeTexts(kManagementTexts).c_str(), officeDatabase(17).c_str());
    }
    // The officers reply of the tests: the king's entry with the given keys over the defaults.
    static json officers(const json& king = json::object(), const json& top = json::object()) {
        // A flag that is true shuts its door, so by default the banner is locked while name and
        // palace are open. A time of 0 means no lock on the output.
        json entry = {{"positionId", "216000"}, {"name", "Aldric"}, {"uid", "10001"}, {"pic", "g012"},
                      {"abbr", "NRW"}, {"alliancename", "Northern Watch"}, {"chNameFlag", false},
                      {"chBannerFlag", true}, {"chThronePicFlag", false}, {"time", 0}};
        entry.update(king);
        // 216003 and 216011 fill one official's and one servant's cell, at index 2 and 10; the
        // other fourteen stay vacant.
        json reply = {{"officers", json::array({entry, json{{"positionId", "216003"}, {"name", "Bea"}, {"uid", "u-3"}},
                                                json{{"positionId", "216011"}, {"name", "Cato"}, {"uid", "u-11"}}})},
                      {"kingdomName", ""}, {"banner", ""}, {"resIndex", 2}, {"thronePic", "304"}};
        // Keys in top replace whole values, so an "officers" key there would drop the king's entry
        // and both holders.
        reply.update(top);
        return reply;
    }
    // The screen opened as the players' entries open it, its officers reply answered.
    ManagerKingdomView* open(const json& reply) {
        server.setReply("kingdom.officers", reply);
        // Counted before the screen is added, because a test may open it several times and each
        // opening sends its own request.
        const size_t asked = framesOf("kingdom.officers").size();
        ManagerKingdomView* view = ManagerKingdomView::create();
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        EXPECT_TRUE(waitFor("kingdom.officers", asked + 1));
        return view;
    }
    // A touch from a point of a node, moved by `by` screen points before it ends.
    static void touch(ManagerKingdomView* view, Node* on, Vec2 at, Vec2 by = Vec2::ZERO) {
        // Calls the view's handlers directly and ends the touch whatever onTouchBegan returned;
        // the view itself has to tell a tap from a drag.
        Touch finger;
        const Vec2 start = on->convertToWorldSpace(at);
        finger.setTouchInfo(0, start, true);
        view->onTouchBegan(&finger, nullptr);
        finger.setTouchInfo(0, start + by, false);
        view->onTouchEnded(&finger, nullptr);
    }
    // An offset of zero brings the lower end of the scroll into view, where the confirm button is
    // touched.
    static void showBottom(ManagerKingdomView* view) { view->getScroll()->setContentOffset(Vec2::ZERO); }
};

TEST_F(KingdomManagementTest, TheOfficersReplyShowsTheKingTheDoorsTheOutputAndItsLock) {
    // The time is in milliseconds and lies 3725 s ahead. The name has 25 letters, of which 19 stay
    // before the dots.
    ManagerKingdomView* view = open(officers({{"name", "ABCDEFGHIJKLMNOPQRSTUVWXY"}, {"time", static_cast<int64_t>(kNow + 3725) * 1000}}));
    ASSERT_NE(view, nullptr);
    // The kingdom has no name of its own here, so the title falls back to the number of the
    // server.
    EXPECT_EQ(view->getText("m_kingTxt"), "110023 #1");
    EXPECT_EQ(view->getText("m_playerTxt"), "ABCDEFGHIJKLMNOPQRS...");
    EXPECT_EQ(view->getText("m_allianceTxt"), "Northern Watch");
    EXPECT_TRUE(view->getButton("m_nameBtn")->isEnabled());
    EXPECT_TRUE(view->getGlow()->isVisible());
    EXPECT_EQ(view->getBannerPicture(), "UN.png");
    EXPECT_TRUE(view->isBannerLocked());
    EXPECT_FALSE(view->getNode("m_bannerAni")->isVisible());
    EXPECT_FALSE(view->isPalaceLocked());
    EXPECT_TRUE(view->getNode("m_palaceAni")->isVisible());
    EXPECT_EQ(view->getPalaceId(), "304");
    EXPECT_EQ(view->getChosenType(), 2);
    struct Res {
        const char* button;
        const char* mark;
        bool chosen;
    };
    // The outputs are numbered wood 0, stone 1, iron 2 and food 3. The chosen one is marked and
    // its button disabled, so that it cannot be picked again.
    for (const Res& r : {Res{"m_woodBtn", "m_woodSelect", false}, Res{"m_stoneBtn", "m_stoneSelect", false},
                         Res{"m_ironBtn", "m_ironSelect", true}, Res{"m_foodBtn", "m_foodSelect", false}}) {
        SCOPED_TRACE(r.button);
        EXPECT_EQ(view->getButton(r.button)->isEnabled(), !r.chosen);
        EXPECT_EQ(view->getNode(r.mark)->isVisible(), r.chosen);
    }
    ControlButton* confirm = view->getButton("m_modifyBtn");
    EXPECT_FALSE(confirm->isEnabled());
    // While the lock runs, the button's title is the time left: 3725 s is 1 h, 2 min and 5 s.
    EXPECT_EQ(view->getText("m_modifyBtn"), "01:02:05");
    EXPECT_TRUE(view->isTimerRunning());

    // At the lock's end the confirm button comes back with its title.
    world()->resetTime((kNow + 3725) * 1000.0);
    // The clock now stands at the end of the lock, but the button changes when the running timer
    // next fires, which needs these steps.
    step(1.0f, 2);
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_EQ(view->getText("m_modifyBtn"), "110035");
    EXPECT_FALSE(view->isTimerRunning());

    // The sixteen cells: four a row, officials then servants, in management mode.
    const std::vector<KingdomOfficalsCell*>& cells = view->getCells();
    ASSERT_EQ(cells.size(), 16u);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const bool servant = i >= 8;
        const bool firstRow = i % 8 < 4;
        // For example, i = 5 is an official in column 1 of the second row, at (154, -350), and i =
        // 13 is the servant in the same place, at (154, -295).
        EXPECT_EQ(cells[i]->getPosition(), Vec2(154.0f * static_cast<float>(i % 4),
                                                servant ? (firstRow ? -95 : -295) : (firstRow ? -150 : -350)));
        EXPECT_EQ(cells[i]->getParent(), view->getNode(servant ? "m_sNode" : "m_oNode"));
        EXPECT_EQ(cells[i]->getDescription(), servant ? "KingdomServantCell" : "KingdomOfficalsCell");
        EXPECT_TRUE(cells[i]->isManagement());
        // Cell i belongs to office 216001 + i, which gives the indices 2 and 10 used below.
        EXPECT_EQ(cells[i]->getRecord()->id, 216001 + static_cast<int>(i));
    }
    EXPECT_EQ(cells[2]->getNameText(), "Bea");
    EXPECT_EQ(cells[10]->getNameText(), "Cato");
    EXPECT_EQ(cells[0]->getNameText(), "110077");

    // A removal elsewhere redraws only the office it names.
    cells[2]->getRecord()->clearHolder();
    // Clearing a record does not touch its cell. Both records are emptied but the notification
    // names 216003 alone, so a screen that redrew everything would lose Cato as well.
    cells[10]->getRecord()->clearHolder();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveAppointOfficer, Integer::create(216003));
    EXPECT_EQ(cells[2]->getNameText(), "110077");
    EXPECT_EQ(cells[10]->getNameText(), "Cato") << "not redrawn";
}

TEST_F(KingdomManagementTest, BadRepliesKeepTheStartAndAFlaggedKingKeepsTheDoorsShut) {
    struct Case {
        const char* name;
        json reply;
        int type;
        bool nameOpen;
        const char* title;
    };
    // An index outside 0 to 3 leaves no output chosen, a time that is no number counts as no lock,
    // and without an officers array the king's entry is missing: the name door stays shut and the
    // title has no name, yet resIndex is still read.
    const Case cases[] = {
        {"resIndex outside", officers(json::object(), {{"resIndex", 7}, {"kingdomName", "Avalon"}}), -1, true, "110023 Avalon"},
        {"flags set, time no number", officers({{"chNameFlag", true}, {"time", "soon"}}, {{"resIndex", 0}}), 0, false, "110023 #1"},
        {"officers no array", json{{"officers", "none"}, {"resIndex", 3}}, 3, false, "110023 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerKingdomView* view = open(c.reply);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getChosenType(), c.type);
        EXPECT_EQ(view->getButton("m_nameBtn")->isEnabled(), c.nameOpen);
        EXPECT_EQ(view->getGlow()->isVisible(), c.nameOpen);
        // With nothing chosen, no output button may be disabled, since all four can still be
        // picked.
        if (c.type < 0) {
            for (const char* button : {"m_woodBtn", "m_stoneBtn", "m_ironBtn", "m_foodBtn"})
                EXPECT_TRUE(view->getButton(button)->isEnabled()) << button;
        }
        // None of the three replies sets a lock, so confirm depends on there being a choice.
        EXPECT_EQ(view->getButton("m_modifyBtn")->isEnabled(), c.type >= 0) << "no lock";
        EXPECT_EQ(view->getText("m_kingTxt"), c.title) << "the king's entry names the kingdom";
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(KingdomManagementTest, ConfirmSendsTheChosenOutputOnATapAndARefusalOffersItAgain) {
    ManagerKingdomView* view = open(officers());
    ASSERT_NE(view, nullptr);
    // The number in the handler's name is not the type: onResClick2 chooses 3, and onResClick1
    // chooses 0 in a later test.
    view->onResClick2(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(view->getChosenType(), 3) << "food";
    // The confirm button has to be scrolled into view before its touches can count.
    showBottom(view);
    ControlButton* confirm = view->getButton("m_modifyBtn");
    ASSERT_TRUE(confirm->isEnabled());
    // Each touch starts on one side of this point and ends on the other, so both ends lie near the
    // middle and the distance alone decides.
    const Vec2 middle(confirm->getContentSize().width / 2, confirm->getContentSize().height / 2);
    // A drag of 30 does not send; the button stays offered.
    for (Vec2 drag : {Vec2(30, 0), Vec2(0, -30)}) touch(view, confirm, middle - drag / 2, drag);
    EXPECT_TRUE(framesOf("kingdom.king.exec").empty());
    EXPECT_TRUE(confirm->isEnabled());

    // A refusal re-enables it for the same choice.
    ASSERT_TRUE(server.useScriptedError("kingdom.king.exec", true));
    // 29 on both axes is about 41 in a straight line and still sends, whereas 30 on one axis did
    // not, so the limit holds for each axis by itself.
    touch(view, confirm, middle - Vec2(14, 14), Vec2(29, 29));
    ASSERT_TRUE(waitFor("kingdom.king.exec", 1));
    EXPECT_EQ(lastSent("kingdom.king.exec"), (json{{"type", 4}, {"resType", 3}}));
    // The choice survives the refusal, so the same order can be sent again without picking the
    // output anew.
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_EQ(view->getChosenType(), 3);
}

TEST_F(KingdomManagementTest, TheOutputsTargetIsTheLastPointElseTheViewPoint) {
    struct Case {
        const char* name;
        json params;
        int target;
    };
    // The target is the "i" of the last point and of no other: {"i": 4} followed by a point
    // without "i" gives the fallback 500, not 4. A list that is empty or absent gives the fallback
    // too, but a text that cannot be read, or is nested five arrays deep, gives -1.
    const Case cases[] = {
        {"three points", {{"points", json::array({{{"i", 17}, {"t", 1}}, {{"i", 99}, {"t", 2}}, {{"i", 1203}, {"t", 3}}}).dump()}}, 1203},
        {"an empty array", {{"points", "[]"}}, 500},
        {"no points", json::object(), 500},
        {"a last point without i", {{"points", R"([{"i": 4}, {"t": 2}])"}}, 500},
        {"text that is no JSON", {{"points", "[{\"i\": 4"}}, -1},
        {"too deep", {{"points", "[[[[[1]]]]]"}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary* params = Dictionary::create();
        for (auto it = c.params.begin(); it != c.params.end(); ++it)
            params->setObject(String::create(it.value().get<std::string>()), it.key());
        EXPECT_EQ(ManagerKingdomView::resourceTarget(params, 500), c.target);
    }
}

TEST_F(KingdomManagementTest, OutsideTheWorldASuccessfulOutputStoresTheTileAndClosesTheScreen) {
    ManagerKingdomView* view = open(officers());
    ASSERT_NE(view, nullptr);
    // dump() turns the array into the text form that resourceTarget() parses.
    server.setReply("kingdom.king.exec", json{{"points", json::array({{{"i", 17}}, {{"i", 99}}, {{"i", 1203}}}).dump()}});
    view->onResClick1(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Confirms without a touch, so neither scrolling nor the drag limit plays a part here.
    view->onModifyResClick();
    ASSERT_TRUE(waitFor("kingdom.king.exec", 1));
    EXPECT_EQ(lastSent("kingdom.king.exec"), (json{{"type", 4}, {"resType", 0}}));
    // Of 17, 99 and 1203 the last point is kept, and the closed screen leaves no dialog behind.
    EXPECT_EQ(world()->freshResTile, 1203);
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(KingdomManagementTest, ChoicesMadeElsewhereLockTheirDoors) {
    ManagerKingdomView* view = open(officers({{"chBannerFlag", false}}));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isBannerLocked());
    EXPECT_TRUE(view->getNode("m_bannerAni")->isVisible());
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The banner's code is expected as a String object; another type must leave the door open and
    // the picture alone.
    centre->postNotification(notice::kKingdomBannerChange, Integer::create(3));
    EXPECT_FALSE(view->isBannerLocked()) << "no code, no change";
    centre->postNotification(notice::kKingdomBannerChange, String::create("KR"));
    EXPECT_TRUE(view->isBannerLocked());
    // The code carried by the notification names the picture, with ".png" after it.
    EXPECT_EQ(view->getBannerPicture(), "KR.png");
    EXPECT_FALSE(view->getNode("m_bannerAni")->isVisible());
    centre->postNotification(notice::kKingdomPalaceChange, String::create("309"));
    EXPECT_EQ(view->getPalaceId(), "309");
    EXPECT_TRUE(view->isPalaceLocked());
    // The name notification carries no object. The screen reads the name from the king's record,
    // so the record has to be changed before the post.
    view->getKing()->kingdomName = "Avalon";
    centre->postNotification(notice::kKingdomNameChange);
    EXPECT_EQ(view->getText("m_kingTxt"), "110023 Avalon");
    // A name given once shuts its door, and the glow that invites to it goes out with the button.
    EXPECT_FALSE(view->getButton("m_nameBtn")->isEnabled());
    EXPECT_FALSE(view->getGlow()->isVisible());
}

}  // namespace
