/*
 * Shows an exploration mail as a scrolling list of up to two framed blocks, one for lost traps and
 * one for rewards gained. Setup loads the layout, stretches it to the extra height and either
 * draws at once or requests the missing detail, whose arrival triggers the drawing through a
 * notification. Both block builders share a running height, m_cursor, that starts at 0 at the
 * bottom and grows upwards, so losses must be placed before rewards. Only after both have run is
 * the scroll area sized and moved to its top. Deleting and saving are handed to shared report
 * actions.
 */
#include "view/dialog/mail/HVRExploreMailDlg.h"

#include <cstdio>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRMailController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/mail/DetectBgCell.h"
#include "view/dialog/mail/ExploreLossPreviewCell.h"
#include "view/dialog/mail/ExploreRewardPreviewCell.h"
#include "view/dialog/mail/HVRReportActions.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// The precision in "%.f" is zero, so the value is rounded, not cut: 12.6 gives "13".
std::string noDecimals(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.f", static_cast<double>(value));
    return buffer;
}

// Stretches a block for rows beyond the second, `step` each.
void growFor(DetectBgCell* block, int rows, int step) {
    // The block's own height serves one or two rows. With 5 rows and a step of 50 it grows by 150.
    // Callers must do this before they read the height for m_cursor.
    if (rows > 2) block->setBgHeight(block->getBgCellHeight() + static_cast<float>(step * (rows - 2)));
}

}  // namespace

// Returns null without a mail, when allocation fails or when initWith fails. The result is
// autoreleased, so the caller has to add it to a parent or retain it.
HVRExploreMailDlg* HVRExploreMailDlg::create(HVRMailInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRExploreMailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

HVRExploreMailDlg::HVRExploreMailDlg() = default;

HVRExploreMailDlg::~HVRExploreMailDlg() = default;

// The record is stored first because both endings, refreshView and getData, read m_mail. Loading
// the layout fills the members through onAssignCCBMemberVariable; m_infoList is the one bound node
// it cannot do without, the others are checked for null.
bool HVRExploreMailDlg::initWith(HVRMailInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root || !m_infoList) return false;
    setContentSize(root->getContentSize());
    const float extend = getExtendHeight();
    // Sizes grow by whole units: an extra height of 120.7 adds 120.
    const float e = static_cast<float>(static_cast<int>(extend));
    if (m_buildBG) {
        const Size size = m_buildBG->getPreferredSize();
        m_buildBG->setPreferredSize(Size(size.width, size.height + e));
    }
    // The list has to be enlarged before the scroll view is created, since the scroll view takes
    // its size from it.
    const Size list = m_infoList->getContentSize();
    m_infoList->setContentSize(Size(list.width, list.height + e));
    if (m_bgNode) m_bgNode->setPositionY(m_bgNode->getPositionY() - extend);
    m_scrollView = ScrollView::create(m_infoList->getContentSize());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_infoList->addChild(m_scrollView.get());

    if (m_titleText) m_titleText->setString(text("108675"));
    if (m_totalText) m_totalText->setString(text("108675"));
    if (m_timeText) m_timeText->setString(HVRCommonUtils::timeStampToDate(mail->createTime));
    // A placeholder until refreshView writes the time and place over it.
    if (m_contentText) m_contentText->setString(text("108655"));
    if (mail->isDetailLoaded)
        refreshView();
    else
        getData();
    return true;
}

void HVRExploreMailDlg::getData() {
    HVRMailController::getInstance()->readMailFromServer(m_mail->uid, std::to_string(m_mail->type));
}

// The observer lives from onEnter to onExit, so an answer reaches refreshView only while the
// dialog is on stage.
void HVRExploreMailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    notices()->addObserver(this, &HVRExploreMailDlg::refreshView, notice::kMailContentRead);
    setTitleName(m_mail->senderLabel);
}

void HVRExploreMailDlg::onExit() {
    notices()->removeObserver(this, notice::kMailContentRead);
    HVRBaseDialog::onExit();
}

// The two buttons take opposite states from one flag, so at most one of them shows at a time.
void HVRExploreMailDlg::showSaveState() {
    const bool saved = m_mail->save != 0;
    if (m_addSaveBtn) m_addSaveBtn->setVisible(saved);
    if (m_unSaveBtn) m_unSaveBtn->setVisible(!saved);
}

// Runs directly from initWith with no sender, or as observer with the uid of the mail that was
// read. Another mail's uid is ignored; a sender that is not a String counts as a direct call. It
// can run repeatedly, as the cursor and blocks are reset each time.
void HVRExploreMailDlg::refreshView(Ref* sender) {
    if (auto* uid = dynamic_cast<String*>(sender)) {
        if (uid->getCString() != m_mail->uid) return;
        // The detail lands in the record the box holds, which may be newer than ours.
        HVRMailController::getInstance()->refreshHeldMail(m_mail);
    }
    // Bound only after the refresh above, which may put another record into m_mail; an earlier
    // reference could be left pointing at the old one.
    const HVRMailInfo& mail = *m_mail;
    m_cursor = 0;
    showSaveState();
    const Vec2 tile = HVRWorldMapData::reportTileOfIndex(mail.point);
    const std::string place = text("108655") + noDecimals(tile.x) + ", " + noDecimals(tile.y);
    if (m_contentText)
        m_contentText->setString(text("105561", {HVRCommonUtils::timeLeftToCountDown(mail.exploredTime, ":"), place}));
    // A new drawing replaces the blocks of the last one.
    for (DetectBgCell** block : {&m_lostBlock, &m_getBlock}) {
        // The pointers are cleared as well because a builder that finds no rows returns without
        // setting its own, which would leave it pointing at a removed block.
        if (*block) (*block)->removeFromParent();
        *block = nullptr;
    }
    addLost();
    // Added even when there were no losses, so a lone reward block starts at kBlockGap rather than
    // 0.
    m_cursor += kBlockGap;
    addGet();
    const Size list = m_infoList->getContentSize();
    const float height = static_cast<float>(m_cursor);
    m_scrollView->setContainerSize(Size(list.width, height));
    // Lines up the top of the content with the top of the list. For a list of 800, content of 1000
    // gives -200 and content of 300 gives 500, which keeps short reports at the top too.
    m_scrollView->setContentOffset(Vec2(0, list.height - height), false);
}

