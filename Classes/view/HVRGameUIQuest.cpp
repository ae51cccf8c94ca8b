/*
 * Keeps the main screen's quest box in step with the recommended quest and plays the animations
 * around it. A quest state update caches the quest's id, pointer and state, then rebuilds the
 * texts, icons and claim glow from them; the click handler, the progress hint and the guide check
 * read that cache later. The unlock sequence runs separately: the panel is shown and remembered,
 * an icon flies from it to the quest box, the box parts grow in, and the tutorial is told at the
 * end. The last methods switch the story state and the two nodes that depend on it.
 */
#include <string>

#include "Ext/GUI/HVRRollingText.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRCityNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRQuestInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"
#include "view/dialog/task/HVRTaskDlg.h"
#include "view/guide/HVRQuestUnlockAniView.h"

using namespace engine;
using namespace gameui;

namespace {
constexpr int kClaimableTag = 765;
constexpr int kUnlockIconTag = 1234;
constexpr int kUnlockLayerTag = 1235;
constexpr int kOverlayZ = 10000;
constexpr int kTickerWidth = 300;
constexpr int kCompleted = 1;
constexpr char kHideQuestKey[] = "hideQuestGuide";
constexpr char kNewPlotFinish[] = "NewPlotFinish";
// Rest position of the tip node; the bounce in playQusetTiAnim moves 10 units above and below its
// y.
const Vec2 kTipHome(-398.8f, 75.4f);

void addTicker(Node* holder, const std::string& text, const Color3B& colour, const Vec2& at) {
    if (!holder) return;
    Array* texts = Array::create();
    texts->addObject(String::create(text));
    HVRRollingText* ticker = HVRRollingText::create(texts, kTickerWidth, colour);
    if (!ticker) return;
    ticker->setPosition(at);
    holder->addChild(ticker);
}

Node* runningScene() { return Director::getInstance()->getRunningScene(); }

// Sets the angle back to 0 because the wiggle can be stopped in mid-swing.
void stopWiggle(Node* icon) {
    if (!icon) return;
    icon->stopAllActions();
    icon->setRotation(0);
}
}  // namespace

const Color3B HVRGameUI::COLOR_TASK(255, 255, 255);
const Color3B HVRGameUI::COLOR_TASK_COMPLETE(0, 255, 0);

