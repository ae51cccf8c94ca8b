/*
 * Shows the report of a gathering trip in a scrolling list and forwards its buttons to
 * HVRReportActions. initWith loads the layout, stretches it, moves two of its blocks into a scroll
 * view and then either draws the detail or asks the server for it. A late detail arrives as a
 * notification, heard only between onEnter and onExit, and refresh redraws from the held mail.
 * Layout parts are bound by name while the layout loads, so they are null before that and most are
 * tested at each use.
 */
#include "view/dialog/mail/HVRResourceMailDlg.h"

#include <cmath>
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
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/mail/HVRReportActions.h"
#include "view/dialog/mail/ResourceRewardPreviewCell.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// Largest vertical travel, in whole units, that still counts as a tap and not as a scroll.
constexpr float kTapSlop = 20;

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// Drops the fraction, so 12.9 gives "12" and no decimals reach the coordinate texts.
std::string whole(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

HVRResourceMailDlg* HVRResourceMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRResourceMailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

HVRResourceMailDlg::HVRResourceMailDlg() = default;

HVRResourceMailDlg::~HVRResourceMailDlg() = default;

// The order matters: the layout binds the members, the stretching fixes the list's size, and only
// then can the scroll view be made to that size. A false return makes create give null.
bool HVRResourceMailDlg::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    Node* root = CCBLoadFile(kLayout, this, this);
    // These four nodes are used without further tests below, so a layout lacking one of them is
    // refused here.
    if (!root || !m_listContainer || !m_playerNode || !m_rewardNode || !m_rewardCellNode) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105513"));
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));
    if (m_titleText) m_titleText->setString(text("105516"));
    if (m_rewardTitle) m_rewardTitle->setString(text("104904"));

    if (m_buildBG) {
        // Measured before changeBGHeight, because the growth is the difference between the two
        // heights.
        const float before = std::floor(m_buildBG->getContentSize().height);
        changeBGHeight(m_buildBG.get());
        // The same growth goes to everything tied to the background: if it grows from 500 to 620,
        // the list and m_bg become 120 taller and m_downNode moves 120 down.
        const float extend = std::floor(m_buildBG->getContentSize().height - before);
        const Size list = m_listContainer->getContentSize();
        m_listContainer->setContentSize(Size(list.width, list.height + extend));
        if (m_bg) m_bg->setPreferredSize(Size(m_bg->getPreferredSize().width, m_bg->getPreferredSize().height + extend));
        if (m_downNode) m_downNode->setPositionY(m_downNode->getPositionY() - extend);
    }

    m_content = Node::create();
    m_scrollView = ScrollView::create(m_listContainer->getContentSize());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setAnchorPoint(Vec2(0, 0));
    m_listContainer->addChild(m_scrollView.get());
    m_scrollView->getContainer()->addChild(m_content.get());
    if (m_deleteBtnTitle) m_deleteBtnTitle->setString(text("108523"));
    if (m_playerTitle) m_playerTitle->setString(text("105577"));

    for (Node* block : {m_playerNode.get(), m_rewardNode.get()}) {
        // Holds the block while it has no parent between the layout and the content node. Passing
        // false keeps its running actions and callbacks through the move.
        HVRSafeObject<Node> held(block);
        block->removeFromParentAndCleanup(false);
        block->setAnchorPoint(Vec2(0, 0));
        block->setPositionX(0);
        m_content->addChild(block);
    }
    // With m_content raised by kContentHeight in sizeScroll, the point block ends up at 630 - 444
    // = 186 and the resources block at 630 - 630 = 0, the bottom of the scrolled area.
    m_cursor = kPointY;
    m_playerNode->setPositionY(static_cast<float>(m_cursor));
    m_cursor = -kContentHeight;
    m_rewardNode->setPositionY(static_cast<float>(m_cursor));
    addPointPicture();

    // With the detail present it is drawn now; otherwise the list stays undrawn until the
    // notification calls refresh.
    if (mail->isDetailLoaded)
        refresh(nullptr);
    else
        getData();
    // Needed here in both cases, because refresh sizes the list only when it is called with a
    // sender.
    sizeScroll();
    // Set after refresh, so this wording stands until a notification draws the position again.
    const Vec2 tile = HVRWorldMapData::reportTileOfIndex(mail->pointId);
    if (m_posTxt) m_posTxt->setString(text("10000031", {whole(tile.x), whole(tile.y)}));
    return true;
}

