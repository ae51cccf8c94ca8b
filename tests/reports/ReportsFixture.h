#pragma once

// The report readers against the development server through the real Java client: the mail box's
// fixture on a text table whose texts name their keys (with their parameters), the player in an
// alliance, the world clock at kNow.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "mail/MailFixture.h"
#include "view/dialog/HVRYesNoDlg.h"

inline const char* reportTexts() {
    return "105575=105575\n105570=105570\n105576=105576\n115276=115276 {0}\nE100001=E100001\n"
           "E105016=E105016\n105513=105513\n105518=105518 {0},{1}\n105547=105547 {0} vs {1}\n"
           "102187=102187\n108678=108678\n105595=105595 {0}\n105535=105535\n103765=103765\n"
           "105117=105117\n105118=105118\n105549=105549\n133053=133053\n133083=133083\n"
           "115337=115337\n115338=115338\n115339=115339\n115340=115340\n115281=115281\n"
           "105700=105700\n105701=105701\n105702=105702\n105703=105703\n105704=105704\n105705=105705\n"
           "105706=105706\n105707=105707\n105578=105578\n105579=105579\n105580=105580\n105581=105581\n"
           "105582=105582\n105583=105583\n104904=104904\n133094=133094\n114114=114114\n114140=114140\n"
           "115277=115277 {0}\n115278=115278 {0}\n115279=115279 {0}\n115280=115280 {0}\n"
           "115283=115283 {0}\n115284=115284 {0}\n102163=102163\n105508=105508\n105521=105521 {0},{1}\n"
           "105543=105543\n105544=105544\n105545=105545\n114113=114113\n105555=105555\n"
           "31000001=31000001\n31000002=31000002 {0} {1}\n133093=133093 {0}\n133096=133096\n"
           "133097=133097\n133098=133098\n133101=133101\n133057=133057 {0}\n133081=133081\n"
           "133084=133084 {0}\n133095=133095 {0}\n133056=133056\n102272=102272 {0}\n105539=105539\n"
           "115275=115275\nattr_a=Attack up\nattr_b=Health up\nattr_c=Speed up\n";
}

class ReportsFixture : public MailFixture {
protected:
    ReportsFixture() : MailFixture(reportTexts()) {}

    void SetUp() override {
        MailFixture::SetUp();
        data()->outsideViewOpen = false;
        data()->playerInfo.setAllianceId("al-1");
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        MailFixture::TearDown();
    }

    // A report's wire fields with these beside the usual ones.
    static nlohmann::json reportFields(const std::string& uid, int type,
                                       const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json fields = {{"uid", uid},        {"type", std::to_string(type)}, {"status", "1"},
                                 {"fromName", "Nia"}, {"createTime", "1700000000000"}};
        for (const auto& [key, value] : extra.items()) fields[key] = value;
        return fields;
    }
    static HVRBaseDialog* current() { return HVRDialogController::getInstance()->getCurrentDialog(); }
    static HVRYesNoDlg* shownQuestion() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // Shows the dialog as the mail box does (a full-screen view) and lets it open.
    template <typename Dialog>
    Dialog* show(Dialog* dialog) {
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    void settle() { settleReplies(); }
};
