// The home page's event log and the announcement editor through the real Java client, loopback
// TCP and the development server: "al.event", "push.al.event" and "al.attr".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRAllianceStateNotifications.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/alliance/HVRAllianceEditAnnounceDlg.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Replies and pushes arrive over a socket, so the tests wait with pumpUntil for an effect they can
// see before they check anything. The global player and the manager's log are shared by the tests,
// hence the clearing in SetUp and TearDown.
class AllianceHomeRoadTest : public CityRoadFixture {
protected:
    AllianceHomeRoadTest() : CityRoadFixture("115087=No announcement\n115228={1} joined\n115229={1} left\n", nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        player.allianceInfo.rank = 5;
        // The refused save is checked against this text, which must still be stored afterwards.
        player.allianceInfo.announce = "Hold the pass";
        HVRAllianceManager::getInstance()->clearEvents();
    }
    void TearDown() override {
        // Dialogs go first: the page was created with a pointer to allianceInfo, which is reset
        // further down.
        HVRDialogController::getInstance()->removeAllDialog();
        HVRAllianceManager::purgeData();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        CityRoadFixture::TearDown();
    }
    // The announcement appears under its fixed key among the times, so one comparison covers both
    // which rows are shown and their order.
    static std::vector<std::string> keysOf(HVRAllianceInfoDlg* page) {
        std::vector<std::string> keys;
        for (const auto& event : page->getShownEvents()) keys.push_back(event->timeText);
        return keys;
    }
};

TEST_F(AllianceHomeRoadTest, TheFirstPageOfEventsAndAPushLandInOrder) {
    // The reply has to be in place before the page opens, because opening sends the request. Its
    // entries are not in time order, one is a plain string, and one has kind 42 with an empty
    // parameter list.
    server.setReply("al.event", {{"eventNum", "3"},
                                 {"event", json::array({{{"ct", "9400000"}, {"t", "4"}, {"p", {"u", "Bert"}}},
                                                        {{"ct", "10000000"}, {"t", "3"}, {"p", {"u", "Ann"}}},
                                                        "not an event",
                                                        {{"ct", "8801000"}, {"t", "42"}, {"p", json::array()}}})}});
    HVRAllianceInfoDlg* page = HVRAllianceInfoDlg::create(&data()->playerInfo.allianceInfo);
    ASSERT_NE(page, nullptr);
    HVRDialogController::getInstance()->addDialogInView(page, true, false, false);
    // The flag turns false once the reply has been taken in; checking the rows before that would
    // race with the network.
    ASSERT_TRUE(pumpUntil([page] { return !page->isFirstLoad(); }));
    const std::vector<json> asked = framesOf("al.event");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["params"].value("lastEventTime", std::string("<missing>")), "0");
    // The string is dropped, the kind 42 entry stays, and the rest is sorted newest first with the
    // announcement at the end.
    EXPECT_EQ(keysOf(page), (std::vector<std::string>{"10000000", "9400000", "8801000",
                                                      HVRAllianceManager::kAnnounceEventKey}));
    ASSERT_NE(page->getPreview(), nullptr);
    EXPECT_EQ(page->getPreview()->getContentText()->getString(), "Ann joined");
    // The first page of events leaves the grid in view; the push below is what switches to the
    // event view.
    EXPECT_FALSE(page->isEventView());

    server.push({{"cmd", "push.al.event"}, {"params", {{"ct", "9500000"}, {"t", "3"}, {"p", {"u", "Cara"}}}}});
    // Four rows plus the pushed one make five. 9500000 belongs between 10000000 and 9400000, so
    // the push is sorted in and not put on top.
    ASSERT_TRUE(pumpUntil([page] { return page->getShownEvents().size() == 5; }));
    EXPECT_EQ(keysOf(page), (std::vector<std::string>{"10000000", "9500000", "9400000", "8801000",
                                                      HVRAllianceManager::kAnnounceEventKey}));
    EXPECT_TRUE(page->isEventView());
}

TEST_F(AllianceHomeRoadTest, AnErrorReplyLeavesTheLogAsItWas) {
    server.setReply("al.event", {{"errorCode", "E1"}});
    HVRAllianceInfoDlg* page = HVRAllianceInfoDlg::create(&data()->playerInfo.allianceInfo);
    ASSERT_NE(page, nullptr);
    HVRDialogController::getInstance()->addDialogInView(page, true, false, false);
    ASSERT_TRUE(server.waitForReceived("al.event", 3000));
    // Waiting until the traffic has settled matters here: the checks below expect no change, so
    // they would also pass if the reply had simply not been handled yet.
    ASSERT_TRUE(pumpUntil([] { return idle(); }));
    EXPECT_TRUE(page->isFirstLoad());
    EXPECT_EQ(keysOf(page), (std::vector<std::string>{HVRAllianceManager::kAnnounceEventKey}));
}

TEST_F(AllianceHomeRoadTest, ARefusedAnnouncementOpensSaveAgainAndAnAcceptedOneIsStored) {
    auto* editor = HVRAllianceEditAnnounceDlg::create("Hold the pass", true);
    ASSERT_NE(editor, nullptr);
    // Holds a reference of the test's own until release at the end, so the pointer stays valid
    // even if the dialog is closed in between.
    editor->retain();
    HVRDialogController::getInstance()->addDialog(editor, false, true);
    Node* area = editor->getTextNode();
    Touch touch;
    touch.setTouchInfo(0, area->convertToWorldSpace(Vec2(10, 10)), true);
    // The tap on the text area comes before the input field is used.
    editor->onTapEnded(&touch);
    editor->getInputField()->setText("Meet at the river");

    ASSERT_TRUE(server.useScriptedError("al.attr", true));
    editor->onSaveClick();
    // The button is checked after the request has reached the server, so the wait below does not
    // end on the state from before the save.
    ASSERT_TRUE(server.waitForReceived("al.attr", 3000));
    ASSERT_TRUE(pumpUntil([editor] { return editor->getSaveButton()->isEnabled(); }));
    EXPECT_EQ(data()->playerInfo.allianceInfo.announce, "Hold the pass");

    server.useScriptedError("al.attr", false);
    // Nothing is typed again: the refused text must still be in the editor, and the second frame
    // below proves that it is sent.
    editor->onSaveClick();
    ASSERT_TRUE(pumpUntil([] { return data()->playerInfo.allianceInfo.announce == "Meet at the river"; }));
    const std::vector<json> sent = framesOf("al.attr");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["params"].value("announce", std::string()), "Meet at the river");
    editor->release();
}

}  // namespace
