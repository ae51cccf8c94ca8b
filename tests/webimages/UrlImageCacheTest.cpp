/*
 * Follows web pictures from their address to the screen: HVRUrlImageCache downloads them, keeps
 * them as files and answers waiting callbacks, while LoadWebImg, HVRHeadImgNode and FlyHintNew
 * show the result. A development server on loopback plays the web side; tests upload a picture to
 * it or script its answer, and its request log tells whether a download took place. Downloads are
 * answered while frames are pumped, whereas a valid cache file answers within the call itself.
 * Tests therefore ask, pump until the answer is there, and then compare answers, files and request
 * counts.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRUrlImage.h"
#include "Ext/HVRUrlImageCache.h"
#include "Ext/LoadWebImg.h"
#include "controller/HVRUploadImageController.h"
#include "model/HVRClock.h"
#include "support/EngineTest.h"
#include "support/LoopbackWeb.h"
#include "support/Pictures.h"
#include "support/Pump.h"
#include "view/guiExt/FlyHintNew.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

namespace {

// Receives the cache's answers: the path, or "null" for a failure, in the order they came.
class Asker : public Ref {
public:
    void onImage(Ref* object) {
        // The cast gives null both for a null object and for one that is not a String, so either
        // is recorded as a failure.
        auto* path = dynamic_cast<String*>(object);
        answers.push_back(path ? path->getString() : "null");
    }
    // The asker itself is the target, which is what cancelImageLoad is given to find the callback.
    // Each call makes a new callback, so one asker can wait several times for the same address.
    CallFuncO* callback() { return CallFuncO::create(this, &Asker::onImage, nullptr); }
    std::vector<std::string> answers;
};

// Binary mode keeps the bytes as stored, so pictures compare exactly. A file that cannot be opened
// reads as an empty text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

// Sets a file's modification time.
void touchFile(const std::string& path, int64_t seconds) {
    struct utimbuf times {};
    times.actime = static_cast<time_t>(seconds);
    times.modtime = static_cast<time_t>(seconds);
    // A fatal assertion leaves only the function it stands in, so after a failure here the calling
    // test still goes on.
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

// The cache against the development server's picture route on loopback.
class UrlImageCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The server has to be running before the next line, which builds the picture address from
        // its port.
        ASSERT_TRUE(server.startWeb(0));
        HVRUploadImageController::shared()->picServerUrl = "http://127.0.0.1:" + std::to_string(server.webPort()) + "/";
        // 1 turns custom pictures on; with 0 the head-image node loads nothing.
        HVRUploadImageController::shared()->setUploadImageFlag(1);
        // Made with new and not autoreleased, so each asker keeps one reference of its own until
        // TearDown releases it.
        for (Asker*& asker : askers) asker = new Asker();
    }
    void TearDown() override {
        // The engine goes down while the askers are still alive, so they outlast what it holds.
        EngineTest::TearDown();
        for (Asker* asker : askers) asker->release();
        // Takes back a time set with setDeviceTime, which would otherwise carry over into later
        // tests.
        HVRClock::useSystemClock();
        server.stop();
    }

    // Uploads a picture file as the head-picture upload does; its address is returned.
    std::string upload(const std::string& uid, int version, const std::string& bytes) {
        const std::string file = writableDir + "upload-" + uid;
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the transfer reads the file.
        std::ofstream(file, std::ios::binary) << bytes;
        network::HttpTransferRequest request;
        request.method = "POST";
        request.url = "http://127.0.0.1:" + std::to_string(server.webPort()) + "/newupload.php?uid=" + uid +
                      "&pvr=" + std::to_string(version);
        request.uploadFile = file;
        // The response is checked before returning, so the upload is over when a test gets the
        // address. A fatal ASSERT would not compile here, as it returns without a value.
        EXPECT_EQ(network::performHttpTransfer(nullptr, request).responseCode, 200);
        return HVRCommonUtils::getCustomPicUrl(uid, version);
    }
    size_t picturesServed() const {
        size_t count = 0;
        // rfind starting at position 0 can match only there, so this is a prefix test. Requests
        // count whatever their answer was, including a 404; uploads go to another path and do not.
        for (const DevServer::WebRequest& request : server.webRequests())
            if (request.path.rfind("/HVRUploads/", 0) == 0) ++count;
        return count;
    }
    static HVRUrlImageCache* cache() { return HVRUrlImageCache::shared(); }
    // Counts answers over the asker's whole life, so after a first answer the next one is awaited
    // with 2. The result tells whether they came and has to be asserted.
    static bool answered(Asker* asker, size_t count) {
        return pumpUntilDelivered([asker, count] { return asker->answers.size() >= count; });
    }

    DevServer server;
    Asker* askers[3] = {};
};

TEST_F(UrlImageCacheTest, AskersOfOneAddressShareOneDownloadAndItsCacheFile) {
    const std::string picture = pictures::jpeg(64, 64);
    const std::string url = upload("u1", 3, picture);
    EXPECT_EQ(url, "http://127.0.0.1:" + std::to_string(server.webPort()) + "/HVRUploads/u1_3.jpg");
    // Both asks are made before a frame is pumped, so the second finds the first download still
    // running and joins it.
    cache()->loadImageAsync(url, askers[0]->callback());
    cache()->loadImageAsync(url, askers[1]->callback());
    EXPECT_NE(cache()->getLoader(url), nullptr);
    EXPECT_EQ(cache()->waitingCount(url), 2u);
    // Only the later asker is awaited; the first is checked afterwards without more pumping, which
    // relies on answers going out in the order of asking.
    ASSERT_TRUE(answered(askers[1], 1));

    // The file name is a hash of the whole address. A new picture version has a new address and so
    // a file of its own.
    const std::string path = writableDir + "cache_" + HVRCommonUtils::md5Hex(url);
    EXPECT_EQ(cache()->getCachePath(url), path);
    EXPECT_EQ(askers[0]->answers, std::vector<std::string>{path});
    EXPECT_EQ(askers[1]->answers, std::vector<std::string>{path});
    EXPECT_EQ(picturesServed(), 1u);
    EXPECT_EQ(readFile(path), picture);
    // Loader and waiting list are gone once the answers are out, so the next ask is decided by the
    // file alone.
    EXPECT_EQ(cache()->getLoader(url), nullptr);
    EXPECT_EQ(cache()->waitingCount(url), 0u);

    // Now at once from the file.
    cache()->loadImageAsync(url, askers[2]->callback());
    // Checked without pumping a frame, which shows that the answer came during the call.
    EXPECT_EQ(askers[2]->answers, std::vector<std::string>{path});
    EXPECT_EQ(picturesServed(), 1u);
    // Without a callback there is nobody to answer, and the call must simply return. With one, an
    // empty address is answered with null at once.
    cache()->loadImageAsync("", nullptr);
    cache()->loadImageAsync("", askers[2]->callback());
    EXPECT_EQ(askers[2]->answers.back(), "null");
}

TEST_F(UrlImageCacheTest, ACacheFileServesForThreeDaysAndNotOneSecondMore) {
    const std::string url = upload("u2", 1, pictures::png(8, 8));
    const std::string path = cache()->getCachePath(url);
    // A fixed clock makes file ages exact to the second. The limit is 3 x 86400 = 259200 seconds:
    // a file of exactly that age is served, one of 259201 is not.
    const int64_t now = 1700000000;
    HVRClock::setDeviceTime(now);
    // The planted file is a 4x4 picture while the server holds an 8x8 one, so the bytes on disk
    // tell later whether a download replaced it.
    std::ofstream(path, std::ios::binary) << pictures::png(4, 4);

    touchFile(path, now - 259200);
    EXPECT_FALSE(cache()->isCacheExpired(path));
    cache()->loadImageAsync(url, askers[0]->callback());
    EXPECT_EQ(askers[0]->answers, std::vector<std::string>{path});
    EXPECT_EQ(picturesServed(), 0u);

    touchFile(path, now - 259201);
    EXPECT_TRUE(cache()->isCacheExpired(path));
    cache()->loadImageAsync(url, askers[1]->callback());
    // No frame has run yet, so the empty list shows that the expired file was not handed out while
    // its replacement is on the way.
    EXPECT_TRUE(askers[1]->answers.empty());
    ASSERT_TRUE(answered(askers[1], 1));
    EXPECT_EQ(askers[1]->answers, std::vector<std::string>{path});
    EXPECT_EQ(picturesServed(), 1u);
    EXPECT_EQ(readFile(path), pictures::png(8, 8));

    // A file beyond the size limit is no picture of the cache.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(HVRUrlImage::kMaxImageBytes + 1, 'x');
    // The file is made new again, which leaves its size as the only reason to refuse it.
    touchFile(path, now);
    EXPECT_FALSE(cache()->initWithCache(url));
    // With useCache off, even a proper picture file within the size limit is not taken.
    cache()->useCache = false;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << pictures::png(4, 4);
    EXPECT_FALSE(cache()->initWithCache(url));
}

TEST_F(UrlImageCacheTest, AFailedDownloadAnswersEveryAskerNullOnceKeepsNoFileAndIsTriedAgain) {
    const std::string good = pictures::png(16, 16);
    const std::string jpeg = pictures::jpeg(16, 16);
    // Status 200 alone is not enough: the body must be a complete picture within the size limit,
    // and a good picture under status 500 is refused too. Dropping one byte of the JPEG already
    // breaks its two-byte end marker. The oversized body begins with a valid PNG, so a check of
    // its start alone would let it through.
    const struct {
        const char* name;
        int status;        ///< scripted answer; 0: the route's own (nothing was uploaded: 404)
        std::string body;
    } cases[] = {
        {"not found", 0, ""},
        {"a truncated PNG", 200, good.substr(0, good.size() - 20)},
        {"a truncated JPEG", 200, jpeg.substr(0, jpeg.size() - 1)},
        {"a web page", 200, "<html>maintenance</html>"},
        {"an empty body", 200, ""},
        {"a server error with a picture", 500, good},
        {"an oversized picture", 200, good + std::string(HVRUrlImage::kMaxImageBytes, '\0')},
    };
    // Each case uses the next version and so an address of its own; no file left by an earlier
    // case can answer for it.
    int version = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = HVRCommonUtils::getCustomPicUrl("u3", version);
        // The address above is built before version is increased here, so both name the same
        // picture. In the other order the scripted answer would belong to a different address.
        const std::string path = "/HVRUploads/u3_" + std::to_string(version++) + ".jpg";
        if (c.status) server.setWebAnswer(path, c.status, c.body);
        // New askers for each case, because the comparisons below expect a list that starts empty.
        Asker* first = new Asker();
        Asker* second = new Asker();
        cache()->loadImageAsync(url, first->callback());
        cache()->loadImageAsync(url, second->callback());
        ASSERT_TRUE(answered(second, 1));
        // Gives a second answer to the same ask time to arrive; the exact list comparison would
        // then fail.
        pumpFrames(3);
        EXPECT_EQ(first->answers, std::vector<std::string>{"null"});
        EXPECT_EQ(second->answers, std::vector<std::string>{"null"});
        EXPECT_FALSE(exists(cache()->getCachePath(url)));
        EXPECT_EQ(cache()->getLoader(url), nullptr);

        // A later ask goes to the server again.
        server.setWebAnswer(path, 200, good);
        // Taken after the failed download, so only the new attempt adds to it.
        const size_t before = picturesServed();
        cache()->loadImageAsync(url, first->callback());
        // Waits for 2 because the null of the failed attempt is still the first entry.
        ASSERT_TRUE(answered(first, 2));
        EXPECT_EQ(first->answers.back(), cache()->getCachePath(url));
        EXPECT_EQ(picturesServed(), before + 1);
        first->release();
        second->release();
    }
}

TEST_F(UrlImageCacheTest, AStalledServerEndsInNullWithinTheReadTimeOut) {
    LoopbackWeb stalled;
    stalled.answer("/slow.png", 200, pictures::png(2, 2));
    // The delay outlasts the read time-out of one second set on the next line, so the download has
    // to fail although a good picture would follow.
    stalled.delay("/slow.png", 2500);
    network::HttpClient::getInstance()->setTimeoutForRead(1);
    const std::string url = stalled.url("/slow.png");
    cache()->loadImageAsync(url, askers[0]->callback());
    cache()->loadImageAsync(url, askers[1]->callback());
    ASSERT_TRUE(answered(askers[1], 1));
    EXPECT_EQ(askers[0]->answers, std::vector<std::string>{"null"});
    EXPECT_EQ(askers[1]->answers, std::vector<std::string>{"null"});
    EXPECT_FALSE(exists(cache()->getCachePath(url)));
}

TEST_F(UrlImageCacheTest, ASaveThatFailsAnswersNullNotAPathWithoutAFile) {
    const std::string url = upload("u4", 1, pictures::png(8, 8));
    // This folder does not exist and is not created, as checked below. The download itself can
    // succeed, so the null answer comes from the save.
    FileUtils::getInstance()->setWritablePath(writableDir + "gone/");
    cache()->loadImageAsync(url, askers[0]->callback());
    ASSERT_TRUE(answered(askers[0], 1));
    EXPECT_EQ(askers[0]->answers, std::vector<std::string>{"null"});
    EXPECT_FALSE(exists(writableDir + "gone"));
    // Only FileUtils was pointed elsewhere; the fixture's writableDir kept its value and serves to
    // restore it.
    FileUtils::getInstance()->setWritablePath(writableDir);
}

TEST_F(UrlImageCacheTest, CancellingForgetsOnlyTheFirstCallbackOfThatTarget) {
    const std::string url = upload("u5", 1, pictures::png(8, 8));
    cache()->loadImageAsync(url, askers[0]->callback());
    cache()->loadImageAsync(url, askers[1]->callback());
    cache()->loadImageAsync(url, askers[0]->callback());
    // The waiting callbacks belong to askers 0, 1, 0. Cancelling removes the first entry of asker
    // 0 and leaves 1, 0: two still wait, and asker 0 still gets one answer.
    cache()->cancelImageLoad(url, askers[0]);
    EXPECT_EQ(cache()->waitingCount(url), 2u);
    // Asker 1 does not wait at this address, so its wait for the real one must stay untouched.
    cache()->cancelImageLoad("another address", askers[1]);
    ASSERT_TRUE(answered(askers[1], 1));
    // The remaining callback of asker 0 stands behind that of asker 1, so a few more frames make
    // sure its answer is in, and any surplus one too.
    pumpFrames(2);
    EXPECT_EQ(askers[0]->answers.size(), 1u) << "its second ask still waited";
    EXPECT_EQ(askers[1]->answers.size(), 1u);
}

TEST_F(UrlImageCacheTest, AWebSpriteShowsItsPictureOrStaysEmpty) {
    const std::string url = upload("u6", 1, pictures::png(40, 30));
    LoadWebImg* shown = LoadWebImg::create();
    LoadWebImg* failing = LoadWebImg::create();
    scene()->addChild(shown);
    scene()->addChild(failing);
    shown->setLoadURL(url);
    // Nobody uploaded this picture, so the server has none to give and the download fails.
    failing->setLoadURL(HVRCommonUtils::getCustomPicUrl("nobody", 1));
    // The comparison with >= relies on kLoaded and kFailed both ranking above the unfinished
    // states. The wait ends when both sprites are done, however it went; the exact states are
    // checked afterwards.
    ASSERT_TRUE(pumpUntilDelivered([&] {
        return shown->getUrlImage()->getImageLoadStat() >= HVRUrlImage::kLoaded &&
               failing->getUrlImage()->getImageLoadStat() >= HVRUrlImage::kLoaded;
    }));
    EXPECT_EQ(shown->getUrlImage()->getImageLoadStat(), HVRUrlImage::kLoaded);
    EXPECT_EQ(shown->getContentSize(), Size(40, 30));
    ASSERT_NE(shown->getTexture(), nullptr);
    EXPECT_EQ(shown->getTexture()->getName(), url);
    EXPECT_EQ(failing->getUrlImage()->getImageLoadStat(), HVRUrlImage::kFailed);
    EXPECT_EQ(failing->getContentSize(), Size::ZERO);
    EXPECT_EQ(failing->getTexture(), nullptr);
    EXPECT_EQ(failing->getUrlImage()->getTexture(), nullptr);

    // A sprite that leaves its screen during the download is not kept alive by it.
    LoadWebImg* leaving = LoadWebImg::create();
    scene()->addChild(leaving);
    leaving->setLoadURL(url);
    leaving->removeFromParent();
}

// --- the head-image node ---

class HeadImgNodeTest : public UrlImageCacheTest {};

TEST_F(HeadImgNodeTest, AnUploadedHeadPictureReplacesTheBuiltInOneAtItsSize) {
    const std::string url = upload("u7", 2, pictures::png(160, 100));
    Node* parent = Node::create();
    scene()->addChild(parent);
    parent->addChild(Sprite::create());  // the built-in picture
    HVRHeadImgNode* head = HVRHeadImgNode::create();
    scene()->addChild(head);
    // The longer side is fitted to the maximum size with its fraction cut off: 80 / 160 gives a
    // scale of 0.5, so the picture shows at 80 by 50. The true before the position makes the new
    // picture replace the parent's children; with false, further down, it is added to them.
    head->initHeadImgUrl2(parent, url, 1, 80.7f, true, Vec2::ZERO);
    EXPECT_EQ(head->getPendingUrl(), url);
    // An empty pending address means only that the request has ended, not that it succeeded, so
    // the child is checked separately.
    ASSERT_TRUE(pumpUntilDelivered([&] { return head->getPendingUrl().empty(); }));
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    auto* picture = dynamic_cast<Sprite*>(parent->getChildren()[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size(160, 100));
    EXPECT_FLOAT_EQ(picture->getScale(), 80.f / 160) << "80.7 is fitted as 80";
    EXPECT_EQ(picture->getPosition(), Vec2::ZERO);

    // A maximum size of 0 takes the scale, a position is applied, the parent keeps its children.
    head->initHeadImgUrl2(parent, url, 0.25f, 0, false, Vec2(5, 6));
    ASSERT_TRUE(pumpUntilDelivered([&] { return head->getPendingUrl().empty(); }));
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(parent->getChildren()[1]->getScale(), 0.25f);
    EXPECT_EQ(parent->getChildren()[1]->getPosition(), Vec2(5, 6));
}

TEST_F(HeadImgNodeTest, WithCustomPicturesOffNothingIsLoaded) {
    const std::string url = upload("u8", 1, pictures::png(8, 8));
    // Switched off only after the upload: the picture does exist on the server, so the empty
    // request log comes from the flag.
    HVRUploadImageController::shared()->setUploadImageFlag(0);
    Node* parent = Node::create();
    scene()->addChild(parent);
    HVRHeadImgNode* head = HVRHeadImgNode::create();
    scene()->addChild(head);
    head->initHeadImgUrl2(parent, url, 1, 80, true, Vec2::ZERO);
    head->initHeadImgUrl2(parent, "", 1, 80, true, Vec2::ZERO);
    EXPECT_TRUE(head->getPendingUrl().empty());
    EXPECT_EQ(cache()->getLoader(url), nullptr);
    // Gives a download started by mistake time to show up in the server's log.
    pumpFrames(3);
    EXPECT_EQ(picturesServed(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(HeadImgNodeTest, ANewRequestCancelsThePendingOneAndABrokenFileIsFetchedAgain) {
    const std::string first = upload("u9", 1, pictures::png(10, 10));
    const std::string second = upload("u9", 2, pictures::png(20, 20));
    // A cached file of the second address that is no picture.
    std::ofstream(cache()->getCachePath(second), std::ios::binary) << "not a picture";
    Node* parent = Node::create();
    scene()->addChild(parent);
    HVRHeadImgNode* head = HVRHeadImgNode::create();
    scene()->addChild(head);
    head->initHeadImgUrl2(parent, first, 1, 0, true, Vec2::ZERO);
    // The second address has a cache file, but it cannot be shown as a picture. The node then has
    // it fetched from the server, which also rewrites the file, as the byte comparison below
    // shows.
    head->initHeadImgUrl2(parent, second, 1, 0, true, Vec2::ZERO);
    EXPECT_EQ(cache()->waitingCount(first), 0u) << "the first request no longer waits";
    ASSERT_TRUE(pumpUntilDelivered([&] { return head->getPendingUrl().empty(); }));
    EXPECT_EQ(head->getRetries(), 0);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0]->getContentSize(), Size(20, 20));
    EXPECT_EQ(readFile(cache()->getCachePath(second)), pictures::png(20, 20));
    // Cancelling removes the callback, not necessarily the download. Pumping until the loader is
    // gone gives a late answer its chance to add a child before the count is checked.
    pumpUntilDelivered([&] { return cache()->getLoader(first) == nullptr; });
    EXPECT_EQ(parent->getChildrenCount(), 1u) << "the cancelled answer puts nothing in";
}

TEST_F(HeadImgNodeTest, AHintCardOfAPlayerShowsTheirHeadPicture) {
    const std::string url = upload("u10", 4, pictures::png(40, 40));
    FlyHintNew* card = FlyHintNew::create(url, "", "Joined the alliance", 2, false, true);
    ASSERT_NE(card, nullptr);
    // The card exists before its picture does, so the first child may be read only once this wait
    // has succeeded.
    ASSERT_TRUE(pumpUntilDelivered([&] { return card->getPicNode()->getChildrenCount() > 0; }));
    Node* picture = card->getPicNode()->getChildren()[0];
    EXPECT_EQ(picture->getContentSize(), Size(40, 40));
    // 80 / 40 gives 2: a picture smaller than the space is enlarged, just as a larger one is
    // reduced.
    EXPECT_FLOAT_EQ(picture->getScale(), 2) << "a head picture fills 80 points";
    EXPECT_EQ(card->getContentText()->getString(), "Joined the alliance");
}

}  // namespace
