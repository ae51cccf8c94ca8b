/*
 * Composes and sends a mail, either plain text or an item given as a gift. Each create function
 * stores the recipient data and then runs one of two setups, init() for mode 0 or initWithGift()
 * for mode 1, which share loadLayout() and makeInput(). While the view is entered, notifications
 * drive it: edits and choices recompute the send button, and send results close the view or unlock
 * it. A gift goes from onSendClick() through a confirmation to onSendGift(), and m_isSending
 * blocks a second request until the answer comes.
 */
#include "view/dialog/mail/MailWritePopUpView.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRInputFieldMultiLine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRUtf8Utils.h"
#include "Ext/HVRWidgetNotifications.h"
#include "command/MailSendCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/dialog/mail/MailGiftCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kMailSheet = 11;
// Height of one ruled line; both the number of lines and their spacing come from it.
constexpr float kPaperLine = 28;
const Color3B kMailTextColour(63, 44, 27);
const Color3B kGiftTextColour(200, 200, 200);
constexpr float kGiftDrop = 280;       ///< the lower part's move in gift mode
constexpr float kSlotBelowList = 110;  ///< the slot is the gift area less this

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// Changes the content size only; children keep their positions, so callers move them separately. A
// null node is skipped.
void growBy(Node* node, float height) {
    if (!node) return;
    const Size size = node->getContentSize();
    node->setContentSize(Size(size.width, size.height + height));
}

// The overload for stretchable sprites, whose drawn size is set through the preferred size. The
// pointer type at the call picks between the two.
void growBy(Scale9Sprite* sprite, float height) {
    if (!sprite) return;
    const Size size = sprite->getPreferredSize();
    sprite->setPreferredSize(Size(size.width, size.height + height));
}

}  // namespace

MailWritePopUpView* MailWritePopUpView::create(const std::string& recipientName, const std::string&,
                                               const std::string& allianceId, const std::string& thanksUid) {
    auto* view = new (std::nothrow) MailWritePopUpView();
    if (!view) return nullptr;
    // The fields are filled before init(), which reads them to prefill and lock the name input.
    view->m_recipientName = recipientName;
    view->m_allianceId = allianceId;
    view->m_thanksUid = thanksUid;
    return autoreleasedOrNull(view, view->init());
}

MailWritePopUpView* MailWritePopUpView::createWithGift(const std::string& recipientName, int itemId) {
    auto* view = new (std::nothrow) MailWritePopUpView();
    if (!view) return nullptr;
    view->m_recipientName = recipientName;
    // Kept for getGiftKind(); the slot itself is built from the argument passed to initWithGift()
    // and may hold another item later.
    view->m_firstItem = itemId;
    return autoreleasedOrNull(view, view->initWithGift(itemId));
}

MailWritePopUpView::~MailWritePopUpView() {
    // Balances the load in loadLayout(). The flag matters when the base setup failed before the
    // sheet was ever loaded.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kMailSheet, false);
}

// Walks whole characters and stops before one that would pass byte 29. Eleven characters of three
// bytes are 33 bytes: nine fit with 27, the tenth would reach 30, so the title has 27 bytes. A
// text of exactly 30 bytes is returned whole.
std::string MailWritePopUpView::titleOf(const std::string& contents) {
    if (contents.size() <= kTitleBytes) return contents;
    size_t cut = 0;
    while (cut < contents.size()) {
        const size_t length = HVRUtf8Utils::fetch_utf_length(contents.c_str() + cut, contents.size() - cut);
        // A length of 0 means no character could be read; stopping there also prevents an endless
        // loop.
        if (length == 0 || cut + length > kTitleBytes - 1) break;
        cut += length;
    }
    return contents.substr(0, cut);
}

bool MailWritePopUpView::loadLayout(float& growth) {
    HVRLoadSprite::doResourceByCommonIndex(kMailSheet, true);
    // Marked before the layout is read, so the destructor releases the sheet even if the layout
    // fails to load.
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105513"));
    growth = 0;
    if (m_buildBG) {
        const float before = m_buildBG->getPreferredSize().height;
        m_buildBG->setPreferredSize(Size(m_buildBG->getPreferredSize().width, getBGHeight()));
        // The growth is cut to whole units: from 700 to 850.5 gives 150. Without m_buildBG it
        // stays 0 and the callers' shifts do nothing.
        growth = static_cast<float>(static_cast<int>(m_buildBG->getPreferredSize().height - before));
    }
    return true;
}

// Makes one text field with font size 24 and hangs it on the holder. It returns null when the
// field cannot be created, and without a holder the field exists but is not shown, so callers
// check before use.
HVRInputFieldMultiLine* MailWritePopUpView::makeInput(const Size& size, const char* background, int maxChars,
                                                      int lines, const Vec2& position, const Color3B& colour,
                                                      Node* holder) {
    HVRInputFieldMultiLine* input = HVRInputFieldMultiLine::create(size, background, 24);
    if (!input) return nullptr;
    input->setMaxChars(maxChars);
    input->setLineNumber(lines);
    input->setPosition(position);
    input->setFontColor(colour);
    if (holder) holder->addChild(input);
    return input;
}

