/*
 * Builds the common ground of the screen tests. SetUp writes the two tables below into the
 * writable directory, puts it ahead of the resources on the search path, drops the controllers an
 * earlier test left and sets the main building to level 10. A test then feeds a controller with
 * JSON converted by dict, presses nodes through tap, and reads the outcome from the request queue
 * or the current dialog. The controllers are process-wide singletons, so TearDown purges them
 * again. Expected strings, points and unlock levels in the tests come from these tables, so both
 * must change together.
 */
#pragma once

// The achievement dialog, the medal wall and the daily activity screens, headless: a small text
// table and game database, the achievement and daily controllers fresh, the frames the screens
// name registered without pixels, and the commands they send read from the request queue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "command/CommandBase.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "fuzz/JsonToDict.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRYesNoDlg.h"

namespace achievements {

// One id=text pair per line; the adjacent literals join into a single string, so each pair needs
// its own newline. The screens fill {0} and {1}: 133108 with 12 reads "Unlocks at level 12", and
// 133253 with 15 and 20 reads "Points 15/20".
constexpr const char* kTexts =
    "137053=L0\n137054=I\n137055=II\n137056=III\n137057=IV\n137058=V\n137059=VI\n137060=VII\n137061=VIII\n"
    "137400=Achievements\n137401=List\n137402=Medals\n137403=Claim\n137404=Done\n137405=Tap a medal\n"
    "137406=Locked\n137407=Showing {0}\n137408=Earn it in {0}\n107516=Claim\n107518=units\n5000303=Not yet\n"
    "ser_a=Builder\nser_b=Fighter\nmd_1=Iron\nmd_2=Bronze\n"
    "133103=Daily\n133105=Points:\n133106=Resets in {0}\n133107=Open\n133108=Unlocks at level {0}\n133109=Done\n"
    "133192=Already claimed\n133252=Today {0}/{1}\n133253=Points {0}/{1}\n133267=Box {0} not reached\n"
    "133268=Keep going\n101312=Close\n107502=Congratulations\n108531=Go\n"
    "dq_a=Gather\ndq_b=Train\ndq_t1=Do {0} in {1} rounds\ndq_t2=Do {0}\ndq_t3=Repeat {0}\ndq_d=Help out\n"
    "wood=Wood\nn_goods=Chest\n";

// Achievements: series 1 "ach1" levels 6 to 8 (9106 to 9108), series 2 level 3 (9203), series 3 to
// 6 one each (9301 to 9601), all shown from level 1; medals 501 to 507, 501 of series 1's achievement.
// Daily tasks d01 to d08 (accept1 1, except d07 at 12 and d08 at 30), d10 hidden; the goods item 200.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="achieve">
    <ItemSpec id="9106" series="1" level="6" show="1" para1="100" medal="501" type="ser_a" para="1"/>
    <ItemSpec id="9107" series="1" level="7" show="1" para1="200" medal="501" type="ser_a"/>
    <ItemSpec id="9108" series="1" level="8" show="1" para1="300" medal="501" type="ser_a"/>
    <ItemSpec id="9203" series="2" level="3" show="1" para1="10" medal="502" type="ser_b"/>
    <ItemSpec id="9301" series="3" level="1" show="1" para1="10" type="ser_b"/>
    <ItemSpec id="9401" series="4" level="1" show="1" para1="10" type="ser_b"/>
    <ItemSpec id="9501" series="5" level="1" show="1" para1="10" type="ser_b"/>
    <ItemSpec id="9601" series="6" level="1" show="1" para1="10" type="ser_b"/>
  </Group>
  <Group name="medal">
    <ItemSpec id="501" name="md_1" icon_main="medal_iron" icon_sub="1" achievement="9106"/>
    <ItemSpec id="502" name="md_2" icon_main="medal_bronze" icon_sub="2" achievement="9203"/>
    <ItemSpec id="503" name="md_2" icon_main="medal_c"/>
    <ItemSpec id="504" name="md_2" icon_main="medal_d"/>
    <ItemSpec id="505" name="md_2" icon_main="medal_e"/>
    <ItemSpec id="506" name="md_2" icon_main="medal_f"/>
    <ItemSpec id="507" name="md_2" icon_main="medal_g"/>
  </Group>
  <Group name="goods">
    <ItemSpec id="200" name="n_goods" icon="goods_chest" type="4" para="3"/>
  </Group>
  <Group name="daily_quest">
    <ItemSpec id="d01" name="dq_a" point="5" show="1" accept1="1" target="dq_t1" desc="dq_d" desc2="1" gotype="2" go="3"/>
    <ItemSpec id="d02" name="dq_b" point="10" show="1" accept1="1" target="dq_t2" desc="dq_d" desc2="2"/>
    <ItemSpec id="d03" name="dq_a" point="2" show="1" accept1="1" target="dq_t3" desc="dq_d" desc2="0"/>
    <ItemSpec id="d04" name="dq_a" point="2" show="1" accept1="1"/>
    <ItemSpec id="d05" name="dq_a" point="2" show="1" accept1="1"/>
    <ItemSpec id="d06" name="dq_a" point="2" show="1" accept1="1"/>
    <ItemSpec id="d07" name="dq_a" point="2" show="1" accept1="12"/>
    <ItemSpec id="d08" name="dq_a" point="2" show="1" accept1="30"/>
    <ItemSpec id="d10" name="dq_a" point="50" show="0" accept1="1"/>
  </Group>
</Database>
)";

