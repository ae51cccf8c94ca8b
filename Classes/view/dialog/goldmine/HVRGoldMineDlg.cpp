/*
 * Draws the gold mine's row of worker places and turns the player's clicks into calls on the gold
 * mine controller, which holds the mine's state. refreshView is the centre: it rebuilds m_places
 * from the controller, then the progress bar, the table, the help text and the buttons. It runs on
 * entering and again whenever one of the two observed notices arrives. Each place fills itself
 * from its id alone, which may be a player's uid, a text key or the mark for an empty place. The
 * dialog and the places with a countdown each run a one-second timer that reads the controller's
 * remaining time.
 */
#include "view/dialog/goldmine/HVRGoldMineDlg.h"

#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRFriendNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "model/HVRFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr char kTimerKey[] = "goldmine.tick";
constexpr char kCellTimerKey[] = "goldmine.cell.tick";
constexpr int kCallBackOffLine = 86400;  ///< seconds off line before a friend may be called back
constexpr int kSheet = 4;

HVRGoldMineController* mine() { return HVRGoldMineController::getInstance(); }
HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }
const HVRPlayerInfo& self() { return HVRGlobalData::shared()->playerInfo; }

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void enable(ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// The friends of relation 1 (non-empty uid), in the table's order.
template <typename Visit>
void eachFriend(Visit visit) {
    // visit returns true to go on and false to end the walk early. The cast is unchecked, so the
    // table must hold nothing but HVRFriendInfo records.
    for (const auto& entry : *mine()->getFriends()) {
        auto* info = static_cast<HVRFriendInfo*>(entry.second);
        if (!info->uid.empty() && info->stat == HVRFriendInfo::kFriend && !visit(*info)) return;
    }
}

}  // namespace

// ---------------------------------------------------------------- a worker place

HVRGoldMineCell* HVRGoldMineCell::create(const std::string& id) {
    auto* cell = new HVRGoldMineCell();
    return autoreleasedOrNull(cell, cell->initWith(id));
}

HVRGoldMineCell::HVRGoldMineCell() = default;
HVRGoldMineCell::~HVRGoldMineCell() = default;

bool HVRGoldMineCell::initWith(const std::string& id) {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Made once and before setData, which uses it to load a player's own picture.
    m_headImgNode = HVRHeadImgNode::create();
    setData(id);
    return true;
}

void HVRGoldMineCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRGoldMineCell::onExit() {
    setTouchEnabled(false);
    // The timer ends with the cell's time on stage; setData starts it again if the place still
    // needs one.
    stopCountdown();
    CCTableViewTouchIFCell::onExit();
}

// Removes the old timer first, so a refilled place begins a fresh one-second interval, and writes
// the time at once instead of leaving the former text for a second.
void HVRGoldMineCell::startCountdown() {
    stopCountdown();
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kCellTimerKey);
    updateTime(0);
}

void HVRGoldMineCell::stopCountdown() { unschedule(kCellTimerKey); }

