/*
 * Holds the dialog registry against the layout files, the running program and the source headers.
 * Each row is either opened or left out with a reason; the opened ones are created, compared name
 * by name with their layout, shown, closed and checked for leftover references. A further test
 * counts the holders of shared sprite sheets around a screen's life. The last one scans the
 * headers for dialog and cell classes and compares them with the rows in both directions, so a new
 * class needs a row before the tests pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRLocalController.h"
#include "platform/Log.h"
#include "support/DialogFixture.h"
#include "view/HVRDialogRegistry.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRTroopReinforceDetailDlg.h"

using namespace engine;

namespace {

using Names = std::set<std::string>;

// Takes every member and handler a layout file names, as an owner's binding would receive them.
class LayoutNames : public Node, public MemberVariableAssigner, public SelectorResolver {
public:
    static LayoutNames* create() {
        auto* names = new LayoutNames();
        return autoreleasedOrNull(names, names->init());
    }
    bool onAssignCCBMemberVariable(Ref*, const std::string& memberName, Node*) override {
        // Returning true reports the member as taken. The set keeps a name once, however many
        // nodes of the layout use it.
        members.insert(memberName);
        return true;
    }
    ControlHandler onResolveCCBCCControlSelector(Ref*, const std::string& selectorName) override {
        controls.insert(selectorName);
        // The handler does nothing; only the name of the selector matters here.
        return [](Ref*, Control::EventType) {};
    }
    MenuItemHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string& selectorName) override {
        menus.insert(selectorName);
        return [](Ref*) {};
    }

    Names members, controls, menus;
};

// Drops order and repeats, so that a class's binding rows can be compared with the names collected
// from the layout.
Names asSet(const std::vector<std::string>& rows) { return Names(rows.begin(), rows.end()); }

// The manager of the first loaded layout in the tree (kept as its root's user object).
AnimationManager* findAnimationManager(Node* node) {
    // The node is tested before its children, so the manager of an outer layout is found ahead of
    // one nested in it. A node without a user object simply fails the cast.
    if (auto* manager = dynamic_cast<AnimationManager*>(node->getUserObject())) return manager;
    for (Node* child : node->getChildren())
        if (AnimationManager* manager = findAnimationManager(child)) return manager;
    return nullptr;
}

class DialogRegistryTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UserDefault::getInstance()->setStringForKey("preferred-language", "en");
        HVRLocalController::purge();
        // Takes a hold on sheets 0 to 3 for the whole test; TearDown gives the same four back.
        for (int sheet = 0; sheet < 4; ++sheet) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    }
    void TearDown() override {
        // A test's sink writes into a vector local to that test. If the test is left early, by an
        // exception for instance, the sink must not outlive the vector.
        setLogSink(nullptr);
        DialogTest::TearDown();
        for (int sheet = 0; sheet < 4; ++sheet) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    }
};

// A row has two permitted forms: a create function with a layout, or a reason for leaving the
// class out with neither of them.
TEST_F(DialogRegistryTest, EveryRowIsOpenedWithALayoutOrOmittedWithAReason) {
    Names classes;
    for (const HVRDialogEntry& entry : HVRDialogRegistry::entries()) {
        SCOPED_TRACE(entry.className);
        // insert reports false in second when the name is already in the set, which is how a class
        // with two rows is found.
        EXPECT_TRUE(classes.insert(entry.className).second) << "listed twice";
        if (!entry.omittedBecause.empty()) {
            EXPECT_FALSE(entry.create) << "omitted, yet it has a create function";
            EXPECT_TRUE(entry.layout.empty()) << "omitted, yet it names a layout";
            continue;
        }
        EXPECT_TRUE(entry.create) << "neither opened nor omitted with a reason";
        EXPECT_FALSE(entry.layout.empty()) << "neither opened with a layout nor omitted with a reason";
    }
}

TEST_F(DialogRegistryTest, EveryOpenedClassBindsItsLayoutPlaysItsOpeningAndIsReleasedWhenClosed) {
    std::vector<std::string> logLines;
    for (const HVRDialogEntry& entry : HVRDialogRegistry::entries()) {
        if (!entry.omittedBecause.empty() || !entry.create) continue;
        SCOPED_TRACE(entry.className + " with " + entry.layout);
        ASSERT_TRUE(FileUtils::getInstance()->isFileExist("ccbi/" + entry.layout + ".ccbi"));
        // Loads the layout once with a collector in the owner's place, which gives the expected
        // names without involving the dialog class.
        LayoutNames* names = LayoutNames::create();
        ASSERT_NE(CCBLoadFile(entry.layout.c_str(), names, names), nullptr);

        // Made as its callers make it: no binding of the layout is missing or of the wrong kind.
        logLines.clear();
        // The sink is in place only while the class is created, so lines logged by the collector's
        // load above are not held against it.
        setLogSink([&](const std::string& line) { logLines.push_back(line); });
        Node* node = entry.create();
        setLogSink(nullptr);
        ASSERT_NE(node, nullptr);
        for (const std::string& line : logLines) {
            EXPECT_EQ(line.find("is not bound"), std::string::npos) << line;
            EXPECT_EQ(line.find("layout member"), std::string::npos) << line;
        }
        // Its binding rows are the names of the file, no more and no fewer.
        auto* assigner = dynamic_cast<MemberVariableAssigner*>(node);
        auto* resolver = dynamic_cast<SelectorResolver*>(node);
        // A class that takes no members counts as an empty set, so it passes only if its layout
        // names none. The same goes for the two kinds of handlers below.
        EXPECT_EQ(assigner ? asSet(hvr_bind::memberRows(assigner, node)) : Names(), names->members);
        EXPECT_EQ(resolver ? asSet(hvr_bind::controlSelectorRows(resolver, node)) : Names(), names->controls);
        EXPECT_EQ(resolver ? asSet(hvr_bind::menuSelectorRows(resolver, node)) : Names(), names->menus);

        // This reference keeps the node readable after it has closed, and it is the one reference
        // expected at the end.
        node->retain();
        auto* dialog = dynamic_cast<HVRBaseDialog*>(node);
        if (entry.kind == HVRDialogEntry::Kind::Dialog) {
            ASSERT_NE(dialog, nullptr);
            ASSERT_GE(dialogs()->addDialog(dialog, true, true), 0);
        } else {
            // Views and cells are not given to the controller; adding them to the scene is enough
            // to bring them on stage.
            scene()->addChild(node);
        }
        AnimationManager* manager = findAnimationManager(node);
        if (entry.openingTimeline.empty()) {
            EXPECT_TRUE(!manager || manager->getRunningSequenceName().empty());
        } else {
            ASSERT_NE(manager, nullptr);
            EXPECT_EQ(manager->getRunningSequenceName(), entry.openingTimeline);
            // Shows that the opening has not finished yet, so its completion below must come from
            // the time that is run.
            EXPECT_NE(manager->getLastCompletedSequenceName(), entry.openingTimeline);
            // The timeline's own length plus 0.1, so that the last frame is surely passed whatever
            // the length.
            run(manager->getSequenceDuration(entry.openingTimeline) + 0.1f);
            EXPECT_EQ(manager->getLastCompletedSequenceName(), entry.openingTimeline);
        }

        if (dialog && entry.kind == HVRDialogEntry::Kind::Dialog)
            dialog->closeSelf();
        else
            node->removeFromParent();
        // Leaves time for closing and for the delayed releases before the references are counted.
        run(1);
        EXPECT_EQ(node->getParent(), nullptr);
        // Exactly 1 is the test's own hold. A higher number means that a parent, a queue or a
        // callback still keeps the node.
        EXPECT_EQ(node->getReferenceCount(), 1u) << "something still holds it after closing";
        node->release();
    }
}

// Screens that read shared sheets and never give them back hold none of them: once they are
// closed, each sheet has the holders it had (another screen's hold among them).
TEST_F(DialogRegistryTest, ScreensThatLeaveSharedSheetsLoadedHoldNoneOfThem) {
    // Sheets of one frame each in the writable folder, for those the app does not ship.
    FileUtils::getInstance()->createDirectory(writableDir + "Common");
    // Sheet 7, for example, becomes Common/Common_7.plist with the texture Common_7.png and a
    // single 4 by 4 frame called s7.png.
    for (int sheet : {7, 502, 506})
        FileUtils::getInstance()->writeStringToFile(
            "{\"texture\": \"Common_" + std::to_string(sheet) + ".png\", \"size\": [4, 4], \"frames\": {\"s" +
                std::to_string(sheet) + ".png\": {\"rect\": [0, 0, 4, 4]}}}",
            writableDir + "Common/Common_" + std::to_string(sheet) + ".plist");
    // The writable folder comes first, so the sheets written above are found there while
    // everything else still comes from the resources.
    FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
    const struct {
        const char* className;
        std::vector<int> sheets;
    } cases[] = {{"FlyHint", {204}},
                 {"HVRTroopReinforceDetailDlg", {204}},
                 {"HVRAllianceManagerFunView", {7}},
                 {"HVRAllianceEditAnnounceDlg", {7}},
                 {"HVRRwdShowDlg", {502, 506}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        for (int sheet : c.sheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);  // another screen's
        const HVRDialogEntry* entry = HVRDialogRegistry::find(c.className);
        // The fallback fits only HVRTroopReinforceDetailDlg, which is created from an array, here
        // an empty one. Another class listed above needs a row with a create function.
        Node* node = entry && entry->create ? entry->create() : HVRTroopReinforceDetailDlg::create(Array::create());
        ASSERT_NE(node, nullptr);
        for (int sheet : c.sheets)
            EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, sheet), 1) << sheet;
        node->retain();
        auto* dialog = dynamic_cast<HVRBaseDialog*>(node);
        if (dialog && entry && entry->kind == HVRDialogEntry::Kind::Dialog) {
            ASSERT_GE(dialogs()->addDialog(dialog, true, true), 0);
            dialog->closeSelf();
        } else {
            // A screen may already have a parent when create returns, and a node cannot be added
            // to a second one.
            if (!node->getParent()) scene()->addChild(node);
            node->removeFromParent();
        }
        run(1);
        node->release();
        // Still 1 after closing: 2 would be a hold left behind, and 0 a hold given back that the
        // screen had not taken. The loop then ends the test's own hold, so the next case with the
        // same sheet starts afresh.
        for (int sheet : c.sheets) {
            EXPECT_EQ(HVRLoadSprite::sheetHolders(HVRLoadSprite::kCommonFormat, sheet), 1) << sheet;
            HVRLoadSprite::doResourceByCommonIndex(sheet, false);
        }
    }
}

// A dialog, view or cell class declared in a header of the sources: the classes of view/, and
// the classes that derive from the dialog and cell bases wherever they are.
Names declaredClasses() {
    // Works on one line at a time: "class A : public B {" yields A and B. The class must start the
    // line and name its base on it; a forward declaration has no base and does not match.
    const std::regex declaration(R"(^class (\w+)[^;{]*:\s*public\s+([\w:]+))");
    const Names bases = {"HVRBaseDialog", "HVRArcBaseDlg", "CCTableViewTouchIFCell"};
    const std::filesystem::path classes = std::filesystem::path(HVR_SOURCE_DIR) / "Classes";
    Names found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(classes)) {
        if (file.path().extension() != ".h") continue;
        const bool inView = file.path().string().find("/Classes/view/") != std::string::npos;
        std::ifstream in(file.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, declaration)) continue;
            // Under view/ the base does not matter. Elsewhere the base must be exactly one of the
            // three names, so a class that derives from them through another class is not found
            // there.
            if (inView || bases.count(match[2].str())) found.insert(match[1].str());
        }
    }
    return found;
}

TEST_F(DialogRegistryTest, EveryDialogAndCellClassOfTheSourcesHasARow) {
    const Names classes = declaredClasses();
    // Stops at once if a class known to exist is missing. With an empty set the loop below would
    // have nothing to check and would pass.
    ASSERT_TRUE(classes.count("HVRYesNoDlg")) << "the sources were not found under " << HVR_SOURCE_DIR;
    for (const std::string& name : classes) EXPECT_NE(HVRDialogRegistry::find(name), nullptr) << name;
    // The opposite direction: a row whose class is gone from the headers fails.
    // CCTableViewTouchIFCell is let through by name because the scan need not find it.
    for (const HVRDialogEntry& entry : HVRDialogRegistry::entries())
        EXPECT_TRUE(classes.count(entry.className) || entry.className == "CCTableViewTouchIFCell")
            << entry.className << " is not declared in the sources";
}

}  // namespace
