/*
 * Runs the invite dialog with its two tabs: one for inviting friends and claiming ladder rewards,
 * one for naming the player's own inviter by code or by accepting a friend's request. onEnter asks
 * the server for the invite information, and the reply fills the ladder and may start the request
 * chain. That chain goes from the social network through notifications and short timers to a
 * server check, and ends as table rows. The friend picker instead polls a flag that a notification
 * sets. The stored account id decides between the login panel and the table.
 */
#include "view/dialog/HVRInviteForGiftDlg.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRInviteNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AccountCommands.h"
#include "command/CommonCommands.h"
#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFBFriendDicts.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/InvitationMethodView.h"
#include "view/dialog/InviteRewardInfoView.h"
#include "view/dialog/InviteWarningView.h"
#include "view/dialog/facebook/FacebookInviteView.h"
#include "view/dialog/facebook/RequestFriendCell.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

constexpr char kCheckFbKey[] = "HVRInviteForGiftDlg.checkFb";
constexpr char kShowDataKey[] = "HVRInviteForGiftDlg.showData";
constexpr char kShowRequestsKey[] = "HVRInviteForGiftDlg.showRequests";
constexpr char kSpinnerKey[] = "HVRInviteForGiftDlg.spinner";
constexpr char kBranchInvite[] = "Branch.Invite";
constexpr char kBoundIdKey[] = "facebookUserID";
// This delay must stay shorter than the next one: delayShowData fills m_requests from the store,
// and delayShowAppRequestView reads it 0.1 seconds later.
constexpr float kShowDataDelay = 0.1f;
constexpr float kShowRequestsDelay = 0.2f;
constexpr float kRequestSpinnerSeconds = 5.0f;
// The steps must stay in ascending order, because nextCount returns the first one above the given
// count.
const int kLadder[] = {1, 3, 5, 10, 20};

std::string boundId() { return UserDefault::getInstance()->getStringForKey(kBoundIdKey); }

// Both parts are needed: a login session without a stored id, or a stored id without a session,
// does not count as linked.
bool linked(const std::string& id) { return HVRFBUtilies::fbIsLogin() && !id.empty(); }

void showNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void enableButton(ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// The texts of a "," list, exactly.
std::set<std::string> idSet(const std::string& list) {
    std::vector<std::string> items;
    HVRCommonUtils::splitString(list, ",", items);
    return std::set<std::string>(items.begin(), items.end());
}

void sendBranchInvite(const std::string& data, const std::string& link) {
    auto* command = new SimpleCommand(kBranchInvite);
    command->putParam("data", String::create(data));
    command->putParam("url", String::create(link));
    command->sendAndRelease();
}

// Gives null when the result is null, is not a NetResult or carries something other than a
// dictionary, so the callbacks can treat every failed reply alike.
Dictionary* paramsOf(Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    return reply ? dynamic_cast<Dictionary*>(reply->getData()) : nullptr;
}

}  // namespace

HVRInviteForGiftDlg* HVRInviteForGiftDlg::create() {
    auto* dialog = new (std::nothrow) HVRInviteForGiftDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The six observers added in init are removed here, while the link observer follows onEnter and
// onExit. The table's pointers back to the dialog are cleared because its parent may still hold
// it. The two resource calls with false pair with those made with true in init.
HVRInviteForGiftDlg::~HVRInviteForGiftDlg() {
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kFBAcceptAppRequest, notice::kFBLoginSucess, notice::kUserBindOK,
                             notice::kFBAppRequestFriendsList, notice::kFBFriendsList, notice::kFBInviteFriends})
        center->removeObserver(this, name);
    if (m_table) {
        m_table->setMultiTableViewDataSource(nullptr);
        m_table->setMultiColTableViewDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(8, false);
    HVRLoadSprite::doResourceByCommonIndex(500, false);
}

// Gives the ladder step after the count already received. The comparison is strict, so a step that
// is reached leads to the following one: 0 gives 1, 3 gives 5 and 19 gives 20. From 20 on the
// result is kMaxInviteCount.
int HVRInviteForGiftDlg::nextCount(int receiveCount) {
    for (int count : kLadder)
        if (receiveCount < count) return count;
    return kMaxInviteCount;
}

// Writes the link data with a space after each comma and colon, for example {"deviceid": "d1",
// "serverid": 7, "type": "firend_invite", "uid": "42"}. The json object sorts its keys, so the
// same player on the same device gets the same text. createBranchLinkUrl derives a storage key
// from that text, so a change of spelling, order or spacing would miss the links already stored.
std::string HVRInviteForGiftDlg::linkDataText(const std::string& deviceId, int serverId, const std::string& uid) {
    const nlohmann::json data = {{"deviceid", deviceId}, {"serverid", serverId}, {"type", "firend_invite"}, {"uid", uid}};
    std::string out = "{";
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it != data.begin()) out += ", ";
        out += nlohmann::json(it.key()).dump() + ": " + it.value().dump();
    }
    return out + "}";
}

