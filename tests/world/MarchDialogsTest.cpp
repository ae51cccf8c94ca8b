/*
 * Checks the world controller's ways of opening dialogs: the march and missile dialogs with their
 * slot limits, the VIP screen, and the camp detail that is opened again on returning to the game.
 * Marches are written as server-style JSON and read in through readMarches() or passed to
 * doWhenBackToGame(), and the open dialogs are then inspected by type, parent layer and getters.
 * Marches, tiles and dialogs live in shared controllers, so cases that run in a loop first remove
 * what the previous one left. Some tests need a scene to be entered first, because the behaviour
 * differs without one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "controller/HVRSceneController.h"
#include "scene/world/HVRWorldScene.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRMarchDlg.h"
#include "view/dialog/HVRMissileSelectDlg.h"
#include "view/dialog/HVRMonsterAttackDetailDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Numbers tiles from 1 in rows of 1201, so (30, 30) is 30 + 30 * 1201 + 1 = 36061.
constexpr uint32_t tileAt(int x, int y) { return static_cast<uint32_t>(x + y * 1201 + 1); }

class MarchDialogsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // {1} is filled with the number of slots, which lets the tests read the limit from the
        // notice.
        loadLocalTables("108867=At most {1} marches at once\n", nullptr);
        // Has to match the owner name that marchOf() gives to own marches.
        data()->playerInfo.name = "Me";
        world()->setOwnCityPoint(Vec2(10, 20));
    }
    void enterWorld() {
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kWorldSceneId, false, true, -1);
        step(0.1f, 12);
        ASSERT_NE(HVRWorldScene::instance(), nullptr);
    }
    // An own march of the given march type that goes out, or one of another player.
    static json marchOf(const std::string& uuid, int marchType, int ownerType = 0) {
        // An oType of 0 marks an own march and 1 another player's; the owner name changes along
        // with it. The march leaves the own city now and arrives in a minute.
        return {{"uuid", uuid}, {"oType", ownerType}, {"o", ownerType == 0 ? "Me" : "Other"}, {"mType", marchType},
                {"sType", 0}, {"sp", tileAt(10, 20)}, {"dp", tileAt(30, 30)}, {"st", kNowMs}, {"et", kNowMs + 60000}};
    }
    // Looks only at the top dialog: null can mean that nothing is open or that a different dialog
    // covers the wanted one.
    template <typename T>
    T* current() const { return dynamic_cast<T*>(dialogs()->getCurrentDialog()); }
    // Searches all open dialogs by description, so covered ones count too.
    int openCount(const std::string& className) const {
        int n = 0;
        for (HVRBaseDialog* dialog : dialogs()->getOpenDialogs()) n += dialog->getDescription() == className;
        return n;
    }
};

TEST_F(MarchDialogsTest, TheMarchDialogOpensUntilEveryMarchSlotIsInUse) {
    struct Case {
        const char* name;
        float effect55;  ///< march slots beyond the first
        json marches;
        bool opens;
        const char* notice;  ///< the notice shown instead
    };
    // The slots are 1 plus effect 55. One own march fills the single slot, and two fill both when
    // the effect is 1. In the last case three marches are out and still none takes the slot.
    const Case cases[] = {
        {"no march out", 0, json::array(), true, ""},
        {"the one slot in use", 0, json::array({marchOf("a", 0)}), false, "At most 1 marches at once"},
        {"two slots, one in use", 1, json::array({marchOf("a", 0)}), true, ""},
        {"two slots in use", 1, json::array({marchOf("a", 0), marchOf("b", 3)}), false, "At most 2 marches at once"},
        // Scripted and missile marches and others' marches take no slot.
        {"types 10 and 13 and others' marches", 0,
         json::array({marchOf("s", 10), marchOf("m", 13), marchOf("o", 0, 1)}), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        world()->marchs.clear();
        data()->effects[55] = c.effect55;
        readMarches(c.marches);
        // Each argument has a value of its own, so two that were swapped on the way to the dialog
        // would show up below.
        world()->openMarchDeploy(tileAt(40, 41), 1, 250, 4, 2, "team-7", 15);
        if (!c.opens) {
            EXPECT_EQ(openCount("HVRMarchDlg"), 0);
            ASSERT_NE(current<HVRYesNoDlg>(), nullptr);
            EXPECT_EQ(shownMessage(), c.notice);
            continue;
        }
        auto* march = current<HVRMarchDlg>();
        ASSERT_NE(march, nullptr);
        EXPECT_EQ(march->getParent(), levelLayer(2)) << "a full-screen view";
        EXPECT_EQ(march->getStartIndex(), tileAt(10, 20)) << "from the own city";
        EXPECT_EQ(march->getTargetIndex(), tileAt(40, 41));
        EXPECT_EQ(march->getHaveOwner(), 1u);
        EXPECT_EQ(march->getTroopLimit(), 250);
        EXPECT_EQ(march->getMarchType(), 4);
        EXPECT_EQ(march->getWtIndex(), 2);
        EXPECT_EQ(march->getTeam(), "team-7");
        EXPECT_EQ(march->getTargetCityType(), 15);
    }
}

TEST_F(MarchDialogsTest, TheMarchDialogTakesItsArgumentsUnchanged) {
    // The values the callers pass that an int would not carry, and a player without a city.
    world()->setOwnCityPoint(Vec2(-1, -1));
    // 4000000000 is above the largest signed 32-bit value, 2147483647, so it survives only if the
    // index stays unsigned all the way.
    world()->openMarchDeploy(4000000000u, 5, -1, -1, -1, "", 0);
    auto* march = current<HVRMarchDlg>();
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->getStartIndex(), 0u);
    EXPECT_EQ(march->getTargetIndex(), 4000000000u);
    EXPECT_EQ(march->getHaveOwner(), 5u);
    EXPECT_EQ(march->getTroopLimit(), -1);
    EXPECT_EQ(march->getMarchType(), -1);
    EXPECT_EQ(march->getWtIndex(), -1);
    EXPECT_EQ(march->getTeam(), "");
}

TEST_F(MarchDialogsTest, TheMissileDialogTakesTheTargetsRecordWhileNoMissileFlies) {
    const uint32_t known = tileAt(50, 50), unknown = tileAt(51, 50);
    // Gives one tile a record with an owner; its neighbour stays out of the table.
    world()->cityTable[known].setInfo(known);
    world()->cityTable[known].cityType = WORLD_CITY_PLAYER;
    world()->cityTable[known].ownerName = "Enemy";
    struct Case {
        const char* name;
        uint32_t index;
        json marches;
        bool opens;
        int cityType;
        const char* owner;
    };
    // Only an own march of type 13 blocks the dialog. In the first case an own ordinary march and
    // another player's missile are out, and it opens all the same.
    const Case cases[] = {
        {"a known tile", known, json::array({marchOf("a", 0), marchOf("o", 13, 1)}), true, 1, "Enemy"},
        {"a tile the table lacks", unknown, json::array(), true, 0, ""},
        {"a missile in flight", known, json::array({marchOf("m", 13)}), false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs()->removeAllDialog();
        world()->marchs.clear();
        readMarches(c.marches);
        world()->openMarchMissile(c.index);
        if (!c.opens) {
            EXPECT_EQ(openCount("HVRMissileSelectDlg"), 0);
            // The refusal reuses the march limit text with a count of 1.
            EXPECT_EQ(shownMessage(), "At most 1 marches at once");
            continue;
        }
        auto* missile = current<HVRMissileSelectDlg>();
        ASSERT_NE(missile, nullptr);
        EXPECT_EQ(missile->getParent(), levelLayer(4)) << "a pop-up";
        EXPECT_EQ(missile->getTarget().cityType, c.cityType);
        EXPECT_EQ(missile->getTarget().ownerName, c.owner);
        // For the tile missing from the table, opening the dialog adds a record, while the target
        // shown stays at city type 0 with no owner.
        EXPECT_EQ(world()->cityTable.count(c.index), 1u) << "the tile has its record";
    }
    // An index off the map opens on an empty record and adds none.
    dialogs()->removeAllDialog();
    world()->marchs.clear();
    const size_t records = world()->cityTable.size();
    // The map has 1201 * 1201 = 1442401 tiles, numbered from 1, so 0 and 1442402 lie just outside
    // at either end.
    for (uint32_t index : {0u, 1442402u}) {
        world()->openMarchMissile(index);
        auto* missile = current<HVRMissileSelectDlg>();
        ASSERT_NE(missile, nullptr) << index;
        EXPECT_EQ(missile->getTarget().cityIndex, 0u);
    }
    // Looking up an index off the map must not leave an entry behind, unlike the unknown tile
    // above.
    EXPECT_EQ(world()->cityTable.size(), records);
}

TEST_F(MarchDialogsTest, TheVipGuideOpensTheVipScreenThroughTheMainScreen) {
    world()->startVIPGuide();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "no main screen, nothing";
    // The VIP screen is opened through the main screen, so the same call that did nothing before
    // works once this has been added.
    HVRSceneController::getInstance()->addGUI();
    step();
    world()->startVIPGuide();
    HVRBaseDialog* vip = dialogs()->getCurrentDialog();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getDescription(), "VipDetailView");
    EXPECT_EQ(vip->getParent(), levelLayer(2)) << "a full-screen view";
}

TEST_F(MarchDialogsTest, BackInTheWorldTheCampDetailOpensAgainWhileAMarchStaysThere) {
    const uint32_t camp = tileAt(300, 400);
    struct Case {
        const char* name;
        bool inWorld;
        bool keepView;
        json marches;        ///< read on the return; null: none given
        bool tipOnTop;       ///< a notice stands over the detail
        bool closed;         ///< the detail shown before closes
        bool reopened;       ///< a new detail for the camp is the open dialog
    };
    // An own or foreign march, by ownerType, that stands at the given tile; sType 1 takes the
    // place of the 0 used for marches on the move.
    auto staying = [](uint32_t tile, int ownerType) {
        json m = {{"uuid", "s"}, {"oType", ownerType}, {"o", "Me"}, {"mType", 4}, {"tType", 6},
                  {"sType", 1},  {"sp", tileAt(10, 20)}, {"dp", tile}};
        return json::array({m});
    };
    // The detail closes on a return to the world unless the view is kept or a notice covers it. It
    // opens again only if an own march stays at that very tile; camp + 1 is the neighbouring tile
    // and does not count.
    const Case cases[] = {
        {"an own march stays at the camp", true, false, staying(camp, 0), false, true, true},
        {"no marches given", true, false, nullptr, false, true, false},
        {"the march stays elsewhere", true, false, staying(camp + 1, 0), false, true, false},
        {"another player's march stays there", true, false, staying(camp, 1), false, true, false},
        {"the view is kept", true, true, staying(camp, 0), false, false, false},
        {"a notice over the detail", true, false, staying(camp, 0), true, false, false},
        {"outside the world", false, false, staying(camp, 0), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the city, so a world scene left by the previous case is gone and
        // the last case really runs without one.
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
        step(0.1f, 12);
        dialogs()->removeAllDialog();
        if (c.inWorld) enterWorld();
        HVRWorldScene* scene = HVRWorldScene::instance();
        // These counters run on for the life of the scene, so the call is measured by the
        // difference from here.
        const int refreshes = scene ? scene->refreshWorldCount() : 0;
        const int clears = scene ? scene->clearAllMarchCount() : 0;
        const int reloads = scene ? scene->dynamicMapCount() : 0;

        // The reference keeps the old detail alive after it closes. Its address therefore cannot
        // be reused, and comparing it with the new dialog's is meaningful.
        HVRSafeObject<HVRMonsterAttackDetailDlg> before = HVRMonsterAttackDetailDlg::create(camp);
        ASSERT_GE(dialogs()->addDialogInView(before.get(), false), 0);
        // Has to be added after the detail, so that the notice and not the detail is the current
        // dialog.
        if (c.tipOnTop) HVRYesNoDlg::showYesDialog("A notice", false, nullptr);
        // A null JSON value becomes a null array, the case of a return without march data.
        world()->doWhenBackToGame(c.marches.is_null() ? nullptr : static_cast<Array*>(replyValue(c.marches)),
                                  c.keepView);
        run(1);

        std::vector<HVRBaseDialog*> open = dialogs()->getOpenDialogs();
        const bool beforeOpen = std::find(open.begin(), open.end(), before.get()) != open.end();
        EXPECT_EQ(beforeOpen, !c.closed);
        auto* now = current<HVRMonsterAttackDetailDlg>();
        if (c.reopened) {
            ASSERT_NE(now, nullptr);
            EXPECT_NE(now, before.get());
            EXPECT_EQ(now->getIndex(), camp);
            // Exactly one detail: the old one is replaced, not covered by a second.
            EXPECT_EQ(openCount("HVRMonsterAttackDetailDlg"), 1);
            EXPECT_EQ(now->getParent(), levelLayer(2)) << "a full-screen view";
        } else if (c.closed) {
            EXPECT_EQ(openCount("HVRMonsterAttackDetailDlg"), 0);
        }
        // The scene redraws once for a return it does not keep.
        const int redraws = c.inWorld && !c.keepView ? 1 : 0;
        // Outside the world there is no scene to count redraws on. With a notice on top the detail
        // stays, but the scene still redraws once.
        if (scene) {
            EXPECT_EQ(scene->refreshWorldCount() - refreshes, redraws);
            EXPECT_EQ(scene->clearAllMarchCount() - clears, redraws);
            EXPECT_EQ(scene->dynamicMapCount() - reloads, redraws);
        }
    }
}

}  // namespace
