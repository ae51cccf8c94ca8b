// The activity buildings' bubbles and timers: the activity centre, the harbour, the tavern, the
// gold mine and the cargo ship.
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCommonActions.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/PortActController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/battle/HVRFirstBattle.h"
#include "view/HVRGameUI.h"
#include "view/dialog/activity/HVRActivityBeginDlg.h"
#include "view/dialog/activity/HVRTimeRwdDlg.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"

using namespace engine;

namespace {

// The timer keys tie schedule to unschedule: refreshFeiTing and onShowTextAni2 stop their own
// timers by these strings, so both sides must use the same constant.
constexpr const char* kTextTimer = "HVRActBuilding::onShowTextAni";
constexpr const char* kTavernTimer = "HVRActBuilding::onShowTextAni2";
constexpr const char* kHarbourTimer = "HVRActBuilding::refreshFeiTing";
constexpr const char* kCargoTimer = "HVRActBuilding::checkLeftTime";
constexpr const char* kFont = "Arial_Bold_Border.fnt";
constexpr int kBubblePriority = 4;
// Tags of the cargo ship's children on m_infoNode. checkLeftTime finds the strip behind the time
// by kTimeBackTag to resize it.
constexpr int kTimeBackTag = 1, kTimeLabelTag = 2, kClockTag = 3;

HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
// The click handlers of the bubbles ask this first, so a tap does not open a second dialog over
// one already on screen.
bool dialogOpen() { return dialogs()->getCurrentDialog() != nullptr; }
HVRGlobalData* data() { return HVRGlobalData::shared(); }

Sprite* picture(const std::string& frame) {
    Sprite* sprite = HVRLoadSprite::createSprite(frame);
    // An empty sprite stands in when the frame cannot be made, so callers can set position and
    // scale without a null check; the bubble then merely lacks its picture.
    return sprite ? sprite : Sprite::create();
}

// A bubble button on a nine-patch with the handler on touch-up-inside.
ControlButton* bubbleButton(const char* background, Size size, Vec2 anchor, int tag, Control::Handler handler) {
    ControlButton* button = ControlButton::create(HVRLoadSprite::createScale9Sprite(background));
    button->setPreferredSize(size);
    button->setAnchorPoint(anchor);
    // No target object is given, because the handler itself carries the building it calls back.
    button->addTargetWithActionForControlEvents(nullptr, std::move(handler), Control::EventType::TOUCH_UP_INSIDE);
    button->setTouchPriority(kBubblePriority);
    button->setTag(tag);
    return button;
}

HVRLabel* whiteLabel() {
    HVRLabel* label = HVRLabel::create("", kFont);
    label->setColor(Color3B::WHITE);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setFontSize(20);
    return label;
}

void clearNode(Node* node) {
    // Null is accepted. The node itself stays with its parent and only loses its actions and
    // children, so it can be filled again.
    if (!node) return;
    node->stopAllActions();
    node->removeAllChildrenWithCleanup(true);
}

}  // namespace

