#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRDynamicResourceController.h"
#include "Ext/HVRPackNotifications.h"
#include "packs/PackFixture.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

class TexturePackTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        posts = new PostLog({notice::kDynamicDownloadFinish});
    }
    void TearDown() override {
        posts->release();
        PackTest::TearDown();
    }

    static HVRDynamicResourceController* packs() { return HVRDynamicResourceController::getInstance(); }
    static std::string stored(const std::string& key) { return UserDefault::getInstance()->getStringForKey(key.c_str()); }

    static PackZip goodsPack(const std::string& mark) {
        return PackZip()
            .add("dresource/")
            .add("dresource/goods.plist", "frames " + mark)
            .add("dresource/_alpha_goods.pkm", "texture " + mark)
            .add("dresource/_alpha_goods_alpha.pkm", "alpha " + mark);
    }
    // Steps frames until no request is served any more.
    static bool settle() {
        return pumpUntilDelivered([] { return !packs()->isDownloading() && packs()->getQueue().empty(); });
    }

    PostLog* posts = nullptr;
};

TEST_F(TexturePackTest, AnInstalledVersionWithItsFilesAnswersTrueAndQueuesNothing) {
    writeFile(writableDir + "dresource/goods.plist", "f");
    writeFile(writableDir + "dresource/_alpha_goods.pkm", "t");
    writeFile(writableDir + "dresource/_alpha_goods_alpha.pkm", "a");
    UserDefault::getInstance()->setStringForKey("DRVersion_client_goods", "3");
    EXPECT_TRUE(packs()->hasVersionTypeResource("goods", "3", 10, "whatever"));
    EXPECT_TRUE(packs()->getQueue().empty());
    EXPECT_FALSE(packs()->isDownloading());
    // With a file missing the same version is fetched again.
    std::remove((writableDir + "dresource/_alpha_goods_alpha.pkm").c_str());
    EXPECT_FALSE(packs()->hasVersionTypeResource("goods", "3", 10, "whatever"));
    EXPECT_EQ(packs()->getQueue().size(), 1u);
}

TEST_F(TexturePackTest, APackByVersionIsFetchedCheckedAndInstalled) {
    const std::string md5 = serve("/hvr/lua/dr_goods4_android.zip", goodsPack("v4"));
    UserDefault::getInstance()->setStringForKey("DRVersion_client_goods", "3");
    EXPECT_FALSE(packs()->hasVersionTypeResource("goods", "4", 10, md5));
    // A second request while the first is queued adds nothing.
    EXPECT_FALSE(packs()->hasVersionTypeResource("goods", "4", 10, md5));
    ASSERT_EQ(packs()->getQueue().size(), 1u);
    EXPECT_EQ(packs()->getCurrent().clientVersion, "3");
    ASSERT_TRUE(settle());
    EXPECT_EQ(readFile(writableDir + "dresource/goods.plist"), "frames v4");
    EXPECT_EQ(readFile(writableDir + "dresource/_alpha_goods_alpha.pkm"), "alpha v4");
    EXPECT_EQ(stored("DRVersion_client_goods"), "4");
    EXPECT_EQ(stored("DRVersion_download_goods"), "");
    EXPECT_FALSE(exists(writableDir + "goodstmp.zip"));
    EXPECT_EQ(posts->count(notice::kDynamicDownloadFinish), 1);
    EXPECT_EQ(requestsFor("/hvr/lua/dr_goods4_android.zip"), 1);
    EXPECT_TRUE(packs()->hasVersionTypeResource("goods", "4", 10, md5));
}

// A pack whose digest does not match, or that holds a name climbing out of the writable folder,
// installs nothing: the old files and the installed version stay, the queue moves on.
TEST_F(TexturePackTest, ABadPackInstallsNothingAndTheQueueMovesOn) {
    writeFile(writableDir + "dresource/goods.plist", "frames v3");
    UserDefault::getInstance()->setStringForKey("DRVersion_client_goods", "3");
    serve("/hvr/lua/dr_goods4_android.zip", goodsPack("v4"));
    const std::string evil =
        serve("/hvr/lua/dr_monster2_android.zip", PackZip().add("dresource/World_3.atlas", "a").add("../evil", "x"));
    const std::string good = serve("/hvr/lua/dr_icons1_android.zip", PackZip().add("dresource/icons.plist", "i"));
    packs()->hasVersionTypeResource("goods", "4", 10, std::string(32, 'f'));
    packs()->hasVersionTypeResource("monster", "2", 10, evil);
    packs()->hasNameTypeResource("icons", 10, "1");  // by name the version text is the digest: "1" is none
    packs()->hasVersionTypeResource("icons", "1", 10, good);  // queued already: nothing added
    EXPECT_EQ(packs()->getQueue().size(), 3u);
    ASSERT_TRUE(settle());
    EXPECT_EQ(readFile(writableDir + "dresource/goods.plist"), "frames v3");
    EXPECT_FALSE(exists(writableDir + "dresource/World_3.atlas"));
    EXPECT_FALSE(exists(writableDir + "../evil"));
    EXPECT_FALSE(exists(writableDir + "dresource/icons.plist"));
    EXPECT_EQ(stored("DRVersion_client_goods"), "3");
    EXPECT_EQ(stored("DRVersion_client_monster"), "");
    EXPECT_EQ(posts->count(), 0);
    EXPECT_EQ(requestsFor("/hvr/lua/dr_goods4_android.zip"), 1);
    EXPECT_EQ(requestsFor("/hvr/lua/dr_monster2_android.zip"), 1);
    EXPECT_EQ(requestsFor("/hvr/lua/dr_icons1_android.zip"), 1);
    // A failed request is asked for again the next time.
    EXPECT_FALSE(packs()->hasVersionTypeResource("icons", "1", 10, good));
    ASSERT_TRUE(settle());
    EXPECT_EQ(readFile(writableDir + "dresource/icons.plist"), "i");
    EXPECT_EQ(posts->count(notice::kDynamicDownloadFinish), 1);
}

