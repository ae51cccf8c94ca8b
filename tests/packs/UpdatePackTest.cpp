#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRUpdateManager.h"
#include "controller/HVRGameController.h"
#include "packs/PackFixture.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;

namespace {

// Every report, in order, as text ("error 2", "progress 100", "success"), with how many frames had
// passed.
class Reports : public HVRUpdateManagerDelegateProtocol {
public:
    void onError(UMErrorCode code) override { seen.push_back("error " + std::to_string(static_cast<int>(code))); }
    void onProgress(int percent) override { progress.push_back(percent); }
    void onSuccess() override { seen.push_back("success"); }
    std::vector<std::string> seen;
    std::vector<int> progress;
};

class UpdatePackTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        store()->setStringForKey("preferred-language", "en");
        HVRGlobalData::shared()->clientVersion = "1.0.7";
        HVRGlobalData::shared()->publishRegion = "market_global";
    }
    void TearDown() override {
        delete manager;
        manager = nullptr;
        PackTest::TearDown();
    }

    static UserDefault* store() { return UserDefault::getInstance(); }
    static std::string stored(const char* key) { return store()->getStringForKey(key); }

    static PackZip configPack(const std::string& mark) {
        return PackZip().add("text_en.ini", "[text]\n100=" + mark + "\n").add("database.local.xml", "<db v=\"" + mark + "\"/>");
    }
    // Serves the pack of version for "en" and logs in naming it with the given digest (its own
    // when empty).
    std::string offer(const std::string& version, const PackZip& zip, const std::string& digest = "") {
        const std::string md5 = serve(path(version), zip);
        logIn({{"xmlVersion", version}, {"xmlCode", digest.empty() ? md5 : digest}});
        return md5;
    }
    // The installed text an update must keep when it fails, on this app version.
    void installOldText() {
        writeFile(writableDir + "text_en.ini", "[text]\n100=old\n");
        store()->setStringForKey("current-app-version-code", "1.0.7");
    }
    static std::string path(const std::string& version) { return "/hvr/config/1.0.7/config_" + version + "_en.zip"; }

    // A new manager, the reports of any earlier one dropped.
    void start() {
        delete manager;
        reports.seen.clear();
        manager = new HVRUpdateManager();
        manager->setDelegate(&reports);
        manager->update();
    }
    bool finished() {
        return pumpUntilDelivered([this] { return !reports.seen.empty() && !manager->isWorking(); });
    }

    HVRUpdateManager* manager = nullptr;
    Reports reports;
};

TEST_F(UpdatePackTest, ANewVersionIsFetchedCheckedAndInstalled) {
    offer("1.0.43", configPack("new"));
    start();
    EXPECT_EQ(manager->getPackageUrl(), HVRSettings::get("packHost") + path("1.0.43"));
    ASSERT_TRUE(finished());
    EXPECT_EQ(reports.seen, std::vector<std::string>{"success"});
    ASSERT_FALSE(reports.progress.empty());
    EXPECT_EQ(reports.progress.back(), 100);
    EXPECT_EQ(readFile(writableDir + "text_en.ini"), "[text]\n100=new\n");
    EXPECT_EQ(readFile(writableDir + "database.local.xml"), "<db v=\"new\"/>");
    EXPECT_EQ(stored("current-version-code"), "1.0.43");
    EXPECT_EQ(stored("downloaded-version-code"), "");
    EXPECT_EQ(stored("current-app-version-code"), "1.0.7");
    EXPECT_FALSE(exists(writableDir + "tmp_update.zip"));
    // The same version again asks for nothing.
    start();
    ASSERT_TRUE(finished());
    EXPECT_EQ(reports.seen, std::vector<std::string>{"error 2"});
    EXPECT_EQ(requestsFor(path("1.0.43")), 1);
}

