// The city's heroes, the labourer's portrait and the castle colour's round trip through the city.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "cityscene/CitySceneFixture.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRHeroController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRUploadImageController.h"
#include "controller/PortActController.h"
#include "scene/building/HVRBuildHero.h"
#include "scene/building/HVRKugong.h"
#include "view/dialog/city/HVRChangeCastleColorDlg.h"
#include "view/dialog/hero/HeroView.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

namespace {

// Heroes' roads and talk lists of city style 1: the first hero's road "75001101" has both
// attributes; "75001103" (the altar hero's) is set per case.
class CityHeroesTest : public CitySceneTest {
protected:
    // Roads and texts are loaded by separate calls, each passing null for the other part. The talk
    // test needs both, so a null part has to leave what was loaded before in place.
    void SetUp() override {
        CitySceneTest::SetUp();
        loadRoads("position=\"300,300|310,300\" time=\"4\"");
        loadLocalTables("t2=Not yet recruited\nt3=Recruited\nt4=Tapped\n", nullptr);
    }

    // The altar hero's attributes are pasted in as they are, so a case can leave out position or
    // time altogether. Points are written "x,y" and separated by "|". The dialogs attributes hold
    // text ids: dialogs2 is used before recruitment, dialogs3 after it and dialogs4 for a tap.
    static void loadRoads(const std::string& altarRoad) {
        const std::string tables =
            "<tables><Group id=\"walkers\">"
            "<ItemSpec id=\"75001101\" position=\"100,100|200,100\" time=\"2\"/>"
            "<ItemSpec id=\"75001103\" " + altarRoad + "/>"
            "<ItemSpec id=\"300001\" dialogs1=\"\" dialogs2=\"t2\" dialogs3=\"t3\" dialogs4=\"t4\"/>"
            "</Group></tables>";
        loadLocalTables(nullptr, tables.c_str());
    }

    // Indexing creates the record if it is missing, so the id has to be filled in as well as the
    // status. To test an unknown hero, do not call this at all.
    static void setFirstHeroStatus(int status) {
        HVRHeroInfo& hero = data()->heroes[HVRHeroInfo::kFirstHeroId];
        hero.heroId = HVRHeroInfo::kFirstHeroId;
        hero.setHeroStatus(status);
    }

    // Enters through the scene controller, so that the returned city is the controller's current
    // one. The old level is emptied first because a test may enter several times. Null is possible
    // and has to be asserted by the caller.
    HVRBuildingScene* currentCity() {
        HVRSceneController* scenes = HVRSceneController::getInstance();
        if (Node* level = scenes->getLevelNode(0)) level->removeAllChildren();
        scenes->doSceneInit(HVRSceneController::kCitySceneId, false, false, false, -1);
        HVRBuildingScene* shown = scenes->getBuildingScene();
        EXPECT_NE(shown, nullptr);
        if (shown) pumpUntil([shown] { return shown->isBuildingsReady(); }, 10);
        return shown;
    }
};

// A road needs both points and times; if either is missing or empty, create() returns null and
// callers must be ready for that. A single point is still a valid road.
TEST_F(CityHeroesTest, AHeroIsMadeOnlyOnARoadWithPointsAndTimes) {
    struct Case {
        const char* road;
        bool made;
    };
    const Case cases[] = {
        {"position=\"300,300|310,300\" time=\"4\"", true},
        {"position=\"300,300\" time=\"4\"", true},  // one point: a hero that stands still
        {"time=\"4\"", false},
        {"position=\"300,300|310,300\"", false},
        {"position=\"\" time=\"\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        loadRoads(c.road);
        HVRBuildHero* hero = HVRBuildHero::create(HVRBuildHero::kAltarHero);
        EXPECT_EQ(hero != nullptr, c.made);
    }
    // The city's walking hero needs its road too: without one the city shows none.
    loadLocalTables(nullptr, "<tables><Group id=\"walkers\"><ItemSpec id=\"75001101\" time=\"2\"/></Group></tables>");
    // The road is taken away before the city is entered. Asking for the walking hero must then
    // leave slot 0 empty instead of holding a hero without a path.
    HVRBuildingScene* city = enterCity();
    city->showHeroPanda();
    EXPECT_EQ(city->getBuildHero(0), nullptr);
}

// The line depends on the hero's record and on dt. With 20 the recruitment decides: status 2 or 3
// counts as recruited, while 0 or no record does not. With 0 the tap's line wins, even for a
// recruited hero.
TEST_F(CityHeroesTest, TheTimersLineFollowsTheFirstHerosRecruitment) {
    struct Case {
        const char* name;
        int status;  ///< of hero "300001"; -9: not in the table
        float dt;
        const char* line;
    };
    const Case cases[] = {
        {"unknown hero", -9, 20, "Not yet recruited"},
        {"locked", 0, 20, "Not yet recruited"},
        {"recruited", 2, 20, "Recruited"},
        {"recruited, finished", 3, 20, "Recruited"},
        {"a tap's line", 3, 0, "Tapped"},
    };
    PortActController::getInstance()->isValid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the record left by the case before; otherwise the unknown hero's case would
        // depend on its place in the table.
        data()->heroes.clear();
        if (c.status != -9) setFirstHeroStatus(c.status);
        EXPECT_EQ(HVRHeroController::getInstance()->isUnlock(HVRHeroInfo::kFirstHeroId), c.status == 2 || c.status == 3);
        HVRBuildHero* hero = HVRBuildHero::create(HVRBuildHero::kFirstPathHero);
        ASSERT_NE(hero, nullptr);
        scene()->addChild(hero);
        hero->talk(c.dt);
        ASSERT_NE(hero->getTalkLabel(), nullptr);
        EXPECT_EQ(hero->getTalkLabel()->getString(), c.line);
        hero->removeFromParent();
    }
    HVRHeroController::getInstance()->unlockHero("399999");  // unknown: nothing
    // Looked up with count(), since indexing the map would itself add the record whose absence is
    // being checked.
    EXPECT_EQ(data()->heroes.count("399999"), 0u);
    data()->heroes.clear();
    setFirstHeroStatus(0);
    HVRHeroController::getInstance()->unlockHero(HVRHeroInfo::kFirstHeroId);
    EXPECT_TRUE(HVRHeroController::getInstance()->isUnlock(HVRHeroInfo::kFirstHeroId));
}

// The first hero is tapped first, while no dialog is open, so the null check is meaningful.
// Tapping the altar hero afterwards opens the hero view.
TEST_F(CityHeroesTest, TheAltarHerosTapOpensTheHeroScreenAndTheFirstHerosDoesNot) {
    PortActController::getInstance()->isValid = 1;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBuildHero* first = HVRBuildHero::create(HVRBuildHero::kFirstPathHero);
    scene()->addChild(first);
    first->onClick();
    EXPECT_EQ(dialogs->getCurrentDialog(), nullptr);
    EXPECT_TRUE(first->getTalkBubble()->isVisible()) << "the first hero talks instead";

    HVRBuildHero* altar = HVRBuildHero::create(HVRBuildHero::kAltarHero);
    ASSERT_NE(altar, nullptr);
    scene()->addChild(altar);
    altar->onClick();
    auto* view = dynamic_cast<HeroView*>(dialogs->getCurrentDialog());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getFromBag(), 0);
    EXPECT_EQ(altar->getClicks(), 1);
}

