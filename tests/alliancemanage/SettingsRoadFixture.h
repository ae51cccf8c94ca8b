#pragma once

// The alliance settings through the real Java client, loopback TCP and the development server: a
// logged-in player "u77" in the alliance "al-7" ("Northern Watch", "NRW"), a game database of five
// rank rows and seven languages, and texts that show their keys.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "Ext/HVRXMLParser.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "model/HVRAllianceInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/alliance/HVRLangListView.h"
#include "view/dialog/alliance/HVRUpdateAllianceInfoDlg.h"

inline const char* const kSettingsTexts =
    "115046=Introduction\n"
    "115047=Recruitment\n"
    "115048=Name\n"
    "115058=Tag\n"
    "115231=Language\n"
    "115119=Rank titles\n"
    "115313=Territory names\n"
    "115061=Change\n"
    "115062=Free\n"
    "115064=Tag changed\n"
    "115084=Name changed\n"
    "115100=Recruit\n"
    "115101=Soldier\n"
    "115102=Officer\n"
    "115103=Elite\n"
    "115104=Leader\n"
    "115123=Titles saved\n"
    "115352=Names saved\n"
    "115239=The language is now {0}\n"
    "115312=Territory {0}\n"
    "115601=English\n"
    "115602=German\n"
    "115603=French\n"
    "115604=Spanish\n"
    "115605=Italian\n"
    "115606=Dutch\n"
    "115607=Polish\n"
    "confirm=OK\n";

// Rank 1 has no setting right; rank 2 the introduction, recruitment and name; rank 3 the tag,
// language and rank titles; ranks 4 and 5 all six. Seven marked languages and one without a mark;
// 9501 has no "lang_ma" (the fallback).
inline const char* const kSettingsDatabase = R"(<Database>
  <Group name="rank">
    <ItemSpec id="7101" quit="1"/>
    <ItemSpec id="7102" slogan="1" recruitment="1" name="1"/>
    <ItemSpec id="7103" briefname="1" alliancelanguage="1" rankname="1"/>
    <ItemSpec id="7104" slogan="1" recruitment="1" name="1" briefname="1" alliancelanguage="1" rankname="1"/>
    <ItemSpec id="7105" slogan="1" recruitment="1" name="1" briefname="1" alliancelanguage="1" rankname="1"/>
  </Group>
  <Group name="language">
    <ItemSpec id="9500" mark="1" lang_ma="en" lang_id="115601"/>
    <ItemSpec id="9501" mark="1" lang_ma="" lang_id="115602"/>
    <ItemSpec id="9502" mark="1" lang_ma="fr" lang_id="115603"/>
    <ItemSpec id="9503" mark="" lang_ma="xx" lang_id="115699"/>
    <ItemSpec id="9504" mark="1" lang_ma="es" lang_id="115604"/>
    <ItemSpec id="9505" mark="1" lang_ma="it" lang_id="115605"/>
    <ItemSpec id="9506" mark="1" lang_ma="nl" lang_id="115606"/>
    <ItemSpec id="9507" mark="1" lang_ma="pl" lang_id="115607"/>
  </Group>
</Database>)";

class SettingsRoadFixture : public CityRoadFixture {
protected:
    SettingsRoadFixture() : CityRoadFixture(kSettingsTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        ASSERT_NE(HVRLocalController::shared()->DBXMLManager(), nullptr);
        ASSERT_TRUE(HVRLocalController::shared()->DBXMLManager()->initWithText(kSettingsDatabase));
        HVRAllianceManager::purgeData();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u77";
        player.setGold(1000);
        player.setAllianceId("al-7");
        HVRAllianceInfo& alliance = own();
        alliance.reset();
        alliance.uid = "al-7";
        alliance.name = "Northern Watch";
        alliance.abbr = "NRW";
        alliance.intro = "We hold the north";
        alliance.language = "115603";
        alliance.rank = 4;
        data()->allianceCost[0] = 300;  // "k1": a rename
        data()->allianceCost[1] = 150;  // "k2": a paid tag change
        data()->territorySwitch = 0;
        removeHintCards();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        removeHintCards();
        HVRAllianceManager::purgeData();
        own().reset();
        data()->playerInfo.setAllianceId("");
        data()->territorySwitch = 0;
        HVRLocalController::purge();
        CityRoadFixture::TearDown();
    }

    static HVRAllianceInfo& own() { return data()->playerInfo.allianceInfo; }

    // The settings opened as a full-screen view and in the scene.
    HVRUpdateAllianceInfoDlg* openSettings(int openKind = -1) {
        HVRUpdateAllianceInfoDlg* dialog = HVRUpdateAllianceInfoDlg::create(openKind);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }
    // The settings open on a kind, with the language list made (it comes a frame after its cell).
    HVRAllianceChangeFunCell* openCell(int kind) {
        HVRUpdateAllianceInfoDlg* dialog = openSettings(kind);
        if (!dialog) return nullptr;
        step();
        return dialog->getCell(kind);
    }
    // Steps frames for a while so that any frame on its way reaches the server.
    void settle() { pumpUntil([] { return false; }, 100000, std::chrono::milliseconds(300)); }

    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A press at the first point, moves through the middle ones and the release at the last,
    // through the node's handlers; false when the press was not taken.
    template <typename TouchNode>
    static bool gesture(TouchNode* node, std::initializer_list<engine::Vec2> points) {
        engine::Touch touch;
        const engine::Vec2* point = points.begin();
        touch.setTouchInfo(0, *point, true);
        if (!node->onTouchBegan(&touch, nullptr)) return false;
        for (++point; point != points.end(); ++point) {
            touch.setTouchInfo(0, *point, false);
            if (point + 1 != points.end()) node->onTouchMoved(&touch, nullptr);
        }
        node->onTouchEnded(&touch, nullptr);
        return true;
    }
    template <typename TouchNode>
    static bool tap(TouchNode* node, const engine::Vec2& at) {
        return gesture(node, {at});
    }
};
