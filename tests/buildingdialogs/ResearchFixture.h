/*
 * Prepares a fixed world for the research screens and gives the cases short ways to fill it and to
 * read what the screens did. A case writes sciences, queues and stock into the shared global data,
 * then creates a dialog, which reads that data. Clicks and touches leave their trace in the
 * command queue of the network controller, in the dialog in front and in the notification log, and
 * the helpers read all three. Records therefore have to be written before the dialog that shows
 * them is created.
 */
#pragma once

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

// The research screens on a fresh engine: a text table for the texts the cases read, a game
// database with two science types (229993 at entry 1 with three sciences, 229994 at entry 2 with
// one), the world clock at kNow, the science table taken as received from the server, and a log of
// the research notifications.
class ResearchTest : public DialogTest {
protected:
    // Finish times in the cases are written as kNow plus the seconds left. An int has room for
    // that: its maximum of 2147483647 lies more than 447 million above this value.
    static constexpr int kNow = 1700000000;

    // The clock is fixed before the world time is set, and the tables are written before the
    // search paths are pointed at their directory. The writable directory is listed ahead of the
    // resources.
    void SetUp() override {
        DialogTest::SetUp();
        // A constant source means that no real time passes during a case, so the seconds left do
        // not depend on how fast the test runs.
        HVRClock::setMonotonicSource([] { return int64_t{5000000}; });
        HVRClock::setDeviceTime(kNow);
        writeLocalTables(writableDir, kTexts, kDatabase);
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        data()->setWorldTime(kNow, 0);
        // Both flags on mean that the states have already arrived. With changed off, an opened
        // tree stays empty and requests them first.
        data()->science.initialised = true;
        data()->science.changed = true;
        // Expected prices are computed through the same helpers that read these tables, so the
        // entries mainly have to yield prices above 0 for the amounts and times the cases use.
        data()->goldByTimeTable.cdGold = {{"k1", 60.f}, {"k2", 0.f}};
        auto& tables = data()->resGoldTables;
        tables.resourceNum2 = {{"k1", 1.f}, {"k2", 1.f}, {"k3", 0.f}};
        tables.resourceNum3 = {{"k1", 0.05f}, {"k2", 0.2f}, {"k3", 0.5f}, {"k4", 0.1f}};
        for (const char* name : {notice::kGuideIndexChange, notice::kScienceCellState})
            posts.observe(name);
    }
    // The clock overrides are static and would otherwise carry over into whichever test runs next
    // in the process. They are undone before the base tears down, in the reverse order of the
    // set-up.
    void TearDown() override {
        HVRClock::setMonotonicSource(nullptr);
        HVRClock::useSystemClock();
        DialogTest::TearDown();
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }

    // A science of the table at (row, column) with its level and maximum.
    static HVRScienceItemInfo& putScience(int id, int row, int column, int level, int maxLevel,
                                          const std::string& relation = "") {
        // Finds the record or creates it, and sets only the fields passed in. Research time,
        // finish time, needs and conditions keep their earlier values when an id is put again, so
        // a loop over cases has to write the ones it depends on. The returned reference is to the
        // stored record.
        HVRScienceItemInfo& science = data()->science.scienceMap[id];
        science.id = id;
        science.positionX = row;
        science.positionY = column;
        science.level = level;
        science.maxLevel = maxLevel;
        science.relation = relation;
        return science;
    }
    // A queue of the table: id, type, the world time its job ends (0 free) and the job's key.
    static HVRQueueInfo& putQueue(int qid, int type, double finish, const std::string& key) {
        // A queue with the same id is overwritten. The uuid is derived from the id, so queue 1601
        // becomes "q-1601", the value a speed-up command must carry.
        HVRQueueInfo& queue = data()->queues[qid];
        queue.qid = qid;
        queue.type = type;
        queue.uuid = "q-" + std::to_string(qid);
        queue.updateTime = finish;
        queue.key = key;
        return queue;
    }
    // The arguments follow the type numbers used in research needs, where 0 is wood, 2 is iron and
    // 3 is food. The stock is replaced, not added to.
    static void setStock(int wood, int stone, int iron, int food) {
        data()->resources.wood = wood;
        data()->resources.stone = stone;
        data()->resources.iron = iron;
        data()->resources.food = food;
    }

