/*
 * Drives one cell of the build-queue column. Creation loads the layout and ticks once, then
 * onEnter schedules a tick a second; each tick weighs the queue's lease and job times against the
 * world time and picks the state. lockTick and becomeFree redraw the cell on a change of state,
 * while workingTick and idleTick keep it current. The queue record is read afresh at each tick and
 * tap, with m_state, m_leftSeconds and m_free carrying the last result between them. The cell of
 * queue 1101 also reaches its siblings through the main screen to place or hide them.
 */
#include "view/dialog/building/HVRBuildingQueueNode.h"

#include <array>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSingleton.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/VipUtil.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"
#include "view/dialog/HVRUseToolDlg.h"

using namespace engine;

namespace {
constexpr const char* kRingPicture = "btn_quest_bg2.png";
constexpr float kRingRotation = -30;
constexpr int kIntroTipFromMainLevel = 5;
constexpr float kHintSeconds = 1.6f;
constexpr int kVipQueueLevel = 3;  // the VIP level from which the VIP queue is the player's
constexpr int kGoQuestBuild = 1;
constexpr int kGoQuestUpgrade = 2;
constexpr int kMoveToOpenKind = 4;
constexpr float kCameraSeconds = 0.25f;

// The shared empty record takes the place of a queue that is not found, so callers get a reference
// they can read without a null test.
const HVRQueueInfo& queueRecord(int qid) {
    static const HVRQueueInfo empty;
    const auto& queues = HVRGlobalData::shared()->queues;
    const auto found = queues.find(qid);
    return found == queues.end() ? empty : found->second;
}

// Whole seconds, kept within int (a far or broken time reads as the nearest bound).
int wholeSeconds(double seconds) {
    // Converting NaN to an integer is undefined, so it becomes 0 first. The bounds of 9.0e18 lie
    // just inside int64_t (about 9.22e18), which keeps the cast defined before clampInt narrows
    // the result. 59.9 gives 59, and -0.5 gives 0.
    if (std::isnan(seconds)) return 0;
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(std::max(-9.0e18, std::min(9.0e18, std::trunc(seconds)))));
}

int vipLevel() { return VipUtil::getVipLevel(HVRGlobalData::shared()->playerInfo.vipPoints); }
// The comparison is inclusive: the end second itself still counts as VIP time.
bool vipTimeRunning() {
    return HVRGlobalData::shared()->getWorldTime() <= HVRGlobalData::shared()->playerInfo.vipEndTime;
}

// May be null, so arrangeCells and hideLockedCells test it before they touch the sibling cells.
HVRGameUI* mainScreen() { return HVRSingleton<HVRGameUI>::existing(); }
}  // namespace

