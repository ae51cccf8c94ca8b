/*
 * Checks what the buildings of the city show beyond their picture: particles, glows, blinking
 * highlights, move-mode frames, job endings, the watch tower's repair and floating amounts. The
 * fixture writes particle and layout files, puts building records and enters the city; the tests
 * then call a node's handlers or post notifications, run frames and read the result. Particles sit
 * in batches that a node lists as standing, special or forge batches, and the first two kinds hang
 * on a layer shared with other nodes, so a node must remove its own. Nodes are looked up by a key
 * made of type and position: 412000 on 18 is 412000018.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRToolController.h"
#include "scene/building/HVRBuildCCB.h"
#include "support/HintCards.h"
#include "support/ParticleFiles.h"
#include "Ext/GUI/HVRFloatingText.h"
#include "view/HVRGameUI.h"
#include "view/guiExt/HVRHarvestSkillAni.h"

using namespace engine;
namespace pf = particlefiles;

namespace {

// A particle as the building shows it: its name and where it stands from an origin.
struct Shown {
    // The offsets are whole numbers, so that rounding noise in the float positions does not break
    // a comparison.
    std::string name;
    int dx, dy;
    // Orders by name first and then by place. The place is needed because one name can stand
    // twice, as TempleStar does at 50 and at 150; without it their order after sorting would be
    // open.
    bool operator<(const Shown& o) const { return std::tie(name, dx, dy) < std::tie(o.name, o.dx, o.dy); }
    bool operator==(const Shown& o) const { return name == o.name && dx == o.dx && dy == o.dy; }
};

// Lets a failed comparison print its entries in readable form, such as Temple_1@(100,130).
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.name << "@(" << s.dx << "," << s.dy << ")";
}

// The city of the effects: a building of each type the effects tell apart, on positions of both
// kinds, and a particle file (alpha blending) for every effect name they use; the few names under
// kAdditive blend additively.
class BuildingEffectsTest : public CitySceneTest {
protected:
    // Names listed here must stay out of the names written with alpha blending. That is why the
    // Smoke_ and IncreasedGlow_ families below start at 2: their number 1 is additive.
    static constexpr const char* kAdditive[] = {"IncreasedGlow_1", "Wish_Fountain_S", "Smoke_1"};

    void SetUp() override {
        CitySceneTest::SetUp();
        std::string database = kSceneDatabase;
        std::string types;
        // Each type gets an entry built from its number: 407000 becomes name n407000 and picture
        // pic407000.
        for (int type : {407000, 413000, 414000, 416000, 421000, 423000, 427000, 428000, 429000, 430000, 431000})
            types += "    <ItemSpec id=\"" + std::to_string(type) + "\" name=\"n" + std::to_string(type) + "\" pic=\"pic" +
                     std::to_string(type) + "\" time=\"100\" num=\"5\"/>\n";
        // The item of the trap workshop's reward, which the tests name in the text "200|3".
        types += "    <ItemSpec id=\"200\" name=\"n200\" ico=\"item_200\"/>\n";
        // find returns the first closing tag, so the new entries land inside the group that ends
        // there.
        database.insert(database.find("  </Group>"), types);
        loadLocalTables(nullptr, database.c_str());
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 200, 120)), "pic417000_2.png");
        // The watch tower's layout with its two state timelines.
        std::ofstream(writableDir + "ccbi/pic417000_1_1.ccbi") << R"({"root": {"class": "Node", "children": [
            {"class": "Node", "children": [
                {"class": "Sprite", "member": "m_spr", "properties": {"frame": "body.png", "position": [10, 20]}}]},
            {"class": "Node", "member": "m_touchNode", "properties": {"size": [300, 200]}}]},
            "timelines": [
                {"name": "Default TimeLine", "duration": 0.1, "tracks": []},
                {"name": "effects", "duration": 0.1, "tracks": []}]})";
        HVRParticleController::initParticle();
        std::vector<std::string> names;
        // Both ends are included: 1 to 4 adds four names, and 2 to 2 adds one.
        auto family = [&names](const std::string& prefix, int from, int to) {
            for (int n = from; n <= to; ++n) names.push_back(prefix + std::to_string(n));
        };
        family("CityFire_", 1, 4);
        family("Yanjiu_", 1, 2);
        family("jitan_", 1, 4);
        family("Temple_", 1, 8);
        family("Collection_Loop_", 1, 4);
        family("Treatment_", 1, 2);
        family("UiFireBarbecue_", 1, 3);
        family("ManualWorkshop_", 1, 6);
        family("Smoke_", 2, 2);
        family("ArmySpray_", 1, 3);
        family("SmithyFire_", 1, 4);
        family("IncreasedGlow_", 2, 2);
        family("yidong_", 3, 6);
        family("Light_", 1, 2);
        family("CollectionOut_", 1, 3);
        for (const char* name : {"TempleStar", "Wish_Fountain_1", "Wish_Fountain_2", "Harvest_10"}) names.push_back(name);
        // Builds names with two numbers, from Wish_Pool1_1 to Tiejiang4_2. The first number is the
        // part and the second the faction, as the table of standing particles shows.
        for (int i = 1; i <= 4; ++i)
            for (int f = 1; f <= 2; ++f) {
                names.push_back("Wish_Pool" + std::to_string(i) + "_" + std::to_string(f));
                names.push_back("Tiejiang" + std::to_string(i) + "_" + std::to_string(f));
            }
        pf::writeEffects(writableDir, names);
        for (const char* name : kAdditive) {
            // A destination factor of 1 is GL_ONE, which adds the particle to what lies behind it.
            // This difference in blending is what puts these particles into a batch of their own.
            auto keys = pf::gravityKeys(10);
            keys["blendFuncDestination"] = "1";
            pf::writeFile(writableDir + "particle/" + name + ".plist", pf::plist(keys));
        }
    }

    // The main building, the inner types on 1 to 14 and two resource buildings outside.
    HVRBuildingScene* enterEffectsCity() {
        // The records come first and the city is entered last, because the nodes are made from the
        // records at entry. Positions not listed stay free, which the move test uses for 15 and
        // 20.
        putBuilding(400000, 0, 5, "main");
        const std::pair<int, int> placed[] = {{403000, 1},  {421000, 2},  {427000, 3},  {428000, 4},  {429000, 5},
                                              {430000, 10}, {418000, 11}, {416000, 12}, {423000, 13}, {417000, 14},
                                              {407000, 37}, {431000, 41}, {412000, 18}, {413000, 19}, {414000, 21}};
        for (const auto& [type, position] : placed) putBuilding(type, position, 1, "u" + std::to_string(type));
        return enterCity();
    }

    // The batches hang on a shared layer, so their particles carry layer coordinates. Subtracting
    // this point gives offsets that do not depend on where the building stands.
    static Vec2 origin(HVRBuilding* node) { return node->getUpperNode()->getPosition(); }

    // The particles of a family of batches, from the origin, sorted.
    static std::vector<Shown> shownIn(const std::vector<HVRSafeObject<ParticleBatchNode>>& batches, const Vec2& from) {
        // Gathers the particles over a list of batches and sorts them, so a comparison does not
        // depend on which batch holds a particle or when it was added. A particle at x 310 of a
        // building at 240 gives 70.
        std::vector<Shown> shown;
        for (const auto& batch : batches)
            for (Node* child : batch->getChildren())
                shown.push_back({child->getName(), static_cast<int>(std::lround(child->getPositionX() - from.x)),
                                 static_cast<int>(std::lround(child->getPositionY() - from.y))});
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // Takes its list by value and returns the sorted copy, so the tables of expected particles can
    // be written in any order.
    static std::vector<Shown> sorted(std::vector<Shown> shown) {
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    static std::vector<std::string> childNames(Node* node) {
        // Unlike shownIn this keeps the order of the children, for the checks where the order
        // itself is expected.
        std::vector<std::string> names;
        for (Node* child : node->getChildren()) names.push_back(child->getName());
        return names;
    }
    static std::vector<Shown> numbered(const std::string& prefix, int from, int to, int dx, int dy) {
        // Gives one entry per number, both ends included, at the same place: 1 to 3 at (190, 35)
        // gives three particles on one point.
        std::vector<Shown> shown;
        for (int n = from; n <= to; ++n) shown.push_back({prefix + std::to_string(n), dx, dy});
        return shown;
    }
    static std::vector<Shown> join(std::initializer_list<std::vector<Shown>> parts) {
        std::vector<Shown> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    // Rounds to the nearest frame instead of cutting, so 0.7 s gives 42 frames even if the float
    // product falls just short of it.
    static void pumpSeconds(float seconds) { pumpFrames(static_cast<int>(std::lround(seconds * 60))); }
    // Tints run by frames of 1/60 s: a colour is reached within a few steps of it.
    static bool near(const Color3B& a, const Color3B& b) {
        // The channels are unsigned bytes, but the subtraction is done in int, so a negative
        // difference reaches abs unharmed and does not wrap.
        return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
    }
};

// For each building the faction is set, old particles are hidden and the standing ones shown, then
// names and offsets are compared as sorted lists. An empty list means that this faction gets none.
TEST_F(BuildingEffectsTest, EachTypeShowsItsStandingParticlesByFaction) {
    HVRBuildingScene* city = enterEffectsCity();
    struct Case {
        int key;
        int faction;
        std::vector<Shown> particles;
    };
    const std::vector<Case> cases = {
        {403000001, 1, {{"Yanjiu_1", 70, 75}}},
        {403000001, 2, {{"Yanjiu_2", 145, 160}}},
        {418000011, 1, {}},
        {418000011, 2, {{"jitan_1", 43, 135}, {"jitan_2", 43, 135}}},
        {421000002, 1, join({numbered("Temple_", 1, 8, 100, 130), {{"TempleStar", 50, 130}, {"TempleStar", 150, 130}}})},
        {427000003, 1, {{"jitan_3", 111, 128}, {"jitan_1", 95, 50}, {"jitan_2", 95, 50}, {"jitan_1", 175, 90}, {"jitan_2", 175, 90}}},
        {427000003, 2, {{"jitan_4", 125, 95}, {"jitan_1", 128, 45}, {"jitan_2", 128, 45}, {"jitan_1", 175, 90}, {"jitan_2", 175, 90}}},
        {428000004, 1, {{"Wish_Pool1_1", 125, 250}, {"Wish_Pool2_1", 125, 250}, {"Wish_Pool3_1", 125, 100}, {"Wish_Pool4_1", 125, 100}}},
        {428000004, 2, {{"Wish_Pool1_2", 136, 243}, {"Wish_Pool2_2", 136, 89}, {"Wish_Pool3_2", 136, 89}, {"Wish_Pool4_2", 136, 217}}},
        {429000005, 1, {{"Tiejiang2_1", 137, 35}, {"Tiejiang3_1", 60, 205}}},
        {429000005, 2, {{"Tiejiang1_2", 113, 125}, {"Tiejiang2_2", 99, 70}, {"Tiejiang3_2", 151, 239}}},
        {430000010, 1, numbered("ArmySpray_", 1, 3, 190, 35)},
        {412000018, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " faction " + std::to_string(c.faction));
        HVRBuilding* node = city->getBuildingNode(c.key);
        ASSERT_NE(node, nullptr);
        data()->setPlayerForce(c.faction);
        // Clears what the placement or the case before left, such as the temple's particles or the
        // other faction's; otherwise they would be counted with the new ones.
        node->onHideParticle();
        node->onShowParticle();
        EXPECT_EQ(shownIn(node->getParticleBatches(), origin(node)), sorted(c.particles));
    }

    // The log must listen before the particles are shown, since the notification is posted by that
    // call.
    PostLog fire({notice::kShowCityFire});
    HVRBuilding* main = city->getBuildingNode(400000000);
    main->onShowParticle();
    std::vector<Shown> fires;
    // Six places with four fires each, so 24 particles are expected around the main building.
    for (const Vec2& at : {Vec2(390, 210), Vec2(140, 180), Vec2(300, 200), Vec2(240, 80), Vec2(480, 200), Vec2(340, 300)})
        for (const Shown& s : numbered("CityFire_", 1, 4, static_cast<int>(at.x), static_cast<int>(at.y))) fires.push_back(s);
    EXPECT_EQ(shownIn(main->getParticleBatches(), origin(main)), sorted(fires));
    EXPECT_EQ(fire.count(notice::kShowCityFire), 1);

    // At placement only the temple asks for them (407000 has none).
    for (int key : {407000037, 412000018, 421000002}) {
        HVRBuilding* node = city->getBuildingNode(key);
        node->onHideParticle();
        // This is the call under test at placement. Only the temple may have batches after it; the
        // other two must stay empty.
        node->drowEffectSpr(node->getZIndex(), 1);
        EXPECT_EQ(node->getParticleBatches().empty(), key != 421000002) << key;
    }
}

// A particle batch draws its systems with one blend function, so a system can only join a batch
// that blends alike.
TEST_F(BuildingEffectsTest, ParticlesOfOneBlendShareTheirBatchAndAnotherBlendOpensOne) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRBuilding* node = city->getBuildingNode(412000018);
    auto make = [](const char* name) { return HVRParticleController::createParticle(name); };
    SelfParticle* alpha1 = make("Temple_1");
    SelfParticle* additive = make("Smoke_1");
    SelfParticle* alpha2 = make("Temple_2");
    // Guards the premise: if both files blended alike, one batch would be right and the count of 2
    // below would say nothing.
    ASSERT_FALSE(alpha1->getBlendFunc() == additive->getBlendFunc());
    // The additive particle comes between the two alpha ones on purpose. The third must go back to
    // the first batch; comparing only with the last batch would open a third.
    node->addParticleToBatch(alpha1);
    node->addParticleToBatch(additive);
    node->addParticleToBatch(alpha2);
    const auto& batches = node->getParticleBatches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(alpha1->getParent(), batches[0].get());
    EXPECT_EQ(alpha2->getParent(), batches[0].get());
    EXPECT_EQ(additive->getParent(), batches[1].get());
    EXPECT_EQ(batches[0]->getParent(), batches[1]->getParent()) << "both on the scene's particle layer";
    EXPECT_NE(batches[0]->getParent(), nullptr);
    // The standing list and the special list are separate: a particle added without further
    // arguments goes to the standing one.
    EXPECT_TRUE(node->getSpeBatches().empty());

    // The forge's fire: a system that opens a batch burns half a second and goes; one that joins
    // keeps its own time.
    HVRBuilding* forge = city->getBuildingNode(429000005);
    forge->showForgeFire(0);
    ASSERT_EQ(forge->getForgeBatches().size(), 1u);
    const auto& fire = forge->getForgeBatches()[0]->getChildren();
    ASSERT_EQ(fire.size(), 4u);
    EXPECT_EQ(forge->getForgeBatches()[0]->getParent(), forge->getParticleNode());
    auto* first = static_cast<ParticleSystem*>(fire[0]);
    auto* second = static_cast<ParticleSystem*>(fire[1]);
    // The first system opened the batch and got a limit of half a second. The second joined it and
    // kept the endless duration from its file.
    EXPECT_FLOAT_EQ(first->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(second->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(first->getPosition(), Vec2(0, -20));
    // The second call must clear the old fire before it lights the new one; without that the batch
    // would hold 8 systems, or there would be two batches.
    forge->showForgeFire(0);
    EXPECT_EQ(forge->getForgeBatches().size(), 1u) << "the old fire went first";
    EXPECT_EQ(forge->getForgeBatches()[0]->getChildrenCount(), 4u);
}

// Runs one kind of occasion per row and compares both lists, so a particle that lands in the wrong
// list fails twice: once as missing and once as extra.
TEST_F(BuildingEffectsTest, EachOccasionShowsItsParticles) {
    HVRBuildingScene* city = enterEffectsCity();
    struct Case {
        int key;
        int kind;
        std::vector<Shown> particles;  ///< standing batches, from the origin; centre x is written as -1
        std::vector<Shown> special;
    };
    const std::vector<Case> cases = {
        {412000018, 1, numbered("Collection_Loop_", 1, 4, -1, 100), {}},
        {430000010, 1, {}, numbered("ManualWorkshop_", 1, 3, 93, 48)},
        {423000013, 3, {}, {}},
        {423000013, 4, numbered("Treatment_", 1, 2, -1, 100), {}},
        {423000013, 5, numbered("UiFireBarbecue_", 1, 3, -1, 60), {}},
        {428000004, 6, {}, {{"Wish_Fountain_1", 135, 70}, {"Wish_Fountain_2", 135, 75}, {"Wish_Fountain_S", 135, 95},
                            {"Wish_Fountain_S", 80, 65}, {"Wish_Fountain_S", 190, 65}}},
        {430000010, 7, {}, join({numbered("ManualWorkshop_", 1, 4, 93, 48), numbered("ManualWorkshop_", 5, 6, 93, 68),
                                 numbered("Smoke_", 1, 2, 22, 160)})},
        {423000013, 8, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " kind " + std::to_string(c.kind));
        HVRBuilding* node = city->getBuildingNode(c.key);
        // Both lists are cleared, as a node appears in several rows and hiding the standing
        // particles leaves the special ones.
        node->onHideParticle();
        node->onHideSpeParticle();
        node->onShowParticleByType(c.kind);
        std::vector<Shown> particles = c.particles;
        // A centre marked as -1 becomes half the node's width here. The width comes from the
        // layout, so the table cannot hold it as a number.
        for (Shown& s : particles)
            if (s.dx == -1) s.dx = node->getWidth() / 2;
        EXPECT_EQ(shownIn(node->getParticleBatches(), origin(node)), sorted(particles));
        EXPECT_EQ(shownIn(node->getSpeBatches(), origin(node)), sorted(c.special));
    }

    // The material workshop's collect view replaces its work and tints its three particles.
    HVRBuilding* workshop = city->getBuildingNode(430000010);
    // The work view has eight particles, with the additive Smoke_1 in a second batch. The collect
    // view afterwards has one batch of three, so the work particles were removed, not merely added
    // to.
    workshop->onShowParticleByType(7);
    workshop->onShowParticleByType(1);
    ASSERT_EQ(workshop->getSpeBatches().size(), 1u);
    const auto& tinted = workshop->getSpeBatches()[0]->getChildren();
    ASSERT_EQ(tinted.size(), 3u);
    // The tints differ within the batch: the start colour's red is 0.4 on the first particle and 1
    // on the last.
    auto* last = static_cast<ParticleSystem*>(tinted[2]);
    EXPECT_FLOAT_EQ(last->getStartColor().r, 1);
    EXPECT_FLOAT_EQ(last->getStartColor().a, 0.4f);
    EXPECT_FLOAT_EQ(last->getEndColor().b, 0.4f);
    EXPECT_FLOAT_EQ(static_cast<ParticleSystem*>(tinted[0])->getStartColor().r, 0.4f);

    // The forge's collect view puts out its fire and its particles.
    HVRBuilding* forge = city->getBuildingNode(429000005);
    forge->showForgeFire(0);
    forge->onShowParticle();
    // The fire and the standing particles are in different lists, so collecting has to clear both;
    // the two calls before make sure that both had something in them.
    forge->onShowParticleByType(1);
    EXPECT_TRUE(forge->getForgeBatches().empty());
    EXPECT_TRUE(forge->getParticleBatches().empty());
}

TEST_F(BuildingEffectsTest, CollectedTroopsLeaveTheirBuildingUnlessTheTutorialWaitsForIt) {
    HVRBuildingScene* city = enterEffectsCity();
    struct Case {
        int key;
        std::vector<std::string> calls;
    };
    // An empty list means that collecting there sends no troops. The barracks, 423000, make two
    // calls, the second of which starts the march.
    for (const Case& c : {Case{423000013, {"onFlyTroopParticle", "onPlayMoveTroops"}}, Case{416000012, {"onFlyTroopParticle"}},
                          Case{427000003, {"onFlyTroopParticle"}}, Case{431000041, {"onFlyTroopParticle"}},
                          Case{429000005, {}}, Case{430000010, {}}}) {
        SCOPED_TRACE(c.key);
        // The scene's log of calls only grows, so its length is noted first and just the entries
        // after it belong to this case.
        const size_t before = city->effectCalls().size();
        HVRBuilding* node = city->getBuildingNode(c.key);
        node->onShowParticleByType(2);
        std::vector<std::string> calls;
        for (size_t i = before; i < city->effectCalls().size(); ++i) calls.push_back(city->effectCalls()[i].name);
        EXPECT_EQ(calls, c.calls);
        if (!calls.empty()) {
            const auto& troops = city->effectCalls()[before];
            // The troops start at the middle of the building's width and at its full height, in
            // the layer's coordinates.
            EXPECT_EQ(troops.a, static_cast<int>(origin(node).x) + node->getWidth() / 2);
            EXPECT_EQ(troops.b, static_cast<int>(origin(node).y) + node->getHeight());
            EXPECT_EQ(troops.c, 1);
        }
        if (calls.size() == 2) {
            // The second call carries the building's key instead of a place.
            EXPECT_EQ(city->effectCalls().back().a, c.key);
        }
    }
    // At this tutorial step the very call that gave two entries for the barracks above must give
    // none.
    HVRGuideController::getInstance()->setCurrentStepId("4074100");
    const size_t before = city->effectCalls().size();
    city->getBuildingNode(423000013)->onShowParticleByType(2);
    EXPECT_EQ(city->effectCalls().size(), before);
}

TEST_F(BuildingEffectsTest, TheBoostGlowShowsWhileTheBoostRunsAndGoesAfter) {
    HVRBuildingScene* city = enterEffectsCity();
    struct Case {
        int key;
        int dx, dy;
    };
    // The offsets are added to (100, 60): the glow of 416000 stands at (120, 70) and that of
    // 423000 at (120, 65).
    for (const Case& c : {Case{412000018, 0, 0}, Case{416000012, 20, 10}, Case{423000013, 20, 5}}) {
        SCOPED_TRACE(c.key);
        // The case before moved the clock to the end of its boost, so it is set back; otherwise
        // the next boost would be over before it was checked.
        data()->setWorldTime(kNow, 0);
        HVRBuilding* node = city->getBuildingNode(c.key);
        data()->buildings.at(c.key).effectTime = kNow + 60;
        node->checkIncreasedStatus();
        // The second check finds the marker set and must not add another pair of glows.
        node->checkIncreasedStatus();
        EXPECT_TRUE(node->hasGlowMarker());
        const std::vector<Shown> glow = {{"IncreasedGlow_1", c.dx + 100, c.dy + 60}, {"IncreasedGlow_2", c.dx + 100, c.dy + 60}};
        EXPECT_EQ(shownIn(node->getSpeBatches(), origin(node)), glow) << "once, however often it is checked";
        EXPECT_EQ(node->getSpeBatches().size(), 2u) << "the two glows blend differently";

        // The boost ends at kNow + 60 and the clock stands exactly there: an end time equal to now
        // counts as over.
        data()->setWorldTime(kNow + 60, 0);
        node->checkIncreasedStatus();
        EXPECT_FALSE(node->hasGlowMarker());
        EXPECT_TRUE(node->getSpeBatches().empty());
    }
    // The notification's building alone checks; a building without a boost keeps its fountain.
    data()->setWorldTime(kNow, 0);
    data()->buildings.at(412000018).effectTime = kNow + 60;
    HVRBuilding* farm = city->getBuildingNode(412000018);
    // The handler is given a key and answers only its own, since one post reaches the nodes of
    // other buildings too.
    farm->buildFunctionEffect(Integer::create(413000019));
    EXPECT_FALSE(farm->hasGlowMarker());
    farm->buildFunctionEffect(Integer::create(412000018));
    EXPECT_TRUE(farm->hasGlowMarker());
    HVRBuilding* pool = city->getBuildingNode(428000004);
    // The fountain and the glow share the special list. Without a glow marker the check must leave
    // the list alone, or it would put out the fountain with its five particles.
    pool->onShowParticleByType(6);
    pool->checkIncreasedStatus();
    EXPECT_EQ(shownIn(pool->getSpeBatches(), origin(pool)).size(), 5u);
}

TEST_F(BuildingEffectsTest, DeletingANodeLeavesNothingInTheSharedLayers) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRBuilding* forge = city->getBuildingNode(429000005);
    // The batches other nodes made (the temple's at placement) stay.
    std::vector<Node*> others;
    // The forge has no batch yet, so the shared layer is reached through the upper node. Later it
    // is reached through a batch, and the two lists can only match if both ways lead to the same
    // layer.
    for (Node* child : forge->getUpperNode()->getParent()->getChildren())
        if (dynamic_cast<ParticleBatchNode*>(child)) others.push_back(child);
    // A running boost gives the forge a glow, so that the special list has something to delete as
    // well.
    data()->buildings.at(429000005).effectTime = kNow + 60;
    forge->onShowParticle();
    forge->checkIncreasedStatus();
    forge->showForgeFire(0);
    ASSERT_FALSE(forge->getParticleBatches().empty());
    ASSERT_FALSE(forge->getSpeBatches().empty());
    ASSERT_FALSE(forge->getForgeBatches().empty());
    Node* layer = forge->getParticleBatches()[0]->getParent();
    ASSERT_NE(layer, nullptr);
    // Copies of the lists with their references: the node empties its own on deletion, and the
    // batches must stay alive to be asked for their parent.
    std::vector<HVRSafeObject<ParticleBatchNode>> held = forge->getParticleBatches();
    for (const auto& batch : forge->getSpeBatches()) held.push_back(batch);

    forge->onBuildDelete();
    EXPECT_TRUE(forge->getParticleBatches().empty());
    EXPECT_TRUE(forge->getSpeBatches().empty());
    EXPECT_TRUE(forge->getForgeBatches().empty());
    for (const auto& batch : held) EXPECT_EQ(batch->getParent(), nullptr);
    std::vector<Node*> left;
    for (Node* child : layer->getChildren()) {
        if (dynamic_cast<ParticleBatchNode*>(child)) left.push_back(child);
        EXPECT_NE(child, forge->getParticleNode());
    }
    // Same nodes in the same order: the forge took away its own batches and touched no other.
    EXPECT_EQ(left, others);
}

TEST_F(BuildingEffectsTest, TheHighlightBlinksUntilItStops) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRBuilding* main = city->getBuildingNode(400000000);
    Sprite* picture = main->getMainSprite();
    ASSERT_NE(picture, nullptr);
    // Half a second darkens the picture and another half brings it back, so the colour is read at
    // the turning points 0.5, 1.0 and 1.5 s.
    main->playShadow();
    pumpSeconds(0.5f);
    EXPECT_TRUE(near(picture->getColor(), Color3B(166, 166, 166)));
    pumpSeconds(0.5f);
    EXPECT_TRUE(near(picture->getColor(), Color3B::WHITE));
    pumpSeconds(0.5f);
    EXPECT_TRUE(near(picture->getColor(), Color3B(166, 166, 166))) << "forever";
    main->stopShadow();
    // Exact and at once, not merely near: stopping sets the colour itself. Ending the action alone
    // would leave whatever shade the blink had reached.
    EXPECT_EQ(picture->getColor(), Color3B::WHITE);
    pumpSeconds(0.5f);
    EXPECT_EQ(picture->getColor(), Color3B::WHITE);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);

    // The green blink answers its own key only.
    main->playBuildShadow(String::create("412000018"));
    pumpSeconds(0.5f);
    EXPECT_EQ(picture->getColor(), Color3B::WHITE);
    main->playBuildShadow(String::create("400000000"));
    pumpSeconds(0.5f);
    EXPECT_TRUE(near(picture->getColor(), Color3B(107, 205, 26)));
    main->stopBuildShadow(String::create("412000018"));
    // The stop named another building, so this one still has its green tint.
    EXPECT_NE(picture->getColor(), Color3B::WHITE);
    main->stopBuildShadow(String::create("400000000"));
    EXPECT_EQ(picture->getColor(), Color3B::WHITE);
}

TEST_F(BuildingEffectsTest, TheWallsFollowTheHighlightOfTheirBuilding) {
    putBuilding(400000, 0, 5, "main");
    // The common set of buildings has no walls, so this test puts its own records before it enters
    // the city.
    putBuilding(419000, 1, 1, "walls");
    HVRBuildingScene* city = enterCity();
    HVRBuilding* walls = city->getBuildingNode(419000001);
    ASSERT_NE(walls, nullptr);
    PostLog wall({notice::kWallPlayShadow, notice::kWallStopShadow});
    // The main building blinks without a post; only the walls' own node passes its highlight on to
    // the wall pictures by notification.
    city->getBuildingNode(400000000)->playShadow();
    city->getBuildingNode(400000000)->stopShadow();
    EXPECT_EQ(wall.count(), 0);
    walls->playShadow();
    walls->stopShadow();
    EXPECT_EQ(wall.names, (std::vector<std::string>{notice::kWallPlayShadow, notice::kWallStopShadow}));
}

TEST_F(BuildingEffectsTest, MoveModeFramesThePositionsThatMayTakePart) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    HVRBuilding* inner = city->getBuildingNode(430000010);
    HVRBuilding* outer = city->getBuildingNode(412000018);
    // No record stands on 15 or 20, so these nodes are free places, one on the inner side and one
    // on the outer.
    HVRBuilding* innerFree = city->getBuildingNodeAt(15);
    HVRBuilding* outerFree = city->getBuildingNodeAt(20);
    HVRBuilding* fixed = city->getBuildingNode(403000001);  // positions 0 to 5 never move
    ASSERT_TRUE(innerFree && outerFree && innerFree->isFreePosition() && outerFree->isFreePosition());
    const std::vector<HVRBuilding*> all = {inner, outer, innerFree, outerFree, fixed};
    // Calls the handler on each of the five nodes directly. A node is given only the text and must
    // find out for itself whether it takes part.
    auto post = [&all](void (HVRBuilding::*handler)(Ref*), const char* text) {
        for (HVRBuilding* node : all) (node->*handler)(String::create(text));
    };
    auto shows = [](HVRBuilding* node) { return node->getTileFrame()->isVisible(); };

    // The controller changes first and the nodes are told after it, here and in the steps below,
    // so that the state is in place when a handler runs. The text -1 stands for no position chosen
    // yet.
    controller->OpenMoveBuild();
    post(&HVRBuilding::onMoveBuild, "-1");
    EXPECT_TRUE(shows(inner));
    EXPECT_TRUE(shows(outer));
    EXPECT_FALSE(shows(innerFree));
    EXPECT_FALSE(shows(outerFree));
    EXPECT_FALSE(shows(fixed));
    EXPECT_EQ(inner->getTileFrame()->getColor(), Color3B::GREEN);
    pumpSeconds(0.5f);
    // The frames pulse over one second: inner ones go from 2.0 to 2.3 and back, the outer one
    // peaks at 1.15, and inner free places go from 1.3 to 1.5.
    EXPECT_NEAR(inner->getTileFrame()->getScale(), 2.3f, 0.05f);
    EXPECT_NEAR(outer->getTileFrame()->getScale(), 1.15f, 0.05f);
    pumpSeconds(0.5f);
    EXPECT_NEAR(inner->getTileFrame()->getScale(), 2.0f, 0.05f);

    // One inner position chosen: outer ones drop out, inner free positions pulse.
    controller->SetMoveBuildPos(10);
    post(&HVRBuilding::onMoveBuild, "10");
    // Red marks a chosen position and green one that can still be chosen. An inner choice leaves
    // only inner places as partners, so the outer frames go.
    EXPECT_EQ(inner->getTileFrame()->getColor(), Color3B::RED);
    EXPECT_FALSE(shows(outer));
    EXPECT_FALSE(shows(outerFree));
    EXPECT_TRUE(shows(innerFree));
    pumpSeconds(0.5f);
    EXPECT_NEAR(innerFree->getTileFrame()->getScale(), 1.5f, 0.05f);
    pumpSeconds(0.5f);
    EXPECT_NEAR(innerFree->getTileFrame()->getScale(), 1.3f, 0.05f);

    controller->SetMoveBuildPos(15);
    post(&HVRBuilding::onMoveBuild, "15");
    EXPECT_EQ(innerFree->getTileFrame()->getColor(), Color3B::RED);
    // Takes back only the last choice: the list goes from 10 and 15 to 10 alone. The handler is
    // then told 15, so that frame turns green while 10 stays red.
    controller->CancelLastSetPos();
    EXPECT_EQ(controller->getMoveList(), std::vector<int>{10});
    post(&HVRBuilding::onCancelLastMoveBuild, "15");
    EXPECT_EQ(innerFree->getTileFrame()->getColor(), Color3B::GREEN);
    EXPECT_EQ(inner->getTileFrame()->getColor(), Color3B::RED);

    controller->CancelMoveBuild();
    for (HVRBuilding* node : all) {
        node->onCancelMoveBuild(nullptr);
        EXPECT_FALSE(shows(node));
        // Hiding a frame is not enough; its pulse must be stopped too, or it would go on running
        // unseen.
        EXPECT_EQ(node->getTileFrame()->getNumberOfRunningActions(), 0u);
    }
    EXPECT_FALSE(controller->isMoveMode());

    inner->onChangeEnd();
    EXPECT_EQ(childNames(inner->getParticleNode()), (std::vector<std::string>{"yidong_3", "yidong_4", "yidong_5", "yidong_6"}));
}

TEST_F(BuildingEffectsTest, TheEndOfAJobPlaysItsParticlesAndLeavesTheQueueAlone) {
    putBuilding(400000, 0, 5, "main");
    HVRFunBuildInfo& record = putBuilding(412000, 18, 2, "farm");
    // The gain shown later comes from here: 40 experience, and for level 2 a power of 7 from the
    // table, not the 3 of level 1.
    record.lastExp = 40;
    record.powerByLevel = {{1, 3}, {2, 7}};
    HVRQueueInfo& queue = putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q1"}});
    // Ties the queue to the farm on position 18. Its end, updateTime, is a second in the past,
    // which makes the job one that is already finished.
    queue.key = "412000018";
    queue.startTime = kNow - 100;
    queue.updateTime = kNow - 1;
    // A copy, not a reference, so it keeps the old values when the end of the job is played.
    const HVRQueueInfo before = queue;
    loadLocalTables("137480={0} reached{1}\n10000030=level {0}\nn400000=n400000\n", nullptr);
    HVRBuildingScene* city = enterCity();
    PostLog guide;
    // The log starts after the city is entered, so posts made during the entry are not counted.
    guide.observe(notice::kGuideIndexChange);

    HVRBuilding* farm = city->getBuildingNode(412000018);
    ASSERT_NE(farm, nullptr);
    farm->onPlayUpEnd(false);
    EXPECT_EQ(farm->getParticlesShown(),
              (std::vector<std::string>{"CollectionOut03_1", "CollectionOut03_2", "CollectionOut03_3",
                                        "CollectionOut03_4"}));
    const HVRQueueInfo& after = data()->queues.at(before.qid);
    // Playing the end only shows effects: key, start and end of the queue must be what they were
    // before.
    EXPECT_EQ(after.key, before.key);
    EXPECT_EQ(after.startTime, before.startTime);
    EXPECT_EQ(after.updateTime, before.updateTime);
    EXPECT_EQ(guide.count(notice::kGuideIndexChange), 1);

    // The server finished the job already: the gain shows after 0.6 s with the level's power.
    pumpSeconds(0.7f);
    HVRGameUI* ui = HVRGameUI::getInstance();
    EXPECT_EQ(ui->flyCBViews(), 1);
    EXPECT_EQ(ui->lastFlyCBExp(), 40);
    EXPECT_EQ(ui->lastFlyCBPower(), 7);
    // The ball's own sparks follow it in the log.
    auto lastBall = [city]() -> int {
        const auto& calls = city->effectCalls();
        // Searches from the newest entry back, since the sparks logged after the ball would hide
        // it from a look at the last entry. No ball gives 0, which matches no building here.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == "flyBall") return it->a;
        return 0;
    };
    EXPECT_EQ(lastBall(), 412000018);

    EXPECT_TRUE(shownHintText().empty()) << "no hint for a job the server finished";

    HVRBuilding* main = city->getBuildingNode(400000000);
    main->onPlayUpEnd(true);
    // Three bursts of four and the final four make 16.
    ASSERT_EQ(main->getParticlesShown().size(), 16u) << "three bursts of fireworks and the four";
    EXPECT_EQ(main->getParticlesShown().back(), "CollectionOut02_4");
    // Longer than the 2.6 s of the slowest gain, so a count still at 1 means that none is coming
    // and not that it is late.
    pumpSeconds(3);
    EXPECT_EQ(ui->flyCBViews(), 1) << "an instant job shows no gain";

    // A job whose queue has not ended yet: the hint at once, the gain after 2.6 s.
    main->onPlayUpEnd(false);
    EXPECT_EQ(shownHintText(), "n400000 reached level 5");
    // The first stop lies at 2.4 s and the next at 2.8 s, on either side of the 2.6 s at which the
    // gain is due.
    pumpSeconds(2.4f);
    EXPECT_EQ(ui->flyCBViews(), 1);
    pumpSeconds(0.4f);
    EXPECT_EQ(ui->flyCBViews(), 2);
    EXPECT_EQ(lastBall(), 400000000);
}

// Follows the repair along its clock. After the tap the blood shows by 1.0 s and the building site
// by 1.4 s; by 2.4 s the site and the zombies are gone and the stored mark is cleared; by 3.1 s
// the blood has gone too.
TEST_F(BuildingEffectsTest, TheWatchTowerIsRepairedOnceFromItsBubble) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRBuilding* tower = city->getBuildingNode(417000014);
    ASSERT_NE(tower->getMainSprite(), nullptr);
    tower->showFixBubble();
    EXPECT_EQ(tower->getFixMenu(), nullptr) << "the tower is not broken";
    EXPECT_TRUE(tower->getRadarZombies().empty());

    // The stored text is what makes the tower count as broken; before it is set, the same call
    // shows nothing.
    UserDefault::getInstance()->setStringForKey("onFixWatchTower", "watchTowerUnFixed");
    tower->showFixBubble();
    // A repeated call while the bubble stands must not add a second set: there are still seven
    // zombies, with the tags 1 to 7.
    tower->showFixBubble();
    ASSERT_NE(tower->getFixMenu(), nullptr);
    EXPECT_EQ(tower->getFixMenu()->getLocalZOrder(), 10000);
    auto* bubble = dynamic_cast<MenuItemSprite*>(tower->getFixRadarBubble());
    ASSERT_NE(bubble, nullptr);
    const Size size = tower->getMainSprite()->getContentSize();
    // Counted from the picture's own size, half across and four fifths up, so it holds for any
    // picture.
    EXPECT_EQ(bubble->getPosition(), Vec2(0.5f * size.width, 0.8f * size.height));
    ASSERT_EQ(tower->getRadarZombies().size(), 7u) << "once";
    for (int tag = 1; tag <= 7; ++tag) EXPECT_NE(tower->getUpperNode()->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(tower->getUpperNode()->getChildByTag(5)->getRotation(), 90);

    // Runs the item's callback as a tap would, with no touch to simulate.
    bubble->activate();
    EXPECT_FALSE(tower->getFixMenu()->isVisible());
    EXPECT_FALSE(tower->getFixMenu()->isEnabled());
    ASSERT_NE(tower->getFixEffectNode(), nullptr);
    EXPECT_EQ(tower->getFixEffectNode()->getParent(), tower->getUpperNode());
    pumpSeconds(1.0f);  // the zombies fly off, the blood shows on the scene
    ASSERT_NE(tower->getZombieBloodNode(), nullptr);
    EXPECT_EQ(tower->getZombieBloodNode()->getParent(), Director::getInstance()->getRunningScene());
    pumpSeconds(0.4f);  // the repair's site stands
    EXPECT_EQ(tower->getFixEffectNode(), nullptr);
    EXPECT_NE(dynamic_cast<HVRBuildCCB*>(tower->getUpperNode()->getChildByTag(999)), nullptr);
    pumpSeconds(1.0f);
    for (const auto& zombie : tower->getRadarZombies()) EXPECT_EQ(zombie->getParent(), nullptr);
    EXPECT_EQ(tower->getUpperNode()->getChildByTag(999), nullptr);
    // The default "x" differs from the expected text, so a missing key would not pass for a
    // cleared one.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("onFixWatchTower", "x"), "");
    ASSERT_FALSE(city->effectCalls().empty());
    EXPECT_EQ(city->effectCalls().back().name, "showAlarmLight");
    pumpSeconds(0.7f);
    EXPECT_EQ(tower->getZombieBloodNode(), nullptr);

    // Done once: the bubble does not come back.
    tower->showFixBubble();
    // The menu is kept and only hidden, so the check is on its visibility and not on null.
    EXPECT_FALSE(tower->getFixMenu()->isVisible());
}

TEST_F(BuildingEffectsTest, TheZombiesOfTheRepairLeaveTheSceneWhenTheCityClosesFirst) {
    HVRBuildingScene* city = enterEffectsCity();
    UserDefault::getInstance()->setStringForKey("onFixWatchTower", "watchTowerUnFixed");
    HVRBuilding* tower = city->getBuildingNode(417000014);
    tower->showFixBubble();
    ASSERT_NE(tower->getFixRadarBubble(), nullptr);
    static_cast<MenuItemSprite*>(tower->getFixRadarBubble())->activate();
    pumpSeconds(1.0f);
    // The blood hangs on the running scene and not in the city, so closing the city does not take
    // it along. It is held here to be checked after its node is gone.
    HVRSafeObject<Node> blood = tower->getZombieBloodNode();
    ASSERT_NE(blood, nullptr);
    city->removeFromParent();
    // Runs past the rest of the repair's clock, during which the blood has to leave the scene
    // although its tower has already gone.
    pumpSeconds(2.2f);
    EXPECT_EQ(blood->getParent(), nullptr);
}

TEST_F(BuildingEffectsTest, TheWatchTowerShowsTheTowerStateInItsLayout) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRBuilding* tower = city->getBuildingNode(417000014);
    AnimationManager* manager = tower->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    tower->showTowerStateEffect(true);
    EXPECT_EQ(manager->getRunningSequenceName(), "effects");
    tower->showTowerStateEffect(false);
    EXPECT_EQ(manager->getRunningSequenceName(), "Default TimeLine");
    HVRBuilding* main = city->getBuildingNode(400000000);
    // The main building may have no animation manager; an empty name stands for that, and the same
    // expression is used after the call so that both sides compare alike.
    const std::string before = main->getAnimationManager() ? main->getAnimationManager()->getRunningSequenceName() : "";
    main->showTowerStateEffect(true);
    EXPECT_EQ(main->getAnimationManager() ? main->getAnimationManager()->getRunningSequenceName() : "", before);

    // The tower-state notification plays them.
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // A notification carries an object and not a bool, so the state is sent as the text "true" or
    // "false".
    center->postNotification(notice::kShowTowerState, String::create("true"));
    EXPECT_EQ(manager->getRunningSequenceName(), "effects");
    center->postNotification(notice::kShowTowerState, String::create("false"));
    EXPECT_EQ(manager->getRunningSequenceName(), "Default TimeLine");
}

TEST_F(BuildingEffectsTest, TheWatchTowerTakesItsRepairBubbleAndZombiesAlongWhenItLeaves) {
    HVRBuildingScene* city = enterEffectsCity();
    UserDefault::getInstance()->setStringForKey("onFixWatchTower", "watchTowerUnFixed");
    // The tower, its menu and its zombies are held here, because they are read after the tower has
    // left and dropped its own references.
    HVRSafeObject<HVRBuilding> tower = city->getBuildingNode(417000014);
    tower->showFixBubble();
    HVRSafeObject<Menu> menu = tower->getFixMenu();
    ASSERT_TRUE(menu && menu->getParent());
    std::vector<HVRSafeObject<Sprite>> zombies = tower->getRadarZombies();
    ASSERT_EQ(zombies.size(), 7u);
    // No onBuildDelete comes before this: leaving the scene alone must take the bubble and the
    // zombies off the nodes they stand on.
    tower->removeFromParent();
    EXPECT_EQ(tower->getFixMenu(), nullptr);
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(tower->getRadarZombies().empty());
    for (const auto& zombie : zombies) EXPECT_EQ(zombie->getParent(), nullptr);
}

TEST_F(BuildingEffectsTest, TheTrapWorkshopShowsAPendingSkillRewardSoonAfterEnteringTheCity) {
    // The item starts at 2 and the text "200|3" adds 3 of item 200, which gives the 5 below. Both
    // are set before the city is entered, as the reward waits for the entry.
    HVRToolController::getInstance()->addTool(200, 2, "");
    data()->fortSkillEffectKey = "200|3";
    enterEffectsCity();
    pumpSeconds(0.5f);
    EXPECT_TRUE(data()->fortSkillEffectKey.empty());
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200)->getCNT(), 5);
}

TEST_F(BuildingEffectsTest, ResourceOutputAndTheHarvestSkillFloatTheirAmounts) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRFunBuildInfo& wood = data()->buildings.at(413000019);
    HVRBuilding* node = city->getBuildingNode(413000019);
    struct Case {
        // The building's parameters by number; leaving one out is how a case gets an incomplete
        // set.
        std::map<int, std::string> paras;
        float effect;
        int output;
    };
    // The first parameter is raised by the effect in percent: 1000 with 20 gives 1200. With -250
    // the sum would be -1500 and the result is held at 0. Without the first parameter the output
    // is 0, and the -1 marks the case where the old value must stay.
    for (const Case& c : {Case{{{1, "1000"}, {2, "5000"}}, 20, 1200}, Case{{{1, "1000"}}, 20, -1},
                          Case{{{2, "5000"}, {3, "1"}}, 20, 0}, Case{{{1, "1000"}, {2, "5000"}}, -250, 0}}) {
        SCOPED_TRACE(c.output);
        wood.paraTexts = c.paras;
        data()->effects[50] = c.effect;
        // Read before each check, since the value expected in the one-parameter case is whatever
        // the case before left.
        const int before = node->getOutPut();
        node->onCheckOutPut();
        EXPECT_EQ(node->getOutPut(), c.output == -1 ? before : c.output) << "one parameter changes nothing";
    }

    // A harvest of no seconds shows nothing; one of 100 seconds its animation, then its text.
    auto texts = [node] {
        // Reads the floating texts anew at each call, as they come and go among the children of
        // the upper node.
        std::vector<std::string> shown;
        for (Node* child : node->getUpperNode()->getChildren())
            if (auto* text = dynamic_cast<HVRFloatingText*>(child)) shown.push_back(text->getText());
        return shown;
    };
    // A text of 0 and a missing object both count as no harvest: no seconds are kept and no
    // animation is added.
    node->showHarvestAni(String::create("0"));
    node->showHarvestAni(nullptr);
    EXPECT_EQ(node->getHarvestSeconds(), 0);
    EXPECT_EQ(node->getParticleNode()->getChildrenCount(), 0u);
    node->showHarvestAni(String::create("100"));
    ASSERT_EQ(node->getParticleNode()->getChildrenCount(), 1u);
    auto* animation = dynamic_cast<HVRHarvestSkillAni*>(node->getParticleNode()->getChildren()[0]);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getKind(), 0);
    EXPECT_FLOAT_EQ(animation->getScale(), 0.5f);
    pumpSeconds(2.5f);
    // The output of one second is cut to a whole number before it is multiplied by the 100
    // seconds, so the order matters: 1.9 a second would give 100 and not 190. Below 1 a second no
    // text is expected.
    const int n = static_cast<int>(HVRBuildingController::getInstance()->getOutPutPerSecond(413000019)) * 100;
    EXPECT_EQ(texts(), n > 0 ? std::vector<std::string>{"+" + std::to_string(n)} : std::vector<std::string>{});

    // The periodic output floats even when nothing waits.
    const size_t shown = texts().size();
    // Called with 0, yet the text shows the controller's current output instead of being left out.
    node->onFlyOutPut(0);
    ASSERT_EQ(texts().size(), shown + 1);
    EXPECT_EQ(texts().back(), "+" + std::to_string(HVRBuildingController::getInstance()->getOutPut(413000019)));
    city->getBuildingNode(412000018)->showHarvestAni(String::create("10"));
    EXPECT_EQ(dynamic_cast<HVRHarvestSkillAni*>(city->getBuildingNode(412000018)->getParticleNode()->getChildren().back())->getKind(), 1);
}

TEST_F(BuildingEffectsTest, TheWaitingOutputFloatsAtTheIntervalOfItsType) {
    HVRBuildingScene* city = enterEffectsCity();
    const int keys[] = {412000018, 413000019, 414000021};  // stone every 720 s, wood 30 s, iron 180 s
    for (int key : keys) city->getBuildingNode(key)->onStartFlyOutPut();
    std::vector<HVRSafeObject<Node>> seen;  // held, so that no address comes back
    int floated[3] = {};
    // Counts each text once: one already in the list is skipped, a new one is stored and added to
    // the count of its building.
    auto look = [&] {
        for (int i = 0; i < 3; ++i)
            for (Node* child : city->getBuildingNode(keys[i])->getUpperNode()->getChildren()) {
                if (!dynamic_cast<HVRFloatingText*>(child)) continue;
                if (std::any_of(seen.begin(), seen.end(), [child](const auto& held) { return held.get() == child; })) continue;
                seen.emplace_back(child);
                ++floated[i];
            }
    };
    struct Step {
        int seconds;  ///< since the start
        int stone, wood, iron;
    };
    int elapsed = 0;
    // The steps lie a second before or after a due time. By 181 s wood has floated 180 / 30 = 6
    // times and iron once; by 721 s wood 24, iron 4 and stone 1.
    for (const Step& step : {Step{29, 0, 0, 0}, Step{31, 0, 1, 0}, Step{181, 0, 6, 1}, Step{721, 1, 24, 4}}) {
        // The counter is not reset between the steps, so each one only runs the time that is still
        // missing: the first 232 frames, the second 16 more.
        for (; elapsed < step.seconds * 8; ++elapsed) {  // steps of 1/8 s: each text is seen before it fades
            Director::getInstance()->mainLoop(0.125f);
            look();
        }
        EXPECT_EQ(floated[0], step.stone) << step.seconds;
        EXPECT_EQ(floated[1], step.wood) << step.seconds;
        EXPECT_EQ(floated[2], step.iron) << step.seconds;
    }
}

TEST_F(BuildingEffectsTest, TheTrapSkillRewardIsAddedOnceAndAWrongTextChangesNothing) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRToolController::getInstance()->addTool(200, 2, "");
    HVRBuilding* traps = city->getBuildingNode(416000012);
    HVRBuilding* barracks = city->getBuildingNode(423000013);
    // The text must have exactly two parts, item and count. One part, three parts and no text at
    // all are refused, and the stored text stays as it was.
    for (const char* wrong : {"200", "200|3|1", ""}) {
        SCOPED_TRACE(wrong);
        data()->fortSkillEffectKey = wrong;
        // The handler has two forms, one taking a time and one taking an object. This calls the
        // timed form; the nullptr calls below go to the other.
        traps->playFortSkillEffect(0.0f);
        EXPECT_EQ(data()->fortSkillEffectKey, wrong);
        EXPECT_EQ(traps->getParticleNode()->getChildrenCount(), 0u);
    }
    data()->fortSkillEffectKey = "200|3";
    // The text is valid here, so it is the type of the building that refuses it, and the reward
    // stays for the workshop.
    barracks->playFortSkillEffect(nullptr);
    EXPECT_EQ(data()->fortSkillEffectKey, "200|3") << "only the trap workshop shows it";

    traps->playFortSkillEffect(nullptr);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200)->getCNT(), 5);
    EXPECT_TRUE(data()->fortSkillEffectKey.empty());
    std::vector<std::string> names = childNames(traps->getParticleNode());
    // The first six children are compared in the order they were added; the seventh is the icon,
    // which is checked separately.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"Light_1", "Light_2", "CollectionOut_1", "CollectionOut_2", "CollectionOut_3",
                                        "Harvest_10"}));
    ASSERT_EQ(names.size(), 7u) << "and the item's icon";
    HVRSafeObject<Node> icon = traps->getParticleNode()->getChildren().back();
    EXPECT_EQ(icon->getPosition(), Vec2(0, 350));
    EXPECT_EQ(icon->getOpacity(), 0);
    pumpSeconds(1.1f);
    EXPECT_EQ(icon->getParent(), nullptr) << "the icon rose, faded and went";
    // The stored text was cleared by the first call, so a repeat finds nothing to give and the
    // count stays at 5.
    traps->playFortSkillEffect(nullptr);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200)->getCNT(), 5) << "once";
}

TEST_F(BuildingEffectsTest, SpecialEffectsFadeAndOpenedTilesAppear) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRBuilding* pool = city->getBuildingNode(428000004);
    Node* extra = Node::create();
    pool->getUpperNode()->addChild(extra);
    // Registers the node for the fade; being a child of the upper node is not what makes it take
    // part.
    pool->addSpeNode(extra);
    pool->onPlaySpeEffect(true);
    EXPECT_TRUE(extra->isVisible());
    // Visible but fully transparent at first: the fade starts from 0 and reaches 255 within the
    // 2.1 s.
    EXPECT_EQ(extra->getOpacity(), 0);
    pumpSeconds(2.1f);
    EXPECT_EQ(extra->getOpacity(), 255);
    EXPECT_NE(pool->getSpeSprite(), nullptr);
    pool->onPlaySpeEffect(false);
    pumpSeconds(2.1f);
    // On the way out the order is reversed: it first fades to 0 and is hidden only then.
    EXPECT_EQ(extra->getOpacity(), 0);
    EXPECT_FALSE(extra->isVisible()) << "the state display shows nothing";

    // A barracks ruin whose type opened: the lock goes, the repair mark shows until hidden.
    HVRBuilding* ruin = city->getBuildingNodeAt(6);
    ASSERT_NE(ruin->getRepairButton(), nullptr);
    ruin->playBingyingFixBubble();
    EXPECT_EQ(ruin->getLockSprite(), nullptr);
    EXPECT_TRUE(ruin->getRepairButton()->isVisible());
    ruin->hideBingyingFixBubble();
    EXPECT_FALSE(ruin->getRepairButton()->isVisible());

    HVRBuilding* tile = city->getBuildingNodeAt(16);
    Sprite* ground = tile->getTileSprite();
    ground->setVisible(false);
    // The number is a position. This one names the neighbour on 15, so the ground on 16 must stay
    // hidden.
    tile->unLockTile(Integer::create(15));
    EXPECT_FALSE(ground->isVisible());
    tile->unLockTile(Integer::create(16));
    EXPECT_TRUE(ground->isVisible());
    // The ground becomes visible at once but transparent. After 1.5 s it is still at 0, and by 2.7
    // s it is opaque, so the wait and the fade fit between these points.
    EXPECT_EQ(ground->getOpacity(), 0);
    pumpSeconds(1.5f);
    EXPECT_EQ(ground->getOpacity(), 0) << "it waits 1.6 s";
    pumpSeconds(1.2f);
    EXPECT_EQ(ground->getOpacity(), 255);
}

TEST_F(BuildingEffectsTest, PlacementShowsTheTemplesParticlesOnly) {
    HVRBuildingScene* city = enterEffectsCity();
    HVRBuilding* temple = city->getBuildingNode(421000002);
    // No call was made to show these: they come from the placement alone, while the six other
    // buildings start without any.
    EXPECT_EQ(shownIn(temple->getParticleBatches(), origin(temple)),
              sorted(join({numbered("Temple_", 1, 8, 100, 130), {{"TempleStar", 50, 130}, {"TempleStar", 150, 130}}})));
    for (int key : {400000000, 407000037, 427000003, 428000004, 429000005, 430000010}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(city->getBuildingNode(key)->getParticleBatches().empty());
    }

    // Made again, the node takes its former particles off the particle layer.
    std::vector<HVRSafeObject<ParticleBatchNode>> former = temple->getParticleBatches();
    // A boost adds a glow, so the special list has batches to lose as well as the standing one.
    data()->buildings.at(421000002).effectTime = kNow + 60;
    temple->checkIncreasedStatus();
    for (const auto& batch : temple->getSpeBatches()) former.push_back(batch);
    ASSERT_FALSE(former.empty());
    // Making a node a second time without deleting it first must clear both lists and the glow
    // marker. Otherwise the old batches would stay on the shared layer with no node left to remove
    // them.
    ASSERT_TRUE(temple->initFunBuild(421000002, nullptr, city->getBadgeBatch()));
    EXPECT_TRUE(temple->getParticleBatches().empty());
    EXPECT_TRUE(temple->getSpeBatches().empty());
    EXPECT_FALSE(temple->hasGlowMarker());
    for (const auto& batch : former) EXPECT_EQ(batch->getParent(), nullptr);
}

// Each notification the node follows reaches the handler of the building or position it names,
// while the node stands in the scene, and no longer once it left.
TEST_F(BuildingEffectsTest, TheNodeFollowsItsEffectNotificationsWhileInTheScene) {
    HVRBuildingScene* city = enterEffectsCity();
    // The move cases need move mode switched on, since a frame is shown only for a position that
    // may take part.
    HVRBuildingController::getInstance()->OpenMoveBuild();
    HVRToolController::getInstance()->addTool(200, 2, "");
    data()->buildings.at(412000018).effectTime = kNow + 60;
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    struct Case {
        const char* name;
        // A small number is a position and a large one a building key; nodeOf tells them apart.
        int key;  ///< the node that answers
        // A function and not a ready object: create returns an autoreleased object, so each post
        // gets a new one made just before it.
        std::function<Ref*()> object;
        std::function<void(HVRBuilding*)> before;
        std::function<bool(HVRBuilding*)> answered;
    };
    // An empty function, which tests as false and is skipped in the loop; it marks the cases that
    // need no preparation.
    const std::function<void(HVRBuilding*)> none;
    const std::vector<Case> cases = {
        {notice::kUnlockTile, 16, [] { return Integer::create(16); }, none,
         [](HVRBuilding* node) { return node->getTileSprite()->getNumberOfRunningActions() > 0; }},
        {notice::kBuildFunctionEffect, 412000018, [] { return Integer::create(412000018); }, none,
         [](HVRBuilding* node) { return node->hasGlowMarker(); }},
        {notice::kShowSkillHarvest, 413000019, [] { return String::create("60"); }, none,
         [](HVRBuilding* node) { return node->getHarvestSeconds() == 60; }},
        {notice::kShowFortSkillEffect, 416000012, [] { return nullptr; }, [](HVRBuilding*) { data()->fortSkillEffectKey = "200|3"; },
         [](HVRBuilding*) { return data()->fortSkillEffectKey.empty(); }},
        {notice::kMoveBuild, 430000010, [] { return String::create("-1"); },
         [](HVRBuilding* node) { node->getTileFrame()->setVisible(false); },
         [](HVRBuilding* node) { return node->getTileFrame()->isVisible(); }},
        {notice::kCancelLastMoveBuild, 430000010, [] { return String::create("10"); },
         [](HVRBuilding* node) { node->getTileFrame()->setColor(Color3B::RED); },
         [](HVRBuilding* node) { return node->getTileFrame()->getColor() == Color3B::GREEN; }},
        {notice::kCancelBuild, 430000010, [] { return nullptr; },
         [](HVRBuilding* node) { node->getTileFrame()->setVisible(true); },
         [](HVRBuilding* node) { return !node->getTileFrame()->isVisible(); }},
        {notice::kPlayBuildShadow, 400000000, [] { return String::create("400000000"); }, none,
         [](HVRBuilding* node) { return node->getMainSprite()->getNumberOfRunningActions() > 0; }},
        {notice::kStopBuildShadow, 400000000, [] { return String::create("400000000"); },
         [](HVRBuilding* node) { node->getMainSprite()->runAction(RepeatForever::create(RotateBy::create(1, 1))); },
         [](HVRBuilding* node) { return node->getMainSprite()->getNumberOfRunningActions() == 0; }},
    };
    auto nodeOf = [city](const Case& c) {
        return c.key > HVRBuilding::kFreePositionLimit ? city->getBuildingNode(c.key) : city->getBuildingNodeAt(c.key);
    };
    // Looked up once while the nodes stand in the city and held from then on, since the second
    // round needs them after they have left it.
    std::vector<HVRSafeObject<HVRBuilding>> nodes;
    for (const Case& c : cases) nodes.emplace_back(nodeOf(c));
    for (bool inScene : {true, false}) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.name) + (inScene ? " in the scene" : " after the node left"));
            HVRBuilding* node = nodes[i].get();
            ASSERT_NE(node, nullptr);
            if (c.before) c.before(node);
            // Each case must start unanswered in both rounds, or a state left over from the first
            // would pass for an answer in the second.
            EXPECT_FALSE(c.answered(node)) << "the case starts unanswered";
            center->postNotification(c.name, c.object());
            // One check for both rounds: inside the scene the node must answer, and after it left
            // it must not.
            EXPECT_EQ(c.answered(node), inScene);
        }
        if (!inScene) break;
        // Undo what the cases did, then take the nodes out of the scene.
        for (const auto& node : nodes) {
            node->getTileFrame()->setVisible(false);
            node->getTileFrame()->stopAllActions();
            if (node->getTileSprite()) node->getTileSprite()->stopAllActions();
            if (node->getMainSprite()) node->getMainSprite()->stopAllActions();
        }
        // The boost is ended so that the check clears the glow, then set running again. In the
        // second round the glow would therefore come back if the node still listened.
        data()->buildings.at(412000018).effectTime = 0;
        // The numbers follow the order of the table: 1 is the farm with the boost and 2 the
        // building with the harvest. Moving a case means changing them too.
        nodes[1]->checkIncreasedStatus();
        data()->buildings.at(412000018).effectTime = kNow + 60;
        // A harvest without an object puts the seconds back from 60, so the harvest case starts
        // unanswered again.
        nodes[2]->showHarvestAni(nullptr);
        for (const auto& node : nodes)
            if (node->getParent()) node->removeFromParent();
    }
}

}  // namespace
