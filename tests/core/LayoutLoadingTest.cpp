#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRAniLayer.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRLabelLoaders.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRModelLayer.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "CCBLoadTest";
const char* const kProgramClasses[] = {"HVRModelLayer", "HVRLabel",         "HVRLabelBMFont",
                                       "HVRLabelTTF",   "HVRModelLayerColor", "CCEditBox"};

// The members and handlers of the test layout, bound the way every screen binds them.
template <typename Base>
class LayoutOwner : public Base, public MemberVariableAssigner, public SelectorResolver {
public:
    static LayoutOwner* create() {
        auto* owner = new LayoutOwner();
        return autoreleasedOrNull(owner, owner->init());
    }

    bool onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) override {
        ++assignCalls;
        HVR_BIND_TARGET_CHECK();
        HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
        HVR_BIND_MEMBER("m_bmLabel", HVRLabelBMFont*, m_bmLabel);
        HVR_BIND_MEMBER("m_ttfLabel", HVRLabelTTF*, m_ttfLabel);
        HVR_BIND_MEMBER("m_editBox", ControlButton*, m_editBox);
        HVR_BIND_MEMBER("m_okBtn", ControlButton*, m_okBtn);
        HVR_BIND_MEMBER("m_modal", HVRModelLayer*, m_modal);
        HVR_BIND_MEMBER("m_modalColor", HVRModelLayerColor*, m_modalColor);
        wrongTypeLine = __LINE__ + 1;
        HVR_BIND_MEMBER("m_notALabel", HVRLabel*, m_notALabel);
        return false;
    }
    ControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) override {
        HVR_BIND_SELECTOR_TARGET_CHECK();
        HVR_BIND_CONTROL_SELECTOR("onOkClick", onOkClick);
        HVR_BIND_CONTROL_SELECTOR("onEditClick", onEditClick);
        return {};
    }
    MenuItemHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string&) override { return {}; }

    void onOkClick(Ref*, Control::EventType) { ++okClicks; }
    void onEditClick(Ref*, Control::EventType) { ++editClicks; }

    HVRSafeObject<HVRLabel> m_title;
    HVRSafeObject<HVRLabelBMFont> m_bmLabel;
    HVRSafeObject<HVRLabelTTF> m_ttfLabel;
    HVRSafeObject<ControlButton> m_editBox;
    HVRSafeObject<ControlButton> m_okBtn;
    HVRSafeObject<HVRModelLayer> m_modal;
    HVRSafeObject<HVRModelLayerColor> m_modalColor;
    HVRSafeObject<HVRLabel> m_notALabel;
    int assignCalls = 0;
    int okClicks = 0;
    int editClicks = 0;
    int wrongTypeLine = 0;

protected:
    LayoutOwner() = default;
};

using NodeOwner = LayoutOwner<Node>;
using AniNodeOwner = LayoutOwner<HVRAniNode>;
using AniLayerOwner = LayoutOwner<HVRAniLayer>;

class LayoutLoadingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRLabel::enableBmFont(true);
        HVRLabel::enableRichFont(false);
        FileUtils::getInstance()->addSearchPath(HVR_FIXTURES_DIR);
        setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        EngineTest::TearDown();
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> log;
};

TEST_F(LayoutLoadingTest, RegistersTheProgramClassesOnceOnly) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::getInstance();
    if (!CCBLoadersRegistered()) {
        for (const char* name : kProgramClasses) EXPECT_EQ(library->getNodeLoader(name), nullptr) << name;
    }

    Node* first = CCBLoadFile(kLayout, nullptr, nullptr, false);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(CCBLoadersRegistered());
    for (const char* name : kProgramClasses) EXPECT_NE(library->getNodeLoader(name), nullptr) << name;

    // A loader put in place after the first load survives the next one: nothing is registered again.
    NodeLoader* replacement = HVRLabelTTFLoader::loader();
    library->registerNodeLoader("HVRLabel", replacement);
    const size_t count = library->count();
    Node* second = CCBLoadFile(kLayout, nullptr, nullptr, false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(library->getNodeLoader("HVRLabel"), replacement);
    EXPECT_EQ(library->count(), count);
    EXPECT_NE(dynamic_cast<HVRLabelTTF*>(second->getChildren().front()), nullptr);

    library->registerNodeLoader("HVRLabel", HVRLabelLoader::loader());
}

