/*
 * Runs the strip pickers' common life and, on top of it, the choice of an alliance flag. A derived
 * picker calls initPicker() to load the layout, sets its starting state and then calls
 * showStrip(), which builds the table. Taps reach onCellTapped(), which moves the frame and
 * scrolls; the change button leads to sendChange(). The answer comes back to onChangeSuccess() or
 * onChangeFail(), and only a success runs the derived applyChange() and closes the picker. The
 * selected index, read by each cell as it is filled, and the waiting flag are the state these
 * steps share.
 */
#include "view/dialog/alliance/HVRAllianceCheckDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceMembershipCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRAllianceManageSteps.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kPickerSheets[] = {7, 205};
constexpr int kPickerOpacity = 200;
constexpr int kIconZ = 99;
constexpr float kRightEdge = 498;  // the strip's width less one cell

HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }

// Each row holds the layout names of one ring button in the order holder, button node, name label,
// click node. onAssignCCBMemberVariable() reads rows 0 to kRingButtons - 1, so the table needs at
// least that many.
constexpr const char* kRingNames[][4] = {
    {"m_node1", "m_btnNode1", "m_nameText1", "m_nodeClick1"}, {"m_node2", "m_btnNode2", "m_nameText2", "m_nodeClick2"},
    {"m_node3", "m_btnNode3", "m_nameText3", "m_nodeClick3"}, {"m_node4", "m_btnNode4", "m_nameText4", "m_nodeClick4"},
    {"m_node5", "m_btnNode5", "m_nameText5", "m_nodeClick5"}, {"m_node6", "m_btnNode6", "m_nameText6", "m_nodeClick6"},
    {"m_node7", "m_btnNode7", "m_nameText7", "m_nodeClick7"}, {"m_node8", "m_btnNode8", "m_nameText8", "m_nodeClick8"},
    {"m_node9", "m_btnNode9", "m_nameText9", "m_nodeClick9"},
};

}  // namespace

// ============================== HVRAllianceStripPicker ==============================

float HVRAllianceStripPicker::offsetShowing(int index, float x) {
    // Cell i is fully shown for offsets from -142 * i up to 498 - 142 * i. For index 5 that is
    // -710 to -212: from 0 the strip moves to -212, which puts the cell at 498 to 640, flush with
    // the right edge. For index 1 at offset -300 the result is -142, flush with the left edge.
    const float leftEdge = -kCellWidth * static_cast<float>(index);
    if (x > kRightEdge + leftEdge) return kRightEdge + leftEdge;
    if (x < leftEdge) return leftEdge;
    return x;
}

HVRAllianceStripPicker::HVRAllianceStripPicker(int cellCount) : m_cellCount(cellCount) {}

HVRAllianceStripPicker::~HVRAllianceStripPicker() {
    // The table holds plain pointers to this picker as data source and delegate, and it may
    // outlive the picker if something else still retains it, so both are cleared here.
    if (m_strip) {
        m_strip->setDataSource(nullptr);
        m_strip->setDelegate(static_cast<TableViewDelegate*>(nullptr));
    }
    // The flag is set only once the sheets are loaded, so a picker whose base init failed does not
    // free sheets it never took.
    if (m_sheetsLoaded)
        for (int sheet : kPickerSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRAllianceStripPicker::initPicker() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kPickerSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsLoaded = true;
    setModelLayerOpacity(kPickerOpacity);
    // Loading the layout calls back into onAssignCCBMemberVariable(), so the bound members can be
    // used only after this line. A name the layout lacks leaves its member null, which is why they
    // are tested before use.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_icon) {
        m_icon->setLocalZOrder(kIconZ);
        // Whatever the layout put in the holder is dropped, so the derived picker alone decides
        // what it shows.
        m_icon->removeAllChildren();
    }
    for (auto& node : m_nodes)
        if (node) node->setVisible(false);
    return true;
}

void HVRAllianceStripPicker::showStrip(int price) {
    if (m_flagList) {
        m_flagList->setVisible(true);
        m_flagList->setContentSize(Size(kStripWidth, kCellHeight));
    }
    if (m_goldTxt) m_goldTxt->setString(std::to_string(price));
    // Nothing new has been chosen yet; onCellTapped() turns the button on for a choice that
    // differs from the current one.
    if (m_btnChange) m_btnChange->setEnabled(false);
    const Size size = m_flagList ? m_flagList->getContentSize() : Size(kStripWidth, kCellHeight);
    // Without m_flagList the table is still built, at the default 640 by 170, but it gets no
    // parent and so is not displayed.
    m_strip = TableView::create(this, size);
    m_strip->setDirection(ScrollView::Direction::HORIZONTAL);
    m_strip->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_strip->setTouchPriority(1);
    m_strip->setTag(kStripTag);
    m_strip->setDelegate(static_cast<TableViewDelegate*>(this));
    if (m_flagList) m_flagList->addChild(m_strip.get());
    // Fills the visible cells through tableCellAtIndex(), which reads m_selectedIndex, so a
    // starting selection has to be set before showStrip() is called.
    m_strip->reloadData();
    if (m_btnCancle) setButtonTitle(m_btnCancle.get(), text("115021").c_str());
}

