// The building information against the development server over loopback TCP: a running upgrade
// cancelled after its two confirmations, and a demolition.

#include <fstream>
#include <string>

#include "controller/HVRQueueController.h"
#include "net/StartupFixture.h"
#include "view/dialog/building/HVRBuildingInfoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kHospital = 411000002;   // upgrading on the second build queue in the default account
constexpr int kAlloyMine = 412000020;  // idle, one of five that may stand

// The development server's default account: a whole city, the hospital upgrading.
class CityInfoRunTest : public StartupFixture {
protected:
    // The account replaces the login data before launch() so that the first login already answers
    // with it. Parsing without exceptions turns an unreadable file into a discarded value instead
    // of a throw.
    void SetUp() override {
        StartupFixture::SetUp();
        std::ifstream account(DevServer::defaultAccountFile());
        server.setLoginData(json::parse(account, nullptr, false));
    }
    void arriveInCity() {
        launch();
        ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
        advance(1.0f, 0.1f);
    }
    // Gives a null value when the command never arrived and an empty object when it came without
    // parameters. Calling value() on null throws, so the tests wait for the command before they
    // ask.
    json lastParams(const std::string& cmd) const {
        const std::vector<json> frames = receivedFrames(cmd);
        return frames.empty() ? json() : frames.back().value("params", json::object());
    }
};

TEST_F(CityInfoRunTest, ARunningUpgradeConfirmedTwiceIsCancelledAtTheServer) {
    arriveInCity();
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int qid = queues->getQueueQidByKey(std::to_string(kHospital));
    ASSERT_GT(qid, 0) << "the hospital's upgrade runs";
    // Copied before the cancel, because the queue's entry may change once the job is gone.
    const std::string uuid = queues->getQueue(qid)->uuid;
    HVRBuildingInfoDlg* dialog = HVRBuildingInfoDlg::create(kHospital);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(HVRDialogController::getInstance()->addDialogInView(dialog, true), 0);
    EXPECT_EQ(dialog->getQueueId(), qid);
    dialog->onDestroyClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The first answer brings up the second question, so the dialog is fetched anew each round.
    // The count is checked before each answer, which shows that the first one alone sends nothing.
    for (int answer = 0; answer < 2; ++answer) {
        HVRYesNoDlg* ask = currentDialog();
        ASSERT_NE(ask, nullptr) << "confirmation " << answer;
        EXPECT_EQ(receivedCount("queue.cancel"), 0) << "nothing before the second answer";
        ask->keyPressedBtnOk();
        // Frames must run for the answered dialog to give way to the next one.
        advance(0.2f, 0.1f);
    }
    ASSERT_TRUE(server.waitForReceived("queue.cancel", 5000));
    EXPECT_EQ(lastParams("queue.cancel").value("uuid", ""), uuid);
    EXPECT_EQ(receivedCount("queue.cancel"), 1);
}

TEST_F(CityInfoRunTest, AConfirmedDemolitionIsSentForTheBuildingAndClosesEveryDialog) {
    arriveInCity();
    const HVRFunBuildInfo& mine = HVRBuildingController::getInstance()->getFunbuildById(kAlloyMine);
    ASSERT_GT(mine.num, 1) << "the account's mines may be demolished";
    // A copy and not a reference: the record belongs to the controller and may not outlast the
    // demolition, while the check below still needs the uuid.
    const std::string uuid = mine.uuid;
    HVRBuildingInfoDlg* dialog = HVRBuildingInfoDlg::create(kAlloyMine);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(HVRDialogController::getInstance()->addDialogInView(dialog, true), 0);
    dialog->onDestroyClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    HVRYesNoDlg* ask = currentDialog();
    ASSERT_NE(ask, nullptr);
    ask->keyPressedBtnOk();
    ASSERT_TRUE(server.waitForReceived("build.destroy", 5000));
    EXPECT_EQ(lastParams("build.destroy").value("uuid", ""), uuid);
    EXPECT_EQ(receivedCount("build.destroy"), 1);
    // Both the question and the information dialog beneath it must be gone.
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

}  // namespace
