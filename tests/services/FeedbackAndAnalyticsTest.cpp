/*
 * Checks the feedback list, gift statistics, support request and tablet test by the state and text
 * they leave behind. The feedback tests post notifications as the controller's input, then read
 * the controller and the commands waiting to be sent. The analytics tests set shared state first,
 * call HVRCommonUtils and read the result. Clock, screen density and global data are shared, so
 * the values a check depends on must be set before the call.
 */
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRFeedbackNotifications.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRTestFeedBackController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

class FeedbackTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        feedback = HVRTestFeedBackController::shared();
    }
    void post(const char* name, const nlohmann::json& object) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, makeReply(object));
    }
    // Points 1 and 3 make a two-point list, so an index is not a position. The third entry is
    // plain text and must be skipped: the tests count two points, not three. The endTime is in
    // milliseconds, so 1700000000000 is read back as 1700000000.0 seconds.
    void receiveList(const char* first, const char* second) {
        post(notice::kTestFeedbackCmdBack,
             {{"version", "1.0.53"},
              {"name", "tester"},
              {"serverId", "7"},
              {"endTime", "1700000000000"},
              {"suggestion",
               nlohmann::json::array({{{"index", "1"}, {"content", "Login"}, {"suggestion", first}},
                                      {{"index", "3"}, {"content", "Store"}, {"suggestion", second}},
                                      "not a point"})}});
    }
    // The pointers are borrowed from the waiting queue, so use them before it changes.
    std::vector<CommandBase*> saves() const {
        std::vector<CommandBase*> found;
        for (const auto& command : waiting())
            if (command->getCommand() == "suggestion.save") found.push_back(command.get());
        return found;
    }

    HVRTestFeedBackController* feedback = nullptr;
};

TEST_F(FeedbackTest, APointEditedTwiceSendsOneSaveWithTheLastText) {
    HVRGameUI::getInstance();  // the main screen that shows the marker
    // Must be listening before the list arrives, or the opening notification would be missed.
    PostLog opened({notice::kTestFeedbackOpen});
    receiveList("", "");
    EXPECT_TRUE(feedback->getHasInit());
    EXPECT_FALSE(feedback->getHasAtLeastOne()) << "every answer of the list is empty";
    EXPECT_EQ(feedback->getEndTime(), 1700000000.0);
    EXPECT_EQ(opened.count(), 1);
    ASSERT_EQ(feedback->getSuggestions()->count(), 2u);

    // Two edits of point 3 must merge into one save with the later text; index 9 matches no point
    // and must add none.
    post(notice::kTestFeedbackDataChange, {{"index", "3"}, {"suggestion", "slow"}});
    post(notice::kTestFeedbackDataChange, {{"index", "3"}, {"suggestion", "slow to open"}});
    post(notice::kTestFeedbackDataChange, {{"index", "9"}, {"suggestion", "no such point"}});
    feedback->sendCmd();
    ASSERT_EQ(saves().size(), 1u);
    Dictionary* sent = saves()[0]->getData();
    EXPECT_EQ(sent->valueForKey("suggestion")->getString(), "slow to open");
    // Both numbers came in as the texts "3" and "7" but must leave as Integer objects.
    EXPECT_EQ(dynamic_cast<Integer*>(sent->objectForKey("index"))->getValue(), 3);
    EXPECT_EQ(dynamic_cast<Integer*>(sent->objectForKey("serverId"))->getValue(), 7);
    EXPECT_EQ(sent->valueForKey("version")->getString(), "1.0.53");
    EXPECT_EQ(sent->valueForKey("name")->getString(), "tester");
    EXPECT_EQ(HVRGameUI::getInstance()->testFBFlames(), 1);

    // OK again with nothing edited sends nothing and leaves the marker.
    feedback->sendCmd();
    // The first save is still waiting, so a count of one means the second call added none.
    EXPECT_EQ(saves().size(), 1u);
    EXPECT_EQ(HVRGameUI::getInstance()->testFBFlames(), 1);
}