void HVRGameUI::onQuestStateUpdate(Ref*) {
    HVRGuideController* guide = HVRGuideController::getInstance();
    // During the tutorial's fake task a fixed text replaces the quest name. The branch returns
    // before the cached quest is touched, so the next normal update still compares against the
    // quest from before.
    if (guide->isInNewGuideFakeTask()) {
        setShown(m_tanHaoIcon.get(), true);
        setShown(m_telepIcon.get(), false);
        stopWiggle(m_telepIcon.get());
        setShown(m_canGet.get(), false);
        if (m_canGet && m_canGet->getChildByTag(kClaimableTag)) {
            m_canGet->removeChildByTag(kClaimableTag);
            setShown(m_worklab.get(), !isCurrentQuestComplete());
            setShown(m_worklab2.get(), isCurrentQuestComplete());
        }
        if (m_questNameNode) m_questNameNode->removeAllChildren();
        if (m_questGoldNode) m_questGoldNode->removeAllChildren();
        addTicker(m_questNameNode.get(), HVRRecordHelpers::text("77776846"), COLOR_TASK, Vec2(0, 3));
        return;
    }
    HVRTaskController* tasks = HVRTaskController::getInstance();
    const int waiting = tasks->getCompleteQuestNum();
    HVRQuestInfo* quest = tasks->getRecommendQuest(true);
    const std::string id = quest ? quest->itemId : std::string();
    // Must be computed before the cache is overwritten. The first quest after having none doesn't
    // count as a change, but losing the current quest does, because its id becomes empty.
    const bool changed = m_hasCurrentQuest && id != m_currentQuestId;
    m_currentQuestId = id;
    m_currentQuest = quest;
    m_hasCurrentQuest = quest != nullptr;
    m_currentQuestState = quest ? quest->state : 0;
    // Quest guiding ends once there is no quest left to do or the current one is complete.
    if (!quest || quest->state == kCompleted) guide->setInQuestGuide(false);
    // Every update adds new tickers, so the old ones have to go first or the texts would pile up.
    if (m_questNameNode) m_questNameNode->removeAllChildren();
    if (m_questGoldNode) m_questGoldNode->removeAllChildren();
    if (quest) {
        if (quest->state == kCompleted) {
            setShown(m_telepIcon.get(), true);
            setShown(m_tanHaoIcon.get(), false);
            setShown(m_canGet.get(), true);
            setShown(m_worklab.get(), false);
            setShown(m_worklab2.get(), true);
            // The tag marks the glow, so repeated updates of a completed quest add just one.
            if (m_canGet && !m_canGet->getChildByTag(kClaimableTag)) {
                HVRParticleController::initParticle();
                if (SelfParticle* glow = HVRParticleController::createParticle("Mission_1", Vec2(0, -15)))
                    m_canGet->addChild(glow, 0, kClaimableTag);
            }
            addTicker(m_questNameNode.get(), quest->getName(), COLOR_TASK, Vec2(0, 14));
            addTicker(m_questNameNode.get(), HVRRecordHelpers::text("105036"), COLOR_TASK_COMPLETE, Vec2(0, -6));
            // Starts the wiggle only when the icon is idle, so updates don't stack rotations. The
            // turns 15, -30, 22, -14 and 7 add up to 0, so each round ends at the angle it began
            // with.
            if (m_telepIcon && m_telepIcon->getNumberOfRunningActions() == 0) {
                m_telepIcon->runAction(RepeatForever::create(Sequence::create(
                    {RotateBy::create(0.1f, 15), RotateBy::create(0.1f, -30), RotateBy::create(0.1f, 22),
                     RotateBy::create(0.1f, -14), RotateBy::create(0.1f, 7), DelayTime::create(1.0f)})));
            }
        } else {
            setShown(m_tanHaoIcon.get(), true);
            setShown(m_telepIcon.get(), false);
            stopWiggle(m_telepIcon.get());
            setShown(m_canGet.get(), false);
            if (m_canGet) m_canGet->removeChildByTag(kClaimableTag);
            setShown(m_worklab.get(), true);
            setShown(m_worklab2.get(), false);
            addTicker(m_questNameNode.get(), quest->getName(), COLOR_TASK, Vec2(0, 3));
        }
        // Reads the cached id and quest flag, so it has to follow their assignment above.
        checkShowQuestPrc();
    }
    // Also ends the endless bounce that playQusetTiAnim keeps running on this node.
    if (m_questTipNode) m_questTipNode->stopAllActions();
    setShown(m_questTipBG.get(), waiting > 0);
    if (m_questTipNum) m_questTipNum->setString(waiting > 0 ? std::to_string(waiting) : std::string());
    if (changed) {
        ++m_questChangeFlights;
        if (m_questAnimNode) {
            m_questAnimNode->removeAllChildren();
            HVRParticleController::initParticle();
            ParticleBatchNode* batch = nullptr;
            for (int n = 1; n <= 4; ++n) {
                SelfParticle* particle =
                    HVRParticleController::createParticle("Capacity_" + std::to_string(n), n <= 2 ? Vec2(130, 0) : Vec2(50, 0));
                if (!particle) continue;
                // The batch is built from the first particle that could be created, and the later
                // ones join it. If none can be created, no batch is added.
                if (!batch) batch = HVRParticleController::createParticleBatch(particle);
                if (batch) batch->addChild(particle);
            }
            if (batch) m_questAnimNode->addChild(batch);
        }
        flyReward();
    }
}

