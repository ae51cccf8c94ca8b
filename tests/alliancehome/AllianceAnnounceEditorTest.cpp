/*
 * Checks the alliance announcement editor from opening to the server's answer. Each test opens the
 * dialog read-only or editable, starts editing with a simulated tap, and calls the save handler
 * directly. What was sent is read from the network controller's request queue, and the answer is
 * played by calling the editor's success or failure. The stored announcement and the posted
 * notices then show whether a save took effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRAllianceStateNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/PostLog.h"
#include "view/dialog/alliance/HVRAllianceEditAnnounceDlg.h"

using namespace engine;

namespace {

// The request queue and the stored announcement are shared by the whole process, so both are reset
// around each test. The stored text differs from the "Shown text" the editor is opened with, which
// lets a test tell which of the two was used.
class AllianceAnnounceEditorTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        HVRNetController::purgeShared();
        HVRGlobalData::shared()->playerInfo.allianceInfo.announce = "Gather at dawn";
        posts.observe(notice::kChangeAllianceAnnounce);
    }
    void TearDown() override {
        HVRNetController::purgeShared();
        HVRGlobalData::shared()->playerInfo.allianceInfo.announce.clear();
        DialogTest::TearDown();
    }
    HVRAllianceEditAnnounceDlg* open(bool editable) {
        HVRAllianceEditAnnounceDlg* editor = HVRAllianceEditAnnounceDlg::create("Shown text", editable);
        if (editor) dialogs()->addDialog(editor, false, true);
        step();
        return editor;
    }
    // Lists the announcement of every al.attr command in the queue, in order. A command without a
    // text value yields "<missing>", so it cannot pass for an empty announcement or go unnoticed.
    static std::vector<std::string> sentAnnounces() {
        std::vector<std::string> texts;
        for (const auto& command : HVRNetController::shared()->getRequestQueue())
            if (command->getCommand() == "al.attr") {
                auto* value = dynamic_cast<String*>(command->getData()->objectForKey("announce"));
                texts.push_back(value ? value->getString() : "<missing>");
            }
        return texts;
    }
    // Starts editing as a tap on the text area does.
    static void startEditing(HVRAllianceEditAnnounceDlg* editor) {
        Node* area = editor->getTextNode();
        // The touch is given in world coordinates, so the centre is converted from the area's own
        // space.
        const Vec2 centre = area->convertToWorldSpace(Vec2(area->getContentSize().width / 2, area->getContentSize().height / 2));
        Touch touch;
        touch.setTouchInfo(0, centre, true);
        editor->onTapEnded(&touch);
    }

    PostLog posts;
};

TEST_F(AllianceAnnounceEditorTest, AReadOnlyEditorHasNoSaveAndNoInput) {
    HVRAllianceEditAnnounceDlg* editor = open(false);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->getSaveButton()->isVisible());
    EXPECT_EQ(editor->getInputField(), nullptr);
    EXPECT_EQ(editor->getAnnounceText()->getString(), "Shown text");
    // The hidden button is bypassed, so the handler itself must cope with having no input field.
    editor->onSaveClick();
    EXPECT_TRUE(sentAnnounces().empty());
}

TEST_F(AllianceAnnounceEditorTest, SavingUntouchedOrUnchangedSendsNothing) {
    HVRAllianceEditAnnounceDlg* editor = open(true);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->getInputField(), nullptr);
    editor->onSaveClick();
    EXPECT_TRUE(sentAnnounces().empty());

    editor = open(true);
    startEditing(editor);
    EXPECT_FALSE(editor->isUntouched());
    // Editing starts from the stored announcement, not from the text shown before, and the label
    // is emptied in favour of the field. Saving that same text sends nothing.
    EXPECT_EQ(editor->getInputField()->getText(), "Gather at dawn");
    EXPECT_EQ(editor->getAnnounceText()->getString(), "");
    editor->onSaveClick();
    EXPECT_TRUE(sentAnnounces().empty());
}

TEST_F(AllianceAnnounceEditorTest, ARefusedSaveOpensSaveAgainAndASavedOneIsStoredAndAnnounced) {
    HVRAllianceEditAnnounceDlg* editor = open(true);
    ASSERT_NE(editor, nullptr);
    // Keeps the editor alive should a successful save close it, as it is still used until the
    // release at the end. Only EXPECT checks follow, since a failed ASSERT would leave before the
    // release.
    editor->retain();
    startEditing(editor);
    editor->getInputField()->setText("March at noon");
    editor->onSaveClick();
    EXPECT_EQ(sentAnnounces(), (std::vector<std::string>{"March at noon"}));
    EXPECT_FALSE(editor->getSaveButton()->isEnabled());
    editor->failure(nullptr);
    EXPECT_TRUE(editor->getSaveButton()->isEnabled());
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.allianceInfo.announce, "Gather at dawn");
    EXPECT_TRUE(posts.names.empty());

    editor->onSaveClick();
    // The field changes while the save is under way. The text that was sent must be stored, not
    // what the field holds when the answer comes.
    editor->getInputField()->setText("Changed meanwhile");
    editor->success(nullptr);
    EXPECT_EQ(HVRGlobalData::shared()->playerInfo.allianceInfo.announce, "March at noon");
    // The log is not cleared between the two attempts, so this one notice also shows that the
    // refused save posted none.
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kChangeAllianceAnnounce}));
    editor->release();
}

}  // namespace
