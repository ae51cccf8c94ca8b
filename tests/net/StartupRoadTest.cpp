/*
 * Starts the app against the development server and follows it to the city scene, comparing the
 * logged steps with kRoad. The tests change the server's behaviour before launch(), then pump
 * frames and read scene ids, posted notices and received commands. One run is undisturbed, one
 * stops at an update offer, and one gets no pushed login data and has to ask for it. All three
 * also check the account on arrival.
 */
#include "net/StartupFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class StartupRoadTest : public StartupFixture {};

TEST_F(StartupRoadTest, AFreshStartGoesFromTheServerListThroughTheLoginToTheCity) {
    launch();
    EXPECT_EQ(sceneId(), 0);
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    EXPECT_EQ(roadSteps(), kRoad) << wholeLog();
    EXPECT_EQ(posted(notice::kLoginInit), 1);
    expectArrivedWithTheServerListAccount();
    // The city stays: no second pass over the road.
    pumpFrames(30);
    EXPECT_EQ(sceneId(), HVRSceneController::kCitySceneId);
    EXPECT_EQ(posted(notice::kInitFinish), 1);
    EXPECT_EQ(receivedCount("login"), 1);
}

TEST_F(StartupRoadTest, AnOfferedUpdateShowsAfterTheLoginDataAndCancelGoesOnToTheCity) {
    // The shipped texts lack the offer; a copy with it lets the message be checked.
    std::filesystem::create_directories(writableDir + "local");
    {
        std::ifstream shipped(std::string(HVR_RESOURCES_DIR) + "/local/text_en.ini", std::ios::binary);
        ASSERT_TRUE(shipped.good());
        std::ofstream texts(writableDir + "local/text_en.ini", std::ios::binary);
        // The leading newline gives the key a line of its own even if the shipped text ends
        // without one.
        texts << shipped.rdbuf() << "\n77779900=A new version is on {0}\n";
    }
    // The writable folder comes first, so the copy is found ahead of the shipped file of the same
    // name.
    FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});

    std::ifstream file(DevServer::defaultFixturesDir() + "/login_reply.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which the
    // is_object() check turns into a failure.
    json loginReply = json::parse(file, nullptr, false);
    ASSERT_TRUE(loginReply.is_object());
    loginReply["updateType"] = "1";
    loginReply["downloadurl"] = "https://store.example/halvaren";
    server.setReply("login", loginReply);

    launch();
    bool offeredEarly = false;
    ASSERT_TRUE(pumpUntil(
        [&] {
            // Checked at every poll, because a look after the loop could not tell whether the
            // dialog came before kInitFinish.
            if (posted(notice::kInitFinish) == 0 && currentDialog()) offeredEarly = true;
            return posted(notice::kInitFinish) > 0;
        },
        kRoadFrames))
        << wholeLog();
    EXPECT_FALSE(offeredEarly);
    HVRYesNoDlg* offer = currentDialog();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->getMessageLabel(), nullptr);
    EXPECT_EQ(offer->getMessageLabel()->getString(), "A new version is on GOOGLE");
    ASSERT_NE(offer->getBtnCancel(), nullptr);
    EXPECT_TRUE(offer->getBtnCancel()->isVisible());
    EXPECT_EQ(HVRGlobalData::shared()->updateType, 1);
    EXPECT_EQ(HVRGlobalData::shared()->downloadUrl, "https://store.example/halvaren");

    // The road waits for the answer.
    pumpFrames(60);
    EXPECT_EQ(sceneId(), 0);
    EXPECT_EQ(currentDialog(), offer);
    EXPECT_EQ(logged("HVRLoadingScene:gotoMainScene"), 0);

    // Cancel must not ask the app to quit, so the count is compared with its value just before the
    // click.
    const int quits = HVRGameController::getInstance()->quitRequests();
    offer->keypressedBtnCancel();
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    EXPECT_EQ(HVRGlobalData::shared()->updateType, 0);
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits);
    // The declined offer passes the last step a second time, then leaves.
    std::vector<std::string> expected = kRoad;
    // Inserting at end() - 1 puts the repeated step just before the final entry of kRoad.
    expected.insert(expected.end() - 1, "HVRLoadingScene:stepLoading");
    EXPECT_EQ(roadSteps(), expected) << wholeLog();
    expectArrivedWithTheServerListAccount();
}

TEST_F(StartupRoadTest, WithoutTheInitPushTheSceneAsksForTheLoginDataAfterTenSeconds) {
    // Must precede launch(), since the login itself would trigger the push.
    server.setPushInitOnLogin(false);
    launch();
    ASSERT_TRUE(pumpUntil([] { return logged("HVRLoadingScene:doResourceUpdate") > 0; }, kRoadFrames)) << wholeLog();
    EXPECT_EQ(posted(notice::kLoginSucess), 1);

    // Short of ten seconds of director time nothing is asked for.
    advance(9.5f, 0.5f);
    EXPECT_FALSE(server.waitForReceived("login.init", 300));
    EXPECT_EQ(posted(notice::kLoginInit), 0);
    EXPECT_EQ(sceneId(), 0);
    EXPECT_EQ(logged("HVRLoadingScene:doLoginInit-false"), 0);

    // The tick at ten seconds sends "login.init"; its reply completes the road.
    advance(1.0f, 0.1f);
    // 9.5 s plus ten ticks of 0.1 s pass the ten-second mark, and the ticks after it must not ask
    // again.
    EXPECT_EQ(logged("HVRLoadingScene:doLoginInit-false"), 1) << wholeLog();
    ASSERT_TRUE(server.waitForReceived("login.init", 5000));
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    EXPECT_EQ(roadSteps(), kRoad) << wholeLog();
    EXPECT_EQ(receivedCount("login.init"), 1);
    expectArrivedWithTheServerListAccount();
}

}  // namespace
