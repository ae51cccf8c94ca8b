/*
 * Shows a missile report as a head followed by an attacker and a defender block in one vertical
 * scroll. initWith loads the layout, moves the head into the scrolled content and makes the first
 * drawing; refreshView repeats the drawing when the mail's content arrives while the dialog is on
 * screen. Each drawing resets m_cursor and m_contentHeight, lets place advance them block by
 * block, and ends in placeContent, which sizes the scroll from the result. Deleting and saving are
 * left to HVRReportActions.
 */
#include "view/dialog/mail/HVRMailMissileDlg.h"

#include <cstdlib>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRMailController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/HVRAtkInfoCell.h"
#include "view/dialog/mail/HVRDefInfoCell.h"
#include "view/dialog/mail/HVRReportActions.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// Taken in initWith and returned in the destructor by loops over this same list, so a sheet added
// here stays paired.
constexpr int kCommonSheets[] = {105, 204};
constexpr int kWorldSheet = 2;

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// The cast cuts toward zero: 12.9 becomes "12".
std::string whole(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

HVRMailMissileDlg* HVRMailMissileDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRMailMissileDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}


HVRMailMissileDlg::HVRMailMissileDlg() = default;

HVRMailMissileDlg::~HVRMailMissileDlg() {
    // Stays false when the base init fails, and then there is nothing to return.
    if (!m_sheetsLoaded) return;
    // Each sheet goes back as it was taken: a scene that holds world sheet 2 keeps its own hold.
    for (int sheet : kCommonSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    HVRLoadSprite::doResourceByWorldIndex(kWorldSheet, false);
}

bool HVRMailMissileDlg::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    for (int sheet : kCommonSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    HVRLoadSprite::doResourceByWorldIndex(kWorldSheet, true);
    // Set before the layout loads, so a dialog that fails on the next lines still returns its
    // sheets.
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    // These two members are filled in during CCBLoadFile and are used below without a check, so
    // the dialog fails without them. The labels and buttons may be missing.
    if (!root || !m_listContainer || !m_upNode) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105513"));
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));
    m_contentNode = Node::create();
    const Size list = m_listContainer->getContentSize();
    // The extra height is cut to a whole number first: 85.7 adds 85.
    m_listContainer->setContentSize(Size(list.width, list.height + static_cast<float>(static_cast<int>(getExtendHeight()))));
    m_scrollView = ScrollView::create(m_listContainer->getContentSize());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setAnchorPoint(Vec2(0, 1));
    m_listContainer->addChild(m_scrollView.get());
    HVRSafeObject<Node> head(m_upNode.get());
    // Taken out without cleanup, since the node lives on inside the scrolled content.
    head->removeFromParentAndCleanup(false);
    m_scrollView->getContainer()->addChild(m_contentNode.get());
    // The content node's origin is the top edge of the content, so everything in it stands at
    // negative heights; the head takes the first 304.
    head->setPosition(Vec2(320, -static_cast<float>(kHeadHeight)));
    m_contentNode->addChild(head.get());
    // Needed before the first drawing, which compares it with the attacker's uid.
    m_ownUid = HVRGlobalData::shared()->playerInfo.uid;
    // A null sender skips the uid test, so this drawing is unconditional.
    refreshView(nullptr);
    return true;
}

void HVRMailMissileDlg::onEnter() {
    HVRBaseDialog::onEnter();
    notices()->addObserver(this, &HVRMailMissileDlg::refreshView, notice::kMailContentRead);
    setTouchEnabled(true);
}

void HVRMailMissileDlg::onExit() {
    setTouchEnabled(false);
    notices()->removeObserver(this, notice::kMailContentRead);
    HVRBaseDialog::onExit();
}

