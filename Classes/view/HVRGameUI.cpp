/*
 * Builds the overlay drawn over the game's scenes, binds its nodes from the gameUI layout and
 * decides which of them show for a given scene or popup mode. initSingleton starts it: init loads
 * the layout and fills it from HVRGlobalData, then onEnter adds the stage notices and two
 * one-second passes, which onExit takes off again. Handlers re-read the shared records instead of
 * relying on the notice's argument, so the code also calls them directly with null. onSceneChanged
 * and showPopupView set a baseline first and then the differences, so the order of their steps
 * decides the result.
 */
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRGATrackingController.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"

#include <algorithm>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFeedbackNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRWidgetNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/VipUtil.h"
#include "command/KingdomCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRWorldSeam.h"
#include "controller/PortActController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/Titan/HVRTitanController.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/hero/HVRGeneralInfoDlg.h"
#include "view/dialog/kingdom/HVRFavoriteList.h"
#include "view/dialog/kingdom/HVRMoveToDlg.h"
#include "view/dialog/mail/MailPopUpView.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/dialog/tip/HVRZombieAttackNewView.h"
#include "view/guiExt/HVRHeadImgNode.h"
#include "view/guiExt/HVRMarchQueueNode.h"
#include "view/HVRGameUIGold.h"

using namespace engine;
using namespace gameui;

// Order matters here. The join-guide stage and the shown gold are set before init, because init
// already refreshes the resource display through updateResStatus. hudCreated turns true once the
// nodes exist, and attach comes last, when the object is complete. The followed notices are added
// here rather than in onEnter, so gold and player changes keep arriving while the screen is off
// stage; the destructor is what removes them.
void HVRGameUI::initSingleton() {
    const Size window = Director::getInstance()->getWinSize();
    readJoinGuideStage();
    m_shownGold = HVRGlobalData::shared()->playerInfo.gold;  // the gold stored before the screen was made
    init(window);
    HVRGlobalData::shared()->hudCreated = true;
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (const auto& row : followedTable()) center->addObserver(this, row.second, row.first);
    attach(this);
}

// Takes the new gold through the player record, not through the label. When setGold returns false
// the handler is called directly, so the display is refreshed on that path too.
void HVRGameUI::updateGold(int64_t gold) {
    // A change comes back as "msg_player_gold_change"; a value that stays is shown again here.
    if (!HVRGlobalData::shared()->playerInfo.setGold(gold)) onPlayerGoldChange(nullptr);
}

// Copies the value from the player record and ignores the argument, which is why updateGold may
// pass null.
void HVRGameUI::onPlayerGoldChange(Ref*) {
    m_shownGold = HVRGlobalData::shared()->playerInfo.gold;
    updateResStatus();
}

void HVRGameUI::onMainBuildingLevelUp(Ref*) {
    showResBar();
    onOpenShowBuildQueue2();
    const int level = mainCityLevel();
    // These are equality tests, not thresholds: the quest step runs when the notice finds the main
    // city at exactly 5 and the gold step at exactly 3. At level 4, for example, just the resource
    // bar and the build queue are refreshed.
    if (level == 5) checkShowQuestPrc();
    if (level == 3) showFlygold();
}

// Acts on the stored mark alone: without the exact text "hideQuest" under "hideQuestGuide" the
// call is counted and nothing is hidden. CheckGuideUIShow reads the same key but treats any
// non-empty text as a reason to hide the quest node, so the two tests differ for other values.
void HVRGameUI::hideQuest() {
    ++m_questHides;
    if (UserDefault::getInstance()->getStringForKey("hideQuestGuide", "") != "hideQuest") return;
    if (m_questIcon) m_questIcon->setVisible(false);
    if (m_UIQuestNode) m_UIQuestNode->setVisible(false);
}

// The experience, the power and the pending power gain are recorded before the view is touched, so
// they are kept even when m_flyCBuildView could not be created.
void HVRGameUI::showFlyCBView(int exp, int power) {
    m_lastFlyCBExp = exp;
    m_lastFlyCBPower = power;
    ++m_flyCBViews;
    setPendingPowerGain(power);
    if (m_flyCBuildView) m_flyCBuildView->onShowInfo(exp, power);
}

// The type numbers are 0 wood, 1 stone, 2 iron and 3 food. init fills m_resContainerHomes in the
// same order, so a change here has to be made there as well. Other numbers give null, and a known
// type gives null too when the layout did not bind its icon.
Node* HVRGameUI::getResourceIcon(int type) const {
    switch (type) {
    case 0: return m_woodIcon.get();
    case 1: return m_stoneIcon.get();
    case 2: return m_ironIcon.get();
    case 3: return m_foodIcon.get();
    default: return nullptr;
    }
}

void HVRGameUI::playIconByType(int type) {
    Node* icon = getResourceIcon(type);
    if (!icon) return;
    // Shrinks to 0.3 over a tenth of a second and then jumps to 0.4 with a step of zero length.
    // The scales are absolute, so repeated calls end at 0.4 whatever scale the icon had before.
    icon->runAction(Sequence::create({ScaleTo::create(0.1f, 0.3f), ScaleTo::create(0, 0.4f)}));
}

// Detaches first, so the singleton no longer refers to an object that is going away. Leaving the
// parent may drop the parent's reference; the one released on the next line keeps gameUI valid
// until then. Nothing may touch gameUI after release, and it must not be null.
void HVRGameUI::destroySingleton(HVRGameUI* gameUI) {
    detach(gameUI);
    gameUI->removeFromParent();
    gameUI->release();
    HVRGlobalData::shared()->hudCreated = false;
}

// Does nothing unless the move message is visible, so the click handlers can call it first without
// asking whether a building is being moved. A visible message is what marks a move in progress
// here.
void HVRGameUI::onCancelMoveBuild() {
    if (!m_MoveBuildMsgNode || !m_MoveBuildMsgNode->isVisible()) return;
    HVRBuildingController::getInstance()->CancelMoveBuild();
    m_MoveBuildMsgNode->setVisible(false);
}
// --- structure, frames and passes ---

namespace {

using Nodes = std::initializer_list<Node*>;
constexpr char kLayout[] = "gameUI";
// The two keys name the scheduled passes. onEnter schedules under them and onExit unschedules by
// the same names, so both sides must use these constants or a pass would go on after the screen
// leaves.
constexpr char kUpdateTimeKey[] = "updateTime";
constexpr char kEnterFrameKey[] = "onEnterFrame";
// Both are UserDefault keys holding "0" or "1" as text. onEnterFrame needs "1" under the first
// before it gives the zombie warning, then sets that key back to "0" and the second to "1".
constexpr char kZombieAttackKey[] = "ZombieAttack";
constexpr char kZombieAttackWinKey[] = "ZombieAttackWin";
// Waits are counted in runs of onEnterFrame, which is scheduled once a second, so 5 and 300 are
// about five seconds and five minutes. The doubling goes 5, 10, 20, 40, 80, 160 and then stops at
// 300 instead of 320.
constexpr int kFirstLeaderPointBackoff = 5;
constexpr int kMaxLeaderPointBackoff = 300;
// Tag of the child that holds the particles under both the fire node and the watch node.
// checkCityFire and checkWatchInfo look it up on each pass, treat an empty holder as not yet
// filled, and add no particles when the child does not exist.
constexpr int kParticleHolderTag = 99;
constexpr int kFireIconTag = 88;
constexpr int kRewardParticlesTag = 10086;
constexpr int kBatchCapacity = 29;

// A plain node tagged 10086 holding the two named particles at the origin.
Node* rewardParticles(const char* first, const char* second) {
    // The holder gives both particles one handle: onlineRewardPass asks for the tag to see whether
    // they are already there and removes the pair by removing this node. Particles added straight
    // to the reward node could not be found that way.
    Node* holder = Node::create();
    holder->setTag(kRewardParticlesTag);
    HVRParticleController::addParticleTo(holder, first);
    HVRParticleController::addParticleTo(holder, second);
    return holder;
}

}  // namespace

// Switch for the whole join-guide sequence. While it is false, readJoinGuideStage leaves the stage
// untouched and the invite steps of onEnterFrame are skipped; the other parts of that pass still
// run.
bool HVRGameUI::_enableSanBuQu = false;

// The notices heard while the screen is on stage. onEnter registers from this table and removal
// uses observedNames, which is built from it, so a new row is both added and removed without
// further changes. Several names may share one handler, as the four mail notices do with
// updateMailNum, but a name should stand for a single handler because removal goes by name.
const std::vector<std::pair<std::string, HVRGameUI::Observer>>& HVRGameUI::observerTable() {
    static const std::vector<std::pair<std::string, Observer>> table = {
        {notice::kCityResourcesUpdate, &HVRGameUI::onCityResoureceUpdate},
        {notice::kShowKefuWarn, &HVRGameUI::showKefuWarn},
        {notice::kSceneChanged, &HVRGameUI::onSceneChanged},
        {notice::kQueueAdd, &HVRGameUI::onAddQueue},
        {notice::kQueueRemove, &HVRGameUI::onAddQueue},
        {notice::kCurrentStamine, &HVRGameUI::onUpdateStamine},
        {notice::kQuestNumChange, &HVRGameUI::onQuestRemove},
        {notice::kQuestStateUpdate, &HVRGameUI::onQuestStateUpdate},
        {notice::kMailListChange, &HVRGameUI::updateMailNum},
        {notice::kMailSaveListChange, &HVRGameUI::updateMailNum},
        {notice::kMailListDelete, &HVRGameUI::updateMailNum},
        {notice::kMailContentRead, &HVRGameUI::updateMailNum},
        {notice::kShowCityFire, &HVRGameUI::showCityFireBtn},
        {notice::kEnemyInfoChange, &HVRGameUI::onShowFrameEff},
        {notice::kAllianceHelpNumChange, &HVRGameUI::updateHelpData},
        {notice::kAllianceMilitaryNumChange, &HVRGameUI::updateHelpData},
        {notice::kChangePlayerPic, &HVRGameUI::onChangePic},
        {notice::kCollectSoldierAddPower, &HVRGameUI::playAddPowerAni},
        {notice::kVipRefresh, &HVRGameUI::refreshVIPStatus},
        {notice::kUpdateActivityEvent, &HVRGameUI::updateActivityEvent},
        {notice::kGoldExchangeChange, &HVRGameUI::resetGoldActivityBox},
        {notice::kMoveBuild, &HVRGameUI::onShowMoveBuild},
        {notice::kTestFeedbackOpen, &HVRGameUI::setTestFBFlame},
        {notice::kFBFeedDialogResult, &HVRGameUI::pushFeedSuccess},
        {notice::kShowExpParticle, &HVRGameUI::onPlayExpParticle},
        {notice::kShowPowerParticle, &HVRGameUI::onPlayPowerParticle},
        {notice::kBackButtonNormal, &HVRGameUI::changeBackButton},
        {notice::kBackButtonUnvisible, &HVRGameUI::doNotShowBackButton},
        {notice::kShakeHead, &HVRGameUI::playHeadAcceptAnimation},
        {notice::kGuideEnd, &HVRGameUI::guideEnd},
        {notice::kAllianceInvitesData, &HVRGameUI::updateAllianceInvites},
        {notice::kLeaderStateChanged, &HVRGameUI::updateLeader},
        {notice::kPlayQuestRect, &HVRGameUI::onPlayQuestRect},
        {notice::kExcitingEventsGameUiRefresh, &HVRGameUI::refreshRepayIcon},
    };
    return table;
}

// The notices that must also arrive off stage. initSingleton registers them once and onExit leaves
// them alone, so moving a row between this table and observerTable changes when its handler can
// run.
const std::vector<std::pair<std::string, HVRGameUI::Observer>>& HVRGameUI::followedTable() {
    static const std::vector<std::pair<std::string, Observer>> table = {
        {notice::kPlayerGoldChange, &HVRGameUI::onPlayerGoldChange},
        {notice::kPlayerDataChange, &HVRGameUI::onPlayerDataChange},
        {notice::kFunBuildOpen, &HVRGameUI::onMainBuildingLevelUp},
    };
    return table;
}

// Built once from the table on first use, so the names removed in the destructor cannot differ
// from the names registered.
const std::vector<std::string>& HVRGameUI::followedNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& row : followedTable()) list.push_back(row.first);
        return list;
    }();
    return names;
}

const std::vector<std::string>& HVRGameUI::observedNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& row : observerTable()) list.push_back(row.first);
        return list;
    }();
    return names;
}

