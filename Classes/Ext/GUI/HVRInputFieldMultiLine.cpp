/*
 * Turns keyboard input into lines of text and draws them on a stack of labels. Each accepted
 * character goes through insertCharacter(), which updates the whole text, the completed lines and
 * the current line; deleteBytes() undoes this from the end. Both then call layOut(), which picks
 * the labels and the field's height, and placeCursor(), which needs the labels already filled. The
 * completed lines followed by the current line always spell the whole text, and wrapping and
 * deleting depend on that. setLineNumber() has to run before anything is visible, since it makes
 * the labels and the cursor's picture.
 */
#include "Ext/GUI/HVRInputFieldMultiLine.h"

#include <algorithm>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRUtf8Utils.h"
#include "Ext/HVRWidgetNotifications.h"

using namespace engine;

namespace {

constexpr float kBackgroundInset = 15;
constexpr float kCursorWidth = 4;
constexpr float kCursorRaise = 4;

void post(const char* name, int value) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, Integer::create(value));
}

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

// A label shows its text without a leading newline (the newline of an Enter begins a line).
void show(Label* label, const std::string& text) {
    if (!label) return;
    label->setString(!text.empty() && text[0] == '\n' ? text.substr(1) : text);
}

}  // namespace

HVRInputFieldMultiLine::HVRInputFieldMultiLine()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) {
          listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
      }) {}

HVRInputFieldMultiLine::~HVRInputFieldMultiLine() {
    // The delegate is cleared first, so that detaching cannot call back into an object that is
    // being destroyed. The field is null when initWithSize() failed before making it.
    if (m_hiddenField) {
        m_hiddenField->setDelegate(nullptr);
        m_hiddenField->detachWithIME();
    }
}

HVRInputFieldMultiLine* HVRInputFieldMultiLine::create(const Size& size, const std::string& backgroundFrameName,
                                                       int fontSize) {
    auto* field = new HVRInputFieldMultiLine();
    return autoreleasedOrNull(field, field->initWithSize(size, backgroundFrameName, fontSize));
}

bool HVRInputFieldMultiLine::initWithSize(const Size& size, const std::string& backgroundFrameName, int fontSize) {
    if (!Layer::init()) return false;
    setContentSize(size);
    m_fontSize = fontSize;
    m_touch.setEnabled(true);

    m_background = Scale9Sprite::createWithSpriteFrameName(backgroundFrameName);
    if (!m_background) m_background = Scale9Sprite::create();  // a missing picture leaves an empty one
    m_background->setInsetLeft(kBackgroundInset);
    m_background->setInsetTop(kBackgroundInset);
    m_background->setInsetRight(kBackgroundInset);
    m_background->setInsetBottom(kBackgroundInset);
    m_background->setAnchorPoint(Vec2::ZERO);
    m_background->setContentSize(size);
    addChild(m_background);

    // The 20 taken off the width is kTextInset on both sides, the same width that wrapWidth()
    // allows a line.
    m_hiddenField = TextFieldTTF::textFieldWithPlaceHolder(m_wholeText, Size(size.width - 20, size.height),
                                                           TextHAlignment::LEFT, kFontName,
                                                           static_cast<float>(fontSize));
    if (!m_hiddenField) return false;
    m_hiddenField->setAnchorPoint(Vec2(0, 0.5f));
    m_hiddenField->setPosition(kTextInset, size.height / 2);
    m_hiddenField->setColor(Color3B::BLACK);
    m_hiddenField->setVisible(false);
    m_hiddenField->setVerticalAlignment(TextVAlignment::CENTER);
    // From here on typed and deleted text arrives in this widget's onTextField methods; the hidden
    // field gets its string back from layOut().
    m_hiddenField->setDelegate(this);
    addChild(m_hiddenField, 10, kHiddenFieldTag);

    m_cursor = Sprite::create();
    m_cursor->setVisible(false);
    addChild(m_cursor);
    m_liftHeight = -1;
    m_defaultText.clear();
    return true;
}

// --- settings ---

Label* HVRInputFieldMultiLine::makeLineLabel(float y) {
    // The zero size leaves the label without a width limit, since insertCharacter() has already
    // broken the lines.
    Label* label = Label::createWithSystemFont("", kFontName, static_cast<float>(m_fontSize), Size::ZERO,
                                               TextHAlignment::LEFT);
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(kTextInset, y);
    // A line added later takes the colour of the bottom one, so what setFontColor() set carries
    // over when the field grows.
    if (!m_lineLabels.empty()) label->setColor(m_lineLabels.front()->getColor());
    addChild(label);
    return label;
}

