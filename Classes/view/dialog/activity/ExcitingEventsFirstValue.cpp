/*
 * Shows the first-purchase rewards as a table and drives one button that either claims them or
 * opens a gift pack. initPage binds the layout, setData turns the reward records of HVRGlobalData
 * into row texts, and the table callbacks build cells from those texts. The reward status in
 * HVRGlobalData is the shared truth: while the page is on stage, notifications make updateBtnLabel
 * and refreshView read it again. A failed claim comes back through onClaimFailed instead.
 */
#include "view/dialog/activity/ExcitingEventsFirstValue.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRExcitingEventsNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/EventCommands.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/activity/ExcitingEventsListCell.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {
constexpr int kSheets[] = {11, 500};

// A markup line of the page: the text with its middle part larger and white.
std::string markupLine(const char* key, const char* middleKey) {
    // The five arguments fill the placeholders in order, with the tags closed in reverse of how
    // they were opened, so the translated text must keep that order.
    return H::text(key, {"[size=22]", "[color=ffffffff]", H::text(middleKey), "[/color]", "[/size]"});
}
}  // namespace

ExcitingEventsFirstValue::~ExcitingEventsFirstValue() {
    // The table holds plain pointers to its data source and delegate. If something else keeps the
    // table alive, it would otherwise call into a destroyed page.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // Still needed beside cleanup, which does not run for a page that failed in initPage or never
    // got a parent.
    releaseSheets();
}