// Cells are reused, so the former occupant's timer, pictures and face name are cleared first. The
// id then picks the branch: the empty place, a worker of the first mine, the player himself or a
// friend. An id that fits none of them is drawn with an empty name and picture.
void HVRGoldMineCell::setData(const std::string& id) {
    m_id = id;
    stopCountdown();
    if (m_iconNode) m_iconNode->removeAllChildren();
    m_facePicture.clear();
    if (id == kAddFriend) {
        show(m_sprTimeBgNode.get(), false);
        if (m_lblName) m_lblName->setString(H::text("71000015"));
        // The picture follows the player's shili: 2 gives "kugong_kong_2.png". Even the longest
        // int fits, as 12 + 11 + 4 characters and the end mark take 28 of the 32 bytes.
        char face[32];
        std::snprintf(face, sizeof face, "kugong_kong_%d.png", self().shili);
        m_facePicture = face;
        if (m_iconNode) {
            if (Sprite* picture = HVRLoadSprite::createSprite(face)) m_iconNode->addChild(picture);
            if (Sprite* plus = HVRLoadSprite::createSprite("icon_add.png")) {
                plus->setPosition(Vec2(35, -35));
                plus->setScale(0.5f);
                m_iconNode->addChild(plus, 1);
            }
        }
        // An empty place ends here: it has no player's face and no countdown.
        return;
    }
    // The same cell may have been an empty place before, which hid this node.
    show(m_sprTimeBgNode.get(), true);
    HVRGoldMineController* controller = mine();
    std::string name, pic;
    int picVer = 0;
    if (controller->isFirstMine()) {
        // In the first mine the ids are text keys set by refreshView, not uids, so the name comes
        // from the text table. This case is therefore tested before the uids are compared.
        name = H::text(id);
        pic = "g026";
        startCountdown();
    } else if (!id.empty() && id == self().uid) {
        name = self().name;
        pic = self().pic;
        picVer = self().picVer;
        if (controller->getLeftTime() > 0) startCountdown();
        else if (m_lblCd) m_lblCd->setString(H::text("32000010"));
    } else if (HVRFriendInfo* info = controller->getFriend(id)) {
        name = info->name;
        pic = info->pic;
        picVer = info->picVer;
        switch (info->state) {
            case HVRFriendInfo::kNoState:
            case HVRFriendInfo::kFree:
                if (m_lblCd) m_lblCd->setString(H::text("32000010"));
                break;
            case HVRFriendInfo::kNotSelectable:
                if (m_lblCd) m_lblCd->setString(H::text("32000012"));
                break;
            case HVRFriendInfo::kWorking:
                // A working friend counts down the mine's own remaining time, because updateTime
                // reads the controller and not the friend's record.
                startCountdown();
                break;
            default:
                break;
        }
    }
    m_facePicture = HVRCommonUtils::getUserHeadPic(pic);
    if (m_iconNode) {
        // The stock face is added in either case; picVer then decides whether the player's own
        // picture is loaded on to the same node.
        if (Sprite* face = HVRLoadSprite::createSprite(m_facePicture)) {
            HVRCommonUtils::setSpriteMaxSize(face, kFace, true);
            m_iconNode->addChild(face);
        }
        if (m_headImgNode && HVRCommonUtils::isUseCustomPic(picVer))
            m_headImgNode->initHeadImgUrl2(m_iconNode.get(), HVRCommonUtils::getCustomPicUrl(id, picVer), 1.0f, kFace,
                                           false, Vec2::ZERO);
    }
    if (m_lblName) m_lblName->setString(name);
}

void HVRGoldMineCell::updateTime(float) {
    // At 0 the label keeps its last text. The dialog's own timer closes the dialogs at that point.
    const int left = mine()->getLeftTime();
    if (left >= 1 && m_lblCd) m_lblCd->setString(CC_SECTOA(left));
}

bool HVRGoldMineCell::onTouchBegan(Touch* touch, Event*) { return isTouchInside(this, touch); }

void HVRGoldMineCell::onTouchEnded(Touch* touch, Event*) {
    // The release is tested again, so a finger that slides off the place cancels the tap.
    if (m_id == kAddFriend && isTouchInside(this, touch)) HVRGoldMineDlg::openFriendSearch();
}

bool HVRGoldMineCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_iconNode2", Node*, m_iconNode2);
    HVR_BIND_MEMBER("m_lblCd", HVRLabel*, m_lblCd);
    HVR_BIND_MEMBER("m_sprTimeBg", Sprite*, m_sprTimeBg);
    HVR_BIND_MEMBER("m_lblName", HVRLabel*, m_lblName);
    HVR_BIND_MEMBER("m_sprTimeBgNode", Node*, m_sprTimeBgNode);
    return false;
}

// ---------------------------------------------------------------- the dialog

