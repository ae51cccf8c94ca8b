#include <string>
#include <vector>

#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/HVRWidgetNotifications.h"
#include "support/DialogFixture.h"
#include "support/PostLog.h"
#include "support/TouchCounter.h"
#include "view/dialog/chat/ChatView.h"

using namespace engine;

namespace {

// The input field's posts with the integers they carry ("msg_input_text_event 3").
class InputLog : public PostLog {
public:
    InputLog() {
        for (const char* name : {notice::kInputTextEvent, notice::kInputAddLine, notice::kInputFieldOpen,
                                 notice::kInputFieldClose})
            observe(name);
    }
    std::vector<int> values(const std::string& name) const {
        std::vector<int> out;
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) out.push_back(numbers[i]);
        return out;
    }
    std::vector<int> numbers;

protected:
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        auto* value = dynamic_cast<Integer*>(object);
        numbers.push_back(value ? value->getValue() : 0);
    }
};

// A 200 x 40 field of font 20 (10 points a character; 18 fit on a line) at (100, 100), keyboard open.
class InputFieldTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        posts = new InputLog();
        field = make(1);
    }
    void TearDown() override {
        posts->release();
        DialogTest::TearDown();
    }
    HVRInputFieldMultiLine* make(int lines) {
        HVRInputFieldMultiLine* f = HVRInputFieldMultiLine::create(Size(200, 40), "missing_frame.png", 20);
        f->setLineNumber(lines);
        f->setPosition(100, 100);
        levelLayer(0)->addChild(f);
        f->openIME();
        return f;
    }
    static void type(const std::string& text) { IMEDispatcher::sharedDispatcher()->dispatchInsertText(text); }
    static void backspace(int times = 1) {
        for (int i = 0; i < times; ++i) IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (Label* label : field->getLineLabels()) texts.push_back(label->getString());
        return texts;
    }

    InputLog* posts = nullptr;
    HVRInputFieldMultiLine* field = nullptr;
};

using Texts = std::vector<std::string>;
using Ints = std::vector<int>;

}  // namespace