HVRBuildingQueueNode* HVRBuildingQueueNode::create(int qid) {
    auto* cell = new (std::nothrow) HVRBuildingQueueNode();
    // A failed allocation gives null here instead of throwing. A cell whose init fails never
    // reaches the autorelease pool, so it is deleted below.
    if (cell && cell->initBuildQueueCell(qid)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

HVRBuildingQueueNode::~HVRBuildingQueueNode() = default;

// Queue 1104 has no picture of its own and falls through to the one used for 1102.
std::string HVRBuildingQueueNode::queueIconName() const {
    if (m_qid == kFirstQueue) return "btn_icon_quest_1.png";
    if (m_qid == kVipQueue) return "btn_icon_quest_3.png";
    return "btn_icon_quest_2.png";
}

// Adds an icon without clearing the node, so a caller that may already have one there empties
// m_hammerNode first, as becomeFree does.
void HVRBuildingQueueNode::putQueueIcon() {
    if (!m_hammerNode) return;
    Sprite* icon = HVRLoadSprite::createSprite(queueIconName());
    if (!icon) return;
    icon->setTag(kIconTag);
    if (m_qid == kVipQueue) icon->setPositionY(-5);
    m_hammerNode->addChild(icon);
}

// Replaces the ring instead of resetting it. The old one leaves its parent before the pointer is
// dropped, so no second ring stays under m_proNode. When no ring can be made m_progress stays
// null, which is why its users test it.
ProgressTimer* HVRBuildingQueueNode::makeProgress(float percentage) {
    if (m_progress) m_progress->removeFromParent();
    m_progress = nullptr;
    ProgressTimer* ring = ProgressTimer::create(HVRLoadSprite::createSprite(kRingPicture));
    if (!ring) return nullptr;
    ring->setRotation(kRingRotation);
    ring->setType(ProgressTimer::Type::RADIAL);
    ring->setPercentage(percentage);
    m_progress = ring;
    if (m_proNode) m_proNode->addChild(ring, -1);
    return ring;
}

void HVRBuildingQueueNode::playTimeline(const char* name) {
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed(name);
}

bool HVRBuildingQueueNode::initBuildQueueCell(int qid) {
    if (!Node::init()) return false;
    m_qid = qid;
    // Loading the layout is what fills the bound members, so each step that touches a label or
    // node has to come after it.
    CCBLoadFile(kLayout, this, this);
    if (m_handLabel) m_handLabel->setString(HVRRecordHelpers::text("102285"));
    for (Node* node : {m_infoNode.get(), m_info2Node.get()})
        if (node) node->setVisible(false);
    if (m_hand2Label) m_hand2Label->setString(HVRRecordHelpers::text(qid == kVipQueue ? "101543" : "102298"));
    putQueueIcon();
    if (m_timeLabel) m_timeLabel->setFntFile("Arial_Bold_Border.fnt");
    if (m_vipLabel) m_vipLabel->setVisible(false);
    if (m_vipzi) m_vipzi->setVisible(qid == kVipQueue);
    makeProgress(0);
    m_hintFlag = false;
    // The field starts as kStateLocked, and with that value a first tick on an expired lease would
    // return without calling lockTick. This value matches none of the looks, so the onTick below
    // draws whichever state applies.
    m_state = kStateNotTicked;
    playTimeline("Lock");
    onTick();
    return true;
}

// Entering starts the tick and the touches and onExit stops both, so a cell off the scene keeps
// the state of its last tick.
void HVRBuildingQueueNode::onEnter() {
    HVRAniNode::onEnter();
    schedule([this](float dt) { onTick(dt); }, 1.0f, kTickKey);
    setTouchEnabled(true);
}

void HVRBuildingQueueNode::onExit() {
    if (m_iconNode) m_iconNode->removeAllChildren();
    unscheduleAllCallbacks();
    m_hintFlag = false;  // its reset went with the schedules
    setTouchEnabled(false);
    HVRAniNode::onExit();
}

void HVRBuildingQueueNode::onTick(float) {
    const HVRQueueInfo& queue = queueRecord(m_qid);
    const double now = HVRGlobalData::shared()->getWorldTime();
    // An end of 0 marks a permanent queue, which never runs out. Otherwise the end second already
    // counts as over: with an end of 1000 the queue locks at 1000, not at 1001.
    const double end = queue.leaseSeconds();
    const bool leaseOver = end != 0 && end <= now;
    // lockTick runs on the change alone; later ticks leave through the plain return below. An
    // expired lease also wins over a running job, because the job times are not read until after
    // this point.
    if (m_state != kStateLocked && leaseOver) {
        lockTick();
        return;
    }
    if (leaseOver) return;
    const int rentLeft = end > 0 ? wholeSeconds(end - now) : 0;
    const double finish = queue.finishSeconds();
    const int total = wholeSeconds(finish - queue.startSeconds());
    const int left = wholeSeconds(finish - now);
    m_leftSeconds = left;
    if (left > 0) {
        // Picture and timeline are set on the change to working only, so the animation is not
        // restarted every second. The countdown and ring below are refreshed at each tick.
        if (m_state != kStateWorking) {
            m_state = kStateWorking;
            setQid(m_qid);
            playTimeline("Uping");
        }
        workingTick(left, total);
    } else if (m_state == kStateFree) {
        idleTick(rentLeft);
    } else {
        // Reached on the first tick, after a job has ended and after a lock has been lifted. From
        // the next tick on idleTick takes over.
        becomeFree(rentLeft);
    }
}

// Called once per lock. Called every second, it would pile up glow particles, since it only adds
// them; becomeFree removes them again.
void HVRBuildingQueueNode::lockTick() {
    m_state = kStateLocked;
    if (m_qid == kVipQueue) {
        setNotInForce(true);
    } else if (m_particleNode) {
        for (const char* glow : {"QueueGlow_1", "QueueGlow_2"})
            if (SelfParticle* particle = HVRParticleController::createParticle(glow)) m_particleNode->addChild(particle);
    }
    playTimeline("Lock");
    removeIntroTip();
}

void HVRBuildingQueueNode::workingTick(int left, int total) {
    if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(left));
    if (m_vipzi) m_vipzi->setVisible(false);
    // A job of no length shows the full ring.
    const int percentage = total > 0 ? 100 - static_cast<int>(static_cast<double>(left) * 100 / total) : 100;
    // The percentage is the part already done: with 30 of 120 seconds left, 30 * 100 / 120 is 25
    // and the ring stands at 75.
    if (m_progress) m_progress->setPercentage(static_cast<float>(percentage));
    const int threshold = HVRBuildingController::getInstance()->freeSpeedUpThreshold;
    // m_free latches the free window: this branch runs once per job, and the flag holds until
    // becomeFree clears it. With a threshold of 300, a tick at 301 seconds still removes the tip,
    // and the tick at 300 opens the window.
    if (!m_free && left <= threshold) {
        m_free = true;
        if (m_hammerNode) m_hammerNode->removeAllChildren();
        if (m_freeLabel) m_freeLabel->setString(HVRRecordHelpers::text("103672"));
        playTimeline("Free");
        // The percentage is read before makeProgress drops the old ring, so the new ring carries
        // on at the same fill.
        makeProgress(m_progress ? m_progress->getPercentage() : static_cast<float>(percentage));
        addIntroTip();
    } else if (!m_free) {
        removeIntroTip();
    }
    // While queue 1101 works its cell lays out the column at every tick; while it is free,
    // hideLockedCells runs instead.
    if (m_qid == kFirstQueue) arrangeCells();
}

void HVRBuildingQueueNode::becomeFree(int rentLeft) {
    removeIntroTip();
    // The old state is tested before it is overwritten: only a cell that was locked sheds its glow
    // and announces the remaining lease.
    if (m_state == kStateLocked) {
        if (m_particleNode) m_particleNode->removeAllChildren();
        onShow2Info(rentLeft);
    }
    m_state = kStateFree;
    m_free = false;
    if (m_infoNode) m_infoNode->setVisible(false);
    for (Node* node : {static_cast<Node*>(m_handBG1.get()), static_cast<Node*>(m_handBG2.get()),
                       static_cast<Node*>(m_handBG3.get()), static_cast<Node*>(m_handLabel.get())})
        if (node) node->stopAllActions();
    if (m_progress) m_progress->setPercentage(0);
    if (m_freeLabel) m_freeLabel->setString("");
    if (m_hammerNode) m_hammerNode->removeAllChildren();
    putQueueIcon();
    if (m_qid == kVipQueue && m_vipzi) m_vipzi->setVisible(true);
    makeProgress(0);
    playTimeline("Untitled");
    if (m_qid == kFirstQueue) hideLockedCells();
}

void HVRBuildingQueueNode::idleTick(int rentLeft) {
    removeIntroTip();
    // The test is for equality because a tick comes once a second. The bubble appears when exactly
    // 3600 seconds are left, and a pair of ticks reading 3601 and then 3599 would pass the
    // reminder by.
    for (int reminder : kReminderSeconds)
        if (rentLeft == reminder) onShow2Info(rentLeft);
    if (m_qid == kFirstQueue) hideLockedCells();
    // becomeFree does not undo the grey look of a locked VIP cell, so the first idle tick after it
    // does.
    if (m_qid == kVipQueue) setNotInForce(false);
}

// Hides locked cells and leaves the others as they are. Showing them again is up to arrangeCells,
// once queue 1101 has a job.
void HVRBuildingQueueNode::hideLockedCells() {
    HVRGameUI* ui = mainScreen();
    if (!ui) return;
    for (HVRBuildingQueueNode* cell : {ui->getBuildQueueCell2(), ui->getBuildQueueCell3(), ui->getBuildQueueCell4()})
        if (cell && cell->getCurrState() == kStateLocked) cell->setVisible(false);
}

// Fills the slots from the top: the fourth cell if there is one, then the leading cell, then the
// following one. With a fourth cell, VIP active and the VIP queue at work, the fourth goes to -70,
// the VIP cell to -190 and the second to -310. Without a fourth cell the leading one takes -70.
void HVRBuildingQueueNode::arrangeCells() {
    HVRGameUI* ui = mainScreen();
    if (!ui) return;
    HVRBuildingQueueNode* second = ui->getBuildQueueCell2();
    HVRBuildingQueueNode* vip = ui->getBuildQueueCell3();
    HVRBuildingQueueNode* fourth = ui->getBuildQueueCell4();
    int slot = 0;
    auto place = [&slot](HVRBuildingQueueNode* cell) {
        // No more than three cells are placed here, giving slots 0 to 2; the clamp keeps the index
        // inside kSlotY whatever the count.
        cell->setPosition(kColumnX, kSlotY[std::min(slot, kSlotCount - 1)]);
        ++slot;
    };
    if (fourth) {
        fourth->setVisible(true);
        place(fourth);
    }
    const bool vipActive = vipTimeRunning() && vipLevel() > 2;
    // Without VIP the second queue comes first, with VIP the VIP queue; the other follows it.
    HVRBuildingQueueNode* leading = vipActive ? vip : second;
    HVRBuildingQueueNode* following = vipActive ? second : vip;
    if (!leading) return;
    leading->setVisible(true);
    place(leading);
    if (!following) return;
    // Once the leading queue is busy the following cell is shown even when locked, which also lets
    // it take taps, since onTouchBegan turns down hidden cells.
    if (leading->getCurrState() == kStateWorking) {
        following->setVisible(true);
        place(following);
    } else if (following->getCurrState() == kStateLocked) {
        // With VIP active a hidden cell still gets its slot, so it is already in position when it
        // is shown.
        following->setVisible(false);
        if (vipActive) place(following);
    } else if (vipActive) {
        place(following);
    }
}

// Despite the name this mainly rebuilds the picture. A number that is not a real queue is ignored
// and the old picture stays. Otherwise the icon node is emptied first, so a job with no picture
// shows none instead of the previous one.
void HVRBuildingQueueNode::setQid(int qid) {
    if (qid <= 0 || qid == HVRQueueController::kNoQueue) return;
    m_qid = qid;
    if (!m_iconNode) return;
    m_iconNode->removeAllChildren();
    // The last three digits of the key are cut off to get the item id: 400001003 gives "400001".
    // An empty or non-numeric key parses as 0.
    const int64_t key = std::strtoll(queueRecord(qid).getKey().c_str(), nullptr, 10);
    const std::string itemId = std::to_string(key / 1000);
    std::string picture = HVRCommonUtils::getPropById(itemId, "pic");
    if (picture.empty()) return;
    const int set = HVRGlobalData::shared()->artStyle;
    // An art style of 2 turns the picture "x" into "x_2.png"; style 0 uses the plain name.
    if (set != 0) picture += "_" + std::to_string(set);
    Sprite* sprite = HVRLoadSprite::createSprite(picture + ".png");
    if (!sprite) return;
    HVRCommonUtils::setSpriteMaxSize(sprite, 68);
    m_iconNode->addChild(sprite);
}

void HVRBuildingQueueNode::setNotInForce(bool grey) {
    m_notInForce = grey;
    for (Sprite* sprite : {m_queueCellBg.get(), m_hammer.get(), m_vipzi.get()})
        if (sprite) HVRCommonUtils::setSpriteGray(sprite, grey);
    // The label is greyed by exchanging its shader, and the other program is put back when grey is
    // false, so the call works in both directions.
    if (m_vipLabel) {
        const char* program = grey ? GLProgram::SHADER_GRAY : GLProgram::SHADER_TEXTURE;
        if (GLProgram* shader = GLProgramCache::getInstance()->getGLProgram(program)) m_vipLabel->setGLProgram(shader);
    }
}

// Shows the remaining lease in the second bubble. Its four parts fade in for 0.5 seconds, stay for
// 3 and fade out for 0.5; the last 15 seconds of the sequence change nothing on screen.
// m_info2Node itself stays visible, with its parts at zero opacity.
void HVRBuildingQueueNode::onShow2Info(int rentLeft) {
    if (m_hand3Label) m_hand3Label->setString(CC_SECTOA(rentLeft));
    if (m_info2Node) m_info2Node->setVisible(true);
    for (Node* node : {static_cast<Node*>(m_hand2BG1.get()), static_cast<Node*>(m_hand2Label.get()),
                       static_cast<Node*>(m_hand2BG3.get()), static_cast<Node*>(m_hand3Label.get())}) {
        if (!node) continue;
        node->runAction(Sequence::create({FadeIn::create(0.5f), DelayTime::create(3), FadeOut::create(0.5f),
                                          DelayTime::create(15)}));
    }
}

// Below main building level 5 there is no tip, and one still showing is taken down. From level 5
// on the m_introTip test keeps a second one from being added.
void HVRBuildingQueueNode::addIntroTip() {
    if (HVRBuildingController::getInstance()->getMainCityLv(true) < kIntroTipFromMainLevel) {
        removeIntroTip();
        return;
    }
    if (m_introTip) return;
    HVRAllianceIntroTip* tip = HVRAllianceIntroTip::createAutoAdjust(3, HVRRecordHelpers::text("103046"), 360, 0);
    if (!tip) return;
    addChild(tip);
    tip->setPositionX(60);
    tip->setAnimationAndPlay(3, 5);
    m_introTip = tip;
}

// The tip is not retained, so leaving its parent may destroy it. The pointer is therefore cleared
// at once, which also lets addIntroTip make a new one.
void HVRBuildingQueueNode::removeIntroTip() {
    if (!m_introTip) return;
    m_introTip->stopAllActions();
    m_introTip->removeFromParent();
    m_introTip = nullptr;
}

// Taps within 1.6 seconds of a hint show no further one. onExit has to clear the flag itself,
// because it cancels the scheduled reset.
void HVRBuildingQueueNode::flyHint() {
    if (m_hintFlag) return;
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("102295"), 0, 3);
    m_hintFlag = true;
    scheduleOnce([this](float dt) { resetHintFlag(dt); }, kHintSeconds, kHintResetKey);
}

