#pragma once

// The readers of what a march found (gathering, explore, monster attack, world boss) against the
// development server: the mail box's fixture on a text table whose texts name their keys (with
// their parameters), the report contents and reward replies of devserver/fixtures/mail/findings.json,
// the boss and a trap in the game database.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "mail/MailFixture.h"
#include "support/LocalTables.h"

inline const char* findingsTexts() {
    return "105513=105513\n105516=105516\n104904=104904\n108523=108523\n105577=105577\n10000031=at {0},{1}\n"
           "10000030=Lv.{0}\n105517=gathered at {0}\n108534=pos \n108576=Sawmill\n108675=108675\n108655=Point \n"
           "105561=took {0} at {1}\n105544=105544\n105562=105562\n103759=103759\n103702=103702\n108600=total {0}\n"
           "105545=105545\n105546=105546\n137455=led by {0}\n105543=105543\n137452=137452\n137444=137444\n"
           "105518=boss at {0},{1}\n105547={0} vs {1}\n102187=You\n137451=137451\n105572=Collect\n105570=105570\n"
           "105575=105575\n105576=105576\nE105016=E105016\nE100001=E100001\nboss_250001=Frost Giant\n"
           "trap_107101=Spikes\n";
}

inline const char* findingsDatabase() {
    return "<Database>\n"
           "  <Group name=\"findings\">\n"
           "    <ItemSpec id=\"250001\" name=\"boss_250001\"/>\n"
           "    <ItemSpec id=\"107101\" name=\"trap_107101\"/>\n"
           "  </Group>\n</Database>\n";
}

class FindingsFixture : public MailFixture {
protected:
    FindingsFixture() : FindingsFixture(findingsTexts(), findingsDatabase(), "findings.json") {}
    // With texts, database items and a fixture file of devserver/fixtures/mail/ of its own.
    FindingsFixture(const char* texts, const char* database, const char* fixtureFile)
        : MailFixture(texts), m_database(database), m_fixtureFile(fixtureFile) {}

    void SetUp() override {
        MailFixture::SetUp();
        loadLocalTables(nullptr, m_database);
        data()->outsideViewOpen = false;
        std::ifstream in(std::string(HVR_SOURCE_DIR) + "/devserver/fixtures/mail/" + m_fixtureFile);
        fixture = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(fixture.is_object());
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        MailFixture::TearDown();
    }

    // The fixture's content of a mail type.
    nlohmann::json content(int type) const { return fixture["contents"][std::to_string(type)]; }
    // A report's wire fields with these beside the usual ones.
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
    // "mail.read" answers the content for the uid.
    void serveContent(const std::string& uid, const nlohmann::json& detail) {
        nlohmann::json full = detail;
        full["u"] = uid;
        server.setReply("mail.read", {{"result", nlohmann::json::array({full})}});
    }
    // "mail.reward" answers the fixture's reply of that name.
    void serveReward(const char* name) { server.setReply("mail.reward", fixture["rewards"][name]); }
    // Shows the dialog as the mail box does (a full-screen view) and lets it open.
    template <typename Dialog>
    Dialog* show(Dialog* dialog) {
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    static HVRBaseDialog* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    void closeAll() {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
    // A touch from `from` to `to` in world space.
    static engine::Touch touchFromTo(const engine::Vec2& from, const engine::Vec2& to) {
        engine::Touch touch;
        touch.setTouchInfo(0, from, true);
        touch.setTouchInfo(0, to, false);
        return touch;
    }
    // The world point of a node's centre.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    nlohmann::json fixture;

private:
    const char* m_database;
    std::string m_fixtureFile;
};