// Only cells now in use can be found; one scrolled out of view gets the right frame when
// stripCell() refills it from m_selectedIndex. Hiding comes before showing, so a second tap on the
// same cell leaves its frame on, and the index is replaced last because the first step needs the
// old one.
void HVRAllianceStripPicker::moveFrameTo(int index) {
    if (m_strip) {
        if (TableViewCell* previous = m_strip->cellAtIndex(m_selectedIndex))
            if (Node* frame = previous->getChildByTag(kFrameTag)) frame->setVisible(false);
        if (TableViewCell* cell = m_strip->cellAtIndex(index))
            if (Node* frame = cell->getChildByTag(kFrameTag)) frame->setVisible(true);
    }
    m_selectedIndex = index;
}

void HVRAllianceStripPicker::scrollToShow(int index) {
    if (!m_strip) return;
    const float x = m_strip->getContentOffset().x;
    const float target = offsetShowing(index, x);
    // offsetShowing() hands back x itself when the cell is already in full view, so the exact
    // comparison is enough to skip a needless animation.
    if (target != x) m_strip->setContentOffsetInDuration(Vec2(target, 0), kScrollSeconds);
}

// The picker can be closed by a touch while the request is out, so the callbacks are made through
// m_alive and not bound to a bare pointer. m_waiting then makes the derived onChangeClick() refuse
// a second send until an answer arrives.
void HVRAllianceStripPicker::sendChange(const std::string& key, Ref* value) {
    auto* command = new ChangeAllianceAttributesCommand();
    command->putParam(key, value);
    command->setSuccessCallback(m_alive.callback(&HVRAllianceStripPicker::onChangeSuccess));
    command->setFailCallback(m_alive.callback(&HVRAllianceStripPicker::onChangeFail));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
    m_waiting = true;
}

void HVRAllianceStripPicker::onChangeSuccess(Ref*) {
    removeSpinner();
    // Runs before closeSelf(), while the picker and the value it sent are still there to be read.
    applyChange();
    closeSelf();
}

void HVRAllianceStripPicker::onChangeFail(Ref*) { removeSpinner(); }

void HVRAllianceStripPicker::removeSpinner() {
    // Called on each answer and again from onExit(). The flag lets only the first call through, so
    // a wait interface raised by someone else is not taken down.
    if (!m_waiting) return;
    m_waiting = false;
    HVRGameController::getInstance()->removeWaitInterface();
}

void HVRAllianceStripPicker::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceStripPicker::onExit() {
    setTouchEnabled(false);
    removeSpinner();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The picker may be leaving without the dialog controller having dropped it. The pointer
    // comparison keeps another dialog registered under the same id from being removed.
    if (dialogs->getDlgById(getViewID()) == this) dialogs->removeDialog(this);
    HVRBaseDialog::onExit();
}

// Claiming the touch is what makes onTouchEnded() arrive, where the decision to close is taken.
bool HVRAllianceStripPicker::onTouchBegan(Touch*, Event*) { return true; }

void HVRAllianceStripPicker::onTouchEnded(Touch* touch, Event*) {
    for (Node* area : {m_clickNode.get(), m_flagList.get(), static_cast<Node*>(m_btnChange.get())})
        if (area && isTouchInside(area, touch)) return;
    closeSelf();
}

void HVRAllianceStripPicker::onCancleClick(Ref*, Control::EventType) { closeSelf(); }

Size HVRAllianceStripPicker::cellSizeForTable(TableView*) { return Size(kCellWidth, kCellHeight); }

Size HVRAllianceStripPicker::tableCellSizeForIndex(TableView*, ssize_t) { return Size(kCellWidth, kCellHeight); }

ssize_t HVRAllianceStripPicker::numberOfCellsInTableView(TableView*) { return m_cellCount; }

void HVRAllianceStripPicker::tableCellTouched(TableView*, TableViewCell* cell) {
    if (cell) onCellTapped(static_cast<int>(cell->getIdx()));
}

SelectorResolver::MenuItemHandler HVRAllianceStripPicker::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceStripPicker::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onChangeClick", onChangeClick);
    HVR_BIND_CONTROL_SELECTOR("onCancleClick", onCancleClick);
    return {};
}