void HVRBuildingQueueNode::resetHintFlag(float) { m_hintFlag = false; }

bool HVRBuildingQueueNode::onTouchBegan(Touch* touch, Event*) {
    // isVisible speaks for a single node, so the cell and up to three ancestors are checked. A
    // touch then counts on the touch node, or on the first bubble while that is visible and its
    // opacity is above 5.
    int level = 0;
    for (Node* node = this; node && level <= 3; node = node->getParent(), ++level)
        if (!node->isVisible()) return false;
    if (isTouchInside(m_touchNode.get(), touch)) return true;
    return m_infoNode && m_infoNode->isVisible() && m_handBG1 && isTouchInside(m_handBG1.get(), touch) &&
           m_handBG1->getOpacity() > 5;
}

void HVRBuildingQueueNode::onLockedTap() {
    if (m_qid == kVipQueue) {
        const int level = vipLevel();
        // With the level reached and VIP time running there is nothing to offer, so the tap ends
        // here.
        if (level >= kVipQueueLevel && vipTimeRunning()) return;
        // The choice is read again when the player answers.
        auto yes = [] {
            // An expired VIP of level 3 or more leads to "use.vip.activity", a lower level to
            // "use.vip". If both conditions have been met while the question was open, dialog
            // stays null and nothing opens.
            const int answerLevel = vipLevel();
            HVRUseToolDlg* dialog = nullptr;
            if (answerLevel > 2 && !vipTimeRunning())
                dialog = HVRUseToolDlg::create("use.vip.activity", Dictionary::create(), HVRRecordHelpers::text("103004"));
            else if (answerLevel <= 2)
                dialog = HVRUseToolDlg::create("use.vip", Dictionary::create(), HVRRecordHelpers::text("103002"));
            if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
        };
        if (level >= kVipQueueLevel)
            HVRYesNoDlg::showVariableTitle(HVRRecordHelpers::text("101542"), yes, HVRRecordHelpers::text("101546"));
        else
            HVRYesNoDlg::showVariableTitle(HVRRecordHelpers::text("101540"), yes, HVRRecordHelpers::text("101544"));
        return;
    }
    HVRGATrackingController::changeScreen("BuildQ2", false);
    // The callback captures the number and not the cell, which may be gone by the time the player
    // answers.
    const int qid = m_qid;
    const std::array<int, 9>& base = HVRBuildingController::getInstance()->buildingBase;
    HVRYesNoDlg::showButtonAndGold(
        HVRRecordHelpers::text("102296"),
        [qid] {
            HVRBuildingController* city = HVRBuildingController::getInstance();
            HVRQueueController::getInstance()->rentQueue(qid, city->buildingBase[7], true);
            HVRFBUtilies::appEventHireWorker(city->getMainCityLv(true), HVRGlobalData::shared()->playerInfo.level);
        },
        HVRRecordHelpers::text("102174"), base[8]);
}