void HVRInputFieldMultiLine::setLineNumber(int n) {
    n = std::max(1, n);  // a field shows at least its current line
    // The labels are dropped together with m_currentLabel, which points at one of them. Text
    // already held is not drawn on the new labels until the next layOut().
    for (Label* label : m_lineLabels) removeChild(label);
    m_lineLabels.clear();
    m_currentLabel = nullptr;
    m_lineNumber = n;
    m_baseLineCount = n;
    if (m_showLineCount == 0) m_showLineCount = n;
    const float height = getContentSize().height;
    // With a height of 90 and n = 3 the labels stand at 0, 30 and 60, so the last one is the top
    // line, where text begins.
    for (int k = 0; k < n; ++k)
        if (Label* label = makeLineLabel(height / n * k)) m_lineLabels.push_back(label);
    m_currentLabel = m_lineLabels.empty() ? nullptr : m_lineLabels.back();
    buildCursor();
}

void HVRInputFieldMultiLine::buildCursor() {
    // The font size is part of the key, so fields of the same size share one cursor texture.
    const std::string key = "HVRInputFieldMultiLine.cursor." + std::to_string(m_fontSize);
    TextureCache* textures = TextureCache::getInstance();
    if (!textures->hasImage(key)) textures->addImage(key, Size(kCursorWidth, static_cast<float>(m_fontSize)));
    m_cursor->initWithTexture(textures->getTextureForKey(key), Rect(0, 0, kCursorWidth, static_cast<float>(m_fontSize)));
    m_cursor->setColor(Color3B::BLACK);
    m_cursor->setAnchorPoint(Vec2::ZERO);
    // Without this a second setLineNumber() would leave two blinks running on the same cursor. One
    // blink lasts 0.1 + 0.6 + 0.1 + 0.4 = 1.2 s.
    m_cursor->stopAllActions();
    m_cursor->runAction(RepeatForever::create(Sequence::create(
        {FadeIn::create(0.1f), DelayTime::create(0.6f), FadeOut::create(0.1f), DelayTime::create(0.4f)})));
}

void HVRInputFieldMultiLine::setPlaceHolder(const std::string& text) {
    // Only the label changes, m_wholeText stays empty; that is how openIME() knows that the label
    // holds a placeholder it may clear.
    if (!m_lineLabels.empty()) show(m_lineLabels.back(), text);
}

void HVRInputFieldMultiLine::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_background->setColor(enabled ? Color3B::WHITE : Color3B::GRAY);
}

void HVRInputFieldMultiLine::setFontColor(const Color3B& color) {
    for (Label* label : m_lineLabels) label->setColor(color);
}

void HVRInputFieldMultiLine::setBgVisible(bool visible) { m_background->setVisible(visible); }

void HVRInputFieldMultiLine::changeBG(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return;
    m_background->setSpriteFrame(frame);
    m_background->setCapInsets(Rect::ZERO);
    // Set again after the new frame, so that the background keeps the field's size and not the
    // picture's.
    m_background->setContentSize(getContentSize());
}

void HVRInputFieldMultiLine::resize(const Size& size) {
    setContentSize(size);
    m_background->setContentSize(size);
    m_hiddenField->setDimensions(size.width - 20, size.height);
    m_hiddenField->setPosition(kTextInset, size.height / 2);
}

void HVRInputFieldMultiLine::setText(const std::string& text) {
    // Everything is emptied first because insertion only appends. The closing layOut() matters for
    // an empty text: no character is inserted then, and nothing else would redraw the field.
    for (Label* label : m_lineLabels) label->setString("");
    m_completedLines.clear();
    m_currentLine.clear();
    m_wholeText.clear();
    onTextFieldInsertText(m_hiddenField, text.data(), text.size());
    layOut();
}

// --- keyboard ---

Node* HVRInputFieldMultiLine::liftedNode(bool& dialogOpen) const {
    Node* level = nullptr;
    // Without an answer function no dialog counts as open. An open dialog may still give a null
    // level, so the callers test the node.
    dialogOpen = s_dialogLevel && s_dialogLevel(level);
    if (dialogOpen) return level;
    return Director::getInstance()->getRunningScene();
}

