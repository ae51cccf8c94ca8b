// The detail page of a Lua-designed event with the pack installed: the pack's picture replaces
// the native one only when the script draws a node with children.

#include <string>
#include <vector>

#include "LuaFixture.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/activity/ActivityView.h"

using namespace engine;

namespace {

// The pack's entry script: "createActivityAdCell" answers by the global adKind.
const char* const kEntryScript =
    "function createActivityAdCell(key, value)\n"
    "  local node = cc.Node:create()\n"
    "  node:setTag(7301)\n"
    "  if adKind == 'node' then node:addChild(cc.Node:create()) return node end\n"
    "  if adKind == 'empty' then return node end\n"
    "  return nil\n"
    "end\n";

// Writes a small pack to disk for each test, so the script's answer can be changed through one Lua
// global without reinstalling anything.
class ActivityDetailLuaTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        FileUtils* files = FileUtils::getInstance();
        // The directory has to exist before the entry script is written into it; a failed write
        // ends the setup through the assertion.
        files->createDirectory(lua->getLuaPath());
        ASSERT_TRUE(files->writeStringToFile(kEntryScript, lua->getLuaPath() + "/main.lua"));
        installCurrentPack();
        files->createDirectory(lua->getLuaPath() + "/ccbi");
        files->createDirectory(lua->getLuaPath() + "/resources");
        // The three names carry the event's id, 7001, so they must change together with event->id
        // below. Their content is just "x": the test needs the files to be present, not readable
        // as a layout or a texture.
        for (const char* file : {"/ccbi/Activity7001AdLuaCell.ccbi", "/resources/activity_7001.plist",
                                 "/resources/activity_7001.pvr.ccz"})
            ASSERT_TRUE(files->writeStringToFile("x", lua->getLuaPath() + file));
        event = HVRActivityEventObj::create();
        event->id = "7001";
        event->type = 6;
        event->exchange = "0";
        event->name = "Kill event";
        event->desc = "Kill zombies";
    }
    // Looks at direct children only and keeps their order, so a label nested deeper is not
    // reported and the expected list must follow the order in which the page adds its labels.
    static std::vector<std::string> labelsOf(Node* node) {
        std::vector<std::string> texts;
        for (Node* child : node->getChildren())
            if (auto* label = dynamic_cast<HVRLabel*>(child)) texts.push_back(label->getString());
        return texts;
    }

    HVRSafeObject<HVRActivityEventObj> event;
};

TEST_F(ActivityDetailLuaTest, ThePacksPictureStandsOnlyWhenItDrewSomething) {
    const struct {
        const char* kind;
        // The script gives its node tag 7301 before it looks at adKind, so an "empty" node that
        // was wrongly attached would still be found by the tag. "nothing" matches neither branch
        // and the function returns nil.
        bool drawn;
    } cases[] = {{"node", true}, {"empty", false}, {"nothing", false}};
    for (const auto& c : cases) {
        // The script reads adKind when it is called, so the global is set before the page is
        // created.
        ASSERT_EQ(runLua(std::string("adKind = '") + c.kind + "'"), "");
        ActivityView* page = ActivityView::create(event.get());
        ASSERT_NE(page, nullptr) << c.kind;
        Node* picture = page->getPicNode();
        EXPECT_EQ(picture->getChildByTag(7301) != nullptr, c.drawn) << c.kind;
        const std::vector<std::string> native = {"Kill event", "Kill zombies"};
        EXPECT_EQ(labelsOf(picture), c.drawn ? std::vector<std::string>() : native) << c.kind;
    }
}

}  // namespace
