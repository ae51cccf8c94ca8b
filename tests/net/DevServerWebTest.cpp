/*
 * Tests the HTTP side of DevServer with real transfers to the local machine: signed server-list
 * queries, picture uploads and downloads, the probe, scripted answers and a restart. The first
 * fixture runs the game and web listeners together, and its tests compare status codes and bodies
 * with the server's own record of requests. The second fixture exercises the game's upload code
 * instead. It points the webHost setting at the server, posts the notice of a picked picture and
 * steps the engine until the HTTP queue is empty. The test then checks what arrived and which
 * command was queued for the game server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRHttpClient.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"

using nlohmann::json;
using engine::network::HttpTransferRequest;
using engine::network::HttpTransferResult;
using engine::network::performHttpTransfer;

namespace {

// Shared by the server and the signing helper below; the signatures match only while both use the
// same value.
const char kSalt[] = "test-salt";

// The web endpoints of a started server with a known salt.
class DevServerWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.loadFixtures(DevServer::defaultFixturesDir()));
        server.setServerListSalt(kSalt);
        // The game listener is needed because the server list reports its port. The web listener
        // can also run alone, as later tests do.
        ASSERT_TRUE(server.start(0));
        ASSERT_TRUE(server.startWeb(0));
        ASSERT_GT(server.webPort(), 0);
        folder = makeTempDir("hvr-devserver-web-");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override {
        // With an error code remove_all reports failure without throwing. TearDown also runs after
        // a failed SetUp, when the folder name may still be empty.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // The text goes into the URL as it is, so callers do any percent-encoding themselves. The port
    // is read on each call, which keeps this working after the web listener is restarted.
    HttpTransferResult get(const std::string& pathAndQuery) {
        HttpTransferRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(server.webPort()) + pathAndQuery;
        return performHttpTransfer(nullptr, request);
    }

    // A server-list query as the loading scene builds it, signed with the salt.
    static std::string serverListQuery(const std::string& uuid, const std::string& t, const std::string& accList,
                                       const std::string& salt = kSalt) {
        // The four values are joined without separators: "dev-1", "1700000000", "abc" and
        // "test-salt" are hashed as "dev-11700000000abctest-salt". Parameters such as country and
        // pf are not covered by the signature.
        const std::string sig = HVRCommonUtils::md5Hex(uuid + t + accList + salt);
        return "/getserverlist.php?uuid=" + uuid + "&accList=" + accList + "&type=2&ver=2&loginFlag=1&pf=market_global" +
               "&country=US&t=" + t + "&sig=" + sig;
    }

    // The last argument turns parse exceptions off. A body that isn't JSON gives a discarded
    // value, for which is_object() and contains() are false.
    static json body(const HttpTransferResult& result) {
        return json::parse(result.body.begin(), result.body.end(), nullptr, false);
    }

    DevServer server;
    std::string folder;  ///< the test's own files: copies of the suite run at once
};

TEST_F(DevServerWebTest, SignedServerListRequestGetsTheGameServer) {
    // Base64 account lists carry "+", "/" and "=" straight into the query; an encoded value is
    // signed over its decoded text.
    const std::string encoded = "/getserverlist.php?uuid=dev-1&accList=YQ%3D%3D&t=1700000000&sig=" +
                                HVRCommonUtils::md5Hex(std::string("dev-1") + "1700000000" + "YQ==" + kSalt);
    // The "+" in the second list must stay a plus. Turned into a space, as form decoding does, it
    // would change the signed text and the answer would be 403. The encoded query also shows that
    // type, ver and country may be left out.
    for (const std::string& query : {serverListQuery("dev-1", "1700000000", ""),
                                     serverListQuery("dev-1", "1700000000", "YWJj+ZGVm/Zw=="), encoded}) {
        SCOPED_TRACE(query);
        HttpTransferResult result = get(query);
        ASSERT_TRUE(result.transferred) << result.error;
        EXPECT_EQ(result.responseCode, 200);
        json answer = body(result);
        ASSERT_TRUE(answer.is_object());
        EXPECT_EQ(answer["country"], "1");
        EXPECT_EQ(answer["target"], "");
        ASSERT_EQ(answer["serverList"].size(), 1u);
        const json& first = answer["serverList"][0];
        EXPECT_EQ(first["ip"], "127.0.0.1");
        // The port is text, not a number, and belongs to the game listener rather than to the web
        // listener that gave this answer.
        EXPECT_EQ(first["port"], std::to_string(server.port()));
        EXPECT_EQ(first["zone"], "HVR1");
        EXPECT_EQ(first["gameUid"], "10001");
        EXPECT_EQ(first["uuid"], "dev-1");
        EXPECT_EQ(first["stop"], "0");
        EXPECT_EQ(first["state"], "0");
    }
}

TEST_F(DevServerWebTest, BadlySignedServerListRequestsAreForbidden) {
    // The bad queries below are variations of this one, each wrong in one respect. Cutting at
    // "&t=" is exact, since "&type=" does not contain it. The changed second and the changed uuid
    // keep the old signature, which no longer fits.
    const std::string good = serverListQuery("dev-1", "1700000000", "abc");
    for (const std::string& query :
         {serverListQuery("dev-1", "1700000000", "abc", "other-salt"),
          good.substr(0, good.find("&sig=")),                    // no sig
          good.substr(0, good.find("&t=")) + "&t=1700000001" + good.substr(good.find("&sig=")),  // other second
          std::string("/getserverlist.php?uuid=dev-2") + good.substr(good.find("&accList="))}) {
        SCOPED_TRACE(query);
        HttpTransferResult result = get(query);
        EXPECT_EQ(result.responseCode, 403);
        EXPECT_FALSE(body(result).contains("serverList"));
    }
    // Without a salt nothing is trusted.
    server.setServerListSalt("");
    // This query is correctly signed for an empty salt, so a plain comparison of signatures would
    // let it through. It must be refused all the same.
    EXPECT_EQ(get(serverListQuery("dev-1", "1700000000", "abc", "")).responseCode, 403);
}

TEST_F(DevServerWebTest, TheDefaultSaltIsTheGamesSetting) {
    // A second server that is given no salt and no settings file, so it must find the salt by
    // itself. The test reads the same default file and signs with what it finds there.
    DevServer fresh;
    ASSERT_TRUE(fresh.startWeb(0));
    std::ifstream in(DevServer::defaultSettingsFile());
    std::stringstream text;
    text << in.rdbuf();
    const std::string salt = json::parse(text.str())["serverListSalt"];
    HttpTransferRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(fresh.webPort()) + serverListQuery("u", "5", "", salt);
    EXPECT_EQ(performHttpTransfer(nullptr, request).responseCode, 200);
    EXPECT_FALSE(fresh.loadSettings("/no/such/settings.json"));
}

TEST_F(DevServerWebTest, UploadedPicturesAreServedBackUnderTheirUidAndVersion) {
    EXPECT_EQ(get("/HVRUploads/7_2.jpg").responseCode, 404) << "nothing uploaded yet";
    const std::string picture = folder + "devserver-picture.jpg";
    std::ofstream(picture, std::ios::binary) << "\xFF\xD8 picture bytes";
    HttpTransferRequest upload;
    upload.method = "POST";
    // The uid decodes to "a/b". Its slash must remain part of the name, so that the picture is
    // found again under "a%2Fb_2.jpg".
    upload.url = "http://127.0.0.1:" + std::to_string(server.webPort()) + "/newupload.php?uid=a%2Fb&pvr=2";
    upload.uploadFile = picture;
    ASSERT_EQ(performHttpTransfer(nullptr, upload).responseCode, 200);
    // Removed before the download, so the bytes served must come from what the server kept.
    std::remove(picture.c_str());

    HttpTransferResult served = get("/HVRUploads/a%2Fb_2.jpg");
    EXPECT_EQ(served.responseCode, 200);
    EXPECT_EQ(std::string(served.body.begin(), served.body.end()), "\xFF\xD8 picture bytes");
    EXPECT_NE(std::string(served.header.begin(), served.header.end()).find("image/jpeg"), std::string::npos);
    // Only version 2 was uploaded; another version of the same uid must not fall back to it.
    EXPECT_EQ(get("/HVRUploads/a%2Fb_3.jpg").responseCode, 404);
    EXPECT_EQ(get("/HVRUploads/../a%2Fb_2.jpg").responseCode, 404);
}

TEST_F(DevServerWebTest, ProbeUploadAndUnknownPaths) {
    HttpTransferResult probe = get("/probe.php?uuid=u&loginFlag=1&country=US&gameuid=1&lang=en&serverId=1&serverIp=x");
    EXPECT_EQ(probe.responseCode, 200);
    EXPECT_EQ(body(probe), json({{"code", 200}}));
    EXPECT_EQ(get("/other.php").responseCode, 404);

    // The upload wants its "file" part.
    HttpTransferRequest upload;
    upload.method = "POST";
    upload.url = "http://127.0.0.1:" + std::to_string(server.webPort()) + "/newupload.php?uid=7&pvr=2";
    // A plain body in place of a file part, which the server answers with 400 and status 0.
    upload.body = {'{', '}'};
    HttpTransferResult refused = performHttpTransfer(nullptr, upload);
    EXPECT_EQ(refused.responseCode, 400);
    EXPECT_EQ(body(refused)["status"], 0);

    const std::string picture = folder + "devserver-upload.jpg";
    std::ofstream(picture, std::ios::binary) << "jpeg";
    // The same request is sent again with a file added, while its body field still holds "{}".
    upload.uploadFile = picture;
    HttpTransferResult accepted = performHttpTransfer(nullptr, upload);
    EXPECT_EQ(accepted.responseCode, 200);
    EXPECT_EQ(body(accepted)["status"], 1);
    std::remove(picture.c_str());

    // Requests are kept in order of arrival, including those answered with an error: the probe,
    // the unknown path at index 1, the refused upload and the accepted one.
    auto requests = server.webRequests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].path, "/probe.php");
    EXPECT_EQ(requests[0].query, "uuid=u&loginFlag=1&country=US&gameuid=1&lang=en&serverId=1&serverIp=x");
    EXPECT_EQ(requests[2].body, "{}");
    EXPECT_TRUE(requests[2].files.empty());
    EXPECT_EQ(requests[3].method, "POST");
    EXPECT_EQ(requests[3].query, "uid=7&pvr=2");
    EXPECT_EQ(requests[3].files.at("file"), "jpeg");
}

TEST_F(DevServerWebTest, ScriptedAnswersReplaceTheBuiltInOnesUntilRemoved) {
    server.setWebAnswer("/getserverlist.php", 200, R"({"serverList":[{"stop":"1"}]})");
    HttpTransferResult scripted = get("/getserverlist.php?uuid=x");  // unsigned: a script answers anyway
    EXPECT_EQ(scripted.responseCode, 200);
    EXPECT_EQ(body(scripted)["serverList"][0]["stop"], "1");
    // A script may answer with any status and with text that is not JSON.
    server.setWebAnswer("/probe.php", 503, "not json");
    HttpTransferResult probe = get("/probe.php");
    EXPECT_EQ(probe.responseCode, 503);
    EXPECT_EQ(std::string(probe.body.begin(), probe.body.end()), "not json");

    // Status 0 removes the script. The unsigned query then meets the signature check again and
    // gets 403.
    server.setWebAnswer("/getserverlist.php", 0, "");
    EXPECT_EQ(get("/getserverlist.php?uuid=x").responseCode, 403);
    // Scripted answers are recorded like the others: two list requests and one probe.
    EXPECT_EQ(server.webRequests().size(), 3u);
}

TEST_F(DevServerWebTest, StopEndsTheWebListenerAndItCanStartAgain) {
    EXPECT_FALSE(server.startWeb(0));  // already serving
    // Saved before stop(), which resets webPort() to 0.
    const int port = server.webPort();
    server.stop();
    EXPECT_EQ(server.webPort(), 0);
    HttpTransferRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/probe.php";
    // Bounds the wait for a connection that is expected to fail.
    request.connectTimeoutSeconds = 2;
    EXPECT_FALSE(performHttpTransfer(nullptr, request).transferred);
    // The web listener starts again by itself; the game listener stays stopped. The new port may
    // differ from the old one.
    ASSERT_TRUE(server.startWeb(0));
    EXPECT_EQ(get("/probe.php").responseCode, 200);
}

// The game's upload flow against the server's upload endpoint.
class DevServerUploadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The purges drop the player data, queued commands and upload state of earlier tests. The
        // reload has to come before webHost is set, or it would undo that setting.
        HVRSettings::reload();
        HVRGlobalData::purgeData();
        HVRNetController::purgeShared();
        HVRUploadImageController::purge();
        ASSERT_TRUE(server.startWeb(0));
        HVRSettings::set("webHost", "http://127.0.0.1:" + std::to_string(server.webPort()));
    }
    void TearDown() override {
        // Discards the webHost override, so later tests don't send to a server that is gone.
        HVRSettings::reload();
        EngineTest::TearDown();
    }

    DevServer server;
};

TEST_F(DevServerUploadTest, PickedPictureArrivesAsTheFilePart) {
    HVRGlobalData::shared()->playerInfo.uid = "10001";
    // The upload carries the next version, not the current one: 3 here becomes pvr=4 in the query.
    HVRGlobalData::shared()->playerInfo.picVer = 3;
    // Only a picture is sent: the fixture PNG.
    const std::string picture = std::string(HVR_FIXTURES_DIR) + "/pictures/head.png";
    std::ifstream in(picture, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());

    // The upload is begun first, and the notice then supplies the path as a picture picker would.
    HVRUploadImageController::shared()->onUploadImage(1);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGetHeadImgUrl,
                                                                        engine::String::create(picture));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Stepping runs the engine's frames, and the short sleep leaves time for the transfer.
    // Reaching the deadline is no failure in itself, but a missing upload shows in the count
    // below.
    while (HVRHttpClient::getInstance()->getRequestQueueSize() > 0 && std::chrono::steady_clock::now() < deadline) {
        step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Only the uploads: a connection lost late by an earlier test may send its status probe here.
    auto requests = server.webRequests();
    // This works on the test's own copy, so the server's record keeps all its entries.
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                                  [](const DevServer::WebRequest& r) { return r.path != "/newupload.php"; }),
                   requests.end());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, "uid=10001&pvr=4");
    EXPECT_EQ(requests[0].files.at("file"), bytes);
    // The server's {"status": 1} lets the version go to the game server.
    ASSERT_EQ(HVRNetController::shared()->getRequestQueue().size(), 1u);
    // The command is looked for in the controller's queue because this fixture starts no game
    // listener that could receive it.
    EXPECT_EQ(HVRNetController::shared()->getRequestQueue().front()->getCommand(), "user.update.picVer");
}

}  // namespace