void HVRBuildingQueueNode::onTouchEnded(Touch*, Event*) {
    // A tick between the start and the end of the touch may have hidden the cell.
    if (!isVisible()) return;
    HVRSoundController::sharedSound()->playEffects("city_building");
    if (m_state == kStateLocked) {
        onLockedTap();
        return;
    }
    const HVRQueueInfo& queue = queueRecord(m_qid);
    const double end = queue.leaseSeconds();
    const double now = HVRGlobalData::shared()->getWorldTime();
    const int rentLeft = end > 0 ? wholeSeconds(end - now) : 0;
    // A permanent queue has a rentLeft of 0 and so shows no bubble.
    if (m_state == kStateFree && rentLeft > 0) onShow2Info(rentLeft);
    // m_leftSeconds comes from the last tick, so the tap follows what the cell is showing. With no
    // job it goes to a recommended build or upgrade quest, and failing that to the hint.
    if (m_qid == HVRQueueController::kNoQueue || m_leftSeconds < 1) {
        HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false);
        const int go = quest ? quest->go : 0;
        if (quest && (go == kGoQuestBuild || go == kGoQuestUpgrade))
            HVRTaskController::getInstance()->goToQuestTarget(quest);
        else
            flyHint();
    } else {
        const int key = HVRRecordHelpers::clampInt(std::strtoll(queue.getKey().c_str(), nullptr, 10));
        if (HVRCitySeam* city = HVRCitySeam::current()) city->onMoveToBuildAndOpen(key, kMoveToOpenKind, kCameraSeconds, true);
        // Inside the free window the same tap also calls costCD for the building, after the camera
        // has been sent there.
        if (m_free) HVRBuildingController::getInstance()->costCD(key, "", 1, 0);
    }
    if (m_qid == kFirstQueue) HVRGATrackingController::changeScreen("BuildQ1", false);
    else if (m_qid == kSecondQueue) HVRGATrackingController::changeScreen("BuildQ2", false);
}

