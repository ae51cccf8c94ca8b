/*
 * Runs the treasure mine dialog: account login and binding, the friend strip, calls for help, the
 * dig and a help overlay. After init has bound the layout and registered for notices, an accepted
 * account reaches bindSuccess, which starts a one-second tick, checkBaoZang, that redraws the box
 * from the shared social controller. A touch on a ready box sends the dig. Its success stops the
 * tick and runs digMineSuccess, playRewardAni, playParAni when there is a multiple, openRewardView
 * and showCD through timers; showCD starts the tick again.
 */
#include "view/dialog/facebook/BaoZangView.h"

#include <algorithm>
#include <new>
#include <utility>

#include <nlohmann/json.hpp>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRShake.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSocialMineNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/AccountCommands.h"
#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSocialController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFBFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"
#include "view/dialog/facebook/BaoZangRewardView.h"
#include "view/dialog/facebook/FBHelpRecordView.h"
#include "view/dialog/facebook/FBOpenBoxAni.h"
#include "view/dialog/facebook/FacebookInviteView.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/guiExt/HVRParticleFireAni.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;
using Json = nlohmann::json;

namespace {

// Timer keys. Each step can be cancelled or restarted by its own key, and bindSuccess and showCD
// share this one so that a single box tick is meant to run.
constexpr char kBoxKey[] = "BaoZangView.checkBaoZang";
constexpr char kRewardKey[] = "BaoZangView.playRewardAni";
constexpr char kParticlesKey[] = "BaoZangView.playParAni";
constexpr char kOpenKey[] = "BaoZangView.openRewardView";
constexpr char kShowCdKey[] = "BaoZangView.showCD";
constexpr float kStampGrow = 0.7f;       ///< the stamp's first scale step; the particles follow
// Counted from the dig's reply, the pop-up opens after 0.2 + 0.7 + 1.5 = 2.4 seconds with a
// multiple, and after 0.2 + 1.2 = 1.4 seconds without one.
constexpr float kRewardAfterStamp = 1.5f;
constexpr float kRewardWithoutStamp = 1.2f;
constexpr float kLockAfterReward = 2.4f;
constexpr int kPopupFrame = 1;
// Joins both the user ids and the server ids of a help call, so the two lists split the same way.
constexpr char kCallHelpSeparator[] = "|";

HVRSocialController* mine() { return HVRSocialController::getInstance(); }
HVRNotificationCenter* centre() { return HVRNotificationCenter::sharedNotificationCenter(); }
UserDefault* store() { return UserDefault::getInstance(); }
// Accepts null, so callers can pass nodes that the layout may not have supplied.
void show(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A friend dictionary as the picker takes it.
Dictionary* friendRow(const std::string& id, const std::string& name, const std::string& picture, const char* flag) {
    Dictionary* row = Dictionary::create();
    row->setObject(String::create(id), "id");
    row->setObject(String::create(name), "name");
    row->setObject(String::create(picture), "picture");
    // Tells the two sources apart: "1" for friends taken from the strip, "0" for entries parsed
    // from the stored invite list.
    row->setObject(String::create(flag), "flag");
    return row;
}

// The overlay's rows: tip text, bubble flag and arrow point, bubble position, fire frame, hole.
struct IntroRow {
    // A text id that is looked up when the overlay is built, not the words shown.
    const char* text;
    bool arrowRight;
    Vec2 arrow;
    Vec2 tip;
    Rect frame;
    Rect hole;
};

// With the login panel visible the overlay explains just that panel; otherwise it has three rows.
std::vector<IntroRow> introRows(bool loginShown, float height) {
    if (loginShown)
        return {{"107082", false, Vec2(300, -17), Vec2(20, 285), Rect(170, 180, 320, 80), Rect(170, 180, 320, 80)}};
    // The first row hangs from the top edge, so it moves with the view's height: at 850 the tip
    // sits at y 600, the fire frame at 720 and the hole at 750. The other rows have fixed
    // positions.
    const float y0 = height - 250;
    return {{"107085", true, Vec2(300, 103), Vec2(20, y0), Rect(100, y0 + 120, 455, 110), Rect(87, y0 + 150, 455, 110)},
            {"107084", false, Vec2(260, -17), Vec2(20, 140), Rect(30, 0, 580, 150), Rect(30, 0, 580, 150)},
            {"107086", false, Vec2(180, -17), Vec2(170, 320), Rect(230, 230, 185, 50), Rect(230, 230, 185, 50)}};
}

}  // namespace

const Size BaoZangView::kTile(110, 155);
// True while the help overlay is open. It belongs to the class, not to one view, so init resets
// it; otherwise a view closed with its overlay open would leave the next one ignoring touches.
bool BaoZangView::s_tipFlag = false;

bool BaoZangView::getTipFlag() { return s_tipFlag; }

BaoZangView::BaoZangView() : m_strip("BaoZangView.checkFriendsData") {}

BaoZangView* BaoZangView::create() {
    auto* view = new (std::nothrow) BaoZangView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// The observers are added in init, not in onEnter, so they are removed here and not in onExit. A
// notice added to one list has to be added to the other.
BaoZangView::~BaoZangView() {
    for (const char* name : {notice::kFBFriendsList, notice::kFBLoginSucess, notice::kUserBindOK,
                             notice::kFacebookHelpChange, notice::kFBFeedDialogResult, notice::kFBRequestUserId,
                             notice::kFBInviteFriends, notice::kFBOpenInviteView, notice::kFBAskForHelpResult})
        centre()->removeObserver(this, name);
    // The table was given this view as data source and delegate, so both are cleared before the
    // view is gone.
    if (TableView* table = m_strip.table()) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    // Undoes the sheet load in init, and is skipped if init ended before loading it.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool BaoZangView::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRGlobalData* data = HVRGlobalData::shared();
    // Starts from empty friend data: delayShow and bindSuccess take an empty friendsData as the
    // sign that the lists have to be requested.
    data->friendsData.clear();
    data->inviteFriends.clear();
    store()->setStringForKey("installFriendsInfo", "");
    store()->setStringForKey("inviteFriendsInfo", "");
    store()->flush();
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;

    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Holds the height the background gained, cut to whole units. The lower nodes move down by all
    // of it and the background and lock nodes by half: a gain of 101 moves them by 101 and 50.
    int grow = 0;
    if (m_viewBg) {
        const float before = m_viewBg->getContentSize().height;
        changeBGHeight(m_viewBg.get());
        grow = static_cast<int>(m_viewBg->getContentSize().height - before);
        // The overlay takes the background's final size, since onHelpClick derives its mask and
        // rows from this height.
        if (m_introNode) m_introNode->setContentSize(m_viewBg->getContentSize());
    }

    // Created before the observers are registered, because getInviteFriends uses the invite array
    // without checking it.
    m_inviteFriendRows = Array::create();
    m_installedFriendRows = Array::create();
    m_strip.init(m_friendNode.get());
    if (m_friendNode) {
        // The view is the table's data source, but it passes the cell and row count calls on to
        // the strip.
        if (TableView* table = TableView::create(this, m_friendNode->getContentSize())) {
            table->setDirection(ScrollView::Direction::HORIZONTAL);
            table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            table->setDelegate(this);
            m_friendNode->addChild(table);
            m_strip.setTable(table);
        }
        m_friendNode->setPositionY(m_friendNode->getPositionY() - 20);
    }
    for (Node* node : {m_buttomNode.get(), m_helpNode.get(), m_fbLoginNode.get()})
        if (node) node->setPositionY(node->getPositionY() - grow);
    for (Node* node : {m_bgNode.get(), m_lockNode.get()})
        if (node) node->setPositionY(node->getPositionY() - grow / 2);

    HVRSocialController* social = mine();
    if (m_btnCallHelp) HVRCommonUtils::setButtonTitle(m_btnCallHelp.get(), text("107057"));
    if (m_btnRecord) HVRCommonUtils::setButtonTitle(m_btnRecord.get(), text("107065"));
    setLabelText(m_loginBtnTxt.get(), text("105287"));
    setLabelText(m_loginDesc.get(), text("107051"));
    // Shows how many helpers are still missing: with 2 of 5 present the text gets 3.
    setLabelText(m_helpDesc.get(), text("107056", {std::to_string(social->xml_miner - social->miner)}));
    setLabelText(m_cdTxt.get(), text("107063"));
    setLabelText(m_titleTxt.get(), text("107050"));
    setLabelText(m_lvTxt.get(), std::to_string(social->miner) + "/" + std::to_string(social->xml_miner));
    if (m_btnLv) HVRCommonUtils::setButtonTitle(m_btnLv.get(), text("107005", {std::to_string(social->shownLevel())}));
    setMinerBar(social->minerRatio());

    for (Node* holder : {m_fireNode1.get(), m_fireNode2.get()})
        if (holder)
            if (HVRParticleFireAni* fire = HVRParticleFireAni::create()) holder->addChild(fire);
    // These stay hidden until bindSuccess or a later tick shows them.
    show(m_helpNode.get(), false);
    show(m_helpTipNode.get(), false);
    show(m_btnCallHelp.get(), false);
    m_openedBound = false;
    m_friendListsRequested = false;

    // The id stored at opening is what a later login is compared with. While m_openedBound is set,
    // delayShow does not request the friend lists, since the account has yet to be checked.
    m_boundUserId = store()->getStringForKey("facebookUserID");
    show(m_boxOpen.get(), false);
    show(m_boxClose.get(), true);
    show(m_btnRecord.get(), false);
    show(m_lockNode.get(), false);
    show(m_buttomNode.get(), true);
    if (!m_boundUserId.empty()) {
        m_openedBound = true;
        setLabelText(m_loginBtnTxt.get(), text("107001"));
        if (HVRFBUtilies::fbIsLogin()) {
            show(m_fbLoginNode.get(), false);
            // The wait interface stays up while the account's own id is requested; delayCheck
            // takes it down before comparing that id with the stored one.
            HVRGameController::getInstance()->showWaitInterface();
            HVRFBUtilies::requestForMeInfo();
        } else {
            show(m_fbLoginNode.get(), true);
        }
    } else {
        show(m_fbLoginNode.get(), true);
    }
    m_digCooldown = 0;
    data->inviteFriends.clear();
    // Allows one help command for each opening of the dialog, however often the button is pressed.
    m_callHelpSent = false;
    s_tipFlag = false;

    // Registered after the last early return, so a notice finds the layout, the arrays and the
    // strip in place.
    centre()->addObserver(this, &BaoZangView::afterGetFriendsInfo, notice::kFBFriendsList);
    centre()->addObserver(this, &BaoZangView::loginSuccess, notice::kFBLoginSucess);
    centre()->addObserver(this, &BaoZangView::bindSuccess, notice::kUserBindOK);
    centre()->addObserver(this, &BaoZangView::faceHelpChange, notice::kFacebookHelpChange);
    centre()->addObserver(this, &BaoZangView::requestShareHandle, notice::kFBFeedDialogResult);
    centre()->addObserver(this, &BaoZangView::FbRequestUserId, notice::kFBRequestUserId);
    centre()->addObserver(this, &BaoZangView::getInviteFriends, notice::kFBInviteFriends);
    centre()->addObserver(this, &BaoZangView::openInviteFriends, notice::kFBOpenInviteView);
    centre()->addObserver(this, &BaoZangView::askForHelpHandle, notice::kFBAskForHelpResult);

    // Makes the friend strip visible again, as delayShow hides it 0.1 seconds after the view is
    // entered.
    runTimeline("FadeIn", [this] { show(m_friendNode.get(), true); });
    return true;
}

void BaoZangView::onEnter() {
    HVRBaseDialog::onEnter();
    if (auto* screen = HVRMainScreenSeam::current()) screen->showPopupView(kPopupFrame);
    setTitleName(text("107050"));
    setTouchEnabled(true);
    scheduleOnce([this](float dt) { delayShow(dt); }, 0.1f, "BaoZangView.delayShow");
}

void BaoZangView::onExit() {
    // Cleared here too, because the view can close while a login or a help call still has the flag
    // set.
    HVRGlobalData::shared()->outsideViewOpen = false;
    HVRGameController::getInstance()->removeWaitInterface();
    setTouchEnabled(false);
    // Also drops a reward sequence in progress. The item is not lost by that, as digMineSuccess
    // hands it over before the first animation starts.
    unscheduleAllCallbacks();
    m_strip.stopPolling(this);
    HVRBaseDialog::onExit();
}

// Finds a node by its layout name. The result is null for a node that was not bound and also for a
// name outside this table, such as m_moveNode, even though it is bound.
Node* BaoZangView::member(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_viewBg", m_viewBg.get()},           {"m_progress", m_progress.get()},
        {"m_lvTxt", m_lvTxt.get()},             {"m_btnLv", m_btnLv.get()},
        {"m_btnCallHelp", m_btnCallHelp.get()}, {"m_btnRecord", m_btnRecord.get()},
        {"m_helpBtn", m_helpBtn.get()},         {"m_friendNode", m_friendNode.get()},
        {"m_buttomNode", m_buttomNode.get()},   {"m_helpNode", m_helpNode.get()},
        {"m_helpDesc", m_helpDesc.get()},       {"m_helpTipNode", m_helpTipNode.get()},
        {"m_loginTipNode", m_loginTipNode.get()}, {"m_fbLoginNode", m_fbLoginNode.get()},
        {"m_boxNode", m_boxNode.get()},         {"m_boxOpen", m_boxOpen.get()},
        {"m_boxClose", m_boxClose.get()},       {"m_boxEffectNode", m_boxEffectNode.get()},
        {"m_lockNode", m_lockNode.get()},       {"m_timeTxt", m_timeTxt.get()},
        {"m_clickRewardArea", m_clickRewardArea.get()}, {"m_introNode", m_introNode.get()},
        {"m_loginBtnTxt", m_loginBtnTxt.get()}, {"m_titleTxt", m_titleTxt.get()},
        {"m_fireNode1", m_fireNode1.get()},     {"m_fireNode2", m_fireNode2.get()},
        {"m_bgNode", m_bgNode.get()},           {"m_cdTxt", m_cdTxt.get()}};
    for (const auto& [key, node] : members)
        if (name == key) return node;
    return nullptr;
}

// ---------------------------------------------------------------- the account and the lists

void BaoZangView::requestFriendLists() {
    // Guards against a second request from the same view: both delayShow and bindSuccess come
    // here, and either may be first.
    if (m_friendListsRequested) return;
    m_friendListsRequested = true;
    HVRFBUtilies::getFBFriendList();
    HVRFBUtilies::inviteFriends();
}

// Runs once, shortly after entering. It requests the lists just for a stored account that is not
// waiting for its check, then starts polling in any case.
void BaoZangView::delayShow(float) {
    if (HVRGlobalData::shared()->friendsData.empty() && !store()->getStringForKey("facebookUserID").empty() &&
        !m_openedBound)
        requestFriendLists();
    m_openedBound = false;
    startFriendPolling();
    show(m_friendNode.get(), false);
    if (m_strip.shown()->count() == 0) {
        m_strip.fillUp();
        m_strip.reload();
    }
}

void BaoZangView::onLoginClick(Ref*, Control::EventType) {
    // Ends an existing session first, so that the player can log in with another account.
    if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
    // Set before the login starts and taken back if fbLogin reports false, in which case the
    // player sees a hint instead.
    HVRGlobalData::shared()->outsideViewOpen = true;
    if (HVRFBUtilies::fbLogin()) return;
    HVRGlobalData::shared()->outsideViewOpen = false;
    HVRCommonUtils::flyHint("", "", text("107080"), 2, 3);
}

void BaoZangView::loginSuccess(Ref*) {
    // The login's user id is not read from the notice but from local storage, 0.2 seconds later.
    scheduleOnce([this](float dt) { delayUseData(dt); }, 0.2f, "BaoZangView.delayUseData");
}

// Handles a finished login in one of two ways. If a bound account awaits its check, the new id
// must equal the stored one; if not, a bind command is sent for the new id and bindSuccess follows
// on the bind notice.
void BaoZangView::delayUseData(float) {
    const std::string uid = store()->getStringForKey("tmpFaceBook_uid");
    if (uid.empty()) return;
    if (m_openedBound) {
        m_openedBound = false;
        if (m_boundUserId == uid) {
            // Emptied so that bindSuccess sees no friends and asks for the lists.
            HVRGlobalData::shared()->friendsData.clear();
            bindSuccess(nullptr);
        } else {
            HVRCommonUtils::flyHint("", "", text("107078"), 2, 3);
            // Set again so that the next login is compared with the bound id too, instead of being
            // sent as a new binding.
            m_openedBound = true;
            HVRFBUtilies::fbLogout();
        }
        return;
    }
    (new UserBindCommand("", uid, "", "", "", UserBindCommand::kBind, "", store()->getStringForKey("tmpFaceBook_Name")))
        ->sendAndRelease();
    m_openedBound = false;
    // Stays up until bindSuccess removes it.
    HVRGameController::getInstance()->showWaitInterface();
}

void BaoZangView::FbRequestUserId(Ref*) {
    scheduleOnce([this](float dt) { delayCheck(dt); }, 0.4f, "BaoZangView.delayCheck");
}

// Does the same comparison as delayUseData, but for the session that was already open when the
// dialog was created. A different id is logged out and the flag stays set for the next login.
void BaoZangView::delayCheck(float) {
    HVRGameController::getInstance()->removeWaitInterface();
    if (store()->getStringForKey("FB_request_user_id") == m_boundUserId) {
        HVRGlobalData::shared()->friendsData.clear();
        m_openedBound = false;
        bindSuccess(nullptr);
        return;
    }
    m_openedBound = true;
    HVRCommonUtils::flyHint("", "", text("107078"), 2, 3);
    HVRFBUtilies::fbLogout();
}

// Runs on the bind notice and is also called directly with null once the id matches, so the
// argument must not be relied on.
void BaoZangView::bindSuccess(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    const bool bound = !store()->getStringForKey("facebookUserID").empty();
    show(m_lockNode.get(), false);
    show(m_fbLoginNode.get(), !bound);
    // The bound state is read from local storage above, so without a stored id the login panel
    // appears and these nodes disappear.
    for (Node* node : {m_helpNode.get(), m_helpTipNode.get(), m_buttomNode.get(), static_cast<Node*>(m_btnRecord.get())})
        show(node, bound);
    if (HVRGlobalData::shared()->friendsData.empty()) requestFriendLists();
    startFriendPolling();
    // Removes an earlier tick before starting one, since this method can run more than once. The
    // direct call below saves the player a second of outdated display.
    unschedule(kBoxKey);
    schedule([this](float dt) { checkBaoZang(dt); }, 1.0f, kBoxKey);
    checkBaoZang(0);
}

void BaoZangView::startFriendPolling() {
    // The strip owns the polling; it calls checkFriendsData, which passes on whatever list the
    // poll delivers to takeFriends.
    m_strip.startPolling(this, [this](float dt) { checkFriendsData(dt); });
}

void BaoZangView::checkFriendsData(float) {
    m_strip.poll(this, [this](const HVRFBFriendInfo::List& friends) { takeFriends(friends); });
}

void BaoZangView::takeFriends(const HVRFBFriendInfo::List& friends) {
    // Selection marks live on the shared friend objects, so they are cleared before the strip
    // takes the list.
    for (const auto& info : friends) info->selected = false;
    // Marks the cached picker rows as outdated; getInstalledRows rebuilds them on its next call.
    m_installedRowsMade = false;
    m_strip.take(friends);
    // Asks the server about the friends just taken, with updateServerData as the callback that
    // feeds the answer back into the strip.
    m_strip.askServer(CallFuncO::create(this, &BaoZangView::updateServerData, nullptr));
}

// Builds the picker rows on demand and caches them until takeFriends replaces the friends. The
// same array is refilled each time, so callers should copy from it, as onCallHelpClick does, and
// not change it.
Array* BaoZangView::getInstalledRows() const {
    if (!m_installedRowsMade && m_installedFriendRows) {
        m_installedFriendRows->removeAllObjects();
        for (Ref* object : *m_strip.all()) {
            auto* info = static_cast<HVRFBFriendInfo*>(object);
            m_installedFriendRows->addObject(friendRow(info->id, info->name, info->picture, "1"));
        }
        m_installedRowsMade = true;
    }
    return m_installedFriendRows.get();
}

void BaoZangView::afterGetFriendsInfo(Ref* object) {
    HVRGameController::getInstance()->removeWaitInterface();
    HVRFBFriendInfo::List friends;
    // If no friend list can be read from the notice, the strip keeps what it has.
    if (!FBFriendStrip::friendsOf(object, friends)) return;
    takeFriends(friends);
    m_strip.reload();
}

void BaoZangView::getInviteFriends(Ref* object) {
    // Old rows go first in both cases. A notice carrying an array supplies the rows directly;
    // otherwise the list is read from local storage after a short delay.
    m_inviteFriendRows->removeAllObjects();
    if (auto* list = dynamic_cast<Array*>(object)) {
        for (Ref* entry : *list) m_inviteFriendRows->addObject(entry);
        return;
    }
    scheduleOnce([this](float dt) { delayParseInvite(dt); }, 0.2f, "BaoZangView.delayParseInvite");
}

void BaoZangView::delayParseInvite(float) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->inviteFriends = store()->getStringForKey("inviteFriends");
    if (data->inviteFriends.empty()) return;
    // Parsing without exceptions gives a discarded value for malformed text; that is not an array,
    // so the next check ends the method with no rows added.
    const Json list = Json::parse(data->inviteFriends, nullptr, false);
    if (!list.is_array()) return;
    for (const Json& item : list) {
        if (!item.is_object()) continue;
        const auto id = item.find("id");
        // An entry needs a non-empty string id. Name and picture are optional: an entry with just
        // the id "7" becomes a row with empty name and picture.
        if (id == item.end() || !id->is_string() || id->get<std::string>().empty()) continue;
        const auto nameAt = item.find("name");
        const std::string name = nameAt != item.end() && nameAt->is_string() ? nameAt->get<std::string>() : "";
        std::string picture;
        // Walks down picture, data and url one level at a time. The contains check must come
        // before the lookup, because reading a missing key from a const object is not allowed; the
        // first missing level leaves the picture empty.
        const Json* url = &item;
        for (const char* step : {"picture", "data", "url"}) {
            url = url->is_object() && url->contains(step) ? &(*url)[step] : nullptr;
            if (!url) break;
        }
        if (url && url->is_string()) picture = url->get<std::string>();
        m_inviteFriendRows->addObject(friendRow(id->get<std::string>(), name, picture, "0"));
    }
}

