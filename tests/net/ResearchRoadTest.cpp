/*
 * Drives the science and soldier dialogs by calling their handlers directly, then checks both the
 * parameters that reached the server and the game data after the reply. SetUp seeds one science
 * and one queue, which the first test's scripted reply refers to by id. Each test sets the replies
 * it depends on before the click, then waits until the command's frame has arrived and the fixture
 * is idle, so that the checks see the applied reply.
 */
#include <gtest/gtest.h>

#include <string>

#include "controller/HVRDialogController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRArmyInfo.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/building/HVRScienceDlg.h"
#include "view/dialog/building/HVRScienceView.h"
#include "view/dialog/soldier/HVRSoldierInfoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// The same id stands as text in kDatabase and in the reply's itemId, so the three must change
// together.
constexpr int kScience = 700200;

// A research started, sped up and a unit dismissed from their dialogs, to the development server
// over the real Java client and TCP, each reply applied to the game data.
class ResearchRoadTest : public CityRoadFixture {
protected:
    ResearchRoadTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        data()->science.initialised = true;
        data()->science.changed = true;
        HVRScienceItemInfo& science = data()->science.scienceMap[kScience];
        science.id = kScience;
        science.level = 1;
        science.maxLevel = 5;
        science.researchTime = 3600;
        // The reply to science.research names this queue by its qid and uuid, and the speed-up is
        // later expected to send the same uuid.
        HVRQueueInfo& queue = data()->queues[1601];
        queue.qid = 1601;
        queue.type = 6;
        queue.uuid = "q-r1";
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    // Waits for exactly count frames in total since the test began, not for count new ones, so a
    // repeated command needs its earlier frames added in. A surplus frame makes the wait fail.
    bool answered(const char* cmd, size_t count = 1) {
        return pumpUntil([&] { return framesOf(cmd).size() == count && idle(); });
    }

    static constexpr const char* kTexts = "121994=Research\n102135=Dismiss\n102121=Destroy\n";
    static constexpr const char* kDatabase =
        "<tables><Group id=\"science\"><ItemSpec id=\"700200\" name=\"s\" icon=\"s\"/></Group></tables>";
};

TEST_F(ResearchRoadTest, AResearchStartsFromTheDetailAndItsSpeedUpGoesToItsQueue) {
    // The reply carries milliseconds while cdTime is checked in seconds: the finish goes out as
    // (kNow + 3600) * 1000 and must be stored as kNow + 3600.
    const int64_t finish = (int64_t{kNow} + 3600) * 1000;
    server.setReply("science.research",
                    {{"queue",
                      {{"qid", "1601"}, {"type", "6"}, {"uuid", "q-r1"}, {"updateTime", std::to_string(finish)},
                       {"key", HVRQueueController::getKey(kScience, 6)}, {"itemObj", {{"itemId", "700200"}}}}}});
    HVRScienceDlg* detail = HVRScienceDlg::create(kScience);
    ASSERT_NE(detail, nullptr);
    dialogs()->addDialog(detail, false, true);
    detail->onResearchBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(answered("science.research"));
    const json params = framesOf("science.research")[0]["params"];
    EXPECT_EQ(params["itemId"], "700200");
    EXPECT_EQ(params["gold"], 0);
    EXPECT_DOUBLE_EQ(data()->science.scienceMap[kScience].cdTime, kNow + 3600);
    // The detail closes itself once the research has started, so a second one has to be created
    // for the speed-up.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);

    // The detail of the running research speeds its queue up with gold.
    HVRScienceDlg* running = HVRScienceDlg::create(kScience);
    ASSERT_NE(running, nullptr);
    // This holds only because the first reply was applied to the science and its queue; the
    // speed-up below depends on that state.
    ASSERT_TRUE(running->isResearching());
    dialogs()->addDialog(running, false, true);
    running->onOKCostCD();
    ASSERT_TRUE(answered("queue.ccd"));
    const json ccd = framesOf("queue.ccd")[0]["params"];
    EXPECT_EQ(ccd["qUUID"], "q-r1");
    // Only a positive price is required, so the test does not depend on the exact cost formula.
    EXPECT_GT(ccd["isGold"].get<int>(), 0);
}

TEST_F(ResearchRoadTest, DismissalsSendTheirCommandAndTheRepliesSetTheOwnedCounts) {
    struct Case {
        const char* name;
        bool trap;
        const char* command;
        const char* id;
        int key;
        json reply;
    } cases[] = {
        {"soldiers", false, "army.fire", "107001", 423000006, {{"id", "107001"}, {"free", "38"}}},
        {"traps", true, "fort.destory", "300001", 416000020, {{"id", "300001"}, {"free", "38"}}},
        // The server's reply names only the count left; the unit is the one sent.
        {"soldiers, free only", false, "army.fire", "107002", 423000006, {{"free", "38"}}},
        {"traps, free only", true, "fort.destory", "300002", 416000020, {{"free", "38"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be a reference: the reply is applied to the game data's own table, and a copy
        // would leave unit.free at 50.
        auto& table = c.trap ? data()->forts : data()->soldiers;
        HVRArmyInfo& unit = table[c.id];
        unit.id = c.id;
        unit.free = 50;
        server.setReply(c.command, c.reply);
        // The dialog gets a pointer to the table's entry, so the entry must stay in place while
        // the dialog is open.
        HVRSoldierInfoDlg* dialog = HVRSoldierInfoDlg::create(&unit, c.key);
        ASSERT_NE(dialog, nullptr);
        dialogs()->addDialog(dialog, false, true);
        dialog->setNum(12);
        // Commands recur among the cases: the third sends army.fire again, so before is 1, the
        // wait is for 2 frames, and index 1 is the new one.
        const size_t before = framesOf(c.command).size();
        dialog->goToDismissAction();
        ASSERT_TRUE(answered(c.command, before + 1));
        const json params = framesOf(c.command)[before]["params"];
        EXPECT_EQ(params["id"], c.id);
        EXPECT_EQ(params["num"], 12);
        // 50 owned less 12 dismissed is 38, the count the reply gives as free. In the cases
        // without an id in the reply, this shows that the count still reached the unit that was
        // sent.
        EXPECT_EQ(unit.free, 38);
        EXPECT_EQ(dialog->getOwned(), 38);
        // Clears the dialog so that the next case starts with none open.
        dialogs()->removeAllDialog();
    }
}

}  // namespace
