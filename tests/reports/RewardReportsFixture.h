#pragma once

// The world boss reward mail and the alliance explore report against the development server: the
// findings' fixture on texts of their own, the contents and reward replies of
// devserver/fixtures/mail/rewardreports.json, two items in the game database and one in the item
// table, the player in an alliance, the world clock at kNow.

#include <gtest/gtest.h>

#include "controller/HVRGameController.h"
#include "model/HVRClock.h"
#include "model/HVRToolInfo.h"
#include "reports/FindingsFixture.h"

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

class RewardReportsFixture : public FindingsFixture {
protected:
    RewardReportsFixture() : FindingsFixture(rewardReportTexts(), rewardReportDatabase(), "rewardreports.json") {}

    void SetUp() override {
        FindingsFixture::SetUp();
        data()->playerInfo.setAllianceId("al-1");
        engine::Dictionary* item = engine::Dictionary::create();
        item->setObject(engine::String::create("200001"), "id");
        item->setObject(engine::String::create("3"), "color");
        HVRToolController::getInstance()->toolMap[200001] = HVRToolInfo::create(item);
    }
    void TearDown() override {
        HVRGameController::getInstance()->removeWaitInterface();
        FindingsFixture::TearDown();
    }

    // Steps past the command time-out while nothing answers.
    void outwait() {
        pumpFrames(3);
        HVRClock::advanceMonotonic(61);
        settleReplies();
    }
    static HVRYesNoDlg* shownQuestion() { return dynamic_cast<HVRYesNoDlg*>(current()); }
};
