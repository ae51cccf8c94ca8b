/*
 * Drives text entry through the shared IMEDispatcher and checks what reaches the text fields,
 * their delegates and plain keyboard listeners. A typical test attaches a field, dispatches
 * inserts or deletes as a keyboard would, then compares the field's string with the calls its
 * FieldLog recorded, in order. The flags in FieldLog are the answers it gives back, so a test
 * flips one between two steps to change what the field may do next.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records what a text field tells it; refuses what it is told to.
struct FieldLog : TextFieldDelegate {
    // Returning true vetoes the attach; the default false lets it go ahead. The call is logged
    // either way.
    bool onTextFieldAttachWithIME(TextFieldTTF*) override {
        log.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override {
        log.push_back("detach");
        return refuseDetach;
    }
    // The piece is built from pointer and length, so the text need not end at a terminator. Only a
    // lone newline can be claimed by returning true; for other text the answer is false and the
    // field inserts it.
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, size_t length) override {
        std::string piece(text, length);
        log.push_back("insert " + (piece == "\n" ? std::string("NL") : piece));
        return piece == "\n" ? takeNewline : false;
    }
    // The length is in bytes, not characters, and returning true keeps the character in the field.
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t length) override {
        log.push_back("delete " + std::to_string(length));
        return keepOnDelete;
    }
    std::vector<std::string> log;
    bool refuseAttach = false;
    bool refuseDetach = false;
    bool takeNewline = false;
    bool keepOnDelete = false;
};

// A plain keyboard listener that logs what the keyboard says.
struct KeyboardLog : IMEDelegate {
    void keyboardWillShow(IMEKeyboardNotificationInfo& info) override { log.push_back("will show " + top(info)); }
    void keyboardDidShow(IMEKeyboardNotificationInfo& info) override { log.push_back("did show " + top(info)); }
    void keyboardWillHide(IMEKeyboardNotificationInfo&) override { log.push_back("will hide"); }
    void keyboardDidHide(IMEKeyboardNotificationInfo&) override { log.push_back("did hide"); }
    // The rect's upper edge cut to an int: an end of Rect(0, 0, 640, 300) logs as 300.
    static std::string top(const IMEKeyboardNotificationInfo& info) {
        return std::to_string(static_cast<int>(info.end.getMaxY()));
    }
    std::vector<std::string> log;
};

class IMETest : public EngineTest {
protected:
    IMEDispatcher* ime() const { return IMEDispatcher::sharedDispatcher(); }
    // The scene's reference keeps the field alive across frames, so the returned pointer holds
    // until the field is removed from its parent.
    TextFieldTTF* field(FieldLog* delegate) {
        TextFieldTTF* f = TextFieldTTF::textFieldWithPlaceHolder("name", "Helvetica", 20);
        f->setDelegate(delegate);
        scene()->addChild(f);
        return f;
    }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(IMETest, OnlyTheAttachedFieldGetsTextAndTheKeyboardFollows) {
    FieldLog logA, logB;
    TextFieldTTF* a = field(&logA);
    TextFieldTTF* b = field(&logB);
    ime()->dispatchInsertText("lost");  // nobody attached
    EXPECT_EQ(a->getString(), "");
    // The qualified call reads the text the label draws, while the field's own getString() gives
    // only what was entered.
    EXPECT_EQ(a->Label::getString(), "name");  // the placeholder shows

    ASSERT_TRUE(a->attachWithIME());
    EXPECT_TRUE(view()->isIMEKeyboardOpen());
    ime()->dispatchInsertText("héllo");
    EXPECT_EQ(a->getString(), "héllo");
    // Characters are counted, not bytes: é takes two bytes in UTF-8, so these 6 bytes count as 5.
    EXPECT_EQ(a->getCharCount(), 5u);
    EXPECT_EQ(ime()->getContentText(), "héllo");

    // Attaching the other field detaches the first.
    ASSERT_TRUE(b->attachWithIME());
    EXPECT_FALSE(a->isAttachedWithIME());
    ime()->dispatchInsertText("x");
    EXPECT_EQ(b->getString(), "x");
    EXPECT_EQ(a->getString(), "héllo");
    // Neither "lost" nor "x" appears, so the delegate hears of text only while its own field is
    // attached.
    EXPECT_EQ(logA.log, (Log{"attach", "insert héllo", "detach"}));

    ASSERT_TRUE(b->detachWithIME());
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
    EXPECT_FALSE(b->detachWithIME());  // not attached any more
}

TEST_F(IMETest, RefusalsAreKept) {
    FieldLog log;
    TextFieldTTF* f = field(&log);
    log.refuseAttach = true;
    EXPECT_FALSE(f->attachWithIME());
    EXPECT_FALSE(view()->isIMEKeyboardOpen());
    log.refuseAttach = false;
    ASSERT_TRUE(f->attachWithIME());
    log.refuseDetach = true;
    EXPECT_FALSE(f->detachWithIME());
    EXPECT_TRUE(f->isAttachedWithIME());
    // A field that will not let go also keeps another from attaching.
    FieldLog other;
    // Attaching needs the current holder to detach first, and refuseDetach is still set on it.
    EXPECT_FALSE(field(&other)->attachWithIME());
    EXPECT_TRUE(f->isAttachedWithIME());
}

TEST_F(IMETest, NewlinesAreOfferedOnTheirOwnAndEndTheInputUnlessTaken) {
    FieldLog log;
    TextFieldTTF* f = field(&log);
    ASSERT_TRUE(f->attachWithIME());
    log.takeNewline = true;
    // The text is split at each newline, giving "ab", NL, NL, "cd"; no empty piece is offered
    // between the two newlines.
    ime()->dispatchInsertText("ab\n\ncd");
    EXPECT_EQ(log.log, (Log{"attach", "insert ab", "insert NL", "insert NL", "insert cd"}));
    EXPECT_EQ(f->getString(), "abcd");  // taken newlines are the delegate's

    // Not taken: the keyboard's "done" detaches and what follows is dropped.
    log.log.clear();
    log.takeNewline = false;
    // "e" goes in before the newline is offered, which turns "abcd" into "abcde"; "f" comes after
    // the detach and never reaches the delegate.
    ime()->dispatchInsertText("e\nf");
    EXPECT_EQ(log.log, (Log{"insert e", "insert NL", "detach"}));
    EXPECT_EQ(f->getString(), "abcde");
    EXPECT_FALSE(f->isAttachedWithIME());
}

TEST_F(IMETest, DeleteTakesTheLastWholeCharacter) {
    FieldLog log;
    TextFieldTTF* f = field(&log);
    ASSERT_TRUE(f->attachWithIME());
    // "a", a 3-byte character, a 4-byte character, then a stray continuation byte.
    f->setString("a\xe4\xb8\xad\xf0\x9f\x98\x80\x80");
    // Nine bytes come off the end as 1, 4, 3 and 1. The stray byte goes alone because the
    // four-byte character before it is already complete.
    const struct {
        size_t deleted;
        std::string left;
    } steps[] = {{1, "a\xe4\xb8\xad\xf0\x9f\x98\x80"}, {4, "a\xe4\xb8\xad"}, {3, "a"}, {1, ""}};
    for (const auto& step : steps) {
        log.log.clear();
        ime()->dispatchDeleteBackward();
        EXPECT_EQ(log.log, (Log{"delete " + std::to_string(step.deleted)}));
        EXPECT_EQ(f->getString(), step.left);
    }
    // With the last character gone the placeholder is drawn again.
    EXPECT_EQ(f->Label::getString(), "name");
    log.log.clear();
    ime()->dispatchDeleteBackward();  // nothing left: the delegate is not asked
    EXPECT_TRUE(log.log.empty());

    // The delegate may keep the character.
    f->setString("xy");
    log.keepOnDelete = true;
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(f->getString(), "xy");
}

TEST_F(IMETest, KeyboardShowAndHideReachEveryDelegateUntilItGoes) {
    // Constructing a listener is enough for the dispatcher to reach it; no call here registers it.
    KeyboardLog first;
    auto* second = new KeyboardLog();
    IMEKeyboardNotificationInfo info;
    info.end = Rect(0, 0, 640, 300);
    ime()->dispatchKeyboardWillShow(info);
    ime()->dispatchKeyboardDidShow(info);
    EXPECT_EQ(first.log, (Log{"will show 300", "did show 300"}));
    EXPECT_EQ(second->log, first.log);

    delete second;  // leaves the dispatcher
    ime()->dispatchKeyboardWillHide(info);
    ime()->dispatchKeyboardDidHide(info);
    EXPECT_EQ(first.log.back(), "did hide");

    // An attached field that goes leaves nobody attached.
    FieldLog log;
    TextFieldTTF* f = field(&log);
    ASSERT_TRUE(f->attachWithIME());
    f->removeFromParent();
    step();  // the last reference goes with the frame's pool
    EXPECT_FALSE(ime()->isAnyDelegateAttachedWithIME());
    // The field is destroyed by now and f dangles, so this text must be dropped without touching
    // it.
    ime()->dispatchInsertText("x");
}
