#pragma once

// The lottery: the controller on a small text table and game database with a fresh key-value
// store per test, and the card screens against the development server through the Java client.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLotteryController.h"
#include "fuzz/JsonToDict.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/DialogFixture.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/Lottery/LotteryAct2Cell.h"

namespace lottery_test {

inline const char* const kTexts =
    "102209=Wood\n"
    "102210=Iron\n"
    "102211=Food\n"
    "107512=Silver\n"
    "107518=Gold\n"
    "111101=Chips\n"
    "111102=Diamonds\n"
    "111109=Leave the board?\n"
    "111111=Turn this card?\n"
    "111112=You need {0} diamonds\n"
    "111115=Multiplies the next reward\n"
    "111117=Spin the wheel\n"
    "111118=Turn the cards\n"
    "111124=Free\n"
    "111130=Step {0}\n"
    "101312=Won\n"
    "104913=You got {0}\n"
    "it_ruby=Ruby\n"
    "it_ruby_d=A red stone\n"
    "E100001=Something went wrong\n";

// Item 200001 (quality 3) and the equipment 1000001.
inline const char* const kDatabase =
    "<Database>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"200001\" name=\"it_ruby\" description=\"it_ruby_d\" icon=\"item001\" color=\"3\" type=\"1\"/>"
    "<ItemSpec id=\"1000001\" name=\"it_ruby\" icon=\"eq001\" color=\"2\"/>"
    "</Group>"
    "</Database>";

inline engine::Dictionary* dict(const nlohmann::json& value) {
    return static_cast<engine::Dictionary*>(jsonToValue(value));
}
inline HVRLotteryController* lottery() { return HVRLotteryController::shared(); }
inline engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
inline std::string stored(const char* key) { return store()->getStringForKey(key); }

// Nine board rewards "code:count" joined by "|".
inline std::string board(const std::vector<std::string>& rewards) {
    std::string all;
    for (const std::string& reward : rewards) all += (all.empty() ? "" : "|") + reward;
    return all;
}
inline const std::vector<std::string> kBoard = {"0:1000", "13:5", "200:1", "200001:2", "3:500",
                                                "12:10",  "203:1", "5:20", "2:700"};

// The confirmation on top; null when none.
inline HVRYesNoDlg* shownConfirmation() {
    return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
}
inline std::string messageOf(HVRYesNoDlg* dialog) {
    return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
}
inline std::string priceLineOf(HVRYesNoDlg* dialog) {
    return dialog && dialog->getGoldNumLabel() ? dialog->getGoldNumLabel()->getString() : std::string();
}

// The controller on the tables, nothing else running.
class ControllerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        writeLocalTables(writableDir, kTexts, kDatabase);
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        HVRLocalController::purge();
        HVRLotteryController::purgeData();
    }
    void TearDown() override {
        dialogs()->removeAllDialog();
        removeHintCards();
        HVRLotteryController::purgeData();
        DialogTest::TearDown();
    }
};

// A logged-in session against the development server, the card screens on the running scene.
class BoardRoadTest : public CityRoadFixture {
protected:
    BoardRoadTest() : CityRoadFixture(kTexts, kDatabase) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRLotteryController::purgeData();
        LotteryAct2Cell::setDrawPending(false);
        store()->setIntegerForKey("LOTTERYACT2_GUIDE", 6);  // the guide was seen
        data()->resources.diamond = 100;
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        pumpFrames(2);
        HVRLotteryController::purgeData();
        CityRoadFixture::TearDown();
    }
    // A board of kBoard as the chest opened it, priced 20, 40, ... 180 diamonds.
    static void chestOpened() {
        lottery()->parseLotteryData2(dict({{"lottery_cost2",
                                            {{"k1", "20"}, {"k2", "40"}, {"k3", "60"}, {"k4", "80"}, {"k5", "100"},
                                             {"k6", "120"}, {"k7", "140"}, {"k8", "160"}, {"k9", "180"}}}}));
        lottery()->lotteryActCmdBack(dict({{"rewards", {{"rewardId", "100"}}}, {"lottery", board(kBoard)}}));
    }
    // A touch through the engine's dispatcher: began at the centre of the node, ended `drift` away.
    static void touch(engine::Node* node, const engine::Vec2& drift = engine::Vec2::ZERO) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        view->touchBegan(0, centre);
        view->touchEnded(0, centre + drift);
    }
    static void touchAt(const engine::Vec2& point) {
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        view->touchBegan(0, point);
        view->touchEnded(0, point);
    }
    static void pressYes() {
        if (HVRYesNoDlg* dialog = shownConfirmation()) dialog->keyPressedBtnOk();
        pumpFrames(2);
    }
};

}  // namespace lottery_test