void HVRMailMissileDlg::showSaveState() {
    // Any value but 0 counts as saved and shows m_addSaveBtn; 0 shows m_unSaveBtn.
    const bool saved = m_mail->save != 0;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

void HVRMailMissileDlg::refreshView(Ref* sender) {
    if (auto* uid = dynamic_cast<String*>(sender)) {
        if (uid->getCString() != m_mail->uid) return;
        // The detail lands in the record the box holds, which may be newer than ours.
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    // Bound after refreshHeldMail, which may put another record into m_mail; a reference taken
    // earlier would still name the old one.
    const HVRMailInfo& mail = *m_mail;
    showSaveState();
    if (m_mailTitle) m_mailTitle->setString(text("105518", {whole(mail.warPoint.x), whole(mail.warPoint.y)}));
    m_attackerUid = R::getString(mail.atkUser.get(), "uid");
    // Without the test for an empty uid, two missing uids would match and the attack would be
    // shown as the player's own.
    if (m_attackText)
        m_attackText->setString(!m_ownUid.empty() && m_ownUid == m_attackerUid
                                        ? text("88100017")
                                        : text("88100016", {HVRMissilePlayerCell::shownName(mail.atkUser.get())}));
    // A new drawing replaces the blocks of the last one.
    std::vector<Node*> old;
    // Collected first and removed afterwards, because removing a child changes the list being
    // walked. The cast passes over the head, which stays.
    for (Node* child : m_contentNode->getChildren())
        if (dynamic_cast<HVRMissilePlayerCell*>(child)) old.push_back(child);
    for (Node* child : old) child->removeFromParent();
    // With blocks 200 and 150 high, the cursor goes from -304 to -504 and -654, while the height
    // goes from 304 to 519 and 684, a gap of 15 being counted for each block.
    m_cursor = -kHeadHeight;
    m_contentHeight = kHeadHeight;
    addAtkInfo(0, 0);
    addDefInfo(0, 0);
    placeContent();
}

void HVRMailMissileDlg::place(Node* block) {
    // A block that could not be created takes up no room.
    if (!block) return;
    const int h = static_cast<int>(block->getContentSize().height);
    m_cursor -= h;
    block->setPosition(Vec2(0, static_cast<float>(m_cursor)));
    m_contentNode->addChild(block);
    m_contentHeight += h + kBlockGap;
}

// The attacker block goes on top because refreshView calls this one first; the two numbers are
// ignored.
void HVRMailMissileDlg::addAtkInfo(int, int) { place(HVRAtkInfoCell::create(m_mail->atkUser.get(), m_mail.get())); }

void HVRMailMissileDlg::addDefInfo(int, int) { place(HVRDefInfoCell::create(m_mail->defUser.get(), m_mail.get())); }

void HVRMailMissileDlg::placeContent() {
    const Size list = m_listContainer->getContentSize();
    const float height = static_cast<float>(m_contentHeight);
    // Raising the node by the full height puts its origin at the container's top edge.
    m_contentNode->setPositionY(height);
    m_scrollView->setContainerSize(Size(list.width, height));
    // Starts the view at the head: a list 500 high with content of 684 gets the offset -184.
    // Shorter content gets a positive offset and still begins at the top.
    m_scrollView->setContentOffset(Vec2(0, list.height - height), false);
}

bool HVRMailMissileDlg::onTouchBegan(Touch* touch, Event*) {
    // A touch that begins outside the list is refused here, so its end is not delivered to
    // onTouchEnded.
    return m_listContainer && isTouchInside(m_listContainer.get(), touch);
}

void HVRMailMissileDlg::onTouchEnded(Touch* touch, Event*) {
    if (!m_listContainer || !isTouchInside(m_listContainer.get(), touch)) return;
    // The distance is cut to a whole number, so 20.9 is still a tap and 21 is a drag. Sideways
    // movement is not measured.
    if (std::abs(static_cast<int>(touch->getStartLocation().y - touch->getLocation().y)) > 20) return;
    // A block's tap may close this dialog: the blocks are held while they are asked.
    std::vector<HVRSafeObject<HVRMissilePlayerCell>> blocks;
    for (Node* child : m_contentNode->getChildren())
        if (auto* block = dynamic_cast<HVRMissilePlayerCell*>(child)) blocks.emplace_back(block);
    for (auto& block : blocks)
        if (block->getParent() && isTouchInside(block.get(), touch)) {
            // At most one block gets the tap, and the method returns at once without touching the
            // dialog's members again.
            block->cellTouch(touch);
            return;
        }
}

void HVRMailMissileDlg::onDeleteClick(Ref*, Control::EventType) {
    // The answer comes later, so the callback holds the dialog; isRunning then drops an answer
    // that arrives after the dialog has left the screen.
    HVRSafeObject<HVRMailMissileDlg> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOKDeleteMail();
    });
}

void HVRMailMissileDlg::onOKDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

void HVRMailMissileDlg::onAddSaveClick(Ref*, Control::EventType) {
    // The callback goes through m_alive, not through a held reference as in onDeleteClick.
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&HVRMailMissileDlg::onSaveChanged));
}

// Ignores the result and reads the mail's save value again. Just the buttons change, so the blocks
// and the scroll position stay.
void HVRMailMissileDlg::onSaveChanged(Ref*) { showSaveState(); }

SelectorResolver::ControlHandler HVRMailMissileDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    return {};
}

// Called while initWith loads the layout. The strings have to match the member names in the
// layout; a name that no line takes yields false.
bool HVRMailMissileDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_battlePicNode", Node*, m_battlePicNode);
    HVR_BIND_MEMBER("m_mailTitle", HVRLabel*, m_mailTitle);
    HVR_BIND_MEMBER("m_attackText", HVRLabel*, m_attackText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_upTitle", HVRLabel*, m_upTitle);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_titleBg", Scale9Sprite*, m_titleBg);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    return false;
}
