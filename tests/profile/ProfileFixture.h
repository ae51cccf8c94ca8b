/*
 * Gives the profile tests a known starting state and short ways to reach and read the dialogs.
 * SetUp builds on the base fixture, resets the medals and fills the own record; TearDown undoes
 * this in the opposite order. A test either builds a profile from a record made by otherPlayer or
 * goes through openByUid, which sends the request and waits for its answer. The readers work on
 * the dialog on top, so what they return depends on which dialog was opened last.
 */
#pragma once

// The profile screens against the development server: a small text table and game database (two
// medals, the rename and picture items), the own player on server 3, the dialogs and hint cards
// cleared after each case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRChatShieldInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

namespace profile {

// Each line is an id and its text, and the tests compare labels with these exact words. Several
// titles end in a colon that the sheet's rows drop: "Kills:" is looked up as "Kills". Changing a
// text here means changing the expectations.
constexpr const char* kTexts =
    "105010=Battles\n105011=Won:\n105012=Lost:\n105013=Attacks won:\n105014=Attacks lost:\n"
    "105015=Defences won:\n105016=Win rate:\n105017=Scouts:\n105018=Kills:\n105019=Troops lost:\n"
    "105020=Healed:\n107510=Power\n77770052=Power:\n77770053=Lord:\n105024=Troops:\n105025=Buildings:\n"
    "105026=Research:\n105027=Traps:\n102203=Lv.\n108755=Server #\n102161=Alliance\n115178=Invite\n"
    "105308=Mail\n105309=Profile\n105312=Block\n105315=Unblock\n105313=Block {0}?\n115111=Remove\n"
    "115041=Remove {0}?\n115187={0} was removed\n115181=by the leader\n115182={0} is invited\n"
    "115259=Invitation sent\n105716=Not this one\n105717=Not this mail\n105319={1} is blocked\n"
    "132100=Add friend\n132101=Applied\n32901003=Remove friend\nmd_1=Iron\nmd_2=Bronze\nconfirm=OK\n";

// The icon names here need matching sprite frames in SetUp: medal_iron, for example, is registered
// there as "medal_iron.png".
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="medal">
    <ItemSpec id="501" name="md_1" icon_main="medal_iron" icon_sub="1"/>
    <ItemSpec id="502" name="md_2" icon_main="medal_bronze" icon_sub="2"/>
  </Group>
  <Group name="goods">
    <ItemSpec id="200026" name="md_1" icon="item_pic" color="4"/>
    <ItemSpec id="200027" name="md_1" icon="item_plain"/>
  </Group>
</Database>
)";

class ProfileFixture : public CityRoadFixture {
protected:
    ProfileFixture() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The controller outlives a single test, so medals of an earlier profile are dropped here
        // as well as in TearDown.
        HVRAchievementController::purgeData();
        HVRPlayerInfo& own = self();
        own.uid = "u-me";
        own.name = "Me";
        // Both servers are the same, so the own player starts at home; a test makes it a visitor
        // by changing viewServerId alone.
        own.serverId = own.viewServerId = 3;
        own.shili = 1;
        data()->chatShield.parse(nullptr);
        // The pictures the screens name, without pixels.
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const char* name : {"tool_1.png", "tool_4.png", "tool_5.png", "icon_kuang.png", "item_pic.png",
                                 "item_plain.png", "icon_xingxing01.png", "icon_xingxing02.png", "medal_iron.png",
                                 "medal_bronze.png", "btn_blue_01.png"})
            frames->addSpriteFrame(engine::SpriteFrame::create("frames.png", engine::Rect(0, 0, 100, 100)), name);
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        removeHintCards();
        // The frames run after the dialogs are removed and before the controller and the base are
        // taken down, so that work still pending from the closing ends first.
        pumpFrames(2);
        HVRAchievementController::purgeData();
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static HVRPlayerInfo& self() { return data()->playerInfo; }
    template <typename T>
    static T* current() {
        // Null stands both for no dialog at all and for a dialog of another type on top.
        return dynamic_cast<T*>(dialogs()->getCurrentDialog());
    }
    static std::string labelText(HVRLabel* label) { return label ? label->getString() : std::string("<none>"); }
    static std::string noticeText() {
        auto* notice = current<HVRYesNoDlg>();
        return notice && notice->getMessageLabel() ? notice->getMessageLabel()->getString() : std::string();
    }
    static std::vector<std::string> hintTexts() {
        std::vector<std::string> texts;
        for (FlyHint* card : shownHintCards<FlyHint>())
            texts.push_back(card->getContentText() ? card->getContentText()->getString() : std::string());
        return texts;
    }
    // A record of another player, kept by the caller's reference.
    static HVRPlayerInfo* otherPlayer(const std::string& uid, const std::string& name) {
        auto* player = new HVRPlayerInfo();
        // The pool owns the record, so it lasts beyond the next drain only if something, such as a
        // dialog, retains it.
        player->autorelease();
        player->uid = uid;
        player->name = name;
        player->serverId = 3;
        player->shili = 1;
        return player;
    }
    // Asks for the profile by uid and waits for the reply; the current dialog afterwards.
    HVRRoleInfoDlg* openByUid(const std::string& uid) {
        // Frames of earlier requests stay counted, so the wait is for one more than before.
        const size_t before = framesOf("get.user.info").size();
        HVRRoleInfoDlg::createInfoByUid(uid);
        // A non-fatal check, since fatal ones cannot be used in a function that returns a value.
        EXPECT_TRUE(waitFor("get.user.info", before + 1));
        return current<HVRRoleInfoDlg>();
    }
};

}  // namespace profile
