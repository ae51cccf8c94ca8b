/*
 * Stacks an explore report's rewards in one scrolling column and offers share, delete and save for
 * its mail. initWith loads the layout, adds the extra height, creates the scroll view and calls
 * buildList. That method takes its positions from layoutOf, which only does arithmetic on the
 * record and needs no node. The buttons act through HVRReportActions, and the answer to a save
 * reaches onSaveChanged, which sets the buttons again from the mail. The button rule, the name
 * line and the post kind come from HVRAllianceExploreMailDlg, so both dialogs agree.
 */
#include "view/dialog/mail/HVRAllianceExploreRewardDlg.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/ExploreRewardCell0.h"
#include "view/dialog/mail/ExploreRewardCell1.h"
#include "view/dialog/mail/HVRAllianceExploreMailDlg.h"
#include "view/dialog/mail/HVRReportActions.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

// The rolls of a kill reward.
const Array* rollsOf(const Ref* killReward) { return R::findArray(dynamic_cast<const Dictionary*>(killReward), "diceArr"); }

size_t countOf(const Array* list) { return list ? list->count() : 0; }

}  // namespace

// Measures upward from the bottom: a kill section starts kKillGap above the end of the one before,
// while rateY grows by the slightly larger kRateGap. Two kills with 3 and 2 rolls get heights 420
// and 280 and bottoms 0 and 570, and rateY is 420 + 155 + 280 + 155 = 1010. With 4 attackers the
// content is 4 x 140 + 100 + 1010 = 1670 high. Without kills rateY stays 0.
HVRAllianceExploreRewardDlg::Layout HVRAllianceExploreRewardDlg::layoutOf(const HVRMailAllianceMonsterInfo& mail) {
    Layout layout;
    int y = 0;
    int rateY = 0;
    if (const Array* kills = mail.killRewards.get())
        for (const Ref* kill : *kills) {
            KillSection section;
            section.y = y;
            // Rounds up, so an odd last roll gets a row of its own: 3 rolls give 2 rows. A kill
            // without rolls has 0 rows and keeps one step of height for its reward.
            section.diceRows = static_cast<int>((countOf(rollsOf(kill)) + 1) / 2);
            section.height = (section.diceRows + 1) * kRowStep;
            layout.kills.push_back(section);
            y += section.height + kKillGap;
            rateY += section.height + kRateGap;
        }
    layout.rateY = rateY;
    layout.contentHeight = static_cast<int>(countOf(mail.attList.get())) * kRowStep + 100 + rateY;
    return layout;
}

int HVRAllianceExploreRewardDlg::highestRoll(const Dictionary* killReward) {
    int highest = 0;
    if (const Array* rolls = rollsOf(killReward))
        for (const Ref* roll : *rolls) highest = std::max(highest, R::getInt(dynamic_cast<const Dictionary*>(roll), "diceNum"));
    return highest;
}

HVRAllianceExploreRewardDlg* HVRAllianceExploreRewardDlg::create(HVRMailAllianceMonsterInfo* mail) {
    if (!mail) return nullptr;
    auto* dialog = new (std::nothrow) HVRAllianceExploreRewardDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWith(mail));
}