void HVRInputFieldMultiLine::raise(float lift) {
    bool dialogOpen = false;
    // raise() adds to the present height, while lower() goes back to 0 outright: the lifted node
    // is taken to rest at y = 0, and several raises are undone by one lower().
    if (Node* node = liftedNode(dialogOpen)) node->setPositionY(node->getPositionY() + lift);
    if (dialogOpen) post(notice::kInputFieldOpen);
}

void HVRInputFieldMultiLine::lower() {
    bool dialogOpen = false;
    if (Node* node = liftedNode(dialogOpen)) node->setPositionY(0);
    if (dialogOpen) post(notice::kInputFieldClose);
}

void HVRInputFieldMultiLine::openIME() {
    m_editing = true;
    m_cursor->setVisible(true);
    const bool attached = m_hiddenField->attachWithIME();
    // With no text yet, the top label can only show the placeholder, which has to go before typing
    // starts.
    if (m_wholeText.empty() && !m_lineLabels.empty()) m_lineLabels.back()->setString("");
    if (!attached || !m_moveFlag) return;
    // With the default of -1, a window 640 high gives a lift of 640 * 0.5 - 30 = 290.
    m_lift = m_liftHeight == -1 ? Director::getInstance()->getWinSize().height * 0.5f - 30
                                : static_cast<float>(m_liftHeight);
    bool dialogOpen = false;
    Node* node = liftedNode(dialogOpen);
    // Only a node at rest is lifted, so this does not add to a lift that keyboardWillShow() has
    // already made.
    if (node && node->getPositionY() == 0) node->setPositionY(m_lift);
    if (dialogOpen) post(notice::kInputFieldOpen);
}

void HVRInputFieldMultiLine::closeIME() {
    m_editing = false;
    m_cursor->setVisible(false);
    const bool detached = m_hiddenField->detachWithIME();
    if (detached && m_moveFlag) lower();
}

void HVRInputFieldMultiLine::keyboardWillShow(IMEKeyboardNotificationInfo& info) {
    if (!m_editing) return;
    // The field's lower edge in the window.
    const float fieldY = convertToWorldSpace(Vec2::ZERO).y;
    const float keyboardTop = info.end.origin.y + info.end.size.height;
    if (fieldY >= keyboardTop) return;
    // The gap is measured from where the field is now, so it fits the adding in raise(). A field
    // at 100 under a keyboard top of 300 rises by 200; if the keyboard then grows to 340, the
    // field at 300 rises by 40 more.
    m_lift = keyboardTop - fieldY;
    raise(m_lift);
}

void HVRInputFieldMultiLine::keyboardWillHide(IMEKeyboardNotificationInfo&) {
    // m_editing is not asked here, because closeIME() clears it before it detaches the keyboard.
    lower();
    m_lift = 0;
}

bool HVRInputFieldMultiLine::onTextFieldAttachWithIME(TextFieldTTF*) {
    if (!m_wholeText.empty()) placeCursor();
    return false;
}

bool HVRInputFieldMultiLine::onTextFieldDetachWithIME(TextFieldTTF*) { return false; }

// --- touches ---

bool HVRInputFieldMultiLine::onTouchBegan(Touch* touch, Event*) {
    // Tested before the opening branch, so a touch on a disabled field closes its keyboard instead
    // of opening it.
    if (!m_enabled && isTouchInside(m_background, touch)) {
        if (m_editing) closeIME();
        return false;
    }
    if (isTouchInside(this, touch) && isNodeVisible(this)) {
        // The default text fills an empty field; what was typed stays.
        if (!m_defaultText.empty() && m_wholeText.empty()) setText(m_defaultText);
        openIME();
        return true;
    }
    if (m_editing) {
        closeIME();
        return true;  // the tap that closes the keyboard goes no further
    }
    return false;
}

void HVRInputFieldMultiLine::onExit() {
    if (m_editing) {
        m_editing = false;
        m_cursor->setVisible(false);
    }
    m_hiddenField->detachWithIME();
    Layer::onExit();
}

// --- typing ---

bool HVRInputFieldMultiLine::accepts(const std::string& character) const {
    // The current line is exactly "\n" only when the last character was an Enter, so this refuses
    // the second of two newlines. A newline as the very first character is accepted, as the
    // current line is still empty.
    if (character == "\n" && (m_onlySingleLine || m_currentLine == "\n")) return false;
    // This test also runs when bytes are counted. It refuses nothing extra there, since a
    // character takes at least one byte.
    if (m_maxChars > 0 && HVRUtf8Utils::strlen(m_wholeText) >= static_cast<size_t>(m_maxChars)) return false;
    if (m_countBytes && !m_wholeText.empty() &&
        static_cast<long long>(m_wholeText.size()) >= static_cast<long long>(m_maxChars))
        return false;
    return true;
}

