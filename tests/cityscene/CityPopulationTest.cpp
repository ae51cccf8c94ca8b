/*
 * Checks what fills the city scene besides its buildings: soldier rows, trainees, explore areas,
 * animals, fireworks and the nodes of the tutorial base. The fixture extends the scene's database
 * with soldier types and areas, then drops the building controller so that it is built anew from
 * them. Tests change the model first and then either post a notification or call the scene,
 * because the scene does not follow the model by itself. Helpers turn the visible nodes into plain
 * vectors, so one comparison covers a whole row or set of areas. State read on entering, such as
 * the pending tutorial, has to be set before the city is entered.
 */
#include <string>
#include <vector>

#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRArmyInfo.h"
#include "scene/building/HVRAnimal.h"
#include "support/HintCards.h"
#include "view/dialog/activity/HVROpenTileDlg.h"

using namespace engine;

namespace {

// The city scene with a soldier type of each class (arms 1, 3, 5, 7) and the three explore areas
// 9995, 9994 and 9993 (explore ids 1, 2, 3; 9995 opens at main level 3, the others at 1).
class CityPopulationTest : public CitySceneTest {
protected:
    // The empty first entry lets the class numbers 1 to 4 serve as indices.
    static constexpr const char* kClassTypes[] = {"", "107001", "107101", "107201", "107301"};

