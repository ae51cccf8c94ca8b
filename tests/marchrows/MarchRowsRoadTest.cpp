/*
 * Runs the march details dialog and a row's recall over a real request path to a scripted server,
 * and checks the frames sent as well as the result on screen. Marches, enemies and the queue are
 * still put into the client's tables by hand; only the commands and their answers travel. Since
 * answers arrive later, each step pumps frames until a condition holds before it checks anything.
 * Where nothing is expected to change, the pump waits for the traffic to end and then runs a few
 * more frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVREnemyInfoController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRQueueInfo.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/guiExt/HVRMarchQueueNode.h"
#include "view/world/HVRTroopInfoDlg.h"
#include "view/world/HVRTroopInfoPanel.h"

using namespace engine;
using nlohmann::json;

namespace {

// Serves as both the key in the queue table and the qid of the record; the row is created from it.
constexpr int kRoadQueueId = 900001;

// The march details and the recall through the Java client and the development server, with the
// world scene shown.
class MarchRowsRoadTest : public CityRoadFixture {
protected:
    MarchRowsRoadTest() : CityRoadFixture("108638=Total\n108585=Troops\n", nullptr) {}
    // The enemy list is shared by the whole process, so it is emptied here and again in TearDown
    // to keep tests apart.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVREnemyInfoController::purgeData();
        data()->playerInfo.name = "Tester";
        data()->playerInfo.uid = "u-1";
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        // The change to the world scene finishes over several frames. The first wait is needed
        // because scene() is null until then, and the second lets the scene apply its first area
        // data before a test adds marches.
        ASSERT_TRUE(pumpUntil([] { return HVRWorldScene::instance() != nullptr; }));
        ASSERT_TRUE(pumpUntil([] { return scene()->parsesApplied() > 0; }));
    }
    void TearDown() override {
        HVREnemyInfoController::purgeData();
        CityRoadFixture::TearDown();
    }
    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    static HVRWorldScene* scene() { return HVRWorldScene::instance(); }
    // Times are taken from the world's own clock, so the march is halfway through its two minutes
    // and has not ended when a test uses it.
    static HVRMarchInfo* putMarch(const std::string& uuid, int target) {
        auto* m = HVRMarchInfo::create();
        m->uuid = uuid;
        m->endPointIndex = target;
        m->startTime = world()->getTime() - 60000;
        m->endTime = world()->getTime() + 60000;
        world()->marchs[uuid] = m;
        return m;
    }
    // Values go in as strings, "type" too, in the form the enemy list takes its pushed data.
    static Dictionary* makeEnemy(const std::string& uuid) {
        Dictionary* enemy = Dictionary::create();
        enemy->setObject(String::create(uuid), "uuid");
        enemy->setObject(String::create("0"), "type");
        return enemy;
    }
    static std::vector<std::string> enemies() {
        std::vector<std::string> uuids;
        for (const auto& entry : HVREnemyInfoController::getInstance()->getList()) uuids.push_back(entry->uuid);
        return uuids;
    }
};

TEST_F(MarchRowsRoadTest, TheDetailsOfAMarchComeBackUnderItsUuidAndARefusalLeavesTheDialogEmpty) {
    putMarch("m-1", 721201)->ownerType = 0;
    // The uuid is not written into the reply but echoed from the request, so the dialog gets back
    // the one it asked for.
    server.setReply("world.get.march",
                    {{"$echo", {"uuid"}}, {"uid", "u-1"}, {"name", "Tester"},
                     {"members", json::array({{{"uid", "u-1"}, {"name", "Tester"}, {"leader", "true"},
                                               {"soldiers", json::array({{{"armyId", "107001"}, {"count", 1200}}})}}})}});
    HVRSafeObject<HVRTroopInfoDlg> dialog(HVRTroopInfoDlg::create("m-1", false));
    ASSERT_NE(dialog.get(), nullptr);
    scene()->addDialog(dialog.get());
    // The view is made only from the answer; until it arrives the dialog has none.
    ASSERT_TRUE(pumpUntil([&] { return dialog->getView() != nullptr; }));
    const std::vector<json> asked = framesOf("world.get.march");
    // Exactly one frame: opening the dialog must not ask twice.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["params"]["uuid"], "m-1");
    // The flag goes out only for a zombie march; for this one the key must be missing, not zero.
    EXPECT_FALSE(asked[0]["params"].contains("msFlag"));
    auto* view = dynamic_cast<HVRTroopInfoView*>(dialog->getView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getInfo().uuid, "m-1");
    // The count is sent as a number here and there is no hero, so the single group gives one cell
    // and a total of 1200.
    EXPECT_EQ(view->getInfo().totalTroops, 1200);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 1u);
    dialog->closeThis();

    // A zombie march (type 8) asks with "msFlag" 1; the scripted refusal leaves the dialog empty.
    putMarch("z-1", 721201)->marchType = 8;
    ASSERT_TRUE(server.useScriptedError("world.get.march", true));
    HVRSafeObject<HVRTroopInfoDlg> refused(HVRTroopInfoDlg::create("z-1", false));
    ASSERT_NE(refused.get(), nullptr);
    scene()->addDialog(refused.get());
    // Waits for the second request in total, the first being that of "m-1", and for the traffic to
    // settle.
    ASSERT_TRUE(pumpUntil([&] { return framesOf("world.get.march").size() == 2 && idle(); }));
    // A missing view proves something only after the refusal had time to act, hence the further
    // frames.
    pumpFrames(3);
    EXPECT_EQ(framesOf("world.get.march")[1]["params"]["msFlag"], 1);
    EXPECT_EQ(refused->getView(), nullptr);
}

TEST_F(MarchRowsRoadTest, ARowsRecallDropsTheEnemiesAtItsTargetOnlyOnAnAnswerWithoutErrorCode) {
    // Both marches get the same target index, which is what ties the enemy to the recall.
    putMarch("m-1", 721201)->ownerType = 0;
    putMarch("enemy-1", 721201)->ownerType = 2;
    HVREnemyInfoController::getInstance()->pushEnemyData(makeEnemy("enemy-1"));
    HVRQueueInfo& queue = data()->queues[kRoadQueueId];
    queue.qid = kRoadQueueId;
    queue.type = 17;
    queue.uuid = "m-1";
    HVRSafeObject<HVRMarchQueueNode> row(HVRMarchQueueNode::create("", kRoadQueueId, 17, false));
    ASSERT_NE(row.get(), nullptr);

    // The first recall is refused by script and the second let through, on the same row, so only
    // the answer differs between them.
    ASSERT_TRUE(server.useScriptedError("world.march.retreat", true));
    row->confirmReturn();
    ASSERT_TRUE(pumpUntil([&] { return framesOf("world.march.retreat").size() == 1 && idle(); }));
    pumpFrames(3);
    EXPECT_EQ(framesOf("world.march.retreat")[0]["params"]["uuid"], "m-1");
    EXPECT_EQ(enemies(), std::vector<std::string>{"enemy-1"}) << "a refused recall keeps the incoming march";

    ASSERT_TRUE(server.useScriptedError("world.march.retreat", false));
    row->confirmReturn();
    // Waits for the effect itself; were the entry not dropped, the wait would run out and the
    // assertion fail.
    ASSERT_TRUE(pumpUntil([&] { return enemies().empty(); }));
    EXPECT_EQ(framesOf("world.march.retreat").size(), 2u);
}

}  // namespace