HVRGoldMineDlg* HVRGoldMineDlg::create() {
    auto* dialog = new HVRGoldMineDlg();
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRGoldMineDlg::HVRGoldMineDlg() = default;

HVRGoldMineDlg::~HVRGoldMineDlg() {
    // The table keeps plain pointers to this dialog. They are cleared in case something else still
    // holds the table after the dialog is gone.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool HVRGoldMineDlg::init() {
    if (!HVRArcBaseDlg::init(5)) return false;
    // The sheet is loaded before the layout, whose pictures may come from it, and the flag tells
    // cleanup that there is something to release.
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_goBtn) setButtonTitle(m_goBtn.get(), H::text("32000021").c_str());
    if (m_callBackBtn) setButtonTitle(m_callBackBtn.get(), H::text("32002002").c_str());
    if (m_nameLabel) m_nameLabel->setString(H::text("32000020"));
    if (m_lblTitle2) m_lblTitle2->setString(H::text("32001000"));
    if (m_lblDes) m_lblDes->setString(H::text("32002001"));

    // Without m_infoList the table is still created, with an empty size and no parent, so later
    // code can go on using m_tableView.
    m_tableView = TableView::create(this, m_infoList ? m_infoList->getContentSize() : Size());
    m_tableView->setDirection(ScrollView::Direction::HORIZONTAL);
    m_tableView->setDelegate(this);
    // With its touches off the table does not scroll, and the places answer taps through their own
    // touch methods.
    m_tableView->setTouchEnabled(false);
    if (m_infoList) m_infoList->addChild(m_tableView.get());

    // Starts empty; refreshView writes the help count and time into it.
    m_richDes = HVRMarkupLabel::create("", 22, 570, TextHAlignment::LEFT, TextVAlignment::TOP);
    m_richDes->setColor(Color3B::WHITE);
    if (m_nodeRich1) m_nodeRich1->addChild(m_richDes.get());

    // With the switch on, the box, the bubble and the reward button start hidden: onEnter picks
    // the box or the button, and onBoxClick opens the bubble. With it off, the help text and the
    // box node are hidden instead.
    if (mine()->goldMineSwitch) {
        show(m_sprGoldMineBox.get(), false);
        show(m_nodeReward.get(), false);
        show(m_btnReward.get(), false);
        if (m_nodeReward) {
            HVRMarkupLabel* bubble = HVRMarkupLabel::create(H::text("72000001", {"[color=ff00ff00]", "[/color]"}), 22,
                                                            230, TextHAlignment::LEFT, TextVAlignment::TOP);
            bubble->setColor(Color3B::WHITE);
            bubble->setPosition(Vec2(-70, 40));
            m_nodeReward->addChild(bubble);
        }
    } else {
        show(m_nodeRich1.get(), false);
        show(m_nodeBox.get(), false);
    }
    // Sent last, when the layout is bound, because getGoldMineGuideNode hands out the go button.
    if (HVRGuideController::getInstance()->isInTutorial())
        notices()->postNotification(notice::kGuideIndexChange, String::create("goldmine"));
    return true;
}

void HVRGoldMineDlg::cleanup() {
    // The flag pairs this release with the load in init, so a second cleanup does not release the
    // sheet twice.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    m_sheetLoaded = false;
    HVRArcBaseDlg::cleanup();
}

Node* HVRGoldMineDlg::getGoldMineGuideNode() const { return m_goBtn.get(); }

void HVRGoldMineDlg::onEnter() {
    HVRArcBaseDlg::onEnter();
    setTouchEnabled(true);
    notices()->addObserver(this, &HVRGoldMineDlg::afterWork, notice::kGoldMineAfterWork);
    notices()->addObserver(this, &HVRGoldMineDlg::refreshView, notice::kRefreshFriendsState);
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kTimerKey);
    refreshView();
    // An idle mine shows the box, a working one the reward button. This is settled here and not in
    // refreshView, because afterWork calls refreshView while the box must stay visible for its
    // flight to the button.
    const bool idle = mine()->isIdle();
    show(m_sprGoldMineBox.get(), idle);
    show(m_btnReward.get(), !idle);
    updateTime(0);
}

void HVRGoldMineDlg::onExit() {
    setTouchEnabled(false);
    unschedule(kTimerKey);
    notices()->removeObserver(this, notice::kGoldMineAfterWork);
    notices()->removeObserver(this, notice::kRefreshFriendsState);
    HVRArcBaseDlg::onExit();
}

void HVRGoldMineDlg::updateTime(float) {
    show(m_sprFriendNew.get(), mine()->hasApplyForMe());
    // A mine that is working with no time left is finished, and all dialogs close. As onEnter
    // calls this method directly, opening the dialog on a finished mine closes it without waiting
    // for the timer.
    if (!mine()->isIdle() && mine()->getLeftTime() <= 0) HVRDialogController::getInstance()->removeAllDialog();
}

void HVRGoldMineDlg::refreshView(Ref*) {
    HVRGoldMineController* controller = mine();
    show(m_sprFriendNew.get(), controller->hasApplyForMe());
    m_places.clear();
    // An idle mine adds no workers here, so the whole row turns into empty places below.
    if (!controller->isIdle()) {
        if (controller->isFirstMine())
            m_places = {"71000010", "71000011", "71000012", "71000013", "71000014"};
        else
            m_places = controller->getWorkers();
    }
    // The bar is drawn before the row is padded, since it must count real workers only: with two
    // workers it gets 2, and empty places then fill the row up to kPlaces.
    refreshProgress(static_cast<int>(m_places.size()));
    while (m_places.size() < static_cast<size_t>(kPlaces)) m_places.push_back(HVRGoldMineCell::kAddFriend);
    if (m_tableView) m_tableView->reloadData();
    if (controller->goldMineSwitch && m_richDes) {
        const int helps = controller->getHelpCount();
        // A negative help count is shown as 0. The colour marks go in as arguments, one pair
        // around each number.
        const std::string des = H::text("32901002", {"[color=ff00ff00]", std::to_string(helps < 1 ? 0 : helps), "[/color]",
                                                     "[color=ff00ff00]", CC_SECTOA(controller->getHelpTime()), "[/color]"});
        if (!des.empty()) m_richDes->setString(des);
    }
    refreshBtns();
}

