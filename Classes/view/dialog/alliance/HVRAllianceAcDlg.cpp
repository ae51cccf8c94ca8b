/*
 * Shows an alliance's siege event in a ready, a start or a detail view and keeps the countdowns
 * current. A command brings the siege record, which is stored in the activity controller and not
 * in the dialog. From its times and the world clock, freshView picks the view, while
 * scheduleHandle, run once a second, rewrites the labels and decides when to rebuild the view or
 * ask the server again. Touches are tested by the dialog itself against the buttons of the visible
 * view. Paths that lead to the map end in goToTile, which closes all dialogs.
 */
#include "view/dialog/alliance/HVRAllianceAcDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRTextHelpers.h"
#include "command/KingdomCommands.h"
#include "command/MissileCommands.h"
#include "command/NetResult.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRAllianceActInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/HVRAllianceAcRdDlg.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"
#include "view/dialog/alliance/HVRJoinAllianceDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kSiegeSheet = 500;
constexpr int kSpinnerOpacity = 64;
// A finger that travels this far or farther between touch and release counts as a drag, not a tap.
constexpr float kSwipe = 30;
constexpr int kRowStep = 30;
const Color3B kKillNameColour(178, 178, 178);
const Color3B kKillCountColour(236, 68, 58);

// Returns the shared record by reference, so a parsed reply is at once what the views and the tick
// read.
HVRAllianceActInfo& siege() { return HVRActivityController::getInstance()->getAllianceActInfo(); }
int worldNow() { return HVRGlobalData::shared()->getWorldTime(); }
// Cuts the fraction off: 61.9 seconds are shown as 61.
std::string countdown(double seconds) { return CC_SECTOA(static_cast<int>(seconds)); }
void setTitle(ControlButton* button, const std::string& value) {
    if (button) setButtonTitle(button, value.c_str());
}
void setShown(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void popUp(HVRBaseDialog* dialog) {
    if (dialog) HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

}  // namespace

HVRAllianceAcDlg::HVRAllianceAcDlg(HVRActivityEventObj* event) : m_event(event) {}

HVRAllianceAcDlg* HVRAllianceAcDlg::create(HVRActivityEventObj* event) {
    auto* dialog = new (std::nothrow) HVRAllianceAcDlg(event);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceAcDlg::~HVRAllianceAcDlg() { m_killCountByName.clear(); }

bool HVRAllianceAcDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSiegeSheet, true);
    m_sheetLoaded = true;
    setModelLayerOpacity(160);
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setLabelText(m_titleTxt.get(), text("133003"));
    setTitle(m_btnCheck.get(), text("133005"));
    setTitle(m_btnReward.get(), text("133005"));
    setTitle(m_btnBattle.get(), text("133030"));
    setLabelText(m_startTip.get(), text("133004"));
    // Both views stay hidden until freshView has chosen one from the record.
    setShown(m_readyNode.get(), false);
    setShown(m_startNode.get(), false);
    for (ControlButton* button : {m_btnCheck.get(), m_btnReward.get(), m_btnBattle.get(), m_bDetail.get(),
                                  m_bCheckReward.get()})
        if (button) button->setTouchPriority(2);
    // The budget of automatic requests is set here and only counted down by the tick, so it covers
    // one opening of the dialog.
    m_refreshLeft = kAutoRefreshes;
    m_lastRefreshSecond = worldNow();
    // Removes a tick that may already run under this key, so that the labels are not updated twice
    // a second.
    unschedule("siege-tick");
    schedule([this](float dt) { scheduleHandle(dt); }, 1.0f, "siege-tick");
    // Fills the labels now from the record already held, instead of leaving them blank until the
    // first tick.
    scheduleHandle(0);
    sendInfo();
    // The spinner covers the wait for the request just sent; getInfoCallBack or cleanup takes it
    // down.
    if (m_loadingNode) m_loading = HVRGameController::getInstance()->showWaitInterface(m_loadingNode.get(), kSpinnerOpacity);
    m_phaseMark = 0;
    return true;
}

void HVRAllianceAcDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceAcDlg::onExit() {
    // Stops the tick and also a pending "siege-fresh" or "siege-delay", whose lambdas hold a bare
    // pointer to this dialog.
    unscheduleAllCallbacks();
    HVRGameController::getInstance()->removeWaitInterface();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRAllianceAcDlg::cleanup() {
    // Drops requests that still name this dialog as their target, so that no reply arrives during
    // or after the teardown.
    HVRNetController::shared()->cancelForTarget(this);
    removeLoading();
    if (m_sheetLoaded) {
        HVRLoadSprite::doResourceByCommonIndex(kSiegeSheet, false);
        m_sheetLoaded = false;
    }
    HVRBaseDialog::cleanup();
}

// Used for the first load, for the question after the reward time and for the automatic refresh
// between rounds; the replies all pass through getInfoCallBack.
void HVRAllianceAcDlg::sendInfo() {
    auto* command = new HVRMonsterSiegeActInfoCmd();
    command->setCallback(CallFuncO::create(this, &HVRAllianceAcDlg::getInfoCallBack, nullptr));
    command->sendAndRelease();
}

void HVRAllianceAcDlg::delayCall(float) { sendInfo(); }

// Called for each reply as well as from cleanup; resetting the pointer turns a repeated call into
// a no-op.
void HVRAllianceAcDlg::removeLoading() {
    if (!m_loading) return;
    m_loading->removeFromParent();
    m_loading = nullptr;
}

void HVRAllianceAcDlg::getInfoCallBack(Ref* result) {
    // Every outcome (reply, error, time-out) ends the spinner; only data changes the record.
    removeLoading();
    siege().parse(NetResult::dataDictionary(result));
    // Runs without new data too: the view is then rebuilt from the record as it stood.
    freshView();
}

// Turns the record's times into distances from now and picks one view. A start time of 0 or less
// counts as not set, and whatever fits no case falls back to the ready view.
void HVRAllianceAcDlg::freshView() {
    ++m_viewBuilds;
    const HVRAllianceActInfo& info = siege();
    const double now = worldNow();
    const double sinceStart = now - info.activityST;
    const double toEnd = info.activityET - now;
    const double siegeLeft = info.siegeET - now;
    const double rewardLeft = info.rewardTime - now;
    // With now 1000, activityST 900, activityET 1500 and siegeST 0, the third case shows the start
    // view. Once siegeST is 950 and siegeET 1200, siegeLeft is 200 and the detail view follows. At
    // 1300 siegeLeft is -100, and with rewardTime 1400 the ready view returns for the wait.
    if (sinceStart <= 0 && info.siegeST <= 0) showReady();
    else if (info.activityST <= 0) showReady();
    else if (info.siegeST <= 0 && toEnd > 0) showStart();
    else if (info.siegeST > 0 && rewardLeft > 0 && siegeLeft <= 0) showReady();
    else if (info.siegeST > 0 && toEnd > 0 && siegeLeft > 0) showDetail(info);
    else showReady();
    // Writes the labels of the view just chosen at once, so that it does not show old text until
    // the next tick.
    scheduleHandle(0);
}

void HVRAllianceAcDlg::showReady() {
    m_view = View::Ready;
    setShown(m_readyNode.get(), true);
    // The background node belongs to the ready view; the other two views hide it.
    setShown(m_bgNode.get(), true);
    setShown(m_detailNode.get(), false);
    setShown(m_startNode.get(), false);
}

void HVRAllianceAcDlg::showStart() {
    m_view = View::Start;
    // Matches onBattleClick, which sends a player without an alliance to the join dialog instead
    // of starting the siege.
    if (!HVRGlobalData::shared()->playerInfo.isInAlliance()) setTitle(m_btnBattle.get(), text("133006"));
    setShown(m_readyNode.get(), false);
    setShown(m_bgNode.get(), false);
    setShown(m_detailNode.get(), false);
    setShown(m_startNode.get(), true);
}

void HVRAllianceAcDlg::showDetail(const HVRAllianceActInfo& info) {
    m_view = View::Detail;
    setShown(m_readyNode.get(), false);
    setShown(m_bgNode.get(), false);
    setShown(m_startNode.get(), false);
    setShown(m_detailNode.get(), true);
    // Each refresh builds the kill rows anew; without this the old rows would remain beneath the
    // new ones.
    if (m_sNode) m_sNode->removeAllChildren();
    setTitle(m_bCheckReward.get(), text("133005"));
    setTitle(m_bDetail.get(), text("133040"));
    setLabelText(m_bTxt1.get(), text("133035", {std::to_string(info.round)}));
    setLabelText(m_bTxt2.get(), text("133036", {""}));
    setLabelText(m_bTxt3.get(), text("10000031", {std::to_string(info.x), std::to_string(info.y)}));
    // Totals are kept by monster name, not by id: two ids with the same name and counts of 3 and 4
    // become one row "X 7". The map must be emptied first, or each refresh would add the counts
    // again.
    m_killCountByName.clear();
    for (const HVRAllianceActInfo::MonsterKill& kill : info.getMonsterInfo())
        m_killCountByName[HVRCommonUtils::getNameById(kill.monsterId, 0)] += kill.count;
    // The rows take their place from these two labels and their parent from m_sNode. If one is not
    // bound, only the rows are left out; the texts above are already set.
    if (!m_sNode || !m_bTxt2 || !m_bTxt3) return;
    const Vec2 nameAnchor = m_bTxt2->getAnchorPoint();
    const float nameX = m_bTxt2->getPositionX();
    const float countX = m_bTxt3->getPositionX();
    // The first row sits below m_bTxt2: a label at 200.5 gives 185.5, cut to 185, less 30 is 155,
    // and the next row is at 125.
    int y = static_cast<int>(m_bTxt2->getPositionY() - 15) - kRowStep;
    for (const auto& [name, count] : m_killCountByName) {
        if (HVRLabel* label = HVRLabel::create("", 20)) {
            label->setString(name);
            label->setColor(kKillNameColour);
            label->setAnchorPoint(nameAnchor);
            label->setPosition(Vec2(nameX, static_cast<float>(y)));
            m_sNode->addChild(label);
        }
        if (HVRLabel* label = HVRLabel::create("", 20)) {
            label->setString("X " + std::to_string(count));
            label->setColor(kKillCountColour);
            // Anchored at its right edge, so that counts of different length end in one column at
            // countX.
            label->setAnchorPoint(Vec2(1, 0));
            label->setHorizontalAlignment(TextHAlignment::LEFT);
            label->setPosition(Vec2(countX, static_cast<float>(y)));
            m_sNode->addChild(label);
        }
        // Stands outside both label blocks, so a row keeps its place even if one of its labels
        // could not be created.
        y -= kRowStep;
    }
}

// Called by the one-second tick and directly from init and freshView. The elapsed time is ignored
// and the distances come from the world clock, so late ticks do not make the countdowns drift.
void HVRAllianceAcDlg::scheduleHandle(float) {
    const HVRAllianceActInfo& info = siege();
    const int now = worldNow();
    const double sinceStart = now - info.activityST;
    const double toEnd = info.activityET - now;
    const double siegeLeft = info.siegeET - now;
    const double rewardLeft = info.rewardTime - now;
    const int second = now;

    // Each phase (the activity's start, its end) rebuilds the view once.
    int phase = 0;
    // With whole seconds and a start at 1000, ticks at 1001 and 1002 fall in the window, so one
    // late tick does not miss it. The first sets the mark and the second is then ignored. For an
    // end at 2000 the window is 2001 and 2002.
    if (sinceStart > 0 && sinceStart < 3 && m_phaseMark != 1) phase = 1;
    else if (toEnd >= -2 && toEnd < 0 && m_phaseMark != 5) phase = 5;
    if (phase != 0) {
        // Also holds back the automatic refresh below, which wants more than one second since this
        // stamp.
        m_lastRefreshSecond = second;
        // Must be set before the rebuild: freshView calls this method again, and without the mark
        // it would order another rebuild for as long as the window is open.
        m_phaseMark = phase;
        if (!isScheduled("siege-fresh")) scheduleOnce([this](float) { freshView(); }, 0.4f, "siege-fresh");
    }

    // Once the reward time has come (a late tick may skip its very second), ask once more.
    if (info.siegeST > 0 && siegeLeft <= 0 && info.rewardTime > 0 && rewardLeft <= 0 &&
        m_rewardAskedFor != info.rewardTime) {
        // Remembers the reward time itself and not a mere flag, so a later reply with a different
        // reward time gets its own question.
        m_rewardAskedFor = info.rewardTime;
        if (!isScheduled("siege-delay")) scheduleOnce([this](float dt) { delayCall(dt); }, 0.8f, "siege-delay");
    }

    if (info.activityST <= 0) {
        setLabelText(m_readyTime.get(), text("105800"));
        setLabelText(m_readyTip.get(), text("133004"));
        setLabelText(m_titleTxt.get(), text("133003"));
    } else if (sinceStart <= 0 && info.siegeST <= 0) {
        // sinceStart is zero or negative here: at 940 with a start at 1000 it is -60, and the sign
        // change gives the 60 seconds left.
        setLabelText(m_readyTime.get(), text("105804", {countdown(-sinceStart)}));
        setLabelText(m_readyTip.get(), text("133004"));
        setLabelText(m_titleTxt.get(), text("133003"));
    } else if (info.siegeST > 0 && rewardLeft >= 0 && siegeLeft <= 0) {
        // Zero seconds left still counts as waiting here, while freshView asks for more than zero;
        // both lead to the ready view, so the label is visible either way.
        setLabelText(m_readyTime.get(), text("133082", {countdown(rewardLeft)}));
        // Any state other than 2 and 0 gets the last text.
        const char* tip = info.userState == 2 ? "133090" : info.userState == 0 ? "133091" : "133081";
        setLabelText(m_readyTip.get(), text(tip));
        setLabelText(m_titleTxt.get(), text("133003"));
    } else if (info.siegeST <= 0 && toEnd > 0) {
        setLabelText(m_startTxt.get(), text("105805", {countdown(toEnd)}));
    } else if (info.siegeST > 0 && toEnd > 0) {
        setLabelText(m_titleTxt.get(), text("133033", {countdown(siegeLeft)}));
        const double nextLeft = info.nextRoundTime - now;
        if (nextLeft > 0) {
            setLabelText(m_bTxt4.get(), text("133037") + text("133038", {countdown(nextLeft)}));
        } else {
            setLabelText(m_bTxt4.get(), "");
            // The round is over but the record still holds its old time, so the next one is asked
            // for. After a stamp of 500, a tick at 501 is too early and one at 502 sends. This
            // repeats until a reply brings a later round time or the budget is used up.
            if (siegeLeft > 0 && info.nextRoundTime != 0 && m_refreshLeft > 0 && second - m_lastRefreshSecond > 1) {
                --m_refreshLeft;
                m_lastRefreshSecond = second;
                sendInfo();
            }
        }
        setLabelText(m_bTxt5.get(), text("133034"));
    } else {
        setLabelText(m_readyTip.get(), "");
        setLabelText(m_readyTime.get(), text("133081"));
        setLabelText(m_titleTxt.get(), text("133003"));
    }
}

// Looks at the node's own flag only, not at its parents, and takes a null node as hidden.
bool HVRAllianceAcDlg::shown(Node* node) const { return node && node->isVisible(); }

// Pairs each button with the view it belongs to, since a button in a hidden view still has its
// place on the screen and would otherwise be hit. The first match wins.
ControlButton* HVRAllianceAcDlg::buttonUnder(Touch* touch) const {
    const struct {
        ControlButton* button;
        Node* view;
    } order[] = {{m_btnCheck.get(), m_readyNode.get()},   {m_btnReward.get(), m_startNode.get()},
                 {m_btnBattle.get(), m_startNode.get()},  {m_bDetail.get(), m_detailNode.get()},
                 {m_bCheckReward.get(), m_detailNode.get()}};
    for (const auto& entry : order)
        if (entry.button && shown(entry.view) && isTouchInside(entry.button, touch)) return entry.button;
    return nullptr;
}

// A null touch clears all highlights. Moving from one button to another changes both in the same
// pass, so at most one is lit.
void HVRAllianceAcDlg::setHighlights(Touch* touch) {
    ControlButton* under = touch ? buttonUnder(touch) : nullptr;
    for (ControlButton* button : {m_btnCheck.get(), m_btnReward.get(), m_btnBattle.get(), m_bDetail.get(),
                                  m_bCheckReward.get()})
        if (button) button->setHighlighted(button == under);
}

bool HVRAllianceAcDlg::onTouchBegan(Touch* touch, Event*) {
    // Kept for onTouchEnded, which measures from here how far the finger travelled.
    m_touchStart = touch->getLocation();
    setHighlights(touch);
    return true;
}

void HVRAllianceAcDlg::onTouchMoved(Touch* touch, Event*) { setHighlights(touch); }

// The order decides what a drag can do: ending outside the click area closes the dialog and ending
// on the info button opens the tip, whatever the distance. The other targets come after the drag
// test and need a tap.
void HVRAllianceAcDlg::onTouchEnded(Touch* touch, Event*) {
    setHighlights(nullptr);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (!m_clickArea || !isTouchInside(m_clickArea.get(), touch)) {
        dialogs->removeDialog(this);
        return;
    }
    if (m_infoBtn && isTouchInside(m_infoBtn.get(), touch)) {
        popUp(HVRTipsDlg::create(text("133092"), TextHAlignment::LEFT));
        return;
    }
    const Vec2 moved = touch->getLocation() - m_touchStart;
    // A move of 18 across and 24 up has length 30 and is already a drag.
    if (std::hypot(moved.x, moved.y) >= kSwipe) return;
    // A null view stands for a control that is not tied to one of the three views, such as the
    // close button.
    auto inside = [&](Node* node, Node* view) { return node && (!view || shown(view)) && isTouchInside(node, touch); };
    if (inside(m_btnClose.get(), nullptr)) {
        dialogs->removeDialog(this);
    } else if (inside(m_btnCheck.get(), m_readyNode.get()) || inside(m_btnReward.get(), m_startNode.get())) {
        popUp(HVRAllianceAcRdDlg::create());
    } else if (inside(m_btnBattle.get(), m_startNode.get())) {
        onBattleClick();
    } else if (inside(m_bDetail.get(), m_detailNode.get())) {
        // The dialog may be destroyed by this call; what follows uses the local controller pointer
        // and no member.
        dialogs->removeDialog(this);
        if (HVRAllianceWarDlg* war = HVRAllianceWarDlg::create(1)) dialogs->addDialogInView(war, true);
    } else if (inside(m_bCheckReward.get(), m_detailNode.get())) {
        popUp(HVRAllianceAcRdDlg::create());
    } else if (inside(m_coordinateNode.get(), m_detailNode.get())) {
        // A second tap drops the running fade together with its pending jump, so only one jump
        // takes place.
        m_coordinateNode->stopAllActions();
        // The tile is fixed at the tap and the lambda carries just this number: a reply during the
        // half second of fading cannot change the goal, and the jump does not depend on the
        // dialog.
        const int tile = static_cast<int>(HVRWorldController::getIndexByPoint(Vec2(siege().x, siege().y)));
        m_coordinateNode->runAction(Sequence::create({FadeTo::create(0.25f, 110), FadeTo::create(0.2f, 2),
                                                      DelayTime::create(0.05f),
                                                      CallFunc::create([tile] { goToTile(tile, true); })}));
    }
}

// Three ways out: without an alliance to the join dialog, with rank 3 or lower to a tip, and from
// rank 4 on to the start command.
void HVRAllianceAcDlg::onBattleClick() {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!player.isInAlliance()) {
        if (HVRJoinAllianceDlg* join = HVRJoinAllianceDlg::create(11)) dialogs->addDialogInView(join, true);
        dialogs->removeDialog(this);
        return;
    }
    // The rank rule is the client's hint only: the server decides who may start.
    if (player.allianceInfo.rank <= 3) {
        popUp(HVRTipsDlg::create(text("133031"), TextHAlignment::LEFT));
        return;
    }
    auto* command = new MonsterSiegeStartCommand();
    command->setCallback(CallFuncO::create(this, &HVRAllianceAcDlg::battleCMDCallBack, nullptr));
    command->sendAndRelease();
    // Blocks the screen until battleCMDCallBack or onExit removes the wait display.
    HVRGameController::getInstance()->showWaitInterface();
}