bool MailWritePopUpView::init() {
    if (!HVRBaseDialog::init()) return false;
    m_mode = 0;
    float growth = 0;
    if (!loadLayout(growth)) return false;
    growBy(m_bg.get(), growth);
    // Moves the lower part down by the same amount the sheet grew.
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - growth);
    // Ruled paper down the grown sheet.
    if (m_bgTop && m_bg) {
        // Whole lines only: a sum of 650 leaves 576 after the 74, and 576 / 28 gives 20 lines. The
        // lower bound of 0 covers a sheet shorter than 74.
        const int lines = std::max(0, (static_cast<int>(growth + m_bg->getPreferredSize().height) - 74) /
                                          static_cast<int>(kPaperLine));
        const float x = m_bgTop->getContentSize().width / 2;
        for (int i = 0; i < lines; ++i)
            if (Sprite* line = HVRLoadSprite::createSprite("UI_paper_2.png")) {
                line->setPosition(Vec2(x, -kPaperLine * static_cast<float>(i) - 14));
                m_bgTop->addChild(line);
            }
        if (Sprite* end = HVRLoadSprite::createSprite("UI_paper_3.png")) {
            end->setPosition(Vec2(x, -kPaperLine * static_cast<float>(lines)));
            m_bgTop->addChild(end);
        }
    }
    if (m_nameText) m_nameText->setString(text("105505"));
    if (m_contentText) m_contentText->setString(text("105504"));
    m_nameInput = makeInput(Size(475, 40), "UI_Alliance_TextBox.png", 30, 1, Vec2(0, -20), kMailTextColour,
                            m_nameContainer.get());
    m_contentInput = makeInput(Size(475, 200), "UI_Alliance_TextBox.png", 300, 5, Vec2(0, -200), kMailTextColour,
                               m_contentContainer.get());
    if (m_nameInput && !m_recipientName.empty()) {
        m_nameInput->setText(m_recipientName);
        if (!m_allianceId.empty() || !m_thanksUid.empty()) m_nameInput->setEnabled(false);
    }
    if (m_contentInput && !m_thanksUid.empty()) m_contentInput->setText(text("101387"));
    // Runs last, once both fields exist and hold their first texts, so the send button starts in
    // the right state.
    updateBtnStatus();
    return true;
}

// Replaces init() for gifts rather than adding to it, so a change to the common setup belongs in
// loadLayout() or in both. The item may be -1, which leaves the send button disabled until one is
// chosen.
bool MailWritePopUpView::initWithGift(int itemId) {
    if (!HVRBaseDialog::init()) return false;
    m_mode = 1;
    float growth = 0;
    if (!loadLayout(growth)) return false;
    // Here the lower part moves by a fixed distance, not by the growth as in init().
    if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - kGiftDrop);
    growBy(m_bg.get(), growth);
    growBy(m_listNode.get(), growth);
    growBy(m_waitingNode.get(), growth);
    // This position lasts only if there is no m_listNode; otherwise the node is moved into the
    // scroll view below and placed anew.
    if (m_nodeContent) m_nodeContent->setPositionY(m_nodeContent->getPositionY() + growth);
    if (m_waitingNode) m_waitingNode->setPositionY(m_waitingNode->getPositionY() - growth / 2);

    // The recipient chooser beside the name field.
    if (m_nameContainer) {
        Node* holder = Node::create();
        holder->setPosition(Vec2(440, -5));
        if (Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("fangdajing.png")) {
            ControlButton* chooser = ControlButton::create(frame);
            chooser->setPreferredSize(Size(70, 70));
            chooser->addTargetWithActionForControlEvents(
                this, [this](Ref* sender, Control::EventType event) { onChooseName(sender, event); },
                Control::EventType::TOUCH_UP_INSIDE);
            holder->addChild(chooser);
        }
        if (Sprite* glass = HVRLoadSprite::createSprite("fangdajing.png")) {
            const float width = glass->getContentSize().width;
            // Scales the picture to a width of 75, so one 150 wide gets 0.5. The check avoids
            // dividing by zero for an empty picture.
            if (width > 0) glass->setScale(75 / width);
            holder->addChild(glass);
        }
        m_nameContainer->addChild(holder);
    }

    if (m_listNode) {
        const Size area = m_listNode->getContentSize();
        ScrollView* scroll = ScrollView::create(area);
        scroll->setDirection(ScrollView::Direction::VERTICAL);
        scroll->setTouchPriority(2);
        // The scroll view and the slot carry the same tag. They have different parents, so the
        // lookups in getGiftSlot() do not collide.
        scroll->setTag(kGiftSlotTag);
        m_listNode->addChild(scroll);
        const Size slotSize(area.width, area.height - kSlotBelowList);
        if (MailGiftCell* slot = MailGiftCell::create(slotSize, itemId)) {
            slot->setTag(kGiftSlotTag);
            slot->setPosition(Vec2::ZERO);
            scroll->getContainer()->addChild(slot);
        }
        if (m_nodeContent) {
            // The local hold keeps the node alive between leaving its old parent and joining the
            // container. Passing false to the removal leaves its actions and callbacks in place
            // for the new parent.
            HVRSafeObject<Node> content(m_nodeContent.get());
            content->removeFromParentAndCleanup(false);
            content->setPosition(Vec2(300, slotSize.height + 100));
            scroll->getContainer()->addChild(content.get());
        }
        const Size containerSize(600, slotSize.height + 400);
        scroll->setContainerSize(containerSize);
        // Shows the top of the contents first. With an area 500 high the slot is 390, the
        // container 790 and the offset -290, which lines up both upper edges. The container size
        // has to be set before.
        scroll->setContentOffset(Vec2(0, area.height - containerSize.height), false);
        scroll->setTouchEnabled(containerSize.height > area.height);
    }

    m_nameInput = makeInput(Size(380, 40), "img_di2.png", 30, 1, Vec2(0, -20), kGiftTextColour, m_nameContainer.get());
    m_contentInput =
        makeInput(Size(475, 200), "img_di2.png", 300, 5, Vec2(-60, -200), kGiftTextColour, m_contentContainer.get());
    if (m_contentInput) m_contentInput->setText(text("101383"));
    if (m_nameInput && !m_recipientName.empty()) {
        m_nameInput->setText(m_recipientName);
        // Any recipient given to the gift composer locks typing, unlike init(), where a name alone
        // stays editable. onChoosePlayer() still writes to the field.
        m_nameInput->setEnabled(false);
    }
    updateBtnStatus();
    return true;
}