void HVRResourceMailDlg::addPointPicture() {
    // Called from both initWith and onEnter; the test for children keeps the first entry from
    // adding a second picture.
    if (!m_battlePicNode || !m_battlePicNode->getChildren().empty()) return;
    if (Sprite* picture = HVRLoadSprite::createSprite("Mail_caiji.png")) m_battlePicNode->addChild(picture);
}

void HVRResourceMailDlg::getData() {
    HVRMailController::getInstance()->readMailFromServer(m_mail->uid, std::to_string(m_mail->type));
}

void HVRResourceMailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    notices()->addObserver(this, &HVRResourceMailDlg::refresh, notice::kMailContentRead);
    // Replaces the general title set by initWith with the mail's own sender label.
    setTitleName(m_mail->senderLabel);
    // Taken away on leaving, so drawn again on coming back from the go-back stack.
    addPointPicture();
}

void HVRResourceMailDlg::onExit() {
    setTouchEnabled(false);
    notices()->removeObserver(this, notice::kMailContentRead);
    if (m_battlePicNode) m_battlePicNode->removeAllChildren();
    HVRBaseDialog::onExit();
}

// Exactly one of the two buttons shows: m_unSaveBtn while the mail is not saved, m_addSaveBtn once
// it is.
void HVRResourceMailDlg::showSaveState() {
    const bool saved = m_mail->save != 0;
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
}

void HVRResourceMailDlg::sizeScroll() {
    const Size list = m_listContainer->getContentSize();
    const float height = static_cast<float>(kContentHeight);
    m_content->setPositionY(height);
    m_scrollView->setContainerSize(Size(list.width, height));
    // Scrolls to the top of the content. With a list 500 high the offset is 500 - 630 = -130,
    // which lines up the upper edges.
    m_scrollView->setContentOffset(Vec2(0, list.height - height), false);
}

// A string sender is the uid of the mail just read, and another mail's uid is ignored. A null
// sender, as initWith passes, draws what is already held.
void HVRResourceMailDlg::refresh(Ref* sender) {
    if (auto* uid = dynamic_cast<String*>(sender)) {
        if (uid->getCString() != m_mail->uid) return;
        // The detail lands in the record the box holds, which may be newer than ours.
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    // Bound only after refreshHeldMail, which is given m_mail itself and may put another record in
    // it; an earlier reference could point to the old one.
    const HVRMailInfo& mail = *m_mail;
    showSaveState();
    m_rewardCellNode->removeAllChildren();
    const Array* rewards = mail.reward.get();
    const int n = rewards ? static_cast<int>(rewards->count()) : 0;
    // Without rewards the block is hidden, and the name and description keep their former texts.
    m_rewardNode->setVisible(n > 0);
    if (n > 0) {
        // The gathered point is named after the first reward's type, so the order of the list
        // matters.
        const int firstType = R::getInt(dynamic_cast<Dictionary*>(rewards->objectAtIndex(0)), "t");
        const std::string pointLine =
                text("10000030", {std::to_string(mail.level)}) + " " + HVRCommonUtils::getResourceProductByType(firstType);
        if (m_nameText) m_nameText->setString(pointLine);
        if (m_descriptionText) m_descriptionText->setString(text("105517", {pointLine}));
        for (int i = 0; i < n; ++i) {
            auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(static_cast<size_t>(i)));
            ResourceRewardPreviewCell* row = ResourceRewardPreviewCell::create(R::getInt(reward, "t"), R::getInt(reward, "v"));
            if (!row) continue;
            // Rows hang downwards 50 apart, at -30, -80, -130 and so on. A row that could not be
            // made leaves its gap, since the place comes from the index.
            row->setPositionY(-30.0f - 50.0f * static_cast<float>(i));
            m_rewardCellNode->addChild(row);
        }
    }
    const Vec2 tile = HVRWorldMapData::reportTileOfIndex(mail.pointId);
    if (m_posTxt) m_posTxt->setString(text("108534") + whole(tile.x) + "," + whole(tile.y));
    // Must follow the name's setString, because its width decides the place: a name at x 100 and
    // 80 wide puts m_posBG at 190.
    if (m_posBG && m_nameText)
        m_posBG->setPositionX(m_nameText->getPositionX() + m_nameText->getContentSize().width + 10);
    if (sender) sizeScroll();
}