void HVRGameUI::onPlayQuestRect(Ref* object) {
    auto* flag = dynamic_cast<Integer*>(object);
    // A null object, another type or a value other than 1 takes the hiding branch.
    if (flag && flag->getValue() == 1) {
        setShown(m_canGet.get(), true);
        if (m_canGet && !m_canGet->getChildByTag(kClaimableTag)) {
            HVRParticleController::initParticle();
            if (SelfParticle* glow = HVRParticleController::createParticle("Mission_1", Vec2(0, -15)))
                m_canGet->addChild(glow, 0, kClaimableTag);
        }
    } else {
        setShown(m_canGet.get(), false);
        if (m_canGet) m_canGet->removeChildByTag(kClaimableTag);
    }
    // The two labels follow the cached quest state and not the flag passed in, so exactly one of
    // them is chosen.
    setShown(m_worklab2.get(), isCurrentQuestComplete());
    setShown(m_worklab.get(), !isCurrentQuestComplete());
}

void HVRGameUI::showQuest() {
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (HVRTaskDlg* dialog = HVRTaskDlg::create()) HVRDialogController::getInstance()->addDialogInView(dialog, true);
    // Posted even when the dialog could not be created.
    postGuide("UI_achievement");
}

// Tells the tutorial about the tap before checking for a quest, so the tap counts without one. The
// guide flag is set before the jump to the target, and the quest is looked up again by its cached
// id instead of through the cached pointer.
void HVRGameUI::onClickTarget() {
    postGuide("UI_target");
    if (!m_hasCurrentQuest) return;
    HVRGuideController::getInstance()->setInQuestGuide(HVRGuideController::getInstance()->needRuanGuide(m_currentQuestId));
    HVRTaskController* tasks = HVRTaskController::getInstance();
    tasks->goToQuestTarget(tasks->getActiveQuest(m_currentQuestId));
    hideQuestRect();
}

void HVRGameUI::showQuestText() { setShown(m_questNameNode.get(), true); }

void HVRGameUI::hideQuestRect() {
    if (m_questRecSpr) {
        m_questRecSpr->stopAllActions();
        m_questRecSpr->setVisible(false);
    }
    // The children and the batch list are cleared together, so the list doesn't go on naming
    // batches that have left the node.
    if (m_questRecNode) m_questRecNode->removeAllChildren();
    m_particleBatches.clear();
    setShown(m_questTipNpcNode.get(), false);
}

// Decides whether the progress hint applies. It is reset first, so every early return leaves it
// off; it can turn on only at city level 4 or below, for one particular quest or when the building
// lookup gives a level above 0.
void HVRGameUI::checkShowQuestPrc() {
    ++m_questPrcChecks;
    m_questProgressHint = false;
    setShown(m_questRecSpr.get(), false);
    if (!m_hasCurrentQuest) return;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (city->getMainCityLv(true) > 4) return;
    m_questProgressHint = m_currentQuestId == "2200101" || city->getMaxLvBuildByType(423000, 999) > 0;
}

bool HVRGameUI::isQuestNeedGuide() const {
    if (!m_hasCurrentQuest) return false;
    for (const char* guided : {"2403001", "2300102", "2200602", "2200301", "2203101"})
        if (m_currentQuestId == guided) return true;
    return false;
}

bool HVRGameUI::isQuestIconVisible() const { return m_questIcon && m_questIcon->isVisible(); }

// Bounces the tip node three times, then waits. A round is four moves of 0.2 s, so three rounds
// take 2.4 s and the whole cycle, with the 5 s pause, 7.4 s.
void HVRGameUI::playQusetTiAnim() {
    if (!m_questTipNode) return;
    auto eased = [](float y) { return EaseExponentialIn::create(MoveTo::create(0.2f, Vec2(kTipHome.x, y))); };
    std::vector<FiniteTimeAction*> steps;
    for (int round = 0; round < 3; ++round) {
        steps.push_back(eased(85.4f));
        steps.push_back(eased(75.4f));
        steps.push_back(eased(65.4f));
        steps.push_back(MoveTo::create(0.2f, kTipHome));
    }
    steps.push_back(DelayTime::create(5.0f));
    // The loop is closed by this callback: playQusetTiAnimFinish snaps the node home and starts
    // the next cycle. Stopping the node's actions therefore ends the loop.
    steps.push_back(CallFunc::create([this] { playQusetTiAnimFinish(); }));
    m_questTipNode->runAction(Sequence::create(steps));
}