bool HVRInviteForGiftDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(8, true);
    HVRLoadSprite::doResourceByCommonIndex(500, true);
    HVRLoadSprite::doLoadResourceUnheld(HVRLoadSprite::kCommonFormat, 502);
    // The arrays exist before the layout loads and before the observers are added, since the
    // notification handlers use them without a null check.
    m_requests = Array::create();
    m_installedFriends = Array::create();
    m_inviteFriends = Array::create();
    m_rows = Array::create();
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // While this flag is set, onClickGiftBtn and updateInviterInfo may hide the code panel and the
    // inviter panel but do not show them.
    m_giftPanelsOff = true;
    showNode(m_infoGiftNode1.get(), false);
    showNode(m_infoGiftNode2.get(), false);

    // The code panel's room goes to the request list.
    const float codeHeight = m_infoGiftNode1 ? m_infoGiftNode1->getContentSize().height : 0;
    auto grow = [](Node* node, float height) {
        if (node) node->setContentSize(Size(node->getContentSize().width, node->getContentSize().height + height));
    };
    auto lift = [](Node* node, float height) {
        if (node) node->setPositionY(node->getPositionY() + height);
    };
    // With a code panel 200 high, the first scroll node moves up 212 and grows by 200, and the
    // table node grows by 200 and moves down by 200 within its parent. If the code panel is not in
    // the layout the height is 0 and just the shift of 12 remains.
    lift(m_scrollNode1.get(), codeHeight + 12);
    grow(m_scrollNode1.get(), codeHeight);
    grow(m_tableViewNode.get(), codeHeight);
    lift(m_tableViewNode.get(), -codeHeight);
    lift(m_tvTipTxt.get(), codeHeight);

    // changeBGHeight fits the background, and the height it gained, taken in whole units, is
    // handed on to the areas inside. This has to come before the intro scroll view and the table
    // are built, because both copy their size from these nodes.
    if (m_buildBG) {
        const int before = static_cast<int>(m_buildBG->getContentSize().height);
        changeBGHeight(m_buildBG.get());
        const float d = static_cast<float>(static_cast<int>(m_buildBG->getContentSize().height) - before);
        grow(m_scrollNode2.get(), d);
        lift(m_scrollNode2.get(), -d);
        lift(m_titleNode3.get(), d);
        grow(m_scrollNode1.get(), d);
        grow(m_tableViewNode.get(), d);
        lift(m_tableViewNode.get(), -d);
    }

    const std::pair<ControlButton*, const char*> buttons[] = {{m_giftBtn.get(), "105365"},  {m_inviteBtn.get(), "105359"},
                                                              {m_enterBtn.get(), "105039"}, {m_mailBtn.get(), "105048"},
                                                              {m_rwdInfoBtn.get(), "105055"}};
    for (const auto& [button, key] : buttons)
        if (button) HVRCommonUtils::setButtonTitle(button, text(key));
    // Labels 4 and 5 get just their captions here; updateInviterInfo sets them again with the
    // inviter's name and server appended. The texts are also needed before the intro height below
    // is measured.
    const std::pair<HVRLabel*, std::string> labels[] = {
        {m_jumpBtnText.get(), text("105359")},   {m_copyBtnText.get(), text("105360")},
        {m_rewardBtnText.get(), text("105036")}, {m_infoLabel1.get(), text("105038")},
        {m_infoLabel2.get(), text("105044")},    {m_infoLabel3.get(), text("105045")},
        {m_infoLabel4.get(), text("105046")},    {m_infoLabel5.get(), text("105047")},
        {m_infoLabel6.get(), text("105359")},    {m_infoLabel7.get(), text("105361")},
        {m_upBarText.get(), text("105362")},     {m_titleTxt1.get(), text("105366")},
        {m_titleTxt2.get(), text("105367")},     {m_titleTxt3.get(), text("105363")},
        {m_fbText.get(), text("107089")},        {m_infoLabel12.get(), text("105364")},
        {m_downBarTxt1.get(), "1"},              {m_downBarTxt3.get(), "3"},
        {m_downBarTxt5.get(), "5"},              {m_downBarTxt10.get(), "10"},
        {m_downBarTxt20.get(), "20"}};
    for (const auto& [label, shown] : labels)
        if (label) label->setString(shown);

    // The intro node is made tall enough for its top label. A label at y 300 that is 200 high at
    // scale 0.5 gives 300 + 100 + 10 = 410. This height later becomes the height of the scrolled
    // content.
    if (m_introInviteNode && m_infoLabel12) {
        const float height = m_infoLabel12->getPositionY() +
                             static_cast<float>(static_cast<int>(m_infoLabel12->getContentSize().height *
                                                                 m_infoLabel12->getOriginScaleY())) +
                             10;
        m_introInviteNode->setContentSize(Size(m_introInviteNode->getContentSize().width, height));
    }

    if (m_infoGiftNode1) {
        Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("UI_Alliance_TextBox.png");
        // When the picture cannot be loaded, an empty sprite stands in, so the edit box still gets
        // a background. The box itself exists only if the layout has the code panel, which is why
        // later uses of m_codeBox check for null.
        m_codeBox = EditBox::create(Size(420, 60), background ? background : Scale9Sprite::create());
        if (m_codeBox) {
            m_codeBox->setMaxLength(16);
            m_codeBox->setFont("", 24);
            m_codeBox->setFontColor(Color3B::BLACK);
            m_codeBox->setAnchorPoint(Vec2(0.5f, 0.5f));
            const Size panel = m_infoGiftNode1->getContentSize();
            m_codeBox->setPosition(Vec2(panel.width / 2, panel.height / 2 + 30));
            m_codeBox->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
            m_codeBox->setReturnType(EditBox::KeyboardReturnType::DONE);
            m_infoGiftNode1->addChild(m_codeBox.get());
        }
    }

    if (m_scrollNode2) {
        const Size area = m_scrollNode2->getContentSize();
        m_introScroll = ScrollView::create(Size(area.width, area.height - 55));
        if (m_introScroll) {
            m_introScroll->setDirection(ScrollView::Direction::VERTICAL);
            m_introScroll->setAnchorPoint(Vec2(0, 0));
            m_introScroll->setPosition(Vec2(0, 0));
            m_scrollNode2->addChild(m_introScroll.get());
            if (m_introInviteNode) {
                // The local holder keeps the node alive between leaving its old parent and joining
                // the scroll container.
                HVRSafeObject<Node> intro = m_introInviteNode;
                intro->removeFromParent();
                intro->setPosition(Vec2(0, 0));
                m_introScroll->getContainer()->addChild(intro.get());
                m_introScroll->setContainerSize(intro->getContentSize());
                // Puts the top of the text at the top of the view. With an area 600 high and an
                // intro 900 high, the view is 545 high and the offset is 600 - 900 - 55 = -355.
                m_introScroll->setContentOffset(Vec2(0, area.height - intro->getContentSize().height - 55));
            }
        }
    }
    showNode(m_rwdInfoBtn.get(), false);

    if (m_tableViewNode) {
        // The table takes the node's size as grown above, so the growth must be complete by now.
        m_table = HVRMultiColumnTableView::create(this, m_tableViewNode->getContentSize());
        if (!m_table) return false;
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setMultiColTableViewDelegate(this);
        m_table->setTouchPriority(3);
        m_tableViewNode->addChild(m_table.get());
    }
    m_facebookId = boundId();
    m_facebookPressed = false;

    if (m_jumpBtn && m_jumpBtn->getParent()) m_jumpBtn->getParent()->setVisible(false);
    if (m_copyBtn && m_copyBtn->getParent()) m_copyBtn->getParent()->setPositionX(320);
    if (m_copyBtnText) m_copyBtnText->setPositionX(0);

    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // The observers come last, so an init that fails earlier registers none and no handler meets a
    // half-built dialog. They stay until the destructor, which means these notifications still
    // arrive while the dialog is off the screen.
    center->addObserver(this, &HVRInviteForGiftDlg::refreshData, notice::kFBAcceptAppRequest);
    center->addObserver(this, &HVRInviteForGiftDlg::loginSuccess, notice::kFBLoginSucess);
    center->addObserver(this, &HVRInviteForGiftDlg::bindSuccess, notice::kUserBindOK);
    center->addObserver(this, &HVRInviteForGiftDlg::getRequestFriends, notice::kFBAppRequestFriendsList);
    center->addObserver(this, &HVRInviteForGiftDlg::afterGetFriendsInfo, notice::kFBFriendsList);
    center->addObserver(this, &HVRInviteForGiftDlg::getInviteFriends, notice::kFBInviteFriends);
    return true;
}

void HVRInviteForGiftDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (g_theBranchLinkUrl.empty()) createBranchLinkUrl();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRInviteForGiftDlg::onBranchLinkUrl,
                                                                   notice::kBranchLinkUrl);
    if (m_progressBar) m_progressBar->setScaleX(0);
    setTitleName(text("105075"));
    // updateInviterInfo reads the current tab to decide which panels to touch, so the tab is set
    // first.
    m_currentTab = kGiftTab;
    updateInviterInfo();
    enableButton(m_inviteBtn.get(), true);
    enableButton(m_giftBtn.get(), false);
    for (Node* node : {m_infoInviteNode.get(), m_introInviteNode.get(), m_rewardNode.get(), m_scrollNode2.get(),
                       m_fbNode.get(), m_upBgSpr1.get()})
        showNode(node, false);
    showNode(m_scrollNode1.get(), true);
    showNode(m_tableViewNode.get(), true);
    // The ladder and the inviter are filled when this reply reaches onInviteInfoCallBack. Until
    // then the progress bar stays at scale 0.
    auto* command = new InviteInfoCommand();
    command->setCallback(CallFuncO::create(this, &HVRInviteForGiftDlg::onInviteInfoCallBack, nullptr));
    command->sendAndRelease();
    // The dialog opens on the invite tab; this call replaces the gift tab state prepared above.
    onClickInviteBtn();
}

// unscheduleAllCallbacks also drops the timer that would have removed the wait spinner, so the
// spinner is removed directly. stopCheckFb takes away the separate spinner on the jump button.
void HVRInviteForGiftDlg::onExit() {
    HVRGameController::getInstance()->removeWaitInterface();
    stopCheckFb();
    unscheduleAllCallbacks();
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kBranchLinkUrl);
    HVRBaseDialog::onExit();
}

