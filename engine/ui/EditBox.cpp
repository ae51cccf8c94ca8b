/*
 * Keeps a line of UTF-8 text typed through the input method and shows it, or a placeholder, as the
 * button's title. Text from setText and from typing meets in appendRun, which applies the length
 * limit, and refreshLabel then rebuilds the title from the stored state. A tap attaches the box
 * and opens the keyboard; a newline or leaving the tree detaches it and closes the keyboard.
 */
#include "ui/EditBox.h"

#include "base/Utf8.h"
#include "platform/Director.h"
#include "platform/GLView.h"
#include "ui/Scale9Sprite.h"

namespace engine {

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground) {
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox::~EditBox() {
    // Only the keyboard is closed here; the delegate isn't called from the destructor.
    if (isAttachedWithIME()) setKeyboardOpen(false);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground) {
    if (!normalBackground) return false;
    Label* label = Label::createWithSystemFont("", "", kDefaultFontSize);
    if (!initWithLabelAndBackgroundSprite(label, normalBackground)) return false;
    setZoomOnTouchDown(false);
    setAdjustBackgroundImage(false);
    setPreferredSize(size);
    refreshLabel();
    return true;
}

void EditBox::setText(const std::string& text) {
    // Emptied first so that appendRun counts the whole limit as free.
    _text.clear();
    appendRun(text);
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    _placeHolder = text;
    refreshLabel();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    setTitleTTFForState(fontName, State::NORMAL);
    setTitleTTFSizeForState(fontSize, State::NORMAL);
}

void EditBox::setFontColor(const Color3B& color) {
    _fontColor = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    _placeholderColor = color;
    refreshLabel();
}

void EditBox::setMaxLength(int maxLength) {
    _maxLength = maxLength;
    // Passes a copy, because setText clears _text before reading its argument and would otherwise
    // empty its own source.
    if (_maxLength > 0 && utf8CharacterCount(_text) > static_cast<size_t>(_maxLength)) setText(std::string(_text));
}

bool EditBox::attachWithIME() {
    // The keyboard opens only once the base class has accepted the attachment; detachWithIME
    // closes it on the same terms.
    if (!IMEDelegate::attachWithIME()) return false;
    setKeyboardOpen(true);
    return true;
}

bool EditBox::detachWithIME() {
    if (!IMEDelegate::detachWithIME()) return false;
    setKeyboardOpen(false);
    return true;
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // Judged before the base handler runs, while the pushed state is still as the touch left it.
    const bool tapped = isPushed() && isTouchInside(touch) && canReactToTouches();
    // Holds the box through the base handler and the attachment, either of which may run code that
    // drops it. isRunning is asked afterwards, since the box may have left the tree by then.
    retain();
    ControlButton::onTouchEnded(touch, event);
    if (tapped && !isAttachedWithIME() && isRunning()) attachWithIME();
    release();
}

void EditBox::onExit() {
    // Detaches before the base class leaves the tree, so the delegate hears the end of editing
    // first.
    if (isAttachedWithIME()) detachWithIME();
    ControlButton::onExit();
}

void EditBox::didAttachWithIME() {
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const char* text, size_t length) {
    if (!text || length == 0) return;
    const std::string typed(text, length);
    const size_t newline = typed.find('\n');
    // For "ab\ncd" only "ab" is added. Without a newline, substr takes the whole text; a lone
    // newline gives an empty run, which reports no change.
    const bool changed = appendRun(typed.substr(0, newline));
    if (changed) {
        refreshLabel();
        if (_delegate) _delegate->editBoxTextChanged(this, _text);
    }
    if (newline == std::string::npos) return;
    // The return key: what follows it is dropped.
    retain();
    detachWithIME();
    if (_delegate) _delegate->editBoxReturn(this);
    release();
}

void EditBox::deleteBackward() {
    if (_text.empty()) return;
    // Removes the last character's bytes together, so a multi-byte character isn't left half cut:
    // "a" followed by a two-byte character goes from 3 bytes to 1.
    _text.resize(_text.size() - utf8LastCharacterLength(_text));
    refreshLabel();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

bool EditBox::appendRun(const std::string& run) {
    if (run.empty()) return false;
    size_t room = run.size();
    if (_maxLength > 0) {
        size_t count = utf8CharacterCount(_text);
        size_t end = 0;
        // Walks whole sequences, counting characters while end counts bytes. With a limit of 5 and
        // 3 characters stored, "abcd" stops at end 2 and only "ab" is added. A malformed sequence
        // also counts as one character.
        while (end < run.size() && count < static_cast<size_t>(_maxLength)) {
            bool wellFormed = false;
            end += utf8SequenceAt(run.data() + end, run.size() - end, wellFormed);
            ++count;
        }
        room = end;
    }
    if (room == 0) return false;
    _text.append(run, 0, room);
    return true;
}

void EditBox::refreshLabel() {
    std::string shown = _text;
    // Counts characters, not bytes, so the number of stars matches what was typed. _text itself
    // stays unmasked and is what the delegate receives.
    if (!_text.empty() && _inputFlag == InputFlag::PASSWORD) shown.assign(utf8CharacterCount(_text), '*');
    const bool placeholder = _text.empty();
    setTitleForState(placeholder ? _placeHolder : shown, State::NORMAL);
    setTitleColorForState(placeholder ? _placeholderColor : _fontColor, State::NORMAL);
}

void EditBox::setKeyboardOpen(bool open) {
    if (GLView* view = Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(open);
}

}  // namespace engine