TEST_F(LayoutLoadingTest, PathRules) {
    // With and without the extension: the same file under "ccbi/".
    for (const char* name : {"CCBLoadTest", "CCBLoadTest.ccbi"}) {
        Node* root = CCBLoadFile(name, nullptr, nullptr, false);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(root->getName(), "root") << name;
        EXPECT_EQ(root->getChildrenCount(), 8u) << name;
    }

    // An absolute path is used as it stands (no "ccbi/" folder in front of it).
    const std::string absolute = writableDir + "Absolute.ccbi";
    std::ofstream(absolute) << R"({"root": {"class": "Node", "name": "absolute"}})";
    Node* root = CCBLoadFile(absolute.c_str(), nullptr, nullptr, false);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "absolute");
    EXPECT_EQ(CCBLoadFile((writableDir + "Absolute").c_str(), nullptr, nullptr, false)->getName(), "absolute");

    // A relative name is looked for under "ccbi/" only.
    FileUtils::getInstance()->addSearchPath(writableDir);
    EXPECT_EQ(CCBLoadFile("Absolute", nullptr, nullptr, false), nullptr);
    EXPECT_EQ(CCBLoadFile(nullptr, nullptr, nullptr, false), nullptr);
}

TEST_F(LayoutLoadingTest, ParentAndOwnerRoles) {
    // No parent: the root is handed back unattached and autoreleased.
    NodeOwner* owner = NodeOwner::create();
    Node* root = CCBLoadFile(kLayout, nullptr, owner, false);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getReferenceCount(), 1u);
    EXPECT_EQ(owner->m_title.get(), root->getChildren().front());

    // A parent: the root becomes its child.
    Node* parent = Node::create();
    root = CCBLoadFile(kLayout, parent, nullptr, false);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), parent);
    ASSERT_EQ(parent->getChildrenCount(), 1u);

    // No owner: nothing is bound, not even on the parent, and no manager is given.
    AniNodeOwner* aniParent = AniNodeOwner::create();
    ASSERT_NE(CCBLoadFile(kLayout, aniParent, nullptr, false), nullptr);
    EXPECT_EQ(aniParent->assignCalls, 0);
    EXPECT_EQ(aniParent->m_title, nullptr);
    EXPECT_EQ(aniParent->getAnimationManager(), nullptr);
}

TEST_F(LayoutLoadingTest, BindsMembersAndHandlersByName) {
    NodeOwner* owner = NodeOwner::create();
    scene()->addChild(owner);
    Node* root = CCBLoadFile(kLayout, owner, owner, false);
    ASSERT_NE(root, nullptr);

    // Every member of the right type is held (retained by its holder).
    ASSERT_NE(owner->m_title, nullptr);
    EXPECT_NE(owner->m_bmLabel, nullptr);
    EXPECT_NE(owner->m_ttfLabel, nullptr);
    EXPECT_NE(owner->m_modal, nullptr);
    EXPECT_NE(owner->m_modalColor, nullptr);
    EXPECT_EQ(owner->m_modalColor->getOpacity(), 150);

    // Handlers are found by their layout names.
    ASSERT_NE(owner->m_okBtn, nullptr);
    owner->m_okBtn->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(owner->okClicks, 1);
    EXPECT_EQ(owner->editClicks, 0);

    // A second load into the same screen replaces the members; the holder lets the old one go.
    HVRLabel* firstTitle = owner->m_title.get();
    const unsigned int held = firstTitle->getReferenceCount();
    CCBLoadFile(kLayout, owner, owner, false);
    EXPECT_NE(owner->m_title.get(), firstTitle);
    EXPECT_EQ(firstTitle->getReferenceCount(), held - 1);
}

TEST_F(LayoutLoadingTest, MemberOfTheWrongTypeIsLoggedAndLeftNull) {
    NodeOwner* owner = NodeOwner::create();
    ASSERT_NE(CCBLoadFile(kLayout, owner, owner, false), nullptr);

    EXPECT_EQ(owner->m_notALabel, nullptr);
    // The name still counts as taken: the reader reports no unbound member.
    EXPECT_FALSE(logged("m_notALabel\" not")) << log.size();
    const std::string where = std::string("LayoutLoadingTest.cpp, onAssignCCBMemberVariable, line ") +
                              std::to_string(owner->wrongTypeLine);
    EXPECT_TRUE(logged("\"m_notALabel\" is a Node")) << (log.empty() ? "" : log.front());
    EXPECT_TRUE(logged(where)) << (log.empty() ? "" : log.front());
    // The other members are bound all the same.
    EXPECT_NE(owner->m_title, nullptr);
}