TEST_F(InputFieldTest, APasteBeyondTheMaximumStopsAtIt) {
    field->setMaxChars(10);
    type("abcdefghijklmno");
    EXPECT_EQ(field->getText(), "abcdefghij");
    EXPECT_EQ(posts->values(notice::kInputTextEvent), (Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(field->getHiddenField()->getString(), "abcdefghij");  // the hidden field mirrors the text
}

TEST_F(InputFieldTest, CutsFallOnWholeCharacters) {
    const struct {
        int maxChars;
        bool countBytes;
        std::string pasted;
        std::string kept;
    } cases[] = {
        {3, false, "日本語です", "日本語"},
        // Bytes: refused once the text holds the maximum, never inside a character.
        {7, true, "日本語です", "日本語"},
        {4, true, "aé日", "aé日"},
        // Broken bytes are no characters and are dropped.
        {0, false, "a\xe6\x97\xff" "b", "ab"},
    };
    for (const auto& c : cases) {
        field->setMaxChars(c.maxChars);
        field->setcalCharLen(c.countBytes);
        field->setText(c.pasted);
        EXPECT_EQ(field->getText(), c.kept) << c.pasted;
    }
    // One insertion is considered up to 999 bytes, cut before a character that would cross it.
    field->setMaxChars(0);
    field->setcalCharLen(false);
    field->setText(std::string(998, 'a') + "é");
    EXPECT_EQ(field->getText(), std::string(998, 'a'));
}

TEST_F(InputFieldTest, EnterStartsOneLineAndASecondInARowIsRefused) {
    field->setShowLineNum(4);
    type("ab\n\n\ncd");
    EXPECT_EQ(field->getText(), "ab\ncd");
    EXPECT_EQ(field->getCompletedLines(), (Texts{"ab"}));
    EXPECT_EQ(field->getCurrentLine(), "\ncd");
    EXPECT_EQ(shown(), (Texts{"cd", "ab"}));  // the leading newline is not shown

    // One insertion stops at its first refusal; typing goes on after a refused Enter.
    field->setOnlySingleLine(true);
    field->setText("x\ny");
    EXPECT_EQ(field->getText(), "x");
    type("\ny");
    EXPECT_EQ(field->getText(), "xy");
}

TEST_F(InputFieldTest, LinesWrapAtTheLastSpaceOrBetweenCharacters) {
    field->setShowLineNum(4);
    type("hello brave new world");  // 21 characters: "world" goes down
    EXPECT_EQ(field->getCompletedLines(), (Texts{"hello brave new "}));
    EXPECT_EQ(field->getCurrentLine(), "world");
    EXPECT_EQ(shown(), (Texts{"world", "hello brave new "}));

    // Deleting joins the wrapped line back as soon as both fit on one line.
    backspace(2);
    EXPECT_EQ(field->getCurrentLine(), "wor");
    backspace();
    EXPECT_EQ(field->getCompletedLines(), (Texts{}));
    EXPECT_EQ(field->getCurrentLine(), "hello brave new wo");
    EXPECT_EQ(posts->values(notice::kInputTextEvent).back(), 18);
    EXPECT_EQ(field->getLineNumber(), 1);

    // A word longer than the field breaks between characters; the cursor follows the current line.
    field->setText(std::string(25, 'x'));
    EXPECT_EQ(field->getCompletedLines(), (Texts{std::string(18, 'x')}));
    EXPECT_EQ(field->getCurrentLine(), std::string(7, 'x'));
    EXPECT_EQ(field->getCursor()->getPosition(), Vec2(7 * 10 + 10, field->getCurrentLabel()->getPositionY() + 4));
}

TEST_F(InputFieldTest, TheFieldGrowsToItsShowLineCountThenScrolls) {
    field->setShowLineNum(3);
    const std::string line(18, 'y');
    type(line + "\n" + line + "\n" + line);
    EXPECT_EQ(field->getLineNumber(), 3);
    EXPECT_FLOAT_EQ(field->getContentSize().height, 120);
    EXPECT_EQ(posts->values(notice::kInputAddLine), (Ints{40, 40}));
    EXPECT_EQ(shown(), (Texts{line, line, line}));

    type("\nzz");  // a fourth line: the height stays, the oldest line scrolls out of view
    EXPECT_EQ(field->getLineNumber(), 3);
    EXPECT_EQ(shown(), (Texts{"zz", line, line}));
    EXPECT_EQ(field->getCurrentLabel(), field->getLineLabels().front());

    backspace(3 + 19 + 19);  // back to the first line: shrinks again, never below one line
    EXPECT_EQ(field->getText(), line);
    EXPECT_EQ(field->getLineNumber(), 1);
    EXPECT_FLOAT_EQ(field->getContentSize().height, 40);
    EXPECT_EQ(posts->values(notice::kInputAddLine), (Ints{40, 40, -40, -40}));
    EXPECT_EQ(shown(), (Texts{line}));
}

TEST_F(InputFieldTest, ATapOutsideClosesTheKeyboardAndGoesNoFurther) {
    TouchCounter* below = TouchCounter::create();
    levelLayer(0)->addChild(below, -1);
    ASSERT_TRUE(field->getIsEditing());
    view()->tap({500, 700});
    EXPECT_FALSE(field->getIsEditing());
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
    EXPECT_EQ(below->began, 0);
    view()->tap({500, 700});  // closed already: the tap goes on
    EXPECT_EQ(below->began, 1);

    // A tap on the field opens it with the default text, which never replaces what was typed.
    field->setDefaultText("home");
    view()->tap({150, 120});
    EXPECT_TRUE(field->getIsEditing());
    EXPECT_EQ(field->getText(), "home");
    type("!");
    view()->tap({150, 120});
    EXPECT_EQ(field->getText(), "home!");

    // A disabled field closes the keyboard and lets the tap go.
    field->setEnabled(false);
    view()->tap({150, 120});
    EXPECT_FALSE(field->getIsEditing());
    EXPECT_EQ(below->began, 2);
}

TEST_F(InputFieldTest, TheKeyboardLiftsTheSceneOrTheDialogLevel) {
    field->closeIME();
    field->setMoveFlag(true);
    Node* running = Director::getInstance()->getRunningScene();
    field->openIME();
    EXPECT_FLOAT_EQ(running->getPositionY(), 852 * 0.5f - 30);
    field->closeIME();
    EXPECT_FLOAT_EQ(running->getPositionY(), 0);
    EXPECT_EQ(posts->count(notice::kInputFieldOpen) + posts->count(notice::kInputFieldClose), 0);

    // The keyboard covers the field (at y 100) up to 300: lifted by the difference.
    field->setAddH(0);
    field->openIME();
    IMEKeyboardNotificationInfo info;
    info.end = Rect(0, 0, 640, 300);
    IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
    EXPECT_FLOAT_EQ(running->getPositionY(), 200);
    IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
    EXPECT_FLOAT_EQ(running->getPositionY(), 0);
    field->closeIME();

    // With a dialog open the dialog level moves and the owner hears of it.
    HVRBaseDialog* dialog = ChatView::create();
    dialogs()->addDialog(dialog, false, false);
    field->setAddH(-1);
    field->openIME();
    EXPECT_FLOAT_EQ(levelLayer(2)->getPositionY(), 852 * 0.5f - 30);
    EXPECT_FLOAT_EQ(running->getPositionY(), 0);
    field->closeIME();
    EXPECT_FLOAT_EQ(levelLayer(2)->getPositionY(), 0);
    EXPECT_EQ(posts->count(notice::kInputFieldOpen), 1);
    EXPECT_EQ(posts->count(notice::kInputFieldClose), 1);
}

TEST_F(InputFieldTest, PlaceholderBackgroundAndLeavingTheScene) {
    field->closeIME();
    field->setPlaceHolder("\nName");
    EXPECT_EQ(field->getLineLabels().back()->getString(), "Name");
    EXPECT_EQ(field->getText(), "");
    field->openIME();  // the placeholder goes when typing starts
    EXPECT_EQ(field->getLineLabels().back()->getString(), "");

    field->changeBG("still_missing.png");  // nothing to take: unchanged
    EXPECT_EQ(field->getBackground()->getContentSize(), Size(200, 40));
    field->setEnabled(false);
    EXPECT_EQ(field->getBackground()->getColor(), Color3B::GRAY);

    field->removeFromParent();  // leaving detaches the keyboard
    EXPECT_FALSE(IMEDispatcher::sharedDispatcher()->isAnyDelegateAttachedWithIME());
}