// A zip that does not match the login's digest, or that climbs out of the writable folder,
// installs nothing: the copies there stay, and the next update fetches again.
TEST_F(UpdatePackTest, ABadPackInstallsNothing) {
    struct Case {
        const char* what;
        PackZip zip;
        bool wrongDigest;
    };
    const Case cases[] = {
        {"digest", configPack("bad"), true},
        {"climbs out", PackZip().add("text_en.ini", "[text]\n100=bad\n").add("../database.local.xml", "x"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        installOldText();
        offer("1.0.44", c.zip, c.wrongDigest ? std::string(32, 'e') : "");
        start();
        ASSERT_TRUE(finished());
        EXPECT_EQ(reports.seen, std::vector<std::string>{"error 3"});
        EXPECT_EQ(readFile(writableDir + "text_en.ini"), "[text]\n100=old\n");
        EXPECT_FALSE(exists(writableDir + "../database.local.xml"));
        EXPECT_EQ(stored("current-version-code"), "");
        EXPECT_EQ(stored("downloaded-version-code"), "");
    }
}

// Without a version, or without a digest to check the pack against, nothing is asked for; an
// empty version no longer builds "config__en.zip".
TEST_F(UpdatePackTest, NothingToAskFor) {
    struct Case {
        const char* what;
        nlohmann::json login;
        const char* region;
    };
    const Case cases[] = {
        {"no version", {{"xmlVersion", ""}, {"xmlCode", std::string(32, 'a')}}, "market_global"},
        {"no digest", {{"xmlVersion", "1.0.45"}, {"xmlCode", ""}}, "market_global"},
        {"region common", {{"xmlVersion", "1.0.45"}, {"xmlCode", std::string(32, 'a')}}, "common"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HVRGlobalData::shared()->publishRegion = c.region;
        logIn(c.login);
        start();
        // Reported on the next frame, with no worker.
        EXPECT_TRUE(reports.seen.empty());
        EXPECT_FALSE(manager->isWorking());
        step();
        EXPECT_EQ(reports.seen, std::vector<std::string>{"error 2"});
    }
    pumpFrames(5);
    EXPECT_TRUE(server.webRequests().empty());
}

TEST_F(UpdatePackTest, ANewAppVersionDeletesTheDownloadedCopiesFirst) {
    writeFile(writableDir + "text_en.ini", "old");
    writeFile(writableDir + "database.local.xml", "old");
    store()->setStringForKey("current-app-version-code", "1.0.6");
    store()->setStringForKey("current-version-code", "1.0.43");
    logIn({{"xmlVersion", "1.0.43"}, {"xmlCode", std::string(32, 'a')}});
    manager = new HVRUpdateManager();
    // The installed version is current but its ini is gone with the old app: fetched again.
    EXPECT_TRUE(manager->checkUpdate());
    EXPECT_FALSE(exists(writableDir + "text_en.ini"));
    EXPECT_FALSE(exists(writableDir + "database.local.xml"));
    EXPECT_EQ(stored("current-app-version-code"), "1.0.7");
}

TEST_F(UpdatePackTest, ADownloadedZipIsOnlyUnpacked) {
    const std::string md5 = offer("1.0.46", configPack("kept"));
    configPack("kept").writeTo(writableDir + "tmp_update.zip");
    store()->setStringForKey("downloaded-version-code", "1.0.46");
    start();
    ASSERT_TRUE(finished());
    EXPECT_EQ(reports.seen, std::vector<std::string>{"success"});
    EXPECT_EQ(requestsFor(path("1.0.46")), 0);
    EXPECT_EQ(stored("current-version-code"), "1.0.46");
}

TEST_F(UpdatePackTest, TransferErrorsAndASecondUpdate) {
    logIn({{"xmlVersion", "1.0.47"}, {"xmlCode", std::string(32, 'a')}});
    start();  // nothing served: 404
    ASSERT_TRUE(finished());
    EXPECT_EQ(reports.seen, std::vector<std::string>{"error 1"});

    offer("1.0.48", configPack("slow"));
    server.setWebStall(path("1.0.48"), 400);
    start();
    ASSERT_TRUE(manager->isWorking());
    manager->update();  // the running update goes on
    ASSERT_TRUE(pumpUntilDelivered([this] { return reports.seen.size() >= 2; }));
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"error 4", "success"}));
}