TEST_F(LayoutLoadingTest, BindingHelperWithMissingNode) {
    NodeOwner* owner = NodeOwner::create();
    owner->m_title = HVRLabel::create("old");
    EXPECT_TRUE(owner->onAssignCCBMemberVariable(owner, "m_title", nullptr));
    EXPECT_EQ(owner->m_title, nullptr);
    EXPECT_TRUE(logged("\"m_title\" is missing"));
    // Another target, or a name of no member, is not taken.
    EXPECT_FALSE(owner->onAssignCCBMemberVariable(Node::create(), "m_title", HVRLabel::create()));
    EXPECT_FALSE(owner->onAssignCCBMemberVariable(owner, "m_Title", HVRLabel::create()));
    EXPECT_EQ(owner->m_title, nullptr);
    EXPECT_FALSE(owner->onResolveCCBCCControlSelector(Node::create(), "onOkClick"));
    EXPECT_FALSE(owner->onResolveCCBCCControlSelector(owner, "onokclick"));
}

TEST_F(LayoutLoadingTest, AnimatedOwnersReceiveTheManager) {
    AniNodeOwner* aniNode = AniNodeOwner::create();
    ASSERT_NE(CCBLoadFile(kLayout, aniNode, aniNode, false), nullptr);
    AnimationManager* manager = aniNode->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getSequenceNames(), std::vector<std::string>{"Default Timeline"});

    AniLayerOwner* aniLayer = AniLayerOwner::create();
    ASSERT_NE(CCBLoadFile(kLayout, aniLayer, aniLayer, false), nullptr);
    ASSERT_NE(aniLayer->getAnimationManager(), nullptr);
    EXPECT_NE(aniLayer->getAnimationManager(), manager);

    // The manager runs the layout's timeline on the bound members.
    scene()->addChild(aniLayer);
    ASSERT_TRUE(aniLayer->getAnimationManager()->runAnimationsForSequenceNamed("Default Timeline"));
    step(0.25f, 4);
    EXPECT_FLOAT_EQ(aniLayer->m_title->getPositionY(), 100);

    // A failed load leaves the owner with no manager, adds nothing and binds nothing.
    AniNodeOwner* failed = AniNodeOwner::create();
    failed->setAnimationManager(manager);
    EXPECT_EQ(CCBLoadFile("NoSuchLayout", failed, failed, false), nullptr);
    EXPECT_EQ(failed->getAnimationManager(), nullptr);
    EXPECT_EQ(failed->getChildrenCount(), 0u);
    EXPECT_EQ(failed->assignCalls, 0);

    // A plain node owner still gets its members; it has no manager to receive.
    NodeOwner* plain = NodeOwner::create();
    ASSERT_NE(CCBLoadFile(kLayout, plain, plain, false), nullptr);
    EXPECT_NE(plain->m_title, nullptr);
}

// An owner whose first bound member starts a load of its own, as a screen that builds a part in
// its binding does: the inner load runs while the outer one is under way.
class NestingOwner : public AniNodeOwner {
public:
    static NestingOwner* create() {
        auto* owner = new NestingOwner();
        return autoreleasedOrNull(owner, owner->init());
    }
    bool onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) override {
        if (!inner && memberName == "m_title") {
            inner = AniNodeOwner::create();
            innerRoot = CCBLoadFile(kLayout, inner.get(), inner.get(), false);
        }
        return AniNodeOwner::onAssignCCBMemberVariable(target, memberName, node);
    }
    HVRSafeObject<AniNodeOwner> inner;
    Node* innerRoot = nullptr;
};

TEST_F(LayoutLoadingTest, LoadsInsideALoadAreWholeAndApart) {
    NestingOwner* outer = NestingOwner::create();
    Node* outerRoot = CCBLoadFile(kLayout, outer, outer, false);
    ASSERT_NE(outerRoot, nullptr);
    ASSERT_NE(outer->inner, nullptr);
    ASSERT_NE(outer->innerRoot, nullptr);
    AniNodeOwner* inner = outer->inner.get();
    EXPECT_EQ(outer->innerRoot->getParent(), inner);
    EXPECT_EQ(outerRoot->getParent(), outer);

    // Each load bound its own owner's members, from its own nodes, and handed its own manager.
    for (AniNodeOwner* owner : {static_cast<AniNodeOwner*>(outer), inner}) {
        Node* root = owner == inner ? outer->innerRoot : outerRoot;
        ASSERT_NE(owner->m_title, nullptr);
        EXPECT_EQ(owner->m_title->getParent(), root);
        EXPECT_NE(owner->m_okBtn, nullptr);
        EXPECT_NE(owner->m_modalColor, nullptr);
        ASSERT_NE(owner->getAnimationManager(), nullptr);
        EXPECT_EQ(owner->getAnimationManager(), root->getUserObject());
        EXPECT_EQ(owner->getAnimationManager()->getRootNode(), root);
    }
    EXPECT_NE(outer->getAnimationManager(), inner->getAnimationManager());
    EXPECT_NE(outer->m_title, inner->m_title);

    // A load after them starts afresh: nothing of theirs carries over.
    NodeOwner* next = NodeOwner::create();
    Node* nextRoot = CCBLoadFile(kLayout, next, next, false);
    ASSERT_NE(nextRoot, nullptr);
    ASSERT_NE(next->m_title, nullptr);
    EXPECT_EQ(next->m_title->getParent(), nextRoot);
    EXPECT_NE(nextRoot->getUserObject(), outerRoot->getUserObject());
}

