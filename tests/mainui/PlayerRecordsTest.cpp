#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Ext/DataParse.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/PushInit.h"
#include "fuzz/JsonToDict.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "support/DialogFixture.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIGold.h"

using namespace engine;

namespace {

// The login road from the pushed data set to the main screen on stage, counting the player
// record's notifications on the way.
class LoginRoadRecordsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        HVRClock::setDeviceTime(1700000000);
        for (const char* name : {notice::kPlayerGoldChange, notice::kPlayerDataChange}) posts.observe(name);
    }
    void TearDown() override {
        DataParse::cancelRunning();
        dialogs()->removeAllDialog();
        DialogTest::TearDown();
        HVRClock::useSystemClock();
    }
    static Dictionary* loginData(const char* gold) {
        std::ifstream in(std::string(HVR_FIXTURES_DIR) + "/login/full.json");
        std::stringstream text;
        text << in.rdbuf();
        auto* data = dynamic_cast<Dictionary*>(jsonToValue(nlohmann::json::parse(text.str())));
        HVRDictReader::getDict(data, "user")->setObject(String::create(gold), "gold");
        return data;
    }
    // The data set pushed after the login, applied a step per frame in the loading scene.
    void pushLoginData(Dictionary* params) {
        Dictionary* message = Dictionary::create();
        message->setObject(params, "params");
        PushInit::handleResponse(message);
        for (int frame = 0; frame < 120 && DataParse::getRunning(); ++frame) step();
    }
    PostLog posts;
};

TEST_F(LoginRoadRecordsTest, TheRoadPostsNoPlayerChangeAndTheScreenMadeOnItShowsTheLoginGold) {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    scenes->gotoLoading(false);
    ASSERT_EQ(HVRSingleton<HVRGameUI>::existing(), nullptr);
    pushLoginData(loginData("2500"));
    ASSERT_TRUE(HVRGlobalData::shared()->initDone);
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.gold, 2500);
    HVRGameUI* gui = HVRSingleton<HVRGameUI>::existing();  // made by the road's step 44
    ASSERT_NE(gui, nullptr);
    scenes->addGUI();
    step();
    // The record writes the login's gold and level without a post: the screen reads them once made.
    EXPECT_EQ(posts.count(notice::kPlayerGoldChange), 0);
    EXPECT_EQ(posts.count(notice::kPlayerDataChange), 0);
    // The avatar block is drawn by the screen's making and by the road's "InitFinish", no more.
    EXPECT_EQ(gui->refreshInits(), 1);
    EXPECT_EQ(gui->userDataRefreshes(), 2);
    EXPECT_EQ(gui->m_labelGold2->getString(), HVRCommonUtils::ITOA_K(2500));
    EXPECT_EQ(gui->getGoldCounter()->getTargetValue(), 2500);
    EXPECT_EQ(gui->m_level->getString(), "12");
}

}  // namespace