void ExcitingEventsFirstValue::releaseSheets() {
    if (!m_sheetsLoaded) return;
    // Lowered so that cleanup followed by the destructor releases the sheets once, not twice.
    m_sheetsLoaded = false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

// Removal from the parent with cleanup frees the sheets at once, even if a reference still keeps
// the page object alive.
void ExcitingEventsFirstValue::cleanup() {
    releaseSheets();
    CCIFTouchNode::cleanup();
}

ExcitingEventsFirstValue* ExcitingEventsFirstValue::create() {
    auto* page = new (std::nothrow) ExcitingEventsFirstValue();
    if (!page) return nullptr;
    return autoreleasedOrNull(page, page->initPage());
}

bool ExcitingEventsFirstValue::initPage() {
    if (!Node::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    // Set before the early returns below, so a page whose layout fails still gives its sheets back
    // in the destructor.
    m_sheetsLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    // The list node is the one required member, since the table is sized by it and added to it;
    // the other nodes are checked where they are used.
    if (!root || !m_firstValueListNode) return false;
    setContentSize(root->getContentSize());
    const float extra = HVRBaseDialog::getExtendHeight();
    if (m_firstValueBg) HVRBaseDialog::setNodeContentSize(m_firstValueBg.get());
    HVRBaseDialog::setNodeContentSize(m_firstValueListNode.get());
    // The button moves down by the extended height: at y 100 with 80 extra it ends at 20.
    if (m_firstValueBtn) m_firstValueBtn->setPositionY(m_firstValueBtn->getPositionY() - extra);
    m_paid = false;
    m_rewards = nullptr;
    m_received = HVRGlobalData::shared()->firstPay.getrewardStatus() != 0;
    if (m_desNode) m_desNode->setVisible(false);
    // Comes before the table exists, because the table asks for its row count and finds it in
    // m_rowTexts.
    setData();
    // The list node must already have its final size here, as the table copies that size for its
    // view.
    m_table = TableView::create(this, m_firstValueListNode->getContentSize());
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setTouchPriority(1);
    m_table->setDelegate(this);
    m_table->reloadData();
    m_firstValueListNode->addChild(m_table.get());
    return true;
}

// Makes the text a cell is built from. A record of type 7 whose value holds id 200 and num 3 gives
// "200;3"; a record of type 2 with num 500 gives "2;500". An empty result tells setData to leave
// the row out.
std::string ExcitingEventsFirstValue::rowText(Ref* object) {
    auto* record = dynamic_cast<Dictionary*>(object);
    if (!record) return "";
    if (R::getInt(record, "type") == kItemReward) {
        Dictionary* value = R::findDict(record, "value");
        if (!value) return "";
        return R::getString(value, "id") + ";" + R::getString(value, "num");
    }
    return R::getString(record, "type") + ";" + R::getString(record, "num");
}

void ExcitingEventsFirstValue::setData() {
    const HVRGlobalData* data = HVRGlobalData::shared();
    if (m_firstValueBtn) HVRCommonUtils::setButtonTitle(m_firstValueBtn.get(), H::text("101509"));
    m_rewards = data->firstPay.getReward();
    // Any payment so far counts as paid. m_paid is what later sends a tap to the claim and not to
    // the gift pack; this method only raises it, and initPage resets it.
    if (data->playerInfo.payTotal > 0) {
        m_paid = true;
        if (m_firstValueBtn) HVRCommonUtils::setButtonTitle(m_firstValueBtn.get(), H::text("105036"));
    }
    // Cleared first, so that calling setData again does not double the rows.
    m_rowTexts.clear();
    if (m_rewards)
        for (Ref* record : *m_rewards) {
            const std::string text = rowText(record);
            // Unreadable records are dropped, so a row index is a position in m_rowTexts and may
            // differ from the position in m_rewards.
            if (!text.empty()) m_rowTexts.push_back(text);
        }
    // New labels are made on each call; the containers below are emptied before they take them, or
    // the old lines would show underneath.
    m_richLabel1 = HVRCommonUtils::markupLabel("", 18, 570, TextHAlignment::LEFT, TextVAlignment::BOTTOM);
    m_richLabel2 = HVRCommonUtils::markupLabel("", 18, 570, TextHAlignment::LEFT, TextVAlignment::BOTTOM);
    if (m_txtNode1) {
        m_txtNode1->removeAllChildren();
        m_txtNode1->addChild(m_richLabel1.get());
    }
    if (m_txtNode2) {
        m_txtNode2->removeAllChildren();
        m_txtNode2->addChild(m_richLabel2.get());
    }
    m_richLabel1->setColor(Color3B(255, 255, 255));
    m_richLabel2->setColor(Color3B(255, 255, 255));
    m_richLabel1->setString(markupLine("101500", "101501"));
    m_richLabel2->setString(markupLine("101502", "101503"));
    if (m_txtLabel3) m_txtLabel3->setString(H::text("101504"));
    if (m_txtLabel4) m_txtLabel4->setString(H::text("101505"));
    if (m_txtLabel5) m_txtLabel5->setVisible(false);
    // Last, because a claimed reward must override the button title set above.
    updateBtnLabel();
}

void ExcitingEventsFirstValue::updateBtnLabel(Ref*) {
    // Cleared ahead of the button check, so the claim ends even in a layout without a button.
    m_claiming = false;
    if (!m_firstValueBtn) return;
    // Not claimed (also a reply without rewards): the button is open again.
    if (HVRGlobalData::shared()->firstPay.getrewardStatus() <= 0) {
        m_firstValueBtn->setEnabled(true);
        return;
    }
    m_firstValueBtn->setEnabled(false);
    HVRCommonUtils::setButtonTitle(m_firstValueBtn.get(), H::text("170057"));
}

void ExcitingEventsFirstValue::refreshView(Ref*) {
    // Off stage nothing is updated, not even m_received.
    if (!isRunning()) return;
    m_received = HVRGlobalData::shared()->firstPay.getrewardStatus() != 0;
    // The row texts do not change with a claim; the reload only passes the new m_received to each
    // visible cell.
    if (m_table) m_table->reloadData();
}

void ExcitingEventsFirstValue::setDesNode(Ref* object) {
    auto* tip = dynamic_cast<Array*>(object);
    if (!m_desNode) return;
    // A tip needs both a name and a description; anything shorter, or no array at all, hides the
    // box.
    if (!tip || tip->count() < 2) {
        m_desNode->setVisible(false);
        return;
    }
    auto* name = dynamic_cast<String*>(tip->objectAtIndex(0));
    auto* description = dynamic_cast<String*>(tip->objectAtIndex(1));
    m_desNode->setVisible(true);
    // An element that is not a String shows as empty text, so words of the previous tip never
    // remain.
    if (m_desName) m_desName->setString(name ? name->getString() : std::string());
    if (m_desLabel) m_desLabel->setString(description ? description->getString() : std::string());
}

void ExcitingEventsFirstValue::removeDesNode(Ref*) {
    if (!m_desNode || !m_desNode->isVisible()) return;
    m_desNode->setVisible(false);
    if (m_desLabel) m_desLabel->setString("");
    if (m_desName) m_desName->setString("");
}

void ExcitingEventsFirstValue::onFirstValueBtnClick(Ref*, Control::EventType) {
    if (m_paid) {
        // One claim in flight: the button waits for its reply.
        if (m_claiming) return;
        m_claiming = true;
        if (m_firstValueBtn) m_firstValueBtn->setEnabled(false);
        auto* command = new FirstPayRewardCommand();
        // Set before sending, because the command is given up on the next line and must not be
        // touched afterwards. The alive token drops the call if the page is gone by then.
        command->setFailCallback(m_alive.callback(&ExcitingEventsFirstValue::onClaimFailed));
        command->sendAndRelease();
        return;
    }
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The current dialog is closed before the pack is added; in the other order the pack itself
    // could be the current one. Closing may also end this page, so the lines below use no instance
    // member.
    if (HVRBaseDialog* current = dialogs->getCurrentDialog()) dialogs->removeDialog(current, true);
    if (HVRRechargeActCell* pack = HVRRechargeActCell::create(kGiftPackKind)) dialogs->addDialog(pack, false, true);
    HVRAppLibHelper::setCustomEvent("onClickGiftWrap", "", "", "", "");
}

void ExcitingEventsFirstValue::onClaimFailed(Ref*) {
    m_claiming = false;
    // A positive status means the reward was granted after all, and then the button stays
    // disabled.
    if (m_firstValueBtn && HVRGlobalData::shared()->firstPay.getrewardStatus() <= 0) m_firstValueBtn->setEnabled(true);
}

void ExcitingEventsFirstValue::onEnter() {
    CCIFTouchNode::onEnter();
    // Each name added here is removed again in onExit; a new observer needs both lines, or the
    // centre could call a page that has left the stage.
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &ExcitingEventsFirstValue::setDesNode, notice::kMonthCardItemInfoSet);
    centre->addObserver(this, &ExcitingEventsFirstValue::removeDesNode, notice::kMonthCardItemInfoRemove);
    centre->addObserver(this, &ExcitingEventsFirstValue::updateBtnLabel, notice::kFirstPayBtnRefresh);
    centre->addObserver(this, &ExcitingEventsFirstValue::refreshView, notice::kFirstPayFlyReward);
}

void ExcitingEventsFirstValue::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kMonthCardItemInfoSet);
    centre->removeObserver(this, notice::kMonthCardItemInfoRemove);
    centre->removeObserver(this, notice::kFirstPayBtnRefresh);
    centre->removeObserver(this, notice::kFirstPayFlyReward);
    CCIFTouchNode::onExit();
}

