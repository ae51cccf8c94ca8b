/*
 * Shows the daily login rewards and, for a player logged in to Facebook, a panel of friends. init
 * builds the scrolling layout, registers the Facebook observers and asks for two friend lists;
 * each list that is taken in rebuilds the selection, and a timer fills the panel once two have
 * come. Claims go through getDailyReward to the port controller, whose notifications refresh title
 * and button and remove the spinner. Those two observers last from onEnter to onExit, the Facebook
 * ones until the destructor. The day's state is read from the shared port controller and not kept
 * here, apart from the highlighted day.
 */
#include "view/dialog/activity/HVRDailyRwdDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AccountCommands.h"
#include "command/FriendCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/activity/DailyCell.h"
#include "view/dialog/activity/DailyFriendCell.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// init loads and the destructor releases through this one array, which keeps the two in step.
constexpr int kSheets[] = {6, 8, 11, 305};
constexpr float kCargoRaise = 150;
// Height of the scrolled content, whatever the height of the view it moves in.
constexpr float kContentHeight = 900;
constexpr char kCheckKey[] = "HVRDailyRwdDlg.checkFriend";
const Vec2 kMovePlace(320, 750);

PortActController* port() { return PortActController::getInstance(); }
HVRNotificationCenter* center() { return HVRNotificationCenter::sharedNotificationCenter(); }
UserDefault* store() { return UserDefault::getInstance(); }

// Every friend of the list, in order, whose id is not picked yet, until the selection is full;
// the number added.
int topUpFrom(HVRDailyRwdDlg::Friends& friends, const HVRFBFriendInfo::List& list) {
    int added = 0;
    for (const auto& friendInfo : list) {
        if (friends.selection.size() >= HVRDailyRwdDlg::kPanelFriends) break;
        // insert reports whether the id was new, so one set lookup both tests and marks the
        // friend. This relies on the ids chosen earlier from this list being in picked, which
        // holds for drawn lists but not for those copied whole; addFriends therefore tops up from
        // drawn lists.
        if (!friends.picked.insert(friendInfo->id).second) continue;
        friends.selection.push_back(friendInfo);
        ++added;
    }
    return added;
}

// Up to `draws` uniform draws from the list, skipping ids already picked, until the selection
// holds `limit` friends.
void drawFrom(HVRDailyRwdDlg::Friends& friends, const HVRFBFriendInfo::List& list, size_t limit, int draws) {
    // Needed before the next line, where size() - 1 on an empty list would wrap round to a huge
    // upper bound.
    if (list.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
    for (int i = 0; i < draws && friends.selection.size() < limit; ++i) {
        const auto& friendInfo = list[pick(friends.source)];
        // A repeated friend uses up the draw, so the loop ends after `draws` rounds at the latest
        // but may leave the selection short. topUpFrom can then fill the gap.
        if (!friends.picked.insert(friendInfo->id).second) continue;
        friends.selection.push_back(friendInfo);
    }
}

}  // namespace

// --- the friends' selection ---

void HVRDailyRwdDlg::Friends::clear() {
    // Forgets the received lists as well; addFriends resets the same selection and counts but
    // keeps the lists to choose from.
    installed.clear();
    invitable.clear();
    selection.clear();
    picked.clear();
    newNum = oldNum = 0;
}

// Chooses afresh from the two lists, as it runs again after each one is taken in. A list within
// its limit is copied whole, a longer one is sampled at random. oldNum counts the installed
// friends and newNum the invitable ones.
void HVRDailyRwdDlg::Friends::addFriends() {
    selection.clear();
    picked.clear();
    newNum = oldNum = 0;
    const size_t installedCount = installed.size();
    const size_t invitableCount = invitable.size();
    if (installedCount <= kInstalledShown) selection.insert(selection.end(), installed.begin(), installed.end());
    else drawFrom(*this, installed, kInstalledShown, kInstalledDraws);
    oldNum = static_cast<int>(selection.size());
    if (invitableCount <= kInvitableShown) {
        selection.insert(selection.end(), invitable.begin(), invitable.end());
        newNum = static_cast<int>(invitableCount);
    } else {
        // The limit counts the friends already chosen: with 4 installed ones in the selection it
        // is 4 + kInvitableShown.
        drawFrom(*this, invitable, selection.size() + kInvitableShown, kInvitableDraws);
        newNum = static_cast<int>(kInvitableShown);
    }
    if (selection.size() >= kPanelFriends) return;
    // One list fills the free places, the installed friends coming first. A list that was copied
    // whole has nobody left to add.
    if (installedCount > kInstalledShown) oldNum += topUpFrom(*this, installed);
    else if (invitableCount > kInvitableShown) newNum += topUpFrom(*this, invitable);
}