// Sets up what each kind of building shows and starts its one-second timer where it has one. The
// harbour kinds fall to the default branch; their bubble comes from refreshFeiTing, whose timer
// addMonthCardPop starts.
void HVRActBuilding::initBubbles() {
    switch (m_activityId) {
        case kActivityCentre: {
            m_speechLabel = HVRLabel::create("", 20, Size(210, 180), TextHAlignment::LEFT, TextVAlignment::CENTER);
            m_speechLabel->setColor(Color3B(108, 58, 25));
            m_speechLabel->setAnchorPoint(Vec2(0, 0.5f));
            // Only the first two characters are compared, so a longer code such as "ar-EG" takes
            // the first position too.
            m_speechLabel->setPosition(data()->deviceLanguage.compare(0, 2, "ar") == 0 ? Vec2(-62, 80) : Vec2(-59, 100));
            m_activityText.clear();
            m_infoNode->setVisible(false);
            // 120 lies above the 15 that onShowTextAni waits for, and the node was just hidden, so
            // the direct call below fetches the text at once instead of after a pause. The label
            // must exist by then to receive it.
            m_textTimer = 120;
            onShowTextAni(0);
            schedule([this](float dt) { onShowTextAni(dt); }, 1.0f, kTextTimer);
            break;
        }
        case kTavern:
            // Builds the bubble before the timer starts, so the first time onShowTextAni2 shows
            // m_infoNode it already has its content.
            dailyQuestCallBack(nullptr);
            schedule([this](float dt) { onShowTextAni2(dt); }, 1.0f, kTavernTimer);
            HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRActBuilding::dailyQuestCallBack,
                                                                          notice::kDailyQuestReward);
            break;
        // Draws the state once and starts no timer here; the shown time and progress move on with
        // each further call of refreshGoldMine.
        case kGoldMine: refreshGoldMine(0); break;
        case kCargoShip: {
            Scale9Sprite* clock = HVRLoadSprite::createScale9Sprite("Music.png");
            clock->setAnchorPoint(Vec2(0.5f, 0.5f));
            clock->setPosition(Vec2(-80, -80));
            clock->setPreferredSize(Size(44, 45));
            m_infoNode->addChild(clock, 1, kClockTag);
            Scale9Sprite* back = HVRLoadSprite::createScale9Sprite("frame_03.png");
            back->setPreferredSize(Size(100, 30));
            back->setPositionY(-80);
            // Strip and label share z 1, so the order of adding decides which is drawn on top: the
            // strip goes in first and the time is drawn over it.
            m_infoNode->addChild(back, 1, kTimeBackTag);
            m_timeLabel = whiteLabel();
            m_timeLabel->setPosition(Vec2(0, -80));
            m_infoNode->addChild(m_timeLabel.get(), 1, kTimeLabelTag);
            // Stays hidden until the first tick of checkLeftTime finds time left to show.
            m_infoNode->setVisible(false);
            schedule([this](float dt) { checkLeftTime(dt); }, 1.0f, kCargoTimer);
            break;
        }
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Activity centre

void HVRActBuilding::onShowTextAni(float) {
    // m_textTimer counts ticks since the last change. The tick that shows the text leaves it at 1,
    // so the fifth tick after that enters with 5 and hides it. That tick leaves 1 again, and the
    // sixteenth after it enters with 16 and shows the next text: about 5 seconds shown, 16 hidden.
    if (m_textTimer == 5 && m_infoNode->isVisible()) {
        m_textTimer = 0;
        m_infoNode->setVisible(false);
    }
    if (!m_infoNode->isVisible() && m_textTimer > 15) {
        m_activityText = HVRActivityController::getInstance()->getActInfo();
        if (m_speechLabel) m_speechLabel->setString(m_activityText);
        // An empty text keeps the node hidden, yet the counter restarts all the same, so the
        // controller is asked again after the usual pause and not on each tick.
        m_infoNode->setVisible(!m_activityText.empty());
        m_textTimer = 0;
    }
    m_textTimer += 1;
}

// Picks one picture for the centre's bubble and, with it, the action a tap will take, then
// creates, redraws or removes the bubble to match. Alliance rewards come before running events,
// and among them wages come before active rewards and those before contribution rewards.
void HVRActBuilding::refreshHD(float dt) {
    const HVRAllianceInfo& alliance = data()->playerInfo.allianceInfo;
    std::string chosen;
    if (alliance.allianceWageNum >= 1) {
        chosen = "chuqin.png";
        m_centreAction = kCentreWages;
    } else if (alliance.allianceActiveRewardNum >= 1) {
        chosen = "huoyue.png";
        m_centreAction = kCentreActiveRewards;
    } else if (alliance.allianceContributionRewardNum >= 1) {
        chosen = "gongxian.png";
        m_centreAction = kCentreContribution;
    }
    if (!chosen.empty()) {
        // A waiting reward does not blink: the bubble is shown again in case the event branch had
        // just hidden it.
        if (m_activityBubble) m_activityBubble->setVisible(true);
    } else {
        m_currentActivities.clear();
        const Array* list = HVRActivityController::getInstance()->eventList.get();
        const int now = data()->getWorldTime();
        std::vector<HVRActivityEventObj*> running;
        if (list)
            for (Ref* entry : *list)
                if (auto* event = dynamic_cast<HVRActivityEventObj*>(entry))
                    if (event->startTime < now && event->endTime > now) running.push_back(event);
        if (!running.empty()) {
            // The list is rebuilt on each call and may have shrunk since the index was stored:
            // index 2 with two events left would read past the end, so it goes back to 0.
            if (m_bubbleIndex >= static_cast<int>(running.size())) m_bubbleIndex = 0;
            if (m_activityBubble) {
                m_bubbleClock += dt;
                // Once more than 5 seconds of dt have gathered, the bubble switches between shown
                // and hidden.
                if (m_bubbleClock > 5) {
                    m_bubbleClock = 0;
                    m_bubbleShown = !m_bubbleShown;
                    m_activityBubble->setVisible(m_bubbleShown);
                    // The index moves on only as the bubble disappears, so the picture changes out
                    // of sight. With three events, index 2 wraps round to 0.
                    if (!m_bubbleShown) m_bubbleIndex = (m_bubbleIndex + 1) % static_cast<int>(running.size());
                }
            }
            // Safe to index here because the list is not empty and the index was brought into
            // range above; it is read after the blink step, so a new index takes effect in the
            // same call.
            const HVRActivityEventObj* event = running[m_bubbleIndex];
            switch (event->type) {
                case 2: chosen = "activity_mouth_card01.png"; break;
                case 3: chosen = "activity_alliance.png"; break;
                case 4:
                    chosen = "activity_world_boss.png";
                    m_centreAction = kCentreList;
                    break;
                case 8: chosen = "activity_christmas_icon.png"; break;
                default:
                    // Other types share one picture and open the score event dialog; the event
                    // with id "1001" gets no picture from here.
                    if (event->id != "1001") {
                        chosen = "xianshihuodong.png";
                        m_centreAction = kCentreScoreEvent;
                    }
                    break;
            }
        }
    }
    // Nothing to offer: the bubble is taken down and its remembered picture forgotten, so a bubble
    // made later is not compared with the old one.
    if (chosen.empty()) {
        if (m_activityBubble) m_activityBubble->removeFromParentAndCleanup(true);
        m_activityBubble = nullptr;
        m_bubblePicture.clear();
        return;
    }
    auto handler = [this](Ref* sender, Control::EventType event) { onClickHDBtn(sender, event); };
    if (!m_activityBubble) {
        m_activityBubble = Node::create();
        ControlButton* button =
            bubbleButton("main_build_bar.png", Size(96, 96), Vec2(0.5f, 0.5f), kActivityBubbleTag, handler);
        button->setPosition(Vec2(button->getPositionX(), button->getPositionY() + 115));
        m_activityBubble->addChild(button);
        Sprite* icon = picture(chosen);
        icon->setPosition(button->getPosition() + Vec2(0, 7));
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        HVRCommonUtils::setSpriteMaxSize(icon, 45, true);
        m_activityBubble->addChild(icon);
        m_activityBubble->setPositionY(50);
        m_topNode->addChild(m_activityBubble.get());
        m_bubbleShown = true;
        // A bubble made while the overlay is switched off must start hidden, since adding it to
        // m_topNode would otherwise show it.
        if (!m_overlayVisible) m_activityBubble->setVisible(false);
        return;
    }
    // An unchanged picture ends the call here, so the button is not torn down and rebuilt on each
    // refresh, which could take it away under a finger.
    if (m_bubblePicture == chosen) return;
    m_bubblePicture = chosen;
    // Only the children are replaced. The bubble node stays, and with it its position and its
    // current visibility, so a picture that changes during the hidden half of the blink remains
    // hidden.
    m_activityBubble->removeAllChildrenWithCleanup(true);
    ControlButton* button =
        bubbleButton("main_build_bar4.png", Size(120, 130), Vec2(0.5f, 0.5f), kActivityBubbleTag, handler);
    button->setPosition(Vec2(button->getPositionX(), button->getPositionY() + 140));
    m_activityBubble->addChild(button);
    Sprite* icon = picture(chosen);
    icon->setPosition(button->getPosition() + Vec2(0, 10));
    icon->setAnchorPoint(Vec2(0.5f, 0.5f));
    HVRCommonUtils::setSpriteMaxSize(icon, 60, true);
    m_activityBubble->addChild(icon);
}

// Carries out the action that refreshHD stored with the current picture; the tapped button itself
// tells nothing about which it is.
void HVRActBuilding::onClickHDBtn(Ref*, Control::EventType) {
    if (dialogOpen() || m_activityId != kActivityCentre || !m_activityBubble) return;
    switch (m_centreAction) {
        case kCentreScoreEvent: dialogs()->addDialog(HVRActivityBeginDlg::create(), true, true); break;
        case kCentreList: HVRActivityController::getInstance()->openActivityView(); break;
        case kCentreWages:
        case kCentreActiveRewards:
        case kCentreContribution:
            // The dialog's first argument is the distance from kCentreWages: wages give 0, and the
            // other two give their offset in the enum. Reordering those enum values would
            // therefore open the dialog with a different argument.
            dialogs()->addDialogInView(HVRAllianceSignDlg::create(m_centreAction - kCentreWages, false), true);
            break;
        default: break;
    }
    HVRDevice::fabricTriggeringEvent("ActivityCenterbubble", "", "", "", "");
}

// ---------------------------------------------------------------------------------------------
// Harbour building and harbour ship

void HVRActBuilding::observePayReturn(bool on) {
    // The same callback serves both ways: a pay notice leads to addMonthCardPop, which restarts
    // the harbour's polling.
    HVRNotificationCenter* notices = HVRNotificationCenter::sharedNotificationCenter();
    if (on) notices->addObserver(this, &HVRActBuilding::addMonthCardPop, notice::kPayReturn);
    else notices->removeObserver(this, notice::kPayReturn);
}

void HVRActBuilding::addMonthCardPop(Ref*) {
    // refreshFeiTing stops its own timer once it has nothing to offer. A payment may make a month
    // card reward available, so polling has to begin again; dropping any timer still running
    // leaves one under the key.
    unschedule(kHarbourTimer);
    schedule([this](float dt) { refreshFeiTing(dt); }, 1.0f, kHarbourTimer);
}

void HVRActBuilding::refreshFeiTing(float) {
    std::string chosen;
    int tag = kSignInBubbleTag;
    // The month card reward goes first, so it is offered even when the port's isValid flag would
    // otherwise end the bubble.
    if (HVRCommonUtils::canRewardMonthCard()) {
        chosen = "yueka_libaolingqu.png";
        tag = kMonthCardBubbleTag;
    } else if ((PortActController::getInstance()->isValid != 0)) {
        // No reward and a port flag other than 0 leave nothing to show: the polling ends with the
        // bubble, until addMonthCardPop starts it again.
        unschedule(kHarbourTimer);
        if (m_harbourBubble) m_harbourBubble->removeFromParent();
        m_harbourBubble = nullptr;
        return;
    } else {
        chosen = "qiandao_sevenDay.png";
    }
    // The tag records which of the two bubbles is up. While it matches, the tick changes nothing;
    // when it differs, the old bubble is removed before the new one is built, so two never
    // overlap.
    if (m_harbourBubble && m_harbourBubble->getTag() == tag) return;
    if (m_harbourBubble) m_harbourBubble->removeFromParent();
    m_harbourBubble = Node::create();
    m_harbourBubble->setTag(tag);
    Sprite* back = picture("main_build_bar4.png");
    back->setPosition(Vec2(0, 195));
    m_harbourBubble->addChild(back);
    Sprite* icon = picture(chosen);
    icon->setPosition(Vec2(0, 207));
    m_harbourBubble->addChild(icon);
    m_topNode->addChild(m_harbourBubble.get());
    // Visibility is set at creation because later ticks with the same tag return early and would
    // not correct it.
    if (!m_overlayVisible) m_harbourBubble->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Tavern

void HVRActBuilding::dailyQuestCallBack(Ref*) {
    std::string chosen;
    float scale = 1.0f;
    const bool dailyOpen = HVRDailyActiveController::shared()->getDailyActiveOpenFlag() == 1;
    // The roulette picture needs the lottery flag at 1 and a region other than "common". In all
    // other cases the daily activity's picture is used if that activity is open, and none if it is
    // not.
    if (HVRLotteryController::getInstance()->getOpenFlag2() != 1 || data()->publishRegion == "common") {
        if (dailyOpen) {
            chosen = "item302.png";
            scale = 0.8f;
        }
    } else {
        chosen = "icon_roulette_s.png";
    }
    // With no picture chosen, the earlier content and the counter are left untouched.
    if (chosen.empty()) return;
    // This also runs on each reward notice, so the former frame, tail and icon must go first or
    // they would pile up.
    m_infoNode->removeAllChildren();
    Sprite* icon = picture(chosen);
    icon->setPosition(Vec2(0, 110));
    icon->setScale(scale);
    Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("feedback_head.png");
    frame->setCapInsets(Rect(30, 30, 30, 30));
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->setContentSize(Size(100, 100));
    frame->setPosition(Vec2(0, 110));
    m_infoNode->addChild(frame, 1);
    Sprite* tail = picture("feedback_head1.png");
    tail->setPosition(frame->getPosition() + Vec2(20, -58));
    m_infoNode->addChild(tail, 2);
    // Icon and tail lie at z 2, above the frame at z 1, whatever the order in which they are
    // added.
    m_infoNode->addChild(icon, 2);
    // One short of what onShowTextAni2 needs: the next tick enters with 30 and only counts, the
    // one after enters with 31 and shows the bubble.
    m_textTimer = 30;
    m_infoNode->setVisible(false);
}

void HVRActBuilding::onShowTextAni2(float) {
    // The same counting as in onShowTextAni with a longer pause: shown for five ticks, then hidden
    // until a tick enters with 31.
    if (m_textTimer == 5 && m_infoNode->isVisible()) {
        m_textTimer = 0;
        m_infoNode->setVisible(false);
    }
    if (!m_infoNode->isVisible() && m_textTimer > 30) {
        // Whether the daily activity needs showing comes with the daily activity; until then it
        // shows while the daily activity is open.
        if (HVRDailyActiveController::shared()->getDailyActiveOpenFlag() != 1) {
            unschedule(kTavernTimer);
            return;
        }
        m_infoNode->setVisible(true);
        m_textTimer = 0;
    }
    m_textTimer += 1;
}

// ---------------------------------------------------------------------------------------------
// Gold mine

void HVRActBuilding::refreshGoldMine(float) {
    HVRGoldMineController* mine = HVRGoldMineController::getInstance();
    HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene();
    // With the mine switched off, no city scene or no info node, the call leaves everything as it
    // stands.
    if (!mine->goldMineSwitch || !city || !m_infoNode) return;
    const bool styleOne = data()->playerInfo.shili == 1;
    // The progress group is found by its tag, so it is built once and then only shown or hidden as
    // the mine's state changes.
    Node* group = m_infoNode->getChildByTag(kMineProgressTag);
    std::string chosen;
    int tag = kMineIdleTag;
    // Three states are told apart: a reward to take, work in progress and idle. Reward and idle
    // share the bubble code at the end, while work in progress draws its bar and time and returns
    // early.
    if (mine->canGetReward()) {
        chosen = "goldmine_reward.png";
        tag = kMineRewardTag;
    } else if (!mine->isIdle()) {
        // The bubble and the progress display exclude each other, so the bubble goes as soon as
        // work is under way. Setting it to null makes the code below build a new one when work
        // ends.
        if (m_goldMineBubble) m_goldMineBubble->removeFromParent();
        m_goldMineBubble = nullptr;
        if (!group) {
            group = Node::create();
            group->setTag(kMineProgressTag);
            group->setPosition(Vec2(-20, -40));
            Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("frame_03.png");
            frame->setPreferredSize(Size(178, 42));
            group->addChild(frame);
            m_progressBar = HVRLoadSprite::createScale9Sprite("construct_1.png");
            // The anchor at the left edge keeps that edge in place while the bar is scaled, so it
            // fills from left to right.
            m_progressBar->setAnchorPoint(Vec2(0, 0.5f));
            m_progressBar->setPreferredSize(Size(128, 42));
            m_progressBar->setPosition(Vec2(-42, 0));
            group->addChild(m_progressBar.get());
            for (const char* frameName : {"icon_shengji.png", "icon_up_bg.png", "icon_build.png"}) {
                Sprite* icon = picture(frameName);
                icon->setPosition(Vec2(-63, 0));
                // The text is compared, not the pointers. All three pictures sit on the same spot,
                // and the two others are enlarged.
                if (std::string(frameName) != "icon_shengji.png") icon->setScale(1.3f);
                group->addChild(icon);
            }
            m_infoNode->addChild(group);
        }
        if (!m_timeLabel) {
            m_timeLabel = whiteLabel();
            m_timeLabel->setPosition(styleOne ? Vec2(0, -30) : Vec2(25, 10));
            m_infoNode->addChild(m_timeLabel.get());
        }
        const float progress = mine->getProgress();
        if (progress < 1) {
            group->setVisible(true);
            // Negative progress is held at 0, which would otherwise mirror the bar to the left. A
            // progress of 0.25 shows 32 of the bar's 128 units.
            if (m_progressBar) m_progressBar->setScaleX(progress < 0 ? 0 : progress);
        } else {
            group->setVisible(false);
        }
        // Written on each call, also when the bar is already hidden because progress has reached
        // 1.
        m_timeLabel->setString(CC_SECTOA(mine->getLeftTime()));
        return;
    } else {
        chosen = "goldmine_idle.png";
    }
    // The time belongs to the working state alone. Clearing the pointer lets the next working
    // state create the label again.
    if (m_timeLabel) m_timeLabel->removeFromParent();
    m_timeLabel = nullptr;
    // The tag remembers the state the bubble was built for, so repeated calls in the same state do
    // not rebuild it.
    if (!m_goldMineBubble || m_goldMineBubble->getTag() != tag) {
        if (m_goldMineBubble) m_goldMineBubble->removeFromParent();
        m_goldMineBubble = Node::create();
        m_goldMineBubble->setTag(tag);
        Sprite* back = picture("main_build_bar4.png");
        back->setPosition(Vec2(-30, 80));
        m_goldMineBubble->addChild(back);
        Sprite* icon = picture(chosen);
        icon->setPosition(Vec2(-30, 90));
        // The idle picture is drawn at 0.8 of its size, the reward picture at full size.
        icon->setScale(tag == kMineRewardTag ? 1.0f : 0.8f);
        m_goldMineBubble->addChild(icon);
        m_topNode->addChild(m_goldMineBubble.get());
        if (styleOne) m_goldMineBubble->setPositionY(60);
    }
    // The group is hidden, not removed, so the bar that m_progressBar points to can be used again.
    if (group) group->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Cargo ship

void HVRActBuilding::placeGlowParticles() {
    struct Glow {
        int number;
        int dx, dy;
    };
    // Numbers 5 and 6 are each used twice, the second time 72 further in x and 32 in y, so eight
    // particles come from six effects.
    static constexpr Glow kGlows[] = {{1, 90, 90}, {2, 90, 90}, {3, 90, 90}, {4, 90, 90},
                                      {5, 58, 36}, {6, 58, 36}, {5, 130, 68}, {6, 130, 68}};
    for (const Glow& glow : kGlows) {
        SelfParticle* particle = HVRParticleController::createParticle("DailyLogGlow_" + std::to_string(glow.number));
        // An effect that cannot be created is left out, so m_glowParticles may hold fewer than
        // eight entries.
        if (!particle) continue;
        particle->setPosition(Vec2(static_cast<float>(m_x + glow.dx), static_cast<float>(m_y + glow.dy)));
        addParticleToBatch(particle);
        // The particles start hidden; the list keeps them within reach so that they can be shown
        // later.
        particle->setVisible(false);
        m_glowParticles.push_back(particle);
    }
}

// Each second compares the reward's moment with the current time. Before it, the countdown shows
// and the bubble is hidden; from it on, the countdown gives way to the bubble.
void HVRActBuilding::checkLeftTime(float) {
    const int rewardTime = PortActController::getInstance()->cargoRewardTime;
    // A time below 1 means that no reward is scheduled, so both the countdown and any old bubble
    // are cleared away.
    if (rewardTime < 1) {
        m_infoNode->setVisible(false);
        removeActBuildingState();
        return;
    }
    // The reward time is a point in time, not a duration: 1000 against a time stamp of 940 leaves
    // 60 seconds.
    const int left = rewardTime - data()->getTimeStamp();
    if (left > 0) {
        m_infoNode->setVisible(true);
        m_topNode->setVisible(false);
        if (m_timeLabel) m_timeLabel->setString(CC_SECTOA(left));
    } else {
        m_infoNode->setVisible(false);
        // At exactly 0 the bubble is built in any case. Later ticks build it only while the top
        // node is hidden and no cartoon is playing, which catches a skipped zero second and a
        // reward not yet offered, without rebuilding a visible bubble each second.
        if (left == 0) addActBuildingState();
        else if (!m_topNode->isVisible() && IsPlayAnimationFinish) addActBuildingState();
    }
    if (m_timeLabel)
        if (auto* back = dynamic_cast<Scale9Sprite*>(m_infoNode->getChildByTag(kTimeBackTag))) {
            // The strip follows the text as drawn, with 50 added to the width and 10 to the
            // height: a text of 80 by 20 at scale 1 gives 130 by 30.
            const Size text = m_timeLabel->getContentSize();
            back->setPreferredSize(
                Size(text.width * m_timeLabel->getScaleX() + 50, text.height * m_timeLabel->getScaleY() + 10));
        }
    // Comes last so that a switched-off overlay overrides whatever the branches above made
    // visible.
    if (!m_overlayVisible) {
        m_infoNode->setVisible(false);
        m_topNode->setVisible(false);
    }
}

// Fills the top node with one of two bubbles: after the cartoon has been watched, one that leads
// to the reward; before that, one that plays the cartoon. It does nothing for other kinds of
// building.
void HVRActBuilding::addActBuildingState() {
    if (m_activityId != kCargoShip) return;
    PortActController* port = PortActController::getInstance();
    port->addPush();
    // Whether the reward may be taken is the server's word (isCanRwd); the watched-cartoon flag
    // kept on the device only chooses which bubble shows.
    if (!port->isCanRwd()) return;
    // The old bubble is dropped only once a new one is certain to follow; without this, each call
    // would add another button.
    clearNode(m_topNode.get());
    // The middle of the building. Dividing by 2.0f keeps halves that integer division would lose:
    // a width of 5 gives 2.5.
    const float midX = m_x + m_width / 2.0f, midY = m_y + m_height / 2.0f;
    if (IsClickPlay) {
        ControlButton* button =
            bubbleButton("main_build_bar.png", Size(96, 96), Vec2(0.5f, 0), kCargoBubbleTag,
                         [this](Ref* sender, Control::EventType event) { onClickRecBtn(sender, event); });
        m_topNode->addChild(button);
        Sprite* icon = picture("icon_cargoOk.png");
        icon->setPosition(button->getPosition() + Vec2(0, 70));
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        HVRCommonUtils::setSpriteMaxSize(icon, 45, true);
        m_topNode->addChild(icon);
        m_topNode->setPosition(Vec2(midX - 10, midY));
    } else {
        ControlButton* button =
            bubbleButton("main_build_bar4.png", Size(96, 117), Vec2(0.5f, 0), kCargoBubbleTag,
                         [this](Ref* sender, Control::EventType event) { onClickPlayBtn(sender, event); });
        button->setPosition(Vec2(0, 140));
        m_topNode->addChild(button);
        Sprite* icon = picture("icon_cargo_play.png");
        icon->setPosition(button->getPosition() + Vec2(0, 7));
        icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_topNode->addChild(icon);
        m_topNode->setPosition(Vec2(midX, midY + 10));
    }
    m_topNode->setScale(1.0f);
    // Shown only with the overlay on, which also undoes the hiding done by checkLeftTime and
    // onClickPlayBtn.
    m_topNode->setVisible(m_overlayVisible);
}

// Handles taps for both the harbour ship and the timed rewards. The checks run in order: blocked
// by a dialog or plot, harbour ship, no reward set, reward not yet due, reward ready, and last the
// cartoon that still has to be watched.
void HVRActBuilding::onClickRecBtn(Ref*, Control::EventType) {
    if (dialogOpen() || HVRGameUI::getInstance()->isNewPlot() == 1) return;
    if (m_activityId == kHarbourShip) {
        if (HVRCommonUtils::isBuyMonthCard()) {
            // The flag must be set before the call, because rewardMonthCard does nothing without
            // it.
            m_monthCardRewarded = true;
            rewardMonthCard();
            m_topNode->setVisible(false);
        } else {
            showBoxBuildBtnsView();
        }
        return;
    }
    const int rewardTime = PortActController::getInstance()->cargoRewardTime;
    if (m_activityId == kCargoShip && rewardTime <= 0) {
        m_infoNode->setVisible(false);
        removeActBuildingState();
        return;
    }
    // Not yet due: a hint shows for 3 seconds, with the cargo ship having its own text.
    if (rewardTime > data()->getTimeStamp()) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(m_activityId == kCargoShip ? "5000003" : "111094"), 0,
                                3.0f);
        return;
    }
    if (IsClickPlay || m_activityId != kCargoShip) {
        // The reward is the server's to give: a watched-cartoon flag kept on the device opens
        // nothing while the server offers no reward.
        if (m_activityId == kCargoShip && !PortActController::getInstance()->isCanRwd()) return;
        if (HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene())
            city->setIsJumpOverCargoClickGuide(true);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                           String::create("CARGO_1"));
        dialogs()->addDialog(HVRTimeRwdDlg::create(), true, true);
        return;
    }
    // What remains is a cargo ship whose cartoon has not been watched in this round, so the tap
    // plays it first.
    onClickPlayBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
}

