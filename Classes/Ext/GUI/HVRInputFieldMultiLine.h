#pragma once

#include <climits>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTouchSwitch.h"

// The text input of the screens where the player types (chat lines, mails, names). A hidden engine
// text field receives the keyboard and mirrors the whole text; the widget draws the text itself on
// a stack of line labels (index 0 at the bottom): it wraps at the last space that fits (a word
// longer than the field breaks between characters), grows and shrinks by whole lines between its
// base line count and its show line count, scrolls the oldest lines out of view beyond that,
// blinks a cursor after the current line, enforces a maximum length (characters, or bytes), never
// holds two newlines in a row, and lifts the screen while the keyboard covers it.
//
// Posts (HVRWidgetNotifications.h): kInputTextEvent after each insertion (the length before it)
// and deletion (the character count after it); kInputAddLine with the height added or removed by a
// line; kInputFieldOpen / kInputFieldClose when it lifts or lowers the dialog level. Main thread only.
class HVRInputFieldMultiLine : public engine::Layer, public engine::TextFieldDelegate, public engine::IMEDelegate {
public:
    static constexpr const char* kFontName = "Helvetica";
    static constexpr int kHiddenFieldTag = 1;
    static constexpr float kTextInset = 10;        ///< of the labels and the hidden field from the left edge
    static constexpr size_t kMaxInsertBytes = 999; ///< of one insertion; longer text is cut at a character

    static HVRInputFieldMultiLine* create(const engine::Size& size, const std::string& backgroundFrameName,
                                          int fontSize);
    ~HVRInputFieldMultiLine() override;

    // Whether a dialog is open, and then in `level` the node the keyboard lifts instead of the
    // running scene (null: none). The dialog controller sets the answer when it is made; without
    // one no dialog is open.
    using DialogLevel = bool (*)(engine::Node*& level);
    static void setDialogLevel(DialogLevel answer) { s_dialogLevel = answer; }

    // n empty line labels (the current one at the top) and the cursor; n is also the base line count,
    // and the show line count while that is 0.
    virtual void setLineNumber(int n);
    int getLineNumber() const { return m_lineNumber; }

    void setShowLineNum(int n) { m_showLineCount = n; }
    int getShowLineNum() const { return m_showLineCount; }
    // 0 or less: no limit when counting characters.
    void setMaxChars(int n) { m_maxChars = n; }
    int getMaxChars() const { return m_maxChars; }
    virtual void setMoveFlag(bool move) { m_moveFlag = move; }
    bool getMoveFlag() const { return m_moveFlag; }
    // The maximum counts bytes instead of characters.
    virtual void setcalCharLen(bool countBytes) { m_countBytes = countBytes; }
    bool getcalCharLen() const { return m_countBytes; }
    virtual void setOnlySingleLine(bool single) { m_onlySingleLine = single; }
    bool getOnlySingleLine() const { return m_onlySingleLine; }
    // How far openIME lifts the screen; -1: half the window height minus 30.
    void setAddH(int height) { m_liftHeight = height; }
    int getAddH() const { return m_liftHeight; }
    // Shown (as typed) when the field is touched.
    void setDefaultText(const std::string& text) { m_defaultText = text; }
    const std::string& getDefaultText() const { return m_defaultText; }
    void setTestId(int id) { m_testId = id; }
    int getTestId() const { return m_testId; }
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    int getTouchPriority() const { return m_touchPriority; }

    std::string getText() const { return m_wholeText; }
    bool getIsEditing() const { return m_editing; }
    bool getEnabled() const { return m_enabled; }
    // Clears everything, then inserts the text as if typed (every input rule applies).
    void setText(const std::string& text);
    // Shown on the top label until typing starts; not part of the text.
    void setPlaceHolder(const std::string& text);
    // Disabled fields are tinted grey and close the keyboard when touched.
    void setEnabled(bool enabled);
    void setFontColor(const engine::Color3B& color);
    void setBgVisible(bool visible);
    // Nothing when the frame is not in the sprite-frame cache.
    void changeBG(const std::string& frameName);
    void resize(const engine::Size& size);
    void addTargetedDelegate() { m_touch.setEnabled(true); }
    void setSwallowsTouches(bool swallow) { m_touch.setSwallows(swallow); }
    bool isSwallowsTouches() const { return m_touch.isSwallows(); }

    void openIME();
    void closeIME();

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onExit() override;

    // --- for tests and owners ---
    const std::vector<engine::Label*>& getLineLabels() const { return m_lineLabels; }
    engine::Label* getCurrentLabel() const { return m_currentLabel; }
    engine::Sprite* getCursor() const { return m_cursor; }
    engine::TextFieldTTF* getHiddenField() const { return m_hiddenField; }
    engine::Scale9Sprite* getBackground() const { return m_background; }
    const std::vector<std::string>& getCompletedLines() const { return m_completedLines; }
    const std::string& getCurrentLine() const { return m_currentLine; }
    float getLift() const { return m_lift; }

    std::string getDescription() const override { return "HVRInputFieldMultiLine"; }

protected:
    HVRInputFieldMultiLine();
    bool initWithSize(const engine::Size& size, const std::string& backgroundFrameName, int fontSize);

    // --- the hidden field's delegate ---
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, size_t length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deletedText, size_t length) override;

    // --- the keyboard ---
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;

private:
    // Whether one more character may go in.
    bool accepts(const std::string& character) const;
    void insertCharacter(const std::string& character);
    void deleteBytes(size_t length);
    void layOut();
    void growLine();
    void shrinkLine();
    void placeCursor();
    void buildCursor();
    engine::Label* makeLineLabel(float y);
    float textWidth(const std::string& text) const;
    float wrapWidth() const { return getContentSize().width - 20; }
    // The node the keyboard lifts: the running scene, or the dialog level while a dialog is open.
    engine::Node* liftedNode(bool& dialogOpen) const;
    void raise(float lift);
    void lower();

    static inline DialogLevel s_dialogLevel = nullptr;

    int m_testId = 0;
    bool m_moveFlag = false;
    std::string m_defaultText;
    bool m_countBytes = false;
    bool m_onlySingleLine = false;
    bool m_enabled = true;
    int m_lineNumber = 0;
    int m_touchPriority = -1000;  ///< kept for the owner
    bool m_editing = false;
    int m_baseLineCount = 0;
    int m_maxChars = INT_MAX;
    int m_showLineCount = 0;
    float m_lift = 0;
    engine::Sprite* m_cursor = nullptr;              ///< child
    engine::TextFieldTTF* m_hiddenField = nullptr;   ///< child
    engine::Scale9Sprite* m_background = nullptr;    ///< child
    int m_fontSize = 0;
    std::string m_currentLine;
    std::vector<std::string> m_completedLines;  ///< oldest first
    std::vector<engine::Label*> m_lineLabels;   ///< children; index 0 at the bottom
    engine::Label* m_currentLabel = nullptr;    ///< one of m_lineLabels
    int m_liftHeight = -1;
    std::string m_wholeText;
    HVRTouchSwitch m_touch;
};