// Works out where the join guide resumes. Outside an alliance the stage is 1 and is stored if it
// was not. In an alliance the stored stage counts, except that rank 5 ends the sequence with -1. A
// stored 0 or 1 from before joining becomes 2, in memory only.
void HVRGameUI::readJoinGuideStage() {
    if (!_enableSanBuQu) return;
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const int stored = UserDefault::getInstance()->getIntegerForKey(joinGuideKey(), 0);
    if (!player.isInAlliance()) {
        joinGuideStage = 1;
        if (stored != 1) saveSanBuQuStage(1);
        return;
    }
    joinGuideStage = stored;
    if (player.allianceInfo.rank == 5) {
        if (stored != -1) saveSanBuQuStage(-1);
        // A negative stage stops the guide, since onEnterFrame asks for a stage above 0. The cast
        // in the next branch keeps such values out of it: -1 becomes a huge unsigned number, so it
        // is not below 2 and stays -1, while 0 and 1 pass the test.
        joinGuideStage = -1;
    } else if (static_cast<unsigned>(stored) < 2) {
        joinGuideStage = 2;
    }
}

// Runs in layers: load the layout, set texts and first visibility, record home positions, then
// fill everything from the shared data by calling the notice handlers with null. Returns false,
// before anything is built, when the base layer fails.
bool HVRGameUI::init(const Size& size) {
    if (!Layer::init()) return false;
    HVRGlobalData* data = HVRGlobalData::shared();
    UserDefault* store = UserDefault::getInstance();
    // Loading binds the member nodes through onAssignCCBMemberVariable, with this object as the
    // owner. Everything below that touches a bound node depends on it having run. A name the
    // layout does not have leaves its member null, hence the checks.
    CCBLoadFile(kLayout, this, this);
    for (Node* node : Nodes{m_questRecSpr.get(), m_repayNode.get(), m_sprFriendNew.get()}) setShown(node, false);
    hideHomeBtnGuideLight();
    setString(m_google_label2.get(), text("137401"));
    setString(m_google_label3.get(), text("108100"));
    changeGoogleSignState();
    setGoogleNodeVisible(true);
    if (data->publishRegion == "common") setShown(m_vipNode.get(), false);

    supportOpened = false;
    showKefuWarn(nullptr);
    setShown(m_kefuHelpBG.get(), canShowActBtn(0));
    setShown(m_onlineRewardNode.get(), canShowActBtn(1));
    setShown(m_qiantingNode.get(), canShowActBtn(2));
    setString(m_qiantingLabel.get(), text("32000020"));
    if (m_qiantingNode) m_qiantingNode->addChild(rewardParticles("OnlineReward_5", "OnlineReward_6"), 10);
    // With the main city at level 1 or below, the recharge node is hidden and the fort-zombie
    // guide flag is cleared. The flush writes the cleared flag out at once, so it does not depend
    // on a later save.
    if (mainCityLevel() <= 1) {
        setShown(m_rechargeNode.get(), false);
        store->setBoolForKey(HVRGuideController::kFortZombieKey, false);
        store->flush();
    }
    setContentSize(size);

    for (Node* node : Nodes{m_foreGuideNode.get(), m_allianceHelpAll.get(), m_watchNode.get(), m_fireNode.get()})
        createShowNode(node);
    setFavoriteIconVisible(false);
    const long gold = data->playerInfo.gold;
    // A counter that already exists is given the new value; otherwise one is created, under the
    // gold icon when the layout has that node and directly on this layer when it has not. The
    // counter is thus present in both cases before updateResStatus runs.
    if (m_goldCounter) {
        m_goldCounter->setGoldValue(gold);
    } else {
        m_goldCounter = HVRGameUIGold::create(gold);
        if (m_nodeGoldIcon) m_nodeGoldIcon->addChild(m_goldCounter);
        else addChild(m_goldCounter);
    }
    updateResStatus();
    setString(m_homeText.get(), text("108678"));
    setFoodColor();
    m_woodBatch = SpriteBatchNode::create("ui_wood.png", kBatchCapacity);
    showResBar();
    {
        // Remembers where the layout put the four resource containers, indexed by resource type as
        // in getResourceIcon, and the message text. The positions have to be read while the nodes
        // still stand where the layout placed them.
        Node* containers[4] = {m_woodBarNode.get(), m_stoneBarNode.get(), m_ironBarNode.get(), m_foodBarNode.get()};
        for (int type = 0; type < 4; ++type)
            if (containers[type]) m_resContainerHomes[type] = containers[type]->getPosition();
        if (m_messageText) m_messageTextHome = m_messageText->getPosition();
    }
    setOldResource();
    if (m_chatVip) {
        m_chatVip->setFntFile("pve_fnt_title.fnt");
        m_chatVip->setScale(0.7f);
    }
    showChatNoMsg();

    setString(m_xCoordLabel.get(), text("10000032"));
    setString(m_yCoordLabel.get(), text("10000033"));
    setString(m_zCoordLabel.get(), text("10000034"));
    setString(m_storeBtnLabel.get(), text("102160"));
    setString(m_taskBtnLabel.get(), text("107500"));
    setString(m_skillBtnLabel.get(), text("77004041"));
    setString(m_mailBtnLabel.get(), text("101205"));
    setString(m_allianceBtnTitle.get(), text("102161"));
    setString(m_homeBackBtnTitle.get(), text("108538"));
    setString(m_worldBtnTitle.get(), text("105601"));
    for (Node* node : Nodes{m_queueNode.get(), m_googlePlayNode.get()}) setShown(node, false);
    setString(m_vipText.get(), "VIP:" + std::to_string(VipUtil::getVipLevel(data->playerInfo.vipPoints)));
    for (Node* node : Nodes{m_expansionNode.get(), m_cdBG.get(), m_homeBack.get()}) setShown(node, false);

    // An empty node 40 units below the top edge, so its place follows the window height: at a
    // height of 1000 it stands at y 960.
    m_resTextAnchor = Node::create();
    m_resTextAnchor->setPosition(0, size.height - 40);
    addChild(m_resTextAnchor);
    m_clickEffectLayer = Node::create();
    addChild(m_clickEffectLayer);

    updateResStatus();
    setUserData();
    onQuestStateUpdate(nullptr);
    updateMailNum(nullptr);
    updateAllianceInvites(nullptr);
    showNode(false, m_fireNode.get());
    // UIMove measures its offsets from these recorded positions and slides the nodes back to them.
    // They must be read before the first move; reading them later would make a shifted position
    // the new home.
    if (m_upNode) m_upNodeHome = m_upNode->getPosition();
    if (m_mainControlNode) m_mainControlHome = m_mainControlNode->getPosition();
    // Must be true for CheckGuideUIShow to do anything; showUIQuestNode is the method that turns
    // it off and on afterwards.
    m_guideUIEnabled = true;
    if (m_UIQuestNode) m_questNodeHome = m_UIQuestNode->getPosition();
    updateHelpData(nullptr);
    onUpdateStamine();

    m_flyCBuildView = FlyCBuildView::create();
    if (m_flyCBuildView) {
        m_flyCBuildView->setPosition(size.width / 2, size.height / 2);
        addChild(m_flyCBuildView.get());
    }
    if (m_giftNode2) {
        HVRParticleController::addParticleTo(m_giftNode2.get(), "QueueGlow_1");
        HVRParticleController::addParticleTo(m_giftNode2.get(), "QueueGlow_2");
    }
    // The one-second passes are scheduled by onEnter, so they come back after every stay off stage.
    updateTime(0);
    // This notice is in neither table, so onExit and the destructor remove it by name on a line of
    // their own.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRGameUI::refreshInit, notice::kInitFinish);

    joinGuideTicks = 0;
    // The picture is chosen by the player's shili number: a value of 2 gives
    // "btn_icon_home_2.png". A new value therefore needs a frame with the matching name.
    if (m_homeBackSpr) m_homeBackSpr->setSpriteFrame("btn_icon_home_" + std::to_string(data->playerInfo.shili) + ".png");
    placeForeGuideEffect();
    setString(m_textPoint.get(), "...");
    if (m_popupReturnBtn) m_popupReturnBtn->setTouchPriority(0);
    registerTouch();
    return true;
}

// The guard keeps a second call from adding another listener, which would deliver the same touch
// twice. The listener is retained by this object and is switched on and off with the stage in
// onEnter and onExit rather than made anew. Its three callbacks capture this, so it has to be
// removed before the object is gone.
void HVRGameUI::registerTouch() {
    if (m_touchListener) return;
    m_touchListener = getEventDispatcher()->addRetainedTouchListener(this, true);
    m_touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    m_touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    m_touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
}

HVRGameUI::~HVRGameUI() {
    clearShowNode();
    // The listener's callbacks hold a bare pointer to this object, so leaving it with the
    // dispatcher would let a later touch call into freed memory.
    if (m_touchListener) Director::getInstance()->getEventDispatcher()->removeRetainedListener(m_touchListener);
    // Asks for the notification centre that exists instead of the shared accessor and stops when
    // there is none, which can be the case when singletons are torn down at the end of the
    // program. The stage notices are removed here too, although onExit does so, and the followed
    // ones are removed nowhere else.
    HVRNotificationCenter* center = HVRSingleton<HVRNotificationCenter>::existing();
    if (!center) return;
    for (const std::string& name : observedNames()) center->removeObserver(this, name);
    for (const std::string& name : followedNames()) center->removeObserver(this, name);
    center->removeObserver(this, notice::kInitFinish);
}

// May run many times in the life of the object. What onExit undoes is set up again here, and what
// may have changed in the meantime is read again: alliance state, chat line, leader, frame effect,
// VIP, gold box and activities.
void HVRGameUI::onEnter() {
    Layer::onEnter();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (const auto& row : observerTable()) center->addObserver(this, row.second, row.first);
    entered = true;
    // The hand is created once and kept in the member across later stays. It starts hidden, with
    // its looping animation already set. If the files cannot be loaded the member stays empty and
    // the next onEnter tries again.
    if (!m_guideHand) {
        SkeletonAnimation* hand = SkeletonAnimation::createWithFile("Spine/Guide/skeleton.json", "Common/Common_20.atlas", 1);
        if (hand) {
            hand->setRotation(-90);
            hand->setAnimation(0, "animation", true);
            hand->setVisible(false);
            m_guideHand = hand;
        }
    }
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    const bool inAlliance = player.isInAlliance();
    setShown(m_countryIcon.get(), !inAlliance);
    setShown(m_allianceIcon.get(), inAlliance);
    updateChatInfo(inAlliance ? 2 : 0);
    updateLeader(nullptr);
    onShowFrameEff(nullptr);
    // Both passes run while the screen is on stage, however often it leaves and comes back.
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kUpdateTimeKey);
    // A second timer under its own key, so the two passes can be unscheduled separately. Despite
    // the name, onEnterFrame runs once a second and not per drawn frame; its tick counters rely on
    // that.
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kEnterFrameKey);
    refreshVIPStatus(0.0f);
    showFlygold();
    resetGoldActivityBox(nullptr);
    resetRepayActivity(true);
    resetDailyActivity(true);
    if (m_allianceKuang && m_allianceKuang->getParent())
        m_allianceKuang->getParent()->setPositionX(HVRGlobalData::shared()->publishRegion == "common" ? 640 : 0);
    // Touch comes back with the screen (onExit switched it off).
    if (m_touchListener) m_touchListener->setEnabled(true);
}

// Undoes the stage part of onEnter: frame effect, stage notices, touch and both passes. The
// followed notices stay registered, so the gold and level handlers must cope with a screen that is
// not shown.
void HVRGameUI::onExit() {
    onHideFrameEff(nullptr);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (const std::string& name : observedNames()) center->removeObserver(this, name);
    center->removeObserver(this, notice::kInitFinish);
    if (m_touchListener) m_touchListener->setEnabled(false);
    unschedule(kUpdateTimeKey);
    unschedule(kEnterFrameKey);
    Layer::onExit();
}

