#pragma once

// The world boss reward mail and the alliance explore report against the development server: the
// mail box's fixture on a text table whose texts name their keys (with their parameters), the
// contents and reward replies of devserver/fixtures/mail/rewardreports.json, an item in the game
// database and the item table, the player in an alliance, the world clock at kNow.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "controller/HVRGameController.h"
#include "mail/MailFixture.h"
#include "model/HVRClock.h"
#include "model/HVRToolInfo.h"
#include "support/LocalTables.h"

inline const char* rewardReportTexts() {
    return "105512=105512\n105570=105570\n105575=105575\n105576=105576\n105572=Collect\n105513=105513\n"
           "137451=Boss rewards\n102209=Wood\nitem_200001=Sword chest\n1000126={0}: {1}\n1100001=Alliance\n"
           "1000140=Wolf den\n1000128=led by {0}\n105518=at {0},{1}\n170104=Rewards\n1000129=Rates\n"
           "1000130=Kill\n115276=wait {0}\n105543=Kills\n105544=Dead\n105545=Hurt\nE100001=E100001\n"
           "E105016=E105016\n";
}

inline const char* rewardReportDatabase() {
    return "<Database>\n"
           "  <Group name=\"goods\">\n"
           "    <ItemSpec id=\"200001\" name=\"item_200001\" icon=\"item_sword\" color=\"3\"/>\n"
           "    <ItemSpec id=\"300001\" name=\"equip_300001\" icon=\"equip_helm\" color=\"4\"/>\n"
           "  </Group>\n</Database>\n";
}

class RewardReportsFixture : public MailFixture {
protected:
    RewardReportsFixture() : MailFixture(rewardReportTexts()) {}

    void SetUp() override {
        MailFixture::SetUp();
        loadLocalTables(nullptr, rewardReportDatabase());
        data()->outsideViewOpen = false;
        data()->playerInfo.setAllianceId("al-1");
        std::ifstream in(std::string(HVR_SOURCE_DIR) + "/devserver/fixtures/mail/rewardreports.json");
        fixture = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(fixture.is_object());
        engine::Dictionary* item = engine::Dictionary::create();
        item->setObject(engine::String::create("200001"), "id");
        item->setObject(engine::String::create("3"), "color");
        HVRToolController::getInstance()->toolMap[200001] = HVRToolInfo::create(item);
    }
    void TearDown() override {
        HVRGameController::getInstance()->removeWaitInterface();
        closeAll();
        MailFixture::TearDown();
    }

    nlohmann::json content(int type) const { return fixture["contents"][std::to_string(type)]; }
    // A mail's wire fields with these beside the usual ones.
    static nlohmann::json fields(const std::string& uid, int type, const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json all = {{"uid", uid},        {"type", std::to_string(type)}, {"status", "1"},
                              {"fromName", "Nia"}, {"createTime", "1700000000000"}};
        for (const auto& [key, value] : extra.items()) all[key] = value;
        return all;
    }
    // The mail held by the box, its content parsed as "mail.read" parses it.
    static HVRMailInfo* withContent(const std::string& uid, int type, const nlohmann::json& detail,
                                    const nlohmann::json& extra = nlohmann::json::object()) {
        HVRMailInfo* record = held(fields(uid, type, extra));
        if (!record) return nullptr;
        record->isDetailLoaded = true;
        nlohmann::json full = detail;
        full["u"] = uid;
        HVRMailController::getInstance()->parseDetail(record, message(full), false);
        return record;
    }
    void serveContent(const std::string& uid, const nlohmann::json& detail) {
        nlohmann::json full = detail;
        full["u"] = uid;
        server.setReply("mail.read", {{"result", nlohmann::json::array({full})}});
    }
    void serveReward(const char* name) { server.setReply("mail.reward", fixture["rewards"][name]); }
    // Steps past the command time-out while nothing answers.
    void outwait() {
        pumpFrames(3);
        HVRClock::advanceMonotonic(61);
        settleReplies();
    }
    template <typename Dialog>
    Dialog* show(Dialog* dialog) {
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    static HVRBaseDialog* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    static HVRYesNoDlg* shownQuestion() { return dynamic_cast<HVRYesNoDlg*>(current()); }
    void closeAll() {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }

    nlohmann::json fixture;
};
