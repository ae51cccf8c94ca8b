// The quest's go action in the shown own city: a build quest goes to the free position its "go"
// names, an upgrade quest to the highest building of its type under the level its "para1" limits.

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRTaskController.h"
#include "support/QuestFill.h"

using namespace engine;

namespace {

class QuestGoActionTest : public CitySceneTest {
protected:
    static HVRQuestInfo* questOf(const nlohmann::json& fields) {
        fillQuests({cityDict(fields)});
        return HVRTaskController::getInstance()->getActiveQuest(fields.at("id").get<std::string>());
    }
};

TEST_F(QuestGoActionTest, ABuildQuestGoesToThePositionItsGoNames) {
    putBuilding(400000, 0, 5, "main");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->getGuideArrow(), nullptr);
    ASSERT_NE(city->getPositionNode(2), nullptr);
    ASSERT_TRUE(city->getBuildingNodeAt(2)->isFreePosition());

    // "go" 2005: kind 5 at position 2.
    HVRQuestInfo* quest = questOf({{"id", "b1"}, {"type", "1"}, {"gotype", "1"}, {"go", "2005"}});
    ASSERT_NE(quest, nullptr);
    city->getGuideArrow()->setVisible(false);
    EXPECT_TRUE(HVRTaskController::getInstance()->goToQuestTarget(quest));
    EXPECT_EQ(HVRGuideController::share()->getWillBuildItemId(), 2) << "the guide points at position 2";
    EXPECT_TRUE(city->getGuideArrow()->isVisible());
    const Size size = city->getBuildingNodeAt(2)->getContentSize();
    EXPECT_EQ(city->getGuideArrow()->getPosition(),
              city->getPositionNode(2)->getPosition() + Vec2(size.width / 2, size.height - 50));

    // Under 1001 the go is the kind alone, at position 0, and the guide is told no position.
    HVRQuestInfo* plain = questOf({{"id", "b2"}, {"type", "1"}, {"gotype", "1"}, {"go", "412000"}});
    ASSERT_NE(plain, nullptr);
    HVRTaskController::getInstance()->goToQuestTarget(plain);
    EXPECT_EQ(HVRGuideController::share()->getWillBuildItemId(), 0);
}

TEST_F(QuestGoActionTest, AnUpgradeQuestGoesToTheHighestBuildingUnderItsLevelLimit) {
    putBuilding(400000, 0, 5, "main");
    putBuilding(412000, 17, 2, "field-2");
    putBuilding(412000, 18, 4, "field-4");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city, nullptr);
    struct Case {
        const char* name;
        const char* para1;
        bool moves;
        int position;
    } cases[] = {
        {"\"1203\" limits the level to 3: the field of level 2", "1203", true, 17},
        {"no limit: the field of level 4", "", true, 18},
        {"\"1202\": no field under level 2", "1202", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRQuestInfo* quest =
            questOf({{"id", "u1"}, {"type", "1"}, {"gotype", "2"}, {"go", "412000"}, {"para1", c.para1}});
        ASSERT_NE(quest, nullptr);
        pumpFrames(40);  // the earlier move's single-touch lock ends
        const int before = city->getLastSelectedPosition();
        EXPECT_EQ(HVRTaskController::getInstance()->goToQuestTarget(quest), c.moves);
        EXPECT_EQ(city->getLastSelectedPosition(), c.moves ? c.position : before);
    }
}

}  // namespace