// The city scene's download: the game controller takes the manager, hears its end and lets it go.
TEST_F(UpdatePackTest, TheCitySceneStartsItAndTheGameControllerEndsIt) {
    offer("1.0.49", configPack("city"));
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    city->downloadXML(0);
    EXPECT_TRUE(HVRGlobalData::shared()->xmlDownloaded);
    HVRGameController* game = HVRGameController::getInstance();
    ASSERT_NE(game->getUpdateManager(), nullptr);
    EXPECT_EQ(game->getUpdateManager()->getDelegate(), game);
    ASSERT_TRUE(pumpUntilDelivered([game] { return game->getUpdateManager() == nullptr; }));
    EXPECT_EQ(stored("current-version-code"), "1.0.49");
}

// Destroyed while its worker waits on a stalled server: the worker stops, nothing is reported and
// nothing is stored.
TEST_F(UpdatePackTest, DestroyedWhileFetching) {
    offer("1.0.50", configPack("late"));
    server.setWebStall(path("1.0.50"), 5000);
    start();
    pumpFrames(3);
    delete manager;
    manager = nullptr;
    pumpFrames(30);
    EXPECT_TRUE(reports.seen.empty());
    EXPECT_EQ(stored("current-version-code"), "");
    EXPECT_FALSE(exists(writableDir + "text_en.ini"));
}

// A configuration pack holds top-level text tables and databases only: one naming the key-value
// store, another kind's files or a folder is refused whole. A refused or failed pack leaves no zip
// behind, and the reason reaches the log.
TEST_F(UpdatePackTest, ARefusedOrFailedPackLeavesNoZip) {
    struct Case {
        const char* what;
        PackZip zip;
        bool wrongDigest;
        bool served;
        const char* logged;
    };
    const Case cases[] = {
        {"the store", configPack("evil").add("UserDefault.json", "{\"current-version-code\":\"9\"}"), false, true,
         "UserDefault.json"},
        {"a Lua file", configPack("evil").add("lua/main.lua", "evil"), false, true, "lua/main.lua"},
        {"a texture file", configPack("evil").add("dresource/goods.plist", "evil"), false, true, "dresource/goods.plist"},
        {"the settings", configPack("evil").add("settings.json", "{}"), false, true, "settings.json"},
        {"digest", configPack("evil"), true, true, "digest mismatch"},
        {"not served", configPack("evil"), false, false, "HTTP status 404"},
    };
    std::vector<std::string> log;
    setLogSink([&log](const std::string& line) { log.push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        installOldText();
        writeFile(writableDir + "lua/main.lua", "-- main old");
        offer("1.0.46", c.zip, c.wrongDigest ? std::string(32, 'e') : "");
        if (!c.served) server.setWebFile(path("1.0.46"), "");
        start();
        ASSERT_TRUE(finished());
        EXPECT_EQ(reports.seen, std::vector<std::string>{c.served ? "error 3" : "error 1"});
        EXPECT_EQ(readFile(writableDir + "text_en.ini"), "[text]\n100=old\n");
        EXPECT_EQ(readFile(writableDir + "lua/main.lua"), "-- main old");
        EXPECT_EQ(readFile(writableDir + "UserDefault.json").find("\"9\""), std::string::npos);
        EXPECT_FALSE(exists(writableDir + "dresource/goods.plist"));
        EXPECT_FALSE(exists(writableDir + "settings.json"));
        EXPECT_FALSE(exists(writableDir + "tmp_update.zip"));
        EXPECT_EQ(stored("current-version-code"), "");
        bool logged = false;
        for (const std::string& line : log) logged = logged || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(logged);
    }
    setLogSink(nullptr);
}

// A configuration version that is not a plain version names no address: nothing is fetched.
TEST_F(UpdatePackTest, ABadVersionFetchesNothing) {
    for (const std::string& version : badVersions()) {
        SCOPED_TRACE(version.substr(0, 40));
        logIn({{"xmlVersion", "1.0.1"}, {"xmlCode", std::string(32, 'a')}});
        HVRGlobalData::shared()->xmlVersion = version;
        start();
        EXPECT_FALSE(manager->isWorking());
        step();
        EXPECT_EQ(reports.seen, std::vector<std::string>{"error 2"});
    }
    pumpFrames(5);
    EXPECT_TRUE(server.webRequests().empty());
}

}  // namespace
