/*
 * Shows the player's friends and the people applying to be friends as a scrolling list, with a row
 * cell that offers accept and reject to applicants and chat to the others. The dialog asks the
 * controller for fresh data in init, then redraws on entering and on the friend notifications it
 * observes while on stage. A redraw filters and sorts the controller's records into a list of
 * uids, and the table builds or refills its rows from that list. Rows hold a uid, not a record,
 * and look the record up again when drawn or tapped. Button taps send requests through the
 * controller, and the resulting notification brings the next redraw.
 */
#include "view/dialog/goldmine/HVRGoldMineFriendListDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFriendNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRMailController.h"
#include "model/HVRFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/goldmine/HVRGoldMineDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kFriendsMax = 50;  ///< the count's "of"
constexpr int kMainScreenFrame = 8;

HVRGoldMineController* friends() { return HVRGoldMineController::getInstance(); }
HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

// What redraws the list.
constexpr const char* kRedrawOn[] = {notice::kDeleteFriendSuc,          notice::kRejectApplySuc,
                                     notice::kAcceptFriendApplySuc,     notice::kGetFriendSuc,
                                     notice::kReceiveMyApplyAcceptedPush, notice::kReceiveApplyPush,
                                     notice::kReceiveMeDeletedPush};

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Hiding also disables, and showing also enables. The second half matters for the tap handlers,
// which disable a button after use: the next setData makes it usable again through this call.
void showButton(ControlButton* button, bool visible) {
    if (!button) return;
    button->setVisible(visible);
    button->setEnabled(visible);
}

}  // namespace

// ---------------------------------------------------------------- a row

HVRFriendCell* HVRFriendCell::create(const std::string& uid, Node* listHolder) {
    auto* cell = new HVRFriendCell();
    return autoreleasedOrNull(cell, cell->initWith(uid, listHolder));
}

HVRFriendCell::HVRFriendCell() = default;
HVRFriendCell::~HVRFriendCell() = default;

// The layout must load first, because it fills the member pointers used below. The head image node
// must exist before setData, which hands it the custom picture. Button titles are the same for
// every uid, so they are set once here and not in setData.
bool HVRFriendCell::initWith(const std::string& uid, Node* listHolder) {
    if (!CCTableViewTouchIFCell::init()) return false;
    m_listHolder = listHolder;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    m_headImgNode = HVRHeadImgNode::create();
    if (m_vipLabel) m_vipLabel->setString("");
    if (m_acceptBtn) setButtonTitle(m_acceptBtn.get(), H::text("100002").c_str());
    if (m_cancelBtn) setButtonTitle(m_cancelBtn.get(), H::text("100003").c_str());
    if (m_chatBtn) setButtonTitle(m_chatBtn.get(), H::text("105308").c_str());
    setData(uid);
    return true;
}

void HVRFriendCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

// Touch is switched off before the base class leaves the stage, mirroring onEnter, so a row takes
// touches only while it is on stage.
void HVRFriendCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Uses the largest whole unit and drops the remainder: 200000 seconds gives 2 days, 7300 gives 2
// hours, 3599 gives 59 minutes. Anything under a minute, zero included, reads as 1 minute, so the
// text never says 0.
std::string HVRFriendCell::offLineText(int seconds) {
    std::string amount;
    if (seconds >= 86400) amount = std::to_string(seconds / 86400) + H::text("105592");
    else if (seconds >= 3600) amount = std::to_string(seconds / 3600) + H::text("105591");
    else if (seconds < 60) amount = "1" + H::text("105590");
    else amount = std::to_string(seconds / 60) + H::text("105590");
    return amount + " " + H::text("105593");
}