bool HVRResourceMailDlg::onTouchBegan(Touch* touch, Event*) {
    return m_listContainer && isTouchInside(m_listContainer.get(), touch);
}

void HVRResourceMailDlg::onTouchEnded(Touch* touch, Event*) {
    if (!isTouchInside(m_listContainer.get(), touch) || !isTouchInside(m_posBG.get(), touch)) return;
    // Compares only start and end heights, so sideways movement does not count. The difference is
    // cut to a whole number: 20.9 is still a tap, 21 is not.
    if (std::abs(static_cast<int>(touch->getStartLocation().y - touch->getLocation().y)) > kTapSlop) return;
    onPosClick();
}

void HVRResourceMailDlg::onPosClick(Ref*, Control::EventType) {
    HVRReportActions::jumpToTile(m_mail->pointId);
}

void HVRResourceMailDlg::onDeleteClick(Ref*, Control::EventType) {
    // The question may outlive this dialog's time on screen. The hold keeps the object valid for
    // the answer, and isRunning drops a yes that comes when the dialog is no longer in the scene.
    HVRSafeObject<HVRResourceMailDlg> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOkDeleteMail();
    });
}

void HVRResourceMailDlg::onOkDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

void HVRResourceMailDlg::onAddSaveClick(Ref*, Control::EventType) {
    // Only success needs a callback: a failure leaves the flag, and so the buttons, as they were.
    // The token keeps a reply from reaching a destroyed dialog.
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&HVRResourceMailDlg::onSaveChanged));
}

// Runs after the record's flag has flipped, so reading it again is enough.
void HVRResourceMailDlg::onSaveChanged(Ref*) { showSaveState(); }

// Null for a name not in the table, and also for a label the layout did not bind.
HVRLabel* HVRResourceMailDlg::getText(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
            {"m_titleText", m_titleText.get()},     {"m_timeText", m_timeText.get()},
            {"m_nameText", m_nameText.get()},       {"m_descriptionText", m_descriptionText.get()},
            {"m_rewardTitle", m_rewardTitle.get()}, {"m_playerTitle", m_playerTitle.get()},
            {"m_posTxt", m_posTxt.get()},           {"m_deleteBtnTitle", m_deleteBtnTitle.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

SelectorResolver::ControlHandler HVRResourceMailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onPosClick", onPosClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    return {};
}

// Called while CCBLoadFile runs in initWith. The strings must match the layout's names: one that
// does not leaves its field null, and for the four required nodes the dialog then fails to open.
bool HVRResourceMailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_descriptionText", HVRLabel*, m_descriptionText);
    HVR_BIND_MEMBER("m_rewardTitle", HVRLabel*, m_rewardTitle);
    HVR_BIND_MEMBER("m_playerTitle", HVRLabel*, m_playerTitle);
    HVR_BIND_MEMBER("m_posTxt", HVRLabel*, m_posTxt);
    HVR_BIND_MEMBER("m_deleteBtnTitle", HVRLabel*, m_deleteBtnTitle);
    HVR_BIND_MEMBER("m_posBG", Node*, m_posBG);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_playerNode", Node*, m_playerNode);
    HVR_BIND_MEMBER("m_downNode", Node*, m_downNode);
    HVR_BIND_MEMBER("m_battlePicNode", Node*, m_battlePicNode);
    HVR_BIND_MEMBER("m_rewardCellNode", Node*, m_rewardCellNode);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    return false;
}
