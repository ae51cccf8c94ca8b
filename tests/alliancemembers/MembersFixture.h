/*
 * Gives the alliance tests a player "u1" in alliance "a1" and a member list filled from scripted
 * "al.rank" answers. A test sets the answer with answerRank() first, then calls open(), which
 * shows the dialog and runs frames until its loading picture is gone; rows() and member() then
 * read the dialog's own records back. The player data and the saved expand key are shared state
 * that outlives a dialog, so SetUp() writes them and TearDown() clears them for the next test.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "model/HVRAllianceMemberInfo.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/alliance/HVRAllianceInfoMemberDlg.h"
#include "view/dialog/alliance/HVRAllianceMemberCell.h"

// Each text is its own key, so that a shown text names the keys it is made of.
inline const char* memberTexts() {
    return "105590=105590\n105591=105591\n105592=105592\n105593=105593\n115242=115242\n"
           "77000032=77000032\n77000033=77000033\n77000034=77000034\n77000035=77000035\n"
           "77000036=77000036\n77000037=77000037\n115022=115022\n102163=102163\n"
           "115100=115100\n115101=115101\n115102=115102\n115103=115103\n115104=115104\n115171=115171\n"
           "115027=115027\n115285=115285\n115294=115294\n115287=115287\n115037=115037\n115039=115039\n"
           "115249=115249\n115040=115040\n115042=115042\n115031=115031\n115904=115904\n115186=115186\n"
           "115181=115181\n";
}

// One entry of an "al.rank" list.
inline nlohmann::json memberEntry(const std::string& uid, int rank, bool online, const std::string& power,
                                  const std::string& name = "") {
    // Rank and power travel as text, so rank 4 is sent as "4". An empty name falls back to the
    // uid: memberEntry("u3", 4, true, "100") is listed under the name "u3".
    return {{"uid", uid},       {"rank", std::to_string(rank)}, {"name", name.empty() ? uid : name},
            {"pic", "g010"},    {"online", online ? "1" : "0"}, {"power", power},
            {"offLineTime", "0"}};
}

// The member list of the player's alliance "a1" (the player "u1") against the development server.
class MembersRoadTest : public CityRoadFixture {
protected:
    MembersRoadTest() : CityRoadFixture(memberTexts(), nullptr) {}
    explicit MembersRoadTest(const char* texts) : CityRoadFixture(texts, nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        engine::UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "");
        // Rank 3 is only the starting point; a test that needs another rank calls joinAlliance()
        // again, which overwrites the same fields.
        joinAlliance(3);
        data()->canApplyOffical = true;
    }
    void TearDown() override {
        // The dialogs are removed, and step() is run, while the manager and the player's alliance
        // still exist, because the lines below take both away.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        engine::UserDefault::getInstance()->setStringForKey(HVRAllianceInfoMemberDlg::kExpandKey, "");
        HVRAllianceManager::purgeData();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        CityRoadFixture::TearDown();
    }
    // Writes the player data directly, without a request, so a new rank holds at once, even while
    // a dialog is open. The alliance id is stored in two places, and both must name the same
    // alliance.
    void joinAlliance(int rank) {
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        player.allianceInfo.rank = rank;
    }
    // The extra object carries the other top-level fields of the reply, such as "allianceOffical";
    // a "list" inside it would be overwritten.
    void answerRank(const nlohmann::json& list, const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json reply = extra;
        reply["list"] = list;
        server.setReply("al.rank", reply);
    }
    // Opens the list as a full-screen view and waits for its first "al.rank" answer.
    HVRAllianceInfoMemberDlg* open(const std::string& allianceId = "a1", bool other = false, int mode = 0) {
        HVRAllianceInfoMemberDlg* list = HVRAllianceInfoMemberDlg::create(allianceId, other, mode);
        if (!list) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(list, true);
        // Null is returned both when the dialog can't be created and when this wait runs out, so
        // callers check the result before they use it.
        if (!pumpUntil([list] { return list->getLoadingPicture() == nullptr && idle(); })) return nullptr;
        return list;
    }
    // Each table row as the uids of its records ("#5" for the heading of rank 5).
    static std::vector<std::vector<std::string>> rows(const HVRAllianceInfoMemberDlg* list) {
        std::vector<std::vector<std::string>> shown;
        for (const auto& row : list->getTableRows()) {
            std::vector<std::string> uids;
            for (const HVRAllianceMemberInfo* record : row)
                uids.push_back(record->getIsTitle() ? "#" + std::to_string(record->getRank()) : record->getUid());
            shown.push_back(uids);
        }
        return shown;
    }
    // The list keeps ownership, so the pointer is good only while the record stays in
    // getMembers(). Of several records with the same uid the first is returned, and null if there
    // is none.
    static HVRAllianceMemberInfo* member(const HVRAllianceInfoMemberDlg* list, const std::string& uid) {
        for (const auto& record : list->getMembers())
            if (record->getUid() == uid) return record.get();
        return nullptr;
    }
    static void post(const char* name, engine::Ref* object) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    }
    // Every value becomes a String object, so numbers are written as text, such as {"rank", "4"}.
    static engine::Dictionary* dict(std::initializer_list<std::pair<const char*, const char*>> values) {
        engine::Dictionary* made = engine::Dictionary::create();
        for (const auto& [key, value] : values) made->setObject(engine::String::create(value), key);
        return made;
    }
};