// Runs for new rows and for recycled ones, so whatever depends on the uid has to be set again
// here. The icon node is emptied first, or a recycled row would stack the new face on the old one.
void HVRFriendCell::setData(const std::string& uid) {
    m_uid = uid;
    setContentSize(Size(kWidth, kHeight));
    show(m_titleNode.get(), false);
    show(m_infoNode.get(), true);
    if (m_iconNode) m_iconNode->removeAllChildren();
    HVRGoldMineController* controller = friends();
    HVRFriendInfo* info = controller->getFriend(uid);
    if (!info) return;
    // Name and server are joined by "#", with the alliance's short name in front when there is an
    // alliance: "Bob" of server 12 in "XY" reads "(XY)Bob#12", and without an alliance "Bob#12".
    const std::string home = info->name + "#" + std::to_string(info->serverId);
    if (m_nameLabel) m_nameLabel->setString(info->allianceId.empty() ? home : "(" + info->abbr + ")" + home);
    if (m_lblLevel) m_lblLevel->setString(H::text("105249") + std::to_string(info->mainBuildingLevel));
    if (m_onlineLabel) {
        if (info->online > 0) {
            m_onlineLabel->setString(H::text("115242"));
        } else {
            HVRGlobalData* data = HVRGlobalData::shared();
            // The division by 1000 brings offLineTime to the seconds that offLineText expects, and
            // changeTime is applied to it before it is compared with the world time.
            const int64_t since = data->getWorldTime() - data->changeTime(static_cast<int64_t>(info->offLineTime / 1000));
            // The clamp turns a negative span, possible when the two clocks disagree, into 0,
            // which reads as 1 minute. It also keeps the value within int before the cast.
            m_onlineLabel->setString(offLineText(static_cast<int>(std::clamp<int64_t>(since, 0, 0x7fffffff))));
        }
    }
    if (m_iconNode) {
        // The stock face goes in first, and a custom picture is requested on the same node only
        // when the picture version calls for one. Without a custom picture the stock face is what
        // stays.
        if (Sprite* face = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(info->pic))) {
            HVRCommonUtils::setSpriteMaxSize(face, kFace, true);
            m_iconNode->addChild(face);
        }
        if (m_headImgNode && HVRCommonUtils::isUseCustomPic(info->picVer))
            m_headImgNode->initHeadImgUrl2(m_iconNode.get(), HVRCommonUtils::getCustomPicUrl(uid, info->picVer), 1.0f,
                                           kFace, false, Vec2::ZERO);
    }
    // Accept and reject appear together for an applicant, chat for anyone else, so the two sets
    // are never shown at once.
    const bool applicant = controller->isApplyingMe(uid);
    showButton(m_acceptBtn.get(), applicant);
    showButton(m_cancelBtn.get(), applicant);
    showButton(m_chatBtn.get(), !applicant);
}

// The button is disabled at once so a second tap can't send the same request again. It comes back
// when a redraw runs setData on the row.
void HVRFriendCell::onClickAcceptBtn(Ref*, Control::EventType) {
    friends()->startAcceptApply(m_uid);
    if (m_acceptBtn) m_acceptBtn->setEnabled(false);
}

void HVRFriendCell::onClickCancelBtn(Ref*, Control::EventType) {
    friends()->startRejectApply(m_uid);
    if (m_cancelBtn) m_cancelBtn->setEnabled(false);
}

void HVRFriendCell::onClickChatBtn(Ref*, Control::EventType) {
    // The friendship may have ended since the row was drawn, so it is checked again at the tap. If
    // it has ended, the button is hidden and no mail view opens.
    if (!friends()->isMyFriend(m_uid)) {
        show(m_chatBtn.get(), false);
        return;
    }
    HVRFriendInfo* info = friends()->getFriend(m_uid);
    HVRMailController::getInstance()->openMailDialogViewFirst(info ? info->name : "", m_uid, "", 0);
    if (m_chatBtn) m_chatBtn->setEnabled(false);
}

void HVRFriendCell::onClickUser(Ref*, Control::EventType) {
    if (!m_uid.empty()) HVRRoleInfoDlg::createInfoByUid(m_uid);
}

// The strings are the names the layout asks for, so a handler renamed on one side only would no
// longer be connected.
SelectorResolver::ControlHandler HVRFriendCell::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickAcceptBtn", onClickAcceptBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickCancelBtn", onClickCancelBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickChatBtn", onClickChatBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickUser", onClickUser);
    return {};
}

