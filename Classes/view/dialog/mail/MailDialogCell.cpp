/*
 * Shows one row of a mail conversation and handles the taps on it. create() stores the message and
 * conversation first, because init() loads the layout, which binds the node members, and then
 * hands both to setData(). setData() resets what a reused row may still show and passes on to
 * showOwn() or showOther(), which fill the text and size the bubble from it. A touch accepted in
 * onTouchBegan() ends in onTouchEnded(), which opens the sender's dialog or swaps text and
 * translation. The reader's choice of source or translation is written to the message's
 * showSourceText, so it outlives the row's own m_showingTranslation.
 */
#include "view/dialog/mail/MailDialogCell.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMailController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRPlayerInfoBtnDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr float kBubblePadding = 48;  ///< a bubble is its text's height and this
// A bubble taller than this lifts m_totalNode by the excess: text 40 high gives 40 + 48 = 88, so
// the node goes to y 6. Text 30 high gives 78, and the node stays at 0.
constexpr float kBubbleBase = 82;
constexpr float kTextInset = 36;      ///< a bubble is its text's width and this
const Color3B kPullHintColour(117, 62, 15);

int scaledHeight(Label* label) {
    return label ? static_cast<int>(label->getContentSize().height * label->getScaleY()) : 0;
}

int scaledWidth(Label* label) {
    return label ? static_cast<int>(label->getContentSize().width * label->getScaleX()) : 0;
}

void sizeBubble(Scale9Sprite* bubble, float width, float height) {
    if (bubble) bubble->setPreferredSize(Size(width, height));
}

}  // namespace

// The three fields must be set before init(), which reads them for its first setData(). A failed
// init() goes through autoreleasedOrNull(), so callers have to expect null.
MailDialogCell* MailDialogCell::create(HVRMailDialogInfo* message, HVRMailInfo* conversation, int index) {
    auto* cell = new (std::nothrow) MailDialogCell();
    if (!cell) return nullptr;
    cell->m_message = message;
    cell->m_conversation = conversation;
    cell->m_index = index;
    return autoreleasedOrNull(cell, cell->init());
}

// m_headImg is null when init() failed before creating it, hence the check.
MailDialogCell::~MailDialogCell() {
    if (m_headImg) m_headImg->cancelHeadImg();
}

bool MailDialogCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(640, 130));
    // The hint is built here and not bound from the layout. It starts hidden, and setData() shows
    // it for the header row. Its tag number doubles as its z-order, which draws it above siblings
    // of lower order.
    m_pullHintLabel = HVRLabel::create();
    if (m_pullHintLabel) {
        m_pullHintLabel->setFontSize(22);
        m_pullHintLabel->setAnchorPoint(Vec2(0, 1));
        m_pullHintLabel->setColor(kPullHintColour);
        m_pullHintLabel->setString(text("105502"));
        m_pullHintLabel->setTag(kPullHintTag);
        m_pullHintLabel->setPosition(Vec2(320, 20));
        m_pullHintLabel->setVisible(false);
        addChild(m_pullHintLabel.get(), kPullHintTag);
    }
    m_headImg = HVRHeadImgNode::create();
    if (m_deleteBtn) setButtonTitle(m_deleteBtn.get(), text(kDeleteTitle).c_str());
    // Comes last because setData() writes into the members bound by the layout, the hint label and
    // m_headImg, all of which have to exist by now.
    setData(m_message.get(), m_conversation.get(), m_index);
    return true;
}

void MailDialogCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

// Mirrors onEnter(): touches are turned off before the base class leaves the stage, so the row
// takes input only while it is on it.
void MailDialogCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Message types 0 and 23 are the player's own. Without a message the answer is false, so
// setCellStatus() then works on the other party's sprites.
bool MailDialogCell::isOwnMessage() const { return m_message && (m_message->type == 0 || m_message->type == 23); }

// An empty code counts as the same language, which keeps showOther() from treating a message of
// unknown language as automatically translated. Codes that both contain "zh" match whatever
// follows, as "zh_CN" and "zh_TW" do; other codes must be equal, so "en" and "en_US" differ.
bool MailDialogCell::checkSameLangBySystem(const std::string& code) {
    if (code.empty()) return true;
    const std::string language = HVRLocalController::shared()->getLanguageFileName();
    if (code.find("zh") != std::string::npos && language.find("zh") != std::string::npos) return true;
    return code == language;
}

