/*
 * Exercises the functions and classes that scripts can reach, from both sides: Lua text is run and
 * its effect is read in C++, or C++ objects are changed and the result is read back in Lua. Errors
 * come back from runLua as text, with an empty string for success, so a test compares them
 * exactly. Objects made by a script are fetched through the Lua stack, which the tests empty again
 * afterwards. The cases cover dialogs and their handlers, argument checks, touch nodes, number and
 * text helpers, object lifetime and stored command replies.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "lua/LuaFixture.h"
#include "support/TouchCounter.h"
#include "tolua++.h"
#include "view/lua/BALuaHelper.h"
#include "view/lua/BALuaTableLayer.h"
#include "view/lua/BALuaTablePopupView.h"

using namespace engine;

namespace {

using LuaBindingsTest = LuaTest;

// Follows one scripted dialog through its whole life. The fixture's handlers append a line to the
// Lua table events at each stage, so the order of that table is the order in which the callbacks
// ran.
TEST_F(LuaBindingsTest, AFixtureScriptBuildsADialogWhoseMembersButtonsEntryAndExitReachLua) {
    runFixture("view.lua");
    ASSERT_EQ(runLua("view = buildView('LuaActivityView')"), "") << lastLog();

    HVRBaseDialog* dialog = dialogs()->getCurrentDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDescription(), "BALuaTablePopupView");
    // Members arrive in file order with the Lua types of their own classes.
    EXPECT_EQ(texts("events"), (std::vector<std::string>{"member m_titleText cc.HVRLabel", "member m_listNode cc.Node",
                                                         "member m_okBtn cc.ControlButton", "enter", "views 1"}));
    // The comma expression first pushes the table members, then its field m_titleText, and finally
    // yields -1, the index of the value just pushed. Both values stay on the stack until
    // lua_settop clears it.
    auto* title = static_cast<HVRLabel*>(tolua_tousertype(L(), (lua_getglobal(L(), "members"),
                                                               lua_getfield(L(), -1, "m_titleText"), -1),
                                                          nullptr));
    lua_settop(L(), 0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Gold Store");

    // A press of the layout's button reaches the selector handler with the sender and the event.
    ControlButton* button = nullptr;
    // The layout's nodes are grandchildren of the dialog, so two loops are needed to reach the
    // button; with several buttons the last one found would be used.
    for (Node* child : dialog->getChildren()) {
        for (Node* node : child->getChildren())
            if (auto* found = dynamic_cast<ControlButton*>(node)) button = found;
    }
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(texts("events").back(), "touched cc.ControlButton 32");

    dialog->closeSelf();
    // Closing is not complete when closeSelf returns: the exit handler and the dialog count are
    // checked after time has run.
    run(1);
    EXPECT_EQ(texts("events").back(), "exit");
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(eval("HVRDialogController:getInstance():getCurrDlgCount()"), "0");
    EXPECT_EQ(eval("HVRDialogController:getInstance():getPlayingInAnim()"), "false");
    EXPECT_EQ(eval("HVRDialogController:getInstance():init()"), "true");
}

// A layer with no handlers set must pass through enter and exit without changing the number of
// registered handlers.
TEST_F(LuaBindingsTest, AViewWithoutHandlersEntersAndLeavesWithoutLua) {
    BALuaTableLayer* layer = BALuaTableLayer::create();
    ASSERT_NE(layer, nullptr);
    const int before = lua->getLuaStack()->handlerCount();
    scene()->addChild(layer);
    layer->removeFromParent();
    EXPECT_EQ(lua->getLuaStack()->handlerCount(), before);
    // The member handler refuses a member of another owner.
    ASSERT_EQ(runLua("seen = {}; layer = BALuaTableLayer:create(); layer:set_onAssignCCBMemberVariable(function(n) seen[#seen+1] = n end)"), "");
    auto* lua_layer = static_cast<BALuaTableLayer*>(
        tolua_tousertype(L(), (lua_getglobal(L(), "layer"), -1), nullptr));
    lua_settop(L(), 0);
    ASSERT_NE(lua_layer, nullptr);
    Node* member = Node::create();
    // The member handler belongs to lua_layer, so a member whose owner is the other layer is
    // refused with false and the script never sees its name. Only m_mine reaches the table seen.
    EXPECT_FALSE(lua_layer->onAssignCCBMemberVariable(layer, "m_other", member));
    EXPECT_TRUE(lua_layer->onAssignCCBMemberVariable(lua_layer, "m_mine", member));
    EXPECT_EQ(texts("seen"), std::vector<std::string>{"m_mine"});
}

// Two kinds of refusal are told apart by their text. A wrong argument count names the class and
// method with both counts, while a wrong type names the generated binding function. The messages
// are compared whole, including the line break and space that end the count error.
TEST_F(LuaBindingsTest, BoundCallsCheckTheirArgumentCountsAndTypes) {
    struct Case {
        const char* call;
        const char* error;  ///< empty: no error
    };
    // Called with a dot instead of a colon, LUA_CC_CMDITOAL(5) receives 5 in the place of the
    // class, so it fails the type check although the number itself is valid. The integer rows sit
    // at the edges of 32 bits: 2147483648 is one above the largest int and is refused, -2147483648
    // is the smallest and is accepted, and -2147483649 is one below it and is refused.
    const Case cases[] = {
        {"BALuaHelper:LUA_CC_CMDITOAL()", "BALuaHelper:LUA_CC_CMDITOAL has wrong number of arguments: 0, was expecting 1\n "},
        {"BALuaHelper:LUA_CC_CMDITOAL(1, 2)",
         "BALuaHelper:LUA_CC_CMDITOAL has wrong number of arguments: 2, was expecting 1\n "},
        {"HVRLuaController:getInstance():getLang()", "HVRLuaController:getLang has wrong number of arguments: 0, was expecting 1\n "},
        {"BALuaTableLayer:create():set_onEnter(function() end, 2)",
         "BALuaTableLayer:set_onEnter has wrong number of arguments: 2, was expecting 1\n "},
        {"cc.Node:create():setPosition(1)", "Node:setPosition has wrong number of arguments: 1, was expecting 2\n "},
        {"BALuaHelper:LUA_CC_CMDITOAL('many')",
         "invalid arguments in function 'tolua_hvr_BALuaHelper_LUA_CC_CMDITOAL00'"},
        {"BALuaTableLayer:create():set_onEnter(7)", "invalid arguments in function 'tolua_hvr_BALuaTableLayer_set_onEnter00'"},
        {"HVRDialogController:getInstance():addDialog(cc.Node:create(), false, true)",
         "invalid arguments in function 'tolua_hvr_HVRDialogController_addDialog00'"},
        {"BALuaHelper.LUA_CC_CMDITOAL(5)", "invalid arguments in function 'tolua_hvr_BALuaHelper_LUA_CC_CMDITOAL00'"},
        {"BALuaHelper:LUA_CC_CMDITOAL(5)", ""},
        // Integers outside their type's range, or not finite, are refused rather than converted.
        {"BALuaHelper:LUA_CC_CMDITOA(2147483648)", "invalid arguments in function 'tolua_hvr_BALuaHelper_LUA_CC_CMDITOA00'"},
        {"BALuaHelper:LUA_CC_CMDITOA(0/0)", "invalid arguments in function 'tolua_hvr_BALuaHelper_LUA_CC_CMDITOA00'"},
        {"BALuaHelper:LUA_CC_CMDITOA(-math.huge)", "invalid arguments in function 'tolua_hvr_BALuaHelper_LUA_CC_CMDITOA00'"},
        {"BALuaHelper:LUA_CC_CMDITOAL(1e300)", "invalid arguments in function 'tolua_hvr_BALuaHelper_LUA_CC_CMDITOAL00'"},
        {"cc.Node:create():setTag(-2147483649)", "invalid arguments in function 'tolua_engine_cc_Node_setTag00'"},
        {"BALuaHelper:LUA_CC_CMDITOA(-2147483648)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // pcall catches the binding's error and error(e, 0) raises it again without adding a
        // position, so the text reaches the comparison unchanged.
        const std::string error = runLua(std::string("local ok, e = pcall(function() return ") + c.call +
                                      " end); if not ok then error(e, 0) end");
        EXPECT_EQ(error, c.error);
    }
}

// A script sets a touch node's mode; the node keeps taking touches one by one through the same listener.
TEST_F(LuaBindingsTest, AScriptSetsATouchNodesModeAndItsTouchesStayOneByOne) {
    ASSERT_EQ(runLua("touchNode = CCIFTouchNode:create(); touchNode:setTouchEnabled(true)"), "");
    auto* node = static_cast<CCIFTouchNode*>(tolua_tousertype(L(), (lua_getglobal(L(), "touchNode"), -1), nullptr));
    lua_settop(L(), 0);
    ASSERT_NE(node, nullptr);
    scene()->addChild(node);
    EventListenerTouchOneByOne* listener = node->getTouchEventListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(node->getTouchMode(), CCIFTouchNode::kTouchModeOneByOne);

    struct ModeCase {
        const char* call;
        const char* error;  ///< empty: no error
        int mode;           ///< the mode afterwards
    };
    // The rows run in order on one node, and a refused or unknown value leaves the mode as it was.
    // So -1 ends as one by one because it follows 1, and 7 ends as all at once because it follows
    // 0; moving a row can change its expected mode.
    const ModeCase cases[] = {
        {"touchNode:setTouchMode(0)", "", CCIFTouchNode::kTouchModeAllAtOnce},
        {"touchNode:setTouchMode(7)", "", CCIFTouchNode::kTouchModeAllAtOnce},
        {"touchNode:setTouchMode(1)", "", CCIFTouchNode::kTouchModeOneByOne},
        {"touchNode:setTouchMode(-1)", "", CCIFTouchNode::kTouchModeOneByOne},
        {"touchNode:setTouchMode()", "CCIFTouchNode:setTouchMode has wrong number of arguments: 0, was expecting 1\n ",
         CCIFTouchNode::kTouchModeOneByOne},
        {"touchNode:setTouchMode('all')", "invalid arguments in function 'tolua_hvr_CCIFTouchNode_setTouchMode00'",
         CCIFTouchNode::kTouchModeOneByOne},
        {"touchNode:setTouchMode(0)", "", CCIFTouchNode::kTouchModeAllAtOnce},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.call);
        const std::string error = runLua(std::string("local ok, e = pcall(function() return ") + c.call +
                                         " end); if not ok then error(e, 0) end");
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(node->getTouchMode(), c.mode);
        // The same listener object must survive each call, still registered and still swallowing,
        // so a mode change may not replace it.
        EXPECT_EQ(node->getTouchEventListener(), listener);
        EXPECT_TRUE(listener->isRegistered());
        EXPECT_TRUE(node->isSwallowsTouches());
    }
    // Three more calls come after -1 in the table, so this also shows that neither the refused
    // calls nor the final valid one logs a newer line.
    EXPECT_EQ(lastLog(), "CCIFTouchNode::setTouchMode: unknown mode -1");

    // A tap is still claimed by the node and hidden from the listener behind it.
    auto* below = TouchCounter::create();
    // The last row left the node in the all at once mode, so the tap tests claiming in that mode.
    // The counter lies behind the node at order -1; the second tap, at the same point with the
    // node gone, proves that the counter could have received the first.
    scene()->addChild(below, -1);
    view()->tap(Vec2(100, 100));
    EXPECT_EQ(below->began, 0);
    node->removeFromParent();
    view()->tap(Vec2(100, 100));
    EXPECT_EQ(below->began, 1);
}

TEST_F(LuaBindingsTest, ThousandsSeparatedNumbersForScripts) {
    // The values surround the places where a separator appears: 999 has none, 1000 has one, and
    // the minus sign does not count as a digit, so -999 stays whole. LONG_MIN has no positive
    // counterpart in a long, so simply negating it first would overflow. The long literals require
    // a 64-bit long.
    const struct {
        long value;
        const char* text;
    } cases[] = {{-1234567, "-1,234,567"}, {999, "999"}, {0, "0"},         {-999, "-999"},
                 {1000, "1,000"},          {-1000, "-1,000"}, {123456789012L, "123,456,789,012"},
                 {LONG_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BALuaHelper::LUA_CC_CMDITOAL(c.value), c.text);
    }
    EXPECT_EQ(eval("BALuaHelper:LUA_CC_CMDITOAL(-1234567)"), "-1,234,567");
    EXPECT_EQ(eval("BALuaHelper:LUA_CC_CMDITOA(2147483647)"), "2,147,483,647");
    EXPECT_EQ(eval("BALuaHelper:LUA_CC_CMDITOA(1234.9)"), "1,234");  // the fraction is cut
    EXPECT_EQ(eval("BALuaHelper:LUA_CC_ITOA_Percent(0.256)"), "25.6%");
    EXPECT_EQ(eval("BALuaHelper:LUA_CC_FTOA_MONEY(19.5)"), "19.50");
    EXPECT_EQ(eval("BALuaHelper:LUA_getCCString(cc.Array:create())"), "");
    EXPECT_EQ(eval("BALuaHelper:LUA_getCCString(BALuaHelper:LUA_createCCString('gold'))"), "gold");
    // The Lua text is "héllo", where é takes the two bytes 195 and 169. Positions count characters
    // from 0, so position 1 is é and three characters give "éll", which is four bytes. The length
    // below is likewise 5 characters, not 6 bytes.
    EXPECT_EQ(eval("BALuaHelper:LUA_getUTF8SubString('h\\195\\169llo', 1, 3)"), "\xC3\xA9ll");
    EXPECT_EQ(eval("BALuaHelper:LUA_getStringLength('h\\195\\169llo')"), "5");
    EXPECT_EQ(eval("HVRLuaController:getInstance():getObjectType(cc.Dictionary:create())"), "CCDictionary");
    EXPECT_EQ(eval("HVRLuaController:getInstance():getObjectType(cc.Node:create())"), "NULL");
}

TEST_F(LuaBindingsTest, AnObjectDestroyedAfterItWentToLuaIsNullThereNotFreedMemory) {
    Node* node = Node::create();
    // This extra reference keeps the node alive for the first eval. After release and a step
    // nothing holds it, while the Lua global kept still exists and must fail the check of its self
    // argument.
    node->retain();
    lua->getLuaStack()->pushObject(node, "cc.Node");
    lua_setglobal(L(), "kept");
    EXPECT_EQ(eval("kept:getTag()"), std::to_string(node->getTag()));
    node->release();
    step();  // the autorelease pool lets go of it
    const std::string error = runLua("kept:getTag()");
    EXPECT_NE(error.find("invalid 'self'"), std::string::npos) << error;
}

TEST_F(LuaBindingsTest, ScriptRepliesAreKeptByCommandName) {
    Dictionary* first = Dictionary::create();
    Dictionary* second = Dictionary::create();
    HVRLuaController::backCMD("act.exchange", first);
    // A null reply does not erase the stored one: first is still returned afterwards, and only the
    // next real dictionary replaces it.
    HVRLuaController::backCMD("act.exchange", nullptr);
    EXPECT_EQ(HVRLuaController::getCMDParams("act.exchange"), first);
    HVRLuaController::backCMD("act.exchange", second);
    EXPECT_EQ(HVRLuaController::getCMDParams("act.exchange"), second);
    EXPECT_EQ(eval("HVRLuaController:getCMDParams('act.exchange') ~= nil"), "true");
    EXPECT_EQ(eval("HVRLuaController:getCMDParams('other')"), "nil");
}

}  // namespace
