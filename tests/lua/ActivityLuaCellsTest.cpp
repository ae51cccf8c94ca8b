/*
 * Checks when the activity list's row and the activity banner take their picture from a Lua pack
 * and when they keep the native one. The fixture prepares an installed pack and one event, while
 * the event's own files are added only by the test that wants them. The scripts read the global
 * centreMode to choose their answer and note each call in the global calls, which the tests
 * compare with the look of the finished cells.
 */
#include <string>
#include <vector>

#include "lua/LuaFixture.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/activity/ActivityAdLuaCell.h"
#include "view/dialog/activity/ActivityListLuaCell.h"

using namespace engine;

namespace {

// The activity centre's Lua-drawn row and banner with a pack whose makers answer a node, an empty
// node or nothing (fixture "centre.lua"), and without the event's files in the pack.
class ActivityLuaCellsTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        installScript("centre.lua");
        installCurrentPack();
        event = HVRActivityEventObj::create();
        event->id = "7001";
        event->type = 6;
        event->name = "Lua event";
        event->startTime = 100;
        event->endTime = 200;
    }
    // The file names contain the event's id, 7001, and have to follow it if it changes. Only their
    // presence matters here, since the content is a single letter.
    void addEventFiles() {
        FileUtils* files = FileUtils::getInstance();
        files->createDirectory(lua->getLuaPath() + "/ccbi");
        files->createDirectory(lua->getLuaPath() + "/resources");
        for (const char* file : {"/ccbi/Activity7001AdLuaCell.ccbi", "/resources/activity_7001.plist",
                                 "/resources/activity_7001.pvr.ccz"})
            ASSERT_TRUE(files->writeStringToFile("x", lua->getLuaPath() + file));
    }

    HVRActivityEventObj* event = nullptr;
};

TEST_F(ActivityLuaCellsTest, ARowAndABannerUseThePacksNodeOnlyWhenItDrawsSomething) {
    addEventFiles();
    struct Case {
        const char* mode;
        bool drawn;
    } cases[] = {{"node", true}, {"empty", false}, {"nothing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Emptying calls in each round lets the check at the end of the loop compare the complete
        // list: one call from the row, then one from the banner.
        ASSERT_EQ(runLua(std::string("centreMode = '") + c.mode + "'; calls = {}"), "");
        ActivityListLuaCell* row = ActivityListLuaCell::create(event, nullptr);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isDrawnByLua(), c.drawn);
        Node* icon = row->members().m_aIcon.get();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getChildrenCount(), c.drawn ? 1u : 0u) << "otherwise the layout's picture stays";
        if (c.drawn) {
            // The pack's node is the icon's only child, and the tagged node sits one level below
            // it, so the lookup goes through front() first.
            EXPECT_NE(icon->getChildren().front()->getChildByTag(8101), nullptr);
        }
        EXPECT_EQ(row->members().m_nameLabel->getString(), "Lua event");

        ActivityAdLuaCell* banner = ActivityAdLuaCell::create(event);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->isDrawnByLua(), c.drawn);
        // The native banner: the picture with the name and the description.
        EXPECT_EQ(banner->getChildrenCount(), c.drawn ? 1u : 3u);
        if (c.drawn) {
            EXPECT_NE(banner->getChildren().front()->getChildByTag(8102), nullptr);
        }
        EXPECT_EQ(texts("calls"), (std::vector<std::string>{"createActivityListCellSprite", "createActivityAdCell"}));
    }
}

// The pack is current but has none of the event's files, so both cells must turn it down before
// they ask a script for a node.
TEST_F(ActivityLuaCellsTest, WithoutTheEventsFilesTheNativeLookStaysAndThePackIsCheckedAgain) {
    ASSERT_EQ(runLua("centreMode = 'node'; calls = {}"), "");
    ActivityListLuaCell* row = ActivityListLuaCell::create(event, nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isDrawnByLua());
    EXPECT_TRUE(lua->clientVersion.empty()) << "the failed check asks for the pack again";
    // The row's check left clientVersion empty. Installing again gives the banner a current pack
    // too, so its refusal does not rest on what the row left behind.
    installCurrentPack();
    ActivityAdLuaCell* banner = ActivityAdLuaCell::create(event);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isDrawnByLua());
    EXPECT_TRUE(texts("calls").empty()) << "no maker was asked";
}

}  // namespace