// The cast is unchecked: the value must be a JSON object, since another kind would be used as a
// Dictionary it is not.
inline engine::Dictionary* dict(const nlohmann::json& value) { return static_cast<engine::Dictionary*>(jsonToValue(value)); }
// As above, but the value must be a JSON array.
inline engine::Array* array(const nlohmann::json& value) { return static_cast<engine::Array*>(jsonToValue(value)); }

// A subclass with its own SetUp calls this one first, because the purge here would wipe controller
// state set earlier; its TearDown calls this one last.
class ScreensTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        writeLocalTables(writableDir, kTexts, kDatabase);
        // Paths are tried in order, so the small tables win over resources of the same name, and
        // the resource directory supplies the rest.
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        // Purged only after the tables are written, so a controller created from here on finds
        // them in place.
        HVRSingleton<HVRAchievementController>::purge();
        HVRDailyActiveController::purge();
        // The medals live in the global data, which the two purges do not reach.
        HVRGlobalData::shared()->medalId.clear();
        // Level 10 opens d01 to d06 (accept1 1) and leaves d07 (12) and d08 (30) locked.
        mainLevel(10);
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        // The names share one 40 by 40 rectangle; the screens need a frame to exist under the
        // name, not a picture.
        for (const char* name : {"icon_xingxing01.png", "icon_xingxing02.png", "medal_1.png", "medal_iron.png", "daily_box.png"})
            frames->addSpriteFrame(engine::SpriteFrame::create("frames.png", engine::Rect(0, 0, 40, 40)), name);
    }
    void TearDown() override {
        // Dialogs go first, while the controllers they were showing still exist.
        dialogs()->removeAllDialog();
        HVRSingleton<HVRAchievementController>::purge();
        HVRDailyActiveController::purge();
        DialogTest::TearDown();
    }

    // Can be called again in mid-test to move the unlock line: 12 opens d07 and keeps d08 locked.
    static void mainLevel(int level) {
        HVRBuildingController::getInstance()->setBuildingLevel(true, HVRBuildingController::kMainBuildingKey, level);
    }
    static HVRAchievementController* achievements() { return HVRAchievementController::getInstance(); }
    static HVRDailyActiveController* daily() { return HVRDailyActiveController::shared(); }
    // The commands waiting to be sent, by name (no connection headless: they stay queued).
    static std::vector<std::string> queued() {
        // The queue is only read, never drained, so commands from earlier steps stay in the
        // result. Tests therefore compare a count taken before a step with one taken after it.
        std::vector<std::string> names;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) names.push_back(command->getCommand());
        return names;
    }
    static size_t queuedCount(const std::string& name) {
        size_t count = 0;
        // The comparison adds 1 or 0, so a command queued twice counts twice.
        for (const std::string& queuedName : queued()) count += queuedName == name;
        return count;
    }
    // The message of the current dialog, or an empty string when no dialog is open, when it is of
    // another type or when it has no label.
    static std::string tipText() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    // A touch that begins at the centre of the node and ends `drift` away from it.
    template <typename Target>
    static void tap(Target* target, engine::Node* area, const engine::Vec2& drift = engine::Vec2::ZERO) {
        // The centre is taken in the area's own space and then converted, so the area's position
        // and parents are accounted for. Target and area are separate because a cell handles the
        // touch while one of its child nodes marks the spot.
        const engine::Size size = area->getContentSize();
        const engine::Vec2 centre = area->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(0, centre, true);
        // A touch the target refuses gets no end, so a refused tap has no effect instead of
        // failing the test.
        if (!target->onTouchBegan(&touch, nullptr)) return;
        touch.setTouchInfo(0, centre + drift, true);
        target->onTouchEnded(&touch, nullptr);
    }
};

}  // namespace achievements