// Builds the bar anew for each call. The background lies at depth 0, the segments at 1 and the
// marker at 2; counts above kPlaces are capped.
void HVRGoldMineDlg::refreshProgress(int count) {
    if (!m_nodeProgress) return;
    if (count > kPlaces) count = kPlaces;
    m_nodeProgress->removeAllChildren();
    if (Scale9Sprite* back = HVRLoadSprite::createScale9Sprite("goldMineProgressBg.png")) {
        back->setAnchorPoint(Vec2(0, 0.5f));
        back->setPreferredSize(Size(454, 18));
        m_nodeProgress->addChild(back, 0);
    }
    for (int k = 1; k <= count; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "goldMineProgress%d.png", k);
        Sprite* segment = HVRLoadSprite::createSprite(name);
        // A missing picture is replaced by an empty sprite, so the node with its name and position
        // exists all the same.
        if (!segment) segment = Sprite::create();
        segment->setName(name);
        segment->setAnchorPoint(Vec2(0, 0.5f));
        // Segment k starts k - 1 steps from the left plus a margin of 2, so the third starts at 2
        // * kSegmentStep + 2.
        segment->setPositionX((k - 1) * kSegmentStep + 2);
        m_nodeProgress->addChild(segment, 1);
    }
    // The marker stands where the next segment would start. An empty bar and a full one have none.
    if (count >= 1 && count < kPlaces) {
        Sprite* marker = HVRLoadSprite::createSprite("kugong_current.png");
        if (!marker) marker = Sprite::create();
        marker->setName("kugong_current.png");
        marker->setPositionX(count * kSegmentStep + 2);
        m_nodeProgress->addChild(marker, 2);
    }
}

// Chooses between three states: go ready, go shown but disabled, and call back in place of go. It
// also turns on again a button that a click handler had disabled.
void HVRGoldMineDlg::refreshBtns() {
    HVRGoldMineController* controller = mine();
    auto goAndCallBack = [this](bool goShown, bool goEnabled, bool callBackShown) {
        show(m_goBtn.get(), goShown);
        enable(m_goBtn.get(), goEnabled);
        show(m_callBackBtn.get(), callBackShown);
        if (callBackShown) enable(m_callBackBtn.get(), true);
    };
    if (!controller->goldMineSwitch) {
        goAndCallBack(true, true, false);
        return;
    }
    int free = 0, callable = 0;
    const double now = HVRGlobalData::shared()->getTimeStamp();
    eachFriend([&](const HVRFriendInfo& info) {
        if (info.state == HVRFriendInfo::kFree) ++free;
        // offLineTime is divided by 1000 to match the seconds of now: 1000000000 becomes 1000000,
        // and the friend counts once now reaches 1086400.
        if (info.state == HVRFriendInfo::kNotSelectable && now - info.offLineTime / 1000 >= kCallBackOffLine) ++callable;
        return true;
    });
    // An idle mine can be started even without friends. A working one needs a free friend and room
    // for another help. Failing that, call back appears only if a friend has been away long enough
    // and the wait has run out: two such friends with 30 seconds left still give the disabled go
    // button.
    if (controller->isIdle() || (free > 0 && controller->getHelpCount() < controller->getMaxHelp())) {
        goAndCallBack(true, true, false);
    } else if (callable == 0 || controller->getCallBackLeftTime() > 0) {
        goAndCallBack(true, false, false);
    } else {
        goAndCallBack(false, false, true);
    }
}