    void SetUp() override {
        CitySceneTest::SetUp();
        std::string database = kSceneDatabase;
        // Nine is the length of the closing tag, which the new text brings back at its end, so the
        // groups land inside the tables element. The base database must contain that tag, or
        // replace throws.
        database.replace(database.find("</tables>"), 9,
                         "  <Group id=\"arms\">\n"
                         "    <ItemSpec id=\"107001\" arm=\"1\"/>\n"
                         "    <ItemSpec id=\"107101\" arm=\"3\"/>\n"
                         "    <ItemSpec id=\"107201\" arm=\"5\"/>\n"
                         "    <ItemSpec id=\"107301\" arm=\"7\"/>\n"
                         "  </Group>\n"
                         "  <Group id=\"position_unlock\">\n"
                         "    <ItemSpec id=\"9995\" unlock=\"0\" lv=\"3\" exploreid=\"1\"/>\n"
                         "    <ItemSpec id=\"9994\" unlock=\"0\" lv=\"1\" exploreid=\"2\"/>\n"
                         "    <ItemSpec id=\"9993\" unlock=\"0\" lv=\"1\" exploreid=\"3\"/>\n"
                         "  </Group>\n</tables>\n");
        loadLocalTables("102118=Needs castle level {0}\n", database.c_str());
        // Dropped after the tables are loaded, so that the next getInstance builds a controller
        // that knows the new areas.
        HVRBuildingController::purgeData();
        for (int frame = 0; frame < 8; ++frame)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 20, 20)),
                                                            "shuiliu_" + std::to_string(frame) + ".png");
    }

    static HVRBuildingController* controller() { return HVRBuildingController::getInstance(); }
    static void post(const char* name, Ref* object) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    }

    // Free soldiers of the classes 1 to 4.
    static void setFree(const std::vector<int>& free) {
        data()->soldiers.clear();
        // Entry 0 belongs to class 1, hence the shift by one. At most four values may be passed,
        // since a fifth would read past the end of the type list.
        for (size_t k = 0; k < free.size(); ++k) {
            HVRArmyInfo info;
            info.free = free[k];
            data()->soldiers[kClassTypes[k + 1]] = info;
        }
    }

    // The figures shown in a row; each shown figure's wave shows and both move.
    static int shownInRow(HVRBuildingScene* city, int row) {
        int shown = 0;
        // Ten figures is the most a row can show, and all ten must exist even when they are
        // hidden.
        for (int index = 1; index <= 10; ++index) {
            Node* figure = city->getSoldierFigure(row, index, false);
            Node* wave = city->getSoldierFigure(row, index, true);
            if (!figure || !wave) {
                // A missing node is recorded and skipped, because the fatal assertions of the test
                // library need a function that returns void.
                ADD_FAILURE() << "row " << row << " index " << index << " missing";
                continue;
            }
            EXPECT_EQ(figure->isVisible(), wave->isVisible()) << row << "_" << index;
            EXPECT_EQ(figure->isVisible(), figure->getNumberOfRunningActions() > 0) << row << "_" << index;
            if (!figure->isVisible()) continue;
            // Catches gaps: if 1, 2 and 4 were visible, index 4 would meet an expected 3.
            EXPECT_EQ(index, shown + 1) << "the figures of a row show from its first one";
            ++shown;
        }
        return shown;
    }

    static std::vector<int> rows(HVRBuildingScene* city) {
        return {shownInRow(city, 1), shownInRow(city, 2), shownInRow(city, 3), shownInRow(city, 4)};
    }

    static void setAreaState(int area, int state) {
        // Changes only the model; the scene shows the new state after a msg_unlock_tile
        // notification.
        auto found = controller()->getAreas(true).find(area);
        ASSERT_NE(found, controller()->getAreas(true).end()) << area;
        found->second->state = state;
    }

    static std::vector<bool> fieldsShown(HVRBuildingScene* city) {
        std::vector<bool> shown;
        // Entry 0 of the result is field1, so the expected lists read from the first field to the
        // fourth.
        for (int field = 1; field <= 4; ++field)
            shown.push_back(city->getLayoutMember("field" + std::to_string(field))->isVisible());
        return shown;
    }

    // The explore sprites shown, by area id; each shown one carries the wave program sized to it.
    static std::vector<int> shimmering(HVRBuildingScene* city) {
        std::vector<int> shown;
        // The result follows this order, which is the order in which the areas are opened. An area
        // without a sprite counts as not shown.
        for (int area : {9995, 9994, 9993}) {
            Sprite* sprite = city->getExploreField(area);
            if (!sprite || !sprite->isVisible()) continue;
            shown.push_back(area);
            GLProgram* program = sprite->getGLProgram();
            if (!program) {
                ADD_FAILURE() << area << " shows without the wave";
                continue;
            }
            EXPECT_EQ(program->getName(), "ShaderWave");
            const std::vector<float>* resolution = program->getUniform("Resolution");
            if (!resolution) {
                ADD_FAILURE() << area << " has no resolution";
                continue;
            }
            // The wave needs the size of the very sprite it is drawn on, so a resolution left from
            // another area would fail here.
            EXPECT_EQ(*resolution, (std::vector<float>{sprite->getContentSize().width, sprite->getContentSize().height}));
        }
        return shown;
    }
};

TEST_F(CityPopulationTest, EachRowShowsOneFigureAHundredFreeSoldiersOfItsOwnClass) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    ASSERT_NE(city->getSoldierBatch(), nullptr);
    EXPECT_EQ(city->getSoldierBatch()->getParent(), city->getMapLayer());
    EXPECT_EQ(city->getSoldierBatch()->getLocalZOrder(), HVRBuildingScene::kSoldierBatchZ);
    struct Case {
        // The count is divided by a hundred and rounded down, but any free soldier shows at least
        // one figure, and ten is the limit: 1 and 199 both give 1, 999 gives 9 and 99999 gives 10.
        std::vector<int> free;
        std::vector<int> shown;
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 199, 500, 1000}, {1, 1, 5, 10}},
        {{99999, 100, 250, 999}, {10, 1, 2, 9}},
        // Rows 2 and 3 show their own classes: each row without the other's soldiers.
        {{0, 300, 0, 0}, {0, 3, 0, 0}},
        {{0, 0, 700, 0}, {0, 0, 7, 0}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    // All cases run on the same city, so the closing row of zeros also checks that figures shown
    // before are hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.free));
        setFree(c.free);
        city->refreshSoldiers(nullptr);
        EXPECT_EQ(rows(city), c.shown);
    }
}