void BaoZangView::updateServerData(Ref* result) { m_strip.applyServerData(result); }

void BaoZangView::faceHelpChange(Ref* object) { m_strip.markAsking(R::getString(dynamic_cast<Dictionary*>(object), "fId")); }

// ---------------------------------------------------------------- calls for help and sharing

void BaoZangView::openInviteFriends(Ref*) { onCallHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE); }

void BaoZangView::onCallHelpClick(Ref*, Control::EventType) {
    // With the overlay open the call does nothing, so the explained button cannot start a help
    // call. The openInviteFriends notice passes through the same check.
    if (s_tipFlag) return;
    HVRGlobalData::shared()->outsideViewOpen = true;
    // A fresh array joins invitable friends and then installed ones, leaving both source arrays
    // untouched.
    Array* rows = Array::create();
    for (Array* part : {m_inviteFriendRows.get(), getInstalledRows()})
        for (Ref* row : *part) rows->addObject(row);
    // With nobody to pick from, the request goes out with an empty friend list instead of opening
    // the picker.
    if (rows->count() == 0) {
        HVRFBUtilies::postFBSelectedFriendList({}, text("107077"), "0");
    } else if (FacebookInviteView* picker = FacebookInviteView::create(rows, "2")) {
        HVRDialogController::getInstance()->addDialogInView(picker, true);
    }
    // The picker may open again on later presses, but the server command below is sent once.
    if (m_callHelpSent) return;
    std::string uids, servers;
    for (Ref* object : *m_strip.all()) {
        auto* info = static_cast<HVRFBFriendInfo*>(object);
        // A friend without a game id is left out of both strings, which keeps them in step: "a1"
        // on server 3 and "b2" on server 5 give "a1|b2" and "3|5".
        if (info->gameUid.empty()) continue;
        if (!uids.empty()) {
            uids += kCallHelpSeparator;
            servers += kCallHelpSeparator;
        }
        uids += info->gameUid;
        servers += std::to_string(info->serverId);
    }
    (new FBMineCallHelpCommand(uids, servers, store()->getStringForKey("FaceBook_Name")))->sendAndRelease();
    m_callHelpSent = true;
}

