// The main job's hero screen and forge: the hero screen opened on the account's altar heroes
// (status, worn posts, equipment power, the four bars), a forge of the database's recipe against
// the scripted "equipment.create" (the tools sent, the forge queue), a combine of the iron of
// quality 2 ("material.compose") and a break-all of quality 0 ("equipment.break.all") with the
// rows the storage lists; on one line (each step with --verbose).

#include <cstdio>
#include <memory>
#include <string>

#include "DevServer.h"
#include "RunSteps.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/equip/HVREquipAnalysisAllDlg.h"
#include "view/dialog/equip/HVREquipCombineDlg.h"
#include "view/dialog/equip/HVREquipDisassembleDlg.h"
#include "view/dialog/equip/HVREquipForgeDlg.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"
#include "view/dialog/hero/HeroView.h"

using namespace engine;

namespace {

constexpr char kRecipe[] = "1000300";
constexpr char kCombined[] = "300012";

int owned(int itemId) {
    HVRToolController* tools = HVRToolController::getInstance();
    return tools->hasToolInfo(itemId) ? tools->getToolInfoById(itemId)->getCNT() : 0;
}

std::string heroScreen(bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVREQUMController* equipment = HVREQUMController::getInstance();
    HeroView* view = HeroView::create(0);
    if (!view) return "hero screen not opened";
    HVRDialogController::getInstance()->addDialogInView(view, true);
    view->selectPosition(0);
    std::string heroes;
    for (const std::string& id : view->getHeroIds()) {
        auto hero = data->heroes.find(id);
        const int status = hero == data->heroes.end() ? -1 : hero->second.getHeroStatus();
        std::string posts;
        if (const HVREQUMController::PostTable* worn = equipment->getEQUMListByHeroId(id))
            for (const auto& [post, uuid] : *worn) posts += (posts.empty() ? "" : ",") + std::to_string(post) + " " + uuid;
        heroes += (heroes.empty() ? "" : "; ") + id + " status " + std::to_string(status) + ", posts [" + posts +
                  "], power " + std::to_string(equipment->getEQUMTotalPowerByHeroId(id));
    }
    // Each row's value and its bar's fill (the level its "scale" thresholds give).
    std::string bars, fills;
    for (const auto& [label, bar] : {std::pair<const char*, const char*>{"m_attackNum", "m_attackSpr"},
                                     {"m_defNum", "m_produceSpr"}, {"m_hpNum", "m_speedSpr"},
                                     {"m_attackDistanceNum", "m_collectionSpr"}}) {
        HVRLabel* value = view->members().label(label);
        bars += (bars.empty() ? "" : "/") + (value ? value->getString() : std::string("-"));
        const Sprite* fill = view->members().sprite(bar);
        char scale[16];
        std::snprintf(scale, sizeof scale, "%.2f", fill ? static_cast<double>(fill->getScaleX()) : 0.0);
        fills += (fills.empty() ? "" : "/") + std::string(scale);
    }
    bars += " (filled " + fills + ")";
    if (verbose)
        std::printf("hero screen: current %s, lock text \"%s\", time area %s, posts panel %s\n",
                    view->getCurrentHeroId().c_str(),
                    view->members().label("m_skill") ? view->members().label("m_skill")->getString().c_str() : "",
                    view->members().isVisible("m_timeNode") ? "shown" : "hidden",
                    view->members().isVisible("m_equipNode") ? "shown" : "hidden");
    HVRDialogController::getInstance()->removeAllDialog();
    return "hero screen: " + heroes + ", bars " + bars;
}

}  // namespace

void runForge(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    std::printf("%s; ", heroScreen(verbose).c_str());

    // The forge of the recipe: its one line in the best quality owned.
    const size_t forges = framesOf(server, "equipment.create");
    HVRSafeObject<HVREquipForgeDlg> forge(HVREquipForgeDlg::create(kRecipe, true, false));
    if (!forge) {
        std::printf("forge not opened\n");
        return;
    }
    dialogs->addDialogInView(forge.get(), true);
    // The server's forge queue runs for the recipe's time from the world clock's now.
    const double now = data->getWorldTime();
    server.setReply("equipment.create",
                    {{"queue",
                      {{"qid", "1"}, {"type", "11"}, {"uuid", "q-forge-1"},
                       {"startTime", std::to_string(static_cast<int64_t>(now) * 1000)},
                       {"updateTime", std::to_string((static_cast<int64_t>(now) + forge->getForgeSeconds()) * 1000)},
                       {"endTime", std::to_string((static_cast<int64_t>(now) + 86400) * 1000)},
                       {"itemObj", {{"itemId", std::string(kRecipe).substr(0, 6) + "3"}}}}}});
    forge->onForgeBtnClick();
    // The queue as the reply left it (the queue controller collects a finished job later).
    std::string queue = "none";
    const bool forged = stepUntil(interval, [&] {
        for (const auto& [qid, record] : data->queues)
            if (record.type == HVREquipForgeDlg::kForgeQueueType)
                queue = record.uuid + " (type 11) on item " + std::to_string(record.itemId) + ", " +
                        std::to_string(static_cast<int>(record.finishSeconds() - record.startSeconds())) + " s";
        return queue != "none" || !forge->isRunning();
    });
    std::printf("\"equipment.create\" %s (%zu sent) tools %s, forge queue %s; ", forged ? "answered" : "unanswered",
                framesOf(server, "equipment.create") - forges,
                lastParams(server, "equipment.create").value("tools", nlohmann::json()).dump().c_str(), queue.c_str());
    dialogs->removeAllDialog();

    // A break-all of quality 0 from the storage, which lists the materials gained.
    HVREquipForgeStorageDlg* storage = HVREquipForgeStorageDlg::create();
    dialogs->addDialogInView(storage, true);
    HVREquipAnalysisAllDlg* all = HVREquipAnalysisAllDlg::create();
    dialogs->addDialog(all, false, true);
    all->selectQuality(0);
    all->onConfirmBtnClick();
    const size_t pieces = HVREQUMController::getInstance()->getAllEquipments().size();
    all->onOkBtnClick();
    HVREquipDisassembleDlg* gained = nullptr;
    const bool broken = stepUntil(interval, [&] {
        gained = dynamic_cast<HVREquipDisassembleDlg*>(dialogs->getCurrentDialog());
        return gained != nullptr;
    });
    std::string rows;
    if (gained)
        for (const std::string& row : gained->getRows()) rows += (rows.empty() ? "" : " ") + row;
    std::printf("\"equipment.break.all\" %s %s: pieces %zu -> %zu, gained [%s]; ", lastParams(server, "equipment.break.all").dump().c_str(),
                broken ? "answered" : "not answered", pieces, HVREQUMController::getInstance()->getAllEquipments().size(),
                rows.c_str());
    dialogs->removeAllDialog();

    // The iron of quality 2 combined into one of quality 3.
    const int before = owned(300013);
    HVREquipCombineDlg* combine = HVREquipCombineDlg::create(kCombined, 2);
    dialogs->addDialogInView(combine, true);
    const size_t composes = framesOf(server, "material.compose");
    combine->onCombineClick();
    const bool combined = stepUntil(interval, [&] {
        return framesOf(server, "material.compose") > composes && combine->members().button("m_combieBtn")->isEnabled();
    });
    std::printf("\"material.compose\" %s %s: quality 3 iron %d -> %d\n", lastParams(server, "material.compose").dump().c_str(),
                combined ? "answered" : "not answered", before, owned(300013));
    dialogs->removeAllDialog();
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(interval);
}