// The holder is emptied first, since a reused row still has the last picture in it; if the sprite
// can't be made, it stays empty. Pictures are shrunk by width and never enlarged: 150 wide is
// scaled by 75 / 150 = 0.5, while 60 wide keeps its size.
void MailDialogCell::setHead(Node* holder, const std::string& picture) {
    if (!holder) return;
    holder->removeAllChildren();
    Sprite* head = HVRLoadSprite::createSprite(picture);
    if (!head) return;
    const float width = head->getContentSize().width;
    if (width > kHeadSize) head->setScale(kHeadSize / width);
    holder->addChild(head);
}

// Refills the row and may be called again and again on the same cell. Whatever the previous
// message left visible is hidden first, and the branches below show again just what the new one
// needs.
void MailDialogCell::setData(HVRMailDialogInfo* message, HVRMailInfo* conversation, int index) {
    m_message = message;
    m_conversation = conversation;
    m_index = index;
    m_showingTranslation = false;
    // A head picture requested for the previous message must not carry on into the row's new
    // content.
    if (m_headImg) m_headImg->cancelHeadImg();
    for (Node* node : {m_cellnode1.get(), m_cellnode2.get(), m_timeNode.get()})
        if (node) node->setVisible(false);
    // With either one missing the row stays blank, because both sides and the time line were
    // hidden above.
    if (!message || !conversation) return;
    const bool header = message->type == kHeaderType;
    if (m_pullHintLabel) m_pullHintLabel->setVisible(header);
    if (m_deleteBtn) m_deleteBtn->setVisible(!header);
    // The header row ends here: neither bubble is filled, and the time line stays hidden because
    // setCellStatus() isn't reached.
    if (header) return;
    // Puts a reused row back to its unpressed sprites and also decides whether the time line
    // shows, so it has to follow the assignment of m_message.
    setCellStatus(false);
    if (m_timeText1) m_timeText1->setString(HVRCommonUtils::timeStampToDate(message->createTime));
    // Height 0 leaves the number of lines open, so the text wraps at 410 and grows downwards. Both
    // labels get this because showOther() also measures with the first one.
    for (Label* label : {static_cast<Label*>(m_contentText1.get()), static_cast<Label*>(m_contentText2.get())})
        if (label) label->setDimensions(kTextWidth, 0);
    if (isOwnMessage())
        showOwn();
    else
        showOther();
}

// Fills the player's side. setData() calls it after checking that m_message is set, and it is used
// here without another check.
void MailDialogCell::showOwn() {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (m_cellnode1) m_cellnode1->setVisible(true);
    if (m_translateNode2) m_translateNode2->setVisible(false);
    setHead(m_headNode1.get(), HVRCommonUtils::getUserHeadPic(player.pic));
    // The stock picture is already in the holder when the custom one is requested on top of it.
    if (player.isUseCustomPic() && m_headImg)
        m_headImg->initHeadImgUrl2(m_headNode1.get(), player.getCustomPicUrl(), 1, kHeadSize, true, Vec2::ZERO);
    if (!m_contentText1) return;
    m_contentText1->setString(m_message->contents);
    const int w = scaledWidth(m_contentText1.get());
    float width = static_cast<float>(w) + kTextInset;
    // Short text gets a bubble fitted to it: 200 wide gives 236. From 410 on the bubble is fixed
    // at 420, as adding the inset would make it 446.
    if (w > kTextWidth - 1) {
        width = kBubbleWidth;
        m_contentText1->setDimensions(kTextWidth, 0);
    }
    const float height = static_cast<float>(scaledHeight(m_contentText1.get())) + kBubblePadding;
    sizeBubble(m_cellBGSpr1.get(), width, height);
    sizeBubble(m_cellBGSpr11.get(), width, height);
    // The text hangs from the bubble's own position, so it follows the height: for a bubble 88
    // high it sits 88 / 2 - 20 = 24 below that point.
    if (m_cellBGSpr1) m_contentText1->setPositionY(m_cellBGSpr1->getPositionY() - height / 2 + 20);
    if (m_totalNode) m_totalNode->setPositionY(height > kBubbleBase ? height - kBubbleBase : 0);
}

