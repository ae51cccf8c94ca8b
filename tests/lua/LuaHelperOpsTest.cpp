/*
 * Runs short Lua snippets and then checks from C++ what they did, either to the bound controller
 * or through the functions of the "helpers.lua" fixture. Those functions leave their results in
 * the Lua global table `seen`, which is read back as text or as an engine object, while dialogs
 * opened by a script are looked up in the dialog stack of the base fixture. SetUp loads the
 * tables, fills one item record, runs the fixture script and loads the sprite sheets before a test
 * body starts. Calls made through runLua are asserted to return an empty text first, so a Lua
 * error is reported before its missing results are looked at.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRFlagWaveSprite.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRStoreNotifications.h"
#include "controller/HVRActivityController.h"
#include "model/HVRActivityEventObj.h"
#include "controller/HVRParticleController.h"
#include "controller/SelfParticle.h"
#include "controller/HVRToolController.h"
#include "lua/LuaFixture.h"
#include "model/HVRGlobalData.h"
#include "support/LocalTables.h"
#include "support/ParticleFiles.h"
#include "support/PostLog.h"
#include "tolua++.h"
#include "view/dialog/activity/ActivityRwdView.h"
#include "view/dialog/exchange/GoldExchangeMoreListView.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/HVRGameUI.h"
#include "controller/HVRPayController.h"

using namespace engine;

namespace {

// Text table as key=text lines. "item_n" and "item_d" are the keys that the database rows below
// refer to, and "{0}" is the place of the amount: describe('0', 1500) comes out as "1500 wood". No
// line here gives silver an amount text, and its description is expected to be empty.
const char* const kHelperTexts =
    "item_n=Iron Sword\n"
    "item_d=Sharp on both sides\n"
    "170041={0} wood\n"
    "102209=Wood\n"
    "102212=Silver\n";
// Both goods share one name key, but the second has neither icon nor description. SetUp gives a
// count to the first alone, so 200002 plays the goods the player does not have.
const char* const kHelperDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"goods\">\n"
    "    <ItemSpec id=\"200001\" name=\"item_n\" description=\"item_d\" icon=\"item1021\"/>\n"
    "    <ItemSpec id=\"200002\" name=\"item_n\"/>\n"
    "  </Group>\n"
    "</tables>\n";

// The helper operations as a pack's script calls them (fixture "helpers.lua").
class LuaHelperOpsTest : public LuaTest {
protected:
    // The base class must run first because it starts the engine that runFixture uses. The tables
    // come before the item lookup, whose result is written through without a null check, so row
    // 200001 has to be known by then. The count of 3 set here is what the goods test later reads
    // back as `seen.info`.
    void SetUp() override {
        LuaTest::SetUp();
        loadLocalTables(kHelperTexts, kHelperDatabase);
        HVRToolInfo* sword = HVRToolController::getInstance()->getToolInfoById(200001);
        sword->icon = "item1021";
        sword->name = "item_n";
        sword->des = "item_d";
        sword->color = 2;
        sword->cnt = 3;
        runFixture("helpers.lua");
        for (int sheet = 0; sheet < 4; ++sheet) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    }
    void TearDown() override {
        // Releases the same four sheets, 0 to 3, that SetUp loaded, while the base fixture is
        // still up.
        for (int sheet = 0; sheet < 4; ++sheet) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        LuaTest::TearDown();
    }

    // A global field of `seen` as the object it holds, or null.
    template <class T>
    T* seenObject(const char* field) {
        // Pushes the table and then the field, and clears the whole stack at the end, so nothing
        // may be kept on it across this call. A field that is nil or text gives null. The cast is
        // made from an untyped pointer without a check, so T must fit what the script stored. The
        // object is not retained here: the pointer is good just as long as something else holds
        // it.
        lua_getglobal(L(), "seen");
        lua_getfield(L(), -1, field);
        auto* object = lua_isuserdata(L(), -1) ? static_cast<T*>(tolua_tousertype(L(), -1, nullptr)) : nullptr;
        lua_settop(L(), 0);
        return object;
    }
    // The value passes through Lua's tostring, so a number is compared as text ("3") and an absent
    // field reads as "nil".
    std::string seen(const char* field) { return eval(std::string("seen.") + field); }
};

TEST_F(LuaHelperOpsTest, ItemAndResourceIconsAndTheirNames) {
    // In the resource rows a centre is half of the matching maximum: with a size of 40 the picture
    // is at 20, and its background of 50 is at 25. Without a size they are 50 at 25 and 52 at 26.
    // Zeros in the two centre fields steer how far the loop below checks a row.
    struct Case {
        const char* call;
        const char* name;
        int children;
        float backgroundAt;  ///< centre of the first child (the background); 0: not checked
        float backgroundMax;
        float iconAt;  ///< centre of the second child (the picture)
        float iconMax;
    } cases[] = {
        // An item: the goods icon of an 82 x 82 box (background and picture).
        {"iconBox('200001')", "Iron Sword", 2, 41, 77, 0, 0},
        // A resource: its quality-2 background and its icon.
        {"iconBox('0')", "Wood", 2, 26, 52, 25, 50},
        {"iconBox('4', 0, 40)", "Silver", 2, 25, 50, 20, 40},
        {"iconBox(4, 0, 40)", "Silver", 2, 25, 50, 20, 40},
        // Another flag draws nothing and empties the label.
        {"iconBox('4', 1, 40)", "", 0, 0, 0, 0, 0},
        // An item the player does not have: the item table holds every goods of the database, so
        // its icon and its name.
        {"iconBox('200002')", "Iron Sword", 2, 0, 0, 0, 0},
        // An id that is no number changes nothing.
        {"iconBox('../x')", "old", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ASSERT_EQ(runLua(c.call), "");
        // "old" and "" are different outcomes: "old" means the call left the label alone, "" means
        // it cleared it.
        EXPECT_EQ(seen("name"), c.name);
        ASSERT_EQ(seen("children"), std::to_string(c.children));
        // This also protects the indexing below, since the rows that draw nothing have no first
        // child.
        if (c.backgroundAt == 0) continue;
        Node* box = seenObject<Node>("box");
        ASSERT_NE(box, nullptr);
        // The order of the children matters: the background is at index 0, beneath the picture at
        // index 1.
        auto* background = dynamic_cast<Sprite*>(box->getChildren()[0]);
        ASSERT_NE(background, nullptr);
        // The item row ends here after its tag check, because the resource layout checked further
        // down does not apply to it.
        if (c.iconAt == 0) {
            // The goods icon places itself by its box.
            EXPECT_EQ(background->getTag(), 100);
            continue;
        }
        auto* picture = dynamic_cast<Sprite*>(box->getChildren()[1]);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(background->getDisplayName(), "tool_3.png") << "the quality-2 background";
        EXPECT_EQ(background->getPosition(), Vec2(c.backgroundAt, c.backgroundAt));
        EXPECT_EQ(picture->getPosition(), Vec2(c.iconAt, c.iconAt));
        // The bounding box includes the sprite's scale, so this measures the size as shown. Just
        // the longer side is held to the maximum, which lets a picture that is not square keep its
        // proportions; 0.01 absorbs float rounding.
        const Rect outer = background->getBoundingBox();
        const Rect inner = picture->getBoundingBox();
        EXPECT_LE(std::max(outer.size.width, outer.size.height), c.backgroundMax + 0.01f);
        EXPECT_LE(std::max(inner.size.width, inner.size.height), c.iconMax + 0.01f);
    }
}

TEST_F(LuaHelperOpsTest, DescriptionsGoodsIconsAndGoodsInfo) {
    struct Case {
        const char* call;
        const char* desc;
        const char* name;
    } cases[] = {
        {"describe('0', 1500)", "1500 wood", "Wood"},
        {"describe('4', 10)", "", "Silver"},
        {"describe('200001', 1)", "Sharp on both sides", "Iron Sword"},
        {"describe('', 1)", "old", "old"},
    };
    // The last row passes an empty id and expects both labels to keep "old", whereas silver's
    // empty description is a real result that replaces the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ASSERT_EQ(runLua(c.call), "");
        EXPECT_EQ(seen("desc"), c.desc);
        EXPECT_EQ(seen("name"), c.name);
    }

    ASSERT_EQ(runLua("goodsIcon('200001', 40)"), "");
    // The item has an icon name and a count from SetUp, so this call fills both `seen.icon` and
    // `seen.info`. The cases after it then show that a later call replaces the icon with nil
    // instead of leaving this one in place.
    Sprite* icon = seenObject<Sprite>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getDisplayName(), "item1021.png");
    EXPECT_LE(std::max(icon->getBoundingBox().size.width, icon->getBoundingBox().size.height), 40.01f);
    EXPECT_EQ(seen("info"), "3") << "the item controller's record";
    // An item of the database the player does not have: no icon, its record of count 0 (the item
    // table holds every goods); a resource and an id that is no number: neither.
    struct IconCase {
        const char* call;
        const char* info;
    };
    // "0" and "none" must not be confused: "0" is a record that exists with a count of zero,
    // "none" is no record at all.
    for (const IconCase& c : {IconCase{"goodsIcon('200002', 40)", "0"}, IconCase{"goodsIcon('3', 40)", "none"},
                              IconCase{"goodsIcon('x', 40)", "none"}}) {
        SCOPED_TRACE(c.call);
        ASSERT_EQ(runLua(c.call), "");
        EXPECT_EQ(seen("icon"), "nil");
        EXPECT_EQ(seen("info"), c.info);
    }
}

TEST_F(LuaHelperOpsTest, TheFlagOfThePlayersCountryWavesInATurnedNode) {
    // The country has to be set before the script call, which picks the flag from it: "en_US"
    // leads to the picture "US.png".
    HVRGlobalData::shared()->playerInfo.countryFlag = "en_US";
    ASSERT_EQ(runLua("flagIn()"), "");
    Node* node = seenObject<Node>("flagNode");
    ASSERT_NE(node, nullptr);
    // The turn and the scale are on the holding node, not on the flag, which is its one child.
    EXPECT_EQ(node->getRotation(), 24);
    EXPECT_FLOAT_EQ(node->getScale(), 0.9f);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    auto* flag = dynamic_cast<HVRFlagWaveSprite*>(node->getChildren()[0]);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getDisplayName(), "US.png");
}

TEST_F(LuaHelperOpsTest, TheTipThePickerTheRechargeViewAndTheMainScreenFromLua) {
    // The tip dialog with the script's text and alignment, as a pop-up.
    ASSERT_EQ(runLua("HVRLuaController:getInstance():showTipsView('A rule of the game', 2)"), "");
    auto* tips = dynamic_cast<HVRTipsDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getMessageLabel()->getString(), "A rule of the game");
    // The script's alignment number 2 arrives as RIGHT. The cast relies on the font control being
    // a Label.
    EXPECT_EQ(static_cast<Label*>(tips->getMessageLabel()->getFontControl())->getHorizontalAlignment(),
              TextHAlignment::RIGHT);
    // Throughout these tests this flag is false for a dialog opened as a pop-up and true for one
    // opened in view.
    EXPECT_FALSE(tips->getInFlag());

    // The receiver picker of a gift, in view, after closing everything when asked.
    ASSERT_EQ(runLua("HVRLuaController:getInstance():toSelectUser('9001', true, 3)"), "");
    // The tip is still open when the picker is asked for, so a count of 2 would mean that the
    // `true` argument had not closed it.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1) << "the tip was closed";
    auto* picker = dynamic_cast<HVRAllianceInviteDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getMode(), 4);
    EXPECT_EQ(picker->getGiftId(), "9001");
    // The third argument of the call comes back unchanged as the place to return to.
    EXPECT_EQ(picker->getBackTo(), 3);
    EXPECT_TRUE(picker->getInFlag());
    // The id is stored in the pay controller as well as in the dialog, so both have to agree.
    EXPECT_EQ(HVRPayController::getInstance()->getItemId(), "9001");

    // The way back: the recharge activity view as a pop-up for 1; nothing else for 0.
    dialogs()->removeAllDialog();
    // The dialogs were cleared just before, so a count of 0 shows that this call opened nothing.
    ASSERT_EQ(runLua("HVRLuaController:getInstance():backToExchange(0)"), "");
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    ASSERT_EQ(runLua("HVRLuaController:getInstance():backToExchange(1)"), "");
    auto* recharge = dynamic_cast<HVRRechargeActCell*>(dialogs()->getCurrentDialog());
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(recharge->getKind(), 12);
    EXPECT_FALSE(recharge->getInFlag());
    dialogs()->removeAllDialog();

    // Without a main screen the title and the gold store are no one's: nothing happens.
    HVRGameUI::purgeData();
    // Confirms that the purge left no main screen; otherwise the two calls below would not
    // exercise the case without one.
    ASSERT_EQ(HVRMainScreenSeam::current(), nullptr);
    ASSERT_EQ(runLua("HVRLuaController:getInstance():setTitleName('Store')"), "");
    ASSERT_EQ(runLua("HVRLuaController:getInstance():backToExchange(2)"), "");
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    // With one, its pop-up title and its gold store.
    HVRGameUI* screen = HVRGameUI::getInstance();
    // Asking for the instance has created a main screen, so the same two calls that did nothing
    // above now take effect.
    ASSERT_EQ(runLua("HVRLuaController:getInstance():setTitleName('Store')"), "");
    EXPECT_EQ(screen->getPopupTitleName(), "Store");
    ASSERT_EQ(runLua("HVRLuaController:getInstance():backToExchange(2)"), "");
    ASSERT_NE(dialogs()->getCurrentDialog(), nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog()->getDescription(), "GoldExchangeView");
}

TEST_F(LuaHelperOpsTest, TheStoreTheContentsListAndTheRewardViewOpenFromLua) {
    // Created before the first dialog opens, so its count covers the whole first half of the test.
    // The single post expected later therefore also shows that opening the bag and the store
    // posted none.
    PostLog* posts = new PostLog({notice::kGoldExchangeAdvertisingStopScroll});
    // The item bag for 0, the store otherwise, in view.
    for (int bag : {0, 2}) {
        ASSERT_EQ(runLua("controller = HVRLuaController:getInstance(); controller:openBagView(" + std::to_string(bag) + ")"),
                  "");
        auto* store = dynamic_cast<HVRStoreDlg*>(dialogs()->getCurrentDialog());
        ASSERT_NE(store, nullptr);
        // The numbering is turned round on the way: the script's 0 is store type 1, and its 2 is
        // store type 0.
        EXPECT_EQ(store->getStoreType(), bag == 0 ? 1 : 0);
        EXPECT_EQ(store->getResourceFilter(), -1);
        EXPECT_TRUE(store->getInFlag()) << "opened in view";
        dialogs()->removeAllDialog();
    }
    // The contents list of the offer as a pop-up; the carousel is told to stop.
    ASSERT_EQ(runLua("HVRLuaController:getInstance():showDetailPopup('9001')"), "");
    auto* list = dynamic_cast<GoldExchangeMoreListView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(list, nullptr);
    // The offer id is passed as text and held as a number.
    EXPECT_EQ(list->getOfferId(), 9001);
    EXPECT_EQ(list->getVariant(), 0);
    EXPECT_FALSE(list->getInFlag());
    EXPECT_EQ(posts->count(notice::kGoldExchangeAdvertisingStopScroll), 1);
    dialogs()->removeAllDialog();
    posts->release();

    // The reward view of a listed event, drawn by the pack's entry script.
    installScript("helpers.lua", "main.lua");
    // The fixture script now stands in the pack as "main.lua", the entry that the default version
    // file names. Announced and installed versions are made equal here too.
    installCurrentPack();
    Array* events = Array::create();
    HVRActivityEventObj* event = HVRActivityEventObj::create();  // a listed exchange event
    event->id = "7001";
    event->type = 6;
    event->exchange = "0";
    events->addObject(event);
    // Replaces the list in which the id is looked up, so 7001 is the one event that can be found.
    HVRActivityController::getInstance()->eventList = events;
    const std::string open = "HVRLuaController:getInstance():showActRwdViewByActId('7001')";
    // Without the event's layout and pictures there is nothing to draw.
    ASSERT_EQ(runLua(open), "");
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    // Sets the versions and clears the checksums again, so the second attempt starts from the same
    // pack state as the first and differs by the files added next.
    installCurrentPack();
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(lua->getLuaPath() + "/ccbi");
    files->createDirectory(lua->getLuaPath() + "/resources");
    // The file names carry the event's id. Their content is a mere "x", so the view opens because
    // they are there, not because they could be drawn.
    for (const char* file : {"/ccbi/Activity7001AdLuaCell.ccbi", "/resources/activity_7001.plist",
                             "/resources/activity_7001.pvr.ccz"}) {
        ASSERT_TRUE(files->writeStringToFile("x", lua->getLuaPath() + file));
    }
    ASSERT_EQ(runLua("HVRLuaController:getInstance():showActRwdViewByActId('7002')"), "");
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "no listed event has the id";
    ASSERT_EQ(runLua(open), "");
    auto* reward = dynamic_cast<ActivityRwdView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->getInFlag()) << "a pop-up";
    ASSERT_NE(reward->getEvent(), nullptr);
    EXPECT_EQ(reward->getEvent()->id, "7001");
    EXPECT_NE(reward->getChildByTag(7100), nullptr) << "the script's view is its content";
    // The view covers the whole window, not just the area of the script's content.
    EXPECT_EQ(reward->getContentSize(), Director::getInstance()->getWinSize());
}

TEST_F(LuaHelperOpsTest, ScriptsGetParticlesAndLoopingSkeletons) {
    const std::string particle = writableDir + "Spark";
    // The description holds 12 particles, the number read back from the finished system below. The
    // script names the file without its ".plist".
    particlefiles::writeFile(particle + ".plist", particlefiles::plist(particlefiles::gravityKeys(12, "Effect_0002.png")));
    const std::string make = "fx = HVRLuaController:getInstance():createParticleForLua('" + particle + "')";
    ASSERT_EQ(runLua(make), "");
    // The same call is made on both sides of initParticle(), so the order of these steps is the
    // point of the check.
    EXPECT_EQ(eval("fx"), "nil") << "no particles before they are set up";
    HVRParticleController::initParticle();
    ASSERT_EQ(runLua(make), "");
    lua_getglobal(L(), "fx");
    // The binding returns an untyped pointer, which cannot be the source of a dynamic_cast. It is
    // taken as a Node first, and the real type is checked from there.
    auto* system = dynamic_cast<SelfParticle*>(static_cast<Node*>(tolua_tousertype(L(), -1, nullptr)));
    lua_settop(L(), 0);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 12);

    const std::string skeleton = std::string(HVR_FIXTURES_DIR) + "/skeleton/knight";
    // Two entry points add to the same holder: the first names real files, the second missing
    // ones. One child at the end means the first worked and the second neither added a node nor
    // raised a Lua error.
    ASSERT_EQ(runLua("holder = cc.Node:create(); HVRLuaController:getInstance():addSkeletonAnimation(holder, '" +
                     skeleton + ".json', '" + skeleton + ".atlas', 'gj_0', 0.5); "
                     "BALuaHelper:LUA_addSkeletonAnimation(holder, 'missing.json', 'missing.atlas', 'gj_0', 1)"),
              "");
    lua_getglobal(L(), "holder");
    auto* holder = static_cast<Node*>(tolua_tousertype(L(), -1, nullptr));
    lua_settop(L(), 0);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u) << "files that cannot be read add nothing";
    auto* knight = dynamic_cast<SkeletonAnimation*>(holder->getChildren()[0]);
    ASSERT_NE(knight, nullptr);
    // The entry of track 0 must be there before its name and loop flag are read.
    ASSERT_NE(knight->getCurrent(0), nullptr);
    EXPECT_EQ(knight->getCurrent(0)->getAnimationName(), "gj_0");
    EXPECT_TRUE(knight->getCurrent(0)->getLoop());
}

TEST_F(LuaHelperOpsTest, ThePackChecksAreBoundForScripts) {
    installCurrentPack();
    EXPECT_EQ(eval("HVRLuaController:getInstance():canTranslate()"), "true");
    EXPECT_EQ(eval("HVRLuaController:getInstance():checkLuaValid('month', 'abc')"), "false");
    // Both versions are lowered together, so the pack still counts as equal to the announced one
    // and the answer turns on the version number alone: true at 1.0.60, false at 1.0.52.
    lua->clientVersion = "1.0.52";
    lua->luaVersionV3 = "1.0.52";
    EXPECT_EQ(eval("HVRLuaController:getInstance():canTranslate()"), "false");
}

}  // namespace
