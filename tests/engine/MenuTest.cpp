/*
 * Plays scripted touches on a menu with two overlapping entries and checks which entry callbacks
 * run. Each callback of a fixture entry appends the entry's name to a shared log; drag() empties
 * that log, sends one finger through the view and returns what was logged, so a case is a list of
 * points and the names expected from it. The remaining tests follow selection while a finger is
 * held, and a callback that takes its own menu out of the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine.h"
#include "ui/Menu.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A menu at (100, 100) in the scene with two 50 x 50 entries: "a" centred at (25, 25) of the menu
// (world box 100..150) and "b" centred at (65, 25) (world box 140..190, over a's right edge).
class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        menu = Menu::create();
        menu->setPosition(Vec2(100, 100));
        a = addItem("a", Vec2(25, 25));
        b = addItem("b", Vec2(65, 25));
        scene()->addChild(menu);
    }

    MenuItemSprite* addItem(const std::string& name, const Vec2& at) {
        // Called twice below, so that the normal and the selected image are separate nodes; a node
        // has one parent at a time.
        auto picture = [] {
            Node* node = Node::create();
            node->setContentSize(Size(50, 50));
            return node;
        };
        // The name is captured by value because the reference ends with this call, while the
        // callback runs later.
        MenuItemSprite* item = MenuItemSprite::create(picture(), picture(), [this, name](Ref*) { log.push_back(name); });
        item->setPosition(at);
        menu->addChild(item);
        return item;
    }

    // The first point begins the touch, the last ends it and those between are moves: three points
    // give one move, two give none. The list must not be empty, since front() and back() need an
    // element.
    std::vector<std::string> drag(const std::vector<Vec2>& points) {
        log.clear();
        view()->touchBegan(1, points.front());
        for (size_t i = 1; i + 1 < points.size(); ++i) view()->touchMoved(1, points[i]);
        view()->touchEnded(1, points.back());
        return log;
    }

public:  // the cases' set-ups reach them
    Menu* menu = nullptr;
    MenuItemSprite* a = nullptr;
    MenuItemSprite* b = nullptr;
    std::vector<std::string> log;
};

TEST_F(MenuTest, ATouchThatBeginsAndEndsOnAnEntryActivatesIt) {
    struct Case {
        const char* what;
        std::function<void(MenuTest&)> setUp;
        std::vector<Vec2> points;
        std::vector<std::string> activated;
    };
    const std::vector<Case> cases = {
        {"tap on a", nullptr, {{110, 110}, {110, 110}}, {"a"}},
        {"the overlap goes to the entry drawn last", nullptr, {{145, 110}, {145, 110}}, {"b"}},
        {"begins outside every entry", nullptr, {{300, 300}, {110, 110}}, {}},
        {"leaves the entry and ends outside", nullptr, {{110, 110}, {300, 300}, {300, 300}}, {}},
        {"leaves and comes back", nullptr, {{110, 110}, {300, 300}, {112, 112}}, {"a"}},
        {"ends on another entry", nullptr, {{110, 110}, {180, 110}}, {}},
        {"a disabled entry", [](MenuTest& t) { t.a->setEnabled(false); }, {{110, 110}, {110, 110}}, {}},
        {"a hidden entry", [](MenuTest& t) { t.a->setVisible(false); }, {{110, 110}, {110, 110}}, {}},
        {"a disabled menu", [](MenuTest& t) { t.menu->setEnabled(false); }, {{110, 110}, {110, 110}}, {}},
        {"a hidden menu", [](MenuTest& t) { t.menu->setVisible(false); }, {{110, 110}, {110, 110}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so what an earlier one disabled or hid is undone first.
        for (MenuItemSprite* item : {a, b}) {
            item->setEnabled(true);
            item->setVisible(true);
        }
        menu->setEnabled(true);
        menu->setVisible(true);
        if (c.setUp) c.setUp(*this);
        EXPECT_EQ(drag(c.points), c.activated);
        EXPECT_FALSE(a->isSelected());
    }
}

TEST_F(MenuTest, AHeldEntryShowsItsSelectedPictureAndAMenuDisabledMeanwhileActivatesNothing) {
    view()->touchBegan(1, Vec2(110, 110));
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    ASSERT_NE(a->getSelectedImage(), nullptr);
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    view()->touchMoved(1, Vec2(300, 300));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    // Coming back selects the entry again, so the disabled menu is what keeps the release from
    // activating it.
    view()->touchMoved(1, Vec2(110, 110));
    menu->setEnabled(false);
    view()->touchEnded(1, Vec2(110, 110));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Menu::createWithItem(nullptr), nullptr);
}

TEST_F(MenuTest, AnEntryMayRemoveItsMenuInItsCallback) {
    MenuItemSprite* gone = MenuItemSprite::create(Node::create(), nullptr, [this](Ref*) {
        // Logged before the removal; the menu is then taken away while its own touch is still
        // being handled.
        log.push_back("gone");
        menu->removeFromParent();
    });
    gone->setContentSize(Size(50, 50));
    gone->setPosition(Vec2(25, 200));
    menu->addChild(gone);
    EXPECT_EQ(drag({{110, 310}, {110, 310}}), std::vector<std::string>{"gone"});
    // The menu can still be read: step(), which drains the pool, has not run since its creation.
    EXPECT_EQ(menu->getParent(), nullptr);
}

}  // namespace
