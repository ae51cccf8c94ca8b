// The main job's research tree: the science states scripted on the development server, the tree of
// the first science type opened (it asks "science.data.init" when the states are missing) and each
// cell's state printed.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/building/HVRScienceCell.h"
#include "view/dialog/building/HVRScienceView.h"

using namespace engine;

void printResearchTree(DevServer& server, float interval) {
    const std::vector<int>& types = HVRScienceController::getInstance()->scienceTypes;
    // types.front() is used further down and needs at least one entry.
    if (types.empty()) {
        std::printf("research tree: the database lists no science type\n");
        return;
    }
    using nlohmann::json;
    // World time is in seconds and "cd" in milliseconds. The cast comes before the multiplication
    // because the product does not fit in 32 bits: 1700000000 + 1800 gives 1700001800000. The end
    // lies 1800 s ahead, half of the 3600 in "time_research".
    const long long finish = (static_cast<long long>(HVRGlobalData::shared()->getWorldTime()) + 1800) * 1000;
    // Four different cases for the cells: a science at its top level (5 of 5), one with a running
    // end time, one with a "research_need" and one at level 0 with a "science_condition".
    server.setReply("science.data.init",
                    {{"science",
                      json::array({{{"itemId", "700100"}, {"level", "5"}, {"max_lv", "5"}},
                                   {{"itemId", "700200"}, {"level", "1"}, {"max_lv", "10"}, {"time_research", "3600"},
                                    {"cd", std::to_string(finish)}},
                                   {{"itemId", "700300"}, {"level", "2"}, {"max_lv", "10"},
                                    {"research_need", "3;100"}},
                                   {{"itemId", "700400"}, {"level", "0"}, {"max_lv", "3"},
                                    {"science_condition", "700305"}}})}});
    // The city's own request got no states: the tree asks again and gets the scripted ones.
    HVRGlobalData::shared()->science.changed = false;
    const int building = HVRBuildingController::getInstance()->getMaxLvBuildByType(403000, 999);
    HVRScienceView* tree = HVRScienceView::create(building, types.front());
    if (!tree) {
        std::printf("research tree: not opened\n");
        return;
    }
    // Keeps the tree alive through the frames below and past removeAllDialog(), as the wait and
    // the printing use the raw pointer.
    HVRSafeObject<HVRScienceView> keep(tree);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->addDialogInView(tree, true);
    // The result is not checked: if the wait gives up, the next line reports 0 cells and the list
    // stays empty.
    stepUntil(interval, [&] { return !tree->getCells().empty(); });
    // Without a line batch the count is printed as 0.
    std::printf("research tree of type %d (building %d): %zu cells, %zu lines\n", types.front(), building,
                tree->getCells().size(), tree->getLineBatch() ? tree->getLineBatch()->getChildrenCount() : 0);
    std::string line;
    for (HVRScienceCell* cell : tree->getCells()) {
        const HVRScienceItemInfo& science = HVRGlobalData::shared()->science.scienceMap[cell->getScienceId()];
        // A cell reads as id, level/top level, state name and position, for example "700200 1/10"
        // followed by its state; the coordinates are cut to whole numbers.
        line += "  " + std::to_string(cell->getScienceId()) + " " + std::to_string(science.level) + "/" +
                std::to_string(science.maxLevel) + " " + cell->stateName() + " at (" +
                std::to_string(static_cast<int>(cell->getPositionX())) + ", " +
                std::to_string(static_cast<int>(cell->getPositionY())) + ")";
    }
    std::printf("%s\n", line.c_str());
    // The dialogs go first and one frame follows, while keep still holds the tree.
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
}