    // The commands waiting to be sent, oldest first.
    static std::vector<CommandBase*> sent() {
        // The pointers are borrowed from the request queue, so they must not be used after the
        // network controller has been purged.
        std::vector<CommandBase*> commands;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) commands.push_back(command.get());
        return commands;
    }
    static std::vector<std::string> sentNames() {
        std::vector<std::string> names;
        for (CommandBase* command : sent()) names.push_back(command->getCommand());
        return names;
    }
    static std::string label(engine::Node* node) {
        auto* text = dynamic_cast<HVRLabel*>(node);
        return text ? text->getString() : std::string("<none>");
    }
    // The message of the notice in front; empty when none.
    std::string noticeInFront() const {
        // The result is also empty when the dialog in front is of another kind, such as the
        // purchase confirmation, so comparing with a text checks the kind of dialog too.
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    // Press and release are both built with id 0, so a cell sees them as the same finger.
    static engine::Touch touchAt(const engine::Vec2& point) {
        engine::Touch touch;
        touch.setTouchInfo(0, point, true);
        return touch;
    }
    // The centre of a node on the screen.
    static engine::Vec2 centreOf(engine::Node* node) {
        // Half the content size is a point in the node's own space. The conversion applies the
        // positions and scales of the parents, so the node should already be in its place on
        // screen.
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    // Receives the notifications named in the set-up. Cases compare the objects posted with them,
    // which spell out the guide step, such as "SC2_700200".
    PostLog posts;

    // One "key=text" per line, with {0} as the place for a value. The cases compare labels with
    // the right-hand side, so rewording a text here also changes what they must expect.
    static constexpr const char* kTexts =
        "121990=Research makes you stronger\n102272=Level {0}\n121994=Research\n104903=Speed up\n"
        "102102=Instant\n108532=Finish\n121987=Highest level\n102152=No research queue free\n"
        "102314=Buy and research?\n102370=Research at once?\n102283=Speed up the research?\n"
        "120154=Nothing is researched\n120153=View\n121995=Now{0}\n121996=Next{0}\n"
        "tEco=Economy\ntWar=War\ns1=Farming\ns2=Mining\ns3=Masonry\ns4=Tactics\n"
        "102271=Unit information\n102135=Dismiss\n102121=Destroy\n102317=Dismiss soldiers?\n"
        "102318=Destroy traps?\n105034=Power\n103600=Attack\n103601=Defence\n103605=Health\n"
        "103602=Speed\n103604=Load\n103603=Range\n104907=Owned{0}\n103606=Upkeep\n"
        "f1t=Charge\nf1d=Hits first\nf2t=Shield\nf2d=Takes less\nf3t=Mob\nf3d=Many at once\n"
        "u107001=Rifleman\nd107001=The common soldier\nu300001=Spikes\nn423000=Barracks\nn403000=Institute\n";

    // The order of the ids in a type's science list is the order of the tree's cells, and a type's
    // position is its entry in the category list. Names are keys of the text table: 700200 has
    // "s2" and so reads "Mining". The grid place comes from the record given to putScience, not
    // from the position here.
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"building\">\n"
        "    <ItemSpec id=\"403000\" name=\"n403000\" pic=\"pic403000\" time=\"100\" num=\"1\"/>\n"
        "    <ItemSpec id=\"423000\" name=\"n423000\" pic=\"pic423000\" time=\"100\" num=\"1\"/>\n"
        "  </Group>\n"
        "  <Group id=\"scienceType\">\n"
        "    <ItemSpec id=\"229993\" name=\"tEco\" position=\"1\" science=\"700100;700200;700300\"/>\n"
        "    <ItemSpec id=\"229994\" name=\"tWar\" position=\"2\" science=\"700400\"/>\n"
        "  </Group>\n"
        "  <Group id=\"science\">\n"
        "    <ItemSpec id=\"700100\" name=\"s1\" icon=\"sc1\" position=\"1;1\" description=\"s1\"/>\n"
        "    <ItemSpec id=\"700200\" name=\"s2\" icon=\"sc2\" position=\"1;2\" description=\"s2\"/>\n"
        "    <ItemSpec id=\"700300\" name=\"s3\" icon=\"sc3\" position=\"1;3\" description=\"s3\"/>\n"
        "    <ItemSpec id=\"700400\" name=\"s4\" icon=\"sc4\" position=\"1;1\" description=\"s4\"/>\n"
        "  </Group>\n"
        "  <Group id=\"soldier\">\n"
        "    <ItemSpec id=\"107001\" name=\"u107001\" nameshort=\"u107001\" description=\"d107001\" featureicon=\"fi1;fi2;fi3\"\n"
        "              featuredescription=\"f1t;f1d|f2t;f2d|f3t;f3d\"/>\n"
        "    <ItemSpec id=\"300001\" name=\"u300001\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