TEST_F(CityPopulationTest, TheRowsStayHiddenWhileTheTutorialIsNeededAndAVisitedCityIgnoresTroopChanges) {
    putBuilding(400000, 0, 3, "main");
    setFree({1000, 1000, 1000, 1000});
    // Set before the city is entered, because the rows are filled for the first time during entry.
    HVRGuideController::getInstance()->setFirstStepPending(true);
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(rows(city), (std::vector<int>{0, 0, 0, 0}));
    post("msg_troops_change", Integer::create(1));
    EXPECT_EQ(rows(city), (std::vector<int>{0, 0, 0, 0}));

    HVRGuideController::getInstance()->setFirstStepPending(false);
    // The flag alone changes nothing on screen; the rows fill when the next troop notification
    // makes the city look again.
    post("msg_troops_change", Integer::create(1));
    EXPECT_EQ(rows(city), (std::vector<int>{10, 10, 10, 10})) << "the own city follows its troops";
    city->removeFromParent();

    // The visit data has to be parsed before the visited city is entered. Its building list is
    // empty, as only the soldiers matter here.
    controller()->parseVisitInfo(cityDict({{"building", nlohmann::json::array()}}));
    HVRBuildingScene* visit = enterCity(10);
    EXPECT_EQ(rows(visit), (std::vector<int>{10, 10, 10, 10})) << "the first showing runs without a sender";
    setFree({0, 0, 0, 0});
    // The soldiers are already gone from the model, so rows that still show ten prove that the
    // notification was ignored.
    post("msg_troops_change", Integer::create(1));
    EXPECT_EQ(rows(visit), (std::vector<int>{10, 10, 10, 10}));
    visit->refreshSoldiers(nullptr);
    EXPECT_EQ(rows(visit), (std::vector<int>{0, 0, 0, 0})) << "a refresh without a sender still runs";
}

TEST_F(CityPopulationTest, ABarracksInTrainingShowsOneTraineeUntilTheTrainingEnds) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    Node* anchor = city->getLayoutMember("soldierStart3");
    ASSERT_NE(anchor, nullptr);
    // The anchor may already have children, so the trainee is counted as a difference.
    const size_t before = anchor->getChildrenCount();
    post("beginTrain", Integer::create(424000));
    post("beginTrain", Integer::create(424000));
    EXPECT_EQ(anchor->getChildrenCount(), before + 1) << "one trainee per barracks";
    // Barracks 424000 uses the node soldierStart3 and count index 2, and 423000 uses soldierStart1
    // and index 0: the index is one less than the number in the node's name.
    EXPECT_EQ(city->getTraineeCount(2), 1);
    // Neither sender may add a trainee: the first has the right digits but the wrong object type,
    // the second is an integer that belongs to no barracks.
    post("beginTrain", String::create("424000"));
    post("beginTrain", Integer::create(999000));
    EXPECT_EQ(anchor->getChildrenCount(), before + 1) << "a sender that is no integer, a type outside the table";

    post("cancleTrain", Integer::create(424000));
    EXPECT_EQ(anchor->getChildrenCount(), before);
    EXPECT_EQ(city->getTraineeCount(2), 0);
    // Without a trainee the cancel leaves none either.
    post("cancleTrain", Integer::create(423000));
    EXPECT_EQ(city->getLayoutMember("soldierStart1")->getChildByTag(0), nullptr);
    EXPECT_EQ(city->getTraineeCount(0), 0);
}

