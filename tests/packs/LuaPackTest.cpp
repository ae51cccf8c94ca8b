#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRLuaController.h"
#include "model/HVRActivityEventObj.h"
#include "packs/PackFixture.h"
#include "platform/JniHelper.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

// The seven files a Lua-built store view of this type needs, relative to the writable folder.
std::vector<std::string> storeViewFiles(const std::string& type) {
    return {"lua/ccbi/GoldExchange" + type + "LuaView.ccbi", "lua/ccbi/GoldExchange" + type + "LuaCell.ccbi",
            "lua/ccbi/GoldExchangeTLuaCell.ccbi",            "lua/ccbi/GoldExchange" + type + "LuaIcon.ccbi",
            "lua/ccbi/GoldExchangeTLuaCell1.ccbi",           "lua/resources/" + type + ".pvr.ccz",
            "lua/resources/" + type + ".plist"};
}

class LuaPackTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        posts = new PostLog({notice::kGoldExchangeChange});
        downloadEvents();
    }
    void TearDown() override {
        posts->release();
        PackTest::TearDown();
    }

    static HVRLuaController* lua() { return HVRLuaController::getInstance(); }
    static std::string stored(const char* key) { return UserDefault::getInstance()->getStringForKey(key); }
    // The "luaDownload" analytics events the host was sent since the last call.
    static int downloadEvents() {
        std::stringstream calls(JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"));
        int n = 0;
        for (std::string call; std::getline(calls, call);) n += call == "febricTriggeringEvent|luaDownload||||";
        return n;
    }

    static PackZip fullPack(const std::string& mark) {
        return PackZip()
            .add("lua/")
            .add("lua/main.lua", "-- main " + mark)
            .add("lua/luaVersion.bin", "7\nfiles=a,b\nnoticeFiles=n.lua\n")
            .add("lua/a.lua", "-- a " + mark)
            .add("lua/b.lua", "-- b " + mark);
    }
    // Serves the full pack of version and logs in announcing it with the given digest (its own
    // when empty).
    std::string offer(const std::string& version, const PackZip& zip, const std::string& digest = "") {
        const std::string md5 = serve("/hvr/lua_v3/lua_" + version + ".zip", zip);
        logIn({{"luaVersion_v3", version}, {"luaCode_v3", digest.empty() ? md5 : digest}});
        return md5;
    }
    // The pack as installed by an earlier run: the version file, the scripts, the versions.
    void installed(const std::string& version, const std::string& versionFile) {
        writeFile(writableDir + "lua/luaVersion.bin", versionFile);
        writeFile(writableDir + "lua/a.lua", "-- a old");
        writeFile(writableDir + "lua/b.lua", "-- b old");
        logIn({{"luaVersion_v3", version}, {"luaCode_v3", std::string(32, 'c')}});
        lua()->clientVersion = version;
    }
    // Steps frames until the job has ended and its finish steps have run.
    static bool settle() {
        return pumpUntilDelivered([] { return !lua()->isDownloading; }) && (pumpFrames(150), true);
    }

    PostLog* posts = nullptr;
};

// Without an announced pack every check answers false and nothing is fetched.
TEST_F(LuaPackTest, NoPackAnnouncedSwitchesLuaOff) {
    HVRActivityEventObj* activity = HVRActivityEventObj::create();
    activity->type = 6;
    activity->id = "9";
    for (const char* version : {"0.0.0", ""}) {
        SCOPED_TRACE(version);
        lua()->luaVersionV3 = version;
        EXPECT_FALSE(lua()->isLuaOpen());
        EXPECT_FALSE(lua()->checkLuaValid("5", std::string(32, 'a')));
        EXPECT_FALSE(lua()->checkActLuaValid(activity));
        EXPECT_FALSE(lua()->isDownloading);
    }
    // A version without a digest to check its zip against is not fetched either.
    logIn({{"luaVersion_v3", "1.0.60"}, {"luaCode_v3", ""}});
    EXPECT_TRUE(lua()->isLuaOpen());
    EXPECT_FALSE(lua()->checkUpdate());
    lua()->resetVersionAndUpdate();
    EXPECT_FALSE(lua()->isDownloading);
    pumpFrames(5);
    EXPECT_TRUE(server.webRequests().empty());
}

