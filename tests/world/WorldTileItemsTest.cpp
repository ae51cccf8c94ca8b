/*
 * Checks the items that the world scene adds to a tile and takes away again: explosions, dust,
 * name plates, health bars, rings, shields, flags, monster deaths and trebuchet stones. An item is
 * added by addBatchItem or by a game event, is found under getBatchTag(type, index) in its layer,
 * and ends through delBatchItem or by itself after some frames. Particles are kept apart from
 * pictures, in pools keyed by the same tags, so a removal has to clear both. Timed endings are
 * reached by running frames with step() or runFor().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRAnimationFrame.h"
#include "Ext/GUI/HVRFlagShader.h"
#include "Ext/GUI/HVRLabelBatch.h"
#include "Ext/GUI/HVRSkeletonBatchLayer.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRParticleController.h"
#include "support/ParticleFiles.h"
#include "Ext/HVRXMLParser.h"
#include "scene/world/HVRRockAni.h"
#include "world/WorldSceneFixture.h"

using namespace engine;

namespace {

using Scene = HVRWorldScene;

// The tests share the scene of the base class and read it through tagged(), which compares frame
// names and so shows both which picture was drawn and how often.
class WorldTileItemsTest : public WorldSceneTest {
protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        // addBatchItem draws nothing while worldActive is false, so without this line the tests
        // that add items would find empty layers.
        world()->worldActive = true;
    }
    Node* lower(Scene::LowerSlot slot) const { return worldScene->getLowerChild(slot); }
    // The pictures (frame names) of the children of a layer carrying the tag, in order.
    std::vector<std::string> tagged(Scene::LowerSlot slot, unsigned tag) const {
        // The count of names matters as much as the names: an item may consist of several nodes
        // under one tag, and a repeated add must not lengthen the list.
        std::vector<std::string> names;
        for (Node* child : lower(slot)->getChildren())
            if (child->getTag() == static_cast<int>(tag)) names.push_back(child->getName());
        return names;
    }
    // A particle system of the pools' page.
    static ParticleSystem* someParticle() {
        // Initialises the particle controller before its batch frame is looked up. The system
        // takes that frame's texture page, so that it can share a batch node with the pools' other
        // systems.
        HVRParticleController::initParticle();
        ParticleSystemQuad* system = ParticleSystemQuad::create();
        system->setTextureName(HVRLoadSprite::loadResource(HVRParticleController::kBatchFrame)->getTextureName());
        return system;
    }
    // Monsters of the game database by id and "monster" property (with a "level").
    static void monsters(const std::vector<std::pair<std::string, std::string>>& items) {
        // Replaces the game database with a small one built in memory. The texts go into the
        // attributes unescaped, so they must not contain quotes, < or &.
        std::string xml = "<tables><Group id=\"monster\">";
        for (const auto& [id, monster] : items)
            xml += "<ItemSpec id=\"" + id + "\" monster=\"" + monster + "\" level=\"3\"/>";
        xml += "</Group></tables>";
        // A failed ASSERT returns from this helper alone; the calling test goes on and is reported
        // as failed.
        ASSERT_TRUE(HVRLocalController::shared()->DBXMLManager()->initWithText(xml));
    }
    // Runs frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest count: 3.2 s gives 32
    // frames even if the product falls slightly below 32.
    void runFor(float seconds) { step(0.1f, static_cast<int>(seconds * 10 + 0.5f)); }
};

TEST_F(WorldTileItemsTest, TheLaterBatchItemsDrawTheirPictures) {
    struct Case {
        int type;
        Scene::LowerSlot slot;
        std::vector<std::string> pictures;
        const char* heroId;  ///< the item's dictionary, when not null
    };
    // One trebuchet march item is five nodes with the same first frame, all under one tag.
    const std::vector<std::string> trebuchetMarch(5, "dj1_1.png");
    // The last three rows share an item type and differ in the dictionary: a usable hero id is
    // built into the picture's name, while a text with % signs or no dictionary at all gives the
    // blank leader.
    const Case cases[] = {
        {Scene::kBatchExplosion1, Scene::kLowerTroop4, {"baozha01_1.png"}, nullptr},
        {Scene::kBatchExplosion3, Scene::kLowerTroop4, {"baozha01_1.png"}, nullptr},
        {Scene::kBatchExplosionLong, Scene::kLowerTroop4, {"baozha01_1.png"}, nullptr},
        {Scene::kBatchFloorDust, Scene::kLowerTileBatch, {"floor_dust/floor_00001.png"}, nullptr},
        {Scene::kBatchTrebuchetMarch, Scene::kLowerTileBatch, trebuchetMarch, nullptr},
        {Scene::kBatchTrebuchetAttack, Scene::kLowerTileBatch, {"gj_1_0.png"}, nullptr},
        {Scene::kBatchNamePlate39, Scene::kLowerTileBatch, {"name_bg.png"}, nullptr},
        {Scene::kBatchBossHpBg, Scene::kLowerTileBatch, {"ActBossHpBg.png"}, nullptr},
        {Scene::kBatchBossHp, Scene::kLowerTileBatch, {"ActBossHpPro.png"}, nullptr},
        {Scene::kBatchDungeonWhirl, Scene::kLowerTileBatch, {"duplicate_whirl.png"}, nullptr},
        {Scene::kBatchRingSnow, Scene::kLowerTileBatch, {"leader_320001_snow_0.png"}, "320001"},
        {Scene::kBatchRingSnow, Scene::kLowerTileBatch, {"leader_blank.png"}, "%s_%d"},
        {Scene::kBatchRingSnow, Scene::kLowerTileBatch, {"leader_blank.png"}, nullptr},
    };
    int x = 590;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const unsigned index = indexOf(x, 600);
        record(x, 600, 15);
        Dictionary* params = nullptr;
        if (c.heroId) {
            params = Dictionary::create();
            params->setObject(String::create(c.heroId), "heroId");
        }
        // The first add runs with a record already at the tile. Cases without a hero id pass a
        // null dictionary, which these items accept.
        worldScene->addBatchItem(c.type, index, params);
        const unsigned tag = Scene::getBatchTag(c.type, index);
        EXPECT_EQ(tagged(c.slot, tag), c.pictures);
        // A second add of the tag draws nothing more, and the removal takes every picture.
        worldScene->addBatchItem(c.type, index, params);
        EXPECT_EQ(tagged(c.slot, tag).size(), c.pictures.size());
        // Removal is checked for the items in the tile batch; the explosions lie in another layer,
        // and a separate test watches one of them end.
        if (c.slot == Scene::kLowerTileBatch) {
            worldScene->delBatchItem(c.type, index);
            EXPECT_TRUE(tagged(c.slot, tag).empty());
        }
        x += 2;
    }
}

// The dictionary moves an item away from its tile's view point. The offsets are passed as text and
// may be negative.
TEST_F(WorldTileItemsTest, ItemsAtAnOffsetAndTheBossHealthBar) {
    const unsigned index = indexOf(600, 600);
    HVRWorldCityInfo& boss = record(600, 600, 15);
    const Vec2 p = HVRDynamicTiledMap::getViewPointByTilePoint(Vec2(600, 600));
    Dictionary* offset = Dictionary::create();
    offset->setObject(String::create("12"), "x");
    offset->setObject(String::create("-30"), "y");
    worldScene->addBatchItem(Scene::kBatchNamePlate38, index, offset);
    Node* plate = lower(Scene::kLowerTileBatch)->getChildByTag(static_cast<int>(Scene::getBatchTag(38, index)));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getPosition(), p + Vec2(12, -30));
    // The bar shows the share of hit points left, within 0..1 whatever the server says.
    struct Case {
        int hp, maxHp;
        float scale;
    };
    // The scale is the hit points divided by the maximum, held between 0 and 1: 50 / 200 gives
    // 0.25, 300 / 200 is cut to 1 and -5 / 200 is raised to 0. A maximum of 0 gives an empty bar.
    const Case cases[] = {{50, 200, 0.25f}, {300, 200, 1.0f}, {-5, 200, 0.0f}, {5, 0, 0.0f}};
    for (const Case& c : cases) {
        // The reference points at the table entry, so the bar added below reads these values.
        boss.monsterHp = c.hp;
        boss.monsterMaxHp = c.maxHp;
        // The old bar has to go first. A second add under the same tag draws nothing, and the bar
        // would keep the scale of the case before.
        worldScene->delBatchItem(Scene::kBatchBossHp, index);
        worldScene->addBatchItem(Scene::kBatchBossHp, index);
        Node* bar = lower(Scene::kLowerTileBatch)->getChildByTag(static_cast<int>(Scene::getBatchTag(51, index)));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getScaleX(), c.scale) << c.hp << "/" << c.maxHp;
    }
}

TEST_F(WorldTileItemsTest, RemovingRingsAndShieldsTakesTheirParticlesAlong) {
    const unsigned index = indexOf(600, 600);
    record(600, 600, 1);
    struct Case {
        const char* name;
        int removed;                     ///< the item removed
        int pooledAs;                    ///< the item whose particles it must take
        bool littleKing;                 ///< in the little-king pool, else the general one
    };
    // The first three rows remove an item and expect its own particles to go. In the last row the
    // item removed is the shield, but the particles are stored under the king's protection, so one
    // removal must reach the other item's tag.
    const Case cases[] = {
        {"battle ring 57", Scene::kBatchRingBattle, Scene::kBatchRingBattle, true},
        {"battle ring 59", Scene::kBatchRingBattle59, Scene::kBatchRingBattle59, true},
        {"snow ring", Scene::kBatchRingSnow, Scene::kBatchRingSnow, true},
        {"shield's protection", Scene::kBatchShield, Scene::kBatchKingProtect, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned tag = Scene::getBatchTag(c.pooledAs, index);
        // Just the particle is put into the pool and no picture is drawn, so the removal has to
        // clear the pool even when the layer holds nothing under the tag.
        ParticleSystem* particle = someParticle();
        if (c.littleKing) worldScene->addLittleKingParticleToBatch(particle, tag);
        else worldScene->addParticleToBatch(particle, tag);
        ASSERT_NE(particle->getParent(), nullptr);
        worldScene->delBatchItem(c.removed, index);
        EXPECT_EQ(particle->getParent(), nullptr);
        // The tag's entry itself must leave the map; an empty list left behind would still count
        // as 1.
        EXPECT_EQ((c.littleKing ? worldScene->littleKingParticles : worldScene->generalParticles).count(tag), 0u);
    }
}

TEST_F(WorldTileItemsTest, AnExplosionRemovesItselfOnceItsFramesHaveRun) {
    const unsigned index = indexOf(600, 600);
    record(600, 600, 9);
    // No delBatchItem follows: the node has to take itself out of the layer, and one second is
    // enough for its frames.
    worldScene->addBatchItem(Scene::kBatchExplosion2, index);
    const unsigned tag = Scene::getBatchTag(Scene::kBatchExplosion2, index);
    ASSERT_EQ(tagged(Scene::kLowerTroop4, tag).size(), 1u);
    runFor(1.0f);
    EXPECT_TRUE(tagged(Scene::kLowerTroop4, tag).empty());
}

TEST_F(WorldTileItemsTest, ADeadMonsterFadesOutThenItsTileTurnsBlank) {
    // The property holds monsters separated by | with fields separated by semicolons. The first
    // field is the name and the sixth the direction, so "ghoul;1;2;3;4;NE" leads to
    // "ghoul_NE_die_0.png". In 9004 the first two parts are unusable and the third one, the wolf,
    // supplies the death.
    monsters({{"9001", "ghoul;1;2;3;4;NE"}, {"9002", "redman;1;2;3;4;NE"}, {"9003", "ghoul;1;2;3;4"},
              {"9004", "ghoul;1;2;3;4;%n|;;|wolf;1;2;3;4;SW"}});
    struct Case {
        const char* monster;
        std::vector<std::string> deathFrames;  ///< first frames of the death animations
    };
    const Case cases[] = {
        {"9001", {"ghoul_NE_die_0.png"}},
        {"9002", {}},  // "redman" has no death
        {"9003", {}},  // five fields
        {"9004", {"wolf_SW_die_0.png"}},  // a field that is no picture name is passed over
    };
    int x = 590;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monster);
        const unsigned index = indexOf(x, 600);
        HVRWorldCityInfo& monster = record(x, 600, 9);
        monster.monsterId = c.monster;
        monster.monsterHp = 0;
        const unsigned tag = Scene::getBatchTag(Scene::kBatchMonster, index);
        // Starts the death directly, without a monster having been drawn on the tile before.
        worldScene->monsterRealDead(index);
        const std::vector<std::string> shown = tagged(Scene::kLowerZombie, tag);
        EXPECT_EQ(shown.size(), c.deathFrames.size());
        if (c.deathFrames.empty()) {
            // With no animation to wait for, the tile is blanked within the call itself.
            EXPECT_EQ(world()->cityTable[index].cityType, 0);  // blank at once
        } else {
            auto* death = dynamic_cast<HVRAnimationFrame*>(lower(Scene::kLowerZombie)->getChildByTag(static_cast<int>(tag)));
            ASSERT_NE(death, nullptr);
            EXPECT_EQ(death->getAnchorPoint(), Vec2(0.5f, 0.3f));
            // The record keeps its type while the animation plays, so the tile still counts as a
            // monster's until the fade is over.
            EXPECT_EQ(world()->cityTable[index].cityType, 9);
            runFor(3.0f);
            EXPECT_EQ(world()->cityTable[index].cityType, 9);  // still fading
            // Six seconds in total are enough for the death and the fade. Then the type is 0,
            // tileKind is -1 and the node is gone.
            runFor(3.0f);
            EXPECT_EQ(world()->cityTable[index].cityType, 0);
            EXPECT_EQ(world()->cityTable[index].tileKind, -1);
            EXPECT_TRUE(tagged(Scene::kLowerZombie, tag).empty());
        }
        x += 2;
    }
}

// Follows a boss through its phases: the standing body, the death that replaces it, and the blank
// tile. Both nodes use the same layer and the same tag, so they are told apart by their pointers.
TEST_F(WorldTileItemsTest, ABossBodyAddedAsItemFifteenDiesAfterThreeSeconds) {
    monsters({{"9101", "boss;1;2;3;4;5;6;7"}});
    const unsigned index = indexOf(600, 600);
    HVRWorldCityInfo& boss = record(600, 600, 15);
    boss.monsterId = "9101";
    boss.monsterHp = 0;
    const int tag = static_cast<int>(Scene::getBatchTag(Scene::kBatchMonster, index));
    worldScene->addBatchItem(Scene::kBatchMonster, index);
    auto* body = dynamic_cast<HVRAnimationFrame*>(lower(Scene::kLowerHound)->getChildByTag(tag));
    ASSERT_NE(body, nullptr);
    // The body stands 40 to the right of the tile's view point and 150 above it. Its z order is
    // the tile index, so a boss on a later row is drawn over one on an earlier row.
    EXPECT_EQ(body->getPosition(), HVRDynamicTiledMap::getViewPointByTilePoint(Vec2(600, 600)) + Vec2(40, 150));
    EXPECT_EQ(body->getLocalZOrder(), static_cast<int>(index));
    runFor(3.2f);
    // The standing body went; the death took its place in the hound batch.
    auto* death = dynamic_cast<HVRAnimationFrame*>(lower(Scene::kLowerHound)->getChildByTag(tag));
    ASSERT_NE(death, nullptr);
    EXPECT_NE(death, body);
    // At 3.2 s the death has started but the record is still the boss's. It turns blank by 8.7 s,
    // after the next run.
    EXPECT_EQ(world()->cityTable[index].cityType, 15);
    runFor(5.5f);
    EXPECT_EQ(world()->cityTable[index].cityType, 0);
    // A boss that only stands (item 17) plays on.
    HVRWorldCityInfo& other = record(602, 600, 15);
    other.monsterId = "9101";
    worldScene->addBatchItem(Scene::kBatchMonster17, indexOf(602, 600));
    // Four seconds is longer than the first body was given before its death, so a body still
    // standing now shows that item 17 has no such timer.
    runFor(4.0f);
    auto* standing = dynamic_cast<HVRAnimationFrame*>(
        lower(Scene::kLowerHound)->getChildByTag(static_cast<int>(Scene::getBatchTag(17, indexOf(602, 600)))));
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(world()->cityTable[indexOf(602, 600)].cityType, 15);
}

TEST_F(WorldTileItemsTest, TheEndOfASiegeClearsItsNodesAndEndsTheMarch) {
    // The march goes in through the normal parse, with an end time far in the future, so that the
    // end time of 1 found later can only come from the siege's end.
    readMarches(nlohmann::json::array({{{"uuid", "m-1"}, {"sp", "720601"}, {"dp", "720602"}, {"st", "1"},
                                        {"et", "99999999999999"}, {"mType", "8"}, {"oType", "2"}, {"sType", "0"}}}));
    ASSERT_EQ(world()->marchs.count("m-1"), 1u);
    HVRMarchInfo& march = *world()->marchs["m-1"];
    // Set to a value other than -1, so that the change made by the call can be seen.
    march.displayState = 0;
    const int tag = 4242;
    const unsigned tile = 720601;
    // Puts a bare node with the march's tag into five layers. The call must search each of them,
    // as a march spreads its parts over these layers under one tag.
    for (int layer : {Scene::kMarchSkeletonLayer, Scene::kMarchLevelLayer1, Scene::kMarchLevelLayer2,
                      Scene::kMarchLabelNode, Scene::kMarchLabelBatch})
        worldScene->getObjectChild(layer)->addChild(Node::create(), 0, tag);
    ParticleSystem* fire = someParticle();
    // The fire is stored under the tile's tag and not the march's, which is why the call needs the
    // tile index as well.
    worldScene->addParticleToBatch(fire, Scene::getBatchTag(Scene::kBatchWarFire, tile));
    Array* args = Array::create();
    // The three arguments are texts in a fixed order: the march's uuid, the tag of its nodes and
    // the tile index. Tile 720601 is (0, 600).
    for (const char* text : {"m-1", "4242", "720601"}) args->addObject(String::create(text));
    worldScene->onFinishSpinBattle(args);
    for (int layer : {Scene::kMarchSkeletonLayer, Scene::kMarchLevelLayer1, Scene::kMarchLevelLayer2,
                      Scene::kMarchLabelNode, Scene::kMarchLabelBatch})
        EXPECT_EQ(worldScene->getObjectChild(layer)->getChildByTag(tag), nullptr) << layer;
    EXPECT_EQ(fire->getParent(), nullptr);
    EXPECT_EQ(march.displayState, -1);
    EXPECT_EQ(march.endTime, 1.0);
    // Short or odd arguments change nothing.
    Array* shortArgs = Array::create();
    shortArgs->addObject(String::create("m-1"));
    // A recognisable value: a call that went through would set it back to 1.
    march.endTime = 5;
    worldScene->onFinishSpinBattle(shortArgs);
    worldScene->onFinishSpinBattle(nullptr);
    // Tile indices run from 1 to 1201 * 1201 = 1442401, so "0" lies below the range and "99999999"
    // above it, while "x" is no number.
    for (const char* badTile : {"0", "99999999", "x"}) {
        Array* odd = Array::create();
        for (const char* text : {"unknown", "1", badTile}) odd->addObject(String::create(text));
        worldScene->onFinishSpinBattle(odd);
    }
    EXPECT_EQ(march.endTime, 5);
}

// A protected city shows its shield and the owner's glowing flag. When the protection runs out, a
// frame removes both and, if resource protection is still running, puts that shield in their
// place.
TEST_F(WorldTileItemsTest, TimedCityStatesEndTheirPictures) {
    // Registers a frame under the name made from the owner's country code, so that the flag has a
    // picture to show.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("flags_test.png", Rect(0, 0, 40, 30)), "FR.png");
    world()->timeSynced = true;
    world()->marchViewActive = true;
    const double now = world()->getTime();
    struct Case {
        const char* name;
        double protectEnd, resourceEnd;  ///< ms from now; 0 none
        bool shieldAfter, resourceAfter;
    };
    // In the first row protection ended 1 ms ago and resource protection has 60000 ms left, so one
    // shield takes over from the other. In the second both have ended and nothing is left. In the
    // third a 0 means that there is no resource protection.
    const Case cases[] = {
        {"protection passes, resource protection follows", -1, 60000, false, true},
        {"both pass", -1, -1, false, false},
        {"protection lasts", 60000, 0, true, false},
    };
    int x = 590;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned index = indexOf(x, 600);
        HVRWorldCityInfo& city = record(x, 600, 1);
        // Each case has an owner of its own, so the times of one case do not reach the city of
        // another.
        city.ownerName = std::string("owner-") + c.name;
        HVRPlayerTileInfo& owner = world()->playerTileTable[city.ownerName];
        // Both times start in the future, because the city must first be drawn with its shield
        // before the end can be tested.
        owner.protectEndTime = now + 60000;
        owner.resourceProtectEndTime = c.resourceEnd != 0 ? now + 120000 : 0;
        owner.countryFlag = "FR";
        worldScene->createCity(city);
        ASSERT_EQ(tagged(Scene::kLowerTileBatch, Scene::getBatchTag(Scene::kBatchShield, index)).size(), 1u);
        // The owner's flag glows under the shield, once however often it is asked for.
        const unsigned glow = Scene::getBatchTag(Scene::kBatchShaderFlag, index);
        worldScene->addBatchItem(Scene::kBatchShaderFlag, index);
        ASSERT_EQ(tagged(Scene::kLowerFlagShader, glow).size(), 1u);
        EXPECT_NE(dynamic_cast<HVRFlagShader*>(lower(Scene::kLowerFlagShader)->getChildByTag(static_cast<int>(glow))), nullptr);
        // The states' times as if the clock had moved on.
        auto& times = world()->timedCityStates[index];
        // Only the entry in timedCityStates is changed, not the owner's record, so it is this
        // table that the frame must compare with the clock.
        times.protectEnd = now + c.protectEnd;
        times.resourceProtectEnd = c.resourceEnd != 0 ? now + c.resourceEnd : 0;
        step();
        EXPECT_EQ(tagged(Scene::kLowerTileBatch, Scene::getBatchTag(Scene::kBatchShield, index)).size(),
                  c.shieldAfter ? 1u : 0u);
        EXPECT_EQ(tagged(Scene::kLowerTileBatch, Scene::getBatchTag(Scene::kBatchResourceShield, index)).size(),
                  c.resourceAfter ? 1u : 0u);
        // The glow has no end time of its own here: it stays or goes with the protection shield.
        EXPECT_EQ(tagged(Scene::kLowerFlagShader, glow).size(), c.shieldAfter ? 1u : 0u);
        x += 3;
    }
    // A released city leaves the table.
    auto& table = world()->cityTable;
    // Releasing the tile must drop its timed entry too, or later frames would go on handling a
    // city that is no longer drawn.
    worldScene->releaseCity(table[indexOf(590, 600)]);
    EXPECT_EQ(world()->timedCityStates.count(indexOf(590, 600)), 0u);
}

TEST_F(WorldTileItemsTest, LabelBatchesKeepTheirFontsAndTheSkeletonLayerHoldsTheKnights) {
    auto* regular = dynamic_cast<HVRLabelBatchNode*>(lower(Scene::kLowerRegularLabels));
    auto* border = dynamic_cast<HVRLabelBatchNode*>(lower(Scene::kLowerBorderLabels));
    auto* marchLabels = dynamic_cast<HVRLabelBatchNode*>(worldScene->getObjectChild(13));
    // dynamic_cast gives null for a node of another type, so the three are checked before their
    // fonts are read.
    ASSERT_TRUE(regular && border && marchLabels);
    EXPECT_EQ(regular->getFontFile(), "Arial_Bold_Regular.fnt");
    EXPECT_EQ(border->getFontFile(), "Arial_Bold_Border.fnt");
    EXPECT_EQ(marchLabels->getFontFile(), "Arial_Bold_Regular.fnt");
    EXPECT_NE(dynamic_cast<HVRSkeletonBatchLayer*>(worldScene->getObjectChild(11)), nullptr);
    // A batch label needs a batch to belong to; without one, create returns null instead of a
    // label.
    EXPECT_EQ(HVRLabelBatch::create("x", nullptr), nullptr);
    // A field's level goes into the regular batch under the tile's tag.
    HVRWorldCityInfo& field = record(600, 600, 3);
    field.resource.level = 7;
    worldScene->createCity(field);
    // The level text is tagged with the plain tile index and not with a getBatchTag value.
    EXPECT_NE(regular->getChildByTag(static_cast<int>(indexOf(600, 600))), nullptr);
}

// Effects are written as files first, and then the number of particle systems made for each flag
// kind and ring is counted.
TEST_F(WorldTileItemsTest, FlagKindsAndBattleRingsMakeTheirOwnParticles) {
    const std::string res = writableDir + "res/";
    // The test's own folder comes before the game's resources, so a file written there is found
    // first. The paths and the files are in place before the particle controller is initialised.
    FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
    std::vector<std::string> files;
    // Writes 3 kinds * 5 parts * 2 sizes = 30 flag effects. More exist than are used, so a count
    // of 0 below comes from the scene's choice and not from a lacking file.
    for (const char* kind : {"Snow", "Cattle", "Evil"})
        for (int part = 1; part <= 5; ++part)
            for (int size = 1; size <= 2; ++size)
                files.push_back(std::string("Flag") + kind + "_" + std::to_string(part) + "_" + std::to_string(size));
    for (const char* ring : {"Halvaren_1_3", "Halvaren_5_3", "Halvaren_2_3", "Halvaren_3_3", "Halvaren_4_3", "Halvaren_1_4",
                             "Halvaren_3_4", "Halvaren_2_4"})
        files.push_back(ring);
    particlefiles::writeEffects(res, files);
    HVRParticleController::initParticle();
    struct FlagCase {
        const char* kind;
        int size;
        size_t particles;
    };
    // The number depends on kind and size together: snow has 4 systems at size 1 and 3 at size 2,
    // cattle has 3 at size 2 alone, and the last two rows have none.
    const FlagCase flags[] = {{"Snow", 1, 4}, {"Snow", 2, 3}, {"Cattle", 1, 0}, {"Cattle", 2, 3}, {"Evil", 1, 0}, {"", 1, 0}};
    unsigned index = indexOf(590, 600);
    for (const FlagCase& c : flags) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.size));
        worldScene->addFlagPar(c.kind, Vec2(100, 100), static_cast<int>(index), c.size);
        // find() leaves the map unchanged, so a flag without particles can be told by its lacking
        // entry, which counts as 0.
        const auto found = worldScene->flagParticles.find(Scene::getBatchTag(Scene::kBatchFlagParticles, index));
        EXPECT_EQ(found == worldScene->flagParticles.end() ? 0u : found->second.size(), c.particles);
        ++index;
    }
    struct RingCase {
        int type;
        size_t particles;
    };
    const RingCase rings[] = {{Scene::kBatchRingBattle, 5}, {Scene::kBatchRingBattle58, 3}, {Scene::kBatchRingSnow, 2}};
    for (const RingCase& c : rings) {
        SCOPED_TRACE(c.type);
        record(600, 600, 1);
        worldScene->addBatchItem(c.type, indexOf(600, 600));
        const unsigned tag = Scene::getBatchTag(c.type, indexOf(600, 600));
        // The brackets create an empty entry if none is there. The removal below must erase the
        // entry, not just empty it, for the count to be 0.
        EXPECT_EQ(worldScene->littleKingParticles[tag].size(), c.particles);
        worldScene->delBatchItem(c.type, indexOf(600, 600));
        EXPECT_EQ(worldScene->littleKingParticles.count(tag), 0u);
    }
}

TEST_F(WorldTileItemsTest, ATrebuchetShowsItsStoneThrowWhileAttacking) {
    const unsigned index = indexOf(600, 600);
    HVRWorldCityInfo& trebuchet = record(600, 600, 12);
    worldScene->createCity(trebuchet);
    const unsigned attack = Scene::getBatchTag(Scene::kBatchTrebuchetAttack, index);
    EXPECT_TRUE(tagged(Scene::kLowerTileBatch, attack).empty());
    Dictionary* push = Dictionary::create();
    push->setObject(String::create(std::to_string(index)), "pointId");
    // The push names the trebuchet by its tile index as text under "pointId". The call adds the
    // attack picture at once, without a frame.
    worldScene->trebuchetAttack(push);
    EXPECT_EQ(tagged(Scene::kLowerTileBatch, attack), std::vector<std::string>{"gj_1_0.png"});
    worldScene->resetTrebuchet(index);
    EXPECT_TRUE(tagged(Scene::kLowerTileBatch, attack).empty());
    // A part tile draws no item of the building.
    HVRWorldCityInfo& part = record(599, 600, 12);
    part.parentCityIndex = static_cast<int>(index);
    part.trebuchetFlag = 1;
    worldScene->createCity(part);
    EXPECT_TRUE(tagged(Scene::kLowerTileBatch, Scene::getBatchTag(Scene::kBatchTrebuchetAttack, indexOf(599, 600))).empty());
}

// Runs one whole attack from each side of the throne: the push launches a stone, the stone lands
// with an explosion, and the trebuchet returns to its resting state.
TEST_F(WorldTileItemsTest, AnAttackingTrebuchetThrowsOneStoneAtTheThroneAndStandsDownWhenItLands) {
    for (const char* frame : {"world_stone_che.png", "WarStone.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("stones_test.png", Rect(0, 0, 20, 20)), frame);
    // Collects the stones afresh on each call, since a landed stone leaves the layer and an older
    // pointer to it must not be used.
    auto stones = [this] {
        std::vector<HVRRockAni*> found;
        for (Node* child : lower(Scene::kLowerNode8)->getChildren())
            if (auto* stone = dynamic_cast<HVRRockAni*>(child)) found.push_back(stone);
        return found;
    };
    struct Case {
        int x, y, quadrant;
        float turn;
    };
    // The quadrant the parse gives the trebuchet turns its stone.
    const Case cases[] = {{597, 597, 3, 180}, {597, 603, 2, 90}, {603, 597, 4, -90}, {603, 603, 1, 0}};
    // The explosion is tagged with the throne's index and not the trebuchet's, so the four cases
    // look for it under the same tag.
    const unsigned throneImpact = Scene::getBatchTag(Scene::kBatchExplosionLong, Scene::kThroneIndex);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const unsigned index = indexOf(c.x, c.y);
        HVRWorldCityInfo& trebuchet = record(c.x, c.y, 12);
        trebuchet.parentCityIndex = static_cast<int>(index);
        trebuchet.trebuchetQuadrant = c.quadrant;
        worldScene->createCity(trebuchet);
        ASSERT_TRUE(stones().empty());
        Dictionary* push = Dictionary::create();
        push->setObject(String::create(std::to_string(index)), "pointId");
        worldScene->trebuchetAttack(push);
        // Drawn again while the stone flies: still one stone.
        worldScene->createCity(trebuchet);
        ASSERT_EQ(stones().size(), 1u);
        HVRRockAni* stone = stones()[0];
        EXPECT_FLOAT_EQ(stone->getRotation(), c.turn);
        EXPECT_FALSE(stone->isVisible());
        EXPECT_EQ(stone->getStone()->getSpriteFrame()->getName(), "WarStone.png");
        EXPECT_TRUE(worldScene->isStoneInFlight(index));
        // Gives the stone at most 40 steps of 0.05 s, two seconds in all. If it has not landed by
        // then, the loop still ends and the check after it fails.
        int steps = 0;
        while (!stones().empty() && steps++ < 40) step(0.05f, 1);
        ASSERT_TRUE(stones().empty());
        // The impact on the throne, the trebuchet back to its war picture.
        EXPECT_EQ(tagged(Scene::kLowerTroop4, throneImpact), std::vector<std::string>{"baozha01_1.png"});
        // The trebuchet is checked one frame after the landing: its flag is 0, the stone is no
        // longer noted as flying and the attack picture is gone.
        step(0.05f, 1);
        EXPECT_EQ(trebuchet.trebuchetFlag, 0);
        EXPECT_FALSE(worldScene->isStoneInFlight(index));
        EXPECT_TRUE(tagged(Scene::kLowerTileBatch, Scene::getBatchTag(Scene::kBatchTrebuchetAttack, index)).empty());
        // Lets the explosion finish. It would otherwise still be there under the shared tag and
        // could pass for the impact of the next case.
        runFor(1.5f);
    }
    // A trebuchet drawn without the attack throws nothing.
    HVRWorldCityInfo& idle = record(590, 590, 12);
    idle.parentCityIndex = static_cast<int>(indexOf(590, 590));
    worldScene->createCity(idle);
    // The flag was not set by a push, so drawing the trebuchet makes no stone.
    EXPECT_TRUE(stones().empty());
}

}  // namespace
