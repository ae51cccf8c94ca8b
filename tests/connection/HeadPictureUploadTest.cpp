#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRHttpClient.h"
#include "command/UpdatePicCommand.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRRecordHelpers.h"
#include "support/HintCards.h"
#include "support/LoopbackWeb.h"
#include "support/PostLog.h"
#include "support/Pump.h"
#include "support/SessionFixture.h"

using namespace engine;

namespace {

// The notifications the upload posts.
const std::vector<std::string> kUploadPosts = {notice::kUploadImageBack,
                                               notice::kChangePlayerPic};

class HeadPictureUploadTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        UserDefault::getInstance()->setStringForKey("preferred-language", "en");
        HVRLocalController::purge();
        HVRUploadImageController::purge();
        HVRSettings::set("uploadKey", "K");
        HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        player.uid = "u1";
        player.picVer = 0;
        upload()->picServerUrl = web.url("/");
    }

    static HVRUploadImageController* upload() { return HVRUploadImageController::shared(); }
    static HVRGameController* game() { return HVRGameController::getInstance(); }

    // The text of the hint card on screen; empty when none is shown.
    static std::string hintText() { return shownHintText(); }

    // The bytes of a small JPEG picture: SOI, a frame header of 2 x 2, a scan, EOI.
    static std::string jpegBytes() {
        const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x02, 0x00, 0x02, 0x01,
                                       0x01, 0x11, 0x00, 0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F,
                                       0x00, 0x12, 0x34, 0xFF, 0xD9};
        return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    std::string pictureFile() const {
        std::string path = writableDir + "/picked.jpg";
        std::ofstream(path, std::ios::binary) << jpegBytes();
        return path;
    }

    // Starts the flow and hands in the picked path as the Java side does.
    void pick(const std::string& path) {
        upload()->onUploadImage(2);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGetHeadImgUrl,
                                                                            String::create(path));
    }

    // Steps frames until the upload has been answered and delivered.
    static bool pumpUntilAnswered() {
        return pumpUntilDelivered([] { return HVRHttpClient::getInstance()->getRequestQueueSize() == 0; });
    }

    LoopbackWeb web;
};

TEST_F(HeadPictureUploadTest, BodyIsCompactSignedJsonWithTheUidAsAString) {
    EXPECT_EQ(HVRUploadImageController::makeUploadBody("42", 6),
              "{\"data\":[{\"commandName\":\"user/UploadPhoto\",\"params\":[{\"photo_seq\":\"6\",\"gameuid\":\"42\"}]}],"
              "\"authkey\":\"CC8CAFD3FEA0B7CCB24D761BF64D7066\"}");
    // A uid that would break a hand-built text stays one string value.
    const std::string uid = "4\"2,\"authkey\":\"x\"}\\";
    nlohmann::json body = nlohmann::json::parse(HVRUploadImageController::makeUploadBody(uid, 6), nullptr, false);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body["data"][0]["params"][0]["gameuid"], uid);
    EXPECT_EQ(body["authkey"].get<std::string>().size(), 32u);
    EXPECT_EQ(body.size(), 2u);
}

TEST_F(HeadPictureUploadTest, UploadUrlEncodesTheUidAndFallsBackToTheWebHost) {
    upload()->picServerUrl = "http://pics.test/";
    EXPECT_EQ(upload()->makeUploadUrl("a&b=c", 3), "http://pics.test/newupload.php?uid=a%26b%3Dc&pvr=3");
    upload()->picServerUrl.clear();
    HVRSettings::set("webHost", "http://web.test");
    EXPECT_EQ(upload()->makeUploadUrl("7", 1), "http://web.test/newupload.php?uid=7&pvr=1");
}

TEST_F(HeadPictureUploadTest, PickedPictureIsUploadedThenTheVersionGoesToTheGameServer) {
    struct Case {
        int current;
        const char* sent;
    };
    for (const Case& c : {Case{1000005, "6"}, Case{0, "1"}}) {
        SCOPED_TRACE(c.current);
        HVRNetController::purgeShared();
        HVRGlobalData::shared()->playerInfo.picVer = c.current;
        web.answer("/newupload.php", 200, "{\"status\":1}");
        const size_t before = web.seen().size();

        pick(pictureFile());
        EXPECT_TRUE(HVRGlobalData::shared()->uploadingHeadPic);
        EXPECT_NE(game()->getWaitView(), nullptr);
        ASSERT_TRUE(pumpUntilAnswered());

        auto seen = web.seen();
        ASSERT_EQ(seen.size(), before + 1);
        const LoopbackWeb::Seen& sent = seen.back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.path, "/newupload.php");
        EXPECT_EQ(sent.query.at("uid"), "u1");
        EXPECT_EQ(sent.query.at("pvr"), c.sent);
        ASSERT_EQ(sent.files.count("file"), 1u);
        EXPECT_EQ(sent.files.at("file"), jpegBytes());
        EXPECT_FALSE(sent.hasExpect);
        EXPECT_EQ(waiting(), std::vector<std::string>{UpdatePicCommand::kName});
    }
    // The observer went with the path: a second post starts nothing.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGetHeadImgUrl,
                                                                        String::create(pictureFile()));
    EXPECT_EQ(HVRHttpClient::getInstance()->getRequestQueueSize(), 0);
}

