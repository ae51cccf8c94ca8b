/*
 * Measures how long an open prison view takes to rebuild its picker over 30 captives, relative to
 * building plain nodes with the same pictures. The captives and the prison building are written
 * into the shared game data first, because the view is created from the building's key. The view
 * is then shown and one frame run before `paired::run` times the two lambdas. Teardown removes the
 * dialogs, ends the director and leaves the folder, in that order.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "RunFolder.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/prison/PrisonScrollView.h"
#include "view/dialog/prison/PrisonView.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

// The prison's picker rebuilt over 30 captives (updateInfo: the old picker goes, a new one makes
// its 30 portrait cells from their layout and shows the chosen captive), beside 30 plain nodes of
// two sprites each made and added to a parent in the same iteration. Goal: within 10x the plain
// nodes (the "ratio" counter).
static void BM_PrisonPickerRebuild30(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-prison-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    Director* director = Director::getInstance();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->playerInfo.uid = "me";
    data->leaders.clear();
    data->leaders["me"].heroUid = "me";
    constexpr int kCaptives = 30;
    for (int i = 0; i < kCaptives; ++i) {
        // The ids run from "cap-100" to "cap-129", so all have the same width and sort as text in
        // the order of their numbers.
        const std::string uid = "cap-" + std::to_string(100 + i);
        HVRLeaderInfo& captive = data->leaders[uid];
        captive.heroUid = uid;
        captive.name = "Captive " + std::to_string(i);
        captive.pic = "g044";
        captive.thrashNum = i;
    }
    HVRFunBuildInfo& prison = data->buildings[461000001];
    // The same key finds the record in `buildings` and opens the view below, so the two must stay
    // equal.
    prison.key = 461000001;
    prison.itemId = prison.type = 461000;
    prison.level = 1;
    prison.information = "head|a;b;c;78000130,60";
    PrisonView* view = PrisonView::create(461000001);
    if (!view) {
        state.SkipWithError("the prison view did not open");
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
    director->mainLoop(1.0f / 60);
    Node* plainParent = Node::create();
    director->getRunningScene()->addChild(plainParent);

    // The size check stands inside the timed work so that a rebuild that drops a cell is reported
    // as an error instead of passing for a fast one.
    auto rebuild = [&] {
        view->updateInfo();
        if (!view->getPicker() || view->getPicker()->getCells().size() != kCaptives)
            state.SkipWithError("the picker lost a cell");
    };
    // Removing the previous nodes first makes this side pay for a teardown too, as the picker
    // does; on the first call there is nothing to remove.
    auto plain = [&] {
        plainParent->removeAllChildren();
        for (int i = 0; i < kCaptives; ++i) {
            Node* node = Node::create();
            node->setContentSize(Size(121, 124));
            // A step of 126 for nodes 121 wide leaves a gap of 5; the last node stands at x =
            // 3654.
            node->setPosition(126.f * static_cast<float>(i), 110);
            for (const char* picture : {"ui_dialog_bg.png", "g044.png"})
                if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) node->addChild(sprite);
            plainParent->addChild(node);
        }
    };
    paired::run(state, rebuild, plain, "plain_nodes_ms");
    state.SetItemsProcessed(state.iterations() * kCaptives);
    HVRDialogController::getInstance()->removeAllDialog();
    director->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_PrisonPickerRebuild30)->UseManualTime()->Unit(benchmark::kMillisecond);
HVR_BENCH_ROW("BM_PrisonPickerRebuild30",
              "the prison picker rebuilt with 30 captives",
              "30 plain two-sprite nodes",
              "plain_nodes_ms",
              "ratio <= 10");
