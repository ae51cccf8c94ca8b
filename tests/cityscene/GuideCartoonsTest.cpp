// The tutorial steps' cartoons run the city's operations with the city on screen.

#include <string>
#include <vector>

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "view/guide/HVRGuideLayer.h"

using namespace engine;

namespace {

struct Cartoon {
    const char* name;
    const char* call;  ///< the city's recorded operation; empty for none
    bool transparent;  ///< the cover's opacity becomes 0
};

const Cartoon kCartoons[] = {
    {"showShip", "showMainShip", true},
    {"first_battle", "watchFirstBattle", true},
    {"watch_base", "watchBase", true},
    {"fly_to_base", "showFlyToBaseOnShip", true},
    {"fix_base", "troopMove", true},
    {"move_to_power", "showPowerBuild", true},
    {"fix_power", "guideBuild 1", true},
    {"show_first_explore", "showExploreBaseEffect 1", true},
    {"show_second_explore", "showExploreBaseEffect 2", true},
    {"go_hero", "moveToCollectHero", false},
    {"show_first_hero", "showFirstHero", true},
    {"show_all_explore", "showSkipCartoon", true},
    {"open_all_guide_build", "showAllHideBuilding", true},
    {"kill_zombies", "moveToMainShip", true},
    {"watch_missle", "launchMissle", true},
    {"camera_away", "afterZombieKilled", true},
    {"watch_soldier_1", "watchSoldier1", true},
    {"watch_soldier_2", "watchSoldier2", true},
    {"close_goldmine", "newGuideEnd", false},
    {"zaobing1", "playArrowOnAvailableTroopBuilding", true},
};

class GuideCartoonsTest : public CitySceneTest {
protected:
    void SetUp() override {
        CitySceneTest::SetUp();
        // The scene's database with one explanation step per cartoon (ids 5000000, 5000001, ...).
        std::string database = kSceneDatabase;
        std::string steps = "  <Group id=\"guide\">\n";
        for (size_t i = 0; i < std::size(kCartoons); ++i)
            steps += "    <ItemSpec id=\"" + std::to_string(5000000 + i) + "\" explanation=\"tip\" cartoon=\"" +
                     kCartoons[i].name + "\"/>\n";
        steps += "  </Group>\n";
        database.insert(database.find("</tables>"), steps);
        loadLocalTables(nullptr, database.c_str());
    }
};

TEST_F(GuideCartoonsTest, EachCartoonRunsItsCityOperation) {
    HVRBuildingScene* scene = enterCity();
    ASSERT_NE(scene, nullptr);
    scene->removeFromParent();
    HVRSceneController::getInstance()->getLevelNode(0)->addChild(scene);
    ASSERT_EQ(HVRSceneController::getInstance()->getBuildingScene(), scene);
    HVRGuideController* guide = HVRGuideController::share();

    for (size_t i = 0; i < std::size(kCartoons); ++i) {
        const Cartoon& cartoon = kCartoons[i];
        SCOPED_TRACE(cartoon.name);
        const size_t before = scene->cartoonCalls().size();
        posts.names.clear();
        posts.objects.clear();
        posts.threads.clear();
        guide->setGuide(std::to_string(5000000 + i));
        ASSERT_EQ(scene->cartoonCalls().size(), before + 1);
        EXPECT_EQ(scene->cartoonCalls().back(), cartoon.call);
        // "move_to_power" passes its step; "close_goldmine" and "zaobing1" post their own name as the
        // user action that passes it. The others wait with their overlay.
        const std::string name = cartoon.name;
        const bool postsName = name == "close_goldmine" || name == "zaobing1";
        EXPECT_EQ(guide->isInTutorial(), name != "move_to_power" && !postsName);
        if (guide->isInTutorial()) {
            ASSERT_NE(guide->getGView(), nullptr);
            EXPECT_EQ(dynamic_cast<HVRGuideLayer*>(guide->getGView())->getModelLayerOpacity() == 0, cartoon.transparent);
        }
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange),
                  postsName ? std::vector<std::string>{name} : std::vector<std::string>{});
        guide->setGuide("");
    }
}

}  // namespace

namespace {

// The city's side of the cartoons: each name of the table runs its operation, and only the three
// that move nothing by themselves leave a locked camera locked; another name does nothing.
TEST_F(GuideCartoonsTest, TheCityKnowsItsCartoonsByNameAndNoOther) {
    HVRBuildingScene* scene = enterCity();
    ASSERT_NE(scene, nullptr);
    for (const Cartoon& cartoon : kCartoons) {
        SCOPED_TRACE(cartoon.name);
        const std::string name = cartoon.name;
        scene->setUnMoveScence(true);
        const size_t before = scene->cartoonCalls().size();
        EXPECT_TRUE(scene->runGuideCartoon(name));
        ASSERT_EQ(scene->cartoonCalls().size(), before + 1);
        EXPECT_EQ(scene->cartoonCalls().back(), cartoon.call);
        if (name == "go_hero" || name == "close_goldmine" || name == "zaobing1") {
            EXPECT_TRUE(scene->isCameraLocked()) << "no unlock before its operation";
        }
    }
    for (const char* name : {"show_task", "", "showship", "nope"}) {
        SCOPED_TRACE(name);
        scene->setUnMoveScence(true);
        const size_t before = scene->cartoonCalls().size();
        EXPECT_FALSE(scene->runGuideCartoon(name));
        EXPECT_EQ(scene->cartoonCalls().size(), before);
        EXPECT_TRUE(scene->isCameraLocked());
    }
}

}  // namespace