// Fills the other party's side and settles which text shows. It relies on setData() having checked
// both pointers, and it may change the message's showSourceText.
void MailDialogCell::showOther() {
    const HVRMailInfo& conversation = *m_conversation;
    HVRMailDialogInfo& message = *m_message;
    const std::string& self = HVRGlobalData::shared()->playerInfo.uid;
    if (m_cellnode2) m_cellnode2->setVisible(true);
    setHead(m_headNode2.get(), conversation.pic + ".png");
    if (HVRCommonUtils::isUseCustomPic(conversation.picVer) && m_headImg)
        m_headImg->initHeadImgUrl2(m_headNode2.get(), HVRCommonUtils::getCustomPicUrl(conversation.fromUid, conversation.picVer),
                                   1, kHeadSize, true, Vec2::ZERO);
    if (!m_contentText2) return;
    const bool translated = !message.translationMsg.empty();
    int measured = 0;
    // The bubble must have room for both texts, because toggleTranslation() swaps the strings
    // without resizing anything. The first side's label, hidden on this row, serves to measure the
    // source text: a translation 40 high and a source 66 high give 66.
    if (translated) {
        m_contentText2->setString(message.translationMsg);
        if (m_contentText1) m_contentText1->setString(message.contents);
        measured = std::max(scaledHeight(m_contentText2.get()), scaledHeight(m_contentText1.get()));
    } else {
        m_contentText2->setString(message.contents);
    }
    const bool fromOther = message.fromUid != self;
    // Counts as automatic when the message is in another language, the setting is on, it was not
    // sent by the player, and a translation exists that really differs from the source.
    const bool automatic = !checkSameLangBySystem(message.originalLang) && HVRGlobalData::shared()->mailTranslationOn &&
                           fromOther && translated && message.translationMsg != message.contents;
    if (automatic) {
        if (m_translateNode2) m_translateNode2->setVisible(true);
        if (m_translateLabel2) m_translateLabel2->setString(text("105321", {message.originalLang}));
        // The translation was already put in the label above. Clearing the flag makes it the shown
        // text each time such a row is filled.
        message.showSourceText = false;
    } else {
        if (m_translateNode2) m_translateNode2->setVisible(fromOther);
        if (m_translateLabel2) m_translateLabel2->setString(text("105322"));
        // Without a translation the source is shown whatever the flag says, so the bubble is never
        // left empty for want of one.
        m_contentText2->setString(message.showSourceText || !translated ? message.contents : message.translationMsg);
    }
    m_showingTranslation = !message.showSourceText && translated;
    // Measuring is over, so the borrowed label is emptied again.
    if (m_contentText1) m_contentText1->setString("");
    const int w = scaledWidth(m_contentText2.get());
    float width = static_cast<float>(w) + kTextInset;
    if (w >= kTextWidth) {
        width = kBubbleWidth;
        m_contentText2->setDimensions(kTextWidth, 0);
    }
    // Measured again because the dimensions may just have been set. With the 66 from above, the
    // bubble becomes 66 + 48 = 114 high and m_totalNode rises by 114 - 82 = 32.
    const int textHeight = translated ? std::max(measured, scaledHeight(m_contentText2.get()))
                                      : scaledHeight(m_contentText2.get());
    const float height = static_cast<float>(textHeight) + kBubblePadding;
    sizeBubble(m_cellBGSpr2.get(), width, height);
    sizeBubble(m_cellBGSpr21.get(), width, height);
    const float bubbleY = m_cellBGSpr2 ? m_cellBGSpr2->getPositionY() : 0;
    if (m_translateNode2 && m_translateNode2->isVisible()) {
        m_contentText2->setPositionY(bubbleY - height / 2 + 20);
        m_translateNode2->setPositionY(bubbleY - height + 25);
    } else {
        m_contentText2->setPositionY(bubbleY - height / 2);
    }
    if (m_totalNode) m_totalNode->setPositionY(height > kBubbleBase ? height - kBubbleBase : 0);
}