TEST_F(CityPopulationTest, TheFirstLockedAreaShimmersAndOnlyItsIdsNotificationMovesTheShimmer) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    city->showExploreField();
    EXPECT_EQ(fieldsShown(city), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(shimmering(city), std::vector<int>{9995});

    // State 2 counts as unlocked. The model now differs from the screen, so an accepted
    // notification would show at once, which gives the two wrong ids something to fail on.
    setAreaState(9995, 2);
    for (int notAnArea : {15, 9999}) {
        post("msg_unlock_tile", Integer::create(notAnArea));
        EXPECT_EQ(shimmering(city), std::vector<int>{9995}) << notAnArea << " changes nothing";
    }
    post("msg_unlock_tile", Integer::create(9995));
    EXPECT_EQ(fieldsShown(city), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(shimmering(city), std::vector<int>{9994});

    // Two areas are unlocked but only one is announced; the refresh goes through all areas, so
    // both further fields appear.
    setAreaState(9994, 2);
    setAreaState(9993, 2);
    post("msg_unlock_tile", Integer::create(9993));
    // One more field than unlocked areas is visible: one field with none unlocked, two with one
    // and four with all three. No locked area is left to shimmer.
    EXPECT_EQ(fieldsShown(city), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(shimmering(city).empty());
}

TEST_F(CityPopulationTest, ATappedExploreFieldWantsTheAreasMainLevelBeforeItsDialogOpens) {
    // Level 2 is one short of what area 9995 asks for.
    putBuilding(400000, 0, 2, "main");
    posts.observe("msg_main_scence_savePos");
    HVRBuildingScene* city = enterCity();
    city->showExploreField();
    Sprite* field = city->getExploreField(9995);
    ASSERT_NE(field, nullptr);
    city->onClickExploreField(field);
    EXPECT_EQ(shownHintText(), "Needs castle level 3");
    EXPECT_EQ(dynamic_cast<HVROpenTileDlg*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
    EXPECT_EQ(posts.count("msg_main_scence_savePos"), 0);
    // The old hint has to go, or the later check for an empty text would find it.
    removeHintCards();

    // Putting the building again at position 0 raises it to level 3 in the same scene, so the
    // level must be read at the tap and not when the city was entered.
    putBuilding(400000, 0, 3, "main");
    city->onClickExploreField(field);
    EXPECT_EQ(shownHintText(), "");
    EXPECT_EQ(posts.count("msg_main_scence_savePos"), 1);
    auto* dialog = dynamic_cast<HVROpenTileDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    // The camera aims half the field's width to the right of its position, at the same height.
    EXPECT_EQ(city->getLastTargetPoint(), Vec2(field->getPositionX() + field->getContentSize().width * 0.5f,
                                               field->getPositionY()));
}

TEST_F(CityPopulationTest, TheOwnCityPlacesTheControllersAnimalsOnTheirMarkers) {
    putBuilding(400000, 0, 3, "main");
    // Two big and three small animals, set before entry because the scene places them while it is
    // built.
    controller()->initHVRAnimalData(cityDict({{"bigMonster", "2"}, {"smallMonster", "3"}, {"nextUpdateTime", ms(kNow)}}));
    const int loadedScene = HVRLoadSprite::m_currentResourceSceneId;
    HVRBuildingScene* city = enterCity();
    EXPECT_EQ(HVRLoadSprite::m_currentResourceSceneId, loadedScene) << "the city's sheets still count as loaded";
    // The spots chosen by the controller are indices into these markers.
    ASSERT_EQ(city->getAnimalMarkers().size(), 24u);
    ASSERT_NE(city->getArrowBatch(), nullptr);
    EXPECT_EQ(city->getArrowBatch()->getParent(), city->getMapLayer());
    EXPECT_EQ(city->getArrowBatch()->getLocalZOrder(), HVRBuildingScene::kArrowBatchZ);
    Layer* layer = city->getAnimalLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), HVRBuildingScene::kAnimalLayerZ);

    struct Placed {
        // The getters have other names: getKind returns the spot, getExtra the kind (1 for big, 0
        // for small) and getZBase the running number.
        int spot, kind, running;
    };
    std::vector<Placed> expected;
    const std::vector<int>& big = controller()->getBigAnimalSpots();
    const std::vector<int>& small = controller()->getSmallAnimalSpots();
    // Big animals are added before small ones, and the running number starts again at 0 for the
    // second list, giving 0, 1 and then 0, 1, 2.
    for (size_t n = 0; n < big.size(); ++n) expected.push_back({big[n], 1, static_cast<int>(n)});
    for (size_t n = 0; n < small.size(); ++n) expected.push_back({small[n], 0, static_cast<int>(n)});
    ASSERT_EQ(expected.size(), 5u);
    // An assertion and not an expectation, because the loop below reads the children by index.
    ASSERT_EQ(layer->getChildrenCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        auto* animal = dynamic_cast<HVRAnimal*>(layer->getChildren().at(i));
        ASSERT_NE(animal, nullptr);
        EXPECT_EQ(animal->getKind(), expected[i].spot);
        EXPECT_EQ(animal->getExtra(), expected[i].kind);
        EXPECT_EQ(animal->getZBase(), expected[i].running) << "the running number within its list";
        EXPECT_EQ(animal->getPosition(), city->getAnimalMarkers()[static_cast<size_t>(expected[i].spot)]->getPosition());
    }

    // A visited city has no animals of the own city.
    city->removeFromParent();
    controller()->parseVisitInfo(cityDict({{"building", nlohmann::json::array()}}));
    HVRBuildingScene* visit = enterCity(10);
    EXPECT_EQ(visit->getAnimalLayer(), nullptr);
    // With no layer the call has to return without creating one.
    visit->addHVRAnimal(0, 1);
    EXPECT_EQ(visit->getAnimalLayer(), nullptr) << "no layer, no animal";
}

TEST_F(CityPopulationTest, EveryColourChangeStartsFromTheSevenFireworkPoints) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    const std::vector<Vec2> points = {{270, 820}, {170, 530}, {500, 580}, {380, 290}, {290, 630}, {450, 850}, {200, 420}};
    // The list is rebuilt for each change; if it were only added to, the second change would hold
    // fourteen points.
    for (int change = 1; change <= 3; ++change) {
        city->changeBuildingColors(0);
        EXPECT_EQ(city->getColorEffectPoints(), points) << "change " << change;
        // The index already stands at 1 when the call returns, so the first point has been used at
        // once and the other six are still to come.
        EXPECT_EQ(city->getColorEffectIndex(), 1);
    }
}