// Gives an empty handler for any menu item; the buttons of this layout are matched as controls in
// the next method.
SelectorResolver::MenuItemHandler HVRGameUI::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRGameUI::onResolveCCBCCControlSelector(Ref* target,
                                                                        const std::string& selectorName) {
    // The quoted names have to match the selector names in the layout exactly, because they are
    // compared as text. A selector that no row takes ends at the empty handler below. A new button
    // needs its name here and a method with the control signature.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAchievementClick", onAchievementClick);
    HVR_BIND_CONTROL_SELECTOR("onLoginRewardBtnClick", onLoginRewardBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onShowCountryView", onShowCountryView);
    HVR_BIND_CONTROL_SELECTOR("onGeneralGambleClick", onGeneralGambleClick);
    HVR_BIND_CONTROL_SELECTOR("onGCMRewardClick", onGCMRewardClick);
    HVR_BIND_CONTROL_SELECTOR("onWorldFindClick", onWorldFindClick);
    HVR_BIND_CONTROL_SELECTOR("onPopupReturnClick", onPopupReturnClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseBtnClick", onCloseBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onEquipBagBtnClick", onEquipBagBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onEquipCrtBtnClick", onEquipCrtBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCDExpansion", onCDExpansion);
    HVR_BIND_CONTROL_SELECTOR("onMailClick", onMailClick);
    HVR_BIND_CONTROL_SELECTOR("onActivityClick", onActivityClick);
    HVR_BIND_CONTROL_SELECTOR("onVipBtnClick", onVipBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onFaceClick", onFaceClick);
    HVR_BIND_CONTROL_SELECTOR("onStatusClick", onStatusClick);
    HVR_BIND_CONTROL_SELECTOR("onWriteMailBtnClick", onWriteMailBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onCancelDelMailClick", onCancelDelMailClick);
    HVR_BIND_CONTROL_SELECTOR("onDelAllMailClick", onDelAllMailClick);
    HVR_BIND_CONTROL_SELECTOR("onDelMailOPClick", onDelMailOPClick);
    HVR_BIND_CONTROL_SELECTOR("onCloseNodeClick", onCloseNodeClick);
    HVR_BIND_CONTROL_SELECTOR("onDaibiBtnClick", onDaibiBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onJoinAllianceBtnClick", onJoinAllianceBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onGotoInstallEqumClick", onGotoInstallEqumClick);
    return {};
}

// Called while CCBLoadFile reads the layout, with a node and the name the layout gives it. A row
// ties one name to one member and its type. A name that no row takes returns false, and a member
// whose name is not in the layout stays null, so code using these members has to check them.
bool HVRGameUI::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Names are matched literally, so spellings such as m_stamineBar or m_onlineLebal must stay as
    // they are on both sides; correcting one here alone would leave that member unbound.
    HVR_BIND_MEMBER("m_UserNode", engine::Node*, m_UserNode);
    HVR_BIND_MEMBER("m_headTouchLayer", engine::Node*, m_headTouchLayer);
    HVR_BIND_MEMBER("m_picNode", engine::Node*, m_picNode);
    HVR_BIND_MEMBER("m_pic", engine::Node*, m_pic);
    HVR_BIND_MEMBER("m_level", engine::Label*, m_level);
    HVR_BIND_MEMBER("m_LvBG", engine::Sprite*, m_LvBG);
    HVR_BIND_MEMBER("m_expBar", engine::Scale9Sprite*, m_expBar);
    HVR_BIND_MEMBER("m_expParticleNode", engine::Node*, m_expParticleNode);
    HVR_BIND_MEMBER("m_playername", engine::Label*, m_playername);
    HVR_BIND_MEMBER("m_honor", engine::Sprite*, m_honor);
    HVR_BIND_MEMBER("m_vipNode", engine::Node*, m_vipNode);
    HVR_BIND_MEMBER("m_sprVip", engine::Sprite*, m_sprVip);
    HVR_BIND_MEMBER("m_sprVipHui", engine::Sprite*, m_sprVipHui);
    HVR_BIND_MEMBER("m_vipText", HVRLabel*, m_vipText);
    HVR_BIND_MEMBER("m_vipEffect", engine::Node*, m_vipEffect);
    HVR_BIND_MEMBER("m_stamineBar", engine::Scale9Sprite*, m_stamineBar);
    HVR_BIND_MEMBER("m_powerAndBgNode", engine::Node*, m_powerAndBgNode);
    HVR_BIND_MEMBER("m_powerTouchNode", engine::Node*, m_powerTouchNode);
    HVR_BIND_MEMBER("m_powerIcon", engine::Sprite*, m_powerIcon);
    HVR_BIND_MEMBER("m_labelPower", engine::Label*, m_labelPower);
    HVR_BIND_MEMBER("m_powerParticleNode", engine::Node*, m_powerParticleNode);
    HVR_BIND_MEMBER("m_general", engine::Sprite*, m_general);
    HVR_BIND_MEMBER("m_generalGambleBtn", engine::ControlButton*, m_generalGambleBtn);
    HVR_BIND_MEMBER("m_generalGambleBtnHint", engine::LayerColor*, m_generalGambleBtnHint);
    HVR_BIND_MEMBER("m_sprFriendNew", engine::Sprite*, m_sprFriendNew);
    HVR_BIND_MEMBER("m_otherPartNode", engine::Node*, m_otherPartNode);
    HVR_BIND_MEMBER("m_woodBarNode", engine::Node*, m_woodBarNode);
    HVR_BIND_MEMBER("m_stoneBarNode", engine::Node*, m_stoneBarNode);
    HVR_BIND_MEMBER("m_ironBarNode", engine::Node*, m_ironBarNode);
    HVR_BIND_MEMBER("m_foodBarNode", engine::Node*, m_foodBarNode);
    HVR_BIND_MEMBER("m_woodIcon", engine::Sprite*, m_woodIcon);
    HVR_BIND_MEMBER("m_stoneIcon", engine::Sprite*, m_stoneIcon);
    HVR_BIND_MEMBER("m_ironIcon", engine::Sprite*, m_ironIcon);
    HVR_BIND_MEMBER("m_foodIcon", engine::Sprite*, m_foodIcon);
    HVR_BIND_MEMBER("m_wood", engine::Label*, m_wood);
    HVR_BIND_MEMBER("m_labelStone", engine::Label*, m_labelStone);
    HVR_BIND_MEMBER("m_labelIron", engine::Label*, m_labelIron);
    HVR_BIND_MEMBER("m_food", engine::Label*, m_food);
    // The members ending in 2 are a second set of resource bars, separate nodes from the four
    // above. Text or visibility set on one set does not reach the other.
    HVR_BIND_MEMBER("m_woodBarNode2", engine::Node*, m_woodBarNode2);
    HVR_BIND_MEMBER("m_stoneBarNode2", engine::Node*, m_stoneBarNode2);
    HVR_BIND_MEMBER("m_ironBarNode2", engine::Node*, m_ironBarNode2);
    HVR_BIND_MEMBER("m_foodBarNode2", engine::Node*, m_foodBarNode2);
    HVR_BIND_MEMBER("m_woodIcon_2", engine::Sprite*, m_woodIcon_2);
    HVR_BIND_MEMBER("m_stoneIcon_2", engine::Sprite*, m_stoneIcon_2);
    HVR_BIND_MEMBER("m_ironIcon_2", engine::Sprite*, m_ironIcon_2);
    HVR_BIND_MEMBER("m_foodIcon_2", engine::Sprite*, m_foodIcon_2);
    HVR_BIND_MEMBER("m_wood_2", engine::Label*, m_wood_2);
    HVR_BIND_MEMBER("m_labelStone_2", engine::Label*, m_labelStone_2);
    HVR_BIND_MEMBER("m_labelIron_2", engine::Label*, m_labelIron_2);
    HVR_BIND_MEMBER("m_food_2", engine::Label*, m_food_2);
    HVR_BIND_MEMBER("m_woodbg", engine::Sprite*, m_woodbg);
    HVR_BIND_MEMBER("m_ironbg", engine::Sprite*, m_ironbg);
    HVR_BIND_MEMBER("m_foodbg", engine::Sprite*, m_foodbg);
    HVR_BIND_MEMBER("m_rightResBg", engine::Scale9Sprite*, m_rightResBg);
    HVR_BIND_MEMBER("m_woodNode", engine::Node*, m_woodNode);
    HVR_BIND_MEMBER("m_stoneNode", engine::Node*, m_stoneNode);
    HVR_BIND_MEMBER("m_ironNode", engine::Node*, m_ironNode);
    HVR_BIND_MEMBER("m_foodNode", engine::Node*, m_foodNode);
    HVR_BIND_MEMBER("m_moneyNode", engine::Node*, m_moneyNode);
    HVR_BIND_MEMBER("m_goldBarNode", engine::Node*, m_goldBarNode);
    HVR_BIND_MEMBER("m_gold_node", engine::Node*, m_gold_node);
    HVR_BIND_MEMBER("m_goldIcon2", engine::Sprite*, m_goldIcon2);
    HVR_BIND_MEMBER("m_labelGold2", engine::Label*, m_labelGold2);
    HVR_BIND_MEMBER("m_goldNewNode", engine::Node*, m_goldNewNode);
    HVR_BIND_MEMBER("m_nodeGoldIcon", engine::Node*, m_nodeGoldIcon);
    HVR_BIND_MEMBER("m_nodeGoldIconTouch", engine::Node*, m_nodeGoldIconTouch);
    HVR_BIND_MEMBER("m_labelGold", engine::Label*, m_labelGold);
    HVR_BIND_MEMBER("m_uiTitle", engine::Node*, m_uiTitle);
    HVR_BIND_MEMBER("m_uiTitleBg", engine::Sprite*, m_uiTitleBg);
    HVR_BIND_MEMBER("m_uiTitle_res", engine::Node*, m_uiTitle_res);
    HVR_BIND_MEMBER("m_popupTitleName", HVRLabel*, m_popupTitleName);
    HVR_BIND_MEMBER("m_popupReturnBtn", engine::ControlButton*, m_popupReturnBtn);
    HVR_BIND_MEMBER("m_popupReturnBtn1", engine::ControlButton*, m_popupReturnBtn1);
    HVR_BIND_MEMBER("m_closeBtn", engine::ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_mainControlNode", engine::Node*, m_mainControlNode);
    HVR_BIND_MEMBER("m_homeBack", engine::Node*, m_homeBack);
    HVR_BIND_MEMBER("m_homeBackSpr", engine::Sprite*, m_homeBackSpr);
    HVR_BIND_MEMBER("m_homeBackBtnTitle", engine::Label*, m_homeBackBtnTitle);
    HVR_BIND_MEMBER("m_home_tip", engine::Sprite*, m_home_tip);
    HVR_BIND_MEMBER("m_home_back_tip", engine::Sprite*, m_home_back_tip);
    HVR_BIND_MEMBER("m_goHomeBtn", engine::Sprite*, m_goHomeBtn);
    HVR_BIND_MEMBER("m_world", engine::Node*, m_world);
    HVR_BIND_MEMBER("m_worldBtnTitle", engine::Label*, m_worldBtnTitle);
    HVR_BIND_MEMBER("m_alliance", engine::Sprite*, m_alliance);
    HVR_BIND_MEMBER("m_allianceBG", engine::Sprite*, m_allianceBG);
    HVR_BIND_MEMBER("m_allianceBtnTitle", engine::Label*, m_allianceBtnTitle);
    HVR_BIND_MEMBER("m_allianceAni", engine::Node*, m_allianceAni);
    HVR_BIND_MEMBER("m_allianceKuang", engine::Node*, m_allianceKuang);
    HVR_BIND_MEMBER("m_helpNumNode", engine::Node*, m_helpNumNode);
    HVR_BIND_MEMBER("m_helpNumTxt", HVRLabel*, m_helpNumTxt);
    HVR_BIND_MEMBER("m_helpNumText", HVRLabel*, m_helpNumText);
    HVR_BIND_MEMBER("m_allianceHelpAll", engine::Node*, m_allianceHelpAll);
    HVR_BIND_MEMBER("m_store", engine::Sprite*, m_store);
    HVR_BIND_MEMBER("m_storeBG", engine::Sprite*, m_storeBG);
    HVR_BIND_MEMBER("m_storeBtnLabel", engine::Label*, m_storeBtnLabel);
    HVR_BIND_MEMBER("m_bagNode", engine::Node*, m_bagNode);
    HVR_BIND_MEMBER("m_taskNode", engine::Node*, m_taskNode);
    HVR_BIND_MEMBER("m_taskBtnLabel", engine::Label*, m_taskBtnLabel);
    HVR_BIND_MEMBER("m_skillNode", engine::Node*, m_skillNode);
    HVR_BIND_MEMBER("m_skillBtnLabel", engine::Label*, m_skillBtnLabel);
    HVR_BIND_MEMBER("m_mailNode", engine::Node*, m_mailNode);
    HVR_BIND_MEMBER("m_mailBtnLabel", engine::Label*, m_mailBtnLabel);
    HVR_BIND_MEMBER("m_mailBG", engine::Sprite*, m_mailBG);
    HVR_BIND_MEMBER("m_mailBtnTimes", HVRLabel*, m_mailBtnTimes);
    HVR_BIND_MEMBER("m_configSet", engine::Sprite*, m_configSet);
    HVR_BIND_MEMBER("m_configNode", engine::Node*, m_configNode);
    HVR_BIND_MEMBER("m_configSetBtnTitle", HVRLabel*, m_configSetBtnTitle);
    HVR_BIND_MEMBER("m_achievementBtn", engine::ControlButton*, m_achievementBtn);
    HVR_BIND_MEMBER("m_achNode", engine::Node*, m_achNode);
    HVR_BIND_MEMBER("m_achNum", HVRLabel*, m_achNum);
    HVR_BIND_MEMBER("m_achNumBg", engine::Node*, m_achNumBg);
    // Not the same as m_guideHand: this one is a node of the layout shown and hidden with the main
    // controls, the other is the animation that onEnter creates.
    HVR_BIND_MEMBER("m_gudieHand", engine::Node*, m_gudieHand);
    HVR_BIND_MEMBER("m_UIQuestNode", engine::Node*, m_UIQuestNode);
    HVR_BIND_MEMBER("m_quest", engine::Node*, m_quest);
    HVR_BIND_MEMBER("m_questBG", engine::Node*, m_questBG);
    HVR_BIND_MEMBER("m_questIcon", engine::Node*, m_questIcon);
    HVR_BIND_MEMBER("m_questRecSpr", engine::Node*, m_questRecSpr);
    HVR_BIND_MEMBER("m_questContextBG", engine::Scale9Sprite*, m_questContextBG);
    HVR_BIND_MEMBER("m_questContextBG1", engine::Scale9Sprite*, m_questContextBG1);
    HVR_BIND_MEMBER("m_questRecNode", engine::Node*, m_questRecNode);
    HVR_BIND_MEMBER("m_questTipNpcNode", engine::Node*, m_questTipNpcNode);
    HVR_BIND_MEMBER("m_questTipNode", engine::Node*, m_questTipNode);
    HVR_BIND_MEMBER("m_questTipBG", engine::Sprite*, m_questTipBG);
    HVR_BIND_MEMBER("m_questTipNum", HVRLabel*, m_questTipNum);
    HVR_BIND_MEMBER("m_questNameNode", engine::Node*, m_questNameNode);
    HVR_BIND_MEMBER("m_questGoldNode", engine::Node*, m_questGoldNode);
    HVR_BIND_MEMBER("m_questAnimNode", engine::Node*, m_questAnimNode);
    HVR_BIND_MEMBER("m_questClickSpr", engine::Sprite*, m_questClickSpr);
    HVR_BIND_MEMBER("m_tanHaoIcon", engine::Sprite*, m_tanHaoIcon);
    HVR_BIND_MEMBER("m_canGet", engine::Node*, m_canGet);
    HVR_BIND_MEMBER("m_bigKuang", engine::Scale9Sprite*, m_bigKuang);
    HVR_BIND_MEMBER("m_textPoint", engine::Label*, m_textPoint);
    HVR_BIND_MEMBER("m_worklab", engine::Sprite*, m_worklab);
    HVR_BIND_MEMBER("m_worklab2", engine::Sprite*, m_worklab2);
    HVR_BIND_MEMBER("m_chatBG", engine::Node*, m_chatBG);
    HVR_BIND_MEMBER("m_messageText", engine::Label*, m_messageText);
    HVR_BIND_MEMBER("m_chatVip", HVRLabelBMFont*, m_chatVip);
    HVR_BIND_MEMBER("m_chaticon", engine::Sprite*, m_chaticon);
    HVR_BIND_MEMBER("m_chatNewAlert", engine::Sprite*, m_chatNewAlert);
    HVR_BIND_MEMBER("m_countryIcon", engine::Node*, m_countryIcon);
    HVR_BIND_MEMBER("m_allianceIcon", engine::Node*, m_allianceIcon);
    HVR_BIND_MEMBER("m_buildNode", engine::Node*, m_buildNode);
    HVR_BIND_MEMBER("m_queueNode", engine::Node*, m_queueNode);
    HVR_BIND_MEMBER("m_queueCell", engine::Node*, m_queueCell);
    HVR_BIND_MEMBER("m_expansionNode", engine::Node*, m_expansionNode);
    HVR_BIND_MEMBER("m_lbExpansion", HVRLabel*, m_lbExpansion);
    HVR_BIND_MEMBER("m_cdExpansion", engine::ControlButton*, m_cdExpansion);
    HVR_BIND_MEMBER("m_sprExpansion", engine::Sprite*, m_sprExpansion);
    HVR_BIND_MEMBER("m_sprPack", engine::Sprite*, m_sprPack);
    HVR_BIND_MEMBER("m_cdBG", engine::Scale9Sprite*, m_cdBG);
    HVR_BIND_MEMBER("m_armyCDContainer", engine::Node*, m_armyCDContainer);
    HVR_BIND_MEMBER("m_worldUINode", engine::Node*, m_worldUINode);
    HVR_BIND_MEMBER("m_tileCoordinateNode", engine::Node*, m_tileCoordinateNode);
    HVR_BIND_MEMBER("m_coordBG", engine::Sprite*, m_coordBG);
    HVR_BIND_MEMBER("m_xCoordLabel", HVRLabel*, m_xCoordLabel);
    HVR_BIND_MEMBER("m_yCoordLabel", HVRLabel*, m_yCoordLabel);
    HVR_BIND_MEMBER("m_zCoordLabel", HVRLabel*, m_zCoordLabel);
    HVR_BIND_MEMBER("m_xCoordText", HVRLabel*, m_xCoordText);
    HVR_BIND_MEMBER("m_yCoordText", HVRLabel*, m_yCoordText);
    HVR_BIND_MEMBER("m_zCoordText", HVRLabel*, m_zCoordText);
    HVR_BIND_MEMBER("m_findIcon", engine::ControlButton*, m_findIcon);
    HVR_BIND_MEMBER("m_faveNode", engine::Node*, m_faveNode);
    HVR_BIND_MEMBER("m_faveBG", engine::Sprite*, m_faveBG);
    HVR_BIND_MEMBER("m_newFavoriteIcon", engine::Sprite*, m_newFavoriteIcon);
    HVR_BIND_MEMBER("m_miniBG", engine::Sprite*, m_miniBG);
    HVR_BIND_MEMBER("m_miniNode", engine::Node*, m_miniNode);
    HVR_BIND_MEMBER("m_serverNode", engine::Node*, m_serverNode);
    HVR_BIND_MEMBER("m_serverIdText", HVRLabel*, m_serverIdText);
    HVR_BIND_MEMBER("m_homeText", HVRLabel*, m_homeText);
    HVR_BIND_MEMBER("m_upNode", engine::Node*, m_upNode);
    HVR_BIND_MEMBER("m_fireNode", engine::Node*, m_fireNode);
    HVR_BIND_MEMBER("m_watchNode", engine::Node*, m_watchNode);
    HVR_BIND_MEMBER("m_showAttack", engine::Node*, m_showAttack);
    HVR_BIND_MEMBER("m_kingsGiftNode", engine::Node*, m_kingsGiftNode);
    HVR_BIND_MEMBER("m_giftNode1", engine::Node*, m_giftNode1);
    HVR_BIND_MEMBER("m_giftNode2", engine::Node*, m_giftNode2);
    HVR_BIND_MEMBER("m_limitActNode", engine::Node*, m_limitActNode);
    HVR_BIND_MEMBER("m_rechargeNode", engine::Node*, m_rechargeNode);
    HVR_BIND_MEMBER("m_repayNode", engine::Node*, m_repayNode);
    HVR_BIND_MEMBER("m_collectNode", engine::Node*, m_collectNode);
    HVR_BIND_MEMBER("m_onlineRewardNode", engine::Node*, m_onlineRewardNode);
    HVR_BIND_MEMBER("m_onlineReward0", engine::Sprite*, m_onlineReward0);
    HVR_BIND_MEMBER("m_onlineReward1", engine::Sprite*, m_onlineReward1);
    HVR_BIND_MEMBER("m_onlineLebal", HVRLabel*, m_onlineLebal);
    HVR_BIND_MEMBER("m_qiantingNode", engine::Node*, m_qiantingNode);
    HVR_BIND_MEMBER("m_qiantingIcon", engine::Sprite*, m_qiantingIcon);
    HVR_BIND_MEMBER("m_qiantingLabel", HVRLabel*, m_qiantingLabel);
    HVR_BIND_MEMBER("m_DailyActivitiesNode", engine::Node*, m_DailyActivitiesNode);
    HVR_BIND_MEMBER("m_foreGuideNode", engine::Node*, m_foreGuideNode);
    HVR_BIND_MEMBER("m_foreGuideSpr", engine::Sprite*, m_foreGuideSpr);
    HVR_BIND_MEMBER("m_foreGuideEffectSpr", engine::Sprite*, m_foreGuideEffectSpr);
    HVR_BIND_MEMBER("m_foreGuideParNode", engine::Node*, m_foreGuideParNode);
    HVR_BIND_MEMBER("m_newuserHelpNode", engine::Node*, m_newuserHelpNode);
    HVR_BIND_MEMBER("m_newuserHelpBG", engine::Sprite*, m_newuserHelpBG);
    HVR_BIND_MEMBER("m_kefuHelpBG", engine::Sprite*, m_kefuHelpBG);
    HVR_BIND_MEMBER("m_kefuHelpWarn", engine::Sprite*, m_kefuHelpWarn);
    HVR_BIND_MEMBER("m_telepIcon", engine::Sprite*, m_telepIcon);
    HVR_BIND_MEMBER("m_wuqi", engine::Sprite*, m_wuqi);
    HVR_BIND_MEMBER("m_frameEffNode", engine::Node*, m_frameEffNode);
    HVR_BIND_MEMBER("m_EquipBagBtn", engine::ControlButton*, m_EquipBagBtn);
    HVR_BIND_MEMBER("m_EquipCrtBtn", engine::ControlButton*, m_EquipCrtBtn);
    HVR_BIND_MEMBER("m_EquipBagNode", engine::Node*, m_EquipBagNode);
    HVR_BIND_MEMBER("m_EquipCrtNode", engine::Node*, m_EquipCrtNode);
    HVR_BIND_MEMBER("m_equmDes", HVRLabel*, m_equmDes);
    HVR_BIND_MEMBER("m_equmIcon", engine::Node*, m_equmIcon);
    HVR_BIND_MEMBER("m_equmTip", engine::Node*, m_equmTip);
    HVR_BIND_MEMBER("m_gotoInstallBtn", engine::ControlButton*, m_gotoInstallBtn);
    HVR_BIND_MEMBER("m_mailBtnsNode", engine::Node*, m_mailBtnsNode);
    HVR_BIND_MEMBER("m_delMailNode", engine::Node*, m_delMailNode);
    HVR_BIND_MEMBER("m_cancelDelMailNode", engine::Node*, m_cancelDelMailNode);
    HVR_BIND_MEMBER("m_cancelDelMailBtn", engine::ControlButton*, m_cancelDelMailBtn);
    HVR_BIND_MEMBER("m_delMailOpBtn", engine::ControlButton*, m_delMailOpBtn);
    HVR_BIND_MEMBER("m_mailBGNode3", engine::Node*, m_mailBGNode3);
    HVR_BIND_MEMBER("m_mailBGFlag2", engine::Sprite*, m_mailBGFlag2);
    HVR_BIND_MEMBER("m_googleNode", engine::Node*, m_googleNode);
    HVR_BIND_MEMBER("m_googleSprite", engine::Sprite*, m_googleSprite);
    HVR_BIND_MEMBER("m_googleJiantou", engine::Sprite*, m_googleJiantou);
    HVR_BIND_MEMBER("m_googleSubNode", engine::Node*, m_googleSubNode);
    HVR_BIND_MEMBER("m_google_sign", engine::Label*, m_google_sign);
    HVR_BIND_MEMBER("m_google_signIn", engine::Label*, m_google_signIn);
    HVR_BIND_MEMBER("m_achievements", engine::Label*, m_achievements);
    HVR_BIND_MEMBER("m_leaderboards", engine::Label*, m_leaderboards);
    HVR_BIND_MEMBER("m_google_label1", engine::Label*, m_google_label1);
    HVR_BIND_MEMBER("m_google_label2", engine::Label*, m_google_label2);
    HVR_BIND_MEMBER("m_google_label3", engine::Label*, m_google_label3);
    HVR_BIND_MEMBER("m_googlePlayNode", engine::Node*, m_googlePlayNode);
    HVR_BIND_MEMBER("m_invite", engine::Label*, m_invite);
    HVR_BIND_MEMBER("m_title", engine::Label*, m_title);
    HVR_BIND_MEMBER("m_tomic", engine::Label*, m_tomic);
    HVR_BIND_MEMBER("m_kuangbg", engine::Node*, m_kuangbg);
    HVR_BIND_MEMBER("m_kuangnode", engine::Node*, m_kuangnode);
    HVR_BIND_MEMBER("m_moveNode", engine::Node*, m_moveNode);
    HVR_BIND_MEMBER("m_MoveBuildMsgNode", engine::Node*, m_MoveBuildMsgNode);
    HVR_BIND_MEMBER("m_moveBuildLabel", HVRLabel*, m_moveBuildLabel);
    HVR_BIND_MEMBER("m_closeNodeBtn", engine::ControlButton*, m_closeNodeBtn);
    return false;
}

// Fills the screen again from the shared data, using the same steps as the end of init plus the
// march rows. It builds no nodes of the frame itself, so it can run repeatedly; it serves both the
// init-finish notice and refreshHVRGameUI.
void HVRGameUI::refreshInit(Ref*) {
    ++m_refreshInits;
    showResBar();
    updateResStatus();
    setUserData();
    onQuestStateUpdate(nullptr);
    updateMailNum(nullptr);
    updateHelpData(nullptr);
    onAddQueue(nullptr);
}

void HVRGameUI::refreshHVRGameUI() {
    // Skips the refresh while the host's chat is showing. onCreateCropSceneUI makes the same test
    // for itself, since notices can reach it without passing through here.
    if (hostChatShowing()) return;
    refreshInit(nullptr);
}

// Serves both the add and the remove notice. One handler is enough because the rows are compared
// with the complete list of running marches rather than changed by one.
void HVRGameUI::onAddQueue(Ref*) { onCreateCropSceneUI(); }

// Brings the march rows in line with the running queues. Existing rows are sorted into kept and
// gone, the kept ones are refreshed and moved, new ones are created, and last the background and
// the expand button are fitted to the number of marches. Keeping rows avoids rebuilding them on
// each notice.
void HVRGameUI::onCreateCropSceneUI() {
    ++m_cropSceneUIs;
    if (hostChatShowing() || !m_queueCell) return;
    // Holds plain pointers to the queue records, which are used within this call and not stored. A
    // row is created from the key, qid and type instead of the pointer, and is recognised by those
    // three later.
    const std::vector<const HVRQueueInfo*> running = collectMarchQueues();
    // The visible expansion sprite means the list is collapsed, so the state lives in the sprite
    // and not in a separate flag. onCDExpansion flips the sprite before it calls this method.
    const bool expanded = !shown(m_sprExpansion.get());
    const int count = static_cast<int>(running.size());
    const int rows = marchRowsShown(count, expanded);
    // The rows of marches still listed are kept and made current; every other child goes.
    std::vector<HVRSafeObject<HVRMarchQueueNode>> kept;
    // Rows to drop are collected first and removed after the loop, because removing a child inside
    // it would change the list being walked.
    std::vector<Node*> gone;
    for (Node* child : m_queueCell->getChildren()) {
        auto* row = dynamic_cast<HVRMarchQueueNode*>(child);
        bool listed = false;
        for (int i = 0; row && !listed && i < rows; ++i) {
            const HVRQueueInfo* queue = running[static_cast<size_t>(i)];
            listed = row->isRowOf(queue->getKey(), queue->qid, queue->type);
        }
        if (listed)
            kept.emplace_back(row);
        else
            gone.push_back(child);
    }
    // The second argument asks for cleanup as well, so actions and timers of the removed row stop
    // with it.
    for (Node* child : gone) m_queueCell->removeChild(child, true);
    float y = 0;
    for (int i = 0; i < rows; ++i) {
        const HVRQueueInfo* queue = running[static_cast<size_t>(i)];
        HVRMarchQueueNode* row = nullptr;
        for (auto& candidate : kept)
            if (candidate && candidate->isRowOf(queue->getKey(), queue->qid, queue->type)) {
                row = candidate.get();
                // Emptying the slot marks the row as used. What is still in kept after the loop is
                // a second row for a queue already placed, and the loop further down removes it.
                candidate = nullptr;
                break;
            }
        if (row) {
            row->refreshRow();
        } else {
            row = HVRMarchQueueNode::create(queue->getKey(), queue->qid, queue->type, false);
            // When a row cannot be made the loop goes on without lowering y, so the next row takes
            // the place and no gap appears.
            if (!row) continue;
            m_queueCell->addChild(row, static_cast<int>(y));
        }
        row->setTag(queue->qid);
        row->setPosition(0, y);
        // The drawing order follows the position: rows get z orders 0, then minus one row height,
        // then minus two, so an upper row is drawn over the one below it. A kept row may have
        // moved up or down in the list, and it is reordered only when its value really differs.
        if (row->getLocalZOrder() != static_cast<int>(y)) m_queueCell->reorderChild(row, static_cast<int>(y));
        y -= kMarchRowHeight;
    }
    // A second row of one queue is not kept.
    for (auto& extra : kept)
        if (extra) m_queueCell->removeChild(extra.get(), true);
    const float width = m_cdBG ? m_cdBG->getContentSize().width : 0;
    // With no marches, the background and the button both go. This check comes after the row loop,
    // so old rows have already been removed when it returns.
    if (count == 0) {
        setShown(m_cdBG.get(), false);
        setShown(m_expansionNode.get(), false);
        return;
    }
    setShown(m_cdBG.get(), true);
    // One or two marches fit without expanding: the button is hidden and the background is one or
    // two row heights tall. The width is taken from the present size, so only the height changes.
    if (count <= 2) {
        setShown(m_expansionNode.get(), false);
        if (m_cdBG) m_cdBG->setContentSize(Size(width, static_cast<float>(count * kMarchRowHeight)));
        return;
    }
    setShown(m_expansionNode.get(), true);
    if (m_cdBG) m_cdBG->setContentSize(Size(width, static_cast<float>(marchRowsShown(count, expanded) * kMarchRowHeight)));
    setString(m_lbExpansion.get(), marchExpansionLabel(count, expanded));
    if (m_expansionNode) {
        // Collapsed, the button sits level with the background. Expanded, it moves down by one row
        // height for each march beyond two: with 5 marches that is 3 * kMarchRowHeight lower.
        const float backgroundY = m_cdBG ? m_cdBG->getPositionY() : 0;
        m_expansionNode->setPositionY(expanded ? backgroundY - static_cast<float>((count - 2) * kMarchRowHeight)
                                               : backgroundY);
    }
}

// A particle batch draws with one texture, so particles are grouped by texture name. The search
// starts at the newest batch and takes the first that matches; otherwise a new batch is made from
// this particle and remembered. A null particle, or a batch that cannot be made, is passed over
// without effect.
void HVRGameUI::addParticleToBatch(ParticleSystemQuad* particle) {
    if (!particle) return;
    const std::string textureName = HVRParticleController::textureOf(particle);
    for (auto it = m_particleBatches.rbegin(); it != m_particleBatches.rend(); ++it) {
        if (*it && (*it)->getTextureName() == textureName) {
            (*it)->addChild(particle);
            return;
        }
    }
    ParticleBatchNode* batch = HVRParticleController::createParticleBatch(particle);
    if (!batch) return;
    // The batch goes under m_questRecNode when that is bound. It is remembered either way, so
    // later particles with the same texture still find it.
    if (m_questRecNode) m_questRecNode->addChild(batch);
    batch->addChild(particle);
    m_particleBatches.push_back(batch);
}

// Frames.

void HVRGameUI::setPopupTitleName(const std::string& title) {
    // Keeps the text apart from the label, so the current title is known even when the layout has
    // no title label.
    m_popupTitleText = title;
    setString(m_popupTitleName.get(), title);
}

// Switches the title area by showing or hiding its HVRModelLayerColor children. The other
// children, such as labels and buttons, are left as they are.
void HVRGameUI::setTitleAreaTouchEnable(bool enable) {
    if (!m_uiTitle) return;
    for (Node* child : m_uiTitle->getChildren())
        if (dynamic_cast<HVRModelLayerColor*>(child)) child->setVisible(enable);
}

void HVRGameUI::hideReturnBtn() {
    // Does not change the button itself. The title area's layers follow the return button's
    // visibility, and are then switched off if the new gold node shows. That second test must come
    // second, as it overrides the first.
    setTitleAreaTouchEnable(shown(m_popupReturnBtn.get()));
    if (shown(m_goldNewNode.get())) setTitleAreaTouchEnable(false);
}

void HVRGameUI::showCloseBtn(bool show) { setShown(m_closeBtn.get(), show); }

void HVRGameUI::setFavoriteIconVisible(bool visible) { setShown(m_newFavoriteIcon.get(), visible); }

// Sets the frame for one popup mode in three stages: a common start that hides the city extras and
// shows the title parts, a branch for the mode, and a closing part for all modes. The closing part
// can override the branch. A mode with no branch, such as 13, gets the first and last stages.
void HVRGameUI::showPopupView(int mode) {
    m_popupFrameMode = mode;
    for (Node* node : Nodes{m_wuqi.get(), m_kefuHelpBG.get(), m_onlineRewardNode.get(), m_newuserHelpNode.get(),
                       m_EquipCrtNode.get(), m_EquipBagNode.get()})
        setShown(node, false);
    for (Node* node : Nodes{m_powerAndBgNode.get(), m_otherPartNode.get(), m_UserNode.get(), m_uiTitle.get(),
                       m_gold_node.get(), m_uiTitleBg.get()})
        setShown(node, true);
    setTestFBNodeVisible(false);
    setLotteryNodeVisible(false);
    resetRepayActivity(false);
    resetDailyActivity(false);
    const bool city = currentSceneId() == HVRSceneController::kCitySceneId;
    if (mode == 0 || mode == 3 || mode == 4 || (mode >= 6 && mode <= 12)) {
        setShown(m_UserNode.get(), false);
        // Modes 6, 7 and 8 go without the title name. The other modes of this branch show it, for
        // example 0, 3, 9 and 12.
        setShown(m_popupTitleName.get(), mode < 6 || mode > 8);
        switch (mode) {
        case 6: setShown(m_uiTitle_res.get(), true); break;
        case 7:
            setShown(m_uiTitle_res.get(), false);
            setShown(m_uiTitle.get(), false);
            break;
        case 8:
            // The bare variant: resources, title background and gold are all hidden, although the
            // common start above has just shown the last two. The title node itself stays, unlike
            // in mode 7.
            for (Node* node : Nodes{m_uiTitle_res.get(), m_uiTitleBg.get(), m_gold_node.get()}) setShown(node, false);
            break;
        case 10:
            setShown(m_uiTitle_res.get(), false);
            setShown(m_EquipBagNode.get(), true);
            break;
        case 11:
            setShown(m_uiTitle_res.get(), false);
            setShown(m_EquipCrtNode.get(), true);
            break;
        default: setShown(m_uiTitle_res.get(), false); break;
        }
        for (Node* node : Nodes{m_queueNode.get(), m_UIQuestNode.get(), m_buildNode.get(), m_mainControlNode.get(),
                           m_gudieHand.get(), m_faveNode.get(), m_miniNode.get()})
            setShown(node, false);
        setGoogleNodeVisible(false);
        showNode(false, m_fireNode.get());
        setShown(m_homeBack.get(), city);
        setShown(m_world.get(), !city);
        if (!city) setShown(m_worldUINode.get(), false);
    } else if (mode == 1) {
        setShown(m_uiTitle.get(), true);
        setShown(m_popupTitleName.get(), false);
        setShown(m_uiTitle_res.get(), true);
        setShown(m_gold_node.get(), true);
        for (Node* node : Nodes{m_UserNode.get(), m_powerAndBgNode.get(), m_buildNode.get(), m_queueNode.get(),
                           m_UIQuestNode.get(), m_faveNode.get(), m_miniNode.get(), m_gudieHand.get(),
                           m_mainControlNode.get(), m_googleNode.get()})
            setShown(node, false);
    } else if (mode == 2) {
        for (Node* node : Nodes{m_uiTitle.get(), m_UserNode.get(), m_buildNode.get(), m_queueNode.get()})
            setShown(node, false);
        // May show the quest and build nodes according to level and settings. The build node
        // hidden just above can therefore come back here, so this call has to follow that loop.
        CheckGuideUIShow();
        setShown(m_mainControlNode.get(), true);
        setShown(m_gudieHand.get(), true);
        for (Node* node : Nodes{m_faveNode.get(), m_miniNode.get(), m_googleNode.get()}) setShown(node, false);
        setShown(m_homeBack.get(), !city);
        setShown(m_world.get(), city);
    } else if (mode == 5) {
        for (Node* node : Nodes{m_uiTitle.get(), m_UserNode.get(), m_queueNode.get(), m_UIQuestNode.get(),
                           m_buildNode.get(), m_mainControlNode.get(), m_gudieHand.get(), m_faveNode.get(),
                           m_miniNode.get(), m_homeBack.get(), m_googleNode.get(), m_world.get(),
                           m_worldUINode.get()})
            setShown(node, false);
    }
    // Hidden for every mode, then switched on again below for the modes that need them: the mail
    // buttons in mode 3 and the Google Play node in mode 9.
    for (Node* node : Nodes{m_goldNewNode.get(), m_mailBtnsNode.get(), m_googlePlayNode.get()}) setShown(node, false);
    if (mode == 4 || mode == 6 || mode == 7) setShown(m_gold_node.get(), true);
    if (mode == 3) {
        setShown(m_gold_node.get(), false);
        setShown(m_mailBtnsNode.get(), true);
        // The delete state and the buttons have to agree: the mail list opens with deleting off,
        // so the delete node is shown and the cancel node hidden.
        HVRMailController::getInstance()->mailDelState = false;
        setShown(m_delMailNode.get(), true);
        setShown(m_cancelDelMailNode.get(), false);
    }
    // Mode 9 shows the Google Play node only when the publish region is "market_global"; elsewhere
    // it stays hidden.
    if (mode == 9) setShown(m_googlePlayNode.get(), HVRGlobalData::shared()->publishRegion == "market_global");
    setActivityStatus();
    // Runs once the final visibility is settled, because it reads the return button and the new
    // gold node. The line after it has the last word and switches the title layers off whenever
    // the gold node shows.
    hideReturnBtn();
    if (shown(m_gold_node.get())) setTitleAreaTouchEnable(false);
}

// Rebuilds the frame for the current scene from a fixed baseline, so nothing depends on which
// scene or popup came before. The baseline fits a scene without special needs, and the switch
// below applies what differs. A scene number without a case keeps the baseline.
void HVRGameUI::onSceneChanged(Ref*) {
    const int scene = currentSceneId();
    const float height = Director::getInstance()->getWinSize().height;
    setVisible(true);
    setShown(m_UserNode.get(), true);
    setShown(m_wuqi.get(), false);
    for (Node* node : Nodes{m_otherPartNode.get(), m_goldNewNode.get(), m_powerAndBgNode.get()}) setShown(node, true);
    setShown(m_uiTitle.get(), false);
    CheckGuideUIShow();
    setShown(m_homeBack.get(), false);
    setShown(m_homeBackBtnTitle.get(), false);
    setShown(m_world.get(), true);
    setGoogleNodeVisible(true);
    setShown(m_worldBtnTitle.get(), true);
    setShown(m_queueNode.get(), false);
    // March rows belong to the world scene, so elsewhere they are removed together with their
    // background and button. onCreateCropSceneUI creates them again from the running queues when
    // it next runs.
    if (scene != HVRSceneController::kWorldSceneId) {
        if (m_queueCell) m_queueCell->removeAllChildren();
        setShown(m_cdBG.get(), false);
        setShown(m_expansionNode.get(), false);
    }
    // Default place of the queue list, 189 below the top edge. The world scenes raise it to 125
    // below: at a window height of 1000 that is y 811 here and 875 there.
    if (m_queueNode) m_queueNode->setPosition(0, height - 189);
    setShown(m_worldUINode.get(), false);
    for (Node* node : Nodes{m_mainControlNode.get(), m_gudieHand.get(), m_popupTitleName.get()}) setShown(node, true);
    for (Node* node : Nodes{m_faveNode.get(), m_miniNode.get(), m_newuserHelpNode.get(), m_kefuHelpBG.get(),
                       m_onlineRewardNode.get()})
        setShown(node, false);
    setLotteryNodeVisible(false);
    setTestFBNodeVisible(false);
    resetRepayActivity(false);
    resetDailyActivity(false);
    showNode(false, m_foreGuideNode.get());
    switch (scene) {
    case HVRSceneController::kCitySceneId: frameOwnCity(height); break;
    case 3: case 4: case 5: case 7: case 8: case 9: setShown(m_homeBack.get(), true); break;
    // Keeps little more than the way back: player bar, gold, main controls, quest and queue are
    // hidden, and the home button is shown.
    case HVRSceneController::kBattleSceneId:
        for (Node* node : Nodes{m_UserNode.get(), m_goldNewNode.get(), m_mainControlNode.get(), m_gudieHand.get(),
                           m_UIQuestNode.get(), m_queueNode.get()})
            setShown(node, false);
        setShown(m_homeBack.get(), true);
        break;
    case HVRSceneController::kVisitSceneId:
        setShown(m_world.get(), false);
        setShown(m_worldBtnTitle.get(), false);
        setShown(m_homeBack.get(), true);
        setShown(m_homeBackBtnTitle.get(), true);
        setGoogleNodeVisible(false);
        break;
    // The real world and the tutorial world share one frame. The favourites button and the record
    // of the visit apply to the real world alone, hence the two inner tests.
    case HVRSceneController::kWorldSceneId:
    case HVRSceneController::kTutorialWorldSceneId:
        if (scene == HVRSceneController::kWorldSceneId) {
            setShown(m_qiantingNode.get(), false);
            const HVRWorldSeam* world = HVRWorldSeam::current();
            // Without a current world, or while it shows the mini map, the favourites button is
            // hidden.
            setShown(m_faveNode.get(), world && !world->isMiniMapModel());
        }
        for (Node* node : Nodes{m_UserNode.get(), m_goldNewNode.get(), m_queueNode.get(), m_miniNode.get(),
                           m_worldUINode.get(), m_homeBack.get(), m_homeBackBtnTitle.get()})
            setShown(node, true);
        if (m_queueNode) m_queueNode->setPosition(0, height - 125);
        for (Node* node : Nodes{m_world.get(), m_worldBtnTitle.get(), m_UIQuestNode.get()}) setShown(node, false);
        setGoogleNodeVisible(false);
        if (scene == HVRSceneController::kWorldSceneId) markWorldVisit();
        break;
    // Lists its nodes one by one because the baseline has just shown several of them. The main
    // controls, the skill button and the home button are switched on after that loop.
    case HVRSceneController::kTitanSceneId:
        for (Node* node : Nodes{m_UserNode.get(), m_uiTitle.get(), m_goldNewNode.get(), m_worldUINode.get(),
                           m_UIQuestNode.get(), m_queueNode.get(), m_frameEffNode.get(), m_faveNode.get(),
                           m_miniNode.get(), m_kefuHelpBG.get(), m_newuserHelpNode.get(), m_MoveBuildMsgNode.get(),
                           m_gudieHand.get(), m_googleNode.get(), m_googleSubNode.get(), m_equmTip.get(),
                           m_foreGuideNode.get(), m_onlineRewardNode.get(), m_allianceHelpAll.get(),
                           m_kingsGiftNode.get(), m_watchNode.get(), m_limitActNode.get(), m_fireNode.get(),
                           m_world.get(), m_worldBtnTitle.get(), m_otherPartNode.get()})
            setShown(node, false);
        for (Node* node : Nodes{m_mainControlNode.get(), m_skillNode.get(), m_homeBack.get(), m_homeBackBtnTitle.get()})
            setShown(node, true);
        break;
    default: break;
    }
    // Runs after the switch so that the fire and watch nodes are judged anew for the scene just
    // entered. It goes through updateTime, so the result shows at once rather than at the next
    // one-second pass.
    showCityFireBtn(nullptr);
    hideReturnBtn();
    if (shown(m_gold_node.get())) setTitleAreaTouchEnable(false);
}


// Puts back what the baseline of onSceneChanged hid but the own city needs: the feedback and
// lottery nodes, both activities, the support mark, and the two rewards when canShowActBtn allows
// them.
void HVRGameUI::frameOwnCity(float height) {
    UserDefault* store = UserDefault::getInstance();
    const std::string helpKey = "isNewUserHelpOn_" + store->getStringForKey("game_uid", "");
    // The newcomer help needs a main city of level 9 or lower and no stored mark for this game
    // uid, so another account on the same device has a mark of its own. When isNewPlot gives 1 the
    // node is placed at half height but not made visible.
    if (mainCityLevel() <= 9 && !store->getBoolForKey(helpKey, false) && m_newuserHelpNode) {
        if (isNewPlot() != 1) m_newuserHelpNode->setVisible(true);
        m_newuserHelpNode->setPositionY(height / 2);
    }
    setTestFBNodeVisible(true);
    setLotteryNodeVisible(true);
    resetRepayActivity(true);
    resetDailyActivity(true);
    showKefuWarn(nullptr);
    setShown(m_onlineRewardNode.get(), canShowActBtn(1));
    setShown(m_qiantingNode.get(), canShowActBtn(2));
    updateForeGuide();
}

// Marks a player's first visit to the world under a key made from the uid, outside the tutorial.
// The stored 1 keeps the confirm sound from playing on later visits.
void HVRGameUI::markWorldVisit() {
    UserDefault* store = UserDefault::getInstance();
    const std::string key = HVRGlobalData::shared()->playerInfo.uid + "isFirstPop";
    if (!HVRGuideController::getInstance()->isInTutorial() && store->getIntegerForKey(key, 0) == 0) {
        playConfirm();
        store->setIntegerForKey(key, 1);
        store->flush();
    }
    HVRWorldController* world = HVRWorldController::getInstance();
    // A pending reset is applied after the check above, so it works on the next visit and not this
    // one. If the key was 0 on arrival, it goes to 1 and then back to 0 here, and the following
    // visit counts as first again. The flag is cleared, so one request resets once.
    if (world->resetFirstPop) {
        store->setIntegerForKey(key, 0);
        store->flush();
        world->resetFirstPop = false;
    }
}
// Decides on the quest and build nodes together. At main city level 1 or lower both are hidden.
// Above it the build node shows, while the quest node also needs the task tips switched on, which
// is the default, and nothing stored under "hideQuestGuide". While m_guideUIEnabled is false both
// nodes keep their state.
void HVRGameUI::CheckGuideUIShow() {
    ++m_guideUIChecks;
    if (!m_guideUIEnabled) return;
    const bool opened = mainCityLevel() > 1;
    setShown(m_UIQuestNode.get(), opened);
    setShown(m_buildNode.get(), opened);
    if (!opened) return;
    UserDefault* store = UserDefault::getInstance();
    setShown(m_UIQuestNode.get(),
               store->getBoolForKey("TASK_TIPS_ON", true) && store->getStringForKey("hideQuestGuide", "").empty());
}

void HVRGameUI::showUIQuestNode(bool show) {
    // Set before anything else, because CheckGuideUIShow returns at once while the flag is false.
    // When showing, the check runs only if the build node is visible, so the quest node does not
    // appear in a frame that has put the build node away.
    m_guideUIEnabled = show;
    if (!show) {
        setShown(m_UIQuestNode.get(), false);
        return;
    }
    if (shown(m_buildNode.get())) CheckGuideUIShow();
}

// Swaps two arrangements: with show, the player node stands alone; without it, the other parts,
// the power node and what CheckGuideUIShow allows come back. The new gold node is hidden in both.
void HVRGameUI::showResourceBar(bool show) {
    setShown(m_UserNode.get(), show);
    setShown(m_otherPartNode.get(), !show);
    setShown(m_goldNewNode.get(), false);
    if (show) {
        setShown(m_buildNode.get(), false);
        setShown(m_powerAndBgNode.get(), false);
        return;
    }
    CheckGuideUIShow();
    // Has to follow CheckGuideUIShow, which may just have shown the quest node; in effect the call
    // above serves the build node alone.
    setShown(m_UIQuestNode.get(), false);
    setShown(m_powerAndBgNode.get(), true);
}

// Hides without noting what was visible, so there is no counterpart that restores it.
// onSceneChanged sets the frame anew from its baseline.
void HVRGameUI::UIHide() {
    for (Node* node : Nodes{m_UserNode.get(), m_goldNewNode.get(), m_mainControlNode.get(), m_gudieHand.get(),
                       m_uiTitle.get(), m_UIQuestNode.get(), m_queueNode.get()})
        setShown(node, false);
    setTestFBNodeVisible(false);
    setLotteryNodeVisible(false);
}

void HVRGameUI::UIMove(bool show) {
    // A repeated request for the present state is ignored; otherwise the bars would jump away and
    // slide in again.
    if (show == m_barsShown) return;
    setActivityStatus();
    // The nodes are put at their outer places at once in both directions: the top part 200 above
    // home, the controls 150 and the quest 220 below. Showing then slides them home in 0.3
    // seconds; hiding leaves them there without an animation. Counting from the recorded homes
    // keeps repeated calls from adding up.
    if (m_upNode) m_upNode->setPosition(m_upNodeHome + Vec2(0, 200));
    if (m_mainControlNode) m_mainControlNode->setPosition(m_mainControlHome - Vec2(0, 150));
    if (m_UIQuestNode) m_UIQuestNode->setPosition(m_questNodeHome - Vec2(0, 220));
    if (show) {
        if (m_upNode) m_upNode->runAction(MoveTo::create(0.3f, m_upNodeHome));
        if (m_mainControlNode) m_mainControlNode->runAction(MoveTo::create(0.3f, m_mainControlHome));
        if (m_UIQuestNode)
            m_UIQuestNode->runAction(
                Sequence::create({MoveTo::create(0.3f, m_questNodeHome), CallFunc::create([this] { questIconAction(); })}));
    }
    m_barsShown = show;
    updateAllianceInvites(nullptr);
}

// Arranges the coordinate bar for the player's own server or a foreign one. A foreign server also
// shows the z label, its text and the server node, so x and y are shifted to the right to make
// room.
void HVRGameUI::setSerchCoordState() {
    const bool home = HVRGlobalData::shared()->playerInfo.isInSelfServer();
    const float xs[] = {home ? -78.f : -22.f, home ? -38.f : 14.f, home ? 20.f : 76.f, home ? 58.f : 114.f};
    Node* nodes[] = {m_xCoordLabel.get(), m_xCoordText.get(), m_yCoordLabel.get(), m_yCoordText.get()};
    for (int i = 0; i < 4; ++i)
        if (nodes[i]) nodes[i]->setPositionX(xs[i]);
    // The search icon stands 50 to the left of the leftmost label: the x label at home, the z
    // label elsewhere. At home that gives -78 - 50 = -128. It reads the label's position, so it
    // must follow the loop that sets it.
    Node* left = home ? static_cast<Node*>(m_xCoordLabel.get()) : static_cast<Node*>(m_zCoordLabel.get());
    if (m_findIcon && left) m_findIcon->setPositionX(left->getPositionX() - 50);
    setShown(m_zCoordLabel.get(), !home);
    setShown(m_zCoordText.get(), !home);
    setShown(m_serverNode.get(), !home);
}

void HVRGameUI::setServerText(int serverId) {
    const HVRServerListInfo* server = HVRWorldController::getInstance()->getServerById(serverId);
    // Falls back to the number as text when the server list has no entry for the id, so the line
    // is not left empty.
    setString(m_serverIdText.get(), text("108762", server ? server->name : std::to_string(serverId)));
}

// Closes the current dialog in the way its type needs, and anything unnamed goes back one dialog.
// With no dialog open the casts all give null and the plain way back is taken. The general's and
// the mail window's branches return early, so they do not move the tutorial on; the other ways do
// so at the end.
void HVRGameUI::onPopupReturnClick(Ref*, Control::EventType) {
    playConfirm();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBaseDialog* current = dialogs->getCurrentDialog();
    if (auto* general = dynamic_cast<HVRGeneralInfoDlg*>(current)) {
        general->fadeOut();
        return;
    }
    if (dynamic_cast<MailPopUpView*>(current)) {
        dialogs->removeAllDialog();
        return;
    }
    if (auto* science = dynamic_cast<HVRScienceListDlg*>(current)) {
        science->playCloseAnimation();
    } else {
        // Posts the guide step while the task dialog is still the current one, before goBackDialog
        // changes that.
        if (dynamic_cast<HVRTaskDlg*>(current)) postGuide("AC_back");
        dialogs->goBackDialog(nullptr);
    }
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (guide->isInTutorial()) guide->next();
}

void HVRGameUI::onCloseBtnClick(Ref*, Control::EventType) {
    postGuide("SC2_out");
    playConfirm();
    HVRDialogController::getInstance()->removeAllDialog();
}

std::string HVRGameUI::getShownCoordinate(bool x) const {
    const HVRLabel* label = x ? m_xCoordText.get() : m_yCoordText.get();
    // A missing label gives an empty string, so a caller has to allow for that before reading a
    // number from it.
    return label ? label->getString() : std::string();
}

void HVRGameUI::onWorldFindClick(Ref*, Control::EventType) {
    // A building move is ended even when the click then has no further effect, as it does outside
    // the world scene.
    onCancelMoveBuild();
    if (currentSceneId() != HVRSceneController::kWorldSceneId) return;
    if (HVRMoveToDlg* dialog = HVRMoveToDlg::create()) HVRDialogController::getInstance()->addDialog(dialog, true, true);
    HVRGATrackingController::changeScreen("Distmark", false);
}

// Dialogs are closed before the scene changes, and the way back depends on the scene. The world is
// left through its own object, visits and the tutorial world go straight to the city, and other
// scenes just lose their dialogs. The guide step at the end is posted in every case.
void HVRGameUI::OnHomeBackBtnClick() {
    hideHomeBtnGuideLight();
    HVRDialogController::getInstance()->removeAllDialog();
    HVRSceneController* scenes = HVRSceneController::getInstance();
    switch (scenes->getCurrentSceneId()) {
    case HVRSceneController::kWorldSceneId:
        if (HVRWorldSeam* world = HVRWorldSeam::current()) world->leaveWorld();
        break;
    case HVRSceneController::kVisitSceneId:
    case HVRSceneController::kTutorialWorldSceneId:
        scenes->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
        break;
    case HVRSceneController::kTitanSceneId:
        // Quits the titan controller before the change of scene, so it ends while its own scene is
        // still current.
        HVRTitanController::getInstance()->quit();
        scenes->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
        break;
    default: break;
    }
    postGuide("UI_world_back");
}

void HVRGameUI::onWorldBtnClick() {
    HVRDialogController::getInstance()->removeAllDialog();
    // Players in the new guide are sent to the tutorial world instead of the real one; everything
    // else about the move is the same.
    const bool newGuide = HVRGuideController::getInstance()->isInNewGuide();
    HVRSceneController::getInstance()->gotoScene(
        newGuide ? HVRSceneController::kTutorialWorldSceneId : HVRSceneController::kWorldSceneId, false, true, -1);
    postGuide("UI_world_go");
    if (m_guideHand) m_guideHand->setVisible(false);
    // When the current enemy type is a zombie attack and some text is stored under "zombieGuide",
    // the frame effect is ended here. Its actions are stopped before its children are removed.
    if (HVREnemyInfoController::getInstance()->currentType == HVREnemyInfo::kTypeZombieAttack &&
        !UserDefault::getInstance()->getStringForKey("zombieGuide", "").empty() && m_frameEffNode) {
        m_frameEffNode->stopAllActions();
        m_frameEffNode->removeAllChildren();
    }
}

void HVRGameUI::onFaveBtnClick() {
    if (HVRFavoriteList* list = HVRFavoriteList::create()) HVRDialogController::getInstance()->addDialogInView(list, true);
}

void HVRGameUI::onCDExpansion(Ref*, Control::EventType) {
    onCancelMoveBuild();
    // Read before the sprites are swapped. The two sprites show opposite states, and the rebuild
    // at the end reads the new one from m_sprExpansion, so it has to come after both changes.
    const bool collapsed = shown(m_sprExpansion.get());
    setShown(m_sprExpansion.get(), !collapsed);
    setShown(m_sprPack.get(), collapsed);
    onCreateCropSceneUI();
}
void HVRGameUI::onCloseNodeClick(Ref*, Control::EventType) { onCancelMoveBuild(); }

// One-second passes.

void HVRGameUI::showCityFireBtn(Ref*) {
    // In spite of the name this runs the complete one-second pass, with the watch node and the
    // king's gift included. The elapsed time of 0 makes no difference to the fire and watch
    // checks, which ignore their argument.
    ++m_cityFireChecks;
    updateTime(0);
}

void HVRGameUI::updateTime(float dt) {
    checkCityFire(dt);
    checkWatchInfo(dt);
    resetKingsGiftNodePos();
}

void HVRGameUI::checkCityFire(float) {
    // A city scene that is not the own city is a visit.
    HVRSceneController* scenes = HVRSceneController::getInstance();
    // During a visit with a building scene present the fire node is left as it is, because the
    // fire time in the shared data is that of the player's own city.
    if (!m_fireNode || (scenes->getBuildingScene() && currentSceneId() == HVRSceneController::kVisitSceneId)) return;
    const HVRGlobalData* data = HVRGlobalData::shared();
    // Burning needs the own city scene and a world time strictly before cityFireTime, so the fire
    // is out at the very second it names. In another scene this is false and the node is hidden.
    const bool burning = currentSceneId() == HVRSceneController::kCitySceneId &&
                         HVRWorldController::getInstance()->getTime() < data->cityFireTime;
    Node* holder = m_fireNode->getChildByTag(kParticleHolderTag);
    if (!burning) {
        showNode(false, m_fireNode.get());
        // Emptying the holder matters for more than saving particles: an empty holder is the sign
        // further down that the effect must be built for the next fire.
        if (holder && holder->getChildrenCount() > 0) holder->removeAllChildren();
        return;
    }
    showNode(true, m_fireNode.get());
    // This runs every second, so a filled holder ends it here; otherwise new particles would pile
    // up on each pass. The icon and the style are thus chosen once, when the effect is built.
    if (!holder || holder->getChildrenCount() > 0) return;
    const bool rebuilt = data->cityFireStyle != 0;
    if (auto* icon = dynamic_cast<Sprite*>(m_fireNode->getChildByTag(kFireIconTag)))
        icon->setSpriteFrame(rebuilt ? "icon_burning.png" : "icon_burning2.png");
    const std::string prefix = rebuilt ? "BrokenCity_" : "BrokenCityFire_";
    // Adds four numbered particles of the chosen style: "BrokenCity_1" to "BrokenCity_4" at the
    // origin for a non-zero cityFireStyle, or "BrokenCityFire_1" to "BrokenCityFire_4" moved 5 to
    // the right for style 0.
    for (int i = 1; i <= 4; ++i)
        HVRParticleController::addParticleTo(holder, prefix + std::to_string(i), rebuilt ? Vec2::ZERO : Vec2(5, 0));
    HVRParticleController::addParticleTo(holder, "CombustionUI_1", Vec2(-320, 0));
    HVRParticleController::addParticleTo(holder, "CombustionUI_2", Vec2(-320, 0));
}

// Shows the watch sign in the own city and the world while enemies are listed, tells the rest of
// the game through a notice on each pass, and keeps the power icon and the particles matching. In
// other scenes the sign is hidden and neither notice is posted.
void HVRGameUI::checkWatchInfo(float) {
    if (!m_watchNode) return;
    const int scene = currentSceneId();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    if (scene == HVRSceneController::kCitySceneId || scene == HVRSceneController::kWorldSceneId) {
        HVREnemyInfoController* enemies = HVREnemyInfoController::getInstance();
        // May change the enemy list, so whether it is empty is asked again below instead of
        // reusing the answer from this line.
        if (!enemies->getList().empty()) enemies->checkEnemyData();
        const std::vector<HVRSafeObject<HVREnemyInfo>>& incoming = enemies->getList();
        if (incoming.empty()) {
            showNode(false, m_watchNode.get());
            center->postNotification(notice::kUnshowFireBuild);
        } else {
            showNode(true, m_watchNode.get());
            center->postNotification(notice::kShowFireBuild);
            // Every zombie attack replaces the icon, so the last one's stays: only it is made, and
            // only when it changes.
            const double power = HVRGlobalData::shared()->playerInfo.armyPower;
            const char* frame = nullptr;
            for (const HVRSafeObject<HVREnemyInfo>& entry : incoming) {
                if (entry->type != HVREnemyInfo::kTypeZombieAttack) continue;
                // Compares the army's power with the zombies' total. For a total of 1000, anything
                // above 1200 gives green, anything below 1000 gives red, and 1000 to 1200 gives
                // yellow. With several attacks the last in the list decides.
                frame = power > 1.2 * entry->zombieTotalPower ? "icon_green.png"
                        : power < entry->zombieTotalPower    ? "icon_red.png"
                                                             : "icon_yellow.png";
            }
            if (frame && m_showAttack) {
                const auto& icons = m_showAttack->getChildren();
                // The icon's name tells which frame it shows, so an unchanged icon is left in
                // place and not made again every second. More or fewer than one child also causes
                // a rebuild.
                if (icons.size() != 1 || icons.front()->getName() != frame) {
                    m_showAttack->removeAllChildren();
                    m_showAttack->addChild(HVRCommonUtils::setSpriteMaxSize(frameSprite(frame), 41));
                }
            }
        }
    } else {
        showNode(false, m_watchNode.get());
    }
    Node* holder = m_watchNode->getChildByTag(kParticleHolderTag);
    if (!holder) return;
    // Particles are removed when the sign is hidden and added when it shows with an empty holder,
    // so they are created once per appearance and not on each pass.
    if (!shown(m_watchNode.get())) {
        if (holder->getChildrenCount() > 0) holder->removeAllChildren();
    } else if (holder->getChildrenCount() == 0) {
        HVRParticleController::addParticleTo(holder, "Watchtower", Vec2(10, 0));
    }
}

// The second one-second pass. It updates the friend mark, the quest effect, the join guide, the
// zombie warning and the online reward, in that order, and keeps its counts in members between
// runs.
void HVRGameUI::onEnterFrame(float) {
    setShown(m_sprFriendNew.get(), HVRGoldMineController::getInstance()->hasApplyForMe());
    // Fires on every seventh run: the counter goes 1 to 7, passes the test at 7 and starts again
    // from 0.
    if (++m_questRectTicks > 6) {
        m_questRectTicks = 0;
        playQuestRect();
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTalkOpen);
    }
    // Each step stands on its own: a pending or failed ask of the leader's point ends nothing else.
    if (_enableSanBuQu && HVRSceneController::getInstance()->getBuildingScene() && joinGuideStage > 0 &&
        !joinGuidePlaying) {
        // Stage 1 invites a player without an alliance, stage 2 waits until no dialog is open, and
        // stage 3 needs a main city above level 4. While joinGuidePlaying is true none of them
        // starts, so two invitations cannot overlap.
        if (joinGuideStage == 1) {
            if (!HVRGlobalData::shared()->playerInfo.isInAlliance()) playJoinGuideStage1();
        } else if (joinGuideStage == 2) {
            if (HVRDialogController::getInstance()->getCurrDlgCount() == 0) playLeaderInvite("77000051", "77000052", 5);
        } else if (joinGuideStage == 3 && mainCityLevel() > 4) {
            // Taken by reference, so the value written below lands in the player's record. -1
            // means there is no point yet and it may be asked for, -2 that a request is on its
            // way, and 0 or more is a usable point.
            int& point = HVRGlobalData::shared()->playerInfo.allianceInfo.leaderPointId;
            if (point == -1) {
                // Counts down only while the point is -1. If asks keep returning to -1, the second
                // goes out at once and sets a wait of 5, so the third follows 5 passes of counting
                // later, the fourth after 10, then 20, and so on up to 300.
                if (m_leaderPointWait > 0) {
                    --m_leaderPointWait;
                } else {
                    // An earlier ask that came back to -1 went unanswered: wait longer next time.
                    if (m_leaderPointAsked)
                        m_leaderPointBackoff = m_leaderPointBackoff == 0
                                                   ? kFirstLeaderPointBackoff
                                                   : std::min(m_leaderPointBackoff * 2, kMaxLeaderPointBackoff);
                    m_leaderPointWait = m_leaderPointBackoff;
                    // Marks the request as pending before it is sent, so the next passes send no
                    // second one. The code goes on only when the point changes to -1 or to a real
                    // value.
                    point = -2;
                    m_leaderPointAsked = true;
                    (new GetLeaderPointCommand())->sendAndRelease();
                }
            } else if (point >= 0) {
                // An answer ends the series: the next time a point is asked for, the waits start
                // from zero again.
                m_leaderPointAsked = false;
                m_leaderPointBackoff = 0;
                playLeaderInvite("77000065", "77000066", 2);
            }
        }
    }
    // The zombie warning: once per attack, remembered by the march's uuid.
    UserDefault* store = UserDefault::getInstance();
    const int now = HVRGlobalData::shared()->getWorldTime();
    // Rebuilt on each pass from the attacks still listed and swapped in at the end, so finished
    // attacks drop out of m_zombieWarned by themselves. An attack that leaves the list and returns
    // counts as new.
    std::map<std::string, bool> stillComing;
    for (const HVRSafeObject<HVREnemyInfo>& entry : HVREnemyInfoController::getInstance()->getList()) {
        if (entry->type != HVREnemyInfo::kTypeZombieAttack) continue;
        auto known = m_zombieWarned.find(entry->uuid);
        bool warned = known != m_zombieWarned.end() && known->second;
        // First sight of an attack: the win key goes back to "0", so a mark left by an earlier
        // attack does not carry over to this one.
        if (known == m_zombieWarned.end()) {
            store->setStringForKey(kZombieAttackWinKey, "0");
            store->flush();
        }
        const int left = HVRRecordHelpers::truncToInt(static_cast<double>(entry->arrivalTime) - now);
        // Warns in the last ten seconds. With arrival at 1010 and the time at 1000, left is 10 and
        // the hint flies; at 999 it is 11 and nothing happens. The key must hold "1" and is set to
        // "0" here, so a second attack in the same pass gives no hint unless the key is set again.
        if (store->getStringForKey(kZombieAttackKey, "") == "1" && left > 0 && left <= 10 && !warned) {
            HVRZombieAttackNewView::flyHint(1);
            store->setStringForKey(kZombieAttackWinKey, "1");
            store->setStringForKey(kZombieAttackKey, "0");
            store->flush();
            warned = true;
        } else if (left <= 0 && store->getStringForKey(kZombieAttackKey, "") != "0") {
            store->setStringForKey(kZombieAttackKey, "0");
            store->flush();
        }
        stillComing[entry->uuid] = warned;
    }
    m_zombieWarned.swap(stillComing);
    // The reward pass uses m_onlineRewardNode without checking it, so it must be reached only
    // through this test.
    if (shown(m_onlineRewardNode.get())) onlineRewardPass();
}

// Shows one alliance invitation at a time, from the newest position in the list towards the front.
// Called once a second while nothing is playing, it acts on every 25th call, and the count stands
// still during the animation because onEnterFrame does not call it then.
void HVRGameUI::playJoinGuideStage1() {
    if (++joinGuideTicks < 25) return;
    joinGuideTicks = 0;
    const int i = joinGuideInviteIndex;
    const int size = static_cast<int>(joinGuideInvites.size());
    // The index counts from 1, so entry i - 1 is used. Only the last five positions qualify: with
    // 10 invitations, i may be 6 to 10, which are entries 5 to 9. With fewer than five the lower
    // limit is zero or less, and i > 0 keeps the entry index valid.
    if (i >= size - 4 && i > 0 && i <= size && m_moveNode) {
        const HVRGlobalData* data = HVRGlobalData::shared();
        auto mail = data->mails.find(joinGuideInvites[static_cast<size_t>(i - 1)]);
        // The invitation's mail may have gone since the list was made, or no longer count as an
        // invitation. It is then skipped without an animation, and the index below still moves on.
        if (mail != data->mails.end() && mail->second && mail->second->invitation != 0) {
            joinGuidePlaying = true;
            if (m_invite) m_invite->removeAllChildren();
            m_moveNode->setPosition(-130, 0);
            Node* moving = m_moveNode.get();
            // Slides the panel from -130 to -250 in half a second, leaves it there for 20 seconds
            // and slides it back. The icon is filled and the fade-in starts together with the
            // first slide, the fade-out with the return.
            m_moveNode->runAction(Sequence::create(
                {Spawn::create({CallFunc::create([this, moving, i] { allianceIcon(moving, i); }),
                                MoveTo::create(0.5f, Vec2(-250, 0)), CallFunc::create([this] { playInvitesFadeIn(); })}),
                 DelayTime::create(20),
                 Spawn::create(
                     {MoveTo::create(0.5f, Vec2(-130, 0)), CallFunc::create([this] { playInvitesFadeOut(); })})}));
        }
    }
    // Steps down whether or not something was shown, so one unusable mail does not block the rest.
    // At 0 it stays, and no further invitation comes from this list.
    if (joinGuideInviteIndex > 0) --joinGuideInviteIndex;
}

// Shows the alliance leader's invitation for stages 2 and 3. The picture and the texts are set at
// once, and the panel slides in after wait seconds. Unlike the stage 1 animation, this sequence
// has no slide back, so the panel stays out when it ends.
void HVRGameUI::playLeaderInvite(const char* titleKey, const char* topicKey, float wait) {
    if (!m_moveNode) return;
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    joinGuidePlaying = true;
    m_moveNode->setPosition(-130, 0);
    if (m_invite) {
        m_invite->removeAllChildren();
        const Size box = m_invite->getContentSize();
        const Vec2 centre(box.width / 2, box.height / 2);
        Sprite* head = frameSprite(HVRCommonUtils::getUserHeadPic(alliance.leaderPic));
        head->setPosition(centre);
        m_invite->addChild(head);
        // The standard picture is already in place, so there is something to see while a custom
        // one loads. The loader is added after it and uses the same centre, with a size of 80.
        if (HVRCommonUtils::isUseCustomPic(alliance.leaderPicVer)) {
            HVRHeadImgNode* loader = HVRHeadImgNode::create();
            m_invite->addChild(loader);
            loader->initHeadImgUrl2(m_invite.get(), HVRCommonUtils::getCustomPicUrl(alliance.leaderUid, alliance.leaderPicVer),
                                    1.0f, 80, false, centre);
        }
    }
    setString(m_title.get(), text(titleKey));
    setString(m_tomic.get(), text(topicKey, alliance.leaderName));
    m_moveNode->runAction(Sequence::create(
        {DelayTime::create(wait),
         Spawn::create({MoveTo::create(0.5f, Vec2(-250, 0)), CallFunc::create([this] { playInvitesFadeIn(); })})}));
}

// Three cases: no reward time hides the node, a time that has come shows the reward as ready, and
// a later time shows a countdown. Once the node is hidden, onEnterFrame stops calling this until
// something such as frameOwnCity shows it again.
void HVRGameUI::onlineRewardPass() {
    const double rewardTime = PortActController::getInstance()->cargoRewardTime;
    if (rewardTime <= 0) {
        m_onlineRewardNode->setVisible(false);
        return;
    }
    const double left = rewardTime - HVRGlobalData::shared()->getTimeStamp();
    if (left <= 0) {
        // The tag lookup adds the particles once, since this branch runs every second for as long
        // as the reward waits.
        if (!m_onlineRewardNode->getChildByTag(kRewardParticlesTag))
            m_onlineRewardNode->addChild(rewardParticles("OnlineReward_1", "OnlineReward_2"), 10);
        if (m_onlineLebal) {
            m_onlineLebal->setString(text("91000004"));
            m_onlineLebal->setColor(Color3B::GREEN);
        }
        setShown(m_onlineReward0.get(), false);
        setShown(m_onlineReward1.get(), true);
        return;
    }
    // Takes away particles left from a reward that was ready before, once a new time has been set;
    // without such a child the call changes nothing.
    m_onlineRewardNode->removeChildByTag(kRewardParticlesTag, true);
    if (m_onlineLebal) {
        m_onlineLebal->setColor(Color3B::WHITE);
        // The remaining time is cut to whole seconds: 59.9 is shown as 59, and in the last second
        // the label reads zero before the ready state follows.
        m_onlineLebal->setString(CC_SECTOA(HVRRecordHelpers::truncToInt(left)));
    }
    setShown(m_onlineReward0.get(), true);
    setShown(m_onlineReward1.get(), false);
}