void HVRGameUI::playQusetTiAnimFinish() {
    if (!m_questTipNode) return;
    m_questTipNode->setPosition(kTipHome);
    playQusetTiAnim();
}

// Puts the three control groups back at their recorded home positions and hides the tip figure.
void HVRGameUI::questIconAction() {
    if (m_upNode) m_upNode->setPosition(m_upNodeHome);
    if (m_mainControlNode) m_mainControlNode->setPosition(m_mainControlHome);
    if (m_UIQuestNode) m_UIQuestNode->setPosition(m_questNodeHome);
    setShown(m_questTipNpcNode.get(), false);
}

void HVRGameUI::showQuestUnlockPanel() {
    Node* scene = runningScene();
    HVRQuestUnlockAniView* view = HVRQuestUnlockAniView::create();
    if (!scene || !view) return;
    const Size window = Director::getInstance()->getWinSize();
    view->setPosition(window.width / 2, window.height / 3);
    scene->addChild(view, kOverlayZ);
    // Remembered so that questShowAni can start its flight from the panel's icon.
    m_unlockView = view;
}

// Flies a quest icon from the unlock panel to the screen centre and on to the quest box, over a
// darkened scene, then hands over to showQuestAni.
void HVRGameUI::questShowAni(float) {
    Node* scene = runningScene();
    // The local holder keeps the view usable for this call while the member is cleared, so a panel
    // serves one flight; a later call without a new panel starts from the centre.
    HVRSafeObject<engine::Node> held = m_unlockView;
    m_unlockView = nullptr;
    auto* view = dynamic_cast<HVRQuestUnlockAniView*>(held.get());
    if (!scene) return;
    const Size window = Director::getInstance()->getWinSize();
    Vec2 from(window.width / 2, window.height / 2);
    // Goes through world space because the panel's icon and the scene use different coordinate
    // systems.
    if (view && view->getQuestIconNode()) from = scene->convertToNodeSpace(view->getQuestIconNode()->convertToWorldSpace(Vec2::ZERO));
    Node* icon = Node::create();
    icon->setPosition(from);
    icon->setScale(0);
    if (Sprite* back = Sprite::createWithSpriteFrameName("main_ui/quest_iconbg.png")) {
        back->setScale(1.3f);
        if (Sprite* mark = Sprite::createWithSpriteFrameName("main_ui/gantanhao.png")) {
            mark->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
            back->addChild(mark);
        }
        icon->addChild(back, 2);
    }
    HVRParticleController::initParticle();
    for (const char* name : {"MallBagUse_1", "MallBagUse_2", "MallBagUse_3"})
        if (SelfParticle* particle = HVRParticleController::createParticle(name)) icon->addChild(particle);
    scene->addChild(icon, kOverlayZ, kUnlockIconTag);
    LayerColor* dark = LayerColor::create(Color4B(0, 0, 0, 140), 5000, 5000);
    // One z below the icon, so the scene is dimmed and the icon is not.
    scene->addChild(dark, kOverlayZ - 1, kUnlockLayerTag);
    const Vec2 centre(window.width / 2, window.height / 2);
    Vec2 target = centre;
    if (m_telepIcon && m_telepIcon->getParent())
        target = scene->convertToNodeSpace(m_telepIcon->getParent()->convertToWorldSpace(m_telepIcon->getPosition()));
    // Grows and moves to the centre in 0.5 s, rests 1.5 s, then shrinks into the target in 0.5 s,
    // so showQuestAni runs after 2.5 s.
    icon->runAction(Sequence::create(
        {Spawn::create({EaseBackOut::create(ScaleTo::create(0.5f, 1.3f)), EaseBackOut::create(MoveTo::create(0.5f, centre))}),
         DelayTime::create(1.5f),
         Spawn::create({EaseBackIn::create(ScaleTo::create(0.5f, 0)), EaseBackIn::create(MoveTo::create(0.5f, target))}),
         CallFunc::create([this] { showQuestAni(); })}));
}

