#pragma once

#include <string>

#include "event/IMEDispatcher.h"
#include "scene/Label.h"

namespace engine {

class TextFieldTTF;

// Hears a text field's keyboard traffic and may take it over. Each answer true means "handled
// here": the field then leaves its own state as it is.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    // True refuses the attach (or detach).
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    // A piece of typed text without newlines, or a single "\n"; true: the field does not add it.
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, size_t length) {
        (void)sender, (void)text, (void)length;
        return false;
    }
    // The bytes of the last character, about to go; true: the field keeps it.
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deletedText, size_t length) {
        (void)sender, (void)deletedText, (void)length;
        return false;
    }
};

// A one-line system-font text field fed by the keyboard. It shows its placeholder while its text is
// empty. Typed text is offered to the delegate piece by piece: each run between newlines, then each
// newline on its own; a newline the delegate does not take detaches the field (the keyboard's
// "done") and drops what follows. Deleting takes off the last whole UTF-8 character (a byte that
// does not end a well-formed character goes alone). Attaching opens the window's keyboard,
// detaching closes it.
class TextFieldTTF : public Label, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextHAlignment hAlign, const std::string& fontName, float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    ~TextFieldTTF() override;

    // Not owned; may be null.
    void setDelegate(TextFieldDelegate* delegate) { _delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return _delegate; }

    // The text typed (not the placeholder).
    void setString(const std::string& text) override;
    const std::string& getString() const override { return _inputText; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeHolder; }
    // Characters of the text typed.
    size_t getCharCount() const { return _charCount; }

    bool attachWithIME() override;
    bool detachWithIME() override;

    std::string getDescription() const override { return "TextFieldTTF"; }

protected:
    TextFieldTTF() = default;

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, size_t length) override;
    void deleteBackward() override;
    const std::string& getContentText() override { return _inputText; }

private:
    // Adds a run without newlines; false when the delegate took it.
    void insertRun(const std::string& run);

    TextFieldDelegate* _delegate = nullptr;
    std::string _inputText;
    std::string _placeHolder;
    size_t _charCount = 0;
};

}  // namespace engine