bool HVRInputFieldMultiLine::onTextFieldInsertText(TextFieldTTF*, const char* text, size_t length) {
    if (!text) return true;
    // With 998 one-byte characters followed by one of three bytes, 998 + 3 exceeds 999 and the
    // insertion ends at 998. Dropped bytes count towards the limit too. The loop relies on
    // utf8SequenceAt() returning at least 1, or it would not advance.
    const size_t considered = std::min(length, kMaxInsertBytes);
    size_t at = 0;
    while (at < length) {
        bool wellFormed = false;
        const size_t size = utf8SequenceAt(text + at, length - at, wellFormed);
        if (at + size > considered) break;  // the cut falls on a whole character
        const std::string character(text + at, size);
        at += size;
        if (!wellFormed) continue;  // bytes that are no character are dropped
        // The first refused character ends the whole insertion: a single-line field given "ab\ncd"
        // keeps "ab".
        if (!accepts(character)) break;
        const size_t before = m_countBytes ? m_wholeText.size() : HVRUtf8Utils::strlen(m_wholeText);
        insertCharacter(character);
        post(notice::kInputTextEvent, static_cast<int>(std::min<size_t>(before, INT_MAX)));
    }
    return true;
}

float HVRInputFieldMultiLine::textWidth(const std::string& text) const {
    if (text.empty() || text == "\n") return 0;
    return Label::measureText(text, static_cast<float>(m_fontSize)).width;
}

// A line made by Enter keeps its "\n" as first character, while a wrapped line starts without one;
// deleteBytes() tells them apart by this.
void HVRInputFieldMultiLine::insertCharacter(const std::string& character) {
    m_wholeText += character;
    if (character == "\n") {
        m_completedLines.push_back(m_currentLine);
        m_currentLine = "\n";
    } else {
        m_currentLine += character;
        if (textWidth(m_currentLine) > wrapWidth()) {
            const size_t space = m_currentLine.rfind(' ');
            if (space != std::string::npos) {
                // The space stays at the end of the upper line, so no character gets lost between
                // lines. If "hello worl" is too wide, "hello " is completed and "worl" goes on as
                // the current line.
                m_completedLines.push_back(m_currentLine.substr(0, space + 1));
                m_currentLine.erase(0, space + 1);
            } else {
                // Without a space the line breaks just before the new character, whose full byte
                // length is taken off so that it is not split.
                m_completedLines.push_back(m_currentLine.substr(0, m_currentLine.size() - character.size()));
                m_currentLine = character;
            }
        }
    }
    layOut();
    placeCursor();
}

bool HVRInputFieldMultiLine::onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t length) {
    deleteBytes(length);
    return true;
}

// The length is in bytes and is clamped to the text, so deleting more than there is empties the
// field.
void HVRInputFieldMultiLine::deleteBytes(size_t length) {
    if (length == 0 || m_wholeText.empty()) return;
    length = std::min(length, m_wholeText.size());
    m_wholeText.erase(m_wholeText.size() - length);
    post(notice::kInputTextEvent, static_cast<int>(std::min<size_t>(HVRUtf8Utils::strlen(m_wholeText), INT_MAX)));
    // Pulls lines back until the current one holds all the bytes to delete. With "xy " above "b"
    // and 3 bytes to go, the current line becomes "xy b" and the erase leaves "x".
    while (m_currentLine.size() < length && !m_completedLines.empty()) {
        m_currentLine = m_completedLines.back() + m_currentLine;
        m_completedLines.pop_back();
    }
    m_currentLine.erase(m_currentLine.size() - std::min(length, m_currentLine.size()));
    if (!m_currentLine.empty() && !m_completedLines.empty() && m_currentLine[0] != '\n') {
        // A wrapped line joins the one above as soon as both fit on one line.
        const std::string joined = m_completedLines.back() + m_currentLine;
        if (textWidth(joined) <= wrapWidth()) {
            m_currentLine = joined;
            m_completedLines.pop_back();
            // The joined line is drawn one label higher, and layOut() does not write to unused
            // labels below the current one, so the old text is cleared here.
            if (m_currentLabel) m_currentLabel->setString("");
        }
    } else if (m_currentLine.empty() && !m_completedLines.empty()) {
        // The current line is used up, as when the newline after "a" is deleted: typing goes on at
        // the end of the line above.
        m_currentLine = m_completedLines.back();
        m_completedLines.pop_back();
        if (m_currentLabel) m_currentLabel->setString("");
    }
    layOut();
    placeCursor();
}

