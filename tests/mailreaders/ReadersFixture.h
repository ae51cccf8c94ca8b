#pragma once

// The mail readers against the development server through the real Java client: the mail box's
// fixture on a text table whose texts name their keys, the readers opened as the mail box opens
// them (by their registry rows), the app's version set per case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRDevice.h"
#include "mail/MailFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/mail/HVRMailAnnounceDlg.h"
#include "view/dialog/mail/MailReadPopUpView.h"

inline const char* readerTexts() {
    return "105513=105513\n105512=105512\n105575=105575\n105570=105570\n105576=105576\n105572=105572\n"
           "105506=105506\n105312=105312\n107113=107113\n101114=101114\n101219=101219\n102139=102139\n"
           "115044=115044\n115045=115045\n103741=103741\n103742=103742\n115600=115600\nE100081=E100081\n"
           "115292=115292\n115290=115290\n102999=102999\n102996=102996\n114108=114108\n114109=114109\n"
           "114107=version {0}\n105313=block {0}?\nmail_link_confirm=open {0}?\n105589=105589\n"
           "115291={0} invites you\n115700=Speaks Elvish\nE100001=E100001\n";
}

class ReadersFixture : public MailFixture {
protected:
    ReadersFixture() : MailFixture(readerTexts()) {}

    void SetUp() override {
        MailFixture::SetUp();
        HVRDevice::setFactsForTesting("en", "1.0.0");
        data()->outsideViewOpen = false;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        HVRDevice::resetCachesForTesting();
        MailFixture::TearDown();
    }

    // A mail held by the box with its detail: the wire fields, then the body the parsers made.
    static HVRMailInfo* heldRead(const nlohmann::json& fields, const std::string& body) {
        HVRMailInfo* record = held(fields);
        if (!record) return nullptr;
        record->isDetailLoaded = true;
        record->contentText = body;
        return record;
    }
    // The reader of the mail made by its registry row from {"mail", "mode"} and shown as a
    // full-screen view, as the mail box opens it.
    MailReadPopUpView* openReader(HVRMailInfo* record, int mode = 0) {
        engine::Dictionary* args = engine::Dictionary::create();
        args->setObject(record, "mail");
        args->setObject(engine::Integer::create(mode), "mode");
        auto* view = dynamic_cast<MailReadPopUpView*>(HVRDialogController::getInstance()->createDialog("MailReadPopUpView", args));
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        step();
        return view;
    }
    HVRMailAnnounceDlg* openAnnouncement(HVRMailInfo* record) {
        HVRMailAnnounceDlg* dialog = HVRMailAnnounceDlg::create(record);
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    static HVRBaseDialog* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    static HVRYesNoDlg* shownQuestion() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // The host's "gotoMarket" calls since the last look, each its address.
    static std::vector<std::string> openedAddresses() {
        std::vector<std::string> addresses;
        for (const std::string& call : callsOf(takeHostCalls(), "gotoMarket")) {
            const size_t first = call.find('|');
            const size_t second = call.find('|', first + 1);
            addresses.push_back(call.substr(first + 1, second - first - 1));
        }
        return addresses;
    }
    // Every command answered and the replies' work done.
    void settle() { settleReplies(); }
};