void HVRActBuilding::onClickPlayBtn(Ref*, Control::EventType) {
    HVRBuildingScene* city = HVRSceneController::getInstance()->getBuildingScene();
    // Each condition stops a second start: IsPlayAnimationFinish is false while a cartoon runs,
    // and IsClickPlay is true once it has been watched for the current reward.
    if (dialogOpen() || IsClickPlay || m_activityId != kCargoShip || !city || !IsPlayAnimationFinish) return;
    IsPlayAnimationFinish = false;
    // The cartoon layer stands in for the scene's cartoon until the city's cartoons come.
    if (Node* old = city->getChildByTag(HVRCargoLayer::kTag)) old->removeFromParent();
    // The first argument is true until a cartoon has once been finished on this device. The second
    // turns true after three finished plays, that is, from the fourth on.
    if (HVRCargoLayer* cartoon = HVRCargoLayer::create(!IsHaveClickPlay, m_clickPlayNum > 2))
        city->addChild(cartoon, 0, HVRCargoLayer::kTag);
    // With the node hidden and IsPlayAnimationFinish false, the ticks of checkLeftTime leave the
    // bubble away until the cartoon ends.
    m_topNode->setVisible(false);
    HVRGATrackingController::changeScreen("Speakers", false);
}

void HVRActBuilding::writeCargoFlags(bool writeHaveClickPlay) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey(kCargoClickPlayKey, IsClickPlay);
    store->setIntegerForKey(kCargoClickPlayNumKey, m_clickPlayNum);
    // This key is only ever written as true, and onGetRewardFinished does not reset it, so it
    // lasts beyond a single reward.
    if (writeHaveClickPlay) store->setBoolForKey(kCargoHaveClickPlayKey, true);
    store->flush();
}