// --- the dialog ---

HVRDailyRwdDlg* HVRDailyRwdDlg::create() {
    auto* dialog = new (std::nothrow) HVRDailyRwdDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// Undoes what init did: the five observers registered there and the sheets. The two login
// observers belong to onExit.
HVRDailyRwdDlg::~HVRDailyRwdDlg() {
    HVRNotificationCenter* notices = center();
    for (const char* name : {notice::kFBFriendsList, notice::kFBInviteFriends, notice::kFBLoginSucess,
                             notice::kUserBindOK, notice::kFBRequestResult})
        notices->removeObserver(this, name);
    // An init that failed before the loads leaves the flag unset, and then there is nothing to
    // release.
    if (!m_sheetsHeld) return;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVRDailyRwdDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsHeld = true;
    // Registered here and not in onEnter, because startFriends at the end of init may already send
    // the requests these observers answer.
    HVRNotificationCenter* notices = center();
    notices->addObserver(this, &HVRDailyRwdDlg::afterGetFriendsInfo, notice::kFBFriendsList);
    notices->addObserver(this, &HVRDailyRwdDlg::getInviteFriends, notice::kFBInviteFriends);
    notices->addObserver(this, &HVRDailyRwdDlg::loginSuccess, notice::kFBLoginSucess);
    notices->addObserver(this, &HVRDailyRwdDlg::bindSuccess, notice::kUserBindOK);
    notices->addObserver(this, &HVRDailyRwdDlg::getRequestFriends, notice::kFBRequestResult);

    Node* root = CCBLoadFile(kLayout, this, this);
    setContentSize(root ? root->getContentSize() : Director::getInstance()->getWinSize());
    // The inner cast keeps whole units: a window 100.5 higher than kDesignHeight gives 100. A
    // lower window gives a negative value, which shifts and shrinks the other way.
    const float extra = static_cast<float>(static_cast<int>(Director::getInstance()->getWinSize().height - kDesignHeight));
    if (m_bgNode) m_bgNode->setPositionY(m_bgNode->getPositionY() - extra);
    if (m_scNode) {
        // The scroll area moves down by the same amount as it grows, so the additional height is
        // gained at the lower end if the node's origin is at its bottom.
        m_scNode->setPositionY(m_scNode->getPositionY() - extra);
        Size area = m_scNode->getContentSize();
        area.height += extra;
        if (port()->cargoOn) {
            // With cargoOn the area gains another 150 in height without a further shift, and the
            // ship picture rises by the same 150.
            area.height += kCargoRaise;
            if (m_shipPicNode) m_shipPicNode->setPositionY(m_shipPicNode->getPositionY() + kCargoRaise);
        }
        m_scNode->setContentSize(area);
    }
    if (m_rwdList) m_rwdList->setVisible(false);
    if (m_friendNode) m_friendNode->setVisible(false);
    if (m_scNode && m_moveNode) {
        const Size area = m_scNode->getContentSize();
        m_scrollView = ScrollView::create(area);
        m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
        m_scrollView->setTouchPriority(1);
        m_scNode->addChild(m_scrollView.get());
        // Holds the node while it changes parents; taking it out of the layout releases the
        // parent's reference to it.
        HVRSafeObject<Node> content(m_moveNode.get());
        content->removeFromParent();
        m_scrollView->getContainer()->addChild(content.get());
        content->setPosition(kMovePlace);
        m_scrollView->setContainerSize(Size(area.width, kContentHeight));
        // Starts at the top of the content: an area 700 high gives an offset of 700 - 900 = -200.
        m_scrollView->setContentOffset(Vec2(0, area.height - kContentHeight), false);
    }

    setLabelText(m_vipLabel.get(), text("111072"));
    if (m_rwdBtn) HVRCommonUtils::setButtonTitle(m_rwdBtn.get(), text("111052"));
    setLabelText(m_friendTxt.get(), text("111064"));
    setLabelText(m_tipTxt1.get(), text("111073"));
    setLabelText(m_tipTxt2.get(), text("111074"));
    setLabelText(m_tipTxt3.get(), text("111067"));
    if (m_tipTxt3) m_tipTxt3->setVisible(false);
    if (m_selectBtn) {
        m_selectBtn->setSelected(true);
        // Nearly transparent: the button takes the touch, while m_selectSpr shows whether the
        // option is on.
        m_selectBtn->setOpacity(20);
        m_selectBtn->setTouchPriority(3);
    }
    if (m_selectSpr) m_selectSpr->setVisible(true);
    if (m_friendBtn) {
        m_friendBtn->setOpacity(20);
        m_friendBtn->setTouchPriority(3);
    }
    if (m_rwdBtn) m_rwdBtn->setTouchPriority(3);

    const PortActController* controller = port();
    // The current day, or the next one when both isValid and isVipValid are 0 and a next day
    // exists. With seven days, day 3 becomes 4 but day 7 stays 7.
    m_highlightDay = controller->currentDay;
    if (controller->isValid == 0 && controller->isVipValid == 0 &&
        controller->currentDay < static_cast<int>(controller->dailyRwdMap.size()))
        m_highlightDay = controller->currentDay + 1;
    // Comes last, when the observers and the layout's nodes it relies on are in place.
    startFriends();
    return true;
}

// Redraws days, title and button from the port controller on each entry, so changes made while the
// dialog was off the stage show up. The friends' panel starts closed.
void HVRDailyRwdDlg::onEnter() {
    HVRBaseDialog::onEnter();
    center()->addObserver(this, &HVRDailyRwdDlg::onRmvWaitInter1, notice::kPortLoginRdEnd);
    center()->addObserver(this, &HVRDailyRwdDlg::onRmvWaitInter2, notice::kPortVipLoginRdEnd);
    generateData();
    refreshTitle();
    refreshBtnState();
    if (m_friendNode) m_friendNode->setVisible(false);
}

// Takes down the spinners, since the notifications that would remove them are no longer observed
// after this. It also ends the friend check and resets the flag that onClickRwdBtn sets.
void HVRDailyRwdDlg::onExit() {
    removeMark(m_waitView1);
    removeMark(m_waitView2);
    HVRGlobalData::shared()->outsideViewOpen = false;
    stopCheck();
    center()->removeObserver(this, notice::kPortLoginRdEnd);
    center()->removeObserver(this, notice::kPortVipLoginRdEnd);
    HVRBaseDialog::onExit();
}

// Takes the member by reference, so clearing it here clears the caller's. An empty mark is
// accepted.
void HVRDailyRwdDlg::removeMark(HVRSafeObject<HVRWaitView>& mark) {
    if (mark) mark->remove();
    mark = nullptr;
}

void HVRDailyRwdDlg::generateData(Ref*) {
    if (!m_listNode) return;
    m_listNode->removeAllChildren();
    const int days = static_cast<int>(port()->dailyRwdMap.size());
    for (int day = 1; day <= days; ++day) {
        DailyCell* cell = DailyCell::create(day, m_scNode.get());
        if (!cell) continue;
        // Four days stand in the upper row, the rest below: day 1 is at x 15, day 4 at 435, day 5
        // at 90 and day 7 at 370. The place depends on the day alone, so a cell that could not be
        // created leaves a gap and shifts no other.
        cell->setPosition(day <= 4 ? Vec2(140.0f * day - 125, 190) : Vec2(140.0f * day - 610, 20));
        m_listNode->addChild(cell);
    }
}

void HVRDailyRwdDlg::refreshTitle() {
    if (!m_titleLabel) return;
    setLabelText(m_titleLabel.get(), text("111051", {std::to_string(port()->currentDay)}));
    // The drawn width, scaling included, places the two ornaments 10 beyond the text: a title 200
    // wide puts them at -110 and 110. It must be measured after the new text is set.
    const float width = m_titleLabel->getContentSize().width * m_titleLabel->getScaleX();
    if (m_leftSpr) m_leftSpr->setPositionX(-width / 2 - 10);
    if (m_rightSpr) m_rightSpr->setPositionX(width / 2 + 10);
}

void HVRDailyRwdDlg::refreshBtnState() {
    // An isValid of 0 means the day's reward can still be claimed; getDailyReward makes the same
    // test.
    if (m_rwdBtn) m_rwdBtn->setEnabled(port()->isValid == 0);
}

void HVRDailyRwdDlg::onClickRwdBtn(Ref*, Control::EventType) {
    HVRGlobalData::shared()->outsideViewOpen = true;
    m_num = 0;
    getDailyReward();
}

// Shared by the button and by getRequestFriends; both set m_num first. The old spinner goes before
// a new one is shown, so that one at most is up.
void HVRDailyRwdDlg::getDailyReward() {
    removeMark(m_waitView1);
    if (m_rwdBtn) m_waitView1 = HVRGameController::getInstance()->showWaitInterface(m_rwdBtn.get(), kSpinnerMask);
    // Nothing to claim: the button is brought up to date and the spinner removed here, as no
    // request goes out whose answer would do it.
    if (port()->isValid != 0) {
        refreshBtnState();
        removeMark(m_waitView1);
    } else {
        // With m_num at 0 the claim reports no friends, so the counts left by addFriends are reset
        // before they are passed on.
        if (m_num == 0) m_friends.newNum = m_friends.oldNum = 0;
        port()->startGetCheckInRwd(0, m_num, m_friends.newNum, m_friends.oldNum);
    }
    HVRCommonUtils::addGAEvent("7dayGet", "click", 1, "");
}

// Ends a claim: currentDay and isValid may have changed, so title and button are read again before
// the spinner goes. onRmvWaitInter2 does the same for the second spinner.
void HVRDailyRwdDlg::onRmvWaitInter1(Ref*) {
    refreshTitle();
    refreshBtnState();
    removeMark(m_waitView1);
}

void HVRDailyRwdDlg::onRmvWaitInter2(Ref*) {
    refreshTitle();
    refreshBtnState();
    removeMark(m_waitView2);
}

void HVRDailyRwdDlg::onClickTipBtn(Ref*, Control::EventType) {
    const std::string message = text("111059") + "\n" + text("111060") + "\n" + text("111061");
    if (HVRTipsDlg* tip = HVRTipsDlg::create(message, TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void HVRDailyRwdDlg::onSelectClick(Ref*, Control::EventType) {
    if (!m_selectSpr) return;
    // Switching the option on takes effect at once, while switching it off asks first and is done
    // by yesFuns.
    if (!m_selectSpr->isVisible()) {
        m_selectSpr->setVisible(true);
        return;
    }
    // The callback owns a reference, so the dialog still exists if the question is answered after
    // it was closed.
    HVRSafeObject<HVRDailyRwdDlg> self(this);
    HVRYesNoDlg* ask = HVRYesNoDlg::showVariableTitle(text("111068"), [self] { self->yesFuns(); }, text("111066"));
    if (!ask) return;
    ask->setNoButtonTitle(text("111065"));
    ask->showCancelButton();
}

void HVRDailyRwdDlg::yesFuns() {
    if (m_selectSpr) m_selectSpr->setVisible(false);
}

// --- the friends ---

void HVRDailyRwdDlg::startFriends() {
    // Starts from nothing, so that checkFriend waits for two new answers.
    m_friends.clear();
    m_listsReceived = 0;
    m_num = 0;
    // Both a live Facebook login and a stored user id are needed. Without them no list is
    // requested and the friends' part of the layout is hidden.
    if (HVRFBUtilies::fbIsLogin() && !store()->getStringForKey("facebookUserID").empty()) {
        askForLists(kFirstCheck);
        return;
    }
    if (m_infoNode) m_infoNode->setVisible(false);
}

// An earlier timer is stopped first, so one check runs at a time. The new one is in place before
// the two requests go out.
void HVRDailyRwdDlg::askForLists(float interval) {
    stopCheck();
    schedule([this](float dt) { checkFriend(dt); }, interval, kCheckKey);
    m_checking = true;
    HVRFBUtilies::getFBFriendList();
    HVRFBUtilies::inviteFriends();
}

void HVRDailyRwdDlg::stopCheck() {
    // m_checking makes this harmless when no timer runs, as from onExit or a first askForLists.
    if (!m_checking) return;
    unschedule(kCheckKey);
    m_checking = false;
}

// An array from the notification replaces the list. Anything else, null included, falls back on
// the text stored under storeKey, which is also copied into the shared cache; with nothing stored
// the list stays empty.
void HVRDailyRwdDlg::takeList(Ref* object, HVRFBFriendInfo::List& list, const char* storeKey, std::string& cache) {
    list.clear();
    if (auto* entries = dynamic_cast<Array*>(object)) {
        for (Ref* entry : *entries)
            if (HVRFBFriendInfo* friendInfo = HVRFBFriendInfo::createFromDict(dynamic_cast<Dictionary*>(entry)))
                list.emplace_back(friendInfo);
    } else {
        const std::string stored = store()->getStringForKey(storeKey);
        if (!stored.empty()) {
            cache = stored;
            list = HVRFBFriendInfo::parseList(stored);
        }
    }
    addFriends();
    // Counts an answer even when it brought no friends, so that checkFriend does not wait for ever
    // on an empty list.
    ++m_listsReceived;
}

void HVRDailyRwdDlg::afterGetFriendsInfo(Ref* object) {
    HVRGameController::getInstance()->removeWaitInterface();
    takeList(object, m_friends.installed, "installFriendsInfo", HVRGlobalData::shared()->friendsData);
}

void HVRDailyRwdDlg::getInviteFriends(Ref* object) {
    // While the dialog has no parent the answer is dropped, and it does not count towards the two
    // that checkFriend awaits.
    if (!getParent()) return;
    takeList(object, m_friends.invitable, "inviteFriends", HVRGlobalData::shared()->inviteFriends);
}

void HVRDailyRwdDlg::checkFriend(float) {
    // Polls until two answers are in, then stops the timer before filling the panel, so this path
    // runs once per request round.
    if (m_listsReceived < 2) return;
    stopCheck();
    initFriend();
}

void HVRDailyRwdDlg::initFriend() {
    if (!m_friendNode) return;
    // One child or none means the friend cells are not there yet; this keeps a second call from
    // adding them twice.
    if (m_friendNode->getChildrenCount() <= 1) {
        for (size_t i = 0; i < m_friends.selection.size(); ++i) {
            DailyFriendCell* cell = DailyFriendCell::create(m_friends.selection[i].get(), m_scNode.get());
            if (!cell) continue;
            // Two columns, with a new line after every second friend: 0 is at (20, 319), 1 at
            // (320, 319), 2 at (20, 283). The integer division i / 2 gives the line.
            cell->setPosition(i % 2 == 0 ? 20.0f : 320.0f, 319.0f - 36.0f * static_cast<float>(i / 2));
            m_friendNode->addChild(cell);
        }
    }
    if (m_tipTxt3) m_tipTxt3->setVisible(m_friends.selection.empty());
}

// Swaps the friends' panel with the list of days, so opening one hides the other. The cells are
// added on opening if the timer has not done so.
void HVRDailyRwdDlg::onFriendClick(Ref*, Control::EventType) {
    if (!m_friendNode) return;
    if (m_friendNode->isVisible()) {
        m_friendNode->setVisible(false);
        if (m_listNode) m_listNode->setVisible(true);
        return;
    }
    m_friendNode->setVisible(true);
    if (m_listNode) m_listNode->setVisible(false);
    if (m_friendNode->getChildrenCount() <= 1) initFriend();
}

void HVRDailyRwdDlg::loginSuccess(Ref*) {
    const std::string uid = store()->getStringForKey("tmpFaceBook_uid");
    if (uid.empty()) return;
    const std::string bound = store()->getStringForKey("facebookUserID");
    // The account is bound when no id is stored or the stored one is the same. With a different id
    // the player sees a hint and is logged out of Facebook again.
    if (bound.empty() || bound == uid) {
        (new UserBindCommand("", uid, "", "", "", UserBindCommand::kBind, "", store()->getStringForKey("tmpFaceBook_Name")))
            ->sendAndRelease();
        // Blocks input while the binding runs; afterGetFriendsInfo later calls
        // removeWaitInterface, once bindSuccess has asked for the lists.
        HVRGameController::getInstance()->showWaitInterface();
        return;
    }
    HVRCommonUtils::flyHint("", "", text("107078"));
    HVRFBUtilies::fbLogout();
}

// Same route as at the start, but with the interval kCheckAfterBind.
void HVRDailyRwdDlg::bindSuccess(Ref*) { askForLists(kCheckAfterBind); }

void HVRDailyRwdDlg::getRequestFriends(Ref*) {
    const std::string id = store()->getStringForKey("FB_RequestId");
    // Reset before the id is tested, so an old result does not remain even when there was no
    // request.
    store()->setIntegerForKey("FB_RequestResult", -1);
    if (id.empty()) return;
    (new FeedRecordCommand(id))->sendAndRelease();
    // Recording the request is followed by a claim of the day's reward, which sends nothing if
    // isValid shows it is no longer open.
    m_num = 0;
    getDailyReward();
}

// --- layout ---

SelectorResolver::ControlHandler HVRDailyRwdDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    // The names must match the handlers named in the layout; one that is not listed here gets an
    // empty handler.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickRwdBtn", onClickRwdBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickTipBtn", onClickTipBtn);
    HVR_BIND_CONTROL_SELECTOR("onFriendClick", onFriendClick);
    HVR_BIND_CONTROL_SELECTOR("onSelectClick", onSelectClick);
    return {};
}

bool HVRDailyRwdDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Binds the layout's nodes by name during CCBLoadFile, so init can use them right after it. A
    // node missing from the layout leaves its member null, which the methods allow for.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_shipPicNode", Node*, m_shipPicNode);
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_dayNode", Node*, m_dayNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_vipLabel", HVRLabel*, m_vipLabel);
    HVR_BIND_MEMBER("m_rwdBtn", ControlButton*, m_rwdBtn);
    HVR_BIND_MEMBER("m_tipBtn", ControlButton*, m_tipBtn);
    HVR_BIND_MEMBER("m_friendBtn", ControlButton*, m_friendBtn);
    HVR_BIND_MEMBER("m_selectBtn", ControlButton*, m_selectBtn);
    HVR_BIND_MEMBER("m_friendTxt", HVRLabel*, m_friendTxt);
    HVR_BIND_MEMBER("m_friendNode", Node*, m_friendNode);
    HVR_BIND_MEMBER("m_rwdList", Node*, m_rwdList);
    HVR_BIND_MEMBER("m_leftSpr", Sprite*, m_leftSpr);
    HVR_BIND_MEMBER("m_rightSpr", Sprite*, m_rightSpr);
    HVR_BIND_MEMBER("m_selectSpr", Sprite*, m_selectSpr);
    HVR_BIND_MEMBER("m_scNode", Node*, m_scNode);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_tipTxt1", HVRLabel*, m_tipTxt1);
    HVR_BIND_MEMBER("m_tipTxt2", HVRLabel*, m_tipTxt2);
    HVR_BIND_MEMBER("m_tipTxt3", HVRLabel*, m_tipTxt3);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    return false;
}
