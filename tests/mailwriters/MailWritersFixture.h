#pragma once

// The mail writers (the conversation view, the composer, the gift mail) against the development
// server through the real Java client: the mail box's fixture with texts of their own, the
// conversations in the game's own view (not the Java chat's).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "mail/MailFixture.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRYesNoDlg.h"

inline const char* const kMailWriterTexts =
    "105509=Name the receiver\n"
    "105540=Write something\n"
    "105552=Sent\n"
    "105553=Your mail to {0} is on its way\n"
    "101389=Thanks sent\n"
    "101384=Gift sent\n"
    "105302=Send\n"
    "105513=Mail\n"
    "105502=Pull for older messages\n"
    "105564=Alliance\n"
    "105569=Delete\n"
    "105570=Delete it?\n"
    "105575=Kept\n"
    "105576=No longer kept\n"
    "105313=Block this player?\n"
    "105314=Your block list is full\n"
    "105321=Translated from {0}\n"
    "105322=Show the translation\n"
    "105505=To\n"
    "105504=Text\n"
    "105512=Collect the reward first\n"
    "101387=Thank you for the gift!\n"
    "101383=A gift for you\n"
    "101385=Send {0} to {1}?\n"
    "101313=Collect\n"
    "101386=Say thanks\n"
    "101381=Your gift\n"
    "101382=You hold {0}\n"
    "102160=Gift\n"
    "102913=English\n"
    "102916=Spanish\n"
    "E100001=Something went wrong\n";

// A message of a conversation as the server sends it ("createTime" given in seconds, sent in ms).
inline nlohmann::json chatLine(const std::string& uid, int type, int seconds, const std::string& contents = "Hi") {
    return {{"uid", uid},
            {"type", std::to_string(type)},
            {"fromUid", type == 0 ? "u77" : "u9"},
            {"contents", contents},
            {"createTime", std::to_string(static_cast<long long>(seconds) * 1000)}};
}

class MailWritersFixture : public MailFixture {
protected:
    MailWritersFixture() : MailFixture(kMailWriterTexts) {}

    void SetUp() override {
        MailFixture::SetUp();
        data()->nativeMailSwitch = 0;
        data()->mailTranslationOn = false;
        HVRToolController::getInstance()->bagList.clear();
        HVRToolController::getInstance()->giftList.clear();
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        pumpFrames(3);
        MailFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    template <typename T>
    static T* current() {
        return dynamic_cast<T*>(dialogs()->getCurrentDialog());
    }
    static HVRYesNoDlg* question() { return current<HVRYesNoDlg>(); }
    static std::string questionText() {
        HVRYesNoDlg* dialog = question();
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }

    // A conversation with u9 ("Nia") held in the mail map, with its messages oldest first.
    static HVRMailInfo* conversation(const std::vector<nlohmann::json>& messages, int totalNum = 0,
                                     const std::string& uid = "c-9", const std::string& fromUid = "u9",
                                     const std::string& name = "Nia") {
        HVRMailInfo* record = HVRMailInfo::create();
        record->parse(message({{"uid", uid}, {"type", "1"}, {"fromUid", fromUid}, {"fromName", name},
                               {"status", "1"}, {"createTime", "1700000000000"}}));
        record->dialogs = engine::Array::create();
        for (const nlohmann::json& fields : messages) {
            HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
            dialog->parse(message(fields));
            record->dialogs->addObject(dialog);
        }
        record->totalNum = totalNum;
        data()->mails[uid] = record;
        return record;
    }
    // An item of the item table: owned count, order, giftable; listed in the store or as type 7.
    static HVRToolInfo* item(int id, int count, int order = 0, bool giftable = true, bool typeSeven = false) {
        HVRToolController* tools = HVRToolController::getInstance();
        HVRToolInfo* tool = tools->getToolInfoById(id);
        tool->setCNT(count);
        tool->orderNum = order;
        tool->notGift = !giftable;
        (typeSeven ? tools->giftList : tools->bagList).push_back(id);
        return tool;
    }
};