// The cases differ in whose picture is used. The first mine shows "g026" even though the player's
// own picture is "g031" and uploads are on. Otherwise the player's uid gives the own picture or an
// uploaded one, a uid from the friend list gives that friend's, and an unknown uid gives none.
TEST_F(CityHeroesTest, TheLabourersPortraitIsTheWorkersPictureOrItsUploadedOne) {
    // One frame is taller than wide and the other wider than tall, so the scaling is tried with
    // either side as the longer one.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 88, 110)), "g026.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(kTexture, Rect(0, 0, 110, 88)), "g031.png");
    data()->playerInfo.uid = "u100";
    data()->playerInfo.pic = "g031";
    data()->playerInfo.picVer = 7;
    // A friend of the friend list, drawn with the friend's own picture.
    HVRGoldMineController::purgeData();
    HVRGoldMineController::getInstance()->friendSwitch = true;
    Dictionary* pal = Dictionary::create();
    pal->setObject(String::create("u300"), "uid");
    pal->setObject(String::create("1"), "stat");
    pal->setObject(String::create("g026"), "pic");
    Array* contacts = Array::create();
    contacts->addObject(pal);
    Dictionary* friendList = Dictionary::create();
    friendList->setObject(contacts, "contactList");
    // Hands the list over as if the server had answered. Without it "u300" would be a stranger
    // like "u200".
    HVRGoldMineController::getInstance()->endGetFriendsData(friendList);
    struct Case {
        const char* name;
        int uploads;  ///< the custom picture switch
        std::string uid;
        bool firstMine;
        const char* picture;  ///< the frame shown; "" none
        bool loads;           ///< an uploaded picture is asked for
    };
    const Case cases[] = {
        {"first mine", 1, "u100", true, "g026.png", false},
        {"own labourer, uploads off", 0, "u100", false, "g031.png", false},
        {"own labourer's upload", 1, "u100", false, "", true},
        {"a stranger: none", 1, "u200", false, "", false},
        {"a friend", 0, "u300", false, "g026.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRUploadImageController::shared()->setUploadImageFlag(c.uploads);
        HVRKugong* labourer = HVRKugong::create(0, 1);
        ASSERT_NE(labourer, nullptr);
        labourer->showWorkerPortrait(c.uid, c.firstMine);
        Sprite* portrait = labourer->getPortrait();
        // An empty name stands for no portrait, which fits both the stranger and an upload that is
        // still being fetched; the loader check below tells these two apart.
        if (*c.picture) {
            ASSERT_NE(portrait, nullptr);
            EXPECT_EQ(portrait->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName(c.picture));
            EXPECT_EQ(portrait->getParent(), labourer->getHead());
            EXPECT_EQ(portrait->getLocalZOrder(), 1);
            // The longer side is scaled to exactly kPortraitSize. For the 88 by 110 frame the
            // height decides, for the 110 by 88 frame the width.
            const Size size = portrait->getContentSize();
            EXPECT_FLOAT_EQ(std::max(size.width * portrait->getScaleX(), size.height * portrait->getScaleY()),
                            HVRKugong::kPortraitSize);
        } else {
            EXPECT_EQ(portrait, nullptr);
        }
        HVRHeadImgNode* loader = labourer->getPortraitLoader();
        EXPECT_EQ(loader != nullptr, c.loads);
        if (loader) {
            // The loader hangs on the labourer itself, whereas a finished portrait hangs on the
            // head. Its address is made from the player's uid and picture version 7, both set
            // above.
            EXPECT_EQ(loader->getParent(), labourer);
            EXPECT_EQ(loader->getPendingUrl(), HVRCommonUtils::getCustomPicUrl("u100", 7));
        }
    }
    // A new portrait replaces the old one.
    HVRUploadImageController::shared()->setUploadImageFlag(0);
    HVRKugong* labourer = HVRKugong::create(0, 1);
    labourer->setPortrait("", "g026", 0);
    labourer->setPortrait("", "g031", 0);
    size_t pictures = 0;
    // Each comparison adds 0 or 1, so the sum is 1 only if the current portrait is attached. The
    // child count of 3 then shows that the earlier one is gone; a leftover would make it 4.
    for (Node* child : labourer->getHead()->getChildren()) pictures += child == labourer->getPortrait();
    EXPECT_EQ(pictures, 1u);
    EXPECT_EQ(labourer->getHead()->getChildrenCount(), 3u) << "the arrow, the frame and one portrait";
}

// One notification makes the round trip: the open picker hears it, all dialogs close at once, the
// guide moves on if the picker was opened in the new-player tutorial, and the buildings change
// colour a little later.
TEST_F(CityHeroesTest, ASavedCastleColourShowsTheChangeInTheCityAndClosesEveryDialog) {
    loadLocalTables(nullptr,
                    "<tables><Group id=\"guide\"><ItemSpec id=\"4082600\" area=\"UI_nothing\"/></Group></tables>");
    putBuilding(400000, 0, 10, "main");
    struct Case {
        const char* name;
        bool newGuide;
    };
    for (const Case& c : {Case{"outside the tutorial", false}, Case{"in the new-player tutorial", true}}) {
        SCOPED_TRACE(c.name);
        HVRGuideController* guide = HVRGuideController::getInstance();
        // Set before the picker is opened, because the picker takes over the guide state at that
        // moment.
        guide->setNewGuide(c.newGuide);
        HVRBuildingScene* city = currentCity();
        ASSERT_NE(city, nullptr);
        city->showChangeColorPanel();
        HVRDialogController* dialogs = HVRDialogController::getInstance();
        auto* picker = dynamic_cast<HVRChangeCastleColorDlg*>(dialogs->getCurrentDialog());
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->isGuideShow(), c.newGuide);
        step(0.5f);
        // The flag is cleared while the picker is open. In the tutorial case it is nevertheless
        // true after the notification, so it comes back from what the picker kept and not from the
        // controller's state at that time.
        guide->setNewGuide(false);
        // Changes are compared with this number, so colouring done before the notification does
        // not count.
        const int changes = city->colourChanges();

        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUpdateBuildingColor);
        EXPECT_EQ(dialogs->getCurrDlgCount(), 0);
        EXPECT_EQ(guide->isInNewGuide(), c.newGuide);
        EXPECT_EQ(guide->getCurrentId(), c.newGuide ? "4082600" : "");
        // Brackets the 0.75 s delay: at 0.5 s nothing has changed, at 0.9 s exactly one change has
        // happened.
        step(0.5f);
        EXPECT_EQ(city->colourChanges(), changes) << "the buildings change 0.75 s later";
        step(0.4f);
        EXPECT_EQ(city->colourChanges(), changes + 1);

        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUpdateBuildingColor);
        // Waits longer than the delay, so a change set off by the second notification would have
        // shown by now.
        step(1.0f);
        EXPECT_EQ(city->colourChanges(), changes + 1) << "a closed picker hears nothing";
        // Clears step and flag in the guide controller, which outlives this city, so that the next
        // case starts outside the tutorial.
        guide->setGuide("");
        guide->setNewGuide(false);
    }
}

}  // namespace