TEST_F(CityPopulationTest, TheBaseLevelsShowUpToTheStageAndTheExploreBasesAreEmptied) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    Node* base = city->getLayoutMember("baseExplore1");
    // A leftover child, which the calls below have to clear away.
    base->addChild(Sprite::create());
    for (int stage : {0, 1, 2, 3}) {
        city->exploreBaseByState(stage);
        // Levels up to the stage are visible and those above are hidden: stage 2 shows 1 and 2 but
        // not 3, and stage 0 shows none.
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(city->getLayoutMember("baseLv" + std::to_string(level))->isVisible(), level <= stage)
                << stage << "/" << level;
    }
    EXPECT_EQ(base->getChildrenCount(), 0u);
}

TEST_F(CityPopulationTest, TheTutorialHidesTheOuterWallsAndEachBaseLevelShowsItsPositions) {
    putBuilding(400000, 0, 3, "main");
    putBuilding(412000, 2, 1, "wall-side");
    putBuilding(412000, 13, 1, "second-stage");
    {
        // The pass outside the tutorial comes first, and its scene is removed before the flag is
        // set and the city is entered again.
        HVRBuildingScene* city = enterCity();
        city->hideBuildOutWall();
        EXPECT_TRUE(city->getBuildingNodeAt(2)->isVisible()) << "outside the tutorial nothing hides";
        city->removeFromParent();
    }
    HVRGuideController::getInstance()->setFirstStepPending(true);
    HVRBuildingScene* city = enterCity();
    city->hideBuildOutWall();
    EXPECT_FALSE(city->getBuildingNodeAt(2)->isVisible());
    EXPECT_TRUE(city->getBuildingNodeAt(0)->isVisible());
    // Hidden by hand, so that the stages below start with both positions out of sight.
    city->getBuildingNodeAt(13)->hideSelf();
    struct Stage {
        int level;
        bool second, third;
    } stages[] = {{4, false, false}, {1, false, false}, {2, true, false}, {3, true, true}};
    for (const Stage& stage : stages) {
        city->showBaseBuildingByLv(stage.level);
        EXPECT_EQ(city->getBuildingNodeAt(13)->isVisible(), stage.second) << stage.level;
        EXPECT_EQ(city->getBuildingNodeAt(2)->isVisible(), stage.third) << stage.level;
    }
}

