/*
 * Builds a known game state for the training dialog tests, undoes its global hooks afterwards and
 * offers helpers to drive a dialog. The put helpers write straight into the global data that the
 * dialogs read, so a test normally fills its records before it opens one. From there a test
 * presses or types, reads the waiting commands through sent() and feeds a reply back with
 * answerLast(), while notices and notifications collect in the two recorders.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/CCSliderBar.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "city/CityFixture.h"
#include "command/CommandBase.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "support/RecordingNotices.h"
#include "view/dialog/soldier/HVRProduceSoldierDlg.h"
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"

// The training dialogs on a fresh engine: text keys as texts, the world clock standing at kNow, the
// notices recorded, a barracks (423000 on position 6), a trap building (416000 on 7) with a wall
// (419000 on 8) and their units, and a log of the training notifications. Without a Java client
// every command sent waits in the network controller, where a test answers it.
class TrainingTest : public DialogTest {
protected:
    // In seconds; reply fields in milliseconds multiply it by 1000LL because the product does not
    // fit an int.
    static constexpr int kNow = 1700000000;
    // Building keys are type * 1000 + position, so 423000 on position 6 gives 423000006; keep this
    // in step with the putBuilding call in SetUp.
    static constexpr int kBarracks = 423000006;
    // SetUp puts no record under this key: a test that opens the trap building calls
    // putBuilding(416000, 7, ...) first.
    static constexpr int kTrapBuilding = 416000007;

    void SetUp() override {
        DialogTest::SetUp();
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        HVRClock::setDeviceTime(kNow);
        writeLocalTables(writableDir, kTexts, kDatabase);
        // The writable directory comes first so that the tables just written are found ahead of
        // resource files of the same name.
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        data()->setWorldTime(kNow, 0);
        data()->goldByTimeTable.cdGold = {{"k1", 60.f}, {"k2", 0.f}};
        dialogs();
        // Read before attaching the recorder, or TearDown would have nothing to put back.
        m_previous = HVRNotices::current();
        HVRNotices::attach(&notices);
        for (const char* name : {notice::kQuickTroops, notice::kGuideIndexChange, notice::kArmyNumChange})
            posts.observe(name);
        // Each entry is "level;unit", separated by "|": at level 10 unit 107001 can be trained,
        // while 107002 needs level 20.
        putBuilding(423000, 6, 10, "1;107001|20;107002");
        putBuilding(410000, 2, 1, "").para1 = 1000;  // the training ground: 1000 a time
        putSoldier("107001", 10);
        putSoldier("107002", 1);
    }
    void TearDown() override {
        // The recorder is a member that dies with the fixture, so it must be detached here before
        // the former one returns.
        HVRNotices::detach(&notices);
        if (m_previous) HVRNotices::attach(m_previous);
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        DialogTest::TearDown();
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }

    // Creates or reuses the record: a second call for the same type and position overwrites the
    // fields set here and keeps others, such as para1, which callers set through the returned
    // reference.
    static HVRFunBuildInfo& putBuilding(int type, int position, int level, const std::string& openArms) {
        const int key = HVRBuildingController::getBuildKey(type, position);
        HVRFunBuildInfo& record = data()->buildings[key];
        record.key = key;
        record.itemId = record.type = type;
        record.pos = position;
        record.level = level;
        record.name = "n" + std::to_string(type);
        record.openArms = openArms;
        record.state = FUN_BUILD_IDLE;
        return record;
    }
    static HVRArmyInfo& putSoldier(const std::string& id, int free) {
        HVRArmyInfo& soldier = data()->soldiers[id];
        soldier.id = id;
        soldier.free = free;
        soldier.trainTime = 10;
        soldier.wood = 2;
        soldier.food = 3;
        soldier.attack = 50;
        // The last two digits of the id: 107004 gives 4. A non-numeric id makes std::stoi throw.
        soldier.idSuffix = std::stoi(id) % 100;
        return soldier;
    }
    // Traps live in forts, apart from soldiers. At 5 wood each, setStock(50) pays for ten.
    static HVRArmyInfo& putTrap(const std::string& id, int free) {
        HVRArmyInfo& trap = data()->forts[id];
        trap.id = id;
        trap.free = free;
        trap.isSoldier = false;
        trap.trainTime = 60;
        trap.wood = 5;
        return trap;
    }
    static void setStock(int amount) {
        HVRResourceInfo& stock = data()->resources;
        stock.wood = stock.food = stock.stone = stock.iron = amount;
    }

    // Opens the dialog full screen and lets its opening run.
    template <typename Dialog>
    Dialog* open(Dialog* dialog) {
        // ASSERT_NE cannot be used in a function that returns a value, so null is passed on and
        // the caller asserts.
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        EXPECT_GE(dialogs()->addDialogInView(dialog, true), 0);
        run(0.5f);
        return dialog;
    }

    static std::string text(HVRProduceSoldierDlg* dialog, const std::string& member) {
        auto* label = dynamic_cast<HVRLabel*>(dialog->getMember(member));
        return label ? label->getString() : std::string("<none>");
    }
    // Types into the emptied number box.
    static void type(HVRProduceSoldierDlg* dialog, const std::string& typed) {
        dialog->getEditBox()->setText("");
        // Dispatched text reaches the box only while it is attached to the input method.
        dialog->getEditBox()->attachWithIME();
        engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText(typed);
    }

    // The pointers are borrowed from the queue, in its order. Answered commands stay listed, so a
    // test that loops over cases calls purgeShared() between them.
    static std::vector<CommandBase*> sent() {
        std::vector<CommandBase*> commands;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) commands.push_back(command.get());
        return commands;
    }
    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (CommandBase* command : sent()) names.push_back(command->getCommand());
        return names;
    }
    // Offers the reply to the last command sent; true when claimed.
    static bool answerLast(const std::string& cmd, const nlohmann::json& params) {
        // The emptiness check comes first because back() on an empty vector is undefined.
        return !sent().empty() && sent().back()->handleRecieve(cityDict({{"cmd", cmd}, {"params", params}}));
    }
    std::vector<std::string> askedOps() const {
        std::vector<std::string> ops;
        // An empty message still leaves the space, hence the expected "gotoPayTips ".
        for (const RecordingNotices::Asked& asked : notices.asked) ops.push_back(asked.op + " " + asked.message);
        return ops;
    }
    // The message of the one-button notice in front; empty when none.
    std::string noticeShown() const {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }

    RecordingNotices notices;
    PostLog posts;

    // One key=text pair per line; "Needs {0} {1}" filled with the building's name and level reads
    // "Needs Barracks 20".
    static constexpr const char* kTexts =
        "102185=Traps:\n102143={0} of {1}\n104907=Owned{0}\nE100048=Reload?\n105248=Reload\n102106=Busy\n"
        "101507=Speed up\nE200001=Not now\n132018=Left {0}\n89200000=T0\n89200001=T1\n89200002=T2\n89200003=T3\nn423000=Barracks\n102119=Needs {0} {1}\nn107001=Rifleman\n";
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" open_arms=\"1;107001\"/>\n"
        "  </Group>\n"
        "  <Group id=\"goods\">\n"
        "    <ItemSpec id=\"107001\" name=\"n107001\"/>\n"
        "  </Group>\n"
        "</tables>\n";

private:
    // Not owned; null when no notices were attached before SetUp.
    HVRNotices* m_previous = nullptr;
};
