// The help list and a sign-in claim through the real Java client, loopback TCP and the
// development server: "al.showhelp", "push.al.help.new", "al.renderhelp", "al.helpall" and
// "al.signreward", with the host's analytics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/HVRDialogController.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Sends real frames to the development server and waits for the answers, so replies must be set
// with setReply before the action that asks for them. Requests leave through the dialog or the
// boxes, and their effects are read back from the shared player data, the widgets and the frames
// the server got. The host's analytics are read as text through takeCalls().
class AllianceCoopRoadTest : public CityRoadFixture {
protected:
    AllianceCoopRoadTest() : CityRoadFixture("115215=Everyone is helped\n115078=Help\n", nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("A1");
        player.allianceInfo.uid = "A1";
        player.allianceHelpCount = 0;
        // The result is thrown away on purpose: calls recorded during the start must not be found
        // by the tests' own searches.
        takeCalls();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        data()->playerInfo.alsignrewardlog.clear();
        data()->playerInfo.allianceHelpCount = 0;
        CityRoadFixture::TearDown();
    }
    static std::string takeCalls() { return JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"); }
    // Keeps the dialog's order, so a comparison checks the sorting as well as the content.
    static std::vector<std::string> ids(HVRAllianceHelpDlg* dialog) {
        std::vector<std::string> out;
        for (const HVRAllianceHelpInfo& help : dialog->getHelps()) out.push_back(help.getHelpId());
        return out;
    }
};

json roadHelp(const std::string& id, int stats) {
    return {{"helpId", id}, {"name", id}, {"stats", stats}, {"nowcount", 1}, {"maxcount", 4}, {"qType", 6}};
}

// Follows one list through opening, a push, a failed help and help for all. The count starts at 2,
// rises to 3 with the push, stays at 3 after the error and ends at 0.
TEST_F(AllianceCoopRoadTest, TheListThePushesAndHelpAllGoThroughTheServer) {
    server.setReply("al.showhelp", {{"helps", json::array({roadHelp("a", 0), roadHelp("b", 1), roadHelp("c", 0),
                                                           roadHelp("d", 1)})}});
    HVRAllianceHelpDlg* dialog = HVRAllianceHelpDlg::create();
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialogInView(dialog, true);
    // The spinner goes away when the list has arrived; before that there are no entries to
    // compare.
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->getSpinner() == nullptr; }));
    // Entries with stats 0 come first, in reverse order of the reply (c, a), then those with stats
    // 1 in reply order (b, d). The latter two make up the count of 2.
    EXPECT_EQ(ids(dialog), std::vector<std::string>({"c", "a", "b", "d"}));
    EXPECT_EQ(data()->playerInfo.allianceHelpCount, 2);

    // A new request of another member arrives as a push; its count comes with it.
    server.push({{"cmd", "push.al.help.new"},
                 {"params", {{"helpId", "e"}, {"senderId", "u7"}, {"nowcount", 0}, {"maxcount", 3}, {"qType", 0}}}});
    ASSERT_TRUE(pumpUntil([dialog] { return dialog->getHelps().size() == 5; }));
    EXPECT_EQ(dialog->getHelps().back().getHelpId(), "e");
    EXPECT_EQ(data()->playerInfo.allianceHelpCount, 3);

    // An error reply to a help leaves the count and frees the request again.
    server.setReply("al.renderhelp", {{"errorCode", "E_HELP"}});
    dialog->helpOne("b");
    // The event is looked for before the reply is pumped, as it belongs to the click and not to
    // the outcome.
    EXPECT_NE(takeCalls().find("febricTriggeringEvent|AllianceHelp||||"), std::string::npos);
    ASSERT_TRUE(pumpUntil([dialog] { return !dialog->isHelpPending("b"); }));
    EXPECT_EQ(data()->playerInfo.allianceHelpCount, 3);
    EXPECT_EQ(ids(dialog).size(), 5u);

    dialog->onClickHellpAll(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(server.waitForReceived("al.helpall", 3000));
    // b, d and the pushed e are gone, while c and a, with stats 0, stay in the list.
    EXPECT_EQ(ids(dialog), std::vector<std::string>({"c", "a"}));
    EXPECT_EQ(data()->playerInfo.allianceHelpCount, 0);
    EXPECT_NE(takeCalls().find("febricTriggeringEvent|AllianceHelp||||"), std::string::npos);
    EXPECT_TRUE(waitFor("al.helpall", 1));
    // One frame covers the three requests; they are not sent one by one.
    EXPECT_EQ(framesOf("al.helpall").size(), 1u);
}

TEST_F(AllianceCoopRoadTest, AClaimedBoxComesBackWithTheNewLog) {
    HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    // 12 sign-ins reach the boxes at 3, 5 and 10 but not the one at 20. With 5 in the log, the box
    // offered is 10.
    alliance.signcount = 12;
    alliance.allianceWageNum = 1;
    alliance.signrewards = static_cast<Dictionary*>(Dictionary::create());
    // The first pair spells out its type, from which the type of the whole list is deduced.
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"k0", "3"}, {"k1", "5"}, {"k2", "10"}, {"k3", "20"}})
        alliance.signrewards->setObject(String::create(value), key);
    // An entry is the box's threshold, an underscore and the alliance's id.
    data()->playerInfo.alsignrewardlog = "5_A1";
    server.setReply("al.signreward", {{"alsignrewardlog", "10_A1,5_A1"}, {"reward", json::array()}});
    AllianceSignItemCell02* boxes = AllianceSignItemCell02::create();
    ASSERT_NE(boxes, nullptr);
    // The cell has no parent to hold it, so without this reference it would be released while the
    // frames are pumped.
    HVRSafeObject<AllianceSignItemCell02> keep(boxes);
    ASSERT_EQ(boxes->getClaimThreshold(), "10");
    boxes->onClickReceiveReward(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(takeCalls().find("febricTriggeringEvent|UnionWage|SignIn|step:10||"), std::string::npos);
    // The claimed count goes from 1 to 2 when the log of the reply, "10_A1,5_A1", replaces the old
    // one.
    ASSERT_TRUE(pumpUntil([boxes] { return boxes->getClaimedCount() == 2; }));
    ASSERT_EQ(framesOf("al.signreward").size(), 1u);
    // The default makes a missing key readable in the failure message. A condition sent as a
    // number would throw here, since the default asks for text.
    EXPECT_EQ(framesOf("al.signreward")[0]["params"].value("condition", std::string("<missing>")), "10");
    EXPECT_EQ(alliance.allianceWageNum, 0);
}

}  // namespace