TEST_F(LayoutLoadingTest, TheManagerStaysWithItsRootOnceThePoolDrains) {
    HVRSafeObject<Node> root(CCBLoadFile(kLayout, nullptr, nullptr, false));
    ASSERT_NE(root, nullptr);
    AutoreleasePool::getInstance()->clear();
    auto* manager = dynamic_cast<AnimationManager*>(root->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRootNode(), root.get());
    EXPECT_TRUE(manager->runAnimationsForSequenceNamed("Default Timeline"));
}

TEST_F(LayoutLoadingTest, EditBoxNodesAreControlButtons) {
    NodeOwner* owner = NodeOwner::create();
    ASSERT_NE(CCBLoadFile(kLayout, owner, owner, false), nullptr);
    ControlButton* editBox = owner->m_editBox.get();
    ASSERT_NE(editBox, nullptr);
    EXPECT_EQ(editBox->getDescription(), "ControlButton");
    EXPECT_EQ(editBox->getTitleForState(Control::State::NORMAL), "edit");
    EXPECT_FLOAT_EQ(editBox->getTitleTTFSizeForState(Control::State::NORMAL), 18);
    EXPECT_EQ(editBox->getPreferredSize(), Size(160, 40));
    editBox->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(owner->editClicks, 1);
}

TEST_F(LayoutLoadingTest, LabelLoadersIgnoreLayoutTexts) {
    NodeOwner* owner = NodeOwner::create();
    ASSERT_NE(CCBLoadFile(kLayout, owner, owner, false), nullptr);
    // Every property is taken: the only line is the wrong-type member's.
    for (const std::string& line : log) EXPECT_NE(line.find("m_notALabel"), std::string::npos) << line;
    HVRLabel* title = owner->m_title.get();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getMode(), HVRLabel::Mode::BMFont);
    EXPECT_EQ(title->getString(), "");
    EXPECT_EQ(title->getBMFontRenderer()->getString(), "");
    EXPECT_FLOAT_EQ(title->getFontSize(), 30);
    EXPECT_EQ(title->getColor(), Color3B(255, 200, 0));
    EXPECT_EQ(title->getOpacity(), 128);
    EXPECT_EQ(title->getBMFontRenderer()->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(title->getBMFontRenderer()->getMaxLineWidth(), 200);
    EXPECT_EQ(title->getPosition(), Vec2(150, 180));

    EXPECT_EQ(owner->m_bmLabel->getString(), "");
    EXPECT_FLOAT_EQ(owner->m_bmLabel->getFontSize(), 15);
    EXPECT_FLOAT_EQ(owner->m_bmLabel->getOriginScaleX(), 0.5f);
    EXPECT_EQ(owner->m_bmLabel->getHorizontalAlignment(), TextHAlignment::RIGHT);

    EXPECT_EQ(owner->m_ttfLabel->getString(), "");
    EXPECT_FLOAT_EQ(owner->m_ttfLabel->getSystemFontSize(), 22);
    EXPECT_EQ(owner->m_ttfLabel->getDimensions(), Size(120, 50));
}

// --- setButtonTitle ---

class ButtonTitleTest : public EngineTest {
protected:
    // A button of the given preferred size whose title starts at the default 24.
    static ControlButton* button(const Size& preferred) {
        ControlButton* made = ControlButton::create();
        made->setTitleForState("Old", Control::State::NORMAL);
        made->setPreferredSize(preferred);
        return made;
    }
    static float titleSize(ControlButton* made) {
        return made->getTitleLabelForState(Control::State::NORMAL)->getSystemFontSize();
    }
};

