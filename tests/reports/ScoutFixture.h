/*
 * Supplies scout reports as JSON and turns them into mail records that the reader dialog can open.
 * A test builds content with target() or fullContent(), passes it through scout() to get a record
 * held by the mail box, opens that with open(), and compares the drawn sections by way of kinds().
 * Texts are handed over in the constructor, while the database and the player are set in SetUp,
 * after the mail fixture's own.
 */
#pragma once

// The scout report reader against the development server through the real Java client: the mail
// box's fixture on a text table whose texts name their keys (with their parameters), a small
// database of troops, traps, research, talents, abilities and the general "240000", the player
// "u77" in an alliance, the world clock at kNow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "mail/MailFixture.h"
#include "model/HVRArmyInfo.h"
#include "support/LocalTables.h"
#include "view/dialog/mail/HVRDetectMailDlg.h"

// Texts with words instead of their key, such as "Scout" for 105522, let a test recognise a shown
// name. 10000031 turns a tile into "pos {0},{1}".
inline const char* scoutTexts() {
    return "105513=105513\n105527=105527\n105530=105530\n105531=105531\n105529=105529\n114126=114126\n"
           "114127=114127\n102206=102206\n102016=102016\n108634=108634 \n105533=105533\n115312=115312 {0}\n"
           "115297=115297 {0}\n115276=115276 {0}\n10000030=Lv.{0}\n10000031=pos {0},{1}\n78000130=free\n"
           "78000131=held\n103766=103766\n105522=Scout\n105523=Scouted you\n105567=You were scouted\n105575=105575\n105570=105570\n105576=105576\n105524=scouted by {0}\n"
           "n107001=Pikes\nn107003=Archers\nn107101=Spikes\nn107101_2=Dark spikes\nn220001=Masonry\n"
           "n610001=Speed\nn50010=Charge\nn240000=Lord\nwood=Wood\nE100001=E100001\n";
}

// The five talents share one name and one icon, so they differ by id alone. General 240000 is the
// one an ability tile falls back to when no report content stands behind it.
inline const char* scoutDatabase() {
    return "<tables>\n"
           "  <Group id=\"arms\">\n"
           "    <ItemSpec id=\"107001\" name=\"n107001\"/>\n"
           "    <ItemSpec id=\"107003\" name=\"n107003\"/>\n"
           "    <ItemSpec id=\"107101\" name=\"n107101\"/>\n"
           "  </Group>\n"
           "  <Group id=\"science\">\n"
           "    <ItemSpec id=\"220001\" name=\"n220001\" icon=\"science\"/>\n"
           "  </Group>\n"
           "  <Group id=\"talent\">\n"
           "    <ItemSpec id=\"610001\" name=\"n610001\" icon=\"talent_1\"/>\n"
           "    <ItemSpec id=\"610002\" name=\"n610001\" icon=\"talent_1\"/>\n"
           "    <ItemSpec id=\"610003\" name=\"n610001\" icon=\"talent_1\"/>\n"
           "    <ItemSpec id=\"610004\" name=\"n610001\" icon=\"talent_1\"/>\n"
           "    <ItemSpec id=\"610005\" name=\"n610001\" icon=\"talent_1\"/>\n"
           "  </Group>\n"
           "  <Group id=\"ability\">\n"
           "    <ItemSpec id=\"50010\" name=\"n50010\" icon=\"ability_charge\"/>\n"
           "  </Group>\n"
           "  <Group id=\"general\">\n"
           "    <ItemSpec id=\"240000\" name=\"n240000\" color=\"1\" captain=\"100\"/>\n"
           "  </Group>\n"
           "</tables>\n";
}

class ScoutFixture : public MailFixture {
protected:
    ScoutFixture() : MailFixture(scoutTexts()) {}