void HVRAllianceAcDlg::battleCMDCallBack(Ref* result) {
    // Comes before the checks, so that a refused or empty reply does not leave the wait display
    // up.
    HVRGameController::getInstance()->removeWaitInterface();
    Dictionary* data = NetResult::dataDictionary(result);
    // Without a tile in the reply there is nowhere to go, and the dialog stays open.
    if (!data || !HVRDictReader::hasValue(data, "pointId")) return;
    goToTile(HVRDictReader::getInt(data, "pointId"), true);
}

// Goes straight to the tile if the world scene is current and has a map; otherwise it stores the
// tile and changes the scene. It is called from a lambda that holds no dialog, so it must stay
// free of members.
void HVRAllianceAcDlg::goToTile(int index, bool openPanel) {
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    HVRWorldSeam* map = scenes->getCurrentSceneId() == HVRSceneController::kWorldSceneId ? HVRWorldSeam::current()
                                                                                         : nullptr;
    if (map) {
        map->gotoTilePoint(HVRWorldController::getInstance()->getPointByIndex(index), false);
        // A negative index is raised to 0 before the cast; as unsigned, -1 would become a huge
        // tile number.
        if (openPanel) map->openTilePanel(static_cast<unsigned>(std::max(index, 0)));
        return;
    }
    // Stored before the scene change, so that the value is in place when the world scene is
    // entered.
    HVRWorldController::getInstance()->openTileOnEnter = index;
    scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, index);
}

