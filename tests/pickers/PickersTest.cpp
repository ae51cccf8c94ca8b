/*
 * Builds the arc, army, colour and hero pickers in a running scene and works them with touches. A
 * picker lays its cells in a snap table, brings one to the centre line and reports a selection
 * through its callback, which Owner counts. That callback already comes for the first centred
 * cell, so tests clear the count or note it before they act. Snaps, confirmations and fades run
 * over frames, so results are read after enough steps. The other tests cover sheets held by a
 * cell, unknown troop types, the city's tint and locked heroes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRArcCellClick.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRPickerNotifications.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "model/Army.h"
#include "model/ColorInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRHeroInfo.h"
#include "scene/building/HVRActBuildingBtnMenu.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/building/HVRBuildingScene.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/ParticleFiles.h"
#include "view/guiExt/ArcScrollCell.h"
#include "view/guiExt/ArcScrollView.h"
#include "view/guiExt/ArmyScrollCell.h"
#include "view/guiExt/ArmyScrollView.h"
#include "view/guiExt/ColorTypeScrollCell.h"
#include "view/guiExt/ColorTypeScrollView.h"
#include "view/guiExt/HeroScrollCell.h"
#include "view/guiExt/HeroScrollView.h"

using namespace engine;

namespace {

// Counts its picker's callbacks.
class Owner : public Ref {
public:
    void onPicked() { ++picked; }
    int picked = 0;
};

// Works for a type with create(), index, picture and id. The ids run 107010, 107011 and so on, and
// the index equals the place in the array, before a picker reverses it.
template <typename Info>
Array* items(int count) {
    Array* array = Array::create();
    for (int i = 0; i < count; ++i) {
        Info* info = Info::create();
        info->index = i;
        info->picture = "item1021.png";
        info->id = "1070" + std::to_string(10 + i);
        array->addObject(info);
    }
    return array;
}

HVRHeroInfo* hero(const std::string& id, int status) {
    auto* info = new HVRHeroInfo();
    // After this the caller must put the hero into an array, or retain it, before the pool is next
    // drained.
    info->autorelease();
    info->heroId = id;
    info->heroStatus = status;
    info->icon = "item1021";
    return info;
}

std::string programOf(Node* node) {
    // A null node or one without a program gives an empty string, so callers can compare names
    // without a check of their own.
    return node && node->getGLProgram() ? node->getGLProgram()->getName() : std::string();
}

constexpr float kRowY = 325;  // world y of a picker's cells placed at (320, 300) (army: 320)

class PickersTest : public DialogTest {
protected:
    // The common sheet with the cells' buttons and the pickers' strips.
    void SetUp() override {
        DialogTest::SetUp();
        HVRLoadSprite::doResourceByCommonIndex(0, true);
        const std::string res = writableDir + "res/";
        // The test's own folder comes first, so the effect files written there are found before
        // those of the resources.
        FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
        particlefiles::writeEffects(res, {"UIGlow_1", "UIGlow_2", "UIGlow_3"});
        // Comes last, when the effect files exist and the search paths lead to them.
        HVRParticleController::initParticle();
    }
    void TearDown() override {
        // The base fixture is taken down first; the sheet loaded in SetUp is given back after
        // that.
        DialogTest::TearDown();
        HVRLoadSprite::doResourceByCommonIndex(0, false);
    }

    template <typename View>
    View* show(View* picker, float y = 300) {
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        picker->setPosition(320, y);
        // Set before the picker enters the scene, because the first selection has already been
        // reported when show returns.
        picker->setCallback(&owner, &Owner::onPicked);
        scene()->addChild(picker);
        return picker;
    }
    void tap(float x, float y = kRowY) {
        view()->touchBegan(1, Vec2(x, y));
        view()->touchEnded(1, Vec2(x, y));
    }
    void drag(float from, std::initializer_list<float> through, float y = kRowY) {
        // The finger goes down at `from`, visits each x at the same height and lifts at the last
        // one, with no frame run in between. An empty list makes this a tap.
        view()->touchBegan(1, Vec2(from, y));
        float last = from;
        for (float x : through) {
            view()->touchMoved(1, Vec2(x, y));
            last = x;
        }
        view()->touchEnded(1, Vec2(last, y));
    }
    // The cell nearest the centre line, by its gap.
    static HVRSnapPickerCell* centred(HVRSnapPickerView* picker) {
        for (HVRSnapPickerCell* cell : picker->getCells())
            if (cell->checkValide()) return cell;
        // Null when no cell is near enough to the centre line, or when the picker has no cells.
        return nullptr;
    }

    Owner owner;
};

TEST_F(PickersTest, AnArcPickerWithOneItemCentresItAndATapConfirmsIt) {
    ArcScrollView* picker = show(ArcScrollView::create(items<ArcInfo>(1), 2, 0));
    ASSERT_EQ(picker->getCells().size(), 1u);
    EXPECT_EQ(owner.picked, 1) << "the first offset selects the centred cell";
    owner.picked = 0;
    // The table stands 320 left of the picker's origin and the offset of 320 moves the content
    // back, so the only cell lands at 0 in the picker, world x 320.
    EXPECT_EQ(picker->getTable()->getPosition(), Vec2(-320, -120));
    EXPECT_EQ(picker->getTable()->getContentOffset(), Vec2(320, 0));
    EXPECT_FALSE(picker->getTable()->isTouchEnabled()) << "one item does not scroll";
    auto* cell = static_cast<ArcScrollCell*>(picker->getCells()[0]);
    EXPECT_TRUE(cell->checkValide());
    EXPECT_EQ(cell->getWorldGapY(), 0);

    tap(320);
    EXPECT_EQ(owner.picked, 1);
    EXPECT_EQ(picker->getSelectedIndex(), 0);
    // The confirmed cell carries the glow effects on its icon node.
    EXPECT_NE(cell->getIconNode()->getChildByName("UIGlow_1"), nullptr);
    EXPECT_NE(cell->getIconNode()->getChildByName("UIGlow_3"), nullptr);
    EXPECT_NE(cell->getNumeral(), nullptr) << "id 107010: numeral 11";

    // A tap on the cell but far from the centre line confirms nothing.
    tap(320 + 50, kRowY + 200);
    EXPECT_EQ(owner.picked, 1);
}

TEST_F(PickersTest, TwoPickersOnScreenTakeOnlyTheirOwnCellsTaps) {
    // The row is reversed: with three items, item 0 is at row position 2 on the centre line, item
    // 1 is one width of 126 to its left and item 2 is 252 to its left.
    ArcScrollView* lower = show(ArcScrollView::create(items<ArcInfo>(3), 1, 0));
    // Lives on the stack, and the upper picker that calls it is removed before the test body ends.
    Owner other;
    ArcScrollView* upper = ArcScrollView::create(items<ArcInfo>(3), 1, 0);
    upper->setPosition(320, 700);
    upper->setCallback(&other, &Owner::onPicked);
    scene()->addChild(upper);
    step(1.0f / 60, 20);  // the static rows pop in
    EXPECT_EQ(owner.picked, 1) << "each row's first offset selects its centred cell";
    EXPECT_EQ(other.picked, 1);
    owner.picked = other.picked = 0;

    // Type 1: every cell's button reports; the lower row's middle cell (item 1) is at x 194.
    tap(320 - 126);
    EXPECT_EQ(owner.picked, 1);
    EXPECT_EQ(lower->getSelectedIndex(), 1);
    EXPECT_EQ(other.picked, 0);
    EXPECT_EQ(upper->getSelectedIndex(), 0);

    // A bare index from elsewhere changes neither.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kArcCellClick, Integer::create(1));
    // The posted object is a plain number under the name the cells use, so a picker has to tell
    // its own cells from other senders and cannot go by the index alone.
    EXPECT_EQ(lower->getSelectedIndex(), 1);
    EXPECT_EQ(upper->getSelectedIndex(), 0);
    EXPECT_EQ(owner.picked + other.picked, 1);

    // The extra reference keeps the picker alive after it leaves its parent. The check below
    // therefore shows that leaving the scene ends the observing, not the destructor.
    upper->retain();
    upper->removeFromParent();
    EXPECT_FALSE(HVRNotificationCenter::sharedNotificationCenter()->observerExisted(upper, notice::kArcCellClick));
    upper->release();
}

TEST_F(PickersTest, ADragSelectsTheNewCentredCellOnceTheRowIsAtRest) {
    ArcScrollView* picker = show(ArcScrollView::create(items<ArcInfo>(5), 2, 2));
    // Item 2 of 5 stands at row position 5 - 2 - 1 = 2, so here index and position happen to
    // agree.
    EXPECT_EQ(picker->getShowPos(), 2);
    ASSERT_EQ(centred(picker)->getSnapIndex(), 2);
    // The count already holds the first selection, so the checks below compare with this value.
    const int picked = owner.picked;
    // The picker hears the finger on its strip: nothing is selected while it is down.
    view()->touchBegan(1, Vec2(320, kRowY));
    view()->touchMoved(1, Vec2(310, kRowY));
    EXPECT_FALSE(picker->isReleased());
    // Ten points of movement are enough to mark the scroll as not yet handled, though the finger
    // is still down.
    EXPECT_FALSE(picker->isScrollHandled());
    EXPECT_TRUE(picker->isTouching());
    view()->touchMoved(1, Vec2(280, kRowY));
    view()->touchEnded(1, Vec2(280, kRowY));
    EXPECT_EQ(owner.picked, picked) << "the snap's start is not a selection";
    step(1.0f / 60, 30);  // the snap, and the cells' look update after 0.3 s
    EXPECT_TRUE(picker->getTable()->isAnimationEnded());
    EXPECT_TRUE(picker->isScrollHandled());
    // The finger went left, so position 3 came to the centre, which holds item 5 - 3 - 1 = 1.
    EXPECT_EQ(picker->getSelectedIndex(), 1) << "one cell to the right in the row is the item before";
    EXPECT_EQ(centred(picker)->getSnapIndex(), 1);
    EXPECT_EQ(owner.picked, picked + 1) << "the snap's end selects";
    auto* chosen = static_cast<ArcScrollCell*>(centred(picker));
    EXPECT_TRUE(chosen->getSelectNode()->isVisible());
    EXPECT_FLOAT_EQ(chosen->getIconNode()->getScale(), 1);
    for (HVRSnapPickerCell* cell : picker->getCells())
        if (cell != chosen) {
            EXPECT_FLOAT_EQ(cell->getIconNode()->getScale(), ArcScrollCell::kShrunk);
        }

    // The cells rise along the arc the farther they are from the centre line.
    Director::getInstance()->drawScene();
    auto* next = static_cast<ArcScrollCell*>(picker->cellAt(4));  // the chosen cell is at row position 3
    EXPECT_FLOAT_EQ(chosen->getIconNode()->getPositionY(), 0);
    // The arc has a radius of 500. A cell 126 points from the centre line rises by 500 -
    // sqrt(250000 - 15876), about 16.1.
    EXPECT_NEAR(next->getIconNode()->getPositionY(), 500 - std::sqrt(500.0 * 500 - 126.0 * 126), 0.01);
}

TEST_F(PickersTest, StartIndexesAreClampedAndEmptyPickersDoNothing) {
    // In a reversed row -5 becomes item 0 at position 3 - 0 - 1 = 2, and 10 becomes item 2 at
    // position 0.
    EXPECT_EQ(ArcScrollView::create(items<ArcInfo>(3), 2, -5)->getShowPos(), 2);
    EXPECT_EQ(ArcScrollView::create(items<ArcInfo>(3), 2, 10)->getShowPos(), 0);
    Array* heroes = Array::create();
    for (const char* id : {"300001", "300002", "300003"}) heroes->addObject(hero(id, 2));
    // The hero row stands in list order, so here the clamped index 2 is itself the row position.
    EXPECT_EQ(HeroScrollView::create(heroes, 10)->getShowPos(), 2) << "the last hero";

    // Both an empty array and null count as no items, and create must still return a picker. The
    // four stand at different heights so that each can be touched on its own.
    std::vector<HVRSnapPickerView*> empty = {
        show(ArcScrollView::create(Array::create(), 2, 0)), show(ArmyScrollView::create(nullptr, 2, 0, 0), 500),
        show(ColorTypeScrollView::create(Array::create(), 2, 3), 200), show(HeroScrollView::create(nullptr, 4), 700)};
    for (HVRSnapPickerView* picker : empty) {
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->getCells().empty());
    }
    // The cell heights of the arc, army, colour and hero pickers in turn: 25 above the picker's
    // origin, but 20 for the army one.
    for (float y : {kRowY, 520.f, 225.f, 725.f}) {
        drag(320, {300, 200, 100}, y);
        tap(200, y);
        tap(320, y);
    }
    step(1.0f / 60, 30);
    // Without a cell there is not even the first selection that a filled picker reports.
    EXPECT_EQ(owner.picked, 0);
    for (HVRSnapPickerView* picker : empty) {
        // Called with nothing selected, this must neither crash nor start a movement.
        picker->updateInfo();
        EXPECT_TRUE(picker->getTable()->isAnimationEnded());
        picker->removeFromParent();
    }
}

TEST_F(PickersTest, TheTrapBuildingsCellReleasesTheSheetItLoaded) {
    // Loaded by the test and not by the cell, so that it can show the cell gives back no sheet but
    // its own.
    HVRLoadSprite::doResourceByCommonIndex(204, true);
    const std::string sheet = "Common/Common_208.plist";
    // Sheet 208 must be absent at first; otherwise finding it later would not prove that the cell
    // loaded it.
    ASSERT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet));
    Army* trap = Army::create();
    trap->picture = "item1021.png";
    trap->sheetIndex = 208;
    ArmyScrollCell* cell = ArmyScrollCell::create(trap, nullptr, Vec2(320, 600), 2, 416000001);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isTrap());
    // No parent holds this cell, so the test keeps it until the sheet has been checked.
    cell->retain();
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet));
    cell->release();
    // The cell goes when its last reference does; the frame lets the autorelease pool drain before
    // the sheets are looked at.
    step();
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(sheet)) << "its own sheet goes";
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Common/Common_204.plist"))
        << "sheet 204, which it never loaded, stays";

    // Sheet 193 is neither loaded nor released outside the trap building.
    Army* soldier = Army::create();
    soldier->sheetIndex = 193;
    // -1 stands for holding no sheet. The last argument, 0 here, is the building key that made the
    // cell above a trap cell.
    EXPECT_EQ(ArmyScrollCell::create(soldier, nullptr, Vec2(320, 600), 2, 0)->getHeldSheet(), -1);
    HVRLoadSprite::doResourceByCommonIndex(204, false);
}

TEST_F(PickersTest, ATroopBuildingsPickerIsAFlatRowWithTheTypesAndPlaceholdersForUnknownTypes) {
    // The name key 130010 leads to "Spearman", and the soldier entry 107010 names its flag and
    // type icons without the .png ending.
    loadLocalTables("130010=Spearman\n",
                    R"(<?xml version="1.0" encoding="utf-8"?>
<Database><Group name="soldier">
  <ItemSpec id="107010" name="130010" nameshort="130010" flag="ui_gold" typeicon="ui_wood"/>
</Group></Database>)");
    HVRArmyInfo spearman;
    spearman.id = "107010";
    spearman.level = 2;
    // Filled in before the picker builds its cells, and only for 107010, so that 107011 stays
    // unknown.
    HVRGlobalData::shared()->soldiers["107010"] = spearman;

    // Items 107010 (known) and 107011 (missing from the soldier map).
    ArmyScrollView* picker = show(ArmyScrollView::create(items<Army>(2), 2, 0, 423000001));
    ASSERT_EQ(picker->getCells().size(), 2u);
    EXPECT_EQ(picker->getCellWidth(), 216);
    // Position 0 therefore shows item 1, id 107011, and the known 107010 stands at position 1 on
    // the centre line.
    auto* unknown = static_cast<ArmyScrollCell*>(picker->cellAt(0));  // the list is reversed
    auto* known = static_cast<ArmyScrollCell*>(picker->cellAt(1));
    EXPECT_EQ(known->getPositionX() - unknown->getPositionX(), 216);
    ASSERT_TRUE(known->isTroopLayout());
    EXPECT_FALSE(known->isTypeMissing());
    EXPECT_EQ(known->getShortName()->getString(), "Spearman");
    // The stored level counts from 0: level 2 is shown as III.
    EXPECT_EQ(known->getLevel()->getString(), "III");
    EXPECT_EQ(known->getFlag()->getSpriteFrame(), HVRLoadSprite::getSF("ui_gold.png"));
    EXPECT_EQ(known->getTypeIcon()->getSpriteFrame(), HVRLoadSprite::getSF("ui_wood.png"));
    EXPECT_FALSE(known->getNumeral()->isVisible());

    EXPECT_TRUE(unknown->isTypeMissing()) << "built all the same";
    EXPECT_EQ(unknown->getFlag()->getSpriteFrame(), HVRLoadSprite::getSF(ArmyScrollCell::kPlaceholder));
    EXPECT_EQ(unknown->getShortName()->getString(), "");

    // A flat row: no lift before drawing.
    Director::getInstance()->drawScene();
    // This cell is 216 points from the centre line. On the arc picker's circle of radius 500 it
    // would have risen by about 49.
    EXPECT_FLOAT_EQ(unknown->getIconNode()->getPositionY(), 0);
}

TEST_F(PickersTest, ColourPickerTintsTheCastleAtEachNewSelection) {
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    // The picker tints the castle of the city scene, so a city has to be in the scene tree before
    // a colour is chosen.
    HVRSceneController::getInstance()->getLevelNode(0)->addChild(city);
    city->getBuildingBtnMenu()->setVisible(true);  // the castle's ring stands open
    city->getActBuildingBtnMenu()->setVisible(true);
    ColorTypeScrollView* picker = show(ColorTypeScrollView::create(items<ColorInfo>(3), 2, 0));
    EXPECT_EQ(picker->getCellWidth(), 140);
    drag(320, {330, 360});  // one cell to the right in the row: item 1
    // Twelve frames are 0.2 s, enough for the snap to end and select the new colour.
    step(1.0f / 60, 12);
    EXPECT_EQ(picker->getSelectedIndex(), 1);
    ASSERT_FALSE(city->colouredBuildings().empty());
    // The last entry is the newest tint; its colour is the index of the selected item.
    EXPECT_EQ(city->colouredBuildings().back().buildingKey, 400000000);
    EXPECT_EQ(city->colouredBuildings().back().colour, 1);
    step(1.0f / 60, 12);  // the ring's fade-out
    EXPECT_FALSE(city->getBuildingBtnMenu()->isVisible()) << "the rings close for the new colour";
    EXPECT_FALSE(city->getActBuildingBtnMenu()->isVisible());
    auto* chosen = static_cast<ColorTypeScrollCell*>(centred(picker));
    EXPECT_EQ(chosen->getPicture()->getOpacity(), 255);
    // The tap below confirms the cell that is already selected, so this number must not grow.
    const size_t tints = city->colouredBuildings().size();
    tap(320);
    step(1.0f / 60, 3);
    EXPECT_EQ(city->colouredBuildings().size(), tints) << "the same colour again tints nothing";
}

TEST_F(PickersTest, ALockedHeroIsGreyWithItsLockAndCanStillBeCentredAndReported) {
    Array* heroes = Array::create();
    heroes->addObject(hero(HVRHeroInfo::kFirstHeroId, 2));
    heroes->addObject(hero("300002", 0));  // no altar: locked
    // Heroes keep their list order, so start index 1 centres the second one. The snap index counts
    // from the other end: position 1 of 2 has index 2 - 1 - 1 = 0.
    HeroScrollView* picker = show(HeroScrollView::create(heroes, 1));
    ASSERT_EQ(picker->getCells().size(), 2u);
    auto* free = static_cast<HeroScrollCell*>(picker->cellAt(0));
    auto* locked = static_cast<HeroScrollCell*>(picker->cellAt(1));
    EXPECT_EQ(free->getSnapIndex(), 1);
    EXPECT_EQ(locked->getSnapIndex(), 0);
    EXPECT_FALSE(free->getLock()->isVisible());
    EXPECT_TRUE(locked->getLock()->isVisible());
    // The lock changes the icon's look only: the cell below is centred, selected and raised like a
    // free one.
    EXPECT_EQ(programOf(locked->getIcon()), GLProgram::SHADER_GRAY);
    EXPECT_NE(programOf(free->getIcon()), GLProgram::SHADER_GRAY);

    ASSERT_EQ(centred(picker), locked);
    // 110 is half of the hero cell's width of 220, so 40 points off the centre line still
    // confirms.
    tap(320 + 40, 300);  // on the button, within the hero picker's 110 points
    EXPECT_EQ(picker->getSelectedIndex(), 0);
    // At least one, since the first offset's selection is in the count as well as the tap.
    EXPECT_GE(owner.picked, 1);
    EXPECT_TRUE(locked->getKuang()->isVisible());
    EXPECT_FLOAT_EQ(locked->getButtonNode()->getScale(), HeroScrollCell::kRaised);
}

}  // namespace
