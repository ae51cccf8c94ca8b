/*
 * Checks how layout files become node trees: classes, properties, percent sizes, owner bindings,
 * timelines and the documents kept between loads. Owner and the fixture record what the reader
 * reports: offered members, resolved selectors, unbound names and log lines, which the tests then
 * compare in order. A load goes through reader(), whose hook fills the unbound list, and fixture
 * files or inline JSON supply the input. Loaders, frames and textures sit in shared singletons, so
 * TearDown takes back what SetUp and the tests added. The tests at the end change files between
 * loads to pin down when a kept document may be used again.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "layout/AnimationManager.h"
#include "layout/LayoutDocuments.h"
#include "layout/LayoutReader.h"
#include "layout/MemberVariableAssigner.h"
#include "layout/NodeLoaderLibrary.h"
#include "layout/SelectorResolver.h"
#include "layout/SpriteLoader.h"
#include "platform/ReplacedFiles.h"
#include "scene/Label.h"
#include "support/EngineTest.h"
#include "ui/ControlButton.h"
#include "ui/Scale9Sprite.h"

using namespace engine;

namespace {

// An owner that records every callback. It takes the members it knows (a member of the wrong
// type stays null and is logged, as screens do) and resolves "onOkClick" and "onHalfway".
class Owner : public Node, public MemberVariableAssigner, public SelectorResolver {
public:
    // The new owner is left to the autorelease pool, so a test that runs frames has to retain it.
    static Owner* create() {
        auto* owner = new Owner();
        return autoreleasedOrNull(owner, owner->init());
    }

    // Records the offer before looking at the target or the name, so `assigned` holds every offer,
    // taken or not. Returning false makes the reader report the member as unbound.
    bool onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) override {
        assigned.emplace_back(name, node);
        if (target != this) return false;
        if (name == "m_title") return bind(m_title, node, name);
        if (name == "m_bg") return bind(m_bgAsLabel, node, name);  // a sprite in the file
        if (name == "m_okBtn") return bind(m_okBtn, node, name);
        if (name == "m_box") return bind(m_box, node, name);
        // Shares the slot with "m_box", so the animated layout can be checked through the same
        // field; if a file used both names, the later offer would win.
        if (name == "m_mover") return bind(m_box, node, name);
        return false;
    }

    // An empty handler means the name is unknown, and the reader then reports it as an unbound
    // control selector. The name is recorded either way.
    ControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& name) override {
        resolved.push_back(name);
        if (target == this && name == "onOkClick") return controlHandler(this, &Owner::onOkClick);
        return {};
    }

    MenuItemHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string&) override { return {}; }

    CallFuncHandler onResolveCCBCCCallFuncSelector(Ref* target, const std::string& name) override {
        // The handler captures the owner by raw pointer, so the owner must outlive any timeline
        // that can still call it.
        if (target == this && name == "onHalfway") return [this](Node* sender) { halfwaySenders.push_back(sender); };
        return {};
    }

    void onOkClick(Ref* sender, Control::EventType event) { clicks.emplace_back(sender, event); }

    // The node pointers here and in the fields below are not retained; they are good only as long
    // as the loaded tree lives.
    std::vector<std::pair<std::string, Node*>> assigned;
    std::vector<std::string> resolved;
    std::vector<std::pair<Ref*, Control::EventType>> clicks;
    std::vector<Node*> halfwaySenders;
    Label* m_title = nullptr;
    Label* m_bgAsLabel = nullptr;
    ControlButton* m_okBtn = nullptr;
    Node* m_box = nullptr;

private:
    // Returns true even when the type does not match, so the reader takes the member as handled
    // and does not report it; the log line is the only trace.
    template <typename T>
    bool bind(T*& slot, Node* node, const std::string& name) {
        // Overwrites the slot in any case, so a mismatch also clears a pointer from an earlier
        // load.
        slot = dynamic_cast<T*>(node);
        if (!slot) logMessage("Owner: member %s has the wrong type", name.c_str());
        return true;
    }
};

// A class of the game's kind: a sprite with a property of its own.
class Badge : public Sprite {
public:
    static Badge* create() {
        auto* badge = new Badge();
        return autoreleasedOrNull(badge, badge->init());
    }
    int stars = 0;
};

// Shows the two hooks a custom loader needs: createNode makes the node, then onHandleProperty gets
// its properties by name and passes on those it does not know.
class BadgeLoader : public SpriteLoader {
public:
    // Hands the one reference from new to the pool, so a loader stays alive beyond that only if
    // the library takes a reference of its own.
    static BadgeLoader* loader() {
        auto* loader = new BadgeLoader();
        loader->autorelease();
        return loader;
    }
    Node* createNode(Node*, LayoutReader*) override { return Badge::create(); }
    bool onHandleProperty(Node* node, const std::string& name, const LayoutJson& value, LayoutReader* reader) override {
        // Without this hand-over, frame, flip and position would be lost for badges, as the base
        // loaders are reached only through this call.
        if (name != "stars") return SpriteLoader::onHandleProperty(node, name, value, reader);
        int stars = 0;
        // A value that is no integer leaves the badge's stars alone, yet the property still counts
        // as handled. The cast relies on createNode above making nothing but badges.
        if (LayoutValue::toInt(value, stars)) static_cast<Badge*>(node)->stars = stars;
        return true;
    }
};

// One report from the unbound hook. The comparison lets a test check the whole list of reports at
// once, in order.
struct UnboundName {
    LayoutReader::Unbound kind;
    std::string name;
    std::string file;
    bool operator==(const UnboundName& o) const { return kind == o.kind && name == o.name && file == o.file; }
};

// googletest finds this through argument-dependent lookup, so it has to stay in the namespace of
// UnboundName; without it a failed comparison would print raw bytes.
void PrintTo(const UnboundName& u, std::ostream* out) {
    *out << static_cast<int>(u.kind) << ":" << u.name << "@" << u.file;
}

class LayoutReaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->addSearchPath(std::string(HVR_FIXTURES_DIR) + "/");
        // The sink captures this fixture, which is why TearDown must clear it before the fixture
        // is destroyed.
        setLogSink([this](const std::string& line) { logged.push_back(line); });
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        // Two frames cut from one sheet: the background is 64 x 32 and the panel 30 x 30, sizes
        // that the tree test expects back.
        frames->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, 64, 32)), "layout_bg.png");
        frames->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(64, 0, 30, 30)), "layout_panel.png");
        // Entered in the texture cache only, so that a sprite naming it has to go past the frame
        // cache.
        TextureCache::getInstance()->addImage("layout_icon.png", Size(16, 16));
    }

    // Undoes SetUp before the base class tears down. The caches and the loader library are shared
    // by all tests in the process, so a left-over frame or a "Badge" loader would reach the next
    // test.
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrameByName("layout_bg.png");
        SpriteFrameCache::getInstance()->removeSpriteFrameByName("layout_panel.png");
        TextureCache::getInstance()->removeTextureForKey("layout_icon.png");
        NodeLoaderLibrary::getInstance()->purge();
        setLogSink(nullptr);
        EngineTest::TearDown();
    }

    // The hook writes into this fixture, so every reader made here adds to the same list; tests
    // that load twice clear it in between.
    LayoutReader* reader() {
        LayoutReader* made = LayoutReader::create();
        made->setUnboundHook([this](LayoutReader::Unbound kind, const std::string& name, const std::string& file) {
            unbound.push_back({kind, name, file});
        });
        return made;
    }

    // Documents read this way have no path, and reports and log lines name them "(text)".
    Node* fromText(const std::string& text, Ref* owner = nullptr, const Size& parentSize = Size(200, 100)) {
        return reader()->readNodeGraphFromString(text, owner, parentSize);
    }

    // Looks for a part of a line, so a test depends on the telling words and not on the full
    // wording.
    bool logHas(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logged;
    std::vector<UnboundName> unbound;
};

// Passes a null parent through as null, so a failed lookup ends in a failed expectation and not in
// a crash.
Node* childNamed(Node* parent, const std::string& name) { return parent ? parent->getChildByName(name) : nullptr; }

TEST_F(LayoutReaderTest, BuildsTheTreeWithItsClassesPropertiesAndOrder) {
    // The 640 x 852 is the size around the root; the root sets its own 400 x 300, and its
    // children's percent values refer to that.
    Node* root = reader()->readNodeGraphFromFile("ccbi/LayoutTree", nullptr, Size(640, 852));
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(root), nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(400, 300));

    // Children in drawing order: zOrder first, then file order.
    std::vector<std::string> classes;
    // Compares class names in one list first, so the fixed indices used below are known to point
    // at the right kinds of node.
    for (Node* child : root->getChildren()) classes.push_back(child->getDescription());
    EXPECT_EQ(classes, (std::vector<std::string>{"Sprite", "Label", "Label", "Scale9Sprite", "ControlButton",
                                                 "LayerColor", "Node"}));
    const auto& children = root->getChildren();

    auto* bg = dynamic_cast<Sprite*>(children[0]);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getDisplayName(), "layout_bg.png");
    EXPECT_EQ(bg->getContentSize(), Size(64, 32));
    EXPECT_EQ(bg->getPosition(), Vec2(200, 150));  // 50 % of the root's 400 x 300
    EXPECT_EQ(bg->getLocalZOrder(), -1);

    auto* title = dynamic_cast<Label*>(children[1]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getLabelType(), Label::Type::SYSTEM_FONT);
    EXPECT_EQ(title->getString(), "Hello");
    EXPECT_EQ(title->getSystemFontName(), "Arial");
    EXPECT_EQ(title->getSystemFontSize(), 20);
    EXPECT_EQ(title->getDimensions(), Size(200, 40));
    EXPECT_EQ(title->getContentSize(), Size(200, 40));
    EXPECT_EQ(title->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(title->getVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_EQ(title->getPosition(), Vec2(200, 280));
    EXPECT_EQ(title->getColor(), Color3B(255, 200, 0));

    auto* count = dynamic_cast<Label*>(children[2]);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getLabelType(), Label::Type::BMFONT);
    EXPECT_EQ(count->getBMFontFilePath(), "fonts/none.fnt");
    EXPECT_EQ(count->getString(), "12");
    EXPECT_EQ(count->getHorizontalAlignment(), TextHAlignment::RIGHT);

    auto* panel = dynamic_cast<Scale9Sprite*>(children[3]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDisplayName(), "layout_panel.png");
    EXPECT_EQ(panel->getPreferredSize(), Size(300, 120));
    // Four different insets make a mix-up of sides visible; equal ones would hide it.
    EXPECT_EQ(panel->getInsetLeft(), 10);
    EXPECT_EQ(panel->getInsetTop(), 12);
    EXPECT_EQ(panel->getInsetRight(), 14);
    EXPECT_EQ(panel->getInsetBottom(), 16);

    auto* button = dynamic_cast<ControlButton*>(children[4]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), "OK");
    EXPECT_EQ(button->getTitleForState(Control::State::HIGHLIGHTED), "Sure");
    EXPECT_EQ(button->getTitleColorForState(Control::State::DISABLED), Color3B(90, 90, 90));
    EXPECT_EQ(button->getTitleTTFSizeForState(Control::State::NORMAL), 22);
    EXPECT_EQ(button->getPreferredSize(), Size(160, 60));
    ASSERT_NE(button->getBackgroundSpriteForState(Control::State::NORMAL), nullptr);
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::NORMAL)->getDisplayName(), "layout_panel.png");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getPosition(), Vec2(200, 40));

    auto* shade = dynamic_cast<LayerColor*>(children[5]);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(shade->getOpacity(), 150);

    Node* box = children[6];
    EXPECT_EQ(box->getName(), "box");
    EXPECT_EQ(box->getPosition(), Vec2(10, 20));
    EXPECT_EQ(box->getContentSize(), Size(50, 40));
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0, 1));
    // The two scale factors differ so that swapped axes cannot pass.
    EXPECT_EQ(box->getScaleX(), 2);
    EXPECT_EQ(box->getScaleY(), 3);
    EXPECT_EQ(box->getRotation(), 45);
    EXPECT_EQ(box->getOpacity(), 128);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getTag(), 7);
    EXPECT_EQ(box->getLocalZOrder(), 2);
    EXPECT_TRUE(box->isCascadeOpacityEnabled());

    // A name the frame cache lacks but the texture cache knows: the whole image.
    auto* icon = dynamic_cast<Sprite*>(childNamed(box, "icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getDisplayName(), "layout_icon.png");
    EXPECT_EQ(icon->getContentSize(), Size(16, 16));
    EXPECT_TRUE(icon->isFlippedX());
    // Percent of the parent's 50 x 40.
    Node* half = childNamed(box, "half");
    ASSERT_NE(half, nullptr);
    // 50 % of 50 is 25 and 100 % of 40 is 40. The box's own scale of 2 by 3 does not enter into
    // it.
    EXPECT_EQ(half->getPosition(), Vec2(25, 40));
    EXPECT_EQ(half->getContentSize(), Size(25, 10));

    // A good file must load without a single log line. The message after << is evaluated only on
    // failure, so front() is not called on an empty list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(LayoutReaderTest, PercentValuesReferToTheParentSize) {
    struct Case {
        const char* properties;
        Size parentSize;
        Vec2 position;
        Size size;
    } cases[] = {
        {R"({"position": [50, 25], "positionType": "percent"})", Size(200, 100), Vec2(100, 25), Size::ZERO},
        {R"({"position": [50, 25], "positionType": "points"})", Size(200, 100), Vec2(50, 25), Size::ZERO},
        {R"({"position": [50, 25]})", Size(200, 100), Vec2(50, 25), Size::ZERO},
        {R"({"position": [100, 100], "positionType": "percent", "size": [100, 50], "sizeType": "percent"})",
         Size(640, 852), Vec2(640, 852), Size(640, 426)},
        {R"({"size": [10, 20], "sizeType": "points", "position": [-50, 0], "positionType": "percent"})", Size(300, 10),
         Vec2(-150, 0), Size(10, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        // Wraps the properties of the case into a document with a single root node, which takes
        // its percent values from the parent size passed in.
        Node* root = fromText(std::string(R"({"root": {"class": "Node", "properties": )") + c.properties + "}}",
                              nullptr, c.parentSize);
        ASSERT_NE(root, nullptr);
        // For the first case 50 % of 200 is 100 and 25 % of 100 is 25. The last shows that percent
        // values may be negative: -50 % of 300 is -150.
        EXPECT_EQ(root->getPosition(), c.position);
        EXPECT_EQ(root->getContentSize(), c.size);
    }

    // A child's percent refers to its parent's size as the file sets it, whatever the order of keys.
    Node* root = fromText(R"({"root": {"class": "Node", "properties": {"size": [80, 40]}, "children": [
        {"class": "Node", "properties": {"sizeType": "percent", "size": [50, 50], "positionType": "percent",
                                         "position": [25, 75]}}]}})");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    // The child names its types before its values here, while the table above has them after, and
    // both must work. 25 % of 80 is 20 and 75 % of 40 is 30.
    EXPECT_EQ(root->getChildren()[0]->getPosition(), Vec2(20, 30));
    EXPECT_EQ(root->getChildren()[0]->getContentSize(), Size(40, 20));
}

TEST_F(LayoutReaderTest, EveryMemberIsOfferedToTheOwnerInFileOrder) {
    Owner* owner = Owner::create();
    Node* root = reader()->readNodeGraphFromFile("ccbi/LayoutTree", owner);
    ASSERT_NE(root, nullptr);

    std::vector<std::string> names;
    for (const auto& [name, node] : owner->assigned) names.push_back(name);
    // The root comes first, then its children as written. m_box precedes m_panel here although its
    // zOrder puts it last among the children in drawing order.
    EXPECT_EQ(names, (std::vector<std::string>{"m_root", "m_bg", "m_title", "m_count", "m_box", "m_panel", "m_okBtn",
                                               "m_shade"}));
    // Each with its own node.
    EXPECT_EQ(owner->assigned[0].second, root);
    EXPECT_EQ(owner->assigned[4].second, childNamed(root, "box"));
    // Taken with the right type.
    EXPECT_EQ(owner->m_title, root->getChildren()[1]);
    EXPECT_EQ(owner->m_okBtn, root->getChildren()[4]);
    EXPECT_EQ(owner->m_box, childNamed(root, "box"));
    // Taken with the wrong type: left null and logged by the owner, the load goes on.
    EXPECT_EQ(owner->m_bgAsLabel, nullptr);
    // m_bg is missing from the unbound list below because the owner answered true for it. Of eight
    // offers four names are known to the owner, which leaves four reports.
    EXPECT_TRUE(logHas("member m_bg has the wrong type"));
    // Not taken: reported with the file.
    EXPECT_EQ(unbound, (std::vector<UnboundName>{{LayoutReader::Unbound::Member, "m_root", "ccbi/LayoutTree.ccbi"},
                                                 {LayoutReader::Unbound::Member, "m_count", "ccbi/LayoutTree.ccbi"},
                                                 {LayoutReader::Unbound::Member, "m_panel", "ccbi/LayoutTree.ccbi"},
                                                 {LayoutReader::Unbound::Member, "m_shade", "ccbi/LayoutTree.ccbi"}}));
}

TEST_F(LayoutReaderTest, OwnersThatCannotBindAndNoOwnerAtAll) {
    // A plain node owner takes nothing: every member and selector is reported.
    Node* plain = Node::create();
    // The owner here is a bare node that implements neither binding interface, so the load must go
    // through without calling any callback.
    ASSERT_NE(reader()->readNodeGraphFromFile("ccbi/LayoutTree", plain), nullptr);
    size_t members = 0, selectors = 0;
    for (const UnboundName& u : unbound) {
        // Adds the comparison as 0 or 1, which counts the reports of each kind without regard to
        // their order.
        members += u.kind == LayoutReader::Unbound::Member;
        selectors += u.kind == LayoutReader::Unbound::ControlSelector && u.name == "onOkClick";
    }
    // The same eight members that the owner test above lists by name.
    EXPECT_EQ(members, 8u);
    EXPECT_EQ(selectors, 1u);

    // Without an owner nothing is bound and nothing is reported.
    unbound.clear();
    LayoutReader* r = reader();
    Node* root = r->readNodeGraphFromFile("ccbi/LayoutTree", nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(unbound.empty());
    // The manager is made for every successful load, whether or not there is an owner to bind to.
    EXPECT_NE(r->getAnimationManager(), nullptr);
}

TEST_F(LayoutReaderTest, ControlSelectorsAreResolvedThroughTheOwner) {
    Owner* owner = Owner::create();
    Node* root = reader()->readNodeGraphFromFile("ccbi/LayoutTree.ccbi", owner);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(owner->m_okBtn, nullptr);
    // One entry shows that the file's one named selector is asked for exactly once.
    EXPECT_EQ(owner->resolved, std::vector<std::string>{"onOkClick"});

    // Bound to touch-up-inside by default.
    owner->m_okBtn->sendActionsForControlEvents(Control::EventType::TOUCH_DOWN);
    EXPECT_TRUE(owner->clicks.empty());
    owner->m_okBtn->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(owner->clicks.size(), 1u);
    EXPECT_EQ(owner->clicks[0].first, owner->m_okBtn);
    EXPECT_EQ(owner->clicks[0].second, Control::EventType::TOUCH_UP_INSIDE);

    // Named events, and a selector the owner does not know.
    unbound.clear();
    Owner* second = Owner::create();
    Node* buttons = fromText(R"({"root": {"class": "Node", "children": [
        {"class": "ControlButton", "member": "m_okBtn",
         "properties": {"controlEvents": ["touchDown", "touchUpOutside"], "selector": "onOkClick"}},
        {"class": "ControlButton", "properties": {"selector": "onNope"}}]}})",
                             second);
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(second->m_okBtn, nullptr);
    // Named events replace the default rather than add to it, so touch-up-inside no longer reaches
    // the handler.
    second->m_okBtn->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(second->clicks.empty());
    // Two events sent in one mask arrive as two calls, each with its single event, touch-down
    // first.
    second->m_okBtn->sendActionsForControlEvents(Control::EventType::TOUCH_DOWN | Control::EventType::TOUCH_UP_OUTSIDE);
    ASSERT_EQ(second->clicks.size(), 2u);
    EXPECT_EQ(second->clicks[0].second, Control::EventType::TOUCH_DOWN);
    EXPECT_EQ(second->clicks[1].second, Control::EventType::TOUCH_UP_OUTSIDE);
    EXPECT_EQ(unbound, (std::vector<UnboundName>{{LayoutReader::Unbound::ControlSelector, "onNope", "(text)"}}));
}

TEST_F(LayoutReaderTest, MissingAndMalformedFilesGiveNullAndALog) {
    Owner* owner = Owner::create();
    {
        LayoutReader* r = reader();
        EXPECT_EQ(r->readNodeGraphFromFile("ccbi/NoSuchLayout", owner), nullptr);
        // The message shows the completed name: the extension is added before the file is looked
        // for.
        EXPECT_TRUE(logHas("no layout file \"ccbi/NoSuchLayout.ccbi\""));
        EXPECT_EQ(r->getAnimationManager(), nullptr);
        // Drops the first load's lines so that the next check can be met only by what the broken
        // file logs.
        logged.clear();
        EXPECT_EQ(r->readNodeGraphFromFile("ccbi/LayoutBroken", owner), nullptr);
        EXPECT_TRUE(logHas("cannot load \"ccbi/LayoutBroken.ccbi\": not valid JSON"));
    }

    // Each document is faulty in one way that must fail the whole load, from the outer shape
    // through classes and children to the timelines. Among those are a keyframe at 2 in a duration
    // of 1, keyframe times going back from 0.5 to 0.2, a name used twice, and "next" or "autoPlay"
    // naming no timeline. Wrong property values are another matter: they are skipped, as a later
    // test shows.
    const char* documents[] = {
        "",
        "[]",
        "{}",
        R"({"root": 3})",
        R"({"root": {"member": "m_title"}})",
        R"({"root": {"class": "Nowhere"}})",
        R"({"root": {"class": "Node", "children": {"class": "Node"}}})",
        R"({"root": {"class": "Node", "children": [{"class": "Node", "children": [{"class": "Missing"}]}]}})",
        R"({"root": {"class": "Node", "properties": [1, 2]}})",
        R"({"root": {"class": "Node", "member": 5}})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": {}})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": [{"duration": 1}]})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": [{"name": "T"}]})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": [{"name": "T", "duration": 1,
            "tracks": [{"node": "b", "property": "position", "keyframes": [{"time": 0, "value": [0, 0]}]}]}]})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": [{"name": "T", "duration": 1,
            "tracks": [{"node": "a", "property": "size", "keyframes": [{"time": 0, "value": [0, 0]}]}]}]})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": [{"name": "T", "duration": 1,
            "tracks": [{"node": "a", "property": "position", "keyframes": [{"time": 2, "value": [0, 0]}]}]}]})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": [{"name": "T", "duration": 1,
            "tracks": [{"node": "a", "property": "opacity", "keyframes": [{"time": 0, "value": [0, 0]}]}]}]})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": [{"name": "T", "duration": 1,
            "tracks": [{"node": "a", "property": "scale", "keyframes": [
                {"time": 0, "value": 1, "easing": "wobbly"}]}]}]})",
        R"({"root": {"class": "Node", "name": "a"}, "timelines": [{"name": "T", "duration": 1,
            "tracks": [{"node": "a", "property": "scale", "keyframes": [
                {"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}]}]})",
        R"({"root": {"class": "Node"}, "timelines": [{"name": "T", "duration": 1, "callbacks": [{"time": 0.5}]}]})",
        R"({"root": {"class": "Node"}, "timelines": [{"name": "T", "duration": 1}, {"name": "T", "duration": 2}]})",
        R"({"root": {"class": "Node"}, "timelines": [{"name": "T", "duration": 1, "next": "U"}]})",
        R"({"root": {"class": "Node"}, "timelines": [{"name": "T", "duration": 1}], "autoPlay": "U"})",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        logged.clear();
        unbound.clear();
        // The same owner serves every document, so its record is emptied each time to show what
        // this one load offered.
        owner->assigned.clear();
        LayoutReader* r = reader();
        EXPECT_EQ(r->readNodeGraphFromString(document, owner, Size(100, 100)), nullptr);
        EXPECT_TRUE(logHas("cannot load \"(text)\""));
        EXPECT_EQ(r->getAnimationManager(), nullptr);
        // The owner must hear nothing of a load that fails; otherwise it would be left with
        // pointers into a tree that is about to be freed.
        EXPECT_TRUE(owner->assigned.empty());
        EXPECT_TRUE(unbound.empty());
    }
    // Whatever a failed load made is freed with the pool (LeakSanitizer watches).
    step();
}

TEST_F(LayoutReaderTest, PathsWithAndWithoutTheExtensionReadTheSameFile) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename("ccbi/LayoutTree.ccbi");
    // Makes sure the third path below is really absolute; a relative one would just repeat the
    // search path lookup.
    ASSERT_TRUE(FileUtils::getInstance()->isAbsolutePath(fullPath));
    // The elements are spelled out as std::string because a braced list in a range loop needs one
    // common type.
    for (const std::string& path : {std::string("ccbi/LayoutTree"), std::string("ccbi/LayoutTree.ccbi"), fullPath}) {
        SCOPED_TRACE(path);
        Node* root = reader()->readNodeGraphFromFile(path);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getChildrenCount(), 7u);
    }
}

TEST_F(LayoutReaderTest, BadAndUnknownPropertiesAreLoggedAndSkipped) {
    // Good and bad properties are mixed on purpose: scale and rotation must still be applied
    // although bad ones stand around them. Opacity 300 is above 255, and tag 1.5 is no integer.
    Node* root = fromText(R"({"root": {"class": "Sprite", "name": "s", "properties": {
        "position": "left", "opacity": 300, "wobble": 1, "scale": 2, "frame": "no_such.png", "tag": 1.5,
        "positionType": "miles", "rotation": 30}}})");
    ASSERT_NE(root, nullptr);
    auto* sprite = dynamic_cast<Sprite*>(root);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getDisplayName(), "");  // an empty sprite
    EXPECT_EQ(sprite->getPosition(), Vec2::ZERO);
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_EQ(sprite->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(sprite->getScale(), 2);
    EXPECT_EQ(sprite->getRotation(), 30);
    for (const char* part : {"\"position\" expects", "\"opacity\" expects", "unknown property \"wobble\"",
                             "missing frame \"no_such.png\"", "\"tag\" expects", "\"positionType\" expects"})
        EXPECT_TRUE(logHas(part)) << part;
    // Six of the eight properties are bad and each gives exactly one line; a second message for
    // one of them would break this.
    EXPECT_EQ(logged.size(), 6u);
}

TEST_F(LayoutReaderTest, CustomLoadersAreUsedByClassNameAndChainToTheirBase) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    BadgeLoader* loader = BadgeLoader::loader();
    library->registerNodeLoader("Badge", loader);
    EXPECT_EQ(library->getNodeLoader("Badge"), loader);
    EXPECT_EQ(loader->getReferenceCount(), 2u);  // the pool's and the library's

    Node* root = fromText(R"({"root": {"class": "Node", "children": [
        {"class": "Badge",
         "properties": {"stars": 3, "frame": "layout_bg.png", "position": [5, 6], "flipY": true}}]}})");
    ASSERT_NE(root, nullptr);
    auto* badge = dynamic_cast<Badge*>(root->getChildren()[0]);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->stars, 3);                           // its own property
    EXPECT_EQ(badge->getDisplayName(), "layout_bg.png");  // the sprite loader's
    EXPECT_TRUE(badge->isFlippedY());
    EXPECT_EQ(badge->getPosition(), Vec2(5, 6));  // the node loader's
    EXPECT_TRUE(logged.empty());

    // A second registration replaces the first and releases it; purge keeps only the engine's own.
    BadgeLoader* other = BadgeLoader::loader();
    library->registerNodeLoader("Badge", other);
    // Back to the pool's reference alone, so the library has let go of the loader it replaced.
    EXPECT_EQ(loader->getReferenceCount(), 1u);
    EXPECT_EQ(library->getNodeLoader("Badge"), other);
    library->purge();
    EXPECT_EQ(library->getNodeLoader("Badge"), nullptr);
    // The engine's own loaders must survive the purge, since TearDown purges after every test and
    // later loads need them.
    for (const char* name :
         {"Node", "Layer", "LayerColor", "Sprite", "Scale9Sprite", "LabelTTF", "LabelBMFont", "ControlButton"})
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
}

TEST_F(LayoutReaderTest, TheAnimationManagerLivesWithTheLoadedTree) {
    Owner* owner = Owner::create();
    // Needed because stepping empties the pool, while the timeline's callback still points at this
    // owner.
    owner->retain();
    LayoutReader* r = reader();
    // Holds the reader until the test gives it up on purpose further down, to show that the tree
    // does not need it.
    r->retain();
    Node* root = r->readNodeGraphFromFile("ccbi/LayoutAnimated", owner);
    ASSERT_NE(root, nullptr);
    AnimationManager* manager = r->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    // The root holds the manager as its user object, which is what keeps the manager alive once
    // the reader is gone.
    EXPECT_EQ(root->getUserObject(), manager);
    EXPECT_EQ(manager->getRootNode(), root);
    EXPECT_EQ(manager->getSequenceNames(), (std::vector<std::string>{"Open", "Idle"}));
    EXPECT_EQ(manager->getAutoPlaySequence(), "Open");
    // The file's autoPlay timeline starts with the load.
    EXPECT_EQ(manager->getRunningSequenceName(), "Open");
    // Timeline callbacks the owner resolves are set; the others wait for setCallFunc.
    EXPECT_TRUE(manager->hasCallFunc("onHalfway"));
    EXPECT_FALSE(manager->hasCallFunc("onOpenEnd"));

    // The reader goes; the manager stays with the tree, which runs in the scene.
    r->release();
    scene()->addChild(root);
    step(0.25f, 2);
    ASSERT_NE(owner->m_box, nullptr);
    EXPECT_EQ(owner->m_box->getPosition(), Vec2(50, 25));
    // Exactly one call, with the root as the sender, although the timeline is stepped more than
    // once.
    EXPECT_EQ(owner->halfwaySenders, std::vector<Node*>{root});

    // Removing the tree frees it with its manager (LeakSanitizer watches); nothing runs after.
    root->removeFromParent();
    step(0.25f, 4);
    // Given up last: until the tree is gone, a timeline callback could still reach the owner.
    owner->release();
}

// Layout files in the test's writable folder, loaded by name through the search paths.
class LayoutFilesTest : public LayoutReaderTest {
public:
    void SetUp() override {
        LayoutReaderTest::SetUp();
        folder = writableDir + "layouts/";
        std::filesystem::create_directories(folder + "ccbi");
        // Put in front of the other search paths, so a file written here wins over a fixture of
        // the same name.
        FileUtils::getInstance()->addSearchPath(folder, true);
    }

    // A file whose root node is named `name`.
    void write(const std::string& file, const std::string& name) {
        // Writes with a plain stream, so the engine is not told of the change and has to notice it
        // by itself. The temporary stream closes at the end of the statement, so the file is
        // complete on return.
        std::ofstream(folder + "ccbi/" + file + ".ccbi", std::ios::binary | std::ios::trunc)
            << R"({"root": {"class": "Node", "name": ")" << name << R"(", "children": [{"class": "Sprite"}]}})";
    }
    // The root's name of the file's load; "(none)" when it does not load.
    std::string load(const std::string& file) {
        Node* root = reader()->readNodeGraphFromFile("ccbi/" + file);
        return root ? root->getName() : "(none)";
    }
    std::string path(const std::string& file) const { return folder + "ccbi/" + file + ".ccbi"; }

    std::string folder;
};

TEST_F(LayoutFilesTest, AFileIsParsedOnceForEveryLoad) {
    write("Panel", "panel");
    // The counter is shared by the whole process and never starts from zero reliably, so the test
    // compares differences.
    const uint64_t before = LayoutDocuments::parses();
    for (int load = 0; load < 3; ++load) {
        Node* root = reader()->readNodeGraphFromFile("ccbi/Panel");
        ASSERT_NE(root, nullptr);
        // Each load builds a tree of its own.
        EXPECT_EQ(root->getName(), "panel");
        EXPECT_EQ(root->getChildrenCount(), 1u);
        EXPECT_EQ(root->getParent(), nullptr);
    }
    EXPECT_EQ(LayoutDocuments::parses(), before + 1);
    // A file written long ago is kept too (its time stamp changed: parsed once more).
    std::filesystem::last_write_time(path("Panel"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // The changed time stamp costs one more parse on this load; the load after it must use the
    // kept document again, which makes two in all.
    EXPECT_EQ(load("Panel"), "panel");
    EXPECT_EQ(load("Panel"), "panel");
    EXPECT_EQ(LayoutDocuments::parses(), before + 2);
}

// However a file changes between two loads, the second load reads what is there now: a kept
// document never outlives its file.
TEST_F(LayoutFilesTest, AChangedFileIsReadAnew) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Takes the fixture as an argument, so the lambdas in the table need no captures.
        std::function<void(LayoutFilesTest&)> change;
        const char* loaded;
    };
    // "early" and "after" have the same length, so the file size stays the same and cannot give
    // the change away.
    const Case cases[] = {
        // The same size at once: the time stamp may not have moved.
        {"rewritten in place", [](LayoutFilesTest& t) { t.write("Panel", "after"); }, "after"},
        {"replaced by a rename",
         [](LayoutFilesTest& t) {
             t.write("Other", "after");
             // Puts another file under the old name, where the first case writes new content into
             // the same file.
             fs::rename(t.path("Other"), t.path("Panel"));
         },
         "after"},
        {"written through the file utils",
         [](LayoutFilesTest& t) {
             t.write("Other", "after");
             std::ifstream in(t.path("Other"), std::ios::binary);
             // The empty braces stand for the end iterator; the inner parentheses keep the line
             // from being read as a function declaration.
             const std::string text((std::istreambuf_iterator<char>(in)), {});
             EXPECT_TRUE(FileUtils::getInstance()->writeStringToFile(text, t.path("Panel")));
         },
         "after"},
        {"removed", [](LayoutFilesTest& t) { fs::remove(t.path("Panel")); }, "(none)"},
        {"no JSON any more",
         [](LayoutFilesTest& t) { std::ofstream(t.path("Panel"), std::ios::trunc) << "{\"root\": "; }, "(none)"},
        {"a folder in its place",
         [](LayoutFilesTest& t) {
             // The file has to go first, since no folder can be created under a name that a file
             // still holds.
             fs::remove(t.path("Panel"));
             fs::create_directories(t.path("Panel"));
         },
         "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears a folder as well as a file, so that no case depends on what the one before it
        // left at this path.
        fs::remove_all(path("Panel"));
        write("Panel", "early");
        ASSERT_EQ(load("Panel"), "early");
        // The second load gives the document a chance to be served from what was kept, so the
        // change below meets a kept document.
        ASSERT_EQ(load("Panel"), "early");
        c.change(*this);
        EXPECT_EQ(load("Panel"), c.loaded);
        // Asked twice because the first answer comes from noticing the change and the second from
        // whatever was kept after it.
        EXPECT_EQ(load("Panel"), c.loaded);
    }
    // Back in place after it was gone.
    fs::remove_all(path("Panel"));
    write("Panel", "again");
    EXPECT_EQ(load("Panel"), "again");
}

// A file one writer replaced with its time stamp as it was (as a pack's copy may): the file system
// tells of the replaced file or its folder, and the next load reads it anew.
TEST_F(LayoutFilesTest, AReplacedFileTheFileSystemTellsOfIsReadAnew) {
    namespace fs = std::filesystem;
    const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // Told of the file, of its folder, or of the file by another spelling.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Told0", path("Told0")}, {"Told1", folder + "ccbi"}, {"Told2", folder + "ccbi/../ccbi/Told2.ccbi"}};
    // Each case uses a file of its own, so a notice given for one cannot stand in for another.
    for (const auto& [file, told] : cases) {
        SCOPED_TRACE(told);
        write(file, "early");
        fs::last_write_time(path(file), old);
        ASSERT_EQ(load(file), "early");
        ASSERT_EQ(load(file), "early");
        write(file, "after");
        // The same length and the same time stamp as before leave nothing in either to show the
        // change, so the notice below has to bring it out.
        fs::last_write_time(path(file), old);
        ReplacedFiles::tell(told);
        EXPECT_EQ(load(file), "after");
    }
}

// A kept document is built from what its first load found (loaders, names, members, children):
// later loads make the same tree, with the loaders registered at their time, and track values
// in per cent of each load's own parent size.
TEST_F(LayoutFilesTest, AKeptFileIsBuiltWithTheLoadersAndSizesOfEachLoad) {
    // The track names its node by the member name "m_mark", as that node has no "name". The root
    // takes 100 % of the parent, so the children's percent values follow the size of each load.
    std::ofstream(path("Crest"), std::ios::binary | std::ios::trunc) << R"({"root": {"class": "Node",
        "properties": {"sizeType": "percent", "size": [100, 100]}, "children": [
        {"class": "Badge", "name": "badge", "properties": {"stars": 2, "frame": "layout_bg.png"}},
        {"class": "Node", "member": "m_mark", "properties": {"positionType": "percent", "position": [50, 50]}}]},
        "timelines": [{"name": "Rise", "duration": 1, "tracks": [{"node": "m_mark", "property": "position",
            "keyframes": [{"time": 0, "value": [50, 50]}, {"time": 1, "value": [50, 100]}]}]}]})";
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    library->registerNodeLoader("Badge", BadgeLoader::loader());
    // The first size comes back at the end, so a value left over from the 400 x 300 load would
    // show.
    for (const Size& parent : {Size(200, 100), Size(400, 300), Size(200, 100)}) {
        SCOPED_TRACE(std::to_string(parent.width));
        LayoutReader* read = reader();
        Node* root = read->readNodeGraphFromFile("ccbi/Crest", nullptr, parent);
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->getChildrenCount(), 2u);
        auto* badge = dynamic_cast<Badge*>(root->getChildren()[0]);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getName(), "badge");
        EXPECT_EQ(badge->stars, 2);
        const AnimationManager::Track& track = read->getAnimationManager()->getTimelines().at(0).tracks.at(0);
        // The track must point into the tree of this load and not at a node of the load that first
        // parsed the file.
        EXPECT_EQ(track.node, root->getChildren()[1]);
        // For a parent of 200 x 100 the keyframe [50, 100] becomes (100, 100), and for 400 x 300
        // it becomes (200, 300).
        EXPECT_EQ(track.keyframes.at(1).value.vec, Vec2(0.5f * parent.width, parent.height));
    }
    // Another loader for the class: the next load makes its nodes.
    library->registerNodeLoader("Badge", SpriteLoader::loader());
    Node* root = reader()->readNodeGraphFromFile("ccbi/Crest");
    ASSERT_NE(root, nullptr);
    // The kept document remembers the class name and not the loader, so the new loader's plain
    // sprite appears here.
    EXPECT_EQ(dynamic_cast<Badge*>(root->getChildren()[0]), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(root->getChildren()[0]), nullptr);
    // No loader for it: the load fails as a first load would.
    library->unregisterNodeLoader("Badge");
    // A document that is still kept does not rescue the load: the class is looked up again each
    // time.
    EXPECT_EQ(load("Crest"), "(none)");
    EXPECT_TRUE(logHas("unknown class \"Badge\""));
    library->purge();
}

TEST_F(LayoutFilesTest, TheKeptDocumentsAreBounded) {
    // Documents from earlier tests would count towards the limit, so the store starts empty.
    LayoutDocuments::clear();
    // Twenty files over the limit, so the bound has to be enforced repeatedly and not just once.
    const size_t files = LayoutDocuments::kMaxEntries + 20;
    for (size_t file = 0; file < files; ++file) {
        write("Many" + std::to_string(file), "many");
        ASSERT_EQ(load("Many" + std::to_string(file)), "many");
    }
    // Expects the store to be exactly full: going over the limit must make room for the newcomer
    // without emptying everything.
    EXPECT_EQ(LayoutDocuments::entries(), LayoutDocuments::kMaxEntries);
}

}  // namespace