void HVRActBuilding::onAnimationPlayFinished() {
    // Counts only the end of a cartoon that onClickPlayBtn started; a repeated call finds the
    // flags already set and does not count twice.
    if (IsClickPlay || m_activityId != kCargoShip || IsPlayAnimationFinish) return;
    IsClickPlay = true;
    IsPlayAnimationFinish = true;
    ++m_clickPlayNum;
    // Has to be read before the next line sets the flag, or the first play could no longer be told
    // from later ones.
    const bool first = !IsHaveClickPlay;
    IsHaveClickPlay = true;
    writeCargoFlags(first);
    m_topNode->setVisible(true);
    // IsClickPlay is already true here, so the bubble that appears is the one leading to the
    // reward.
    addActBuildingState();
}

void HVRActBuilding::onGetRewardFinished() {
    if (m_activityId != kCargoShip) return;
    // Opens the next round: the cartoon must be watched again before the next reward. The number
    // of plays and the flag for having ever played stay as they are.
    IsClickPlay = false;
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey(kCargoClickPlayKey, false);
    store->flush();
}

void HVRActBuilding::removeActBuildingState(Ref*) {
    // The node is emptied and hidden but kept, since addActBuildingState fills the same node
    // again.
    if (!m_topNode) return;
    clearNode(m_topNode.get());
    m_topNode->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Offered operations

void HVRActBuilding::addEffectPop(const std::string& frame) {
    // The bubble is built once. While m_rewardSprite is set, a further call just shows the node
    // again and does not use its frame name.
    if (m_rewardSprite) {
        m_topNode->setVisible(true);
        return;
    }
    ControlButton* button =
        bubbleButton("main_build_bar.png", Size(96, 96), Vec2(0.5f, 0), kCargoBubbleTag,
                     [this](Ref* sender, Control::EventType event) { onClickRecBtn(sender, event); });
    m_topNode->addChild(button);
    Sprite* icon = picture(frame);
    icon->setPosition(button->getPosition() + Vec2(0, 70));
    HVRCommonUtils::setSpriteMaxSize(icon, 45, true);
    m_topNode->addChild(icon);
    m_topNode->setPosition(Vec2(m_x + m_width / 2.0f - 10, m_y + m_height / 2.0f));
    m_topNode->setScale(1.0f);
    m_topNode->setVisible(true);
    m_rewardSprite = icon;
}

void HVRActBuilding::rewardMonthCard(Ref*) {
    // Plays the effect on the top node, and only after onClickRecBtn has noted that the card was
    // bought.
    if (m_monthCardRewarded) HVRCommonActions::rewardMonthCardEffect(m_topNode.get());
}

void HVRActBuilding::removeMonthCard(Ref*) {
    if (!m_monthNode) return;
    // Actions are stopped so that none runs on in the hidden node; the node itself is kept.
    m_monthNode->stopAllActions();
    m_monthNode->setVisible(false);
}
