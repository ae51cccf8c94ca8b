/*
 * Shows an alliance monster report: title lines, a bar for the hit points left, and a table of
 * attackers with what each one won. initWith loads the layout, stretches it by the extra screen
 * height, and fills the texts, the bar and the table in that order. The table callbacks read
 * m_mail and m_attackers, so both are set before the table is made. Sharing, deleting and saving
 * are handed to HVRReportActions, and showActionButtons brings the buttons in line with the mail
 * at set-up and after a save change.
 */
#include "view/dialog/mail/HVRAllianceExploreMailDlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/mail/AllianceExploreMailCell.h"
#include "view/dialog/mail/HVRAllianceExploreRewardDlg.h"
#include "view/dialog/mail/HVRReportActions.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// Rounds to a whole number instead of cutting: 41.7 gives "42". snprintf keeps a very long number
// within the buffer by shortening it.
std::string wholeNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.f", value);
    return buffer;
}

}  // namespace

HVRAllianceExploreMailDlg* HVRAllianceExploreMailDlg::create(HVRMailAllianceMonsterInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRAllianceExploreMailDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

HVRAllianceExploreMailDlg::~HVRAllianceExploreMailDlg() {
    // Released only if this dialog loaded it, so that loads and releases stay paired.
    if (m_sheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

std::string HVRAllianceExploreMailDlg::nameLine(const HVRMailAllianceMonsterInfo& mail) {
    // The mail's index selects the text id of the name: index 2 gives "1000140".
    return text("1000126", {text("1100001"), text(std::to_string(1000138LL + mail.index))});
}

float HVRAllianceExploreMailDlg::hpRatio(const HVRMailAllianceMonsterInfo& mail) {
    const float full = R::getFloat(mail.def.get(), "mmhp");
    const float left = R::getFloat(mail.def.get(), "mchp");
    // Written as a negated test so that a NaN also ends here; full <= 0 would let it through.
    if (!(full > 0) || !std::isfinite(full) || !std::isfinite(left)) return 0;
    const float ratio = left / full;
    // Two finite numbers can still overflow when divided by a tiny full value. The result is not
    // limited to 0 to 1, so the bar clamps it itself.
    return std::isfinite(ratio) ? ratio : 0;
}

Array* HVRAllianceExploreMailDlg::wonRewards(const HVRMailAllianceMonsterInfo& mail, const Dictionary* attacker) {
    if (!attacker) return nullptr;
    auto found = mail.rewardsByUid.find(R::getString(attacker, "uid"));
    // Null stands for an attacker without an entry. The array still belongs to the mail, so
    // callers only borrow it.
    return found != mail.rewardsByUid.end() ? found->second.get() : nullptr;
}

bool HVRAllianceExploreMailDlg::initWith(HVRMailAllianceMonsterInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    if (mail->isShareReport) {
        HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
        // Noted right after the load, so the destructor also releases the sheet when a later step
        // of initWith fails.
        m_sheet = true;
    }
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root || !m_listNode) return false;
    setContentSize(root->getContentSize());
    // Cut to a whole number, so 120.7 gives 120. The backgrounds, the list and the reward button
    // all use this same value and so stay in step.
    const float h = std::floor(getExtendHeight());
    for (Scale9Sprite* background : {m_buildBG.get(), m_listBG.get()})
        if (background) {
            const Size size = background->getPreferredSize();
            background->setPreferredSize(Size(size.width, size.height + h));
        }
    const Size list = m_listNode->getContentSize();
    // The list node has to have its final size before createVerticalListIn makes the table in it.
    m_listNode->setContentSize(Size(list.width, list.height + h));
    if (m_rewardBtn) {
        m_rewardBtn->setPositionY(m_rewardBtn->getPositionY() - h);
        HVRCommonUtils::setButtonTitle(m_rewardBtn.get(), text("170104"));
    }

    setLabelText(m_timeTTF.get(), HVRCommonUtils::timeStampToDate(mail->createTime));
    setLabelText(m_titleTTF0.get(), nameLine(*mail));
    setLabelText(m_titleTTF1.get(), text("1000128", {mail->leaderName}));
    const Vec2 tile = HVRWorldMapData::tileOfIndex(mail->pointId);
    setLabelText(m_titleTTF2.get(), text("105518", {wholeNumber(tile.x), wholeNumber(tile.y)}));

    const float ratio = hpRatio(*mail);
    setLabelText(m_progressTTF.get(), wholeNumber(ratio * 100) + "%");
    if (m_bar) {
        // A ratio of zero or below hides the bar, which the next branch would otherwise draw at a
        // fifth of its width.
        if (ratio <= FLT_MIN) {
            m_bar->setVisible(false);
        } else {
            // Between a fifth and full, the bar follows the ratio; outside that it stops at the
            // limits. For a bar 300 wide, 0.5 gives 150, 0.05 gives 60 and 1.2 gives 300.
            const float factor = ratio < 0.2f ? 0.2f : std::min(ratio, 1.0f);
            const Size bar = m_bar->getPreferredSize();
            // Multiplies the width the layout gave, so this may run only once for each loaded
            // layout; a second run would shrink the bar again.
            m_bar->setPreferredSize(Size(bar.width * factor, bar.height));
            m_bar->setVisible(true);
        }
    }

    // An empty array replaces a missing list, so the table callbacks can use m_attackers without a
    // null test.
    m_attackers = mail->attList ? mail->attList.get() : Array::create();
    m_table = createVerticalListIn(m_listNode.get(), this, this, 3);
    if (m_table) m_table->reloadData();

    showActionButtons(*mail, m_shareBtn.get(), m_deleteBtn.get(), m_unSaveBtn.get(), m_addSaveBtn.get());
    return true;
}

void HVRAllianceExploreMailDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(nameLine(*m_mail));
    setTouchEnabled(true);
}

void HVRAllianceExploreMailDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRAllianceExploreMailDlg::showActionButtons(const HVRMailInfo& mail, ControlButton* share, ControlButton* remove,
                                                  ControlButton* unSave, ControlButton* addSave) {
    const bool saved = mail.save != 0;
    // The buttons go by the mail's present state: unSave shows while the mail is not saved,
    // addSave once it is.
    if (unSave) unSave->setVisible(!saved);
    if (addSave) addSave->setVisible(saved);
    // Comes last because it overrides the two lines above: a shared report shows none of the four
    // buttons.
    if (mail.isShareReport)
        for (ControlButton* button : {share, remove, unSave, addSave})
            if (button) button->setVisible(false);
}

Size HVRAllianceExploreMailDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_attackers->count()) return Size(kRowWidth, kRowHeight);
    const Array* won = wonRewards(*m_mail, dynamic_cast<Dictionary*>(m_attackers->objectAtIndex(static_cast<size_t>(index))));
    // The height depends on the same rewards that tableCellAtIndex passes to the row, so the two
    // must look them up alike. Two rewards give the normal height, three or more the tall one.
    return Size(kRowWidth, won && won->count() >= 3 ? kTallRowHeight : kRowHeight);
}

Size HVRAllianceExploreMailDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, 170); }

TableViewCell* HVRAllianceExploreMailDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_attackers->count()) return nullptr;
    auto* attacker = dynamic_cast<Dictionary*>(m_attackers->objectAtIndex(static_cast<size_t>(index)));
    Array* won = wonRewards(*m_mail, attacker);
    // A reused row still holds another attacker, so it gets both the attacker and the rewards
    // anew. With no row to reuse, the cast gives null and a new one is made.
    if (auto* reused = dynamic_cast<AllianceExploreMailCell*>(table->dequeueCell())) {
        reused->setInfo(attacker, won);
        return reused;
    }
    return AllianceExploreMailCell::create(attacker, won);
}

ssize_t HVRAllianceExploreMailDlg::numberOfCellsInTableView(TableView*) {
    return static_cast<ssize_t>(m_attackers->count());
}

void HVRAllianceExploreMailDlg::onRewardClick(Ref*, Control::EventType) {
    if (HVRAllianceExploreRewardDlg* rewards = HVRAllianceExploreRewardDlg::create(m_mail.get()))
        HVRDialogController::getInstance()->addDialogInViewWithAnim(rewards, true);
}

void HVRAllianceExploreMailDlg::onShareClick(Ref*, Control::EventType) {
    HVRReportActions::share(m_mail.get(), nameLine(*m_mail), kSharePost);
}

void HVRAllianceExploreMailDlg::onDeleteClick(Ref*, Control::EventType) {
    // The captured reference keeps the dialog alive while the question is open. The isRunning test
    // then drops the answer if the dialog has left the screen by that time.
    HVRSafeObject<HVRAllianceExploreMailDlg> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOKDeleteMail();
    });
}

void HVRAllianceExploreMailDlg::onOKDeleteMail() { HVRReportActions::deleteMail(m_mail.get(), this); }

void HVRAllianceExploreMailDlg::onAddSaveClick(Ref*, Control::EventType) {
    // The buttons are not switched here but in onSaveChanged, when the toggle calls back, so they
    // follow the mail's own save value.
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&HVRAllianceExploreMailDlg::onSaveChanged));
}

void HVRAllianceExploreMailDlg::onSaveChanged(Ref*) {
    showActionButtons(*m_mail, m_shareBtn.get(), m_deleteBtn.get(), m_unSaveBtn.get(), m_addSaveBtn.get());
}

HVRLabel* HVRAllianceExploreMailDlg::getTitleTTF(int line) const {
    HVRLabel* const lines[] = {m_titleTTF0.get(), m_titleTTF1.get(), m_titleTTF2.get(), m_timeTTF.get()};
    return line >= 0 && line < 4 ? lines[line] : nullptr;
}

SelectorResolver::ControlHandler HVRAllianceExploreMailDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    // The layout asks for handlers by name, so these strings have to match its selectors. An
    // unknown name gets an empty handler.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onRewardClick", onRewardClick);
    HVR_BIND_CONTROL_SELECTOR("onShareClick", onShareClick);
    return {};
}

// Runs while CCBLoadFile is at work, so the members are filled when it returns. Of these, initWith
// insists only on m_listNode.
bool HVRAllianceExploreMailDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_listBG", Scale9Sprite*, m_listBG);
    HVR_BIND_MEMBER("m_bar", Scale9Sprite*, m_bar);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_rewardBtn", ControlButton*, m_rewardBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_shareBtn", ControlButton*, m_shareBtn);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_titleTTF0", HVRLabel*, m_titleTTF0);
    HVR_BIND_MEMBER("m_titleTTF1", HVRLabel*, m_titleTTF1);
    HVR_BIND_MEMBER("m_titleTTF2", HVRLabel*, m_titleTTF2);
    HVR_BIND_MEMBER("m_timeTTF", HVRLabel*, m_timeTTF);
    HVR_BIND_MEMBER("m_progressTTF", HVRLabel*, m_progressTTF);
    return false;
}