bool HVRAllianceStripPicker::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_flagList", Node*, m_flagList);
    HVR_BIND_MEMBER("m_btnChange", ControlButton*, m_btnChange);
    HVR_BIND_MEMBER("m_btnCancle", ControlButton*, m_btnCancle);
    HVR_BIND_MEMBER("m_goldTxt", HVRLabel*, m_goldTxt);
    HVR_BIND_MEMBER("m_btnTxt", HVRLabel*, m_btnTxt);
    HVR_BIND_MEMBER("m_goldSpr", Node*, m_goldSpr);
    // Layout names count from 1 and slots from 0, so "m_node1" lands in m_nodes[0] and "m_node9"
    // in m_nodes[8].
    for (int i = 0; i < kRingButtons; ++i) {
        HVR_BIND_MEMBER(kRingNames[i][0], Node*, m_nodes[i]);
        HVR_BIND_MEMBER(kRingNames[i][1], Node*, m_btnNodes[i]);
        HVR_BIND_MEMBER(kRingNames[i][2], HVRLabel*, m_nameTexts[i]);
        HVR_BIND_MEMBER(kRingNames[i][3], Node*, m_nodeClicks[i]);
    }
    return false;
}

// ============================== FlagCell ==============================

FlagCell* FlagCell::create(int index, int selectedIndex) {
    return filledStripCell(new FlagCell(), index, selectedIndex);
}

void FlagCell::setData(int index, int selectedIndex) {
    removeAllChildren();
    // Also guards the read from AllianceFlagNames below; an index out of range leaves the cell
    // empty.
    if (index < 0 || index >= HVRAllianceCheckDlg::kFlagCount) return;
    const std::string picture = HVRCommonUtils::getGongHuiFlag(AllianceFlagNames[static_cast<size_t>(index)],
                                                               player().shili);
    if (Sprite* flag = HVRLoadSprite::createSprite(picture)) {
        flag->setAnchorPoint(Vec2::ZERO);
        flag->setScale(HVRAllianceCheckDlg::kFlagScale);
        addChild(flag);
    }
    if (Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("rect.png")) {
        frame->setAnchorPoint(Vec2::ZERO);
        frame->setPreferredSize(Size(90, 90));
        frame->setVisible(index == selectedIndex);
        addChild(frame, 1, HVRAllianceStripPicker::kFrameTag);
    }
}

// ============================== HVRAllianceCheckDlg ==============================

int HVRAllianceCheckDlg::price() { return alliancemanage::allianceCost(3); }

HVRAllianceCheckDlg* HVRAllianceCheckDlg::create() {
    auto* dialog = new HVRAllianceCheckDlg();
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

bool HVRAllianceCheckDlg::initDialog() {
    if (!initPicker()) return false;
    // Starting from the current flag means that a change asked for before any tap ends in the
    // "same flag" hint and sends nothing.
    m_selectedFlag = player().allianceInfo.getAllianceIcon();
    showFlag(m_selectedFlag);
    if (m_btnTxt) m_btnTxt->setString(text("115061"));
    showStrip(price());
    return true;
}

void HVRAllianceCheckDlg::showFlag(const std::string& name) {
    if (!m_icon) return;
    // The old flag goes first, so the holder never shows two; if the new one cannot be made it
    // stays empty.
    m_icon->removeAllChildren();
    if (HVRAllianceFlagParNode* flag = HVRAllianceFlagParNode::create(name)) m_icon->addChild(flag);
}

void HVRAllianceCheckDlg::onCellTapped(int index) {
    if (index < 0 || index >= kFlagCount) return;
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    m_selectedFlag = AllianceFlagNames[static_cast<size_t>(index)];
    showFlag(m_selectedFlag);
    // Compared by flag name, not by index, so tapping the flag the alliance already has turns the
    // button off again.
    if (m_btnChange) m_btnChange->setEnabled(m_selectedFlag != player().allianceInfo.getAllianceIcon());
    moveFrameTo(index);
    scrollToShow(index);
}

void HVRAllianceCheckDlg::onChangeClick(Ref*, Control::EventType) {
    HVRPlayerInfo& self = player();
    // Shown here only: the server checks the right and charges the gold.
    if (!HVRAllianceManager::getInstance()->checkRight(kRankFlag, self.allianceInfo.rank)) {
        HVRCommonUtils::flyText(text("115257"));
        return;
    }
    if (m_selectedFlag == self.allianceInfo.getAllianceIcon()) {
        HVRCommonUtils::flyHint("", "", text("105228"));
        return;
    }
    if (self.gold < price()) {
        HVRCommonUtils::flyText(text("E100001"));
        return;
    }
    if (m_selectedFlag.empty() || isWaiting()) return;
    m_sentFlag = m_selectedFlag;
    sendChange("icon", String::create(m_sentFlag));
}

void HVRAllianceCheckDlg::applyChange() {
    // The flag the server took, even when another was tapped meanwhile.
    player().allianceInfo.icon = m_sentFlag;
    // Posted once the icon is stored, so observers that read the player's data see the new flag.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kChangeAllianceIcon);
}