// Each side has a normal and a pressed set of bubble and arrow, and exactly one set is made
// visible. The other side's sprites are left alone, since their parent node is hidden.
void MailDialogCell::setCellStatus(bool pressed) {
    const bool own = isOwnMessage();
    Node* normal[] = {own ? m_cellBGSpr1.get() : m_cellBGSpr2.get(), own ? m_cellBGSprArrow1.get() : m_cellBGSprArrow2.get()};
    Node* down[] = {own ? m_cellBGSpr11.get() : m_cellBGSpr21.get(),
                    own ? m_cellBGSprArrow11.get() : m_cellBGSprArrow21.get()};
    for (Node* node : normal)
        if (node) node->setVisible(!pressed);
    for (Node* node : down)
        if (node) node->setVisible(pressed);
    if (m_timeNode) m_timeNode->setVisible(m_message && m_message->showTime);
}

// Returning true claims the touch, and without that onTouchEnded() isn't called for it. Own
// messages and the header row have nothing to tap here; on the other rows the head always counts,
// and the language area counts while the translation line is visible.
bool MailDialogCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    if (!m_message || !m_conversation || m_message->type == kHeaderType || isOwnMessage()) return false;
    if (isTouchInside(m_headBGSpr2.get(), touch)) return true;
    return m_translateNode2 && m_translateNode2->isVisible() && isTouchInside(m_langNode2.get(), touch);
}

void MailDialogCell::onTouchEnded(Touch* touch, Event*) {
    // Vertical travel alone is compared, which tells a tap from scrolling the list: 30 still
    // counts as a tap, 31 does not.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kTapTravel) return;
    // Checked again because setData() may have emptied the row since the touch began.
    if (!m_message || !m_conversation) return;
    if (isTouchInside(m_headBGSpr2.get(), touch)) {
        if (HVRPlayerInfoBtnDlg* dialog = HVRPlayerInfoBtnDlg::create(m_conversation->fromName)) {
            dialog->InitCommonBtns(m_conversation->senderLabel, m_conversation->fromUid, false);
            HVRDialogController::getInstance()->addDialog(dialog, false, true);
        }
        return;
    }
    if (m_translateNode2 && m_translateNode2->isVisible() && isTouchInside(m_langNode2.get(), touch)) toggleTranslation();
}

// Needs a message and a conversation, which onTouchEnded() has checked. Shown translation goes
// back to the source; otherwise an existing translation is shown. The bubble keeps its size, as
// showOther() made it tall enough for both.
void MailDialogCell::toggleTranslation() {
    HVRMailDialogInfo& message = *m_message;
    if (m_showingTranslation) {
        if (m_contentText2) m_contentText2->setString(message.contents);
        if (m_translateLabel2) m_translateLabel2->setString(text("105322"));
        m_showingTranslation = false;
        message.showSourceText = true;
        return;
    }
    // Nothing to swap to yet: the request goes to the mail controller, and the row's text and
    // flags stay as they are.
    if (message.translationMsg.empty()) {
        HVRMailController::getInstance()->addLocalTranslate(m_conversation.get(), &message);
        return;
    }
    if (m_contentText2) m_contentText2->setString(message.translationMsg);
    if (m_translateLabel2) m_translateLabel2->setString(text("105321", {message.originalLang}));
    m_showingTranslation = true;
    message.showSourceText = false;
}

// Both sides' messages can be deleted from here; the header row is turned away because it is no
// real message.
void MailDialogCell::onTranslateClick(Ref*, Control::EventType) {
    if (!m_message || !m_conversation || m_message->type == kHeaderType) return;
    if (m_conversation->save != 0) {
        HVRCommonUtils::flyHint("", "", text("105575"), 2, 3.0f);
        return;
    }
    // The row may be recycled before the answer: the confirmation keeps what it deletes.
    HVRSafeObject<HVRMailInfo> conversation(m_conversation.get());
    HVRSafeObject<HVRMailDialogInfo> message(m_message.get());
    HVRYesNoDlg::show(text("105570"), [conversation, message]() {
        HVRMailController::getInstance()->removeMailDialog(conversation->uid, message->uid,
                                                            std::to_string(message->type));
    });
}

