/*
 * Exercises particle systems from definition to drawing: parsing text, compressed and binary
 * descriptions, stepping the simulation, and grouping draws by blend function. Simulation tests
 * build a system from a key map, put it in the scene, advance time in steps and then read the
 * particles, so each expectation depends on the seconds stepped before it. Refusal tests feed
 * damaged input and check both the false result and what is left behind: an empty output, or a
 * system that keeps its old state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine.h"
#include "support/EngineTest.h"
#include "support/ParticleFiles.h"

using namespace engine;
namespace pf = particlefiles;

namespace {

// Fixture for all the tests here. Its helpers turn a short list of numbers into a system that the
// scene then updates on each step.
class ParticleSystemTest : public EngineTest {
protected:
    // A running system of the keys, added to the scene.
    ParticleSystemQuad* running(const ValueMap& keys) {
        // Refused keys give null, which is passed on without touching the scene, so a test unsure
        // of its keys has to check the result before using it.
        ParticleSystemQuad* system = ParticleSystemQuad::create(keys);
        if (system) scene()->addChild(system);
        return system;
    }
    // Every value goes in as a double, including counts and modes. It is static so that the
    // capture-free lambda in the batch test can call it as well.
    static ValueMap map(std::initializer_list<std::pair<const char*, double>> entries) {
        ValueMap out;
        // Assignment through the index means that a key listed twice keeps its last value.
        for (const auto& [key, value] : entries) out[key] = Value(value);
        return out;
    }
};

// --- the definition readers ---

TEST_F(ParticleSystemTest, PropertyListsAndJsonObjectsReadAlike) {
    // The nested dictionary sits between two plain keys on purpose: the reader has to skip it
    // whole and then carry on, or "after" would be lost.
    const std::string xml =
        "<?xml version=\"1.0\"?><!DOCTYPE plist><plist version=\"1.0\"><dict>"
        "<key>maxParticles</key><integer>25</integer><key>angle</key><real>45.5</real>"
        "<key>textureFileName</key><string>fire.png</string><key>rotationIsDir</key><true/>"
        "<key>nested</key><dict><key>x</key><real>1</real></dict><key>after</key><false/></dict></plist>";
    const std::string json =
        R"({"maxParticles": 25, "angle": 45.5, "textureFileName": "fire.png", "rotationIsDir": true,
            "nested": {"x": 1}, "after": false})";
    for (const std::string& text : {xml, json}) {
        SCOPED_TRACE(text.substr(0, 10));
        ValueMap values;
        ASSERT_TRUE(parsePlistDictionary(text.data(), text.size(), values));
        EXPECT_EQ(valueOf(values, "maxParticles").asInt(), 25);
        EXPECT_FLOAT_EQ(valueOf(values, "angle").asFloat(), 45.5f);
        EXPECT_EQ(valueOf(values, "textureFileName").asString(), "fire.png");
        EXPECT_TRUE(valueOf(values, "rotationIsDir").asBool());
        EXPECT_FALSE(valueOf(values, "after").asBool());
        // The count proves that the key was stored; a false value alone would not show that.
        EXPECT_EQ(values.count("after"), 1u);
        // Nested containers are dropped, not stored under their own key.
        EXPECT_EQ(values.count("nested"), 0u);
    }
}

TEST_F(ParticleSystemTest, UnreadableDefinitionsLeaveNothing) {
    // 100,000 unclosed levels, 600,000 bytes in all. A reader that recursed once for each level
    // without a limit could exhaust the stack here instead of returning false.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<dict>";
    // Two texts are well formed but have an array at the root, others stop midway or hold no
    // dictionary at all. The escape \x89 ends before the P, since P is not a hexadecimal digit.
    const std::vector<std::string> texts = {"", "   ", "<plist><array/></plist>", "<plist><dict><key>a</key>",
                                            "[1, 2]", "{\"a\": ", "\x89PNG", deep};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        // The old entry makes clearing visible: a reader that merely returned false would leave it
        // in place and fail the check for emptiness.
        ValueMap values{{"stale", Value(1)}};
        EXPECT_FALSE(parsePlistDictionary(text.data(), text.size(), values));
        EXPECT_TRUE(values.empty());
    }
}

TEST_F(ParticleSystemTest, TheCompressedFormRoundTripsAndRefusesDamage) {
    const std::string text(5000, 'p');
    std::vector<uint8_t> packed = ZipUtils::deflateToCCZ(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // Shared with the damage cases below. It still holds the 5000 unpacked bytes when the first of
    // them runs, so that case also shows that a failure clears earlier output.
    std::vector<uint8_t> out;
    ASSERT_TRUE(ZipUtils::inflateCCZBuffer(packed.data(), packed.size(), out));
    EXPECT_EQ(std::string(out.begin(), out.end()), text);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"cut short", std::vector<uint8_t>(packed.begin(), packed.end() - 4)});
    // The length field ends at byte 15, so the first 16 bytes carry an intact header with no
    // compressed data behind it.
    cases.push_back({"header only", std::vector<uint8_t>(packed.begin(), packed.begin() + 16)});
    // Writes the unpacked length into bytes 12 to 15, highest byte first: 4999 is 0x1387 and
    // becomes 0, 0, 0x13, 0x87. It edits a copy, so every case starts from the undamaged data.
    auto withLength = [&packed](uint32_t length) {
        std::vector<uint8_t> b = packed;
        b[12] = static_cast<uint8_t>(length >> 24);
        b[13] = static_cast<uint8_t>(length >> 16);
        b[14] = static_cast<uint8_t>(length >> 8);
        b[15] = static_cast<uint8_t>(length);
        return b;
    };
    // One below and one above the real 5000: the stated length has to match exactly, since neither
    // a short nor a generous one is accepted.
    cases.push_back({"length too small", withLength(4999)});
    cases.push_back({"length too large", withLength(5001)});
    cases.push_back({"length zero", withLength(0)});
    // Just under 4 GiB. A reader that sized its buffer from the header before checking a limit
    // would try to allocate all of it.
    cases.push_back({"length beyond the limit", withLength(0xFFFFFFFFu)});
    std::vector<uint8_t> otherType = packed;
    otherType[5] = 1;
    cases.push_back({"another compression", otherType});
    std::vector<uint8_t> damaged = packed;
    // Flipping all eight bits guarantees a changed byte whatever value was there, and index 20
    // lies past the 16-byte header, inside the stream.
    damaged[20] ^= 0xFF;
    cases.push_back({"damaged stream", damaged});
    cases.push_back({"no header", std::vector<uint8_t>(text.begin(), text.end())});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ZipUtils::inflateCCZBuffer(c.bytes.data(), c.bytes.size(), out));
        EXPECT_TRUE(out.empty());
    }
}

// --- the binary description ---

TEST_F(ParticleSystemTest, BinaryDescriptionsLoadEveryValueInBothModes) {
    // One row for each pairing of mode and name, because the name affects how the radius fields
    // are read. Only the last row passes its own particle count.
    struct Case {
        const char* what;
        float emitterType;
        std::string configName;
        int count;  // the caller's particle count
    };
    const Case cases[] = {{"gravity", 0, "", 0}, {"gravity named", 0, "fire", 0}, {"radius", 1, "", 0},
                          {"radius named", 1, "swirl", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf::Binary b;
        b.emitterType = c.emitterType;
        b.configName = c.configName;
        const std::vector<uint8_t> bytes = pf::encode(b);
        ParticleSystemQuad* system = ParticleSystemQuad::create();
        ASSERT_TRUE(system->initWithBinary(bytes.data(), bytes.size(), c.count));
        // A caller's count above 0 wins over the 50 in the description; 0 means use the
        // description's.
        const int count = c.count > 0 ? c.count : 50;
        EXPECT_EQ(system->getTotalParticles(), count);
        // The rate is the count divided by the 2 s life, so it follows the override too: 50 gives
        // 25 a second, 30 gives 15.
        EXPECT_FLOAT_EQ(system->getEmissionRate(), count / 2.0f);
        EXPECT_EQ(system->getConfigName(), c.configName);
        EXPECT_FLOAT_EQ(system->getAngle(), 90);
        EXPECT_FLOAT_EQ(system->getAngleVar(), 10);
        EXPECT_FLOAT_EQ(system->getDuration(), ParticleSystem::DURATION_INFINITY);
        EXPECT_EQ(system->getBlendFunc().src, 770u);
        EXPECT_EQ(system->getBlendFunc().dst, 1u);
        EXPECT_EQ(system->getStartColor(), Color4F(1, 0.5f, 0.25f, 1));
        EXPECT_EQ(system->getEndColor(), Color4F(0.5f, 0.25f, 0.125f, 0));
        EXPECT_FLOAT_EQ(system->getStartSize(), 32);
        EXPECT_FLOAT_EQ(system->getStartSizeVar(), 4);
        EXPECT_FLOAT_EQ(system->getEndSize(), 8);
        EXPECT_FLOAT_EQ(system->getEndSizeVar(), 2);
        EXPECT_EQ(system->getPosition(), Vec2(10, 20));
        EXPECT_EQ(system->getPosVar(), Vec2(5, 6));
        EXPECT_FLOAT_EQ(system->getEndSpin(), 90);
        EXPECT_FLOAT_EQ(system->getLife(), 2);
        EXPECT_FLOAT_EQ(system->getLifeVar(), 0.5f);
        EXPECT_EQ(system->getTextureName(), "Effect_0001.png");
        if (c.emitterType == 0) {
            EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
            EXPECT_EQ(system->getGravity(), Vec2(0, -50));
            EXPECT_FLOAT_EQ(system->getSpeed(), 100);
            EXPECT_FLOAT_EQ(system->getSpeedVar(), 20);
            EXPECT_FLOAT_EQ(system->getRadialAccel(), 5);
            EXPECT_FLOAT_EQ(system->getRadialAccelVar(), 1);
            EXPECT_FLOAT_EQ(system->getTangentialAccel(), 7);
            EXPECT_FLOAT_EQ(system->getTangentialAccelVar(), 2);
            EXPECT_FALSE(system->getRotationIsDir());
            EXPECT_FLOAT_EQ(system->getStartRadius(), 0);  // the radius fields are not read
        } else {
            // With a config name the radii and the rotation lose their fraction: 120.75 reads as
            // 120, 10.5 as 10 and 45.5 as 45. Without one they keep it.
            const bool named = !c.configName.empty();
            EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::RADIUS);
            EXPECT_FLOAT_EQ(system->getStartRadius(), named ? 120 : 120.75f);
            EXPECT_FLOAT_EQ(system->getStartRadiusVar(), 3);
            EXPECT_FLOAT_EQ(system->getEndRadius(), named ? 10 : 10.5f);
            EXPECT_FLOAT_EQ(system->getEndRadiusVar(), 0);  // negative counts 0
            EXPECT_FLOAT_EQ(system->getRotatePerSecond(), named ? 45 : 45.5f);
            EXPECT_FLOAT_EQ(system->getRotatePerSecondVar(), 5);
            EXPECT_FLOAT_EQ(system->getSpeed(), 0);  // the gravity fields are not read
        }
    }
}

TEST_F(ParticleSystemTest, BinaryFieldsWithTheirOwnReadingRules) {
    pf::Binary b;
    b.yCoordFlipped = -1;  // 0 or less means 1
    b.gravity[8] = 0.5f;   // rotationIsDir: non-zero is true
    // The count is cut down to a whole number, not rounded: 12.9 gives 12. The caller passes 0
    // below, so this value is the one used.
    b.maxParticles = 12.9f;
    std::vector<uint8_t> bytes = pf::encode(b);
    bytes.insert(bytes.end(), {1, 2, 3});  // trailing bytes are not read
    ParticleSystemQuad* system = ParticleSystemQuad::create();
    ASSERT_TRUE(system->initWithBinary(bytes.data(), bytes.size(), 0));
    EXPECT_FLOAT_EQ(system->getYCoordFlipped(), 1);
    EXPECT_TRUE(system->getRotationIsDir());
    EXPECT_EQ(system->getTotalParticles(), 12);
}

TEST_F(ParticleSystemTest, EveryCutOfABinaryDescriptionIsRefused) {
    // A name adds bytes of variable length to the layout, so the cuts are repeated with one to
    // cover ends that fall inside it.
    for (const std::string& name : {std::string(), std::string("config")}) {
        pf::Binary b;
        b.configName = name;
        const std::vector<uint8_t> whole = pf::encode(b);
        // Runs from no bytes to one short of the whole. At size 0 the vector's data() may be null,
        // so the reader has to cope with that as well.
        for (size_t size = 0; size < whole.size(); ++size) {
            // A copy of exactly that size, so reading past it is caught.
            const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(size));
            ValueMap out{{"stale", Value(1)}};
            // An assertion, not an expectation, so the first accepted size ends the test and is
            // printed instead of being buried under hundreds of others.
            ASSERT_FALSE(ParticleSystem::readBinaryDescription(cut.data(), cut.size(), 0, out)) << size;
            EXPECT_TRUE(out.empty());
        }
    }
}

TEST_F(ParticleSystemTest, BinaryDescriptionsThatLieAreRefused) {
    // The change is a plain function pointer, so the lambdas below cannot capture. It edits a
    // default description just before encoding, and count stays 0 unless a row sets it.
    struct Case {
        const char* what;
        void (*change)(pf::Binary&);
        int count = 0;
    };
    // Several rows hold floats that no integer can represent, such as an infinite length or a
    // blend factor of 1e10. Converting those is undefined in C++, so the range has to be checked
    // before the cast.
    const Case cases[] = {
        {"name longer than the file", [](pf::Binary& b) { b.nameLength = 5000; }},
        {"name length not a number", [](pf::Binary& b) { b.configName = "x"; b.nameLength = INFINITY; }},
        {"texture longer than the file", [](pf::Binary& b) { b.textureLength = 60000; }},
        {"texture one byte short", [](pf::Binary& b) { b.textureLength = static_cast<int>(b.texture.size()) + 1; }},
        {"a NaN value", [](pf::Binary& b) { b.colors[3] = NAN; }},
        {"an infinite duration", [](pf::Binary& b) { b.duration = INFINITY; }},
        {"unknown emitter type", [](pf::Binary& b) { b.emitterType = 2; }},
        {"fractional emitter type", [](pf::Binary& b) { b.emitterType = 0.5f; }},
        {"no particles", [](pf::Binary& b) { b.maxParticles = 0; }},
        {"a billion particles", [](pf::Binary& b) { b.maxParticles = 1e9f; }},
        {"a billion particles asked", [](pf::Binary&) {}, 1000000000},
        {"negative blend factor", [](pf::Binary& b) { b.blendSource = -1; }},
        {"huge blend factor", [](pf::Binary& b) { b.blendDestination = 1e10f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf::Binary b;
        c.change(b);
        const std::vector<uint8_t> bytes = pf::encode(b);
        ValueMap out;
        EXPECT_FALSE(ParticleSystem::readBinaryDescription(bytes.data(), bytes.size(), c.count, out));
        // The output starts empty here, so this shows that values read before the bad field are
        // not handed out.
        EXPECT_TRUE(out.empty());
        // The system keeps what it had.
        ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(3);
        // The same bytes go through the system's own loading path, which must not change the count
        // of 3 before the description has been accepted.
        EXPECT_FALSE(system->initWithBinary(bytes.data(), bytes.size(), c.count));
        EXPECT_EQ(system->getTotalParticles(), 3);
    }
}

// --- the simulation ---

TEST_F(ParticleSystemTest, ASystemEmitsAtItsRateUpToItsCount) {
    // 10 particles living 2 s: 5 a second.
    ParticleSystemQuad* system =
        running(map({{"maxParticles", 10}, {"particleLifespan", 2}, {"duration", -1}, {"emitterType", 0}}));
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 5);
    // 1.1 s at 5 a second is 5.5 particles, and none has reached its 2 s life. The tolerance of
    // one below allows for how the fraction is carried.
    step(0.1f, 11);  // 1.1 s
    EXPECT_NEAR(system->getParticleCount(), 5, 1);
    // Long-lived particles fill the system and stay; none is emitted beyond the count.
    system->setLife(100);
    system->setEmissionRate(20);
    // 3 s at 20 a second offers 60 particles for 10 places, and outlasts the 2 s life of the
    // earlier ones. What remains was emitted with the new life of 100 s.
    step(0.1f, 30);  // the short-lived ones die and are replaced
    EXPECT_EQ(system->getParticleCount(), 10);
    EXPECT_TRUE(system->isFull());
    // 5 s at 20 a second would make 100 particles in a single update, while no place becomes free.
    step(5.0f);  // a long frame emits no more than there is room for
    EXPECT_EQ(system->getParticleCount(), 10);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, ParticlesMoveByTheirMode) {
    // Gravity mode without gravity: straight along the angle at the speed.
    ParticleSystemQuad* straight = running(map(
        {{"maxParticles", 1}, {"particleLifespan", 10}, {"emitterType", 0}, {"speed", 100}, {"angle", 0},
         {"duration", -1}, {"startParticleSize", 10}, {"finishParticleSize", 30}, {"finishColorAlpha", 1}}));
    // Radius mode: from 100 to 0 over its 10 s life while it turns.
    ParticleSystemQuad* spiral =
        running(map({{"maxParticles", 1}, {"particleLifespan", 10}, {"emitterType", 1}, {"maxRadius", 100},
                     {"minRadius", 0}, {"rotatePerSecond", 90}, {"angle", 0}, {"duration", -1}}));
    // One particle with a 10 s life gives a default rate of 0.1 a second, so the first could take
    // 10 s to appear. At 100 a second it is there after one short step.
    straight->setEmissionRate(100);
    spiral->setEmissionRate(100);
    step(0.2f);  // emits the one particle
    ASSERT_EQ(straight->getParticleCount(), 1);
    ASSERT_EQ(spiral->getParticleCount(), 1);
    // A copy, not a reference: later steps change the particle in place, and a reference would
    // compare it with itself.
    const Particle before = straight->getParticles()[0];
    const float radiusBefore = spiral->getParticles()[0].radius;
    // Half of the 10 s life, so the particle at index 0 is still the same one. At speed 100 it
    // covers 500 units.
    step(0.5f, 10);  // 5 s
    const Particle& p = straight->getParticles()[0];
    EXPECT_NEAR(p.pos.x - before.pos.x, 500, 0.01);
    EXPECT_NEAR(p.pos.y - before.pos.y, 0, 0.01);
    EXPECT_NEAR(p.size - before.size, 10, 0.01);  // 10 -> 30 over 10 s
    EXPECT_NEAR(p.color.a - before.color.a, 0.5, 0.001);
    const Particle& s = spiral->getParticles()[0];
    // The radius shrinks by 100 over 10 s, which is 10 a second and 50 after 5 s.
    EXPECT_NEAR(radiusBefore - s.radius, 50, 0.01);
    // The distance from the origin has to equal the radius at any angle, so this holds whichever
    // way the particle turns.
    EXPECT_NEAR(std::hypot(s.pos.x, s.pos.y), s.radius, 0.01);
}

TEST_F(ParticleSystemTest, AFinishedSystemRemovesItselfOnlyWhenSetTo) {
    for (bool autoRemove : {true, false}) {
        SCOPED_TRACE(autoRemove);
        ParticleSystemQuad* system =
            running(map({{"maxParticles", 4}, {"particleLifespan", 0.5}, {"duration", 1}, {"emitterType", 0}}));
        system->setAutoRemoveOnFinish(autoRemove);
        // Removal from the scene may drop the last reference, and the system is still read
        // afterwards. The release at the end of the loop balances this.
        system->retain();
        // Emission stops after 1 s, but particles born shortly before live for 0.5 s more. At 1.1
        // s the system is therefore inactive, not empty, and still has its parent.
        step(0.1f, 11);
        EXPECT_FALSE(system->isActive());
        EXPECT_GT(system->getParticleCount(), 0);
        EXPECT_EQ(system->getParent(), scene());
        // Another 0.6 s exceeds the 0.5 s life, so the last particles are gone and the system can
        // finish.
        step(0.1f, 6);
        EXPECT_EQ(system->getParticleCount(), 0);
        EXPECT_EQ(system->getParent(), autoRemove ? nullptr : scene());
        system->removeFromParent();
        system->release();
    }
}

// --- drawing and batches ---

TEST_F(ParticleSystemTest, BatchesDrawOnceForEachRunOfABlendFunction) {
    const BlendFunc additive{BlendFunc::SRC_ALPHA, BlendFunc::ONE};
    const BlendFunc normal{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA};
    // Returns a system without a parent, so the caller decides between batch and scene. The
    // default texture is the batch's own, which a system needs in order to join.
    auto system = [](const BlendFunc& blend, const char* texture = "World/Particle.png") {
        ParticleSystemQuad* s = ParticleSystemQuad::create(
            map({{"maxParticles", 200}, {"particleLifespan", 5}, {"duration", -1}, {"emitterType", 0}}));
        s->setTextureName(texture);
        s->setBlendFunc(blend);
        return s;
    };
    ParticleBatchNode* batch = ParticleBatchNode::create("World/Particle.png");
    scene()->addChild(batch);
    ParticleSystemQuad* first = system(additive);
    batch->addChild(first);
    batch->addChild(system(additive));
    batch->addChild(system(normal));
    batch->addChild(system(additive));
    EXPECT_EQ(batch->getBlendFunc(), additive);
    EXPECT_EQ(batch->getCapacity(), 800);  // grown from 500 for four systems of 200
    // Neither another texture nor another kind of node joins.
    batch->addChild(system(additive, "Other.png"));
    batch->addChild(Sprite::create());
    EXPECT_EQ(batch->getChildrenCount(), 4u);

    Renderer* renderer = Director::getInstance()->getRenderer();
    Director::getInstance()->drawScene();
    EXPECT_TRUE(renderer->getDraws().empty());  // no particle yet
    // 200 particles over a 5 s life make 40 a second, about 12 for each system after 0.3 s, so all
    // four have something to draw.
    step(0.1f, 3);
    Director::getInstance()->drawScene();
    // Only neighbours with equal blending share a draw. The last additive system cannot join the
    // first two, because the normal one between them has to be drawn in its turn.
    ASSERT_EQ(renderer->getDraws().size(), 3u);  // additive x2, normal, additive
    for (const Renderer::Draw& draw : renderer->getDraws()) {
        EXPECT_EQ(draw.node, batch);
        EXPECT_EQ(draw.displayName, "World/Particle.png");
    }
    // Out of the batch, a system draws itself.
    first->removeFromParent();
    // A new system is used because the test holds no reference to the removed one, which may be
    // gone by now.
    ParticleSystemQuad* alone = system(additive);
    scene()->addChild(alone);
    step(0.1f, 3);
    Director::getInstance()->drawScene();
    EXPECT_TRUE(renderer->wasDrawn(alone));
}

TEST_F(ParticleSystemTest, DefinitionFilesOfBothFormsMakeTheSameSystem) {
    const std::string dir = writableDir + "defs/";
    pf::writeFile(dir + "fire.plist", pf::plist(pf::gravityKeys(40, "fire.png")));
    pf::writeFile(dir + "fire.json", std::string(R"({"maxParticles": 40, "duration": -1, "emitterType": 0,
        "particleLifespan": 1, "speed": 10, "angle": 90, "startParticleSize": 8, "blendFuncSource": 770,
        "blendFuncDestination": 771, "textureFileName": "fire.png"})"));
    for (const char* file : {"fire.plist", "fire.json"}) {
        SCOPED_TRACE(file);
        ParticleSystemQuad* system = ParticleSystemQuad::create(dir + file);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTotalParticles(), 40);
        EXPECT_FLOAT_EQ(system->getSpeed(), 10);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(system->getBlendFunc(), (BlendFunc{770, 771}));
        // The test writes no fire.png, so this checks the path joined from the definition's
        // folder, not a loaded image.
        EXPECT_EQ(system->getTextureName(), dir + "fire.png");  // beside the definition
    }
    EXPECT_EQ(ParticleSystemQuad::create(dir + "missing.plist"), nullptr);
    // A bad count or emitter type makes creation fail, while the other odd numbers further down
    // are replaced and accepted.
    EXPECT_EQ(ParticleSystemQuad::create(map({{"maxParticles", 0}})), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(map({{"maxParticles", 5}, {"emitterType", 3}})), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(map({{"maxParticles", 1e30}})), nullptr);
    // Numbers that are none read as 0, infinities as the largest float: the system still runs.
    ParticleSystemQuad* odd = running(map({{"maxParticles", 5}, {"speed", NAN}, {"particleLifespan", 1},
                                           {"duration", INFINITY}, {"blendFuncSource", -5}}));
    ASSERT_NE(odd, nullptr);
    EXPECT_FLOAT_EQ(odd->getSpeed(), 0);
    EXPECT_GT(odd->getDuration(), 1e38f);
    // A negative factor becomes 0 when it comes from keys; the binary reader refuses the whole
    // description for one.
    EXPECT_EQ(odd->getBlendFunc().src, 0u);
    step(0.5f, 4);
    EXPECT_GT(odd->getParticleCount(), 0);
    // NaN is unequal even to itself, so a NaN speed that had leaked into the position would make
    // this comparison fail.
    EXPECT_EQ(odd->getParticles()[0].pos, odd->getParticles()[0].pos);  // not NaN
}

}  // namespace
