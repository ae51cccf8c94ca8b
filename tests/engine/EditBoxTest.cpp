/*
 * Drives an edit box as a player would: taps enter through the view and text through the IME
 * dispatcher, and the outcome is read from the delegate's log, the box's text and its label. SetUp
 * puts one box in the scene and points it at the logging delegate, so a test can compare a whole
 * sequence of callbacks, order included. Typed text reaches the box only while it is attached, so
 * the typing tests attach it first, by a tap or directly.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

struct BoxLog : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox* box) override { log.push_back("end " + box->getText()); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    void editBoxReturn(EditBox* box) override {
        // The log line comes before onReturn, which may take the box out of the scene; the box is
        // not read after that.
        log.push_back("return " + box->getText());
        if (onReturn) onReturn(box);
    }
    Log log;
    std::function<void(EditBox*)> onReturn;
};

// A 120 x 40 box centred at (200, 300): x 140..260, y 280..320.
class EditBoxTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        box = EditBox::create(Size(120, 40), Scale9Sprite::create());
        box->setPosition(200, 300);
        box->setDelegate(&delegate);
        scene()->addChild(box);
    }
    void tap(const Vec2& point) {
        view()->touchBegan(1, point);
        view()->touchEnded(1, point);
    }
    void type(const std::string& text) { IMEDispatcher::sharedDispatcher()->dispatchInsertText(text); }
    std::string shown() const { return box->getTextLabel()->getString(); }

    EditBox* box = nullptr;
    // The box is handed a pointer to this, so it lives in the fixture and outlasts the test body.
    BoxLog delegate;
};

}  // namespace

TEST_F(EditBoxTest, TapOpensTheKeyboardAndReturnEndsTheEditing) {
    box->setMaxLength(12);
    type("5");  // not attached yet: nothing
    EXPECT_TRUE(delegate.log.empty());

    tap({400, 300});
    EXPECT_FALSE(box->isAttachedWithIME());
    tap({200, 300});
    EXPECT_TRUE(box->isAttachedWithIME());
    EXPECT_TRUE(view()->isIMEKeyboardOpen());

    type("12a,34");
    IMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    // The newline ends the editing: the 4 before it is inserted, the word after it is dropped, and
    // the delegate hears the end before the return.
    type("4\nignored");
    EXPECT_EQ(delegate.log, (Log{"begin", "changed 12a,34", "changed 12a,3", "changed 12a,34", "end 12a,34",
                                 "return 12a,34"}));
    EXPECT_FALSE(box->isAttachedWithIME());
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
    EXPECT_EQ(shown(), "12a,34");
}

TEST_F(EditBoxTest, TheLengthLimitKeepsWholeCharacters) {
    struct Case {
        int limit;
        std::string typed;
        std::string kept;
    };
    // The third literal is split before b because a hex escape takes in all hex digits that follow
    // it, and b is one.
    const Case cases[] = {
        {4, "123456", "1234"},
        {0, "123456", "123456"},       // no limit
        {3, "a\xC3\xA9\xE2\x82\xAC" "b", "a\xC3\xA9\xE2\x82\xAC"},  // three characters, six bytes
        {2, "\xFF\xFFx", "\xFF\xFF"},  // bytes that start no character count one each
    };
    for (const Case& c : cases) {
        box->setText("");
        box->setMaxLength(c.limit);
        box->attachWithIME();
        type(c.typed);
        box->detachWithIME();
        EXPECT_EQ(box->getText(), c.kept) << c.limit << " " << c.typed;
    }
    // A text set by code is cut too, and reports nothing; so is a shorter limit.
    delegate.log.clear();
    box->setMaxLength(12);
    box->setText("1234567890123456");
    EXPECT_EQ(box->getText(), "123456789012");
    box->setMaxLength(5);
    EXPECT_EQ(box->getText(), "12345");
    EXPECT_TRUE(delegate.log.empty());
}

TEST_F(EditBoxTest, PlaceholderAndPasswordShowInTheLabel) {
    box->setPlaceHolder("count");
    box->setFontColor(Color3B(221, 221, 221));
    EXPECT_EQ(shown(), "count");
    box->setText("ab\xC3\xA9");
    EXPECT_EQ(shown(), "ab\xC3\xA9");
    EXPECT_EQ(box->getTextLabel()->getColor(), Color3B(221, 221, 221));
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    EXPECT_EQ(shown(), "***");
    EXPECT_EQ(box->getContentSize(), Size(120, 40));
}

TEST_F(EditBoxTest, ABoxRemovedByItsReturnOrWhileEditingIsSafe) {
    box->attachWithIME();
    // Takes the box away while the code that called the delegate is still running; afterwards the
    // test looks only at the log and the dispatcher, not at the box.
    delegate.onReturn = [](EditBox* b) { b->removeFromParent(); };
    type("7\n");
    EXPECT_EQ(delegate.log.back(), "return 7");
    EXPECT_FALSE(IMEDispatcher::sharedDispatcher()->isAnyDelegateAttachedWithIME());

    auto* other = EditBox::create(Size(50, 20), Scale9Sprite::create());
    scene()->addChild(other);
    other->attachWithIME();
    other->removeFromParent();  // leaving the tree ends the editing
    EXPECT_FALSE(IMEDispatcher::sharedDispatcher()->isAnyDelegateAttachedWithIME());
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
    EXPECT_EQ(EditBox::create(Size(1, 1), nullptr), nullptr);
}