    void SetUp() override {
        MailFixture::SetUp();
        // Only the database is given here, because the texts already went to the base class
        // through the constructor.
        loadLocalTables(nullptr, scoutDatabase());
        data()->outsideViewOpen = false;
        data()->playerInfo.setAllianceId("al-1");
        // The trap 107101 is left out of soldiers although it stands in the same "arms" group as
        // these two.
        for (const char* id : {"107001", "107003"}) {
            HVRArmyInfo soldier;
            soldier.id = id;
            data()->soldiers[id] = soldier;
        }
    }
    void TearDown() override {
        // Dialogs go first, while the fixture they work on is still up.
        closeAll();
        MailFixture::TearDown();
    }
    // Tests also call this between cases, so that the next case starts without an open dialog. The
    // step gives the removal a frame to take effect.
    void closeAll() {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }

    // The scouted player's city: "(IRN)Eve" of force 2 at tile 1205.
    static nlohmann::json target() {
        // Numbers are written as text, as in the other wire fields. The reader shows pointId 1205
        // as "pos 3,1".
        return {{"name", "Eve"}, {"abbr", "IRN"}, {"uid", "u-eve"}, {"pic", "g012"}, {"lv", "9"},
                {"pointId", "1205"}, {"shili", "2"}, {"heroState", "1"}};
    }
    // A report with every section.
    static nlohmann::json fullContent() {
        using nlohmann::json;
        // Twelve keys, from which the reader draws ten sections, so keys and sections do not match
        // one to one. "about" is 1 for the defence and 0 for the reinforcements and the fort,
        // which covers both values. rein_about_detail is a list of lists: one inner list with a
        // single troop of 7.
        return {{"user", target()},
                {"resource", {{"wood", "12345"}, {"wood_not_collected", "600"}, {"food", "800"}}},
                {"cityDefValue", {{"cityDefValue", "1500"}, {"cityDefMax", "20000"}}},
                {"defence", {{"arms", {{{"id", "107001"}, {"num", "40"}}}}, {"total", "40"}, {"about", "1"}}},
                {"rein_about", {{"total", "7"}, {"about", "0"}}},
                {"rein_detail", {{{"name", "Cy"}, {"abbr", ""}, {"pic", "g003"}, {"shili", "1"}}}},
                {"rein_about_detail", {{{{"armyId", "107003"}, {"count", "7"}}}}},
                {"fort", {{"forts", {{{"id", "107101"}, {"num", "12"}}}}, {"total", "12"}, {"about", "0"}}},
                {"tower", {{{"level", "3"}}}},
                {"science", {{{"id", "220001"}}}},
                {"talent", {{{"id", "610001"}, {"level", "2"}}}},
                {"ability", {{{"id", "50010"}}}}};
    }
    static nlohmann::json scoutFields(const std::string& uid, int type) {
        return {{"uid", uid}, {"type", std::to_string(type)}, {"status", "1"}, {"fromName", "Nia"},
                {"createTime", "1700000000000"}};
    }
    // A type 8 report held by the box, its content parsed as "mail.read" parses it.
    static HVRMailInfo* scout(const std::string& uid, const nlohmann::json& content, int pointType = 1) {
        HVRMailInfo* record = held(scoutFields(uid, 8));
        if (!record) return nullptr;
        // Works on a copy, because the mail's uid and point type are added to what the caller
        // passed.
        nlohmann::json detail = content;
        detail["u"] = uid;
        detail["pointType"] = std::to_string(pointType);
        // Marks the content as present. The test that expects a "mail.read" request leaves this
        // flag unset.
        record->isDetailLoaded = true;
        HVRMailController::getInstance()->parseDetail(record, message(detail), false);
        return record;
    }
    // Shows the reader as the mail box does (a full-screen view) and lets it open.
    HVRDetectMailDlg* open(HVRMailInfo* record) {
        // A null record gives a null reader, so a failed held() reaches the test as a null it can
        // assert on.
        HVRDetectMailDlg* reader = record ? HVRDetectMailDlg::create(record) : nullptr;
        if (!reader) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(reader, true);
        step();
        return reader;
    }
    static std::vector<std::string> kinds(const HVRDetectMailDlg* reader) {
        std::vector<std::string> found;
        // Keeps the reader's own section order, so comparing with a list checks the order as well
        // as the kinds.
        for (const auto& section : reader->getSections()) found.push_back(section.kind);
        return found;
    }
};