// --- layout ---

void HVRInputFieldMultiLine::growLine() {
    const Size size = getContentSize();
    // Cut to whole units, so a height of 100 on 3 lines grows by 33 to 133. The notification
    // carries the same number.
    const int lineHeight = static_cast<int>(size.height / m_lineNumber);
    const float height = size.height + lineHeight;
    setContentSize(Size(size.width, height));
    m_background->setContentSize(getContentSize());
    m_hiddenField->setDimensions(size.width - 20, height);
    m_hiddenField->setPositionY(height / 2);
    ++m_lineNumber;
    // The new label goes on top of the stack: 90 on 3 lines becomes 120 on 4, with the label at
    // 120 / 4 * 3 = 90, above those at 0, 30 and 60.
    if (Label* label = makeLineLabel(height / m_lineNumber * (m_lineNumber - 1))) m_lineLabels.push_back(label);
    post(notice::kInputAddLine, lineHeight);
}

void HVRInputFieldMultiLine::shrinkLine() {
    // Past this test a call lowers m_lineNumber by one, which is what ends the shrinking loops in
    // layOut().
    if (m_lineNumber <= 1 || m_lineLabels.empty()) return;
    const Size size = getContentSize();
    const int lineHeight = static_cast<int>(size.height / m_lineNumber);
    const float height = size.height - lineHeight;
    setContentSize(Size(size.width, height));
    m_background->setContentSize(getContentSize());
    m_hiddenField->setDimensions(size.width - 20, height);
    m_hiddenField->setPositionY(height / 2);
    Label* top = m_lineLabels.back();
    // Cleared before the label is removed, so that the pointer does not outlive it; layOut()
    // chooses a new current label afterwards.
    if (m_currentLabel == top) m_currentLabel = nullptr;
    m_lineLabels.pop_back();
    removeChild(top);
    --m_lineNumber;
    post(notice::kInputAddLine, -lineHeight);
}

void HVRInputFieldMultiLine::layOut() {
    m_hiddenField->setString(m_wholeText);
    if (m_lineLabels.empty()) return;
    // k completed lines need k + 1 labels. With a base of 1 and a show count of 3, k = 1 grows the
    // field to 2 lines and k = 2 to 3; from k = 3 on the height stays and the text scrolls.
    const int k = static_cast<int>(m_completedLines.size());
    if (k == 0) {
        while (m_lineNumber > m_baseLineCount && m_lineNumber > 1) shrinkLine();
        m_currentLabel = m_lineLabels.back();
        show(m_currentLabel, m_wholeText);
    } else if (k < m_showLineCount) {
        if (k >= m_lineNumber && m_lineNumber < m_showLineCount) {
            while (k >= m_lineNumber && m_lineNumber < m_showLineCount) growLine();
        } else {
            while (k < m_lineNumber - 1 && m_baseLineCount < m_lineNumber) shrinkLine();
        }
        // The oldest line goes on the top label and later ones below it; the current line then
        // takes the next label down.
        for (int i = 0; i < k; ++i) {
            const int index = m_lineNumber - 1 - i;
            if (index >= 0) show(m_lineLabels[index], m_completedLines[i]);
        }
        const int index = std::max(0, m_lineNumber - 1 - k);
        m_currentLabel = m_lineLabels[index];
        show(m_currentLabel, m_currentLine);
    } else {
        m_currentLabel = m_lineLabels.front();
        show(m_currentLabel, m_currentLine);
        for (int j = 1; j < m_lineNumber; ++j) {
            const int line = k - j;
            show(m_lineLabels[j], line >= 0 ? m_completedLines[line] : std::string());
        }
    }
}

void HVRInputFieldMultiLine::placeCursor() {
    // The cursor's x comes from the label's width, so the label must already show the current
    // line. Before setLineNumber() there is no label and the cursor stays put.
    if (!m_currentLabel) return;
    m_cursor->setPosition(m_currentLabel->getContentSize().width + kTextInset,
                          m_currentLabel->getPositionY() + kCursorRaise);
}
