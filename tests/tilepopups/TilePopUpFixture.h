/*
 * Common ground for the tile pop-up tests: it fills the text table, resets the controllers that
 * outlive a test, and offers helpers to set up the tapped tile, press a ring's buttons and answer
 * its requests. A test places a tile with put(), creates a pop-up on it and checks it with
 * expectRing(). Commands the pop-up sends stay in the waiting list, where newest() finds them and
 * answerDetail() feeds a reply into the latest detail request.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "model/HVRDictReader.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/world/HVRTilePopUps.h"
#include "worldarea/WorldAreaFixture.h"

// The tile rings over the world scene: each text key reads as itself, the tapped tile at (700, 700).
class TilePopUpsTest : public WorldAreaTest {
protected:
    void SetUp() override {
        WorldAreaTest::SetUp();
        std::string texts = "10000031=X:{0} Y:{1}\n108764=About {0}\n";
        // Gives lines such as 108721=108721, so a label can be compared with its key and no real
        // wording is needed.
        for (const char* key : kKeys) texts += std::string(key) + "=" + key + "\n";
        loadLocalTables(texts.c_str(), nullptr);
        // These controllers are shared by the whole process; purging them keeps one test's enemies
        // or alliance data out of the next.
        HVREnemyInfoController::purgeData();
        HVRAllianceManager::purgeData();
        HVRActivityController::purgeData();
    }
    void TearDown() override {
        // Hints and dialogs go first, while the controllers and the world they may use still
        // exist; the base class takes its part down last, in reverse of SetUp.
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        HVREnemyInfoController::purgeData();
        HVRAllianceManager::purgeData();
        HVRActivityController::purgeData();
        WorldAreaTest::TearDown();
    }

    // A caption or hint that a test expects has to be listed here or loaded by the test itself.
    static constexpr const char* kKeys[] = {
        "108719", "108720", "108721", "108722", "108723", "108724", "108725", "108726", "108727", "108728",
        "108729", "108730", "108739", "108741", "108742", "108552", "102282", "110064", "88100008", "115285",
        "115302", "133003", "1000106", "1000107", "108623", "108733", "108751", "1001002", "108579", "133032",
        "115001", "115218", "101438"};

    static uint32_t tapped() { return indexOf(700, 700); }
    // A tile of the city type at (700, 700) in the table, held by the owner when named.
    static HVRWorldCityInfo& put(int type, const std::string& owner = "", int relation = 2) {
        // The record is emptied in place, so the returned reference lets a test edit the tile in
        // the table directly. Of the owner's record nothing but the relation is written: level and
        // protection set earlier remain.
        HVRWorldCityInfo& info = world()->cityTable[tapped()];
        info = HVRWorldCityInfo();
        info.setInfo(tapped());
        info.cityType = worldCityTypeOf(type);
        info.ownerName = owner;
        if (!owner.empty()) world()->playerTileTable[owner].relation = relation;
        return info;
    }
    static void building(int type, int level) {
        // One building per type: type 417000 gets the key 417000001, and a second call replaces
        // its level.
        HVRFunBuildInfo& b = data()->buildings[type * 1000 + 1];
        b.key = type * 1000 + 1;
        b.itemId = b.type = type;
        b.level = level;
    }
    struct Slot {
        int slot;
        const char* caption;
        int state;
    };
    // The count and the shown slots with their captions and states, slot by slot.
    static void expectRing(HVRBaseTile* ring, int count, const std::vector<Slot>& slots) {
        ASSERT_NE(ring, nullptr);
        int shown = 0;
        // Counting the visible slots catches a button that is not in the list; the loop over the
        // list below catches one that is missing.
        for (int slot = 1; slot <= 6; ++slot)
            if (ring->getSlotNode(slot)->isVisible()) ++shown;
        EXPECT_EQ(shown, static_cast<int>(slots.size()));
        EXPECT_EQ(ringCount(ring), count);
        for (const Slot& s : slots) {
            SCOPED_TRACE(s.slot);
            EXPECT_TRUE(ring->getSlotNode(s.slot)->isVisible());
            EXPECT_EQ(ring->getButtonState(s.slot), s.state);
            EXPECT_EQ(ring->getSlotName(s.slot)->getString(), s.caption);
        }
    }
    // The count the ring played (its layout sequence names the slots in play).
    static int ringCount(HVRBaseTile* ring) { return ring->getRingCount(); }
    static void press(HVRBaseTile* ring, int slot) {
        ASSERT_NE(ring->getButton(slot), nullptr) << slot;
        // Runs the button's handler at once, without a touch position. The press may close the
        // ring, so a caller that looks at it afterwards has to hold it.
        ring->getButton(slot)->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    // The newest waiting command of the name; null when none waits.
    static CommandBase* newest(const std::string& name) {
        CommandBase* found = nullptr;
        for (const auto& command : waiting())
            if (command->getCommand() == name) found = command.get();
        return found;
    }
    static int countOf(const std::string& name) {
        int n = 0;
        for (const auto& command : waiting())
            if (command->getCommand() == name) ++n;
        return n;
    }
    // Answers the newest detail request with the params (the point echoed unless given).
    static bool answerDetail(nlohmann::json params) {
        CommandBase* command = newest("world.get.detail");
        if (!command) return false;
        if (!params.contains("point")) params["point"] = HVRDictReader::getInt(command->getData(), "point");
        // Keeps the command alive while it handles its own reply, even if the waiting list lets go
        // of it meanwhile.
        HVRSafeObject<CommandBase> keep(command);
        return command->handleRecieve(makeReply({{"cmd", "world.get.detail"}, {"params", params}}));
    }
    std::vector<engine::Node*> worldDialogs() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : scene()->getDialogLayer()->getChildren()) found.push_back(child);
        return found;
    }
    std::string currentDialog() const {
        HVRBaseDialog* dialog = dialogs()->getCurrentDialog();
        // An empty text stands for no dialog, so a test can compare the result without a null
        // check.
        return dialog ? dialog->getDescription() : std::string();
    }
};