// Called while the layout loads, to hand its nodes to the members. A member the layout doesn't
// supply stays null, which is why the other methods test the pointers before use.
bool HVRFriendCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_touchNode1", Node*, m_touchNode1);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_iconNode2", Node*, m_iconNode2);
    HVR_BIND_MEMBER("m_vipLabel", HVRLabel*, m_vipLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_lblLevel", HVRLabel*, m_lblLevel);
    HVR_BIND_MEMBER("m_onlineLabel", HVRLabel*, m_onlineLabel);
    HVR_BIND_MEMBER("m_acceptBtn", ControlButton*, m_acceptBtn);
    HVR_BIND_MEMBER("m_cancelBtn", ControlButton*, m_cancelBtn);
    HVR_BIND_MEMBER("m_chatBtn", ControlButton*, m_chatBtn);
    HVR_BIND_MEMBER("m_titleNode", Node*, m_titleNode);
    HVR_BIND_MEMBER("m_touchNode2", Node*, m_touchNode2);
    HVR_BIND_MEMBER("m_arrowSpr", Sprite*, m_arrowSpr);
    HVR_BIND_MEMBER("m_groupLabel", HVRLabel*, m_groupLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    return false;
}

// ---------------------------------------------------------------- the list

HVRGoldMineFriendListDlg* HVRGoldMineFriendListDlg::create() {
    auto* dialog = new HVRGoldMineFriendListDlg();
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRGoldMineFriendListDlg::HVRGoldMineFriendListDlg() = default;

HVRGoldMineFriendListDlg::~HVRGoldMineFriendListDlg() {
    // The table refers to this dialog as its data source. Cutting the link keeps a table that
    // outlives the dialog from calling into a destroyed object.
    if (m_tableView) m_tableView->setDataSource(nullptr);
}

bool HVRGoldMineFriendListDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // The reply is not waited for: a redraw follows on kGetFriendSuc, and onEnter draws whatever
    // has arrived by then.
    friends()->startGetFriendsData();
    m_uids.clear();
    HVRLoadSprite::doResourceByCommonIndex(6, true);
    HVRLoadSprite::doResourceByCommonIndex(12, true);
    // Tells cleanup that the sheets and the open flag have to be undone.
    m_sheetsLoaded = true;
    friends()->friendListOpen = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The cast to int drops any fraction, so the nodes grow and move by whole units.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    for (Node* node : {m_listNode.get(), static_cast<Node*>(m_commonBg.get())}) {
        if (!node) continue;
        const Size size = node->getContentSize();
        node->setContentSize(Size(size.width, size.height + extend));
        // Moving down by the added height keeps the top edge in place for a node anchored at its
        // bottom: with extend 100, height 600 at y 50 becomes 700 at y -50, and the top stays at
        // 650. The table is created after this, so it is given the list node at its final size.
        node->setPositionY(node->getPositionY() - extend);
    }
    m_tableView = createVerticalListIn(m_listNode.get(), this, nullptr, 0);
    if (m_lblTitle) m_lblTitle->setString(H::text("32001000"));
    return true;
}

void HVRGoldMineFriendListDlg::cleanup() {
    // The flag makes each load in init matched by one release, even if cleanup runs more than
    // once.
    if (m_sheetsLoaded) {
        friends()->friendListOpen = false;
        HVRLoadSprite::doResourceByCommonIndex(12, false);
        HVRLoadSprite::doResourceByCommonIndex(6, false);
    }
    m_sheetsLoaded = false;
    HVRBaseDialog::cleanup();
}

void HVRGoldMineFriendListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (HVRGameUI* screen = HVRSingleton<HVRGameUI>::existing()) screen->showPopupView(kMainScreenFrame);
    // Observers are added on entering and removed on leaving, over the same list of names, so the
    // two stay paired. The refreshView call below catches up on changes that came while the dialog
    // was off stage.
    for (const char* name : kRedrawOn) notices()->addObserver(this, &HVRGoldMineFriendListDlg::refreshView, name);
    friends()->resetLocalSeenApply();
    setTitleName(H::text("132103"));
    refreshView();
}

void HVRGoldMineFriendListDlg::onExit() {
    for (const char* name : kRedrawOn) notices()->removeObserver(this, name);
    HVRBaseDialog::onExit();
}