void MailDialogCell::onShieldClick(Ref*, Control::EventType) {
    if (!m_conversation) return;
    if (HVRGlobalData::shared()->chatShield.isReachLimit()) {
        HVRCommonUtils::flyText(text("105314"));
        return;
    }
    // The id is copied, so the confirmation doesn't depend on the row, which may show another
    // conversation by the time it is answered.
    const std::string uid = m_conversation->fromUid;
    HVRYesNoDlg::show(text("105313"), [uid]() { (new ChatLockCommand(uid))->sendAndRelease(); });
}

// Null means either that the name isn't in the table or that the layout bound no such node. The
// pointer is borrowed; the cell keeps its hold on the node.
Node* MailDialogCell::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_totalNode", m_totalNode.get()},         {"m_timeNode", m_timeNode.get()},
        {"m_cellnode1", m_cellnode1.get()},         {"m_cellnode2", m_cellnode2.get()},
        {"m_headNode1", m_headNode1.get()},         {"m_headNode2", m_headNode2.get()},
        {"m_headBGSpr2", m_headBGSpr2.get()},       {"m_translateNode2", m_translateNode2.get()},
        {"m_langNode2", m_langNode2.get()},         {"m_cellBGSpr1", m_cellBGSpr1.get()},
        {"m_cellBGSpr2", m_cellBGSpr2.get()},       {"m_cellBGSpr11", m_cellBGSpr11.get()},
        {"m_cellBGSpr21", m_cellBGSpr21.get()},     {"m_deleteBtn", m_deleteBtn.get()}};
    for (const auto& [member, node] : members)
        if (name == member) return node;
    return nullptr;
}

// The layout's control reaches its handler through this name, so renaming it here means renaming
// it in the layout too. Other names get an empty handler.
SelectorResolver::ControlHandler MailDialogCell::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onTranslateClick", onTranslateClick);
    return {};
}

// Runs while init() loads the layout, and the strings must match the names in it. Names ending in
// 1 belong to the player's side and those in 2 to the other party's; 11 and 21 are the pressed
// sprites.
bool MailDialogCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_timeNode", Node*, m_timeNode);
    HVR_BIND_MEMBER("m_timeText1", HVRLabel*, m_timeText1);
    HVR_BIND_MEMBER("m_cellnode1", Node*, m_cellnode1);
    HVR_BIND_MEMBER("m_headNode1", Node*, m_headNode1);
    HVR_BIND_MEMBER("m_headBGSpr1", Scale9Sprite*, m_headBGSpr1);
    HVR_BIND_MEMBER("m_contentText1", HVRLabelTTF*, m_contentText1);
    HVR_BIND_MEMBER("m_cellBGSpr1", Scale9Sprite*, m_cellBGSpr1);
    HVR_BIND_MEMBER("m_cellBGSpr11", Scale9Sprite*, m_cellBGSpr11);
    HVR_BIND_MEMBER("m_cellBGSprArrow1", Sprite*, m_cellBGSprArrow1);
    HVR_BIND_MEMBER("m_cellBGSprArrow11", Sprite*, m_cellBGSprArrow11);
    HVR_BIND_MEMBER("m_cellnode2", Node*, m_cellnode2);
    HVR_BIND_MEMBER("m_headNode2", Node*, m_headNode2);
    HVR_BIND_MEMBER("m_headBGSpr2", Scale9Sprite*, m_headBGSpr2);
    HVR_BIND_MEMBER("m_contentText2", HVRLabelTTF*, m_contentText2);
    HVR_BIND_MEMBER("m_cellBGSpr2", Scale9Sprite*, m_cellBGSpr2);
    HVR_BIND_MEMBER("m_cellBGSpr21", Scale9Sprite*, m_cellBGSpr21);
    HVR_BIND_MEMBER("m_cellBGSprArrow2", Sprite*, m_cellBGSprArrow2);
    HVR_BIND_MEMBER("m_cellBGSprArrow21", Sprite*, m_cellBGSprArrow21);
    HVR_BIND_MEMBER("m_translateNode2", Node*, m_translateNode2);
    HVR_BIND_MEMBER("m_translateLabel2", HVRLabel*, m_translateLabel2);
    HVR_BIND_MEMBER("m_langNode2", Node*, m_langNode2);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    return false;
}