void HVRInviteForGiftDlg::cleanup() {
    // The command callbacks name this dialog as their target, so requests still waiting are
    // cancelled before the base class cleans up.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

// --- tabs ---

void HVRInviteForGiftDlg::onClickInviteBtn(Ref*, Control::EventType) {
    // The disabled button marks the open tab, and giftTabShowing relies on that, so the two
    // buttons must be switched together.
    enableButton(m_inviteBtn.get(), false);
    enableButton(m_giftBtn.get(), true);
    for (Node* node : {m_infoInviteNode.get(), m_introInviteNode.get(), m_rewardNode.get(), m_scrollNode2.get()})
        showNode(node, true);
    for (Node* node : {m_infoGiftNode1.get(), m_infoGiftNode2.get(), m_scrollNode1.get()}) showNode(node, false);
    if (m_codeBox) m_codeBox->setText("");
    // The table is pushed aside instead of hidden. Its visible flag thus stays free to tell
    // whether the table or the login panel belongs on the gift tab, and onClickGiftBtn brings it
    // back to x 0.
    if (m_tableViewNode) m_tableViewNode->setPositionX(1000);
    m_currentTab = kInviteTab;
}

void HVRInviteForGiftDlg::onClickGiftBtn(Ref*, Control::EventType) {
    enableButton(m_inviteBtn.get(), true);
    enableButton(m_giftBtn.get(), false);
    // Starts from the table without the login panel. The one exception follows below: with no
    // known inviter and no linked account, the login panel takes the table's place.
    showNode(m_fbNode.get(), false);
    showNode(m_upBgSpr1.get(), false);
    showNode(m_tableViewNode.get(), true);
    if (m_inviterKnown) {
        showNode(m_infoGiftNode1.get(), false);
        if (!m_giftPanelsOff) showNode(m_infoGiftNode2.get(), true);
    } else {
        if (!m_giftPanelsOff) showNode(m_infoGiftNode1.get(), true);
        showNode(m_infoGiftNode2.get(), false);
        // The id is read from the store again instead of from m_facebookId, so an account bound
        // while the dialog is open counts at once.
        if (!linked(boundId())) {
            showNode(m_fbNode.get(), true);
            showNode(m_upBgSpr1.get(), true);
            showNode(m_tableViewNode.get(), false);
        }
    }
    for (Node* node : {m_infoInviteNode.get(), m_introInviteNode.get(), m_rewardNode.get(), m_scrollNode2.get()})
        showNode(node, false);
    showNode(m_scrollNode1.get(), true);
    if (m_tableViewNode) m_tableViewNode->setPositionX(0);
    m_currentTab = kGiftTab;
}

// Reads the tab from the button state, not from m_currentTab. Without a gift button the answer is
// false, which the callers treat as the invite tab.
bool HVRInviteForGiftDlg::giftTabShowing() const { return m_giftBtn && !m_giftBtn->isEnabled(); }

bool HVRInviteForGiftDlg::onTopOfDialogs() const {
    // Compares by type, so the test asks whether the current dialog is an invite dialog, not
    // whether it is this very object.
    return dynamic_cast<HVRInviteForGiftDlg*>(HVRDialogController::getInstance()->getCurrentDialog()) != nullptr;
}

// --- invite information and the ladder ---

bool HVRInviteForGiftDlg::takeInviter(Dictionary* reply) {
    // The inviter is taken whole or not at all: a reply that lacks one of the three fields changes
    // nothing. Name, uid and server therefore belong together whenever m_inviterKnown is true.
    if (!R::has(reply, "uid") || !R::has(reply, "name") || !R::has(reply, "server")) return false;
    m_inviterUid = R::getString(reply, "uid");
    m_inviterName = R::getString(reply, "name");
    m_inviterServer = R::getString(reply, "server");
    m_inviterKnown = true;
    updateInviterInfo();
    return true;
}

void HVRInviteForGiftDlg::onInviteInfoCallBack(Ref* result) {
    Dictionary* info = paramsOf(result);
    // A failed reply is handled as an empty one, so the ladder and the panels are still brought to
    // a defined state.
    if (!info) info = Dictionary::create();
    takeInviter(info);
    m_receiveCount = std::max(0, R::getInt(info, "receiveCount"));
    // refreshReward reads the reward list from m_inviteInfo and the bar's length from
    // m_inviteCount, so both are set before it is called. Clamping the count to 0 through
    // kMaxInviteCount keeps the bar's scale between 0 and 1.
    m_inviteInfo = info;
    m_inviteCount = std::min(kMaxInviteCount, std::max(0, R::getInt(info, "inviteCount")));
    refreshReward(m_receiveCount);

    m_facebookId = boundId();
    // Requests from friends matter only while the inviter is unknown, so takeInviter has to run
    // first. The answer comes as a notification to getRequestFriends, which removes the spinner;
    // the timer removes it after five seconds if no answer comes.
    if (!m_inviterKnown && linked(m_facebookId)) {
        HVRFBUtilies::getAppRequestList();
        HVRGameController::getInstance()->showWaitInterface();
        scheduleOnce([](float) { HVRGameController::getInstance()->removeWaitInterface(); }, kRequestSpinnerSeconds,
                     kSpinnerKey);
    }
    // The table is shown first and the login panel then replaces it if no account is linked, so
    // exactly one of the two is left visible.
    showTableInsteadOfLogin();
    if (!linked(m_facebookId)) {
        showNode(m_fbNode.get(), true);
        showNode(m_upBgSpr1.get(), true);
        showNode(m_tableViewNode.get(), false);
    }
}

// Shows the rewards of the next ladder step and decides whether it can be claimed. With 3
// received, the next step is 5: 4 invited friends leave it locked and 5 unlock it. It runs again
// after each claim, so it must also replace what the former step left in the slots.
void HVRInviteForGiftDlg::refreshReward(int receiveCount) {
    m_nextCount = nextCount(receiveCount);
    if (m_progressBar) m_progressBar->setScaleX(static_cast<float>(m_inviteCount) / kMaxInviteCount);
    for (Ref* item : *R::getArray(m_inviteInfo.get(), "reward")) {
        auto* step = dynamic_cast<Dictionary*>(item);
        if (!step || R::getInt(step, "count") != m_nextCount) continue;
        Array* entries = R::getArray(step, "reward");
        // A step with exactly two rewards leaves the last two slots unused, so they get a lock
        // picture. The indexes count from 0 and mean slots 3 and 4. A later step that fills these
        // slots clears their pictures first.
        if (entries->count() == 2) {
            for (int slot : {2, 3})
                if (m_rwdPicNode[slot]) m_rwdPicNode[slot]->addChild(HVRLoadSprite::createSprite("iron_lock.png"));
        }
        int slot = 0;
        for (Ref* entryRef : *entries) {
            auto* entry = dynamic_cast<Dictionary*>(entryRef);
            // The loop ends at an entry that is not a dictionary or once the slots are full, so a
            // longer list from the server cannot run past the arrays.
            if (!entry || slot >= kRewardSlots) break;
            Node* picture = m_rwdPicNode[slot].get();
            HVRLabel* number = m_rwdNum[slot].get();
            const int type = R::getInt(entry, "type");
            // The shape of "value" depends on the type: for 5 it is the number to show, for 7 a
            // dictionary with the item's id and its number. An entry of another type still uses up
            // its slot but leaves the slot's picture and number as they were.
            if (type == 5) {
                if (picture) {
                    picture->removeAllChildrenWithCleanup(true);
                    picture->addChild(HVRCommonUtils::setSpriteMaxSize(HVRLoadSprite::createSprite("item406.png"), 85));
                }
                if (number) number->setString(std::to_string(R::getInt(entry, "value")));
            } else if (type == 7) {
                Dictionary* goods = R::getDict(entry, "value");
                if (picture) {
                    picture->removeAllChildrenWithCleanup(true);
                    HVRCommonUtils::createGoodsIcon(R::getInt(goods, "id"), picture, Size(85, 85), nullptr, nullptr,
                                                    nullptr);
                }
                if (number) number->setString(std::to_string(R::getInt(goods, "num")));
            }
            ++slot;
        }
    }
    // The second condition closes the ladder. Once the last step is received, nextCount keeps
    // returning kMaxInviteCount, and a full invite count would otherwise make that step claimable
    // again.
    const bool claimable = m_inviteCount >= m_nextCount && receiveCount <= kMaxInviteCount - 1;
    for (const auto& cover : m_rwdCover) showNode(cover.get(), !claimable);
    if (m_rewardBtn) {
        m_rewardBtn->setEnabled(claimable);
        if (claimable) {
            HVRCommonUtils::setButtonSprite(m_rewardBtn.get(), "activity1_12.png");
            m_rewardBtn->setColor(Color3B::WHITE);
        } else {
            m_rewardBtn->setColor(Color3B(83, 83, 83));
        }
    }
}

void HVRInviteForGiftDlg::onRewardBtnClick(Ref*, Control::EventType) {
    // Claims the step that refreshReward last displayed, as m_nextCount is set there.
    auto* command = new InviteRewardCommand(m_nextCount);
    command->setCallback(CallFuncO::create(this, &HVRInviteForGiftDlg::onInviteRewardCallBack, nullptr));
    command->sendAndRelease();
}

void HVRInviteForGiftDlg::onInviteRewardCallBack(Ref* result) {
    Array* rewards = R::findArray(paramsOf(result), "reward");
    // A failed or empty reply leaves the ladder untouched, so the same step can be claimed again.
    if (!rewards || rewards->count() == 0) return;
    // The claimed step becomes the received count: after claiming step 5 with 3 received, the
    // count is 5 and refreshReward moves on to step 10.
    m_receiveCount = nextCount(m_receiveCount);
    refreshReward(m_receiveCount);
    HVRGCMRdController::getInstance()->retReward2(rewards, true);
}

// --- the inviter and the code ---

void HVRInviteForGiftDlg::updateInviterInfo() {
    // The labels are updated on either tab, but the panels are touched only while the gift tab is
    // current, because the invite tab keeps them hidden.
    if (m_inviterKnown) {
        if (m_infoLabel4) m_infoLabel4->setString(text("105046") + m_inviterName);
        if (m_infoLabel5) m_infoLabel5->setString(text("105047") + m_inviterServer);
        if (m_currentTab == kGiftTab) {
            showNode(m_infoGiftNode1.get(), false);
            if (!m_giftPanelsOff) showNode(m_infoGiftNode2.get(), true);
        }
    } else if (m_currentTab == kGiftTab) {
        if (!m_giftPanelsOff) showNode(m_infoGiftNode1.get(), true);
        showNode(m_infoGiftNode2.get(), false);
    }
}

void HVRInviteForGiftDlg::onMailBtnClick(Ref*, Control::EventType) {
    if (!m_inviterKnown) return;
    HVRMailController::getInstance()->openMailDialogViewFirst(m_inviterName, m_inviterUid, "", 0);
}

void HVRInviteForGiftDlg::onEnterClick(Ref*, Control::EventType) {
    // Below kWarnCodeLevel the code is sent straight away; from that level on the player has to
    // confirm in a warning first, and the warning's other callback clears the box.
    if (HVRBuildingController::getInstance()->getMainCityLv(true) < kWarnCodeLevel) {
        enterCode();
        return;
    }
    // Both callbacks carry a copy of this holder, so the dialog stays alive as long as the warning
    // can still call it.
    HVRSafeObject<HVRInviteForGiftDlg> self(this);
    InviteWarningView* warning = InviteWarningView::create(CallFunc::create([self] { self->enterCode(); }),
                                                           CallFunc::create([self] { self->clearCode(); }));
    HVRDialogController::getInstance()->addDialog(warning, false, true);
}

// An empty box ends in a hint and sends nothing. Otherwise the spinner stays until onCodeCallBack,
// which removes it on a missing reply, on an error and on success.
void HVRInviteForGiftDlg::enterCode() {
    const std::string code = m_codeBox ? m_codeBox->getText() : std::string();
    if (code.empty()) {
        clearCode();
        HVRCommonUtils::flyHint("", "", text("105077"), 0, 3.0f);
        return;
    }
    auto* command = new InviteAcceptCommand(code);
    command->setCallback(CallFuncO::create(this, &HVRInviteForGiftDlg::onCodeCallBack, nullptr));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void HVRInviteForGiftDlg::clearCode() {
    if (m_codeBox) m_codeBox->setText("");
}

// Shared by the reply to a typed code and by the notification about an accepted request. An error
// removes the spinner in both cases; on success it is removed only if the caller asks for it. A
// reply without the full inviter fields changes no inviter data.
void HVRInviteForGiftDlg::takeAcceptReply(Dictionary* reply, bool removeSpinner) {
    if (R::has(reply, "errorCode")) {
        HVRCommonUtils::flyHint("", "", text("105077"), 0, 3.0f);
        clearCode();
        HVRGameController::getInstance()->removeWaitInterface();
        return;
    }
    takeInviter(reply);
    if (removeSpinner) HVRGameController::getInstance()->removeWaitInterface();
}

void HVRInviteForGiftDlg::onCodeCallBack(Ref* result) {
    Dictionary* reply = paramsOf(result);
    if (!reply) {
        HVRGameController::getInstance()->removeWaitInterface();
        return;
    }
    takeAcceptReply(reply, true);
}

void HVRInviteForGiftDlg::refreshData(Ref* object) {
    auto* reply = dynamic_cast<Dictionary*>(object);
    // An object that is not a dictionary is replaced by an empty one, which holds neither an error
    // nor an inviter and so has no effect.
    takeAcceptReply(reply ? reply : Dictionary::create(), false);
}

// --- the invite link ---

void HVRInviteForGiftDlg::createBranchLinkUrl() {
    // Two entries in the store describe a link: one leads from the link data to the link, the
    // other from the link to a mark. If the first is missing, a new link is requested and arrives
    // later through onBranchLinkUrl; otherwise the stored link is used at once.
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    m_linkData = linkDataText(HVRDevice::getDeviceUid(), player.viewServerId, player.uid);
    UserDefault* store = UserDefault::getInstance();
    const std::string link = store->getStringForKey(SimpleCommand::branchMarkKey(m_linkData));
    if (link.empty()) {
        HVRDevice::createBranchLinkUrl(m_linkData);
        return;
    }
    g_theBranchLinkUrl = link;
    // onBranchLinkUrl stores the link data as the mark. While the mark is neither empty nor "OK",
    // the link is sent to the server again each time this point is reached.
    const std::string mark = store->getStringForKey(SimpleCommand::branchMarkKey(link));
    if (mark != "OK" && !mark.empty()) sendBranchInvite(m_linkData, link);
}

void HVRInviteForGiftDlg::onBranchLinkUrl(Ref*) {
    if (g_theBranchLinkUrl.empty()) return;
    // The data is still empty if onEnter found a link already set and skipped createBranchLinkUrl.
    // It is rebuilt here because both store entries and the command need it.
    if (m_linkData.empty()) {
        const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        m_linkData = linkDataText(HVRDevice::getDeviceUid(), player.viewServerId, player.uid);
    }
    UserDefault* store = UserDefault::getInstance();
    // Both entries are written and flushed before the command goes out, so if the game closes in
    // between, the next createBranchLinkUrl finds the link and sends it again.
    store->setStringForKey(SimpleCommand::branchMarkKey(m_linkData), g_theBranchLinkUrl);
    store->setStringForKey(SimpleCommand::branchMarkKey(g_theBranchLinkUrl), m_linkData);
    store->flush();
    sendBranchInvite(m_linkData, g_theBranchLinkUrl);
}

void HVRInviteForGiftDlg::onCopyClick(Ref*, Control::EventType) {
    HVRDevice::clipboardSetText(g_theBranchLinkUrl);
    HVRDialogController::getInstance()->addDialog(InvitationMethodView::create(), false, true);
}

void HVRInviteForGiftDlg::onRwdInfoClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->addDialog(InviteRewardInfoView::create(), false, true);
}

// --- the social network: login and binding ---

void HVRInviteForGiftDlg::askAppRequests() { HVRFBUtilies::getAppRequestList(); }

void HVRInviteForGiftDlg::onFacebookClick(Ref*, Control::EventType) {
    // The press counts only while the login panel is visible.
    if (!m_fbNode || !m_fbNode->isVisible()) return;
    // Remembers that the player asked, so that the end of the request chain refreshes the table
    // even when no request was found and the player sees the text for an empty list.
    m_facebookPressed = true;
    if (linked(m_facebookId)) {
        askAppRequests();
        return;
    }
    HVRGlobalData::shared()->outsideViewOpen = true;
    // Reaching this point while logged in means no account id was known to the dialog, so the old
    // session is ended before a new login starts.
    if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
    HVRFBUtilies::fbLogin();
}

void HVRInviteForGiftDlg::loginSuccess(Ref*) {
    const bool inviteTab = !giftTabShowing();
    // On the gift tab the login is handled only if an invite dialog is the current one; on the
    // invite tab it is handled in either case.
    if (!inviteTab && !onTopOfDialogs()) return;
    UserDefault* store = UserDefault::getInstance();
    const std::string loggedIn = store->getStringForKey("tmpFaceBook_uid");
    if (loggedIn.empty()) {
        HVRFBUtilies::fbLogout();
        return;
    }
    const std::string name = store->getStringForKey("tmpFaceBook_Name");
    // A player bound to one account cannot go on with another: a differing id brings a hint and a
    // logout. An empty m_facebookId passes this test and leads to the binding below.
    if (!m_facebookId.empty() && m_facebookId != loggedIn) {
        HVRCommonUtils::flyHint("", "", text("107078"), 0, 3.0f);
        HVRFBUtilies::fbLogout();
        return;
    }
    // The account is already bound, so the step that bindSuccess would take after a new binding is
    // taken directly.
    if (m_facebookId == loggedIn) {
        if (inviteTab)
            HVRFBUtilies::inviteFriends();
        else
            askAppRequests();
        return;
    }
    auto* command = new UserBindCommand("", loggedIn, "", "", "", UserBindCommand::kBind, "", name);
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void HVRInviteForGiftDlg::bindSuccess(Ref*) {
    // Continues what loginSuccess began. On the invite tab the spinner is removed here; on the
    // gift tab it stays until the answer reaches getRequestFriends.
    if (!giftTabShowing()) {
        HVRGameController::getInstance()->removeWaitInterface();
        HVRFBUtilies::inviteFriends();
    } else if (onTopOfDialogs()) {
        askAppRequests();
    }
}

// --- the social network: app requests ---

void HVRInviteForGiftDlg::takeRequest(Dictionary* request) {
    // m_seenSenderIds is kept when m_requests is emptied for a new list, so a sender is taken once
    // while the dialog lives. If the first list names a and b and the second b and c, the second
    // leaves only c in m_requests. The rows for a and b are already in m_rows, so nobody is listed
    // twice.
    const std::string sender = R::getString(request, "fromId");
    // A request without a sender names nobody to check or accept.
    if (sender.empty() || !m_seenSenderIds.insert(sender).second) return;
    m_seenSenders += "," + sender;
    m_requests->addObject(request);
}

void HVRInviteForGiftDlg::getRequestFriends(Ref* object) {
    HVRGameController::getInstance()->removeWaitInterface();
    // The notification may carry the list itself. If it does not, the list is read from the store
    // a moment later by delayShowData.
    if (auto* list = dynamic_cast<Array*>(object)) {
        m_requests->removeAllObjects();
        for (Ref* item : *list)
            if (auto* request = dynamic_cast<Dictionary*>(item)) takeRequest(request);
    } else {
        scheduleOnce([this](float dt) { delayShowData(dt); }, kShowDataDelay, kShowDataKey);
    }
    // Scheduled on both paths; the delay leaves time for the stored list to be read first.
    scheduleOnce([this](float dt) { delayShowAppRequestView(dt); }, kShowRequestsDelay, kShowRequestsKey);
}

void HVRInviteForGiftDlg::delayShowData(float) {
    m_requests->removeAllObjects();
    const std::string stored = UserDefault::getInstance()->getStringForKey("appRequestFriends");
    if (stored.empty()) return;
    // The cast relies on the parser filling its array with dictionaries only.
    for (Ref* item : *HVRFBFriendDicts::appRequestsFromJson(stored)) takeRequest(static_cast<Dictionary*>(item));
}

void HVRInviteForGiftDlg::showTableInsteadOfLogin() {
    showNode(m_fbNode.get(), false);
    showNode(m_upBgSpr1.get(), false);
    showNode(m_tableViewNode.get(), true);
}

// Joins the sender ids, such as "a,b,c", and lets the server check them before a row is shown.
// With no ids the chain ends here: the table is refreshed only after a press by the player, and
// the login panel gives way to the table.
void HVRInviteForGiftDlg::delayShowAppRequestView(float) {
    std::string ids;
    for (Ref* item : *m_requests) {
        if (!ids.empty()) ids += ",";
        ids += R::getString(static_cast<Dictionary*>(item), "fromId");
    }
    if (!ids.empty()) {
        auto* command = new FBCheckRequestCommand(ids);
        command->setCallback(CallFuncO::create(this, &HVRInviteForGiftDlg::getServerCallBack, nullptr));
        command->sendAndRelease();
        return;
    }
    HVRGameController::getInstance()->removeWaitInterface();
    if (m_facebookPressed) refreshTableView();
    m_facebookPressed = false;
    showTableInsteadOfLogin();
}

void HVRInviteForGiftDlg::getServerCallBack(Ref* result) {
    HVRGameController::getInstance()->removeWaitInterface();
    Dictionary* reply = paramsOf(result);
    std::vector<Dictionary*> kept;
    // Keeps the requests whose sender the server lists as unknown: with senders a, b and c and the
    // answer "a,c", b is taken as unlisted and dropped.
    if (R::has(reply, "unknown")) {
        const std::set<std::string> unknown = idSet(R::getString(reply, "unknown"));
        for (Ref* item : *m_requests) {
            auto* request = static_cast<Dictionary*>(item);
            if (!unknown.count(R::getString(request, "fromId"))) kept.push_back(request);
        }
    }
    if (m_facebookPressed || !kept.empty()) {
        // Rows are added to those already present, so requests from earlier rounds stay in the
        // table.
        for (Dictionary* request : kept) m_rows->addObject(request);
        refreshTableView();
    }
    m_facebookPressed = false;
    showTableInsteadOfLogin();
}

void HVRInviteForGiftDlg::refreshTableView() {
    // With no rows the tip text is shown instead and the table is not reloaded.
    if (m_rows->count() > 0) {
        showNode(m_tvTipTxt.get(), false);
        if (m_table) m_table->reloadData();
    } else if (m_tvTipTxt) {
        m_tvTipTxt->setVisible(true);
        m_tvTipTxt->setString(text("107104"));
    }
}

// --- the social network: the friend picker ---

void HVRInviteForGiftDlg::onJumpBtnClick(Ref*, Control::EventType) {
    HVRGlobalData::shared()->outsideViewOpen = true;
    // A second press starts afresh: the former timer and spinner are removed before new ones are
    // made. The flags are reset before inviteOrLogin, because the answer to it sets m_invitableIn.
    stopCheckFb();
    m_checkingFb = true;
    m_checkFbTime = 0;
    schedule([this](float dt) { checkFb(dt); }, kCheckFbInterval, kCheckFbKey);
    m_friendListCount = 0;
    m_invitableIn = false;
    if (m_jumpBtn) m_jumpSpinner = HVRGameController::getInstance()->showWaitInterface(m_jumpBtn.get(), kJumpSpinnerOpacity);
    m_facebookId = boundId();
    InvitationMethodView::inviteOrLogin(m_facebookId);
}

// May be called when no check is running: the spinner is removed only if there is one, and the
// pointer is cleared so that it is not removed twice.
void HVRInviteForGiftDlg::stopCheckFb() {
    unschedule(kCheckFbKey);
    m_checkingFb = false;
    if (m_jumpSpinner) {
        m_jumpSpinner->remove();
        m_jumpSpinner = nullptr;
    }
}

void HVRInviteForGiftDlg::checkFb(float dt) {
    m_checkFbTime += dt;
    // The answer is tested before the time limit, so one that arrives by the last tick still opens
    // the picker. When the limit passes, the check simply ends and the button's spinner goes away.
    if (m_invitableIn) {
        stopCheckFb();
        HVRGlobalData::shared()->outsideViewOpen = true;
        // The picker gets a list of its own, installed friends first and then those who can be
        // invited, so a later notification that empties the member arrays does not change it.
        Array* friends = Array::create();
        for (Ref* item : *m_installedFriends) friends->addObject(item);
        for (Ref* item : *m_inviteFriends) friends->addObject(item);
        HVRDialogController::getInstance()->addDialogInView(FacebookInviteView::create(friends, "0"), true, false);
        return;
    }
    if (m_checkFbTime >= kCheckFbLimit) stopCheckFb();
}

void HVRInviteForGiftDlg::getInviteFriends(Ref* object) {
    m_inviteFriends->removeAllObjects();
    ++m_friendListCount;
    // Set before the content is looked at, so an empty or missing list also ends the wait in
    // checkFb.
    m_invitableIn = true;
    if (auto* list = dynamic_cast<Array*>(object)) {
        for (Ref* item : *list)
            if (dynamic_cast<Dictionary*>(item)) m_inviteFriends->addObject(item);
        return;
    }
    // Without a list in the notification, the stored text is used. If that is empty too, the array
    // stays empty as cleared above.
    HVRGlobalData* data = HVRGlobalData::shared();
    data->inviteFriends = UserDefault::getInstance()->getStringForKey("inviteFriends");
    if (data->inviteFriends.empty()) return;
    m_inviteFriends = HVRFBFriendDicts::invitableFriendsFromJson(data->inviteFriends);
}

// Fills the installed friends but leaves m_invitableIn alone: checkFb waits only for the other
// list and takes whatever installed friends have arrived by then.
void HVRInviteForGiftDlg::afterGetFriendsInfo(Ref* object) {
    HVRGameController::getInstance()->removeWaitInterface();
    m_installedFriends->removeAllObjects();
    ++m_friendListCount;
    if (auto* list = dynamic_cast<Array*>(object)) {
        for (Ref* item : *list)
            if (dynamic_cast<Dictionary*>(item)) m_installedFriends->addObject(item);
        return;
    }
    const std::string& stored = HVRGlobalData::shared()->friendsData;
    if (!stored.empty()) m_installedFriends = HVRFBFriendDicts::installedFriendsFromJson(stored);
}

// --- the request table ---

TableViewCell* HVRInviteForGiftDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_rows->count()) return nullptr;
    auto* request = static_cast<Dictionary*>(m_rows->objectAtIndex(static_cast<size_t>(gridIndex)));
    // A grid that has scrolled away is refilled with the new request; a new cell is created only
    // when the table has none to give back.
    if (auto* cell = dynamic_cast<RequestFriendCell*>(table->dequeueGrid())) {
        cell->setData(request);
        return cell;
    }
    return RequestFriendCell::create(request, m_scrollNode1.get());
}

