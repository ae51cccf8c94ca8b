// The alliance boss panel through the real Java client, loopback TCP and the development server:
// its three views on the world clock, the rally request with its spinner on every outcome, and the
// sprite sheets it holds.

#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "alliancerally/SiegeFixture.h"
#include "controller/HVRSceneController.h"
#include "model/HVRActivityEventObj.h"
#include "support/HintCards.h"
#include "view/dialog/alliance/HVRAllianceActBossDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"

using namespace engine;
using nlohmann::json;
using BossView = HVRAllianceActBossDlg::View;

namespace {

// The fixture builds an event that starts 90 s and ends 600 s after kNow, and a node in the
// running scene that carries the panel. The tests move the clock with setNow and, where the panel
// has to notice the change, call scheduleHandle themselves, then read the view, hint, spinner or
// received frames. place() needs the event and the node from SetUp and returns null when the panel
// cannot be created.
class BossPanelTest : public SiegeRoadTest {
protected:
    void SetUp() override {
        SiegeRoadTest::SetUp();
        m_event = HVRActivityEventObj::create();
        m_event->startTime = kNow + 90;
        m_event->endTime = kNow + 600;
        m_row = Node::create();
        Director::getInstance()->getRunningScene()->addChild(m_row.get());
    }
    void TearDown() override {
        // The row leaves the scene, and the panel with it, while everything the base fixture set
        // up still stands; the base teardown therefore comes last.
        removeHintCards();
        m_row->removeFromParent();
        m_row = nullptr;
        m_event = nullptr;
        SiegeRoadTest::TearDown();
    }
    HVRAllianceActBossDlg* place() {
        HVRAllianceActBossDlg* panel = HVRAllianceActBossDlg::create(m_event.get());
        if (panel) m_row->addChild(panel);
        return panel;
    }
    HVRSafeObject<HVRActivityEventObj> m_event;
    HVRSafeObject<Node> m_row;
};

TEST_F(BossPanelTest, ViewsFollowTheWorldClock) {
    HVRAllianceActBossDlg* panel = place();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getShownView(), BossView::Waiting);
    EXPECT_EQ(panel->getReadyTime()->getString(), "137445 boss 00:01:30");

    struct Case {
        int at;
        BossView view;
    };
    // Both end seconds count as running: the wait is over at 90, the event still runs at 600, and
    // 601 is the first second past it. The last case leaves the panel in Over for the text check
    // below.
    for (const Case& c : {Case{90, BossView::Running}, Case{600, BossView::Running}, Case{601, BossView::Over}}) {
        SCOPED_TRACE(c.at);
        setNow(c.at);
        panel->scheduleHandle(1);
        EXPECT_EQ(panel->getShownView(), c.view);
    }
    EXPECT_EQ(panel->getReadyTime()->getString(), "133048 boss");

    // Without an alliance only the join button shows, and it opens the search.
    setNow(100);
    data()->playerInfo.setAllianceId("");
    panel->scheduleHandle(1);
    EXPECT_TRUE(panel->getAddAllianceButton()->isVisible());
    EXPECT_FALSE(panel->getBattleButton()->isVisible());
    EXPECT_FALSE(panel->getLookButton()->isVisible());
    panel->onAddAlliance(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(dynamic_cast<HVRJoinAllianceDlg*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
}

TEST_F(BossPanelTest, RallyGoesUntilTheEndSecond) {
    HVRAllianceActBossDlg* panel = place();
    ASSERT_NE(panel, nullptr);
    // With the server silent no reply can take the spinner away, so it must still be held after
    // the request arrives.
    server.setSilent("get.act.boss.point", true);
    setNow(600);
    panel->scheduleHandle(1);
    panel->onJijie(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(pumpUntil([&] { return framesOf("get.act.boss.point").size() == 1; }));
    EXPECT_NE(panel->getHeldSpinner(), nullptr);

    setNow(601);
    panel->scheduleHandle(1);
    panel->onJijie(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // A wrongly sent second request gets a few frames to reach the server before the count is
    // read.
    pumpFrames(5);
    EXPECT_EQ(framesOf("get.act.boss.point").size(), 1u);
    EXPECT_EQ(shownHintText(), "133048 boss");
}

TEST_F(BossPanelTest, SpinnerGoesOnAnErrorReply) {
    HVRAllianceActBossDlg* panel = place();
    ASSERT_NE(panel, nullptr);
    server.setReply("get.act.boss.point", {{"errorCode", "E100001"}});
    setNow(100);
    panel->onJijie(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Read before the wait for the reply: otherwise the null check after it would also pass for a
    // spinner that never appeared.
    ASSERT_NE(panel->getHeldSpinner(), nullptr);
    ASSERT_TRUE(waitFor("get.act.boss.point", 1));
    EXPECT_EQ(panel->getHeldSpinner(), nullptr);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId, false);
}

TEST_F(BossPanelTest, SheetsAreReleasedWithThePanel) {
    FileUtils::getInstance()->createDirectory(writableDir + "Common");
    // Each sheet gets one frame named after it, such as bossCommon_206.png, so the two do not
    // collide in the shared frame cache. Both must exist before place().
    for (int sheet : {206, 500}) {
        const std::string name = "Common_" + std::to_string(sheet);
        FileUtils::getInstance()->writeStringToFile(
                "{\"texture\": \"" + name + ".png\", \"size\": [4, 4], \"frames\": {\"boss" + name +
                        ".png\": {\"rect\": [0, 0, 4, 4], \"sourceSize\": [4, 4]}}}",
                writableDir + "Common/" + name + ".plist");
    }
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    HVRAllianceActBossDlg* panel = place();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(frames->isSpriteFramesWithFileLoaded("Common/Common_206.plist"));
    ASSERT_TRUE(frames->isSpriteFramesWithFileLoaded("Common/Common_500.plist"));
    // No frame is pumped before the checks, so the sheets have to go within the removal itself.
    panel->removeFromParent();
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("Common/Common_206.plist"));
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("Common/Common_500.plist"));
}

}  // namespace