// Finds a label by its exact member name. Null means either an unknown name or a label the layout
// did not bind; the two lookups below behave alike.
HVRLabel* HVRAllianceAcDlg::getLabel(const std::string& name) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
            {"m_titleTxt", m_titleTxt.get()}, {"m_readyTime", m_readyTime.get()}, {"m_readyTip", m_readyTip.get()},
            {"m_startTxt", m_startTxt.get()}, {"m_startTip", m_startTip.get()},   {"m_bTxt1", m_bTxt1.get()},
            {"m_bTxt2", m_bTxt2.get()},       {"m_bTxt3", m_bTxt3.get()},         {"m_bTxt4", m_bTxt4.get()},
            {"m_bTxt5", m_bTxt5.get()}};
    for (const auto& [row, label] : labels)
        if (name == row) return label;
    return nullptr;
}

ControlButton* HVRAllianceAcDlg::getButton(const std::string& name) const {
    const std::pair<const char*, ControlButton*> buttons[] = {
            {"m_btnCheck", m_btnCheck.get()},         {"m_btnClose", m_btnClose.get()}, {"m_btnReward", m_btnReward.get()},
            {"m_btnBattle", m_btnBattle.get()},       {"m_bDetail", m_bDetail.get()},   {"m_infoBtn", m_infoBtn.get()},
            {"m_bCheckReward", m_bCheckReward.get()}};
    for (const auto& [row, button] : buttons)
        if (name == row) return button;
    return nullptr;
}

