// The castle colour picker against the development server over loopback TCP: a save sends one
// "item.use" with the colour, and its reply tints the city, closes every dialog and, when the
// tutorial opened the picker, starts the tutorial's next step; an error reply leaves it all open.

#include <string>

#include "controller/HVRGuideController.h"
#include "controller/HVRToolController.h"
#include "net/StartupFixture.h"
#include "scene/building/HVRBuildingScene.h"
#include "support/LocalTables.h"
#include "view/dialog/city/HVRChangeCastleColorDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

class CastleColourRunTest : public StartupFixture {
protected:
    void arriveInCity() {
        launch();
        ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
        advance(1.0f, 0.1f);
    }
    // With nothing received this is a null json, and value() on it would throw, so a caller waits
    // for the frame first.
    json lastParams(const std::string& cmd) const {
        const std::vector<json> frames = receivedFrames(cmd);
        return frames.empty() ? json() : frames.back().value("params", json::object());
    }
};

TEST_F(CastleColourRunTest, ASavedColourComesBackFromTheServerAndClosesThePicker) {
    arriveInCity();
    struct Case {
        const char* name;
        bool guided;
        bool error;
    } cases[] = {{"outside the tutorial", false, false}, {"in the tutorial", true, false}, {"an error", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one running game, so each sets the colour, item and tutorial flag anew;
        // the saved colour 5 of one case would otherwise hide a missing change in the next.
        HVRGlobalData::shared()->playerInfo.buildingColor = 3;
        HVRToolInfo* item = HVRToolController::getInstance()->getToolInfoById(HVRChangeCastleColorDlg::kColourItem);
        item->setCNT(1);
        item->uuid = "goods-colour";
        HVRGuideController* guide = HVRGuideController::getInstance();
        guide->setNewGuide(c.guided);
        // The tutorial's next step, as the tutorial's database has it.
        if (c.guided)
            loadLocalTables(nullptr, "<tables><Group id=\"guide\"><ItemSpec id=\"4082600\" area=\"UI_nothing\"/></Group></tables>");
        HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene();
        ASSERT_NE(city, nullptr);
        city->showChangeColorPanel();
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        auto* picker = dynamic_cast<HVRChangeCastleColorDlg*>(dialogs->getCurrentDialog());
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->isGuideShow(), c.guided);
        // A successful save closes the dialogs, which could free the picker while this test still
        // holds its pointer; the extra reference keeps it alive.
        HVRSafeObject<HVRChangeCastleColorDlg> keep(picker);

        server.useScriptedError("item.use", c.error);
        // The server's count runs on through the cases, so only the growth is checked: one click,
        // one request.
        const int before = receivedCount("item.use");
        // The picker counts colours from 0 and the request from 1, so choosing 4 sends 5.
        picker->refeash(4);
        picker->onCreateOrUpClick();
        ASSERT_TRUE(server.waitForReceived("item.use", 5000));
        const json use = lastParams("item.use");
        EXPECT_EQ(use.value("uuid", ""), "goods-colour");
        EXPECT_EQ(use.value("num", -1), 1);
        EXPECT_EQ(use.value("color", -1), 5);
        // waitForReceived only proves that the server has the request; the reply still has to come
        // back and be handled, which this second of frames allows.
        advance(1.0f, 0.1f);
        EXPECT_EQ(receivedCount("item.use"), before + 1);

        if (c.error) {
            // The colour changes on the reply, not on the click, so a refused save leaves 3.
            EXPECT_EQ(HVRGlobalData::shared()->playerInfo.buildingColor, 3);
            EXPECT_EQ(dialogs->getCurrentDialog(), picker) << "the picker stays open";
            dialogs->removeAllDialog();
        } else {
            EXPECT_EQ(HVRGlobalData::shared()->playerInfo.buildingColor, 5);
            EXPECT_EQ(item->getCNT(), 0) << "the count the server left";
            EXPECT_EQ(dialogs->getCurrDlgCount(), 0);
            EXPECT_EQ(guide->getCurrentId(), c.guided ? HVRChangeCastleColorDlg::kGuideNextStep : "");
        }
        // The tutorial flag, the current step and the scripted error outlive the loop body and
        // would steer the next case.
        guide->setNewGuide(false);
        guide->setGuide("");
        server.useScriptedError("item.use", false);
    }
}

}  // namespace