Size ExcitingEventsFirstValue::tableCellSizeForIndex(TableView*, ssize_t idx) {
    // An index outside the row texts takes no space, matching the null cell that tableCellAtIndex
    // returns for it.
    if (idx < 0 || static_cast<size_t>(idx) >= m_rowTexts.size()) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

Size ExcitingEventsFirstValue::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

ssize_t ExcitingEventsFirstValue::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_rowTexts.size()); }

TableViewCell* ExcitingEventsFirstValue::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_rowTexts.size()) return nullptr;
    const int index = static_cast<int>(idx);
    const std::string& text = m_rowTexts[static_cast<size_t>(idx)];
    // A dequeued cell still carries another row's content, so it is refilled with all four values
    // before reuse; a new cell is created only if none is free.
    if (auto* cell = dynamic_cast<ExcitingEventsListCell*>(table->dequeueCell())) {
        cell->setData(index, text, m_firstValueListNode.get(), m_received);
        return cell;
    }
    return ExcitingEventsListCell::create(index, text, m_firstValueListNode.get(), m_received);
}

SelectorResolver::ControlHandler ExcitingEventsFirstValue::onResolveCCBCCControlSelector(Ref* target,
                                                                                         const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onFirstValueBtnClick", onFirstValueBtnClick);
    // The empty handler leaves a control with any other selector name unconnected.
    return {};
}

bool ExcitingEventsFirstValue::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_firstValueBg", Scale9Sprite*, m_firstValueBg);
    // initPage fails unless the layout supplies this name.
    HVR_BIND_MEMBER("m_firstValueListNode", Node*, m_firstValueListNode);
    HVR_BIND_MEMBER("m_txtNode1", Node*, m_txtNode1);
    HVR_BIND_MEMBER("m_txtNode2", Node*, m_txtNode2);
    HVR_BIND_MEMBER("m_txtLabel3", HVRLabel*, m_txtLabel3);
    HVR_BIND_MEMBER("m_txtLabel4", HVRLabel*, m_txtLabel4);
    HVR_BIND_MEMBER("m_txtLabel5", HVRLabel*, m_txtLabel5);
    HVR_BIND_MEMBER("m_firstValueBtn", ControlButton*, m_firstValueBtn);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    return false;
}