TEST_F(CityPopulationTest, TheBaseExploreEffectShimmersOnItsNodeAndTheCameraLooksAtTheSecondNode) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    Node* first = city->getLayoutMember("baseExplore1");
    Node* second = city->getLayoutMember("baseExplore2");
    struct Case {
        int n;
        Node* shown;
        Node* hidden;
        // Both cases aim at the second node; the first looks straight at it and the second 500
        // points to its left.
        Vec2 look;
    } cases[] = {{1, first, second, second->getPosition()},
                 {2, second, first, second->getPosition() - Vec2(500, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Puts a stray child on the node; the count of one below holds only if the call clears the
        // node before adding its effect.
        c.shown->addChild(Node::create());
        city->showExploreBaseEffect(c.n);
        EXPECT_TRUE(c.shown->isVisible());
        EXPECT_FALSE(c.hidden->isVisible());
        ASSERT_EQ(c.shown->getChildrenCount(), 1u);
        EXPECT_EQ(c.shown->getChildren().at(0), city->getExploreBaseEffect());
        ASSERT_NE(city->getExploreBaseEffect()->getGLProgram(), nullptr);
        EXPECT_EQ(city->getExploreBaseEffect()->getGLProgram()->getName(), "ShaderWave");
        EXPECT_EQ(city->getLastTargetPoint(), c.look);
    }
}

TEST_F(CityPopulationTest, TheLandingPutsTwoSoldiersOnTheMapAndMovesTheTutorialOn) {
    putBuilding(400000, 0, 3, "main");
    HVRBuildingScene* city = enterCity();
    // Entering the city may already have posted something, so both logs are emptied to leave only
    // what the landing posts.
    posts.names.clear();
    posts.objects.clear();
    city->showTroop();
    city->showTroop();  // a second landing replaces the first
    const Vec2 places[] = {{2516, 2911}, {2537, 2871}};
    for (int i = 0; i < 2; ++i) {
        // The two soldiers carry consecutive tags, so each can be found and compared with its own
        // place.
        Node* soldier = city->getMapLayer()->getChildByTag(HVRBuildingScene::kLandedSoldierTag + i);
        ASSERT_NE(soldier, nullptr) << i;
        EXPECT_EQ(soldier->getPosition(), places[i]);
        EXPECT_EQ(soldier->getLocalZOrder(), 201);
        EXPECT_TRUE(dynamic_cast<Sprite*>(soldier)->isFlippedX());
    }
    size_t landed = 0;
    // Looking up a tag gives only one match, so the children are counted to show that the second
    // landing did not leave a double of the first soldier.
    for (Node* child : city->getMapLayer()->getChildren())
        landed += child->getTag() == HVRBuildingScene::kLandedSoldierTag;
    EXPECT_EQ(landed, 1u);
    city->showSoldier(0);
    // Each landing posts its own step, even one that replaces another, and showSoldier then opens
    // the buildings. The comparison also fixes the order of the three posts.
    EXPECT_EQ(posts.objectsOf("guide_index_change"),
              (std::vector<std::string>{"fly_to_base", "fly_to_base", "open_all_guide_build"}));
}

}  // namespace