void MailWritePopUpView::onEnter() {
    HVRBaseDialog::onEnter();
    // Each observer added here must be removed by name in onExit(); a new notice has to be put in
    // both places.
    notices()->addObserver(this, &MailWritePopUpView::onCloseEvent, notice::kMailSendSuccess);
    notices()->addObserver(this, &MailWritePopUpView::updateBtnStatus, notice::kInputTextEvent);
    notices()->addObserver(this, &MailWritePopUpView::updateBtnStatus, notice::kMailGiftChoose);
    notices()->addObserver(this, &MailWritePopUpView::onSendGiftBack, notice::kMailSendGiftSuccess);
    notices()->addObserver(this, &MailWritePopUpView::onChoosePlayer, notice::kMailGiftPlayerChoose);
    setTitleName(text("105513"));
    // When the view is entered again after an exit, the fields are registered for input anew; the
    // first entry skips this.
    if (m_enteredBefore) {
        if (m_nameInput) m_nameInput->addTargetedDelegate();
        if (m_contentInput) m_contentInput->addTargetedDelegate();
    }
    m_enteredBefore = true;
}

void MailWritePopUpView::onExit() {
    // Must list the same notices as onEnter(), or the centre would go on calling a view that has
    // left the stage.
    for (const char* name : {notice::kMailSendSuccess, notice::kInputTextEvent, notice::kMailGiftChoose,
                             notice::kMailSendGiftSuccess, notice::kMailGiftPlayerChoose})
        notices()->removeObserver(this, name);
    HVRBaseDialog::onExit();
}

// Looks the slot up afresh at each call, first the scroll view and then the slot in its container.
// Null comes back when either is absent, so callers must check.
MailGiftCell* MailWritePopUpView::getGiftSlot() const {
    if (m_mode != 1 || !m_listNode) return nullptr;
    auto* scroll = dynamic_cast<ScrollView*>(m_listNode->getChildByTag(kGiftSlotTag));
    if (!scroll || !scroll->getContainer()) return nullptr;
    return dynamic_cast<MailGiftCell*>(scroll->getContainer()->getChildByTag(kGiftSlotTag));
}

// Also serves as the observer for input and gift changes, which is why its argument is ignored.
// Both texts must be non-empty, and a gift also needs an item id above 0.
void MailWritePopUpView::updateBtnStatus(Ref*) {
    bool ready = m_nameInput && m_contentInput && !m_nameInput->getText().empty() && !m_contentInput->getText().empty();
    if (ready && m_mode == 1) {
        MailGiftCell* slot = getGiftSlot();
        ready = slot && slot->getItemID() > 0;
    }
    if (m_sendBtn) m_sendBtn->setEnabled(ready);
    if (m_sprMailIcon) m_sprMailIcon->setColor(ready ? Color3B::WHITE : Color3B::BLACK);
}