// Joins the uids of free friends with "|" up to the remaining help room, and reports their number
// in taken. With a maximum of 5 and 3 helps used the room is 2, so free friends a, b and c give
// "a|b" and taken 2.
std::string HVRGoldMineDlg::freeFriendUids(int& taken) {
    HVRGoldMineController* controller = mine();
    const int room = controller->getMaxHelp() - controller->getHelpCount();
    std::string uids;
    taken = 0;
    eachFriend([&](const HVRFriendInfo& info) {
        // A maximum of 0 or less sets no limit. With a positive maximum and no room left, the walk
        // ends at the first friend and the result is empty.
        if (controller->getMaxHelp() > 0 && taken >= room) return false;
        if (info.state != HVRFriendInfo::kFree) return true;
        uids += (taken ? "|" : "") + info.uid;
        ++taken;
        return true;
    });
    return uids;
}

void HVRGoldMineDlg::onGoClick(Ref*, Control::EventType) {
    // Turned off before any request, so a second tap cannot send another one; refreshBtns or
    // enableGoBtn turns it on again.
    enable(m_goBtn.get(), false);
    HVRGoldMineController* controller = mine();
    if (!controller->goldMineSwitch) {
        HVRCommonUtils::flyHint("", "", H::text("102192"), 0, 3.0f, 0, false, 0);
        return;
    }
    int taken = 0;
    const std::string uids = freeFriendUids(taken);
    // While the mine is working, the same button sends the free friends as extra help instead of
    // starting a new round.
    if (!controller->isIdle()) {
        controller->startHelp(uids);
        return;
    }
    const int level = self().level;
    // Integer division rounds the level down to its ten: level 27 reports "click_collection20_30"
    // and "castle_level27".
    const int band = level / 10 * 10;
    char collection[48], castle[32];
    std::snprintf(collection, sizeof collection, "click_collection%d_%d", band, band + 10);
    std::snprintf(castle, sizeof castle, "castle_level%d", level);
    HVRDevice::fabricTriggeringEvent("Mining_gold", collection, castle, "", "");
    if (HVRGuideController::getInstance()->isInTutorial()) {
        // removeDialog can drop the last reference to this dialog while the method is still
        // running, so one is held until the end.
        HVRSafeObject<HVRGoldMineDlg> keep(this);
        controller->startWork(uids);
        HVRGuideController::getInstance()->setNewGuide(false);
        HVRDialogController::getInstance()->removeDialog(this, true);
        notices()->postNotification(notice::kGuideIndexChange, String::create("goldmine_go"));
        return;
    }
    // Fewer friends than the maximum, say 3 of 5, brings up the offer to look for more first. The
    // first mine starts without asking.
    if (taken < controller->getMaxHelp() && !controller->isFirstMine()) {
        HVRSafeObject<HVRGoldMineDlg> keep(this);
        // Each callback holds the dialog alive while the question is open. doGo gets the uids
        // gathered at the click, even if the friends' states change before the answer.
        HVRYesNoDlg::show2BtnsDiaLogWithCloseCall(
            H::text("73000001"), [keep] { keep->doAddFriend(); }, [keep, uids] { keep->doGo(uids); },
            [keep] { keep->enableGoBtn(); }, H::text("105037"), H::text("32000021"));
        return;
    }
    controller->startWork(uids);
}

void HVRGoldMineDlg::doGo(const std::string& uids) { mine()->startWork(uids); }

void HVRGoldMineDlg::doAddFriend(Ref*) { openFriendSearch(); }

void HVRGoldMineDlg::enableGoBtn(Ref*) { enable(m_goBtn.get(), true); }

void HVRGoldMineDlg::openFriendSearch() {
    HVRDialogController::getInstance()->addDialogInView(HVRAllianceInviteDlg::create(0, 5, "", ""), true, false);
}

void HVRGoldMineDlg::onFriendClick(Ref*, Control::EventType) { openFriendSearch(); }

void HVRGoldMineDlg::onCallBackClick(Ref*, Control::EventType) {
    // Off until refreshBtns decides again, so one click sends one request.
    enable(m_callBackBtn.get(), false);
    mine()->startCallBackFriend();
}

bool HVRGoldMineDlg::onTouchBegan(Touch* touch, Event*) {
    // Remembers whether the touch began on the visible box; the hint in onTouchEnded needs both
    // the beginning and the end there.
    m_boxTouched = m_sprGoldMineBox && m_sprGoldMineBox->isVisible() && isTouchInside(m_sprGoldMineBox.get(), touch);
    return true;
}

void HVRGoldMineDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_boxTouched && m_sprGoldMineBox && m_sprGoldMineBox->isVisible() && isTouchInside(m_sprGoldMineBox.get(), touch))
        HVRCommonUtils::flyHint("icon_addFriend.png", "", H::text("32901004"), 0, 3.0f, 0, false, 0);
    m_boxTouched = false;
}

