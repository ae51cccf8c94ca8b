#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "RunFolder.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

// The watchtower list rebuilt with 50 incoming marches (updateInfo: every row goes, the table
// makes the rows it shows from their layout and fills them), beside the same number of plain
// nodes of a label and a sprite made and added in the same iteration. Goal: the rebuild under
// 10 ms (the benchmark's time); the "ratio" counter reads it against the plain nodes.
static void BM_WatchtowerListRebuild50(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-watchtower-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    Director* director = Director::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    const int now = data->getWorldTime();
    HVRFunBuildInfo& tower = data->buildings[417000001];
    tower.key = 417000001;
    tower.itemId = tower.type = 417000;
    tower.level = 10;
    tower.paraTexts[1] = "1;2;3;4";
    HVREnemyInfoController::purgeData();
    HVREnemyInfoController* enemies = HVREnemyInfoController::getInstance();
    constexpr int kMarches = 50;
    for (int i = 0; i < kMarches; ++i) {
        Dictionary* march = Dictionary::create();
        march->setObject(String::create("m-" + std::to_string(i)), "uuid");
        march->setObject(Integer::create(i % 5 == 4 ? 4 : i % 2), "type");
        march->setObject(Integer::create(1), "defType");
        march->setObject(String::create("Raider " + std::to_string(i)), "name");
        march->setObject(Double::create(1.0e12), "et");
        enemies->pushEnemyData(march);
        HVREnemyInfo* record = enemies->getEnemyInfo("m-" + std::to_string(i));
        record->arrivalTime = now + 3600 + i;
        record->marchTime = 600;
        record->createTime = now;
    }
    HVREnemyInfoListDlg* list = HVREnemyInfoListDlg::create(417000001);
    if (!list) {
        state.SkipWithError("the watchtower list did not open");
        return;
    }
    // The rows' and the plain nodes' head picture, as the app's sheets hold it: neither side
    // falls back to the missing picture.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bench_heads.png", Rect(0, 0, 96, 96)),
                                                    "g044.png");
    HVRDialogController::getInstance()->addDialogInView(list, true, false, false);
    director->mainLoop(1.0f / 60);
    Node* plainParent = Node::create();
    director->getRunningScene()->addChild(plainParent);

    auto rebuild = [&] {
        list->updateInfo();
        if (list->getRowCount() != kMarches) state.SkipWithError("the list lost a march");
    };
    auto plain = [&] {
        plainParent->removeAllChildren();
        for (int i = 0; i < kMarches; ++i) {
            Node* node = Node::create();
            node->setContentSize(Size(640, 146));
            if (Sprite* sprite = HVRLoadSprite::createSprite("g044.png")) node->addChild(sprite);
            node->addChild(Label::createWithSystemFont("Raider", "", 22));
            plainParent->addChild(node);
        }
    };
    paired::run(state, rebuild, plain, "plain_nodes_ms");
    state.SetItemsProcessed(state.iterations() * kMarches);
    HVRDialogController::getInstance()->removeAllDialog();
    HVREnemyInfoController::purgeData();
    director->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_WatchtowerListRebuild50)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_WatchtowerListRebuild50",
              "the watchtower list rebuilt with 50 incoming marches",
              "50 plain nodes made in the same iteration",
              "plain_nodes_ms",
              "time_ms < 10");