TEST_F(FeedbackTest, TheListIsTakenOncePerRun) {
    receiveList("works", "");
    EXPECT_TRUE(feedback->getHasAtLeastOne());
    // Appending this list would make four points; the count must stay at two.
    receiveList("", "");
    EXPECT_EQ(feedback->getSuggestions()->count(), 2u);
    feedback->initFeedBack();
    ASSERT_FALSE(waiting().empty());
    EXPECT_EQ(waiting().back()->getCommand(), "suggestion.get");
}

// --- analytics, support and device ---

class AnalyticsTest : public CommandsTest {};

TEST_F(AnalyticsTest, GiftStatisticsEncodeTheirValues) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The clock stands 100 seconds after the start passed below, which gives opentime=100.
    HVRClock::setDeviceTime(1700000100);
    data->setWorldTime(1700000100, 0);
    // Unencoded, the & and = in this id would start a further query parameter.
    data->playerInfo.uid = "u 1&x=2";
    data->country = "de";
    data->platformName = "android";
    data->publishRegion = "market_global";
    const std::string url = HVRCommonUtils::giftDataTrackUrl(2, "9001&type=9", 1700000000);
    EXPECT_NE(url.find("/giftrecord.php?gameUid=u%201%26x%3D2&type=2&country=DE&os=android&channel=market_global"
                       "&paylv=0&baselv="),
              std::string::npos)
        << url;
    EXPECT_NE(url.find("&itemid=9001%26type%3D9&opentime=100"), std::string::npos) << url;

    // The report of the previous offer uses the stored start; the id is then emptied.
    data->giftTrackInfo = "9002";
    data->giftTrackSource = 3;
    HVRCommonUtils::startGiftDataTrack();
    EXPECT_EQ(data->giftTrackStart, 1700000100);
    HVRCommonUtils::endGiftDataTrack(1, 0);
    EXPECT_EQ(data->giftTrackInfo, "");
    EXPECT_EQ(data->giftTrackSource, 1);
    // The fixed time would otherwise carry over into later tests.
    HVRClock::useSystemClock();
}

TEST_F(AnalyticsTest, SupportMetadataCarriesTheTagsAndNoAdminAddress) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->serverId = 12;
    data->playerInfo.payDollerTotal = 30;
    data->playerInfo.uid = "u-1";
    data->publishRegion = "nstore";
    HVRCommonUtils::showHelpShiftFAQ();
    const std::string request = HVRCommonUtils::lastSupportRequest();
    // The request is a word, a space and JSON text; parsing starts after the first space.
    const nlohmann::json config = nlohmann::json::parse(request.substr(request.find(' ') + 1));
    const nlohmann::json& metadata = config["hs-custom-metadata"];
    EXPECT_EQ(metadata["hs-tags"][0], "pay2");
    EXPECT_EQ(metadata["hs-tags"][1], "s12");
    EXPECT_EQ(metadata["hs-tags"].back(), "nstore");
    EXPECT_FALSE(metadata.contains("GM"));
    EXPECT_EQ(request.find("admincp"), std::string::npos);
    EXPECT_TRUE(data->isInHelpShift);
    // Nothing in "common".
    data->publishRegion = "common";
    HVRCommonUtils::showSingleFAQ("42");
    EXPECT_EQ(HVRCommonUtils::lastSupportRequest(), request);
}

TEST_F(AnalyticsTest, TabletsHaveAScreenOfSevenInchesOrMore) {
    // The size is the diagonal in pixels over the dpi: 1280x800 is about 1509 pixels, at 213 dpi
    // about 7.1 inches, though its width alone is 6.0. 1920x1080 has more pixels, but at 440 dpi
    // only about 5.0 inches.
    const struct {
        float width, height;
        int dpi;
        bool pad;
    } cases[] = {{1280, 800, 213, true}, {1920, 1080, 440, false}, {2048, 1536, 320, true}, {800, 480, 160, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi));
        view()->setFrameSize(c.width, c.height);
        HVRDevice::setDPI(c.dpi);
        EXPECT_EQ(HVRCommonUtils::isPad(), c.pad);
    }
    // The density is static and outlives the test.
    HVRDevice::setDPI(160);
}

}  // namespace