bool HVRBuildingQueueNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Ties the layout's node names to the members; a name that is not listed below is answered
    // with false.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", engine::Node*, m_iconNode);
    HVR_BIND_MEMBER("m_proNode", engine::Node*, m_proNode);
    HVR_BIND_MEMBER("m_infoNode", engine::Node*, m_infoNode);
    HVR_BIND_MEMBER("m_hammerNode", engine::Node*, m_hammerNode);
    HVR_BIND_MEMBER("m_touchNode", engine::Node*, m_touchNode);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_freeLabel", engine::Label*, m_freeLabel);
    HVR_BIND_MEMBER("m_handLabel", engine::Label*, m_handLabel);
    HVR_BIND_MEMBER("m_handBG1", engine::Scale9Sprite*, m_handBG1);
    HVR_BIND_MEMBER("m_handBG2", engine::Sprite*, m_handBG2);
    HVR_BIND_MEMBER("m_handBG3", engine::Sprite*, m_handBG3);
    HVR_BIND_MEMBER("m_info2Node", engine::Node*, m_info2Node);
    HVR_BIND_MEMBER("m_hand2Label", engine::Label*, m_hand2Label);
    HVR_BIND_MEMBER("m_hand3Label", engine::Label*, m_hand3Label);
    HVR_BIND_MEMBER("m_hand2BG1", engine::Scale9Sprite*, m_hand2BG1);
    HVR_BIND_MEMBER("m_hand2BG3", engine::Sprite*, m_hand2BG3);
    HVR_BIND_MEMBER("m_queueCellBg", engine::Sprite*, m_queueCellBg);
    HVR_BIND_MEMBER("m_hammer", engine::Sprite*, m_hammer);
    HVR_BIND_MEMBER("m_vipzi", engine::Sprite*, m_vipzi);
    HVR_BIND_MEMBER("m_vipLabel", HVRLabelBMFont*, m_vipLabel);
    HVR_BIND_MEMBER("m_particleNode", engine::Node*, m_particleNode);
    return false;
}

// No handlers are supplied, because the cell takes its taps through onTouchBegan and onTouchEnded.
SelectorResolver::MenuItemHandler HVRBuildingQueueNode::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBuildingQueueNode::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}