void BaoZangView::requestShareHandle(Ref*) {
    scheduleOnce([this](float dt) { showTipHandle(dt); }, 0.1f, "BaoZangView.showTipHandle");
}

void BaoZangView::askForHelpHandle(Ref*) { showTipHandle(0); }

void BaoZangView::showTipHandle(float) {
    HVRCommonUtils::flyHint("", "", text("107081"), 1, 3);
    (new DataRecordCommand(17, Array::create(), Array::create()))->sendAndRelease();
}

void BaoZangView::onFBInfoBtnClick(Ref*, Control::EventType) { onfriendInfoClick(nullptr, Control::EventType::TOUCH_UP_INSIDE); }

void BaoZangView::onfriendInfoClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text("107014"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void BaoZangView::onExpHelpClick(Ref*, Control::EventType) {
    if (HVRTipsDlg* tip = HVRTipsDlg::create(text("107007"), TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

void BaoZangView::onRecordClick(Ref*, Control::EventType) {
    if (FBHelpRecordView* record = FBHelpRecordView::create())
        HVRDialogController::getInstance()->addDialog(record, false, true);
}

// ---------------------------------------------------------------- the box

void BaoZangView::setMinerBar(float ratio) {
    // The bar is resized, not scaled: a ratio of 0.5 gives half of kBarWidth. The ratio is not
    // limited here.
    if (m_progress) m_progress->setPreferredSize(Size(kBarWidth * ratio, kBarHeight));
}

void BaoZangView::checkBaoZang(float) {
    // Counts down before any return, so the touch block also runs out while the mine is locked or
    // the player is logged out. Direct calls count as a step too.
    --m_digCooldown;
    if (store()->getStringForKey("facebookUserID").empty() || !HVRFBUtilies::fbIsLogin()) return;
    HVRSocialController* social = mine();
    // The lock has priority: its countdown is shown, the help texts are hidden, and the bar and
    // level label are left as they are.
    if (social->isLocked()) {
        setLabelText(m_timeTxt.get(), CC_SECTOA(social->lockSecondsLeft()));
        show(m_lockNode.get(), true);
        show(m_helpNode.get(), false);
        show(m_helpTipNode.get(), false);
        return;
    }
    show(m_lockNode.get(), false);
    // Keeps the mine's nodes from appearing behind the login panel.
    if (m_fbLoginNode && m_fbLoginNode->isVisible()) return;
    setMinerBar(social->minerRatio());
    // Caps the first number, so 7 helpers for a need of 5 read "5/5".
    setLabelText(m_lvTxt.get(), std::to_string(std::min(social->miner, social->xml_miner)) + "/" +
                                    std::to_string(social->xml_miner));
    show(m_buttomNode.get(), true);
    show(m_helpNode.get(), true);
    show(m_helpTipNode.get(), true);
    if (social->isReadyToDig()) {
        // Opens the box but has no counterpart in the other branch; after a dig it is showCD that
        // closes it.
        show(m_boxOpen.get(), true);
        show(m_boxClose.get(), false);
        setLabelText(m_helpDesc.get(), text("107058"));
    } else {
        setLabelText(m_helpDesc.get(), text("107056", {std::to_string(social->xml_miner - social->miner)}));
    }
    show(m_btnCallHelp.get(), social->miner < social->xml_miner);
}

void BaoZangView::onTouchEnded(Touch* touch, Event*) {
    // The overlay blocks touches on the level button and the box alike.
    if (s_tipFlag) return;
    HVRSocialController* social = mine();
    // Tested before the box, and independent of the dig cooldown.
    if (m_btnLv && isTouchInside(m_btnLv.get(), touch)) {
        const std::string tip = text("107055") + "\n" +
                                text("107006", {std::to_string(social->exp), std::to_string(social->xml_exp)});
        if (HVRTipsDlg* dialog = HVRTipsDlg::create(tip, TextHAlignment::LEFT))
            HVRDialogController::getInstance()->addDialog(dialog, false, true);
        return;
    }
    if (!m_clickRewardArea || !isTouchInside(m_clickRewardArea.get(), touch) || m_digCooldown >= 1) return;
    if (social->isReadyToDig()) {
        auto* command = new FBMineDigCommand();
        // Both callbacks are set before sendAndRelease, as the command should not be touched after
        // that call.
        command->setSuccessCallback(CallFuncO::create(this, &BaoZangView::digMineSuccess, nullptr));
        command->setFailCallback(CallFuncO::create(this, &BaoZangView::digFail, nullptr));
        command->sendAndRelease();
        m_minersBeforeDig = social->miner;
        // The helpers are spent on screen without waiting for the server. If the dig fails,
        // digFail puts the saved number back; on success the reply's "userMine" record is parsed
        // instead.
        social->miner = 0;
        // Blocks further box touches until four ticks have passed or digMineSuccess resets it.
        m_digCooldown = 4;
        if (m_boxNode) {
            m_boxNode->stopAllActions();
            if (HVRShake* shake = HVRShake::createWithStrength(0.4f, 16, 13)) m_boxNode->runAction(shake);
        }
        HVRGameController::getInstance()->showWaitInterface();
        return;
    }
    // The box is not ready, so the login and help hints shake to show what is missing. Running
    // actions are stopped first to keep repeated touches from piling up shakes.
    for (Node* tip : {m_loginTipNode.get(), m_helpTipNode.get()}) {
        if (!tip) continue;
        tip->stopAllActions();
        if (HVRShake* shake = HVRShake::createWithStrength(0.7f, 15, 6)) tip->runAction(shake);
    }
    // One tick is enough to let the next touch through.
    m_digCooldown = 1;
    if (m_boxNode)
        if (HVRShake* shake = HVRShake::createWithStrength(0.7f, 18, 15)) m_boxNode->runAction(shake);
}

void BaoZangView::digFail(Ref*) {
    // The cooldown is not reset here, so the 4 set by the touch still has to run down before
    // another dig.
    HVRGameController::getInstance()->removeWaitInterface();
    // The dig did not happen: the miners the player had are his again.
    mine()->miner = m_minersBeforeDig;
}

// ---------------------------------------------------------------- the dig's reward sequence

void BaoZangView::digMineSuccess(Ref* result) {
    // Applies the reply's data first and starts the animation afterwards, so an interrupted
    // sequence changes only what the player sees.
    HVRGameController::getInstance()->removeWaitInterface();
    m_digCooldown = 0;
    m_rewardMultiple = 0;
    Dictionary* params = NetResult::dataDictionary(result);
    // An empty dictionary stands in when the reply has no data, so openRewardView still has one to
    // pass on.
    m_digReply = params ? params : Dictionary::create();
    if (Dictionary* record = R::findDict(params, "userMine")) mine()->parse(record);
    if (Dictionary* gold = R::findDict(params, "gold")) m_rewardMultiple = R::getInt(gold, "multiple");
    // The reward is the player's once the reply is in, whatever the sequence shows.
    if (Dictionary* goods = R::findDict(params, "goods"))
        if (R::hasNumber(goods, "itemId"))
            HVRToolController::getInstance()->addTool(R::getInt(goods, "itemId"), R::getInt(goods, "count"),
                                                      R::getString(goods, "uuid"));
    // The tick has to stop here, or checkBaoZang could change the box and help nodes in the middle
    // of the sequence.
    unschedule(kBoxKey);
    show(m_boxClose.get(), false);
    show(m_helpNode.get(), false);
    show(m_helpTipNode.get(), false);
    show(m_boxOpen.get(), true);
    if (m_boxNode) {
        // Ends the shake that the touch started, so it does not mix with the scaling below.
        m_boxNode->stopAllActions();
        m_boxNode->runAction(Sequence::create({ScaleTo::create(0.07f, 1, 1.5f), ScaleTo::create(0.08f, 1, 0.8f),
                                               ScaleTo::create(0.05f, 1, 1), DelayTime::create(0.15f)}));
    }
    if (FBOpenBoxAni* coins = FBOpenBoxAni::create(m_rewardMultiple)) addChild(coins);
    scheduleOnce([this](float dt) { playRewardAni(dt); }, 0.2f, kRewardKey);
}

void BaoZangView::playRewardAni(float) {
    // A multiple of 0, as set when the reply has no gold, or of 1 skips the stamp and particles
    // and goes to the pop-up.
    if (m_rewardMultiple < 2) {
        scheduleOnce([this](float dt) { openRewardView(dt); }, kRewardWithoutStamp, kOpenKey);
        return;
    }
    const std::string picture = "scrifice_hint_" + std::to_string(m_rewardMultiple) + ".png";
    if (m_boxEffectNode && HVRLoadSprite::getSF(picture))
        if (Sprite* stamp = HVRLoadSprite::createSprite(picture)) {
            // Begins at 15 times its size and drops to normal in 0.7 seconds. The whole sequence
            // takes 2.13 seconds and the pop-up opens 2.2 seconds after it starts, so the stamp
            // has faded out by then.
            stamp->setScale(15);
            m_boxEffectNode->addChild(stamp);
            stamp->runAction(Sequence::create({ScaleTo::create(kStampGrow, 1, 1.4f), ScaleTo::create(0.07f, 1, 0.8f),
                                               ScaleTo::create(0.06f, 1, 1.3f), ScaleTo::create(0.15f, 1, 0.7f),
                                               ScaleTo::create(0.15f, 1, 1), DelayTime::create(0.5f),
                                               FadeOut::create(0.5f)}));
        }
    // The particles follow the stamp's first step on the view's own clock, stamp or none.
    scheduleOnce([this](float dt) { playParAni(dt); }, kStampGrow, kParticlesKey);
}

void BaoZangView::playParAni(float) {
    if (m_boxEffectNode) {
        // Adds the effects ScienceOut_1 to ScienceOut_8 for any multiple that gets here; a
        // multiple of 10 adds LevelUp_1 and LevelUp_3.
        for (int i = 1; i <= 8; ++i)
            HVRParticleController::addParticleTo(m_boxEffectNode.get(), "ScienceOut_" + std::to_string(i));
        if (m_rewardMultiple == 10)
            for (int i : {1, 3}) HVRParticleController::addParticleTo(m_boxEffectNode.get(), "LevelUp_" + std::to_string(i));
    }
    // Scheduled outside the node check, so the pop-up still opens when there is no effect node.
    scheduleOnce([this](float dt) { openRewardView(dt); }, kRewardAfterStamp, kOpenKey);
}

void BaoZangView::openRewardView(float) {
    if (BaoZangRewardView* reward = BaoZangRewardView::create(m_digReply.get()))
        HVRDialogController::getInstance()->addDialog(reward, false, true);
    // Stops the tick again because bindSuccess may have restarted it during the sequence.
    unschedule(kBoxKey);
    unschedule(kShowCdKey);
    // Counted from the opening of the pop-up, not its closing, so the lock state appears behind it
    // even if the player leaves it open.
    scheduleOnce([this](float dt) { showCD(dt); }, kLockAfterReward, kShowCdKey);
}

// Returns the box to its closed state and restarts the tick. The experience bar and level text set
// here last while the mine is locked, since checkBaoZang then returns before rewriting them;
// without a lock the direct call below can replace them at once.
void BaoZangView::showCD(float) {
    HVRSocialController* social = mine();
    setMinerBar(social->expRatio());
    setLabelText(m_lvTxt.get(), text("107005", {std::to_string(social->shownLevel())}));
    show(m_lockNode.get(), true);
    show(m_boxClose.get(), true);
    show(m_boxOpen.get(), false);
    schedule([this](float dt) { checkBaoZang(dt); }, 1.0f, kBoxKey);
    checkBaoZang(0);
}

// ---------------------------------------------------------------- the help overlay

void BaoZangView::onHelpClick(Ref*, Control::EventType) {
    // The same button opens and closes the overlay. Closing removes the fire on the button and the
    // overlay's children, then drops the records kept about them.
    if (s_tipFlag) {
        s_tipFlag = false;
        if (m_helpBtn) m_helpBtn->removeChildByTag(kHelpFireTag);
        if (m_introNode) m_introNode->removeAllChildren();
        m_particleBatches.clear();
        m_maskHoles.clear();
        m_mask = nullptr;
        return;
    }
    // Without an overlay node nothing opens and the flag stays false, so the dialog remains
    // usable.
    if (!m_introNode) return;
    m_particleBatches.clear();
    m_maskHoles.clear();
    const float height = m_introNode->getContentSize().height;
    RenderTexture* mask = RenderTexture::create(640, static_cast<int>(height));
    if (mask) {
        // Starts drawing into the mask, filled with black at 70 percent opacity. The draw calls in
        // the loop below must fall between this and end.
        mask->beginWithClear(0, 0, 0, 0.7f);
        mask->setAnchorPoint(Vec2(0, 0));
        mask->setPosition(Vec2(320, height / 2));
        // The negative order keeps the mask behind the tips, which are added at the default order.
        m_introNode->addChild(mask, -20);
        m_mask = mask;
    }
    if (m_helpBtn) {
        Node* fire = Node::create();
        fire->setAnchorPoint(Vec2(0.5f, 0.5f));
        fire->setTag(kHelpFireTag);
        m_helpBtn->addChild(fire);
        addParticle(fire, Vec2::ZERO, m_helpBtn->getContentSize(), false);
    }
    // The rows depend on whether the login panel is visible at this moment; the overlay does not
    // follow later changes.
    for (const IntroRow& row : introRows(m_fbLoginNode && m_fbLoginNode->isVisible(), height)) {
        if (HVRAllianceIntroTip* tip = HVRAllianceIntroTip::create(row.arrowRight, row.arrow, text(row.text))) {
            tip->setPosition(row.tip);
            m_introNode->addChild(tip);
        }
        addParticle(m_introNode.get(), row.frame.origin, row.frame.size, true);
        LayerColor* hole = LayerColor::create(Color4B(255, 255, 255, 255), row.hole.size.width, row.hole.size.height);
        hole->setPosition(row.hole.origin);
        if (mask) mask->drawNode(hole);
        // Recorded even if the mask could not be created, so the list matches the rows shown.
        m_maskHoles.push_back(row.hole);
    }
    if (mask) mask->end();
    // Set last, once the overlay is built; from here on box touches and help calls are ignored
    // until the button is pressed again.
    s_tipFlag = true;
}

void BaoZangView::addParticle(Node* node, const Vec2& origin, const Size& size, bool batched) {
    if (!node) return;
    // The callback places each particle system it is given: grouped through the batches for the
    // overlay, or directly on the node for the help button. It holds plain pointers, so the view
    // and node must still exist when it is called.
    HVRParticleController::createFireBorder(Rect(origin, size), [this, node, batched](SelfParticle* fire) {
        if (batched) addParticleToBatch(node, fire);
        else node->addChild(fire);
    });
}

void BaoZangView::addParticleToBatch(Node* node, ParticleSystem* particle) {
    // The batches are kept in a member so that later particles of the same overlay can join them;
    // onHelpClick empties it on opening and closing.
    HVRParticleController::addToBlendBatch(m_particleBatches, node, particle);
}

// ---------------------------------------------------------------- the strip's table and the layout

TableViewCell* BaoZangView::tableCellAtIndex(TableView* table, ssize_t index) { return m_strip.cellAt(table, index); }

ssize_t BaoZangView::numberOfCellsInTableView(TableView*) { return m_strip.rowCount(); }

// The strings have to match the selector names in the layout; an unmatched name gets an empty
// handler.
SelectorResolver::ControlHandler BaoZangView::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onFBInfoBtnClick", onFBInfoBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCallHelpClick", onCallHelpClick);
    HVR_BIND_CONTROL_SELECTOR("onRecordClick", onRecordClick);
    HVR_BIND_CONTROL_SELECTOR("onLoginClick", onLoginClick);
    HVR_BIND_CONTROL_SELECTOR("onHelpClick", onHelpClick);
    return {};
}

// Called by the loader while init is loading the layout, so these members are null before that. A
// new node needs a line here, and one in member as well if it is to be found by name.
bool BaoZangView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_viewBg", Scale9Sprite*, m_viewBg);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_lvTxt", HVRLabel*, m_lvTxt);
    HVR_BIND_MEMBER("m_btnLv", ControlButton*, m_btnLv);
    HVR_BIND_MEMBER("m_progress", Scale9Sprite*, m_progress);
    HVR_BIND_MEMBER("m_FBInfoBtn", ControlButton*, m_FBInfoBtn);
    HVR_BIND_MEMBER("m_btnCallHelp", ControlButton*, m_btnCallHelp);
    HVR_BIND_MEMBER("m_btnRecord", ControlButton*, m_btnRecord);
    HVR_BIND_MEMBER("m_helpBtn", ControlButton*, m_helpBtn);
    HVR_BIND_MEMBER("m_friendNode", Node*, m_friendNode);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_buttomNode", Node*, m_buttomNode);
    HVR_BIND_MEMBER("m_helpNode", Node*, m_helpNode);
    HVR_BIND_MEMBER("m_helpDesc", HVRLabel*, m_helpDesc);
    HVR_BIND_MEMBER("m_helpTipNode", Node*, m_helpTipNode);
    HVR_BIND_MEMBER("m_loginTipNode", Node*, m_loginTipNode);
    HVR_BIND_MEMBER("m_fbLoginNode", Node*, m_fbLoginNode);
    HVR_BIND_MEMBER("m_loginDesc", HVRLabel*, m_loginDesc);
    HVR_BIND_MEMBER("m_loginBtnTxt", HVRLabel*, m_loginBtnTxt);
    HVR_BIND_MEMBER("m_boxNode", Node*, m_boxNode);
    HVR_BIND_MEMBER("m_boxOpen", Node*, m_boxOpen);
    HVR_BIND_MEMBER("m_boxClose", Node*, m_boxClose);
    HVR_BIND_MEMBER("m_boxEffectNode", Node*, m_boxEffectNode);
    HVR_BIND_MEMBER("m_lockNode", Node*, m_lockNode);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_cdTxt", HVRLabel*, m_cdTxt);
    HVR_BIND_MEMBER("m_clickRewardArea", Node*, m_clickRewardArea);
    HVR_BIND_MEMBER("m_fireNode1", Node*, m_fireNode1);
    HVR_BIND_MEMBER("m_fireNode2", Node*, m_fireNode2);
    HVR_BIND_MEMBER("m_introNode", Node*, m_introNode);
    return false;
}
