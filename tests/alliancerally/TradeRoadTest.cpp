// The resource trade through the real Java client, loopback TCP and the development server: the
// ally's record asked by uid ("get.user.info": the record, an error, a reply without a dictionary,
// silence) and the trade march ("world.march" type 3) taking the player to the world map.

#include <gtest/gtest.h>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRClock.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "alliancewar/AllianceWarFixture.h"
#include "view/dialog/alliance/HVRAllianceTradeDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

class TradeRoadTest : public AllianceWarRoadTest {
protected:
    void SetUp() override {
        AllianceWarRoadTest::SetUp();
        data()->resources.food = 3000;
    }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static HVRAllianceTradeDlg* shownTrade() { return dynamic_cast<HVRAllianceTradeDlg*>(dialogs()->getCurrentDialog()); }
    // Steps frames until the server got `count` frames of the command and nothing waits; the first
    // round trip of a process may wait for the Java side to warm up.
    bool answered(const std::string& cmd, size_t count) {
        const bool done = pumpUntilDelivered([&] { return framesOf(cmd).size() >= count && idle(); });
        pumpFrames(2);
        return done;
    }
    // Opens the trade as the alliance manager does and waits for the record's answer.
    bool openByUid(const std::string& uid) {
        const size_t before = framesOf("get.user.info").size();
        HVRAllianceTradeDlg::createResurceTradeByUid(uid, 700 + 600 * 1201 + 1, 14);
        return answered("get.user.info", before + 1);
    }
};

TEST_F(TradeRoadTest, TheAllysRecordOpensTheTradeAndAFailureOpensNothing) {
    ASSERT_TRUE(openByUid("u9"));
    EXPECT_EQ(lastSent("get.user.info"), json({{"uid", "u9"}}));
    HVRAllianceTradeDlg* trade = shownTrade();
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->getAlly()->name, "Ally");
    EXPECT_EQ(trade->getAlly()->pointId, 700 + 600 * 1201 + 1) << "the tile it was opened for";
    EXPECT_EQ(trade->getAlly()->mainCityLv, 14);
    dialogs()->removeAllDialog();
    step();

    struct Case {
        const char* name;
        std::function<void()> script;
    };
    const Case failures[] = {
        {"a server error", [this] { ASSERT_TRUE(server.useScriptedError("get.user.info", true)); }},
        {"params that are no dictionary", [this] {
             server.useScriptedError("get.user.info", false);
             server.setReply("get.user.info", "no record");
         }},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        c.script();
        ASSERT_TRUE(openByUid("u9"));
        EXPECT_EQ(shownTrade(), nullptr);
        dialogs()->removeAllDialog();
        step();
    }

    // Silence: the time-out ends the wait and still opens nothing.
    server.setSilent("get.user.info", true);
    HVRAllianceTradeDlg::createResurceTradeByUid("u9", 1, 14);
    ASSERT_TRUE(server.waitForReceived("get.user.info", 5000));
    HVRClock::advanceMonotonic(120);
    net()->checkSendTimeout(0);
    settleReplies();
    EXPECT_EQ(shownTrade(), nullptr);
}

TEST_F(TradeRoadTest, ASentTradeClosesEverythingAndGoesToTheWorld) {
    ASSERT_TRUE(openByUid("u9"));
    HVRAllianceTradeDlg* trade = shownTrade();
    ASSERT_NE(trade, nullptr);
    HVRSafeObject<HVRAllianceTradeDlg> held(trade);
    trade->getRow(3)->getSlider()->setValue(0.1f);
    ASSERT_EQ(trade->getRow(3)->getAmount(), 100);
    trade->onBtnTradeClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(answered("world.march", 1));
    const json sent = lastSent("world.march");
    EXPECT_EQ(sent.value("point", 0), 700 + 600 * 1201 + 1);
    EXPECT_EQ(sent.value("type", 0), 3);
    EXPECT_EQ(sent["res"][1], json({{"v", 100}, {"t", 3}}));
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr) << "every dialog closed";
    EXPECT_EQ(trade->getRow(3)->getAmount(), 0);
    EXPECT_EQ(HVRAllianceManager::getInstance()->tradeValues.load, 0);
    ASSERT_TRUE(pumpUntil([] {
        return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kWorldSceneId;
    }));
}

}  // namespace
