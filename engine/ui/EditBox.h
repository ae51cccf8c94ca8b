#pragma once

#include <string>

#include "event/IMEDispatcher.h"
#include "ui/ControlButton.h"

namespace engine {

class EditBox;

// Hears an edit box's editing: its start, every change of its text by typing, its end and the
// keyboard's return key.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) { (void)editBox, (void)text; }
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

// A one-line text entry on a nine-patch background: a tap inside attaches it to the keyboard
// (editing begins, the window's keyboard opens); typed text is appended up to the length limit and
// reported as a text change; a newline (the keyboard's return key) ends the editing: the box
// detaches, then tells the end and the return. The input mode and return type are what the
// keyboard would be asked to show; the box itself takes every character typed. A text set by code
// reports nothing.
class EditBox : public ControlButton, public IMEDelegate {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

    static constexpr float kDefaultFontSize = 24;

    // Null when the background is null.
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground);
    ~EditBox() override;

    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground);

    // Not owned; may be null.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // Cut to the length limit (whole characters).
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setFont(const std::string& fontName, float fontSize);
    void setFontColor(const Color3B& color);
    const Color3B& getFontColor() const { return _fontColor; }
    void setPlaceholderFontColor(const Color3B& color);

    // Characters; 0 or below: no limit. A shorter limit cuts the text at once.
    void setMaxLength(int maxLength);
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) {
        _inputFlag = flag;
        refreshLabel();
    }
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    // The label showing the text (or the placeholder): the button's title; a password shows one
    // "*" per character.
    Label* getTextLabel() const { return getTitleLabelForState(State::NORMAL); }

    bool attachWithIME() override;
    bool detachWithIME() override;

    void onTouchEnded(Touch* touch, Event* event) override;
    // Leaving the running tree ends the editing (without a return).
    void onExit() override;

    std::string getDescription() const override { return "EditBox"; }

protected:
    EditBox() = default;

    bool canAttachWithIME() override { return true; }
    void didAttachWithIME() override;
    bool canDetachWithIME() override { return true; }
    void didDetachWithIME() override;
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() override { return _text; }

private:
    void refreshLabel();
    void setKeyboardOpen(bool open);
    // Adds a run without newlines, within the limit; true when the text changed.
    bool appendRun(const std::string& run);

    EditBoxDelegate* _delegate = nullptr;
    std::string _text;
    std::string _placeHolder;
    Color3B _fontColor = Color3B::WHITE;
    Color3B _placeholderColor = Color3B::GRAY;
    int _maxLength = 0;
    InputMode _inputMode = InputMode::SINGLE_LINE;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
};

}  // namespace engine
