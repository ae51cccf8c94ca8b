#include "ui/TextFieldTTF.h"

#include "base/Utf8.h"
#include "platform/Director.h"
#include "platform/GLView.h"

namespace engine {

namespace {

void setKeyboardOpen(bool open) {
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(open);
}

}  // namespace

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment hAlign, const std::string& fontName,
                                                     float fontSize) {
    auto* field = new TextFieldTTF();
    if (!field->initWithSystemFont(placeholder, fontName, fontSize, dimensions, hAlign, TextVAlignment::TOP)) {
        delete field;
        return nullptr;
    }
    field->_placeHolder = placeholder;
    field->autorelease();
    return field;
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeholder, Size::ZERO, TextHAlignment::LEFT, fontName, fontSize);
}

TextFieldTTF::~TextFieldTTF() {
    if (isAttachedWithIME()) setKeyboardOpen(false);
}

void TextFieldTTF::setString(const std::string& text) {
    _inputText = text;
    _charCount = utf8CharacterCount(text);
    Label::setString(_inputText.empty() ? _placeHolder : _inputText);
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
    _placeHolder = text;
    if (_inputText.empty()) Label::setString(_placeHolder);
}

bool TextFieldTTF::attachWithIME() {
    if (!IMEDelegate::attachWithIME()) return false;
    setKeyboardOpen(true);
    return true;
}

bool TextFieldTTF::detachWithIME() {
    if (!IMEDelegate::detachWithIME()) return false;
    setKeyboardOpen(false);
    return true;
}

bool TextFieldTTF::canAttachWithIME() { return !_delegate || !_delegate->onTextFieldAttachWithIME(this); }

bool TextFieldTTF::canDetachWithIME() { return !_delegate || !_delegate->onTextFieldDetachWithIME(this); }

void TextFieldTTF::insertRun(const std::string& run) {
    if (run.empty()) return;
    if (_delegate && _delegate->onTextFieldInsertText(this, run.data(), run.size())) return;
    setString(_inputText + run);
}

void TextFieldTTF::insertText(const char* text, size_t length) {
    if (!text || length == 0) return;
    const std::string typed(text, length);
    size_t from = 0;
    while (from <= typed.size()) {
        const size_t newline = typed.find('\n', from);
        insertRun(typed.substr(from, newline == std::string::npos ? std::string::npos : newline - from));
        if (newline == std::string::npos) return;
        if (!_delegate || !_delegate->onTextFieldInsertText(this, "\n", 1)) {
            detachWithIME();
            return;
        }
        from = newline + 1;
    }
}

void TextFieldTTF::deleteBackward() {
    if (_inputText.empty()) return;
    const size_t length = utf8LastCharacterLength(_inputText);
    const size_t keep = _inputText.size() - length;
    if (_delegate && _delegate->onTextFieldDeleteBackward(this, _inputText.data() + keep, length)) return;
    setString(_inputText.substr(0, keep));
}

}  // namespace engine