// Applicants come first, then friends on line, then the rest. Within a group, on-line entries go
// by higher building level and off-line ones by later offLineTime, so who left last stands higher.
// Applicants are split by on-line state too. Equal entries return false both ways, as a sort
// comparison must.
bool HVRGoldMineFriendListDlg::comesBefore(const HVRFriendInfo& a, const HVRFriendInfo& b) {
    const bool aApplies = a.stat == HVRFriendInfo::kApplyingMe, bApplies = b.stat == HVRFriendInfo::kApplyingMe;
    if (aApplies != bApplies) return aApplies;
    const bool aOnline = a.online > 0, bOnline = b.online > 0;
    if (aOnline != bOnline) return aOnline;
    if (aOnline) return a.mainBuildingLevel > b.mainBuildingLevel;
    return a.offLineTime > b.offLineTime;
}

std::vector<std::string> HVRGoldMineFriendListDlg::orderedUids() {
    std::vector<HVRFriendInfo*> shown;
    for (const auto& entry : *friends()->getFriends()) {
        auto* info = static_cast<HVRFriendInfo*>(entry.second);
        // Records with an empty uid or any other state get no row.
        if (!info->uid.empty() && (info->stat == HVRFriendInfo::kFriend || info->stat == HVRFriendInfo::kApplyingMe))
            shown.push_back(info);
    }
    // The stable sort leaves equal entries in the order the controller's collection gives them, so
    // they don't swap places between redraws while that order holds.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const HVRFriendInfo* a, const HVRFriendInfo* b) { return comesBefore(*a, *b); });
    std::vector<std::string> uids;
    uids.reserve(shown.size());
    for (const HVRFriendInfo* info : shown) uids.push_back(info->uid);
    return uids;
}

void HVRGoldMineFriendListDlg::refreshData() { m_uids = orderedUids(); }

// The uids are rebuilt before the reload, because the table takes its row count and cells from
// m_uids.
void HVRGoldMineFriendListDlg::refreshView(Ref*) {
    refreshData();
    if (m_tableView) {
        const Vec2 offset = m_tableView->getContentOffset();
        const Vec2 lowest = m_tableView->minContainerOffset();
        m_tableView->reloadData();
        // Keeps the distance from the lowest offset when the number of rows changes. If the lowest
        // offset goes from -300 to -400, a list at -300 moves to -400 and one at -250 to -350. The
        // old values must be read before reloadData and the new lowest after it.
        m_tableView->setContentOffset(offset + (m_tableView->minContainerOffset() - lowest));
    }
    if (m_tipLabel) m_tipLabel->setString(m_uids.empty() ? H::text("132116") : "");
    if (m_lblCount)
        m_lblCount->setString(H::text("102173", {std::to_string(friends()->getFriends()->count()), std::to_string(kFriendsMax)}));
}

void HVRGoldMineFriendListDlg::onAddFriendClick(Ref*, Control::EventType) { HVRGoldMineDlg::openFriendSearch(); }

ssize_t HVRGoldMineFriendListDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_uids.size()); }

Size HVRGoldMineFriendListDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

Size HVRGoldMineFriendListDlg::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

TableViewCell* HVRGoldMineFriendListDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const std::string& uid = m_uids[static_cast<size_t>(index)];
    // A recycled row is refilled with the new uid. With none to reuse, the cast gives null and a
    // new row is made.
    if (auto* cell = dynamic_cast<HVRFriendCell*>(table->dequeueCell())) {
        cell->setData(uid);
        return cell;
    }
    return HVRFriendCell::create(uid, m_listNode.get());
}

SelectorResolver::ControlHandler HVRGoldMineFriendListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAddFriendClick", onAddFriendClick);
    return {};
}

bool HVRGoldMineFriendListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_lblTitle", HVRLabel*, m_lblTitle);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_tipLabel", HVRLabel*, m_tipLabel);
    HVR_BIND_MEMBER("m_commonBg", Scale9Sprite*, m_commonBg);
    HVR_BIND_MEMBER("m_lblCount", HVRLabel*, m_lblCount);
    return false;
}