TEST_F(ButtonTitleTest, NoAreaLeavesTheButtonUnchanged) {
    for (auto factors : {std::pair<float, float>{0, 0}, {1, 0}, {0, 1}, {-1, 1}}) {
        ControlButton* made = button(Size(200, 60));
        setButtonTitle(made, "New text", factors.first, factors.second, false);
        EXPECT_EQ(made->getTitleForState(Control::State::NORMAL), "Old");
        EXPECT_FLOAT_EQ(titleSize(made), 24);
        // Nothing is left holding the button's layout.
        made->setTitleForState("Later", Control::State::NORMAL);
        EXPECT_EQ(made->getTitleLabelForState(Control::State::NORMAL)->getString(), "Later");
    }
    // An empty text still empties the normal title first.
    ControlButton* made = button(Size(200, 60));
    setButtonTitle(made, nullptr, 0, 0, false);
    EXPECT_EQ(made->getTitleForState(Control::State::NORMAL), "");
}

TEST_F(ButtonTitleTest, FontSizeFollowsTheText) {
    // At 24 a narrow code point is 12 wide and a line 28.8 high; the button area is 200 x 60.
    struct Case {
        std::string text;
        float widthFactor, heightFactor;
        bool factorsOnly;
        float size;
    } cases[] = {
        {std::string(20, 'a'), 1, 1, false, 20},  // 240 wide: 200 / 240 of 24
        {std::string(40, 'a'), 1, 1, false, 10},  // twice as long: half the size
        {std::string(40, 'a'), 2, 1, false, 20},  // twice the area width
        {"OK", 1, 1, false, 26},                  // fits at 50: capped
        {"Stop", 1, 0.5f, false, 25},             // by height: 30 / 28.8 of 24, truncated
        {"Stop", 0.5f, 0.8f, true, 12},           // the smaller factor
        {"Stop", 2, 3, true, 26},                 // factors alone also meet the cap
        {std::string(500, 'a'), 1, 1, false, 0},  // 6000 wide: 0.8 truncates to 0, no lower bound
        {"Stop", 0.02f, 1, true, 0},              // 0.48 by the factors alone
    };
    for (const Case& c : cases) {
        ControlButton* made = button(Size(200, 60));
        setButtonTitle(made, c.text.c_str(), c.widthFactor, c.heightFactor, c.factorsOnly);
        EXPECT_FLOAT_EQ(titleSize(made), c.size) << c.text << " " << c.widthFactor;
        for (auto state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED})
            EXPECT_EQ(made->getTitleForState(state), c.text);
        // Laid out with the new title and size: another layout moves nothing.
        Label* label = made->getTitleLabelForState(Control::State::NORMAL);
        EXPECT_EQ(label->getString(), c.text);
        const Size box = made->getContentSize();
        const Size text = label->getContentSize();
        const Vec2 at = label->getPosition();
        made->needsLayout();
        EXPECT_EQ(made->getContentSize(), box) << c.text;
        EXPECT_EQ(label->getContentSize(), text) << c.text;
        EXPECT_EQ(label->getPosition(), at) << c.text;
    }
}

TEST_F(ButtonTitleTest, ShrinkCountsFromTheCurrentSize) {
    ControlButton* made = button(Size(240, 100));
    made->setTitleTTFSizeForState(20, Control::State::NORMAL);
    setButtonTitle(made, std::string(30, 'a').c_str(), 1, 1, false);  // 300 wide at 20
    EXPECT_FLOAT_EQ(titleSize(made), 16);
}

TEST_F(ButtonTitleTest, TheTextIsMeasuredUnboxedAtTheWholeSize) {
    // The title label's own box or a fraction of its size changes what it shows, not the fit.
    struct Case {
        const char* what;
        float fontSize;
        Size dimensions;
        float maxLineWidth;
        float size;
    } cases[] = {
        {"plain", 20, Size::ZERO, 0, 16},              // 300 wide at 20: 240 / 300 of 20
        {"a fraction of a size", 20.5f, Size::ZERO, 0, 16},  // measured at 20, as whole sizes are
        {"a box of its own", 20, Size(100, 0), 0, 16},  // wrapped into 100, measured on one line
        {"a box height", 20, Size(0, 200), 0, 16},
        {"a line width", 20, Size::ZERO, 100, 16},
    };
    for (const Case& c : cases) {
        ControlButton* made = button(Size(240, 100));
        made->setTitleTTFSizeForState(c.fontSize, Control::State::NORMAL);
        Label* label = made->getTitleLabelForState(Control::State::NORMAL);
        label->setDimensions(c.dimensions);
        if (c.maxLineWidth > 0) label->setMaxLineWidth(c.maxLineWidth);
        setButtonTitle(made, std::string(30, 'a').c_str(), 1, 1, false);
        EXPECT_FLOAT_EQ(titleSize(made), c.size) << c.what;
    }
}

}  // namespace
