// The rename and head-picture requests through the real Java client, TCP and the development
// server: what each sends and what its reply, an error or a success, leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// One "id=text" pair per line. The server's error code 105226 is also a text id, so a refused
// rename can show a sentence; E100077 has no entry here and appears as the bare code.
constexpr const char* kProfileTexts = "105227=Your name was changed\n105226=That name is taken\n";

class ProfileCommandsRoadTest : public CityRoadFixture {
protected:
    ProfileCommandsRoadTest() : CityRoadFixture(kProfileTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // All four notices go into one log, so posts.names shows their order across kinds and also
        // reveals one that should not have been sent.
        for (const char* name : {notice::kChangeNameBack, notice::kCityResourcesUpdate, notice::kChangePlayerName,
                                 notice::kChangePlayerPic})
            posts.observe(name);
        HVRPlayerInfo& player = data()->playerInfo;
        player.name = "Tester";
        player.nickName = "Tester";
        player.pic = "g044";
        player.picVer = 5;
        player.gold = 1000;
    }
    // Dialogs and hints are removed while the base fixture is still up; the dialog controller is a
    // singleton, so an open dialog could otherwise reach the next test.
    void TearDown() override {
        dialogs()->removeAllDialog();
        removeHintCards();
        CityRoadFixture::TearDown();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    void sendAndSettle(CommandBase* command) {
        // The name is taken before the send, as the command may be gone after sendAndRelease().
        const std::string cmd = command->getCommand();
        const size_t before = framesOf(cmd).size();
        command->sendAndRelease();
        ASSERT_TRUE(pumpUntil([&] { return framesOf(cmd).size() > before && idle(); }));
        pumpFrames(3);
    }
    // The message of the newest notice, empty when none is open.
    static std::string shownNotice() {
        // The cast gives null both for no dialog and for a dialog of another class, so either case
        // reads as "no notice".
        auto* notice = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return notice && notice->getMessageLabel() ? notice->getMessageLabel()->getString() : std::string();
    }
    // Empties the three lists of the log together, so that they keep describing the same posts.
    void clearPosts() {
        posts.names.clear();
        posts.threads.clear();
        posts.objects.clear();
    }

    PostLog posts;
};

TEST_F(ProfileCommandsRoadTest, ARenameTakesTheNameAndGoldClosesTheNewestDialogAndTellsEveryone) {
    // This dialog stands in for the one the player renamed from: a successful rename closes the
    // newest dialog, whichever it is.
    HVRYesNoDlg* rename = HVRYesNoDlg::create("Rename?", "OK");
    ASSERT_GE(dialogs()->addDialog(rename, false, true), 0);
    // Takes away the host calls recorded up to here, so the count of "setPlayerInfo" below covers
    // the rename alone.
    takeHostCalls();
    server.setReply("user.modify.nickName", {{"gold", "480"}});
    sendAndSettle(new ChangeNickNameCommand("Rider", "goods-rename"));
    EXPECT_EQ(lastSent("user.modify.nickName"), (json{{"nickName", "Rider"}, {"goodsUid", "goods-rename"}}));
    EXPECT_EQ(data()->playerInfo.name, "Rider");
    EXPECT_EQ(data()->playerInfo.nickName, "Rider");
    EXPECT_EQ(data()->playerInfo.gold, 480);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "the newest dialog closed";
    EXPECT_EQ(callsOf(takeHostCalls(), "setPlayerInfo").size(), 1u) << "the Java chat hears the new name";
    EXPECT_EQ(shownHintText(), "Your name was changed");
    // Compares the exact sequence: the rename's own notice first, then the resources, then the new
    // name.
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kChangeNameBack, notice::kCityResourcesUpdate,
                                                     notice::kChangePlayerName}));
}

TEST_F(ProfileCommandsRoadTest, ARefusedRenameShowsItsTextAndKeepsTheName) {
    // Gold 1 comes with the error; it must not be applied, so the player keeps 1000 and no
    // resource notice is posted.
    server.setReply("user.modify.nickName", {{"errorCode", "105226"}, {"gold", "1"}});
    sendAndSettle(new ChangeNickNameCommand("Rider", "goods-rename"));
    EXPECT_EQ(data()->playerInfo.name, "Tester");
    EXPECT_EQ(data()->playerInfo.gold, 1000);
    EXPECT_EQ(shownNotice(), "That name is taken");
    EXPECT_EQ(posts.names, std::vector<std::string>{notice::kChangeNameBack}) << "the rename dialog stops waiting";
}

TEST_F(ProfileCommandsRoadTest, APictureChangeTakesThePictureItsVersionAndTheGold) {
    struct Case {
        const char* name;
        json reply;
        std::string pic;
        // A version in the reply is taken as it is (7). Without one the old version grows by
        // 1000000, so 5 becomes 1000005.
        int version;
        int gold;
        std::vector<std::string> posted;
        std::string notice;
    } cases[] = {
        {"with a version", {{"picVer", "7"}}, "g015", 7, 1000, {notice::kChangePlayerPic}, ""},
        {"without a version", json::object(), "g015", 1000005, 1000, {notice::kChangePlayerPic}, ""},
        {"with gold", {{"gold", "300"}}, "g015", 1000005, 300,
         {notice::kCityResourcesUpdate, notice::kChangePlayerPic}, ""},
        {"an error", {{"errorCode", "E100077"}, {"picVer", "9"}}, "g044", 5, 1000, {}, "E100077"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRPlayerInfo& player = data()->playerInfo;
        // Each case starts from the same picture, version and gold. Without this, a second reply
        // without a version would count on from 1000005 instead of 5.
        player.pic = "g044";
        player.picVer = 5;
        player.gold = 1000;
        clearPosts();
        // Closes a notice left open, because shownNotice() reads whatever dialog is newest.
        dialogs()->removeAllDialog();
        server.setReply("pic.change", c.reply);
        sendAndSettle(new ChangePicCommand("g015"));
        EXPECT_EQ(lastSent("pic.change"), (json{{"pic", "g015"}}));
        EXPECT_EQ(player.pic, c.pic);
        EXPECT_EQ(player.picVer, c.version);
        EXPECT_EQ(player.gold, c.gold);
        // The gold's notice comes before the picture's, and an error posts neither.
        EXPECT_EQ(posts.names, c.posted);
        EXPECT_EQ(shownNotice(), c.notice) << "an error shows its code as it stands";
    }
}

}  // namespace