void MailWritePopUpView::onSendClick(Ref*, Control::EventType) {
    if (!m_nameInput || !m_contentInput) return;
    const std::string name = m_nameInput->getText();
    const std::string contents = m_contentInput->getText();
    if (m_mode == 0) {
        // A plain mail goes out at once and m_isSending stays untouched; the view closes when
        // kMailSendSuccess arrives.
        HVRMailController::getInstance()->sendMail(name, titleOf(contents), contents, m_allianceId, "", false, 0,
                                                   m_thanksUid, true);
        return;
    }
    MailGiftCell* slot = getGiftSlot();
    if (m_isSending || name.empty() || contents.empty() || !slot || slot->getItemID() <= 0) return;
    HVRToolController* tools = HVRToolController::getInstance();
    // An item without tool data is named by its id, so the question can still be asked.
    const std::string itemName = tools->hasToolInfo(slot->getItemID())
                                     ? tools->getToolInfoById(slot->getItemID())->getName()
                                     : std::to_string(slot->getItemID());
    // The question's callback owns a reference to the view, so it stays valid while the question
    // is open. The isRunning() check then drops a confirmation that comes after the view was left.
    HVRSafeObject<MailWritePopUpView> self(this);
    HVRYesNoDlg::show(text("101385", {itemName, name}), [self]() {
        if (self->isRunning()) self->onSendGift();
    });
}

// Checks everything again, because the fields and the slot may have changed since the question was
// shown. What is sent are the values at this moment.
void MailWritePopUpView::onSendGift() {
    if (m_isSending || !m_nameInput || !m_contentInput) return;
    MailGiftCell* slot = getGiftSlot();
    if (!slot || slot->getItemID() <= 0) return;
    (new MailGiftSendCommand(m_nameInput->getText(), kGiftConsumeItem, slot->getItemID(), m_contentInput->getText(),
                             "", 0))
        ->sendAndRelease();
    // From here on sending and the recipient chooser are blocked, until onSendGiftBack() reports 0
    // or the view closes.
    m_isSending = true;
}

// A value of 1 closes the view and 0 unlocks it for another try with the texts kept. Other values,
// and an object that is no Integer or is null, change nothing.
void MailWritePopUpView::onSendGiftBack(Ref* object) {
    auto* outcome = dynamic_cast<Integer*>(object);
    if (!outcome) return;
    if (outcome->getValue() == 1)
        onCloseClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    else if (outcome->getValue() == 0)
        m_isSending = false;
}

void MailWritePopUpView::onChooseName(Ref*, Control::EventType) {
    // The recipient chooser does not open while a gift request is on its way.
    if (m_isSending) return;
    if (HVRAllianceInviteDlg* chooser = HVRAllianceInviteDlg::create(0, 3, "", ""))
        HVRDialogController::getInstance()->addDialogInViewWithAnim(chooser, true);
}

void MailWritePopUpView::onChoosePlayer(Ref* object) {
    auto* name = dynamic_cast<String*>(object);
    if (!name || !m_nameInput) return;
    m_nameInput->setText(name->getCString());
    // Recomputed directly, so the button is right whether or not setting the text posts an input
    // notice.
    updateBtnStatus();
}

void MailWritePopUpView::onCloseEvent(Ref*) { onCloseClick(nullptr, Control::EventType::TOUCH_UP_INSIDE); }

void MailWritePopUpView::onCloseClick(Ref*, Control::EventType) {
    // Resets the lock before leaving, so a view that is shown again can send.
    m_isSending = false;
    HVRDialogController::getInstance()->goBackDialog(this);
}

// The names are matched as text against those in the layout, so renaming a handler there or here
// must be done on both sides. An unknown name gets an empty handler.
SelectorResolver::ControlHandler MailWritePopUpView::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseClick);
    HVR_BIND_CONTROL_SELECTOR("onSendClick", onSendClick);
    return {};
}

// Binds the layout's named nodes to the members while CCBLoadFile() runs, so they are unusable
// before loadLayout(). A name the layout does not contain leaves its member null, which is why the
// setup checks nearly every one.
bool MailWritePopUpView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_sendBtn", ControlButton*, m_sendBtn);
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_titleContainer", Node*, m_titleContainer);
    HVR_BIND_MEMBER("m_contentContainer", Node*, m_contentContainer);
    HVR_BIND_MEMBER("m_nameContainer", Node*, m_nameContainer);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_bgTop", Sprite*, m_bgTop);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_nodeContent", Node*, m_nodeContent);
    HVR_BIND_MEMBER("m_sprMailIcon", Sprite*, m_sprMailIcon);
    HVR_BIND_MEMBER("m_waitingNode", Node*, m_waitingNode);
    // Tells the loader that the name belongs to no member of this view.
    return false;
}