ssize_t HVRInviteForGiftDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_rows->count());
}

// With one grid per cell, the number of cells equals the number of requests. More columns would
// also mean dividing the count in numberOfCellsInTableView.
ssize_t HVRInviteForGiftDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

Size HVRInviteForGiftDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(600, 170); }

// Slots count from 1 here, while the arrays count from 0: slot 1 reads entry 0, and slot 0 or one
// above kRewardSlots gives null. The two getters below follow the same rule.
Node* HVRInviteForGiftDlg::getRewardCover(int slot) const {
    return slot >= 1 && slot <= kRewardSlots ? m_rwdCover[slot - 1].get() : nullptr;
}

Node* HVRInviteForGiftDlg::getRewardPicNode(int slot) const {
    return slot >= 1 && slot <= kRewardSlots ? m_rwdPicNode[slot - 1].get() : nullptr;
}

HVRLabel* HVRInviteForGiftDlg::getRewardNum(int slot) const {
    return slot >= 1 && slot <= kRewardSlots ? m_rwdNum[slot - 1].get() : nullptr;
}

SelectorResolver::MenuItemHandler HVRInviteForGiftDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRInviteForGiftDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The texts are the handler names used in the layout, so renaming a method here must leave its
    // text as it is.
    HVR_BIND_CONTROL_SELECTOR("onClickGiftBtn", onClickGiftBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickInviteBtn", onClickInviteBtn);
    HVR_BIND_CONTROL_SELECTOR("onCopyClick", onCopyClick);
    HVR_BIND_CONTROL_SELECTOR("onEnterClick", onEnterClick);
    HVR_BIND_CONTROL_SELECTOR("onMailBtnClick", onMailBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onJumpBtnClick", onJumpBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRwdInfoClick", onRwdInfoClick);
    HVR_BIND_CONTROL_SELECTOR("onFacebookClick", onFacebookClick);
    HVR_BIND_CONTROL_SELECTOR("onRewardBtnClick", onRewardBtnClick);
    return {};
}

