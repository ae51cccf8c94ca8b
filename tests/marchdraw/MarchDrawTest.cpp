/*
 * Drives the world scene's per-frame march update and checks what it leaves behind: nodes on the
 * scene layers, the changed march record and the return value. Each march starts as JSON that is
 * read into the world's march table, then updateMarchTarget is called with a time and a frame
 * length, and the pictures are looked up by the march's tag. Where a picture is built in the first
 * call, the tests read 1 there and 0 on later frames. Several tests set displayState by hand to
 * enter a stage directly. The remaining tests cover helpers around the marches: refused scouts,
 * shared particle batches, picture angles and animation runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRCommonUtilsButtonNode.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRParticleController.h"
#include "scene/world/HVRLineBatchedSprite.h"
#include "scene/world/HVRMarchArmy.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRMarchZombie.h"
#include "view/dialog/tip/HVRZombieAttackWinDlg.h"
#include "worldarea/WorldAreaFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kOwnX = 600, kOwnY = 600;

// Marches drawn on the world scene over the player's own kingdom, the own city at (600, 600).
class MarchDrawTest : public WorldAreaTest {
protected:
    // The base set-up runs first because everything after it works on the world and data it
    // provides. The march table is emptied so that the tags and counts a test reads come from its
    // own marches.
    void SetUp() override {
        WorldAreaTest::SetUp();
        world()->setOwnCityPoint(Vec2(kOwnX, kOwnY));
        world()->marchs.clear();
        // Ten minutes home from six tiles away at the default speed.
        data()->worldConfig.marchTimes = {1, 10000, 0, 0, 0, 0};
    }
    // Marches are dropped while the fixture's world still exists, so this comes before the base
    // tear-down.
    void TearDown() override {
        world()->marchs.clear();
        WorldAreaTest::TearDown();
    }

    // World time in milliseconds, the same clock the march times are compared with. Frame lengths
    // passed to updateMarchTarget are in seconds, so 0.02f is 20 ms.
    static double now() { return world()->getTime(); }
    // A march read into the table the way the server sends it; times relative to now (ms).
    HVRMarchInfo* addMarch(json fields) {
        // Without a uuid the march becomes "m-1". A test that needs several marches side by side
        // must give each its own uuid, or it reads the same entry again.
        if (!fields.contains("uuid")) fields["uuid"] = "m-1";
        readMarches(json::array({fields}));
        return march(fields["uuid"].get<std::string>());
    }
    // Describes a march on its outward way (sType 0). st and et are offsets from now: -9500 and
    // 500 give a ten second march with half a second left. oType 0 is the player's own, 1 an
    // alliance member's, 2 a stranger's or enemy's, as the colour and flag tests use them.
    static json out(int mType, int tType, int from, int to, double st, double et, int oType = 0) {
        return {{"mType", mType}, {"tType", tType}, {"sp", from},      {"dp", to},
                {"sType", 0},     {"oType", oType}, {"st", now() + st}, {"et", now() + et}};
    }
    // Both lookups go by the march's tag and give null when no such picture stands, which the
    // tests use to prove that something was removed.
    Node* body(const HVRMarchInfo& m) const { return scene()->findMarchBody(m.marchTag); }
    Node* line(const HVRMarchInfo& m) const { return scene()->findMarchLine(m.marchTag); }
    static bool finite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
};

// Follows one march through its whole cycle: arrival, predicted return, battle, removal of the
// battle picture and the walk home. The checks depend on each other, so their order matters.
TEST_F(MarchDrawTest, AnOwnMarchAtACityFightsPredictsItsWayHomeAndWalksBackTenSecondsLater) {
    const int own = static_cast<int>(indexOf(kOwnX, kOwnY)), target = static_cast<int>(indexOf(606, 600));
    HVRSafeObject<HVRMarchInfo> m = addMarch(out(0, 1, own, target, -9500, 500));
    ASSERT_NE(m.get(), nullptr);
    // Taken once and passed in, because the predicted way home must start at exactly this time.
    const double t0 = now();
    // 0.6 s of movement carries it past the last 0.5 s of its way: it stops at its line end.
    EXPECT_EQ(scene()->updateMarchTarget(*m, t0, 0.6f), 1) << "built this frame";
    ASSERT_NE(body(*m), nullptr);
    // In these tests displayState -1 means nothing is pending, 0 a battle that is due, 1 a battle
    // in progress, 3 the start of a stay and 4 its end.
    EXPECT_EQ(m->displayState, 0);
    // The prediction turns the march round before the server has said so: start and end tiles
    // swap, state becomes 2 and the times are those of the way home.
    EXPECT_EQ(m->startPointIndex, target);
    EXPECT_EQ(m->endPointIndex, own);
    EXPECT_EQ(m->state, 2);
    EXPECT_DOUBLE_EQ(m->startTime, t0);
    // The expected arrival is worked out with the same world functions, from the target back to
    // the own city, so it follows the march times configured in SetUp instead of a fixed number.
    const float distance =
        HVRWorldController::getDistance(Vec2(606, 600), Vec2(kOwnX, kOwnY), false, false, false);
    EXPECT_DOUBLE_EQ(m->endTime, t0 + world()->getMarchTime(distance, 1, 0, 1.0f));
    EXPECT_DOUBLE_EQ(m->marchTime, m->endTime - m->startTime);
    // An x of -1 means that the way does not cross the target's footprint. The assertion makes
    // sure the position check below compares with a real point.
    const Vec2 cross = world()->getCrossPointAtCity(m.get(), -1);
    ASSERT_NE(cross.x, -1);
    EXPECT_TRUE(body(*m)->getPosition().fuzzyEquals(cross, 0.01f)) << "at the target's footprint";

    // The next frame places the battle picture and the army fights there.
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0);
    // The battle is placed a frame after the arrival, so displayState goes from 0 to 1 here and
    // not in the frame that reached the line end.
    EXPECT_EQ(m->displayState, 1);
    EXPECT_EQ(line(*m), nullptr) << "no footprints during the battle";
    HVRMarchArmy* army = scene()->getMarchArmy(m->marchTag);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->getAttackState(), 1);
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0) << "the battle holds";
    EXPECT_EQ(m->displayState, 1);

    // 19 steps of 0.5 s are 9.5 s, just short of the ten second battle. The two steps after them
    // bring it to 10.5 s, past its end.
    step(0.5f, 19);
    EXPECT_EQ(m->displayState, 1) << "still fighting at 9.5 s";
    step(0.5f, 2);
    EXPECT_EQ(m->displayState, -1);
    EXPECT_EQ(scene()->getMarchArmy(m->marchTag), nullptr);
    EXPECT_EQ(body(*m), nullptr);

    // It walks home: a new army, walking, between the target and the own city.
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
    // The pointer must be fetched again: the army of the battle is gone, and the one walking home
    // is a new object under the same tag.
    army = scene()->getMarchArmy(m->marchTag);
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->getAttackState(), 0);
    ASSERT_NE(line(*m), nullptr);
    EXPECT_EQ(line(*m)->getColor(), Color3B::GREEN);
    // Both city points are raised by 64, so the two distances are measured between like points.
    const Vec2 home = world()->getViewPointByIndex(own) + Vec2(0, 64);
    const Vec2 targetCentre = world()->getViewPointByIndex(target) + Vec2(0, 64);
    const Vec2 at = body(*m)->getPosition();
    // Nearer to home than the target is, yet not at home: the army is somewhere on the way,
    // neither still at the target nor jumped to the end.
    EXPECT_LT(at.distance(home), targetCentre.distance(home));
    EXPECT_GT(at.distance(home), 0);
}

// Where a march meets its line end within the frame: which marches stop there and which predict
// their battle.
TEST_F(MarchDrawTest, AtTheLineEndOnlyFightingMarchesPredictTheirBattleAndNoneOvershoots) {
    // Each case has 0.5 s of its way left and gets a frame of 0.6 s, so the plain movement would
    // carry it beyond the line end. A march that stops is put exactly on the end, while the others
    // keep the full step.
    const int own = static_cast<int>(indexOf(kOwnX, kOwnY)), target = static_cast<int>(indexOf(606, 600));
    const int throne = static_cast<int>(indexOf(600, 606));
    struct Case {
        const char* name;
        int mType, tType, sType, from, to;
        int throneWar;  ///< state of world activity 0; -1 none
        bool throneRecord;
        bool stops, predicts;
    };
    const Case cases[] = {
        {"an army at a city", 0, 1, 0, own, target, -1, false, true, true},
        {"a scout at a city", 1, 1, 0, own, target, -1, false, false, false},
        {"an army at a resource", 0, 3, 0, own, target, -1, false, true, false},
        {"an army home", 0, 1, 2, target, own, -1, false, true, false},
        {"an army at the throne outside its war", 0, 10, 0, own, throne, 2, true, false, false},
        {"an army at the throne during its war", 0, 10, 0, own, throne, 3, true, true, true},
        {"an army at the throne with no record of it", 0, 10, 0, own, throne, 3, false, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The activity and the throne's record are reset for each case. Otherwise the record made
        // for the throne cases would still be there in the last one, which needs it absent.
        world()->activityTable.clear();
        if (c.throneWar >= 0) world()->activityTable[WORLD_ACT_THRONE].state = static_cast<WorldActivityState>(c.throneWar);
        world()->cityTable.erase(static_cast<uint32_t>(throne));
        if (c.throneRecord) {
            HVRWorldCityInfo& info = world()->cityTable[static_cast<uint32_t>(throne)];
            info.setInfo(static_cast<uint32_t>(throne));
            info.cityType = WORLD_CITY_THRONE;
        }
        json fields = out(c.mType, c.tType, c.from, c.to, -9500, 500);
        // A new uuid per case gives a fresh march, since the earlier ones stay in the table.
        fields["uuid"] = "end-" + std::to_string(++n);
        fields["sType"] = c.sType;
        HVRSafeObject<HVRMarchInfo> m = addMarch(fields);
        // Rebuilds the line the scene should have used. The end at the own city is raised by 64,
        // and for tType 1 the other end is raised too. For the army at a city both ends move; for
        // the army at a resource only the start does.
        Vec2 start = world()->getViewPointByIndex(c.from), end = world()->getViewPointByIndex(c.to);
        (c.sType == 0 ? start : end).y += 64;
        if (c.tType == 1) (c.sType == 2 ? start : end).y += 64;
        const Vec2 cross = world()->getCrossPointAtCity(m.get(), -1);
        // Only an outward march that is no scout, going to a city or the throne, ends at the edge
        // of the footprint, and only if there is a crossing. The rest run to the end point itself.
        const bool atFootprint = c.sType == 0 && c.mType != 1 && (c.tType == 1 || c.tType == 10) && cross.x != -1;
        const Vec2 lineEnd = atFootprint ? cross : end;
        scene()->updateMarchTarget(*m, now(), 0.6f);
        ASSERT_NE(body(*m), nullptr);
        const Vec2 at = body(*m)->getPosition();
        if (c.stops) {
            EXPECT_TRUE(at.fuzzyEquals(lineEnd, 0.01f));
        } else {
            // Measured from the start, so a larger distance than the line's own length can only
            // mean that the march went beyond its end.
            EXPECT_GT(start.distance(at), start.distance(lineEnd)) << "walks on past it";
        }
        EXPECT_EQ(m->displayState == 0, c.predicts);
        // State 2 is the way home. The army already going home has it from the server's sType, so
        // there it says nothing about a prediction.
        EXPECT_EQ(m->state == 2, c.predicts || c.sType == 2);
    }
}

// The march ended 10 ms ago but its horde is still attacking. With an attack time of its own the
// picture is kept, without one the same frame removes it.
TEST_F(MarchDrawTest, AHordeStillAttackingPastItsEndKeepsItsPicturesOnlyWithAConfiguredAttackTime) {
    for (bool configured : {true, false}) {
        SCOPED_TRACE(configured);
        json fields = out(8, 1, static_cast<int>(indexOf(610, 610)), static_cast<int>(indexOf(kOwnX, kOwnY)), -9000,
                          -10, 2);
        fields["uuid"] = configured ? "z-1" : "z-2";
        HVRSafeObject<HVRMarchInfo> m = addMarch(fields);
        // The horde is put together by hand instead of by an update: its picture goes on the
        // zombie layer under the march's tag, where the body lookup finds it, and the horde itself
        // into marchZombies. Both are needed for the scene to treat it as drawn.
        Sprite* holder = HVRLoadSprite::createSprite("yuren_N_attack_0.png");
        scene()->getObjectChild(HVRWorldScene::kMarchZombieLayer)->addChild(holder, 0, m->marchTag);
        HVRMarchZombie* horde = HVRMarchZombie::create(m.get(), holder);
        horde->attck();
        if (configured) horde->setAttackTime(8);
        scene()->marchZombies[m->marchTag] = horde;
        ASSERT_NE(body(*m), nullptr);
        EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0);
        EXPECT_EQ(body(*m) != nullptr, configured);
    }
}

// The map moves instead of the march. Its position must be half the window minus the scaled march
// position, so that the march lands in the centre at whatever scale the map has.
TEST_F(MarchDrawTest, AFollowedMarchIsHeldInTheMiddleOfTheWindow) {
    HVRMarchInfo* m = addMarch(out(1, 0, static_cast<int>(indexOf(kOwnX, kOwnY)), static_cast<int>(indexOf(610, 610)),
                                   -1000, 9000));
    scene()->followMarch = true;
    scene()->followedMarch = "m-1";
    scene()->updateMarchTarget(*m, now(), 0.02f);
    Node* map = scene()->getMap();
    const Vec2 at = body(*m)->getPosition();
    EXPECT_NEAR(map->getPositionX(), scene()->halfWin.x - map->getScaleX() * at.x, 0.5f);
    EXPECT_NEAR(map->getPositionY(), scene()->halfWin.y - map->getScaleY() * at.y, 0.5f);
    // Following is switched off again so that the scene no longer moves its map after this march.
    scene()->followMarch = false;
}

// A hero id that cannot be a plain picture name, through format signs, a path or emptiness, must
// cost only the leader. The army is still built and the update still reports 1.
TEST_F(MarchDrawTest, AHeroIdThatIsNoPictureNameGivesTheArmyNoLeader) {
    struct Case {
        const char* hero;
        bool leader;
    };
    int n = 0;
    for (const Case& c : {Case{"310001", true}, Case{"%s%n", false}, Case{"../310001", false}, Case{"", false}}) {
        SCOPED_TRACE(c.hero);
        json fields = out(0, 0, static_cast<int>(indexOf(kOwnX, kOwnY)), static_cast<int>(indexOf(610, 610)), -1000,
                          9000);
        fields["uuid"] = "h-" + std::to_string(++n);
        fields["altarHeroId"] = c.hero;
        HVRMarchInfo* m = addMarch(fields);
        EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
        HVRMarchArmy* army = scene()->getMarchArmy(m->marchTag);
        ASSERT_NE(army, nullptr);
        // The leader is checked in two places, the army's holder and the scene's lookup by tag,
        // which must agree.
        EXPECT_EQ(army->getLeaderHolder() != nullptr, c.leader);
        EXPECT_EQ(scene()->findMarchLeader(m->marchTag) != nullptr, c.leader);
    }
}

TEST_F(MarchDrawTest, AGathererCarriesItsColouredClothAndAMissileItsCrosshairUntilItsImpact) {
    json gatherer = out(0, 3, static_cast<int>(indexOf(kOwnX, kOwnY)), static_cast<int>(indexOf(610, 610)), -1000, 9000);
    // The colour is packed as three decimal digits per channel: 255000128 splits into 255, 000 and
    // 128, the Color3B(255, 0, 128) looked for below.
    gatherer["color"] = 255000128;
    gatherer["shili"] = 2;
    HVRMarchInfo* g = addMarch(gatherer);
    EXPECT_EQ(scene()->updateMarchTarget(*g, now(), 0.02f), 1);
    ASSERT_NE(body(*g), nullptr);
    EXPECT_EQ(body(*g)->getParent(), scene()->getObjectChild(HVRWorldScene::kMarchBodyLayer));
    ASSERT_EQ(body(*g)->getChildrenCount(), 3u) << "body, cloth and shadow";
    // Counting the tinted children proves both that the cloth has the colour and that the body and
    // the shadow do not.
    int tinted = 0;
    for (Node* child : body(*g)->getChildren()) tinted += child->getColor() == Color3B(255, 0, 128);
    EXPECT_EQ(tinted, 1) << "the cloth in the march colour";
    EXPECT_EQ(scene()->getMarchArmy(g->marchTag), nullptr) << "no army figures";

    const int target = static_cast<int>(indexOf(615, 615));
    json missile = out(13, 1, static_cast<int>(indexOf(kOwnX, kOwnY)), target, -1000, 9000);
    missile["uuid"] = "missile";
    HVRMarchInfo* m = addMarch(missile);
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
    ASSERT_NE(body(*m), nullptr);
    EXPECT_FLOAT_EQ(body(*m)->getRotation(), m->heading);
    // The crosshair lies on a lower layer under the same tag as the missile's body, so it has to
    // be removed separately from it.
    Node* lowerGather = scene()->getLowerChild(HVRWorldScene::kLowerTroop7);
    ASSERT_NE(lowerGather->getChildByTag(m->marchTag), nullptr) << "the crosshair";
    const Vec2 aim = lowerGather->getChildByTag(m->marchTag)->getPosition();
    EXPECT_EQ(aim.x, world()->getViewPointByIndex(target).x);

    // Setting displayState to 0 announces the arrival without waiting nine seconds. The next
    // update swaps missile and crosshair for one impact at the target tile.
    m->displayState = 0;
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0);
    EXPECT_EQ(body(*m), nullptr);
    EXPECT_EQ(lowerGather->getChildByTag(m->marchTag), nullptr);
    ASSERT_EQ(lowerGather->getChildrenCount(), 1u) << "the impact";
    EXPECT_TRUE(lowerGather->getChildren()[0]->getPosition().fuzzyEquals(world()->getViewPointByIndex(target), 0.01f));
    // Nine steps of 0.25 s make 2.25 s, enough for an effect that lasts 2 s to end and remove
    // itself.
    step(0.25f, 9);
    EXPECT_EQ(lowerGather->getChildrenCount(), 0u) << "gone after its 2 s";
}

// The refresh happens only when the server refuses and also names a valid tile. A missing point,
// the index 0 or a success leaves the map alone.
TEST_F(MarchDrawTest, AScoutRefusedForAPointRefreshesTheMapThere) {
    struct Case {
        const char* name;
        NetResult::Error code;
        const char* point;
        int refreshes;
    };
    const Case cases[] = {{"refused at a tile", NetResult::kServerError, "1000", 1},
                          {"refused without a point", NetResult::kServerError, nullptr, 0},
                          {"refused at no tile", NetResult::kServerError, "0", 0},
                          {"sent", NetResult::kSuccess, "1000", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary* data = Dictionary::create();
        if (c.point) data->setObject(String::create(c.point), "point");
        // The counter keeps running across the cases, so each one is judged by the difference.
        const int before = scene()->dynamicMapCount();
        scene()->onMarchCallback(NetResult::create(c.code, data));
        EXPECT_EQ(scene()->dynamicMapCount() - before, c.refreshes);
    }
}

TEST_F(MarchDrawTest, WalkAndKingQueueParticlesShareABatchPerTextureAndLeaveByTag) {
    HVRParticleController::initParticle();
    // The particles are given the texture of the batch frame. With the same texture they can share
    // one batch, which the child count of the layer then shows.
    const std::string page = HVRLoadSprite::loadResource(HVRParticleController::kBatchFrame)->getTextureName();
    auto particle = [&] {
        ParticleSystemQuad* system = ParticleSystemQuad::create();
        system->setTextureName(page);
        return system;
    };
    // The two particle layers have separate add and remove methods with the same rules, so member
    // pointers let one body test both.
    struct Case {
        const char* name;
        int layer;
        void (HVRWorldScene::*add)(ParticleSystem*, unsigned);
        void (HVRWorldScene::*remove)(unsigned);
    };
    const Case cases[] = {
        {"walking", HVRWorldScene::kMarchWalkParticles, &HVRWorldScene::addWalkParticleToBatch,
         &HVRWorldScene::removeWalkParticle},
        {"king queue", HVRWorldScene::kMarchKingParticles, &HVRWorldScene::addKingQueueParticleToBatch,
         &HVRWorldScene::removeKingQueueParticle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = scene()->getObjectChild(c.layer);
        // Two particles share tag 7001 and one has 7002. Removing 7001 must take both of its
        // particles and leave the third in the batch: 3, then 1, then 0.
        ParticleSystemQuad* first = particle();
        ParticleSystemQuad* second = particle();
        ParticleSystemQuad* third = particle();
        (scene()->*c.add)(first, 7001);
        (scene()->*c.add)(second, 7001);
        (scene()->*c.add)(third, 7002);
        ASSERT_EQ(parent->getChildrenCount(), 1u) << "one batch for the texture";
        Node* batch = parent->getChildren()[0];
        EXPECT_EQ(batch->getChildrenCount(), 3u);
        (scene()->*c.remove)(7001);
        EXPECT_EQ(batch->getChildrenCount(), 1u);
        EXPECT_EQ(third->getParent(), batch);
        (scene()->*c.remove)(7001);  // forgotten: nothing more goes
        EXPECT_EQ(batch->getChildrenCount(), 1u);
        (scene()->*c.remove)(7002);
        EXPECT_EQ(batch->getChildrenCount(), 0u);
    }
}

// These types return 1 on the second frame too, where a drawn march returns 0. They have no body,
// no line and no position, and (-1, -1) stands for the missing point.
TEST_F(MarchDrawTest, MarchTypesWithoutPicturesReportBuiltAndDrawNothing) {
    for (int type : {2, 12}) {
        SCOPED_TRACE(type);
        HVRMarchInfo* m = addMarch(out(type, 0, static_cast<int>(indexOf(kOwnX, kOwnY)),
                                       static_cast<int>(indexOf(610, 610)), -1000, 9000));
        for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
        EXPECT_EQ(body(*m), nullptr);
        EXPECT_EQ(line(*m), nullptr);
        EXPECT_EQ(scene()->getMarchPoint(*m), Vec2(-1, -1));
    }
}

TEST_F(MarchDrawTest, AnotherKingdomShowsNoMarches) {
    // The viewed kingdom is now a different one from the player's own, and this alone keeps the
    // march from being drawn or moved.
    data()->playerInfo.viewServerId = 2;
    HVRMarchInfo* m = addMarch(out(1, 0, static_cast<int>(indexOf(kOwnX, kOwnY)), static_cast<int>(indexOf(610, 610)),
                                   -1000, 9000));
    const double st = m->startTime;
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0);
    EXPECT_EQ(body(*m), nullptr);
    EXPECT_EQ(line(*m), nullptr);
    // An unchanged start time and a speed of 0 show that the update left the march before working
    // out any movement.
    EXPECT_DOUBLE_EQ(m->startTime, st);
    EXPECT_EQ(m->speedX, 0);
}

// Own and allied marches are green. A stranger's is red when it goes to the own city or to a
// target whose tali is the player's alliance, and white otherwise. Types 3 and 10 stay white even
// where owner and target would give a colour.
TEST_F(MarchDrawTest, TheFootprintColourFollowsOwnerTargetAndAlliance) {
    // Must match the "al-1" of the case table, or the enemy at the alliance would count as a
    // stranger elsewhere.
    data()->playerInfo.setAllianceId("al-1");
    const int own = static_cast<int>(indexOf(kOwnX, kOwnY)), other = static_cast<int>(indexOf(620, 620));
    struct Case {
        const char* name;
        int mType, oType, from, to;
        const char* tali;
        Color3B colour;
    };
    const Case cases[] = {
        {"own scout towards the own city", 1, 0, other, own, "", Color3B::GREEN},
        {"alliance member's march at the own city", 0, 1, other, own, "", Color3B::GREEN},
        {"an enemy at the own city", 1, 2, other, own, "", Color3B::RED},
        {"an enemy's scout of type 3 at the own city", 3, 2, other, own, "", Color3B::WHITE},
        {"an enemy at the alliance", 1, 2, other, static_cast<int>(indexOf(630, 630)), "al-1", Color3B::RED},
        {"a stranger elsewhere", 1, 2, other, static_cast<int>(indexOf(630, 630)), "al-2", Color3B::WHITE},
        {"an own march of type 10", 10, 0, other, own, "", Color3B::WHITE},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json fields = out(c.mType, 0, c.from, c.to, -1000, 60000, c.oType);
        fields["uuid"] = "m-" + std::to_string(++n);
        fields["tali"] = c.tali;
        HVRMarchInfo* m = addMarch(fields);
        EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
        ASSERT_NE(line(*m), nullptr);
        EXPECT_EQ(line(*m)->getColor(), c.colour);
    }
}

// The target is the neighbouring tile, so no crossing is found and x is -1. That marker must not
// be used as a coordinate: the line has to end at the tile's own point.
TEST_F(MarchDrawTest, WithoutAFootprintCrossingTheLineEndsAtTheTargetTile) {
    // A march leaving the tile next to its target starts inside the target's footprint.
    const int from = static_cast<int>(indexOf(kOwnX, kOwnY)), to = static_cast<int>(indexOf(kOwnX, kOwnY + 1));
    HVRMarchInfo* m = addMarch(out(0, 1, from, to, -5000, 5000, 2));
    ASSERT_EQ(world()->getCrossPointAtCity(m, -1).x, -1) << "the case needs a march without a crossing";
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
    ASSERT_NE(body(*m), nullptr);
    const Vec2 at = body(*m)->getPosition();
    const Vec2 start = world()->getViewPointByIndex(from) + Vec2(0, 64);
    const Vec2 target = world()->getViewPointByIndex(to);
    EXPECT_TRUE(finite(at));
    // Half of the ten seconds have passed, so the body must lie between the ends. Neither distance
    // may exceed the length of the line, with 0.01 allowed for rounding.
    EXPECT_LE(at.distance(target), start.distance(target) + 0.01f) << "between its start and the target";
    EXPECT_LE(at.distance(start), start.distance(target) + 0.01f);
}

// Bad times never give infinities: a march stays on its line, at its end when no time is left.
TEST_F(MarchDrawTest, BadTimesLeaveNoInfinitiesAndNoTimeLeftStandsAtTheLineEnd) {
    const int from = static_cast<int>(indexOf(kOwnX, kOwnY)), to = static_cast<int>(indexOf(640, 600));
    const Vec2 lineStart = world()->getViewPointByIndex(from) + Vec2(0, 64), lineEnd = world()->getViewPointByIndex(to);
    struct Case {
        const char* name;
        json fields;
        bool atLineEnd;
    };
    // One time serves for the case table and for both frames, so the distance to st and et does
    // not shift while the cases run.
    const double t = now();
    const Case cases[] = {
        {"legs of no time", {{"st", t - 1000}, {"et", t + 5000}, {"mt2", json::array({{{"mt", 0}}, {{"mt", 0}}})}},
         false},
        {"negative legs", {{"st", t - 1000}, {"et", t + 5000}, {"mt2", json::array({{{"mt", -5}}, {{"mt", -1}}})}},
         false},
        {"one leg of no time", {{"st", t - 1000}, {"et", t + 5000}, {"mt2", json::array({{{"mt", 0}}})}}, false},
        {"a start after the end", {{"st", t + 9000}, {"et", t + 1000}}, true},
        {"a start that is no number", {{"st", "soon"}, {"et", t + 5000}}, false},
        {"a march time that is no number", {{"st", t - 1000}, {"et", t + 5000}, {"mt", "x"}}, false},
        {"segments that are no list", {{"st", t - 1000}, {"et", t + 5000}, {"mt2", "7"}}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json fields = {{"uuid", "bad-" + std::to_string(++n)}, {"mType", 1}, {"tType", 0}, {"sp", from},
                       {"dp", to},  {"sType", 0}, {"oType", 2}};
        // The case's fields are laid over the valid ones, so each case spoils only its times.
        fields.update(c.fields);
        HVRMarchInfo* m = addMarch(fields);
        ASSERT_NE(m, nullptr);
        // The first frame builds the picture and the second moves an existing one, so bad times
        // are tried on both paths.
        for (int frame = 0; frame < 2; ++frame) scene()->updateMarchTarget(*m, t, 0.02f);
        EXPECT_TRUE(std::isfinite(m->speedX) && std::isfinite(m->speedY));
        EXPECT_TRUE(std::isfinite(m->heading));
        ASSERT_NE(body(*m), nullptr);
        EXPECT_TRUE(finite(body(*m)->getPosition()));
        const Vec2 at = body(*m)->getPosition();
        // For a point on the segment the distances to its two ends add up to the segment's length,
        // and for a point off it they add up to more. This checks the place without knowing how
        // far the march has come.
        EXPECT_NEAR(lineStart.distance(at) + at.distance(lineEnd), lineStart.distance(lineEnd), 1.0f)
            << "on its line";
        if (c.atLineEnd) {
            EXPECT_TRUE(at.fuzzyEquals(lineEnd, 0.01f));
        }
    }
}

// The touch area is a node of its own beside the body, found by the same tag and placed at the
// same point. Its name carries the march's uuid.
TEST_F(MarchDrawTest, AScoutIsTouchableAndOpensItsTroopPanel) {
    HVRMarchInfo* m = addMarch(out(1, 0, static_cast<int>(indexOf(kOwnX, kOwnY)), static_cast<int>(indexOf(610, 610)),
                                   -1000, 9000));
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
    auto* area = dynamic_cast<HVRCommonUtils::ButtonNode*>(scene()->findMarchNode(HVRWorldScene::kMarchTouchLayer, m->marchTag));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getName(), "m-1");
    EXPECT_TRUE(area->getSwallow());
    EXPECT_EQ(area->getPriority(), 3);
    EXPECT_TRUE(area->getPosition().fuzzyEquals(body(*m)->getPosition(), 0.01f));
    // Calls the stored touch handler directly, so no touch event has to be sent through the
    // engine.
    area->getTouchDoEnd()(true);
    EXPECT_EQ(scene()->getShownTroop(), "m-1");
}

TEST_F(MarchDrawTest, FinishingTheBattleOfAZombieAttackOpensItsResultOncePerMarch) {
    UserDefault* store = UserDefault::getInstance();
    // Both keys are written first because the store is shared and may hold values from earlier
    // runs.
    store->setStringForKey("ZombieAttackWin", "0");
    store->setStringForKey("ZombieShowWin", "1");
    HVRMarchInfo* m = addMarch(out(9, 1, static_cast<int>(indexOf(610, 610)), static_cast<int>(indexOf(kOwnX, kOwnY)),
                                   -1000, 9000, 2));
    // No update runs in this test, so the battle in progress has to be set by hand.
    m->displayState = 1;
    // Counts only dialogs of the result's own type, so another open dialog does not disturb the
    // number.
    auto opened = [this] {
        int count = 0;
        for (HVRBaseDialog* dialog : dialogs()->getOpenDialogs())
            count += dynamic_cast<HVRZombieAttackWinDlg*>(dialog) != nullptr;
        return count;
    };
    scene()->finishBattleAni(String::create("m-1"));
    EXPECT_EQ(m->displayState, -1);
    EXPECT_EQ(m->endTime, 1) << "dropped by the next tick";
    EXPECT_EQ(opened(), 1);
    // The march is still in the table but its battle is over, so the second call must not open
    // another result.
    scene()->finishBattleAni(String::create("m-1"));
    EXPECT_EQ(opened(), 1);
    EXPECT_EQ(store->getStringForKey("ZombieAttackWin"), "0");
    // Closes the result so that it does not stay open after the test.
    dialogs()->removeAllDialog();
}

// sType 1 is a march that stays at its target. The flag depends on whose march it is, and it
// stands on the occupy layer under the march's tag.
TEST_F(MarchDrawTest, StayingOnAResourceRaisesTheOwnersFlagAndLeavingTakesItDown) {
    const uint32_t tile = indexOf(650, 650);
    HVRWorldCityInfo& info = world()->cityTable[tile];
    info.setInfo(tile);
    info.cityType = WORLD_CITY_RESOURCE;
    info.ownerName = "Tester";
    struct Case {
        int oType;
        const char* flag;
    };
    for (const Case& c : {Case{0, "world_occupy_self.png"}, Case{1, "world_occupy_alliance.png"},
                          Case{2, "world_occupy_other.png"}}) {
        SCOPED_TRACE(c.oType);
        json fields = out(0, 3, static_cast<int>(indexOf(kOwnX, kOwnY)), static_cast<int>(tile), -5000, 60000, c.oType);
        fields["sType"] = 1;
        HVRMarchInfo* m = addMarch(fields);
        EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0);
        auto* flag = dynamic_cast<Sprite*>(scene()->findMarchNode(HVRWorldScene::kMarchOccupyLayer, m->marchTag));
        ASSERT_NE(flag, nullptr);
        SpriteFrame* expected = HVRLoadSprite::loadResource(c.flag);
        EXPECT_EQ(flag->getTextureName(), expected->getTextureName());
        EXPECT_TRUE(flag->getPosition().fuzzyEquals(world()->getViewPointByIndex(static_cast<int>(tile)), 0.01f));
        EXPECT_FLOAT_EQ(flag->getScale(), 0.8f);
        // A second frame of the same stay must find the flag already there, so the children with
        // this tag are counted.
        scene()->updateMarchTarget(*m, now(), 0.02f);
        int flags = 0;
        for (Node* child : scene()->getObjectChild(HVRWorldScene::kMarchOccupyLayer)->getChildren())
            flags += child->getTag() == m->marchTag;
        EXPECT_EQ(flags, 1) << "one flag, not one a frame";
        // 4 is the end of the stay: the update takes the flag down, clears the owner's name on the
        // tile and falls back to -1.
        m->displayState = 4;
        EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0);
        EXPECT_EQ(scene()->findMarchNode(HVRWorldScene::kMarchOccupyLayer, m->marchTag), nullptr);
        EXPECT_EQ(m->displayState, -1);
        EXPECT_TRUE(info.ownerName.empty());
        // Leaving has emptied the name, so it is put back for the next case.
        info.ownerName = "Tester";
    }
}

// The stay can only begin once the tile is known as a resource. Until then displayState remains 3
// and each frame tries again, so a tile record that arrives later still gets its flag.
TEST_F(MarchDrawTest, StartingToStayOnATileOfAnotherKindStaysPending) {
    json fields = out(0, 3, static_cast<int>(indexOf(kOwnX, kOwnY)), static_cast<int>(indexOf(660, 660)), -5000, 60000);
    fields["sType"] = 1;
    HVRMarchInfo* m = addMarch(fields);
    m->displayState = 3;
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0);
    EXPECT_EQ(m->displayState, 3) << "no tile record yet";
    HVRWorldCityInfo& info = world()->cityTable[indexOf(660, 660)];
    info.setInfo(indexOf(660, 660));
    info.cityType = WORLD_CITY_RESOURCE;
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 0);
    EXPECT_EQ(m->displayState, -1);
    EXPECT_NE(scene()->findMarchNode(HVRWorldScene::kMarchOccupyLayer, m->marchTag), nullptr);
    // Starting the stay also records the march's uuid under the tile, the link from the tile back
    // to its march.
    EXPECT_EQ(world()->stationedMarchTable[indexOf(660, 660)], "m-1");
}

// clearAllMarch does something only while serverChanged is set, so it is called once without the
// flag and once with it.
TEST_F(MarchDrawTest, ClearingAfterAKingdomChangeRemovesEveryMarchAndOnlyThen) {
    HVRMarchInfo* m = addMarch(out(0, 0, static_cast<int>(indexOf(kOwnX, kOwnY)), static_cast<int>(indexOf(640, 640)),
                                   -1000, 60000));
    EXPECT_EQ(scene()->updateMarchTarget(*m, now(), 0.02f), 1);
    ASSERT_NE(scene()->getMarchArmy(m->marchTag), nullptr);
    scene()->serverChanged = false;
    scene()->clearAllMarch();
    EXPECT_NE(body(*m), nullptr) << "no kingdom change: nothing goes";
    scene()->serverChanged = true;
    // Holds the army beyond its removal from the scene, because isDeleted is read after
    // marchArmies has been emptied.
    HVRSafeObject<HVRMarchArmy> army(scene()->getMarchArmy(m->marchTag));
    scene()->clearAllMarch();
    EXPECT_EQ(body(*m), nullptr);
    EXPECT_EQ(line(*m), nullptr);
    EXPECT_TRUE(scene()->marchArmies.empty());
    EXPECT_TRUE(army->isDeleted());
    scene()->serverChanged = false;
}

// Pictures exist for 0, 45 and 90 degrees to either side, and the rest are mirrored. Heading 135
// gives d = 45 and is used as it is. Heading 45 gives d = 135, beyond 90, and becomes the mirrored
// 45. Heading 10 gives d = 170, nearest to 180, and becomes the mirrored 0.
TEST_F(MarchDrawTest, PictureAnglesUseFiveDirectionsAndAMirror) {
    struct Case {
        float heading;
        int angle;
        bool flipped;
    };
    // d = -180 - heading below 0, else 180 - heading, in sectors of 45 degrees.
    const Case cases[] = {{0, 0, true},    {180, 0, false},  {-180, 0, false}, {90, 90, false},
                          {-90, -90, false}, {45, 45, true}, {135, 45, false}, {-45, -45, true},
                          {-135, -45, false}, {10, 0, true},  {-10, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        bool flipped = false;
        EXPECT_EQ(HVRWorldScene::getMarchPictureAngle(c.heading, flipped), c.angle);
        EXPECT_EQ(flipped, c.flipped);
    }
}

// The name chooses the run for some types: type 9 has 10 frames for "rock", 8 for "Kulou" and 9
// for "wolf". An unknown type, a missing name or one with format signs or path parts gives null
// instead of an action.
TEST_F(MarchDrawTest, MarchRunsFillTheirPatternsWithoutReadingNamesAsFormats) {
    struct Case {
        int type;
        const char* name;
        bool made;
        unsigned frames;
    };
    const Case cases[] = {
        {2, "3", true, 8},           {5, "", true, 7},        {9, "rock", true, 10},   {9, "Kulou", true, 8},
        {9, "wolf", true, 9},        {10, "Griffin", true, 20}, {11, "Lion", true, 9}, {12, "", true, 18},
        {14, "", true, 11},          {18, "", true, 4},       {19, "", false, 0},      {-1, "", false, 0},
        {9, "%s%n%d", false, 0},     {15, "a/../b", false, 0}, {9, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
        Action* action = scene()->createMarchAni(c.type, 45, 0.8f, c.name);
        EXPECT_EQ(action != nullptr, c.made);
        if (!action) continue;
        // The run may come bare or wrapped in RepeatForever or Repeat, so the animation is taken
        // out of whichever wrapper is there. A Repeat must play six times.
        Animate* animate = dynamic_cast<Animate*>(action);
        if (auto* forever = dynamic_cast<RepeatForever*>(action)) animate = dynamic_cast<Animate*>(forever->getInnerAction());
        if (auto* repeat = dynamic_cast<Repeat*>(action)) {
            EXPECT_EQ(repeat->getTimes(), 6u);
            animate = dynamic_cast<Animate*>(repeat->getInnerAction());
        }
        ASSERT_NE(animate, nullptr);
        EXPECT_EQ(animate->getAnimation()->getFrames().size(), c.frames);
    }
}

}  // namespace