void HVRGameUI::showQuestAni() {
    UserDefault::getInstance()->setStringForKey(kHideQuestKey, "");
    if (!m_questIcon) return;
    if (Node* scene = runningScene()) {
        // The tags find the flying icon and the dark layer, since questShowAni keeps no pointer to
        // either.
        scene->removeChildByTag(kUnlockIconTag);
        scene->removeChildByTag(kUnlockLayerTag);
    }
    // The order matters: the first entry is the one whose action ends with showQuestAniEnd, so the
    // ending runs once and not once per node.
    Node* nodes[] = {m_telepIcon.get(), m_tanHaoIcon.get(), m_questTipBG.get(), m_questTipNum.get(), m_bigKuang.get()};
    for (int i = 0; i < 5; ++i) {
        Node* node = nodes[i];
        if (!node) continue;
        node->setOpacity(0);
        node->setScaleY(0);
        // The frame grows in both directions, while the others start flat and open vertically.
        if (node == m_bigKuang.get()) node->setScaleX(0);
        node->runAction(questNodeAction(i == 0 ? 1 : 0));
    }
    m_questIcon->setVisible(true);
    setShown(m_UIQuestNode.get(), true);
    if (Node* parent = m_questIcon->getParent()) {
        HVRParticleController::initParticle();
        const Vec2 at = m_questIcon->getPosition() - Vec2(0, 18);
        for (const char* name : {"renwushow_p1", "renwushou_p2"})
            if (SelfParticle* particle = HVRParticleController::createParticle(name, at)) parent->addChild(particle);
    }
    // Without the completed-quest icon nothing else ends the appearance.
    if (!m_telepIcon) showQuestAniEnd();
}

// Builds the 0.5 s grow and fade-in. With flag 1 it is followed by the call that finishes the
// whole appearance.
FiniteTimeAction* HVRGameUI::questNodeAction(int flag) {
    FiniteTimeAction* grow = Spawn::create({ScaleTo::create(0.5f, 1, 1), FadeIn::create(0.5f)});
    if (flag != 1) return grow;
    return Sequence::create({grow, CallFunc::create([this] { showQuestAniEnd(); })});
}

// Forces the final opacity and height on each part, whatever its own action has reached, and then
// reports the step to the tutorial.
void HVRGameUI::showQuestAniEnd() {
    for (Node* node : {static_cast<Node*>(m_telepIcon.get()), static_cast<Node*>(m_tanHaoIcon.get()),
                       static_cast<Node*>(m_questTipBG.get()), static_cast<Node*>(m_questTipNum.get()),
                       static_cast<Node*>(m_bigKuang.get())}) {
        if (!node) continue;
        node->setOpacity(255);
        node->setScaleY(1.0f);
    }
    UserDefault::getInstance()->setStringForKey(kHideQuestKey, "");
    postGuide("show_task");
}

// Enters a story state: both side nodes are hidden and listeners receive 0. setNewPlotFinish is
// the counterpart and sends 1.
void HVRGameUI::setNewPlot(int state) {
    m_storyState = state;
    setShown(m_rechargeNode.get(), false);
    setShown(m_newuserHelpNode.get(), false);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(kNewPlotFinish, Integer::create(0));
}

void HVRGameUI::setNewPlotFinish() {
    m_storyState = 2;
    setShown(m_newuserHelpNode.get(), true);
    // The recharge node returns only while a gift is available; the help node returns regardless.
    if (HVRCommonUtils::isGiftAble()) setShown(m_rechargeNode.get(), true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(kNewPlotFinish, Integer::create(1));
}

// Resets the story state without notifying anyone. It can reveal the recharge node but doesn't
// hide it when no gift is available.
void HVRGameUI::setFeedBackVisible() {
    m_storyState = 0;
    if (HVRCommonUtils::isGiftAble() && m_rechargeNode && !m_rechargeNode->isVisible()) m_rechargeNode->setVisible(true);
}
