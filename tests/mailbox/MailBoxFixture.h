#pragma once

// The mail box's windows, rows and readers against the development server through the real Java
// client, with the Java host's recording chat-and-mail interface: the mail fixture's session with
// the texts the rows and the lists show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRMailNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "mail/MailFixture.h"
#include "model/HVRMailCountObj.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/mail/HVRMailCell.h"
#include "view/dialog/mail/MailPopUpView.h"
#include "view/dialog/mail/MailSystemCell.h"
#include "view/dialog/mail/MailSystemListPopUp.h"

inline const char* const kMailBoxTexts =
    "105590= min\n"
    "105591= h\n"
    "105592= day\n"
    "105593=ago\n"
    "108554=Kills \n"
    "105019=Losses \n"
    "105535=Lost the fight\n"
    "105547={0} against {1}\n"
    "102187=You\n"
    "108678=your city\n"
    "105578=Victory\n"
    "105579=Defended\n"
    "105580=Fallen\n"
    "105582=Defeat\n"
    "115189=Pull for more\n"
    "105318=Release for more\n"
    "105570=Delete the selection?\n"
    "105599=Nothing is selected\n"
    "105724=The mail box is nearly full\n"
    "105725=The mail box is full\n"
    "105514=No mail\n"
    "105513=Mail\n"
    "105569=Announcements\n"
    "103731=Studio\n"
    "105519=Reports\n"
    "132000=Moderator\n"
    "108523=Delete\n"
    "105512=Collect the reward first\n"
    "105575=Saved mails stay\n"
    "E100001=Something went wrong\n";

class MailBoxFixture : public MailFixture {
protected:
    MailBoxFixture() : MailFixture(kMailBoxTexts) {}

    void SetUp() override {
        MailFixture::SetUp();
        HVRMailCell::anyRowSwiped = 0;
        MailSystemCell::anyRowSwiped = 0;
        for (const char* name : {notice::kMailListDeleteRecover}) posts.observe(name);
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static void postNotice(const char* name, engine::Ref* object = nullptr) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    }
    static HVRMailCountObj& counts() { return data()->mailCount; }

    // A mail created `age` seconds before the world clock's now.
    static nlohmann::json mailOf(const std::string& uid, int type, int status, int age = 100) {
        return {{"uid", uid},
                {"type", std::to_string(type)},
                {"status", std::to_string(status)},
                {"createTime", std::to_string((static_cast<int64_t>(kNow) - age) * 1000)},
                {"title", "Title " + uid},
                {"fromUid", "u9"},
                {"fromName", "Nia"}};
    }
    // A conversation of `messages` messages.
    static nlohmann::json conversationOf(const std::string& uid, int type, int messages, int status = 1) {
        nlohmann::json mail = mailOf(uid, type, status);
        nlohmann::json chats = nlohmann::json::array();
        for (int i = 0; i < messages; ++i)
            chats.push_back({{"uid", uid + "-m" + std::to_string(i)}, {"type", "1"}, {"fromUid", "u9"},
                             {"contents", "Hello " + std::to_string(i)}, {"createTime", "1699999000000"}});
        mail["chats"] = chats;
        return mail;
    }
    // The mail box as the main screen opens it.
    MailPopUpView* openBox() {
        MailPopUpView* box = MailPopUpView::create(0);
        if (!box) return nullptr;
        dialogs()->addDialogInView(box, true);
        pumpFrames(2);
        return box;
    }
    // The class name of the open dialog; empty when none.
    static std::string currentDialogName() {
        HVRBaseDialog* current = dialogs()->getCurrentDialog();
        return current ? current->getDescription() : std::string();
    }
    // The readers asked for since the last take.
    static std::vector<HVRMailController::OpenedReader> takeOpenedReaders() {
        std::vector<HVRMailController::OpenedReader> readers = mails()->openedReaders;
        mails()->openedReaders.clear();
        return readers;
    }
};
