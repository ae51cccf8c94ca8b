#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "RunFolder.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/HVRGeneralSkillListDlg.h"
#include "BenchClient.h"
#include "Goals.h"
#include "Paired.h"

using namespace engine;

namespace {

constexpr int kSkills = 40;
constexpr int kRelations = 60;
constexpr int kFirstSkill = 690001;

// The lord with a tree "50000" of 40 skills, four to a row in the columns 0, 2, 4 and 6 of ten
// rows, each of the first 30 leading to two skills of the next row (60 relations), half of them
// learnt to their end so that lit and grey lines both show.
HVRGeneralInfo& plantTree() {
    HVRGeneralInfo& lord = HVRGlobalData::shared()->generals["bench-lord"];
    lord.uuid = "bench-lord";
    HVRGeneralInfo::SkillTree& tree = lord.skillTrees["50000"];
    tree.clear();
    for (int i = 0; i < kSkills; ++i) {
        const std::string id = std::to_string(kFirstSkill + i);
        HVRGeneralSkillInfo* skill = HVRGeneralSkillInfo::create(id, 0, lord.uuid, "50000");
        skill->maxPoint = 3;
        skill->points = i % 2 ? 3 : 0;
        skill->row = i / 4 + 1;
        skill->column = (i % 4) * 2;
        if (i < kRelations / 2)
            for (int next : {4, 5})
                if (i + next < kSkills) skill->relations.push_back(std::to_string(kFirstSkill + i + next));
        tree[id] = skill;
    }
    return lord;
}

// The skills' database rows with their icons, and a frame for each icon, as the shipped sheets have
// them: neither side falls back to the missing picture.
void addSkillIcons() {
    std::string xml = "<Database><Group name=\"skill\">";
    for (int i = 0; i < kSkills; ++i)
        xml += "<ItemSpec id=\"" + std::to_string(kFirstSkill + i) + "\" icon=\"bench_skill_" + std::to_string(i) +
               "\"/>";
    HVRLocalController::shared()->DBXMLManager()->initWithText(xml + "</Group></Database>");
    TextureCache::getInstance()->addImage("bench_skills", Size(64, 64));
    for (int i = 0; i < kSkills; ++i)
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("bench_skills", Rect(0, 0, 64, 64)),
                                                        "bench_skill_" + std::to_string(i) + ".png");
}

// The frame names of every sprite under the node.
void collectPictures(Node* node, std::vector<std::string>& pictures) {
    for (Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            pictures.push_back(sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "");
        collectPictures(child, pictures);
    }
}

}  // namespace

// The tree dialog's rebuild of 40 cells and the lines of 60 relations (refreshView), beside
// making as many sprites of the same pictures in the same run (counter "ratio": rebuild / sprites;
// goal at most 3).
static void BM_SkillTreeRebuild(benchmark::State& state) {
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-skilltree-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRGeneralInfo& lord = plantTree();
    addSkillIcons();
    const char* failure = nullptr;
    {
        HVRSafeObject<HVRGeneralSkillListDlg> dialog(HVRGeneralSkillListDlg::create(&lord, "50000", ""));
        if (!dialog || !dialog->getScrollView()) {
            state.SkipWithError("the tree dialog was not made");
            return;
        }
        Node* content = dialog->getScrollView()->getContainer();
        std::vector<std::string> pictures;
        collectPictures(content, pictures);
        int cellsShown = 0;
        for (int i = 0; i < kSkills; ++i) cellsShown += dialog->getCell(std::to_string(kFirstSkill + i)) != nullptr;
        if (cellsShown != kSkills) failure = "the tree did not hold its 40 cells";
        // Every sprite shows its picture: a missing one would time the fallback and its log line.
        if (std::find(pictures.begin(), pictures.end(), "") != pictures.end())
            failure = "a sprite of the tree has no picture";
        paired::run(
            state,
            [&] {
                dialog->refreshView(false);
                AutoreleasePool::getInstance()->clear();
            },
            [&] {
                HVRSafeObject<Node> holder(Node::create());
                for (const std::string& picture : pictures) holder->addChild(HVRLoadSprite::createSprite(picture));
                holder = nullptr;
                AutoreleasePool::getInstance()->clear();
            },
            "sprites_ms");
        state.counters["sprites"] = static_cast<double>(pictures.size());
    }
    if (failure) state.SkipWithError(failure);
    HVRGlobalData::shared()->generals.erase("bench-lord");
    Director::getInstance()->end();
    leaveBenchFolder(writable);
}
BENCHMARK(BM_SkillTreeRebuild)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_SkillTreeRebuild",
              "the lord's skill tree of 40 cells and 60 relations rebuilt with its lines",
              "as many sprites of the same pictures",
              "sprites_ms",
              "ratio <= 3");