bool HVRInviteForGiftDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // These bindings are made while init loads the layout, so the members are null before that. A
    // name the layout lacks leaves its member null, which is why the code tests nodes before using
    // them.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_scrollNode1", Node*, m_scrollNode1);
    HVR_BIND_MEMBER("m_scrollNode2", Node*, m_scrollNode2);
    HVR_BIND_MEMBER("m_titleNode3", Node*, m_titleNode3);
    HVR_BIND_MEMBER("m_infoGiftNode1", Node*, m_infoGiftNode1);
    HVR_BIND_MEMBER("m_infoGiftNode2", Node*, m_infoGiftNode2);
    HVR_BIND_MEMBER("m_infoInviteNode", Node*, m_infoInviteNode);
    HVR_BIND_MEMBER("m_introInviteNode", Node*, m_introInviteNode);
    HVR_BIND_MEMBER("m_giftBtn", ControlButton*, m_giftBtn);
    HVR_BIND_MEMBER("m_inviteBtn", ControlButton*, m_inviteBtn);
    HVR_BIND_MEMBER("m_copyBtn", ControlButton*, m_copyBtn);
    HVR_BIND_MEMBER("m_copyBtnText", HVRLabel*, m_copyBtnText);
    HVR_BIND_MEMBER("m_enterBtn", ControlButton*, m_enterBtn);
    HVR_BIND_MEMBER("m_mailBtn", ControlButton*, m_mailBtn);
    HVR_BIND_MEMBER("m_jumpBtn", ControlButton*, m_jumpBtn);
    HVR_BIND_MEMBER("m_jumpBtnText", HVRLabel*, m_jumpBtnText);
    HVR_BIND_MEMBER("m_rwdInfoBtn", ControlButton*, m_rwdInfoBtn);
    HVR_BIND_MEMBER("m_infoLabel1", HVRLabel*, m_infoLabel1);
    HVR_BIND_MEMBER("m_infoLabel2", HVRLabel*, m_infoLabel2);
    HVR_BIND_MEMBER("m_infoLabel3", HVRLabel*, m_infoLabel3);
    HVR_BIND_MEMBER("m_infoLabel4", HVRLabel*, m_infoLabel4);
    HVR_BIND_MEMBER("m_infoLabel5", HVRLabel*, m_infoLabel5);
    HVR_BIND_MEMBER("m_infoLabel6", HVRLabel*, m_infoLabel6);
    HVR_BIND_MEMBER("m_infoLabel7", HVRLabel*, m_infoLabel7);
    HVR_BIND_MEMBER("m_infoLabel12", HVRLabel*, m_infoLabel12);
    HVR_BIND_MEMBER("m_fbNode", Node*, m_fbNode);
    HVR_BIND_MEMBER("m_facebookBtn", ControlButton*, m_facebookBtn);
    HVR_BIND_MEMBER("m_fbText", HVRLabel*, m_fbText);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    // The layout numbers the reward slots from 1 and the arrays from 0, so the numbers in each
    // line differ by one.
    HVR_BIND_MEMBER("m_rwdNode1", Node*, m_rwdNode[0]);
    HVR_BIND_MEMBER("m_rwdNode2", Node*, m_rwdNode[1]);
    HVR_BIND_MEMBER("m_rwdNode3", Node*, m_rwdNode[2]);
    HVR_BIND_MEMBER("m_rwdNode4", Node*, m_rwdNode[3]);
    HVR_BIND_MEMBER("m_rwdPicNode1", Node*, m_rwdPicNode[0]);
    HVR_BIND_MEMBER("m_rwdPicNode2", Node*, m_rwdPicNode[1]);
    HVR_BIND_MEMBER("m_rwdPicNode3", Node*, m_rwdPicNode[2]);
    HVR_BIND_MEMBER("m_rwdPicNode4", Node*, m_rwdPicNode[3]);
    HVR_BIND_MEMBER("m_rwdNum1", HVRLabel*, m_rwdNum[0]);
    HVR_BIND_MEMBER("m_rwdNum2", HVRLabel*, m_rwdNum[1]);
    HVR_BIND_MEMBER("m_rwdNum3", HVRLabel*, m_rwdNum[2]);
    HVR_BIND_MEMBER("m_rwdNum4", HVRLabel*, m_rwdNum[3]);
    HVR_BIND_MEMBER("m_rwdCover1", LayerColor*, m_rwdCover[0]);
    HVR_BIND_MEMBER("m_rwdCover2", LayerColor*, m_rwdCover[1]);
    HVR_BIND_MEMBER("m_rwdCover3", LayerColor*, m_rwdCover[2]);
    HVR_BIND_MEMBER("m_rwdCover4", LayerColor*, m_rwdCover[3]);
    HVR_BIND_MEMBER("m_rewardBtn", ControlButton*, m_rewardBtn);
    HVR_BIND_MEMBER("m_rewardBtnText", HVRLabel*, m_rewardBtnText);
    HVR_BIND_MEMBER("m_upBarText", HVRLabel*, m_upBarText);
    HVR_BIND_MEMBER("m_downBarTxt1", HVRLabel*, m_downBarTxt1);
    HVR_BIND_MEMBER("m_downBarTxt3", HVRLabel*, m_downBarTxt3);
    HVR_BIND_MEMBER("m_downBarTxt5", HVRLabel*, m_downBarTxt5);
    HVR_BIND_MEMBER("m_downBarTxt10", HVRLabel*, m_downBarTxt10);
    HVR_BIND_MEMBER("m_downBarTxt20", HVRLabel*, m_downBarTxt20);
    HVR_BIND_MEMBER("m_progressBar", Scale9Sprite*, m_progressBar);
    HVR_BIND_MEMBER("m_titleTxt1", HVRLabel*, m_titleTxt1);
    HVR_BIND_MEMBER("m_titleTxt2", HVRLabel*, m_titleTxt2);
    HVR_BIND_MEMBER("m_titleTxt3", HVRLabel*, m_titleTxt3);
    HVR_BIND_MEMBER("m_upBgSpr1", Node*, m_upBgSpr1);
    HVR_BIND_MEMBER("m_tvTipTxt", HVRLabel*, m_tvTipTxt);
    HVR_BIND_MEMBER("m_tableViewNode", Node*, m_tableViewNode);
    return false;
}
