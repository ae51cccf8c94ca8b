/*
 * Runs the particle controller, SelfParticle and the particle data cache on small effect files
 * that each test writes for itself. The fixture searches its own folder before the shipped
 * resources, so a definition written by a test is the one found. Effects made with createParticle
 * need initParticle first, which loads the sheet holding their frames; until then the controller
 * answers null. Particle counts serve as markers: a file is rewritten with another count to show
 * whether an effect came from memory or from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/ParticleDataManager.h"
#include "controller/HVRParticleController.h"
#include "controller/SelfParticle.h"
#include "support/EngineTest.h"
#include "support/ParticleFiles.h"

using namespace engine;
namespace pf = particlefiles;

namespace {

// Particle files of the test's own under <writable>/res/particle/, searched before the shipped ones.
class ParticleControllerTest : public EngineTest {
protected:
    // The base set-up comes first because res is built from writableDir. The trailing slash
    // matters: the helpers append "particle/" to it directly.
    void SetUp() override {
        EngineTest::SetUp();
        res = writableDir + "res/";
        FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
    }
    // Stores the compressed binary form under the same ".plist" ending that writePlist uses for
    // text, so a loader has to tell the two forms apart by content and not by name.
    void writeBinary(const std::string& name, const pf::Binary& b) {
        pf::writeFile(res + "particle/" + name + ".plist", pf::compressed(pf::encode(b)));
    }
    // The count becomes the definition's maxParticles, which tests read back through
    // getTotalParticles to recognise the file. The default frame is one the sheet holds; a name it
    // lacks leads to the fallback texture.
    void writePlist(const std::string& name, int count, const std::string& frame = "Effect_0002.png") {
        pf::writeFile(res + "particle/" + name + ".plist", pf::plist(pf::gravityKeys(count, frame)));
    }
    // Callers use the result without a null check, so the sheet must be loaded and the name must
    // be on it.
    static const SpriteFrame* frame(const char* name) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    std::string res;
};

// The first checks need a state in which no sheet has been loaded. The Smoke file already exists
// at that point, so the null from createParticle is due to the sheet and not to a missing
// definition.
TEST_F(ParticleControllerTest, NothingIsMadeBeforeTheSheetIsLoaded) {
    writePlist("Smoke", 10);
    EXPECT_FALSE(HVRParticleController::isParticleLoaded());
    EXPECT_EQ(HVRParticleController::createParticle("Smoke", Vec2::ZERO), nullptr);
    EXPECT_EQ(HVRParticleController::createParticleForLua("particle/Smoke"), nullptr);
    EXPECT_EQ(HVRParticleController::createParticleBatch(nullptr), nullptr);
    HVRParticleController::initParticle();
    EXPECT_TRUE(HVRParticleController::isParticleLoaded());
    EXPECT_NE(frame("Effect_0000.png"), nullptr);
    EXPECT_NE(HVRParticleController::createParticle("Smoke", Vec2::ZERO), nullptr);
    ParticleBatchNode* batch = HVRParticleController::createParticleBatch(nullptr);
    ASSERT_NE(batch, nullptr);
    // A batch draws its children with one texture, so it has to be the sheet's own for the effects
    // to fit in.
    EXPECT_EQ(batch->getTextureName(), frame("Effect_0000.png")->getTextureName());
    EXPECT_EQ(batch->getCapacity(), 500);
}

TEST_F(ParticleControllerTest, BinaryEffectsLoadTheirValuesFrameAndPlace) {
    HVRParticleController::initParticle();
    struct Case {
        const char* name;
        // 0 gives gravity mode and 1 gives radius mode. It is a float because the binary
        // definition stores it that way.
        float emitterType;
        const char* configName;
        // 0 keeps the 50 particles of the file, a larger number replaces them: RadiusNamed asks
        // for 80 and gets 80.
        int value;
    };
    const Case cases[] = {{"GravityPlain", 0, "", 0}, {"GravityNamed", 0, "glow", 0}, {"RadiusPlain", 1, "", 0},
                          {"RadiusNamed", 1, "swirl", 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pf::Binary b;
        b.emitterType = c.emitterType;
        b.configName = c.configName;
        writeBinary(c.name, b);
        // The name goes in bare; the controller adds the folder and the ending. The place given
        // here differs from the file's, so the position check below can tell which one won.
        SelfParticle* particle = HVRParticleController::createParticle(c.name, Vec2(40, 60), c.value);
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->getTotalParticles(), c.value > 0 ? c.value : 50);
        EXPECT_EQ(particle->getConfigName(), c.configName);
        EXPECT_EQ(particle->getPosition(), Vec2(40, 60));  // the caller's, not the file's
        EXPECT_TRUE(particle->isAutoRemoveOnFinish());
        // Pooling is opted into by each user of an effect; the controller leaves it off.
        EXPECT_FALSE(particle->isPoolable);
        // The texture is the named frame's.
        EXPECT_EQ(particle->getTextureName(), frame("Effect_0001.png")->getTextureName());
        // Frames of one sheet share its texture, so the rectangle is what proves that Effect_0001
        // was picked and not a neighbour.
        EXPECT_EQ(particle->getTextureRect(), frame("Effect_0001.png")->getRect());
        EXPECT_FLOAT_EQ(particle->getStartSize(), 32);
        if (c.emitterType == 0) {
            EXPECT_EQ(particle->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
            EXPECT_FLOAT_EQ(particle->getSpeed(), 100);
            EXPECT_EQ(particle->getGravity(), Vec2(0, -50));
        } else {
            EXPECT_EQ(particle->getEmitterMode(), ParticleSystem::Mode::RADIUS);
            // An empty name makes *c.configName the terminating zero, which counts as false. A
            // named radius effect yields whole numbers, 120 and 45, while an unnamed one keeps its
            // fractions, 120.75 and 45.5.
            EXPECT_FLOAT_EQ(particle->getStartRadius(), *c.configName ? 120 : 120.75f);
            EXPECT_FLOAT_EQ(particle->getRotatePerSecond(), *c.configName ? 45 : 45.5f);
        }
    }
}

TEST_F(ParticleControllerTest, FilesThatCannotMakeAnEffectGiveNull) {
    HVRParticleController::initParticle();
    pf::Binary lying;
    // Only this field is changed and the file is compressed whole, so it unpacks properly and has
    // to be refused for what its content claims.
    lying.textureLength = 4000;
    writeBinary("Lying", lying);
    pf::Binary cut;
    std::vector<uint8_t> bytes = pf::encode(cut);
    // Halved before compression: unpacking succeeds and the reader of the definition meets the
    // early end.
    bytes.resize(bytes.size() / 2);
    pf::writeFile(res + "particle/Cut.plist", pf::compressed(bytes));
    std::vector<uint8_t> damaged = pf::compressed(pf::encode(cut));
    // Shortened after compression, by 3 bytes, so here the compressed stream itself is incomplete.
    damaged.resize(damaged.size() - 3);
    pf::writeFile(res + "particle/Damaged.plist", damaged);
    pf::writeFile(res + "particle/Garbage.plist", std::string("not a definition"));
    for (const char* name : {"Missing", "Lying", "Cut", "Damaged", "Garbage"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(HVRParticleController::createParticle(name, Vec2::ZERO), nullptr);
        // The script form takes a path without its ending, here a full one, where createParticle
        // takes a bare name.
        EXPECT_EQ(HVRParticleController::createParticleForLua(res + "particle/" + name), nullptr);
    }
}

TEST_F(ParticleControllerTest, PlistEffectsAreReadOnceAndShowTheBlankFrameForAnUnknownName) {
    HVRParticleController::initParticle();
    writePlist("Spark", 30, "NoSuchFrame.png");
    SelfParticle* first = HVRParticleController::createParticle("Spark", Vec2(1, 2));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTotalParticles(), 30);
    // An unknown frame does not fail the effect; it is still made, with the fallback texture.
    EXPECT_EQ(first->getTextureName(), HVRLoadSprite::kFallbackTexture);
    // Later effects come from memory: the file may go.
    std::filesystem::remove(res + "particle/Spark.plist");
    SelfParticle* second = HVRParticleController::createParticle("Spark", Vec2::ZERO);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTotalParticles(), 30);
    // Effects made by name are kept under that bare name, with neither folder nor ending in the
    // key.
    EXPECT_EQ(valueOf(ParticleDataManager::shared()->getParticleValue("Spark"), "maxParticles").asInt(), 30);
    // The script form reads its file each time, as given.
    EXPECT_EQ(HVRParticleController::createParticleForLua("particle/Spark"), nullptr);
    // The cache still holds 30 for this effect, so a count of 31 can only come from the new file.
    writePlist("Spark", 31);
    SelfParticle* scripted = HVRParticleController::createParticleForLua("particle/Spark");
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->getTotalParticles(), 31);
    // Unlike effects from createParticle, a scripted one stays after it finishes, so its user has
    // to remove it.
    EXPECT_FALSE(scripted->isAutoRemoveOnFinish());
    EXPECT_EQ(scripted->getTextureName(), frame("Effect_0002.png")->getTextureName());
}

TEST_F(ParticleControllerTest, TheDataCacheReadsThePackedOrThePlainFileAndAnswersFalseForNone) {
    const std::string plain = res + "particle/Plain.plist";
    pf::writeFile(plain, pf::plist(pf::gravityKeys(11)));
    // "<file>b": the compressed form of a property list, preferred over the plain file.
    const std::string packed = res + "particle/Packed.plist";
    pf::writeFile(packed, pf::plist(pf::gravityKeys(12)));
    // The packed form says 13 and the plain file beside it 12, so the count alone shows which was
    // read.
    const std::string text = pf::plist(pf::gravityKeys(13));
    pf::writeFile(packed + "b",
                  ZipUtils::deflateToCCZ(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    pf::writeFile(res + "particle/Broken.plistb", std::string("CCZ!broken"));

    struct Case {
        std::string file;
        bool read;
        int count;
    };
    const Case cases[] = {{"particle/Plain.plist", true, 11}, {"particle/Packed.plist", true, 13},
                          {"particle/Missing.plist", false, 0}, {"particle/Broken.plist", false, 0}};
    ParticleDataManager* data = ParticleDataManager::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh object for each case, so that a failed read leaves no values and the count comes
        // out as 0. The name is filled in even then.
        ParticleCacheData read;
        EXPECT_EQ(ParticleDataManager::fileToPrticleData(c.file, read), c.read);
        EXPECT_EQ(read.name, c.file);
        EXPECT_EQ(valueOf(read.values, "maxParticles").asInt(), c.count);
        // True means that this call added the entry. An entry already there also answers false, so
        // hasCacheParticle is the one to ask whether a file is cached.
        EXPECT_EQ(data->doCacheParticle(c.file), c.read);
        EXPECT_FALSE(data->doCacheParticle(c.file));  // cached already, or still unreadable
        EXPECT_EQ(data->hasCacheParticle(c.file), c.read);
    }
    // Two of the four files were readable; failed reads leave no empty entry behind.
    EXPECT_EQ(data->cacheCount(), 2u);

    // loadData prefers the cache to the file.
    HVRParticleController::initParticle();
    // The file now says 99 while the cache keeps 11, which separates the two sources in the loads
    // below. Only clearing the cache brings the 99 into view.
    pf::writeFile(plain, pf::plist(pf::gravityKeys(99)));
    SelfParticle* particle = SelfParticle::create();
    ASSERT_TRUE(particle->loadData("particle/Plain.plist"));
    EXPECT_EQ(particle->getTotalParticles(), 11);
    EXPECT_EQ(particle->getTextureName(), frame("Effect_0002.png")->getTextureName());
    data->clearCacheParticle();
    EXPECT_EQ(data->cacheCount(), 0u);
    ASSERT_TRUE(particle->loadData("particle/Plain.plist"));
    EXPECT_EQ(particle->getTotalParticles(), 99);
    EXPECT_FALSE(particle->loadData("particle/Missing.plist"));
}

TEST_F(ParticleControllerTest, AnEffectOffScreenIsFrozenAndResumesWhereItStopped) {
    HVRParticleController::initParticle();
    writePlist("Glow", 50);
    SelfParticle* particle = HVRParticleController::createParticle("Glow", Vec2(320, 400));
    ASSERT_NE(particle, nullptr);
    // The size and the centred anchor give the effect a rectangle of 100 by 100 around its
    // position, which the visibility checks below depend on.
    particle->setContentSize(Size(100, 100));
    particle->setAnchorPoint(Vec2(0.5f, 0.5f));
    scene()->addChild(particle);
    Director* director = Director::getInstance();
    // Both halves are needed: the step runs the particles, the draw decides whether the effect is
    // on screen.
    auto frameStep = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            step(0.1f);
            director->drawScene();
        }
    };
    frameStep(5);
    EXPECT_TRUE(particle->isVisibleOnScreen);
    EXPECT_TRUE(director->getRenderer()->wasDrawn(particle));
    const int count = particle->getParticleCount();
    ASSERT_GT(count, 0);

    // Its rectangle leaves the window while its position is still within its size of it: the
    // draw pass finds it off screen and from then on it neither runs nor draws.
    particle->setPosition(Vec2(-70, 400));
    // At x = -70 the rectangle spans -120 to -20, wholly left of the window, yet the position is
    // less than its width of 100 away. Drawing without a step updates the flag and lets no time
    // pass.
    director->drawScene();
    EXPECT_FALSE(particle->isVisibleOnScreen);
    // A copy, not a reference, since the comparisons need the values as they were at the moment of
    // freezing.
    const Particle kept = particle->getParticles()[0];
    frameStep(10);
    EXPECT_EQ(particle->getParticleCount(), count);
    // Exact equality is meant: ten frames make a full second, and even one update would shorten
    // the remaining life.
    EXPECT_EQ(particle->getParticles()[0].timeToLive, kept.timeToLive);
    EXPECT_EQ(particle->getParticles()[0].pos, kept.pos);
    EXPECT_FALSE(director->getRenderer()->wasDrawn(particle));
    // Farther out the visit is skipped altogether; still frozen.
    particle->setPosition(Vec2(-500, 400));
    frameStep(10);
    EXPECT_EQ(particle->getParticles()[0].timeToLive, kept.timeToLive);

    // Back on screen it goes on from the same state.
    particle->setPosition(Vec2(320, 400));
    // The draw must come before the step, because it sets the flag that lets the particles run
    // again.
    director->drawScene();
    EXPECT_TRUE(particle->isVisibleOnScreen);
    step(0.1f);
    // Just one step of 0.1 is taken off. The time spent off screen is not caught up.
    EXPECT_NEAR(particle->getParticles()[0].timeToLive, kept.timeToLive - 0.1f, 1e-4);
}

TEST_F(ParticleControllerTest, PoolableParticlesWaitInTheirPoolUntilReleased) {
    HVRParticleController::initParticle();
    writePlist("Pooled", 5);
    Node* holder = Node::create();
    scene()->addChild(holder);
    SelfParticle* particle = HVRParticleController::createParticle("Pooled", Vec2::ZERO);
    ASSERT_NE(particle, nullptr);
    particle->isPoolable = true;
    particle->poolName = "particle/Pooled.plist";
    holder->addChild(particle);
    step();  // the autorelease pool lets go: the parent holds it alone
    particle->removeFromParent();
    EXPECT_EQ(particle->getParent(), nullptr);
    EXPECT_TRUE(particle->isInPool);
    ASSERT_EQ(HVRParticleController::poolOf("particle/Pooled.plist").size(), 1u);
    // The pool owns one reference for each particle in it, taken over when the parent lets go.
    EXPECT_EQ(particle->getReferenceCount(), 1u);  // the pool's
    // Already pooled: a second removal leaves it where it is.
    holder->addChild(particle);
    particle->removeFromParent();
    EXPECT_EQ(particle->getParent(), holder);
    EXPECT_EQ(HVRParticleController::poolOf("particle/Pooled.plist").size(), 1u);
    // removeFromParent does nothing for a particle marked as pooled, so the parent has to take it
    // out.
    holder->removeChild(particle);
    // With the holder's reference gone the pool has the last one, so the particle is not used
    // after this call.
    HVRParticleController::releasePool();
    EXPECT_TRUE(HVRParticleController::poolOf("particle/Pooled.plist").empty());

    // A full pool takes no more.
    std::vector<SelfParticle*>& pool = HVRParticleController::poolOf("full");
    for (size_t i = 0; i < SelfParticle::kPoolLimit; ++i) {
        SelfParticle* p = SelfParticle::create();
        // The pool is filled by hand here, so each entry needs the reference that the pool would
        // have taken.
        p->retain();
        pool.push_back(p);
    }
    SelfParticle* extra = SelfParticle::create();
    extra->isPoolable = true;
    extra->poolName = "full";
    holder->addChild(extra);
    // The extra particle leaves its parent without entering the pool. It can still be read below
    // because no step has run since its creation, so the autorelease pool still holds it.
    extra->removeFromParent();
    EXPECT_EQ(extra->getParent(), nullptr);
    EXPECT_FALSE(extra->isInPool);
    EXPECT_EQ(pool.size(), SelfParticle::kPoolLimit);
}

TEST_F(ParticleControllerTest, FightingParticlesTakeTheDurationPlaceAndRemovalGiven) {
    writePlist("Hit", 20);
    ParticleSystemQuad* hit = HVRParticleController::createFightingParticle("Hit", 0.75f, Vec2(5, 6), false);
    ASSERT_NE(hit, nullptr);
    // Fighting effects are plain engine particles, so the pool and the config name of SelfParticle
    // do not exist for them.
    EXPECT_EQ(dynamic_cast<SelfParticle*>(hit), nullptr);
    EXPECT_FLOAT_EQ(hit->getDuration(), 0.75f);
    EXPECT_EQ(hit->getPosition(), Vec2(5, 6));
    EXPECT_FALSE(hit->isAutoRemoveOnFinish());
    EXPECT_TRUE(HVRParticleController::createFightingParticle("Hit", 1, Vec2::ZERO, true)->isAutoRemoveOnFinish());
    EXPECT_EQ(HVRParticleController::createFightingParticle("Missing", 1, Vec2::ZERO, true), nullptr);
}

TEST_F(ParticleControllerTest, AnEffectRunsItsDurationAndLeavesItsBatch) {
    HVRParticleController::initParticle();
    auto keys = pf::gravityKeys(10);
    // Emission for 0.5 seconds and a life of 0.25 put the end at about 0.75 seconds.
    keys["duration"] = "0.5";
    keys["particleLifespan"] = "0.25";
    pf::writeFile(res + "particle/Burst.plist", pf::plist(keys));
    ParticleBatchNode* batch = HVRParticleController::createParticleBatch(nullptr);
    scene()->addChild(batch);
    SelfParticle* burst = HVRParticleController::createParticle("Burst", Vec2(100, 100));
    ASSERT_NE(burst, nullptr);
    batch->addChild(burst);
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    // 0.4 seconds in, the effect is still emitting.
    step(0.1f, 4);
    EXPECT_GT(burst->getParticleCount(), 0);
    // 1.2 seconds in all, well past the end. Only the batch is asked afterwards, since the
    // finished effect may already be freed.
    step(0.1f, 8);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
}

}  // namespace