TEST_F(HeadPictureUploadTest, RefusedOrBrokenAnswersEndWithTheFailureHint) {
    struct Case {
        int status;
        std::string body;
    };
    // A whole number that only narrows to 1, a fraction, and a right answer over the size limit.
    const std::string overLimit = "{\"status\":1,\"pad\":\"" + std::string(5 * 1024 * 1024, 'x') + "\"}";
    for (const Case& c : {Case{200, "{\"status\":2}"}, Case{200, ""}, Case{200, "<html>"}, Case{200, "{}"},
                          Case{200, "[1]"}, Case{200, "{\"status\":\"1\"}"}, Case{404, "{\"status\":1}"},
                          Case{200, "{\"status\":4294967297}"}, Case{200, "{\"status\":1.0}"}, Case{200, overLimit}}) {
        SCOPED_TRACE(c.body.substr(0, 40));
        web.answer("/newupload.php", c.status, c.body);
        pick(pictureFile());
        ASSERT_TRUE(pumpUntilAnswered());
        EXPECT_EQ(hintText(), HVRRecordHelpers::text("4100004"));
        EXPECT_FALSE(hintText().empty());
        EXPECT_EQ(game()->getWaitView(), nullptr);
        EXPECT_TRUE(waiting().empty());
        removeHintCards();
    }
}

TEST_F(HeadPictureUploadTest, EmptyPathAbortsWithTheHintAndSendsNothing) {
    pick("");
    EXPECT_EQ(HVRHttpClient::getInstance()->getRequestQueueSize(), 0);
    EXPECT_EQ(hintText(), HVRRecordHelpers::text("4100004"));
    EXPECT_EQ(game()->getWaitView(), nullptr);
    step(1.0f / 60, 3);
    EXPECT_TRUE(web.seen().empty());
    EXPECT_TRUE(waiting().empty());
}

TEST_F(HeadPictureUploadTest, ParsedAnswerIsEmptyOnlyForStatusOne) {
    auto parse = [](const std::string& text) {
        return upload()->parseResponseData(nlohmann::json::parse(text, nullptr, false));
    };
    EXPECT_EQ(parse("{\"status\":1,\"url\":\"x\"}")->count(), 0u);
    Dictionary* refused = parse("{\"status\":0}");
    EXPECT_EQ(refused->valueForKey("errorCode")->getString(), "-1");
    EXPECT_EQ(refused->valueForKey("errorMsg")->getString(), "Invalid Response data!");
}

TEST_F(HeadPictureUploadTest, VersionReplyStoresItPostsAndShowsTheHintOfItsRange) {
    struct Case {
        const char* version;
        const char* hint;  ///< text key; empty: no card
    };
    for (const Case& c : {Case{"2500000", "4100007"}, Case{"1500000", ""}, Case{"6", "4100010"},
                          Case{"999999", "4100010"}, Case{"3000001", ""}}) {
        SCOPED_TRACE(c.version);
        removeHintCards();
        game()->showWaitInterface();
        PostLog posts(kUploadPosts);
        auto* command = new UpdatePicCommand();
        auto* params = Dictionary::create();
        params->setObject(String::create(c.version), "picVer");
        auto* reply = Dictionary::create();
        reply->setObject(String::create("user.update.picVer"), "cmd");
        reply->setObject(params, "params");
        EXPECT_TRUE(command->handleRecieve(reply));
        EXPECT_EQ(HVRGlobalData::shared()->playerInfo.picVer, std::stoi(c.version));
        EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kUploadImageBack, notice::kChangePlayerPic}));
        EXPECT_EQ(hintText(), *c.hint ? HVRRecordHelpers::text(c.hint) : std::string());
        EXPECT_EQ(game()->getWaitView(), nullptr);
        command->release();
    }
}

TEST_F(HeadPictureUploadTest, VersionCommandClaimsOnlyItsOwnReplyAndKeepsTheVersionOnRefusal) {
    HVRGlobalData::shared()->playerInfo.picVer = 4;
    PostLog posts(kUploadPosts);
    auto reply = [](const char* cmd, const char* key, const char* value, bool withParams = true) {
        auto* dict = Dictionary::create();
        dict->setObject(String::create(cmd), "cmd");
        if (withParams) {
            auto* params = Dictionary::create();
            params->setObject(String::create(value), key);
            dict->setObject(params, "params");
        }
        return dict;
    };
    auto* command = new UpdatePicCommand();
    EXPECT_FALSE(command->handleRecieve(reply("user.info", "picVer", "9")));
    EXPECT_FALSE(command->handleRecieve(reply("user.update.picVer", "picVer", "9", false)));
    EXPECT_TRUE(command->handleRecieve(reply("user.update.picVer", "errorCode", "E1")));
    EXPECT_TRUE(command->handleRecieve(reply("user.update.picVer", "other", "1")));
    command->release();
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.picVer, 4);
    EXPECT_TRUE(posts.names.empty());
}

}  // namespace