TEST_F(TexturePackTest, APackByNameIsCheckedAgainstItsVersionTextAndPostsItsName) {
    PackZip monster = PackZip()
                          .add("dresource/World_3.atlas", "atlas")
                          .add("dresource/_alpha_World_3.pkm", "t")
                          .add("dresource/_alpha_World_3_alpha.pkm", "a");
    const std::string md5 = referenceMd5(monster.bytes());
    server.setWebFile("/hvr/lua/dr_monster" + md5 + "_android.zip", monster.bytes());
    EXPECT_FALSE(packs()->checkResourceFile("monster"));
    EXPECT_FALSE(packs()->hasNameTypeResource("monster", 10, md5));
    ASSERT_TRUE(settle());
    // The monster pack's files are the World_3 ones.
    EXPECT_TRUE(packs()->checkResourceFile("monster"));
    EXPECT_FALSE(exists(writableDir + "dresource/monster.plist"));
    EXPECT_TRUE(packs()->hasNameTypeResource("monster", 10, md5));
    ASSERT_EQ(posts->count(notice::kDynamicDownloadFinish), 1);
    // By name no version is stored.
    EXPECT_EQ(stored("DRVersion_client_monster"), "");
    EXPECT_FALSE(exists(writableDir + "monstertmp.zip"));
}

TEST_F(TexturePackTest, WithoutRoomNothingIsFetched) {
    const std::string md5 = serve("/hvr/lua/dr_goods4_android.zip", goodsPack("v4"));
    setFreeSpace(5);
    // The start's own check drops the request at once.
    EXPECT_FALSE(packs()->hasVersionTypeResource("goods", "4", 10, md5));
    EXPECT_TRUE(packs()->getQueue().empty());
    EXPECT_FALSE(packs()->isDownloading());
    // A version downloaded earlier but not installed needs the room before it is even queued.
    UserDefault::getInstance()->setStringForKey("DRVersion_download_goods", "4");
    EXPECT_FALSE(packs()->hasVersionTypeResource("goods", "4", 10, md5));
    EXPECT_TRUE(packs()->getQueue().empty());
    pumpFrames(10);
    EXPECT_EQ(requestsFor("/hvr/lua/dr_goods4_android.zip"), 0);
}

// The controller may go while its worker runs: the worker is stopped and nothing it would have
// handed over runs afterwards.
TEST_F(TexturePackTest, PurgedWhileFetching) {
    const std::string md5 = serve("/hvr/lua/dr_goods4_android.zip", goodsPack("v4"));
    server.setWebStall("/hvr/lua/dr_goods4_android.zip", 300);
    packs()->hasVersionTypeResource("goods", "4", 10, md5);
    ASSERT_TRUE(packs()->isDownloading());
    resetSingletons();
    pumpFrames(120);
    EXPECT_EQ(stored("DRVersion_client_goods"), "");
    EXPECT_FALSE(exists(writableDir + "dresource/goods.plist"));
}

// A texture pack holding anything outside "dresource/" is refused whole; its zip goes and the
// queue moves on.
TEST_F(TexturePackTest, APackOutOfItsPlaceInstallsNothing) {
    const char* const strays[] = {"UserDefault.json", "lua/main.lua", "text_en.ini"};
    int version = 10;
    for (const char* stray : strays) {
        SCOPED_TRACE(stray);
        writeFile(writableDir + "lua/main.lua", "-- main old");
        const std::string v = std::to_string(version++);
        const std::string md5 = serve("/hvr/lua/dr_goods" + v + "_android.zip", goodsPack("evil").add(stray, "evil"));
        EXPECT_FALSE(packs()->hasVersionTypeResource("goods", v, 10, md5));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(exists(writableDir + "dresource/goods.plist"));
        EXPECT_EQ(readFile(writableDir + "lua/main.lua"), "-- main old");
        EXPECT_NE(readFile(writableDir + "UserDefault.json"), "evil");
        EXPECT_FALSE(exists(writableDir + "goodstmp.zip"));
        EXPECT_EQ(stored("DRVersion_client_goods"), "");
    }
    EXPECT_EQ(posts->count(notice::kDynamicDownloadFinish), 0);
}

// A name or version that is not plain names no address: nothing is queued or fetched.
TEST_F(TexturePackTest, ABadVersionOrNameFetchesNothing) {
    const std::string digest = std::string(32, 'a');
    for (const std::string& version : badVersions()) {
        SCOPED_TRACE(version.substr(0, 40));
        EXPECT_FALSE(packs()->hasVersionTypeResource("goods", version, 10, digest));
        EXPECT_FALSE(packs()->hasNameTypeResource("monster", 10, version));
    }
    const std::vector<std::string> names = {"../goods", "", "goods/x", "goods?x=1", std::string(200, 'g')};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 40));
        EXPECT_FALSE(packs()->hasVersionTypeResource(name, "4", 10, digest));
        EXPECT_FALSE(packs()->hasNameTypeResource(name, 10, digest));
    }
    EXPECT_TRUE(packs()->getQueue().empty());
    EXPECT_FALSE(packs()->isDownloading());
    pumpFrames(10);
    EXPECT_TRUE(server.webRequests().empty());
}

}  // namespace