Node* HVRAllianceAcDlg::getNode(const std::string& name) const {
    const std::pair<const char*, Node*> nodes[] = {
            {"m_clickArea", m_clickArea.get()},   {"m_bgNode", m_bgNode.get()},
            {"m_readyNode", m_readyNode.get()},   {"m_startNode", m_startNode.get()},
            {"m_detailNode", m_detailNode.get()}, {"m_sNode", m_sNode.get()},
            {"m_coordinateNode", m_coordinateNode.get()}, {"m_loadingNode", m_loadingNode.get()}};
    for (const auto& [row, node] : nodes)
        if (name == row) return node;
    return nullptr;
}

// Called while init loads the layout, before titles and texts are set. A name changed on one side
// only leaves its field null, and the null checks above then skip that widget without a message.
bool HVRAllianceAcDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_readyNode", Node*, m_readyNode);
    HVR_BIND_MEMBER("m_btnCheck", ControlButton*, m_btnCheck);
    HVR_BIND_MEMBER("m_readyTime", HVRLabel*, m_readyTime);
    HVR_BIND_MEMBER("m_readyTip", HVRLabel*, m_readyTip);
    HVR_BIND_MEMBER("m_btnClose", ControlButton*, m_btnClose);
    HVR_BIND_MEMBER("m_startNode", Node*, m_startNode);
    HVR_BIND_MEMBER("m_btnReward", ControlButton*, m_btnReward);
    HVR_BIND_MEMBER("m_btnBattle", ControlButton*, m_btnBattle);
    HVR_BIND_MEMBER("m_startTxt", HVRLabel*, m_startTxt);
    HVR_BIND_MEMBER("m_startTip", HVRLabel*, m_startTip);
    HVR_BIND_MEMBER("m_detailNode", Node*, m_detailNode);
    HVR_BIND_MEMBER("m_bCheckReward", ControlButton*, m_bCheckReward);
    HVR_BIND_MEMBER("m_bDetail", ControlButton*, m_bDetail);
    HVR_BIND_MEMBER("m_bTxt1", HVRLabel*, m_bTxt1);
    HVR_BIND_MEMBER("m_bTxt2", HVRLabel*, m_bTxt2);
    HVR_BIND_MEMBER("m_bTxt3", HVRLabel*, m_bTxt3);
    HVR_BIND_MEMBER("m_bTxt4", HVRLabel*, m_bTxt4);
    HVR_BIND_MEMBER("m_bTxt5", HVRLabel*, m_bTxt5);
    HVR_BIND_MEMBER("m_sNode", Node*, m_sNode);
    HVR_BIND_MEMBER("m_coordinateNode", Node*, m_coordinateNode);
    HVR_BIND_MEMBER("m_loadingNode", Node*, m_loadingNode);
    HVR_BIND_MEMBER("m_infoBtn", ControlButton*, m_infoBtn);
    return false;
}
