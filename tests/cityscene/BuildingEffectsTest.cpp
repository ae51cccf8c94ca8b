#include "cityscene/CitySceneFixture.h"

using namespace engine;

namespace {

class BuildingEffectsTest : public CitySceneTest {};

TEST_F(BuildingEffectsTest, TheEndOfAJobPlaysItsParticlesAndLeavesTheQueueAlone) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 18, 2, "farm");
    HVRQueueInfo& queue = putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q1"}});
    queue.key = "412000018";
    queue.startTime = kNow - 100;
    queue.updateTime = kNow - 1;
    const HVRQueueInfo before = queue;
    HVRBuildingScene* city = enterCity();
    PostLog guide;
    guide.observe(notice::kGuideIndexChange);

    HVRBuilding* farm = city->getBuildingNode(412000018);
    ASSERT_NE(farm, nullptr);
    farm->onPlayUpEnd(false);
    EXPECT_EQ(farm->getParticlesShown(),
              (std::vector<std::string>{"CollectionOut03_1", "CollectionOut03_2", "CollectionOut03_3",
                                        "CollectionOut03_4"}));
    const HVRQueueInfo& after = data()->queues.at(before.qid);
    EXPECT_EQ(after.key, before.key);
    EXPECT_EQ(after.startTime, before.startTime);
    EXPECT_EQ(after.updateTime, before.updateTime);
    EXPECT_EQ(guide.count(notice::kGuideIndexChange), 1);

    HVRBuilding* main = city->getBuildingNode(400000000);
    main->onPlayUpEnd(true);
    ASSERT_EQ(main->getParticlesShown().size(), 16u) << "three bursts of fireworks and the four";
    EXPECT_EQ(main->getParticlesShown().back(), "CollectionOut02_4");
}

}  // namespace