// Without traps it adds nothing and leaves m_cursor untouched. Otherwise the block sits at the
// cursor, which then moves up by the stretched height.
void HVRExploreMailDlg::addLost() {
    Dictionary* traps = m_mail->trap.get();
    const int n = traps ? static_cast<int>(traps->count()) : 0;
    if (n == 0) return;
    DetectBgCell* block = DetectBgCell::create(text("105544"));
    if (!block) return;
    growFor(block, n, 50);
    block->setPosition(Vec2(0, static_cast<float>(m_cursor)));
    m_scrollView->getContainer()->addChild(block);
    m_lostBlock = block;
    m_cursor += static_cast<int>(block->getBgCellHeight());
    int index = 0;
    for (const std::string& itemId : traps->allKeys()) {
        ExploreLossPreviewCell* row = ExploreLossPreviewCell::create(itemId, R::getInt(traps, itemId), index > 0);
        if (row) {
            row->setAnchorPoint(Vec2(0, 0));
            // Rows are stacked from the bottom, 50 apart to match the growth step: the third sits
            // at 130. A single row has a height of its own.
            row->setPosition(n == 1 ? Vec2(60, 55) : Vec2(60, 30.0f + 50.0f * static_cast<float>(index)));
            if (Node* frame = block->getBg()) frame->addChild(row);
        }
        // Counts even when no row could be created, so the remaining rows keep their places.
        ++index;
    }
}

// Works like addLost with a step of 40: four rewards stretch the block by 80 and the top row sits
// at 130. The gap added after the block becomes free space at the upper end of the content.
void HVRExploreMailDlg::addGet() {
    Array* rewards = m_mail->exploreReward.get();
    const int n = rewards ? static_cast<int>(rewards->count()) : 0;
    if (n == 0) return;
    DetectBgCell* block = DetectBgCell::create(text("105562"));
    if (!block) return;
    growFor(block, n, 40);
    block->setPosition(Vec2(0, static_cast<float>(m_cursor)));
    m_scrollView->getContainer()->addChild(block);
    m_getBlock = block;
    m_cursor += static_cast<int>(block->getBgCellHeight()) + kBlockGap;
    for (int index = 0; index < n; ++index) {
        auto* reward = dynamic_cast<Dictionary*>(rewards->objectAtIndex(static_cast<size_t>(index)));
        ExploreRewardPreviewCell* row =
                ExploreRewardPreviewCell::create(R::getInt(reward, "type"), R::getInt(reward, "value"), index > 0);
        if (!row) continue;
        row->setAnchorPoint(Vec2(0, 0));
        row->setPosition(n == 1 ? Vec2(60, 30) : Vec2(60, 10.0f + 40.0f * static_cast<float>(index)));
        if (Node* frame = block->getBg()) frame->addChild(row);
    }
}

void HVRExploreMailDlg::onDeleteClick(Ref*, Control::EventType) {
    // The callback holds a reference that keeps the dialog alive while the question is open. If
    // the dialog has left the stage by the time of the answer, nothing is deleted.
    HVRSafeObject<HVRExploreMailDlg> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOKDeleteMail();
    });
}

void HVRExploreMailDlg::onOKDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

// One handler toggles in both directions. The buttons do not change on the tap itself but when
// onSaveChanged is called back.
void HVRExploreMailDlg::onAddSaveClick(Ref*, Control::EventType) {
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&HVRExploreMailDlg::onSaveChanged));
}

void HVRExploreMailDlg::onSaveChanged(Ref*) { showSaveState(); }

// Looks a label up by its layout member name. Null means an unknown name or a label the layout did
// not supply.
HVRLabel* HVRExploreMailDlg::getText(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {{"m_titleText", m_titleText.get()},
                                                        {"m_contentText", m_contentText.get()},
                                                        {"m_timeText", m_timeText.get()},
                                                        {"m_totalText", m_totalText.get()}};
    for (const auto& [name, label] : labels)
        if (member == name) return label;
    return nullptr;
}

// An empty handler tells the loader that the selector is not one of these two.
SelectorResolver::ControlHandler HVRExploreMailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    return {};
}

// Called while initWith loads the layout. A new member must be bound here, or it stays null and
// the null checks skip it silently.
bool HVRExploreMailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_timeText", HVRLabel*, m_timeText);
    HVR_BIND_MEMBER("m_totalText", HVRLabel*, m_totalText);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    return false;
}