TEST_F(LuaPackTest, TheAnnouncedPackIsFetchedCheckedAndInstalled) {
    offer("1.0.60", fullPack("v60"));
    EXPECT_FALSE(lua()->checkLuaValid("5", std::string(32, 'a')));
    EXPECT_TRUE(lua()->isDownloading);
    EXPECT_EQ(lua()->downloadKind, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(readFile(writableDir + "lua/main.lua"), "-- main v60");
    EXPECT_EQ(lua()->clientVersion, "1.0.60");
    EXPECT_EQ(stored("lua_client_version"), "1.0.60");
    EXPECT_EQ(stored("lua_downloaded_version"), "");
    EXPECT_EQ(lua()->downloadKind, 0);
    EXPECT_FALSE(exists(writableDir + "luaTmp.zip"));
    EXPECT_EQ(posts->count(notice::kGoldExchangeChange), 1);
    EXPECT_EQ(downloadEvents(), 1);
    // The version file is rewritten with its entries in name order.
    EXPECT_EQ(readFile(writableDir + "lua/luaVersion.bin"), "7\nfiles=a,b\nnoticeFiles=n.lua\n");
    EXPECT_TRUE(lua()->checkLuaFiles());
    EXPECT_TRUE(lua()->canTranslate());
    EXPECT_EQ(requestsFor("/hvr/lua_v3/lua_1.0.60.zip"), 1);
}

// A pack that does not match the login's digest, or that climbs out of the writable folder,
// installs nothing; the job ends, nothing is recorded, and the next check asks again.
TEST_F(LuaPackTest, ABadPackInstallsNothingAndTheNextCheckAsksAgain) {
    struct Case {
        const char* what;
        PackZip zip;
        bool wrongDigest;
        int downloadEvents;  ///< a zip that matched its digest counts as downloaded, then fails to unpack
    };
    const Case cases[] = {
        {"digest", fullPack("bad"), true, 0},
        {"climbs out", fullPack("evil").add("../evil", "x"), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(writableDir + "lua/main.lua", "-- main old");
        const std::string path = "/hvr/lua_v3/lua_1.0.61.zip";
        const int before = requestsFor(path);
        offer("1.0.61", c.zip, c.wrongDigest ? std::string(32, 'e') : "");
        EXPECT_TRUE(lua()->checkUpdate());
        ASSERT_TRUE(settle());
        EXPECT_FALSE(lua()->isDownloading);
        EXPECT_EQ(lua()->downloadKind, 0);
        EXPECT_EQ(readFile(writableDir + "lua/main.lua"), "-- main old");
        EXPECT_FALSE(exists(writableDir + "../evil"));
        EXPECT_FALSE(exists(writableDir + "luaTmp.zip"));
        EXPECT_EQ(lua()->clientVersion, "");
        EXPECT_EQ(stored("lua_client_version"), "");
        // Only a zip that matched its digest is recorded as downloaded.
        EXPECT_EQ(stored("lua_downloaded_version"), "");
        EXPECT_EQ(downloadEvents(), c.downloadEvents);
        EXPECT_EQ(posts->count(), 0);
        EXPECT_TRUE(lua()->checkUpdate());
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsFor(path), before + 2);
        downloadEvents();
    }
}

TEST_F(LuaPackTest, AStalledDownloadTimesOutAndTheNextCheckRetries) {
    offer("1.0.62", fullPack("v62"));
    server.setWebStall("/hvr/lua_v3/lua_1.0.62.zip", 4000);
    lua()->setPackStallSeconds(1);
    EXPECT_TRUE(lua()->checkUpdate());
    ASSERT_TRUE(pumpUntilDelivered([] { return !lua()->isDownloading; }));
    EXPECT_EQ(lua()->clientVersion, "");
    EXPECT_FALSE(exists(writableDir + "lua/main.lua"));
    server.setWebStall("/hvr/lua_v3/lua_1.0.62.zip", 0);
    EXPECT_TRUE(lua()->checkUpdate());
    ASSERT_TRUE(settle());
    EXPECT_EQ(lua()->clientVersion, "1.0.62");
    EXPECT_EQ(readFile(writableDir + "lua/main.lua"), "-- main v62");
}

// A zip an earlier run fetched and checked is only unpacked; one that no longer matches is deleted
// and fetched anew.
TEST_F(LuaPackTest, AZipLeftByAnEarlierRun) {
    const std::string md5 = offer("1.0.63", fullPack("v63"));
    fullPack("v63").writeTo(writableDir + "luaTmp.zip");
    lua()->downloadedVersion = "1.0.63";
    EXPECT_TRUE(lua()->checkUpdate());
    ASSERT_TRUE(settle());
    EXPECT_EQ(lua()->clientVersion, "1.0.63");
    EXPECT_EQ(requestsFor("/hvr/lua_v3/lua_1.0.63.zip"), 0);
    EXPECT_EQ(downloadEvents(), 0);

    offer("1.0.64", fullPack("v64"));
    writeFile(writableDir + "luaTmp.zip", "damaged");
    lua()->downloadedVersion = "1.0.64";
    EXPECT_TRUE(lua()->checkUpdate());
    ASSERT_TRUE(settle());
    EXPECT_EQ(lua()->clientVersion, "1.0.64");
    EXPECT_EQ(requestsFor("/hvr/lua_v3/lua_1.0.64.zip"), 1);
    EXPECT_EQ(readFile(writableDir + "lua/main.lua"), "-- main v64");
}

// A layout a pack brings, loaded by name through the Lua folder's search path, then replaced by the
// next version's pack (same size, moved in the same second): the next load reads the new file.
TEST_F(LuaPackTest, ALayoutTheNextPackReplacesIsReadAnew) {
    lua()->addLuaPath();
    struct Version {
        const char* version;
        const char* mark;
    };
    const Version versions[] = {{"1.0.70", "first"}, {"1.0.71", "other"}, {"1.0.72", "third"}};
    for (const Version& v : versions) {
        SCOPED_TRACE(v.version);
        const std::string layout =
            std::string(R"({"root": {"class": "Node", "name": ")") + v.mark + R"(", "children": [{"class": "Node"}]}})";
        offer(v.version, fullPack(v.mark).add("lua/ccbi/PackPanel.ccbi", layout));
        EXPECT_TRUE(lua()->checkUpdate());
        ASSERT_TRUE(settle());
        ASSERT_EQ(lua()->clientVersion, v.version);
        for (int load = 0; load < 2; ++load) {
            Node* root = CCBLoadFile("PackPanel.ccbi", nullptr, nullptr, false);
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->getName(), v.mark);
        }
    }
}

// A per-view pack of store view type 5: its scripts replace the installed ones only when its
// "pack/version.bin" is newer than the version file's first line.
TEST_F(LuaPackTest, APerViewPackReplacesScriptsWhenNewer) {
    struct Case {
        const char* packVersion;
        const char* script;
        const char* firstLine;
    };
    const Case cases[] = {{"8", "-- a new", "8"}, {"6", "-- a old", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packVersion);
        installed("1.0.65", "7\nfiles=a,b\nnoticeFiles=n.lua\n");
        lua()->md5Info.clear();
        PackZip pack;
        pack.add("lua/pack/version.bin", c.packVersion).add("lua/pack/a.lua", "-- a new");
        for (const std::string& file : storeViewFiles("5")) pack.add(file, "view");
        const std::string md5 = referenceMd5(pack.bytes());
        server.setWebFile("/hvr/lua_v3/lua_5_" + md5 + ".zip", pack.bytes());
        EXPECT_FALSE(lua()->checkLuaValid("5", md5));
        EXPECT_EQ(lua()->downloadKind, 2);
        ASSERT_TRUE(settle());
        EXPECT_EQ(readFile(writableDir + "lua/a.lua"), c.script);
        EXPECT_EQ(readFile(writableDir + "lua/b.lua"), "-- b old");
        EXPECT_EQ(readFile(writableDir + "lua/luaVersion.bin"),
                  std::string(c.firstLine) + "\n5=" + md5 + "\nfiles=a,b\nnoticeFiles=n.lua\n");
        EXPECT_FALSE(exists(writableDir + "lua/pack/version.bin"));
        EXPECT_EQ(exists(writableDir + "lua/pack"), std::string(c.packVersion) == "6");
        // The installed full pack is not changed, and the view may now be built by Lua.
        EXPECT_EQ(lua()->clientVersion, "1.0.65");
        EXPECT_TRUE(lua()->checkLuaValid("5", md5));
        EXPECT_EQ(lua()->viewPackName, "");
        std::filesystem::remove_all(writableDir + "lua");
    }
}

// The questions asked before a store view or an activity is built by Lua.
TEST_F(LuaPackTest, ChecksBeforeLuaContentIsUsed) {
    installed("1.0.66", "7\nfiles=a,b\n5=" + std::string(32, 'd') + "\n");
    for (const std::string& file : storeViewFiles("5")) writeFile(writableDir + file, "view");
    const std::string digest(32, 'd');
    EXPECT_TRUE(lua()->checkLuaValid("5", digest));
    // Native types, empty or unsafe names are never Lua views.
    for (const char* type : {"1", "2", "new_recharge", "month", "throne", "equip", "", "../5", "5/x"}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(lua()->checkLuaValid(type, digest));
    }
    EXPECT_FALSE(lua()->checkLuaValid("5", ""));
    EXPECT_FALSE(lua()->isDownloading);

    HVRActivityEventObj* activity = HVRActivityEventObj::create();
    activity->type = 6;
    activity->id = "9";
    for (const char* file : {"lua/ccbi/Activity9AdLuaCell.ccbi", "lua/resources/activity_9.plist",
                             "lua/resources/activity_9.pvr.ccz"})
        writeFile(writableDir + file, "x");
    EXPECT_TRUE(lua()->checkActLuaValid(activity));
    activity->type = 5;
    EXPECT_FALSE(lua()->checkActLuaValid(activity));
    activity->type = 6;
    activity->id = "../9";
    EXPECT_FALSE(lua()->checkActLuaValid(activity));
    EXPECT_FALSE(lua()->isDownloading);

    // A script of "files" gone: the whole pack is fetched again.
    std::remove((writableDir + "lua/b.lua").c_str());
    activity->id = "9";
    EXPECT_FALSE(lua()->checkActLuaValid(activity));
    EXPECT_TRUE(lua()->isDownloading);
    EXPECT_EQ(lua()->clientVersion, "");

    writeFile(writableDir + "lua/skeleton/hero.atlas", "a");
    EXPECT_FALSE(lua()->checkSkeletonFile("hero"));
    writeFile(writableDir + "lua/skeleton/hero.json", "j");
    EXPECT_TRUE(lua()->checkSkeletonFile("hero"));
}

TEST_F(LuaPackTest, CanTranslate) {
    struct Case {
        const char* version;
        bool can;
    };
    const Case cases[] = {{"1.0.53", true}, {"1.2.0", true}, {"2.0.0", true},
                          {"1.0.52", false}, {"1.0", false}, {"0.9.99", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        lua()->luaVersionV3 = c.version;
        lua()->clientVersion = c.version;
        EXPECT_EQ(lua()->canTranslate(), c.can);
    }
    // Only the installed pack counts, and only while no job runs.
    lua()->luaVersionV3 = "1.0.54";
    lua()->clientVersion = "1.0.53";
    EXPECT_FALSE(lua()->canTranslate());
    lua()->clientVersion = "1.0.54";
    lua()->isDownloading = true;
    EXPECT_FALSE(lua()->canTranslate());
    lua()->isDownloading = false;
}

TEST_F(LuaPackTest, VersionNumbersOfFiles) {
    struct Case {
        const char* text;
        int number;
    };
    const Case cases[] = {{"8", 8}, {"8\nfiles=a", 8}, {"12\r\n", 12}, {"", 0}, {"x1", 0}, {"99999999999", INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(writableDir + "v.bin", c.text);
        EXPECT_EQ(HVRLuaController::getVersionData(writableDir + "v.bin"), c.number);
    }
    EXPECT_EQ(HVRLuaController::getVersionData(writableDir + "missing.bin"), 0);
}

// The stored versions are what a new run starts from.
TEST_F(LuaPackTest, StoredVersionsAreReadAtStart) {
    UserDefault::getInstance()->setStringForKey("lua_client_version", "1.0.70");
    UserDefault::getInstance()->setStringForKey("lua_downloaded_version", "1.0.71");
    EXPECT_EQ(lua()->clientVersion, "1.0.70");
    EXPECT_EQ(lua()->downloadedVersion, "1.0.71");
}

// A pack holding anything outside "lua/" (the key-value store, a texture or configuration file)
// is refused whole: nothing of it lands, nothing is recorded, its zip goes and the reason is logged.
TEST_F(LuaPackTest, APackOutOfItsPlaceInstallsNothing) {
    struct Case {
        const char* entry;
        const char* content;
    };
    const Case cases[] = {
        {"UserDefault.json", "{\"lua_client_version\":\"9.9.9\"}"},
        {"dresource/goods.plist", "frames"},
        {"text_en.ini", "[text]\n100=evil\n"},
    };
    std::vector<std::string> log;
    setLogSink([&log](const std::string& line) { log.push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        log.clear();
        writeFile(writableDir + "lua/main.lua", "-- main old");
        offer("1.0.65", fullPack("evil").add(c.entry, c.content));
        EXPECT_TRUE(lua()->checkUpdate());
        ASSERT_TRUE(settle());
        EXPECT_EQ(readFile(writableDir + "lua/main.lua"), "-- main old");
        EXPECT_EQ(readFile(writableDir + "UserDefault.json").find("9.9.9"), std::string::npos);
        if (std::string(c.entry) != "UserDefault.json") {
            EXPECT_FALSE(exists(writableDir + c.entry));
        }
        EXPECT_FALSE(exists(writableDir + "luaTmp.zip"));
        EXPECT_EQ(lua()->clientVersion, "");
        EXPECT_EQ(stored("lua_client_version"), "");
        EXPECT_EQ(stored("lua_downloaded_version"), "");
        bool logged = false;
        for (const std::string& line : log) logged = logged || line.find(c.entry) != std::string::npos;
        EXPECT_TRUE(logged);
    }
    setLogSink(nullptr);
}

// An announced version that is not a plain version names no address: nothing is fetched.
TEST_F(LuaPackTest, ABadVersionFetchesNothing) {
    const std::string digest = std::string(32, 'a');
    for (const std::string& version : badVersions()) {
        SCOPED_TRACE(version.substr(0, 40));
        logIn({{"luaVersion_v3", version}, {"luaCode_v3", digest}});
        // The reader keeps the last version when an empty one comes.
        lua()->luaVersionV3 = version;
        EXPECT_FALSE(lua()->checkUpdate());
        lua()->startDownload();
        EXPECT_FALSE(lua()->isDownloading);
        pumpFrames(5);
    }
    EXPECT_TRUE(server.webRequests().empty());
    // A plain version is fetched as before.
    offer("1.0.66", fullPack("v66"));
    EXPECT_TRUE(lua()->checkUpdate());
    ASSERT_TRUE(settle());
    EXPECT_EQ(readFile(writableDir + "lua/main.lua"), "-- main v66");
}

}  // namespace