void HVRGoldMineDlg::onBoxClick(Ref*, Control::EventType) {
    // A visible bubble is still running its sequence, so further clicks are ignored until it
    // hides, about 3.1 seconds after it opened.
    if (!m_nodeReward || m_nodeReward->isVisible()) return;
    m_nodeReward->setScale(0);
    m_nodeReward->setVisible(true);
    m_nodeReward->runAction(Sequence::create({ScaleTo::create(0.1f, 1), DelayTime::create(3), Hide::create()}));
}

// Refreshes the view, then lets the box fly to the reward button and shrink or grow to its width;
// showBoxBtn swaps the two on arrival. If either is missing, the swap happens at once.
void HVRGoldMineDlg::afterWork(Ref*) {
    refreshView();
    if (!m_sprGoldMineBox || !m_btnReward) {
        showBoxBtn();
        return;
    }
    const float boxWidth = m_sprGoldMineBox->getContentSize().width;
    // A box 120 wide and a button 60 wide give a scale of 0.5. A box without width keeps 1, which
    // avoids dividing by zero.
    const float scale = boxWidth > 0 ? m_btnReward->getContentSize().width / boxWidth : 1;
    m_sprGoldMineBox->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(0.2f, m_btnReward->getPosition()), ScaleTo::create(0.2f, scale)}),
         CallFunc::create([this] { showBoxBtn(); })}));
}

void HVRGoldMineDlg::showBoxBtn() {
    show(m_btnReward.get(), true);
    show(m_sprGoldMineBox.get(), false);
    if (!m_nodeBox || !m_btnReward) return;
    // Adds the four effects "Fireworks_1" to "Fireworks_4" at the button's position. They are
    // placed in m_nodeBox, so the position is read in that node's coordinates.
    for (int k = 1; k <= 4; ++k) {
        char name[24];
        std::snprintf(name, sizeof name, "Fireworks_%d", k);
        HVRParticleController::addParticleTo(m_nodeBox.get(), name, m_btnReward->getPosition());
    }
}

// --- the row ---

ssize_t HVRGoldMineDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_places.size()); }

Size HVRGoldMineDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

Size HVRGoldMineDlg::tableCellSizeForIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

TableViewCell* HVRGoldMineDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || index >= numberOfCellsInTableView(table)) return nullptr;
    const std::string& id = m_places[static_cast<size_t>(index)];
    // A cell from the table's free queue is refilled through setData, which clears its former
    // content. With none free the cast gives null and a new cell is made.
    if (auto* cell = dynamic_cast<HVRGoldMineCell*>(table->dequeueCell())) {
        cell->setData(id);
        return cell;
    }
    return HVRGoldMineCell::create(id);
}

void HVRGoldMineDlg::tableCellTouched(TableView*, TableViewCell* cell) {
    auto* place = dynamic_cast<HVRGoldMineCell*>(cell);
    // Only an empty place reacts, by the same rule as in the cell's own onTouchEnded.
    if (place && place->getUid() == HVRGoldMineCell::kAddFriend) openFriendSearch();
}

SelectorResolver::ControlHandler HVRGoldMineDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onGoClick", onGoClick);
    HVR_BIND_CONTROL_SELECTOR("onFriendClick", onFriendClick);
    HVR_BIND_CONTROL_SELECTOR("onCallBackClick", onCallBackClick);
    HVR_BIND_CONTROL_SELECTOR("onBoxClick", onBoxClick);
    return {};
}

bool HVRGoldMineDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_goBtn", ControlButton*, m_goBtn);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_lblTitle2", HVRLabel*, m_lblTitle2);
    HVR_BIND_MEMBER("m_lblDes", HVRLabel*, m_lblDes);
    HVR_BIND_MEMBER("m_callBackBtn", ControlButton*, m_callBackBtn);
    HVR_BIND_MEMBER("m_sprFriendNew", Sprite*, m_sprFriendNew);
    HVR_BIND_MEMBER("m_nodeRich1", Node*, m_nodeRich1);
    HVR_BIND_MEMBER("m_nodeBox", Node*, m_nodeBox);
    HVR_BIND_MEMBER("m_sprGoldMineBox", Sprite*, m_sprGoldMineBox);
    HVR_BIND_MEMBER("m_nodeProgress", Node*, m_nodeProgress);
    HVR_BIND_MEMBER("m_nodeReward", Node*, m_nodeReward);
    HVR_BIND_MEMBER("m_btnReward", ControlButton*, m_btnReward);
    return false;
}