HVRAllianceExploreRewardDlg::~HVRAllianceExploreRewardDlg() {
    // initWith can fail before the sheet is taken, so the flag ties the release to a load.
    if (m_sheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRAllianceExploreRewardDlg::initWith(HVRMailAllianceMonsterInfo* mail) {
    if (!HVRBaseDialog::init()) return false;
    m_mail = mail;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout is loaded, so that after a failure below the destructor still gives
    // the sheet back.
    m_sheet = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    // The load fills the members through onAssignCCBMemberVariable, so they can be tested from
    // here on. Only the list node is required, because the scroll view lives in it.
    if (!root || !m_listNode) return false;
    setContentSize(root->getContentSize());
    // Background and list grow by the same whole number. The scroll view copies its size from the
    // list node, so this must come before it is created.
    const float h = std::floor(getExtendHeight());
    if (m_buildBG) {
        const Size size = m_buildBG->getPreferredSize();
        m_buildBG->setPreferredSize(Size(size.width, size.height + h));
    }
    const Size list = m_listNode->getContentSize();
    m_listNode->setContentSize(Size(list.width, list.height + h));
    setLabelText(m_titleTTF.get(), text("1000128", {mail->leaderName}));
    setLabelText(m_timeTTF.get(), HVRCommonUtils::timeStampToDate(mail->createTime));

    m_scrollView = ScrollView::create(m_listNode->getContentSize());
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    m_scrollView->setTouchPriority(1);
    m_listNode->addChild(m_scrollView.get());
    m_content = Node::create();
    m_scrollView->getContainer()->addChild(m_content.get());
    buildList();

    showActionButtons();
    return true;
}

void HVRAllianceExploreRewardDlg::buildList() {
    const HVRMailAllianceMonsterInfo& mail = *m_mail;
    const Layout layout = layoutOf(mail);
    const Array* kills = mail.killRewards.get();
    // layoutOf made one entry per kill reward in the same order, so j fits both lists and kills is
    // not null inside the loop.
    for (size_t j = 0; j < layout.kills.size(); ++j) {
        const KillSection& section = layout.kills[j];
        auto* kill = dynamic_cast<Dictionary*>(kills->objectAtIndex(j));
        // The frame is 50 higher than its section, which uses up 50 of the kKillGap above it.
        if (ExploreRewardCell0* frame = ExploreRewardCell0::create(text("1000130"), static_cast<float>(section.height + 50))) {
            frame->setPosition(0, static_cast<float>(section.y));
            m_content->addChild(frame);
        }
        const int x = kRowIndent;
        // Only the first entry of "killReward" gets a row. It lies above the dice, at 350 in a
        // section with 2 dice rows.
        if (const Array* rewards = R::findArray(kill, "killReward"))
            if (rewards->count() > 0)
                if (ExploreRewardCell1* row = ExploreRewardCell1::create(
                            ExploreRewardCell1::kKillReward, dynamic_cast<Dictionary*>(rewards->objectAtIndex(0)), nullptr, 0)) {
                    row->setPosition(static_cast<float>(x), static_cast<float>(section.y + 70 + section.diceRows * kRowStep));
                    m_content->addChild(row);
                }
        const int highest = highestRoll(kill);
        const Array* rolls = rollsOf(kill);
        // Row 0 lies highest: with 2 rows the first pair is at 190 and the second at 40 above the
        // section's bottom. A diceRows above 0 implies a roll list, so rolls needs no null test.
        for (int r = 0; r < section.diceRows; ++r) {
            const auto first = static_cast<size_t>(2 * r);
            auto* roll = dynamic_cast<Dictionary*>(rolls->objectAtIndex(first));
            auto* next = first + 1 < rolls->count() ? dynamic_cast<Dictionary*>(rolls->objectAtIndex(first + 1)) : nullptr;
            if (ExploreRewardCell1* row = ExploreRewardCell1::create(ExploreRewardCell1::kDice, roll, next, highest)) {
                row->setPosition(static_cast<float>(x),
                                 static_cast<float>(section.y + 40 + (section.diceRows - r - 1) * kDiceStep));
                m_content->addChild(row);
            }
        }
    }

    const Array* attackers = mail.attList.get();
    const size_t n = countOf(attackers);
    if (ExploreRewardCell0* frame = ExploreRewardCell0::create(text("1000129"), static_cast<float>(n) * kRowStep)) {
        frame->setPosition(0, static_cast<float>(layout.rateY));
        m_content->addChild(frame);
    }
    // A null list counts as n = 0 and is not read here. The first attacker lies lowest, the next
    // ones kRowStep higher each.
    for (size_t i = 0; i < n; ++i)
        if (ExploreRewardCell1* row = ExploreRewardCell1::create(
                    ExploreRewardCell1::kAttacker, dynamic_cast<Dictionary*>(attackers->objectAtIndex(i)), nullptr, 0)) {
            row->setPosition(static_cast<float>(kRowIndent),
                             static_cast<float>(layout.rateY + 30 + static_cast<int>(i) * kRowStep));
            m_content->addChild(row);
        }

    const Size view = m_listNode->getContentSize();
    const auto height = static_cast<float>(layout.contentHeight);
    m_scrollView->setContainerSize(Size(view.width, height));
    // Shows the top of the column first: a view of 800 and a content of 1670 give the offset -870.
    // A column shorter than the view gets a positive offset and so starts at the top edge too.
    m_scrollView->setContentOffset(Vec2(0, view.height - height));
}

void HVRAllianceExploreRewardDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("1000128", {m_mail->leaderName}));
}

void HVRAllianceExploreRewardDlg::showActionButtons() {
    HVRAllianceExploreMailDlg::showActionButtons(*m_mail, m_shareBtn.get(), m_deleteBtn.get(), m_unSaveBtn.get(),
                                                 m_addSaveBtn.get());
}

void HVRAllianceExploreRewardDlg::onShareClick(Ref*, Control::EventType) {
    HVRReportActions::share(m_mail.get(), HVRAllianceExploreMailDlg::nameLine(*m_mail),
                            HVRAllianceExploreMailDlg::kSharePost);
}

void HVRAllianceExploreRewardDlg::onDeleteClick(Ref*, Control::EventType) {
    // self holds the dialog while the question is open; if it has left the screen by then, the
    // answer does nothing.
    HVRSafeObject<HVRAllianceExploreRewardDlg> self(this);
    HVRReportActions::askDelete(m_mail.get(), [self]() {
        if (self->isRunning()) self->onOkDeleteMail();
    });
}

// The report dialog that opens this one shows the same mail, so closing this one alone would leave
// a deleted mail on the screen.
void HVRAllianceExploreRewardDlg::onOkDeleteMail() { HVRReportActions::deleteMailClosingAll(m_mail.get()); }

void HVRAllianceExploreRewardDlg::onAddSaveClick(Ref*, Control::EventType) {
    // The callback goes through the m_alive token and not a bare this, since the answer may come
    // after the dialog is gone.
    HVRReportActions::toggleSave(m_mail.get(), m_alive.callback(&HVRAllianceExploreRewardDlg::onSaveChanged));
}

void HVRAllianceExploreRewardDlg::onSaveChanged(Ref*) { showActionButtons(); }

SelectorResolver::ControlHandler HVRAllianceExploreRewardDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                           const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The strings are the names used in the layout and must match it exactly; another name gets an
    // empty handler.
    HVR_BIND_CONTROL_SELECTOR("onDeleteClick", onDeleteClick);
    HVR_BIND_CONTROL_SELECTOR("onAddSaveClick", onAddSaveClick);
    HVR_BIND_CONTROL_SELECTOR("onShareClick", onShareClick);
    return {};
}

bool HVRAllianceExploreRewardDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_titleTTF", HVRLabel*, m_titleTTF);
    HVR_BIND_MEMBER("m_timeTTF", HVRLabel*, m_timeTTF);
    HVR_BIND_MEMBER("m_shareBtn", ControlButton*, m_shareBtn);
    HVR_BIND_MEMBER("m_deleteBtn", ControlButton*, m_deleteBtn);
    HVR_BIND_MEMBER("m_unSaveBtn", ControlButton*, m_unSaveBtn);
    HVR_BIND_MEMBER("m_addSaveBtn", ControlButton*, m_addSaveBtn);
    return false;
}
