/*
 * Runs the titan battle screen on top of HVRTitanController, which decides the rules while the
 * scene shows results and passes input on. Control starts in init, which loads sheets, binds the
 * layout, asks the controller for its data and builds the drop pools; input stays off until start
 * fills the stage and schedules the frame timer. After that, the timer steps the controller and
 * picks up drops that have rested long enough, while touches become taps, button presses or
 * pick-ups. The flags m_started and m_locked together decide whether input is live. Leaving the
 * stage stops the timer and ends the registration with the controller, and onEnter restores both.
 */
#include "scene/Titan/HVRTitanScene.h"

#include <algorithm>
#include <cstdio>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTitanLevelInfo.h"
#include "scene/Titan/HVRTitanController.h"
#include "scene/Titan/HVRTitanDrops.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/titan/HVRTitanLevelCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Both lists are walked twice, by init to load and by releaseSheets to unload, so an index added
// here stays balanced by itself.
constexpr int kCommonSheets[] = {523, 8};
constexpr int kBattleSheets[] = {1, 5, 6};

HVRTitanController* titan() { return HVRTitanController::getInstance(); }
bool dialogOpen() { return HVRDialogController::getInstance()->getCurrDlgCount() > 0; }
bool chinese() { return HVRGlobalData::shared()->isInShenhe(); }

// Whether the world point falls on the node's box.
bool under(const Node* node, const Vec2& world) {
    // A bounding box is expressed in the parent's space, so the point is converted to that space,
    // and a node without a parent can never match. Visibility is not looked at: pooled drops that
    // are hidden are kept out by resting(), which callers test first.
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(world));
}

// A drop that rests where it fell and may be picked up.
bool resting(const HVRTitanDrop* drop) { return drop->isResting() && drop->canCollect(); }

// Accepts null because a member stays empty when the layout has no node of its name; enable does
// the same for buttons.
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void enable(ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

}  // namespace

// Only the handlers are handed over here. Whether touches arrive is decided by the setEnabled
// calls in start, onEnter, onExit and the two locking methods.
HVRTitanScene::HVRTitanScene()
    : m_touch(this, true, [this](EventListenerTouchOneByOne* listener) { bindTouchHandlers(listener, this); }) {}

HVRTitanScene* HVRTitanScene::create() {
    auto* scene = new HVRTitanScene();
    return autoreleasedOrNull(scene, scene->init());
}

HVRTitanScene::~HVRTitanScene() {
    // Repeats what onExit does and adds the popup-close observer, which onExit leaves registered
    // so that the notice's closing is still heard off stage.
    detach();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kTitanButtonsOff, notice::kCheckTitanSceneButtons, notice::kPopupCloseEvent})
        center->removeObserver(this, name);
    // The table holds plain pointers to this scene as its data source and delegate. They are
    // cleared here because m_levelView is released only after this body has run.
    if (m_levelView) {
        m_levelView->setDataSource(nullptr);
        m_levelView->setDelegate(nullptr);
    }
    releaseSheets();
}

bool HVRTitanScene::init() {
    if (!Layer::init()) return false;
    for (int sheet : kCommonSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    for (int sheet : kBattleSheets) HVRLoadSprite::doResourceByBattleIndex(sheet, true);
    // Set once the loads above are done; releaseSheets reads it so that they are undone exactly
    // once.
    m_sheetsLoaded = true;

    const Size window = Director::getInstance()->getWinSize();
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setAnchorPoint(Vec2(0, 1));
    setPosition(Vec2(0, window.height));
    // The layout is shifted by the difference between the window's height and 852. With a window
    // 1136 high, extra is 284: the bottom node moves down 284 and the background node 142. On a
    // shorter window extra is negative and both move up.
    const float extra = window.height - 852;
    if (m_bottomNode) m_bottomNode->setPositionY(m_bottomNode->getPositionY() - extra);
    if (m_bgNode) m_bgNode->setPositionY(m_bgNode->getPositionY() - extra / 2);

    // A placeholder until start calls updatePower.
    if (m_power_label) m_power_label->setString(std::string("0"));
    if (m_skill_label) m_skill_label->setString(H::text("70000006"));
    if (m_scroll_label) m_scroll_label->setString(H::text("70000000"));
    if (m_changhero_label) m_changhero_label->setString(H::text("70000007"));
    if (m_maxNotice_Label) {
        m_maxNotice_Label->setString(H::text("70000021"));
        m_maxNotice_Label->setVisible(false);
    }
    if (m_titleLabel) m_titleLabel->setString(H::text("70000011"));
    if (m_boss_btn) setButtonTitle(m_boss_btn.get(), H::text("70000005").c_str());
    // From here to the end of this block everything that takes input is hidden or disabled, since
    // there is no level or enemy to act on yet. Only start turns the buttons on, and hideous early
    // taps are avoided because m_touch is enabled there too.
    show(m_next_btn.get(), false);
    show(m_time_label.get(), false);
    show(m_boss_btn_node.get(), false);
    enable(m_next_btn.get(), false);
    setButtonsEnabled(false);

    titan()->sendInit();
    attach();
    // Stays up until the last line of start takes it down, so the wait covers the whole time
    // before the stage is filled.
    HVRGameController::getInstance()->showWaitInterface();
    buildPools();

    // These positions replace the layout's own. The hidden hero button matches
    // onChangeHeroBtnClick, which returns early under the same condition.
    if (chinese()) {
        if (m_skill_btn_node) m_skill_btn_node->setPosition(Vec2(180, -180));
        if (m_scroll_btn_node) m_scroll_btn_node->setPosition(Vec2(460, -180));
        show(m_hero_btn_node.get(), false);
    }
    return true;
}

void HVRTitanScene::buildPools() {
    // Drawn through one batch a picture; without the picture the blanks stand in a plain holder.
    auto holder = [](const char* picture) -> Node* {
        // A batch node can draw only children that use its own texture, so each picture gets its
        // own batch. Blank drops do not have that texture, which is why a plain node holds them
        // instead.
        if (TextureCache::getInstance()->hasImage(picture))
            if (SpriteBatchNode* batch = SpriteBatchNode::create(picture)) return batch;
        return Node::create();
    };
    Node* scrolls = holder(HVRTitanScroll::kPicture);
    Node* balls = holder(HVRTitanLightBall::kPicture);
    addChild(scrolls, kDropZOrder);
    addChild(balls, kDropZOrder);
    for (int i = 0; i < kScrollPool; ++i) {
        HVRTitanScroll* scroll = HVRTitanScroll::create();
        // A drop that can't be created is skipped, leaving a smaller pool. Code using the pools
        // must therefore iterate over them and not index up to kScrollPool or kLightBallPool.
        if (!scroll) continue;
        scrolls->addChild(scroll);
        m_scrollPool.emplace_back(scroll);
    }
    for (int i = 0; i < kLightBallPool; ++i) {
        HVRTitanLightBall* ball = HVRTitanLightBall::create();
        if (!ball) continue;
        balls->addChild(ball);
        m_lightBallPool.emplace_back(ball);
    }
}

// Called from init, onEnter and start; repeating it just registers the same scene again.
void HVRTitanScene::attach() { titan()->setTitanScene(this); }

// Only this scene's own registration is taken back.
void HVRTitanScene::detach() {
    // Works with a controller that no longer exists, as teardown may come late. The comparison
    // matters when another titan scene has registered in the meantime: clearing blindly would cut
    // that one off.
    HVRTitanController* game = HVRSingleton<HVRTitanController>::existing();
    if (game && game->getTitanScene() == this) game->setTitanScene(nullptr);
}

void HVRTitanScene::releaseSheets() {
    // Both cleanup and the destructor call this. The first call unloads and clears the flag, the
    // second returns here, so no sheet is released twice.
    if (!m_sheetsLoaded) return;
    m_sheetsLoaded = false;
    for (int sheet : kCommonSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    for (int sheet : kBattleSheets) HVRLoadSprite::doResourceByBattleIndex(sheet, false);
}

void HVRTitanScene::cleanup() {
    releaseSheets();
    Layer::cleanup();
}

void HVRTitanScene::onEnter() {
    Layer::onEnter();
    attach();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    // disableBtnsAndTouch is overloaded, so the cast is needed to select the version taking a
    // Ref*.
    center->addObserver(this, static_cast<void (HVRTitanScene::*)(Ref*)>(&HVRTitanScene::disableBtnsAndTouch),
                        notice::kTitanButtonsOff);
    center->addObserver(this, &HVRTitanScene::checkEnableBtnsAndTouch, notice::kCheckTitanSceneButtons);
    // On a return to the stage after start, this brings back the timer that onExit unscheduled.
    // Before start there is nothing to resume, and start schedules the timer itself. A lock set
    // before leaving still holds, so touch stays off in that case.
    if (m_started) {
        m_touch.setEnabled(!m_locked);
        schedule([this](float dt) { onEnterFrame(dt); }, static_cast<float>(Director::getInstance()->getAnimationInterval()),
                 kFrameKey);
    }
}

void HVRTitanScene::onExit() {
    m_touch.setEnabled(false);
    // Without the timer the controller is no longer stepped by this scene, so the battle stands
    // still while it is off stage.
    unscheduleAllCallbacks();
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kTitanButtonsOff);
    center->removeObserver(this, notice::kCheckTitanSceneButtons);
    detach();
    Layer::onExit();
}

void HVRTitanScene::onKeyBackClicked() {
    // Counts each press, including those that OnBackBtnClick ignores because a dialog is open.
    ++m_backKeyCount;
    OnBackBtnClick();
}

// --- locking ---

void HVRTitanScene::setButtonsEnabled(bool enabled) {
    // m_next_btn is not in this list; callers set it separately with enable.
    for (ControlButton* button : {m_boss_btn.get(), m_skill_btn.get(), m_changehero_btn.get(), m_scroll_btn.get()})
        enable(button, enabled);
}

void HVRTitanScene::disableBtnsAndTouch() {
    ++m_disables;
    // The lock is a flag, not a depth. However many times this is called, a single
    // checkEnableBtnsAndTouch with no dialog open lifts it; m_disables only counts the calls. When
    // it is set before start, start leaves buttons and touch off.
    m_locked = true;
    setButtonsEnabled(false);
    enable(m_next_btn.get(), false);
    m_touch.setEnabled(false);
    if (m_levelView) m_levelView->setTouchEnabled(false);
}

void HVRTitanScene::checkEnableBtnsAndTouch(Ref*) {
    // Closing one of several stacked dialogs must not unlock the scene beneath the others.
    if (dialogOpen()) return;
    m_locked = false;
    // Before start only the flag is cleared; start then sees m_locked false and enables the input
    // itself.
    if (m_started) {
        setButtonsEnabled(true);
        enable(m_next_btn.get(), true);
        m_touch.setEnabled(true);
        if (m_levelView) m_levelView->setTouchEnabled(true);
    }
    // Undoes the hiding done by openTitanDialog. It is harmless after locks that did not hide
    // these nodes, as they are already visible.
    show(m_scroll_node.get(), true);
    show(m_light_ball_node.get(), true);
}

void HVRTitanScene::closeHungPopTip() { checkEnableBtnsAndTouch(nullptr); }

// --- what the controller asks ---

void HVRTitanScene::start() {
    // A dialog may have locked the scene while it was waiting, so the lock is respected here and
    // again for the buttons below.
    m_touch.setEnabled(!m_locked);
    attach();
    HVRTitanController* game = titan();
    game->switchLevel(game->getCurrentLevel());
    if (m_heroNode) {
        // Emptied first so that a second start does not put one hero on top of another.
        m_heroNode->removeAllChildren();
        game->createHero(m_heroNode.get());
    }
    // Holds the levels 1 to getLevelCount in order. tableCellAtIndex relies on this, deriving the
    // level from the index alone.
    m_levelList.clear();
    for (int level = 1; level <= game->getLevelCount(); ++level) m_levelList.push_back(level);
    // The table is created on the first start only; later starts keep it and just reload its
    // cells.
    if (!m_levelView && m_selectLevelNode) {
        m_levelView = TableView::create(this, m_selectLevelNode->getContentSize());
        if (m_levelView) {
            m_levelView->setDirection(ScrollView::Direction::HORIZONTAL);
            m_levelView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_levelView->setDelegate(this);
            m_levelView->setTouchPriority(1);
            m_selectLevelNode->addChild(m_levelView.get());
        }
    }
    refreshLevelList();
    game->rebornEnemy();
    const float height = Director::getInstance()->getWinSize().height;
    // Places lower on the screen get a higher order and are drawn in front. With a height of 1136,
    // a place at y 300 gets 836 and one at y 500 gets 636, so the first overlaps the second.
    for (auto& place : m_enemyNodes)
        if (place) place->setLocalZOrder(static_cast<int>(height - place->getPositionY()));
    updatePower();
    game->pickTarget();
    schedule([this](float dt) { onEnterFrame(dt); }, static_cast<float>(Director::getInstance()->getAnimationInterval()),
             kFrameKey);
    // Set before the buttons are enabled; from now on checkEnableBtnsAndTouch and onEnter may turn
    // input on as well.
    m_started = true;
    if (!m_locked) {
        setButtonsEnabled(true);
        enable(m_next_btn.get(), true);
        if (m_levelView) m_levelView->setTouchEnabled(true);
    }
    HVRGameController::getInstance()->removeWaitInterface();
}

void HVRTitanScene::updateWaveLabel(bool showWaves) {
    if (!m_wave_label) return;
    m_wave_label->setVisible(showWaves);
    HVRTitanLevelInfo* level = titan()->getLevelInfo();
    // Without level info the label reads 0/0. The beaten count is capped at the total, so 12
    // beaten of 10 shows as 10/10. The text is refreshed even when the label is being hidden.
    const int waves = level ? std::max(0, level->getEnemyWaveNum()) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", std::min(titan()->getWaveBeaten(), waves), waves);
    m_wave_label->setString(std::string(text));
}

void HVRTitanScene::updateWaveHPBar() {
    // Floored at zero because a negative scale would draw the bar mirrored.
    if (m_hp_bar) m_hp_bar->setScaleX(std::max(0.0f, titan()->getCurWaveHPRatio()));
}

void HVRTitanScene::updateNumber() {
    if (m_scrollnum_label) m_scrollnum_label->setString(HVRTitanController::getNumberDisplay(titan()->getScrollNum()));
    if (m_lightball_label)
        m_lightball_label->setString(HVRTitanController::getNumberDisplay(titan()->getLightBallNum()));
}

void HVRTitanScene::updatePower() {
    if (m_power_label) m_power_label->setString(HVRTitanController::getNumberDisplay(titan()->getHeroDamage()));
}

void HVRTitanScene::showHungPopTip(const std::string& lightBalls, const std::string& scrolls) {
    // Locks before the dialog is asked for; both ways out, a failed opening and the closing of the
    // notice, go through closeHungPopTip to unlock.
    disableBtnsAndTouch();
    Dictionary* args = Dictionary::create();
    args->setObject(String::create(lightBalls), "lightBall");
    args->setObject(String::create(scrolls), "scroll");
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    m_lastDialogAsked = "HVRTitanNoticeDlg";
    HVRBaseDialog* notice = dialogs->createDialog(m_lastDialogAsked, args);
    // Without the notice there is nothing to close: the scene is unlocked at once.
    if (!notice || dialogs->addDialog(notice, false, true) < 0) {
        closeHungPopTip();
        return;
    }
    // Flag and observer are set only when the notice is really open, and onPopupClosed clears them
    // together.
    m_hungTipShown = true;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRTitanScene::onPopupClosed,
                                                                   notice::kPopupCloseEvent);
}

// The idle-reward notice has closed once no dialog is left open.
void HVRTitanScene::onPopupClosed(Ref*) {
    // The event is not tied to one dialog. If another is still open, the observer stays registered
    // and a later close ends the wait.
    if (!m_hungTipShown || dialogOpen()) return;
    m_hungTipShown = false;
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPopupCloseEvent);
    closeHungPopTip();
}

Node* HVRTitanScene::getEnemyNode(int index) const {
    // An index outside 0 to kMaxEnemies - 1 gives null, as does a place the layout did not bind.
    return index >= 0 && index < HVRTitanController::kMaxEnemies ? m_enemyNodes[index].get() : nullptr;
}

void HVRTitanScene::rebornEnemy(int enemies) {
    // Keeps the loop inside m_enemyNodes, which has ten elements, so kMaxEnemies must not exceed
    // that. A negative count becomes 0 and changes nothing. Places beyond the count keep whatever
    // they hold.
    const int count = std::clamp(enemies, 0, HVRTitanController::kMaxEnemies);
    for (int i = 0; i < count; ++i) {
        if (!m_enemyNodes[i]) continue;
        m_enemyNodes[i]->removeAllChildren();
        titan()->createEnemy(m_enemyNodes[i].get());
    }
}

void HVRTitanScene::startBossFight() {
    show(m_time_label.get(), true);
    show(m_boss_btn_node.get(), false);
    // All places are emptied, not just the first, so no wave enemy is left standing beside the
    // boss, which takes the first place.
    for (auto& place : m_enemyNodes)
        if (place) place->removeAllChildren();
    if (m_enemyNodes[0]) titan()->createBoss(m_enemyNodes[0].get());
}

void HVRTitanScene::fightBossEnd() {
    show(m_time_label.get(), false);
    // While the boss can still be fought, the button is left as it is; otherwise it is disabled
    // and hidden.
    if (titan()->canFightBoss()) return;
    enable(m_boss_btn.get(), false);
    show(m_boss_btn_node.get(), false);
}

void HVRTitanScene::showBossFightBtn() {
    enable(m_boss_btn.get(), true);
    show(m_boss_btn_node.get(), true);
}

void HVRTitanScene::hideBossFightBtn() {
    enable(m_boss_btn.get(), false);
    show(m_boss_btn_node.get(), false);
}

void HVRTitanScene::showMaxNotice() { show(m_maxNotice_Label.get(), true); }

void HVRTitanScene::hideMaxNotice() { show(m_maxNotice_Label.get(), false); }

// --- drops ---

namespace {
// The controller's drop place (an enemy place's position in the places' parent) in the drop's parent.
Vec2 dropPlace(const Node* anyPlace, const Node* drop, const Vec2& position) {
    // The two parents may have different origins, so the position goes through world space. If the
    // places' parent has its origin at world (0, 100) and the drop's parent at (0, 0), unscaled,
    // then (50, 200) becomes (50, 300). Without both parents no conversion is possible and the
    // position is used as it is.
    if (!anyPlace || !anyPlace->getParent() || !drop->getParent()) return position;
    return drop->getParent()->convertToNodeSpace(anyPlace->getParent()->convertToWorldSpace(position));
}
}  // namespace

void HVRTitanScene::dropLightBall(const Vec2& position, double amount) {
    for (auto& ball : m_lightBallPool) {
        // Takes the first free ball. A ball flying to the display still counts as showing, so it
        // is not reused until its flight ends.
        if (ball->isShowing()) continue;
        ball->setCount(amount);
        // The first enemy place serves only to reach the places' parent, so all places are
        // expected to share that parent.
        ball->showAct(dropPlace(m_enemyNodes[0].get(), ball.get(), position));
        return;
    }
    // Every ball is showing: the drop is credited at once rather than lost.
    titan()->collectLightBall(amount);
}

void HVRTitanScene::dropScroll(const Vec2& position, bool byBoss) {
    for (auto& scroll : m_scrollPool) {
        if (scroll->isShowing()) continue;
        scroll->setByBoss(byBoss);
        scroll->showAct(dropPlace(m_enemyNodes[0].get(), scroll.get(), position));
        return;
    }
    // With no free scroll, one is credited directly, still marked with whether a boss dropped it.
    titan()->collectScroll(1, byBoss);
}

Vec2 HVRTitanScene::iconTarget(Node* icon, Node* drop) const {
    // Without an icon to fly to, the target is the drop's own position: it fades where it lies and
    // is still credited.
    if (!icon || !icon->getParent() || !drop->getParent()) return drop->getPosition();
    return drop->getParent()->convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()));
}

void HVRTitanScene::collectScroll(HVRTitanScroll* scroll) {
    // The amount is credited as the flight starts, not when it arrives. Once collecting, the drop
    // fails canCollect, so the frame timer, touches and collectAll pass over it and it can't be
    // credited twice.
    scroll->collectAct(iconTarget(m_scroll_icon.get(), scroll));
    titan()->collectScroll(scroll->getCount(), scroll->isByBoss());
}

void HVRTitanScene::collectLightBall(HVRTitanLightBall* ball) {
    ball->collectAct(iconTarget(m_lightball_icon.get(), ball));
    titan()->collectLightBall(ball->getCount());
}

void HVRTitanScene::collectAll() {
    // Drops still falling are passed over, since resting() requires the fall to be over.
    for (auto& scroll : m_scrollPool)
        if (resting(scroll.get())) collectScroll(scroll.get());
    for (auto& ball : m_lightBallPool)
        if (resting(ball.get())) collectLightBall(ball.get());
}

int HVRTitanScene::showingScrolls() const {
    // Counts falling, resting and flying scrolls alike; showingLightBalls does the same for its
    // pool.
    return static_cast<int>(std::count_if(m_scrollPool.begin(), m_scrollPool.end(),
                                          [](const auto& scroll) { return scroll->isShowing(); }));
}

int HVRTitanScene::showingLightBalls() const {
    return static_cast<int>(std::count_if(m_lightBallPool.begin(), m_lightBallPool.end(),
                                          [](const auto& ball) { return ball->isShowing(); }));
}

// --- frame ---

void HVRTitanScene::onEnterFrame(float dt) {
    HVRTitanController* game = titan();
    // Written before the controller's step below, so the label shows the time as it stood at the
    // start of this frame.
    if (game->isInBossFight() && m_time_label) {
        char text[48];
        std::snprintf(text, sizeof text, chinese() ? "%.2f秒" : "%.2fs", game->getTimer());
        m_time_label->setString(std::string(text));
    }
    // Comes before the bar update and the drop loops, so that the bar shows this frame's damage.
    game->onEnterFrame(dt);
    updateWaveHPBar();
    for (auto& scroll : m_scrollPool) {
        // The wait counts only frames spent at rest, not the fall. At 60 frames a second a scroll
        // goes after about 180 resting frames (3 seconds) and a ball after about 30 (0.5 seconds).
        if (!scroll->isResting()) continue;
        scroll->addShowingTime(dt);
        if (scroll->getShowingTime() >= kScrollRest && scroll->canCollect()) collectScroll(scroll.get());
    }
    for (auto& ball : m_lightBallPool) {
        if (!ball->isResting()) continue;
        ball->addShowingTime(dt);
        if (ball->getShowingTime() >= kLightBallRest && ball->canCollect()) collectLightBall(ball.get());
    }
}

// --- touches ---

bool HVRTitanScene::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = touch->getLocation();
    // The mode is chosen once here and steers the move and end handlers. Later tests overwrite
    // earlier ones, so a drop lying over the back button is picked up and the button is not
    // pressed.
    m_touchMode = kTouchTap;
    if (under(m_back_btn.get(), point)) m_touchMode = kTouchBack;
    if (under(m_info_btn.get(), point)) m_touchMode = kTouchInfo;
    if (under(m_selectLevelNode.get(), point)) m_touchMode = kTouchLevelList;
    for (auto& scroll : m_scrollPool) {
        if (!resting(scroll.get()) || !under(scroll.get(), point)) continue;
        collectScroll(scroll.get());
        m_touchMode = kTouchPickUp;
        // At most one scroll and one ball are taken by the touch itself; others need a move of the
        // finger.
        break;
    }
    for (auto& ball : m_lightBallPool) {
        if (!resting(ball.get()) || !under(ball.get(), point)) continue;
        collectLightBall(ball.get());
        m_touchMode = kTouchPickUp;
        break;
    }
    // The touch is claimed even when it hits nothing, because a listener that returns false gets
    // no move or end event and plain taps would be lost.
    return true;
}

void HVRTitanScene::onTouchMoved(Touch* touch, Event*) {
    // Sweeping works only for touches that began on a drop; a tap that slides over drops leaves
    // them alone.
    if (m_touchMode != kTouchPickUp) return;
    const Vec2 point = touch->getLocation();
    for (auto& scroll : m_scrollPool)
        if (resting(scroll.get()) && under(scroll.get(), point)) collectScroll(scroll.get());
    for (auto& ball : m_lightBallPool) {
        if (!resting(ball.get()) || !under(ball.get(), point)) continue;
        collectLightBall(ball.get());
        break;
    }
}

void HVRTitanScene::onTouchEnded(Touch* touch, Event*) {
    const Vec2 point = touch->getLocation();
    switch (m_touchMode) {
        case kTouchBack:
            // The finger must also lift over the button, so sliding off cancels the press. A tap
            // has no such test and deals its damage wherever it ends.
            if (under(m_back_btn.get(), point)) OnBackBtnClick();
            break;
        case kTouchInfo:
            if (under(m_info_btn.get(), point)) OnInfoBtnClick();
            break;
        case kTouchTap:
            onClickDamage(point);
            break;
        // Level-list and pick-up touches end here, so neither deals click damage.
        default:
            break;
    }
}

void HVRTitanScene::onClickDamage(const Vec2& position) {
    if (Scene* running = Director::getInstance()->getRunningScene()) {
        const Vec2 place = running->convertToNodeSpace(position);
        if (Sprite* flash = Sprite::create(HVRTitanLightBall::kPicture)) {
            flash->setPosition(place);
            // Starts invisible so that FadeIn has something to raise; the flash lasts 0.2 seconds
            // and then removes itself.
            flash->setOpacity(0);
            running->addChild(flash, 99);
            const Vec2 centre(flash->getContentSize().width / 2, flash->getContentSize().height / 2);
            for (int n = 1; n <= 3; ++n) {
                char name[24];
                std::snprintf(name, sizeof name, "baodian_%d", n);
                HVRParticleController::addParticleTo(flash, name, centre);
            }
            flash->runAction(Sequence::create({FadeIn::create(0.1f), FadeOut::create(0.1f), RemoveSelf::create()}));
        }
        // "%.0f" writes every digit of a double, which can be 309 of them plus a sign, so the
        // buffer is far larger than usual amounts need.
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", titan()->getClickDamage());
        if (Label* number = Label::createWithSystemFont(text, "Arial", 48)) {
            number->setColor(Color3B(201, 38, 11));
            number->setPosition(place);
            running->addChild(number, 100);
            // Grows to 1.5 and back while rising 20 in 0.2 seconds, then rises 50 more while
            // fading for 0.3. Together that is 70 in half a second, after which RemoveSelf frees
            // the label.
            number->runAction(Sequence::create(
                {Spawn::create({Sequence::create({ScaleTo::create(0.1f, 1.5f), ScaleTo::create(0.1f, 1.0f)}),
                                MoveBy::create(0.2f, Vec2(0, 20))}),
                 Spawn::create({MoveBy::create(0.3f, Vec2(0, 50)), FadeOut::create(0.3f)}), RemoveSelf::create()}));
        }
    }
    // Outside the effect block, so the blow lands even when no scene is running or a sprite can't
    // be made. It follows the number, which shows the damage as it was before the blow.
    titan()->clickDamage();
}

// --- buttons ---

void HVRTitanScene::openTitanDialog(const char* className) {
    // Recorded before the attempt, so it names the dialog asked for even when opening fails.
    m_lastDialogAsked = className;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRBaseDialog* dialog = dialogs->createDialog(className);
    // Locking waits until the dialog is open; after a failure nothing would close and unlock the
    // scene again.
    if (!dialog || dialogs->addDialogInView(dialog, true) < 0) return;
    disableBtnsAndTouch();
    show(m_scroll_node.get(), false);
    show(m_light_ball_node.get(), false);
}

void HVRTitanScene::onSkillBtnClick(Ref*, Control::EventType) {
    if (!dialogOpen()) openTitanDialog("HVRTitanSkillDlg");
}

void HVRTitanScene::onScrollBtnClick(Ref*, Control::EventType) {
    if (!dialogOpen()) openTitanDialog("HVRTitanScrollDlg");
}

void HVRTitanScene::onBossBtnClick(Ref*, Control::EventType) {
    if (!dialogOpen()) titan()->startFightBoss();
}

void HVRTitanScene::onChangeHeroBtnClick(Ref*, Control::EventType) {
    if (dialogOpen() || chinese()) return;
    HVRCommonUtils::flyHint("", "", H::text("101547"), 0, 3.0f);
}

void HVRTitanScene::onNextBtnClick(Ref*, Control::EventType) {}

void HVRTitanScene::OnBackBtnClick() {
    // An open dialog blocks leaving, for the button and the back key alike. Otherwise the
    // controller is told to quit before the scene changes.
    if (dialogOpen()) return;
    titan()->quit();
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
}

// --- level list ---

Size HVRTitanScene::cellSizeForTable(TableView*) { return Size(kCellWidth, kCellHeight); }

// Zero until start fills the list.
ssize_t HVRTitanScene::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_levelList.size()); }

TableViewCell* HVRTitanScene::tableCellAtIndex(TableView* table, ssize_t idx) {
    // Rows count from 0 and levels from 1, so row 0 is level 1.
    const int level = static_cast<int>(idx) + 1;
    // The cast gives null both when no cell is waiting for reuse and when it is of another type;
    // in either case a new cell is created.
    if (auto* cell = dynamic_cast<HVRTitanLevelCell*>(table->dequeueCell())) {
        cell->setData(level);
        return cell;
    }
    return HVRTitanLevelCell::create(level);
}

void HVRTitanScene::tableCellTouched(TableView*, TableViewCell* cell) {
    auto* row = dynamic_cast<HVRTitanLevelCell*>(cell);
    if (!row) return;
    // A locked level gives only a hint and sends nothing. Touching the level already being played
    // is ignored too, which saves a needless switch request.
    if (row->isLocked()) {
        HVRCommonUtils::flyHint("", "", H::text("70000004"), 0, 3.0f);
        return;
    }
    if (row->getLevelId() != titan()->getCurrentLevel()) titan()->sendSwitchLevel(row->getLevelId());
}

void HVRTitanScene::refreshLevelList() {
    if (!m_levelView) return;
    // Saved and put back around the reload, so the list stays where the player scrolled it.
    const Vec2 offset = m_levelView->getContentOffset();
    m_levelView->reloadData();
    m_levelView->setContentOffset(offset);
}

// --- layout binding ---

SelectorResolver::MenuItemHandler HVRTitanScene::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRTitanScene::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    // The strings must match the handler names in the layout. A name without a line here gets an
    // empty handler, and its button does nothing.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onNextBtnClick", onNextBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onSkillBtnClick", onSkillBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onScrollBtnClick", onScrollBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onChangeHeroBtnClick", onChangeHeroBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onBossBtnClick", onBossBtnClick);
    return {};
}

bool HVRTitanScene::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    // Runs while CCBLoadFile builds the layout in init. Names without a line are answered with
    // false and their members stay empty, which is why users of these members test for null.
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Sprite*, m_bg);
    HVR_BIND_MEMBER("m_back_btn", Sprite*, m_back_btn);
    HVR_BIND_MEMBER("m_info_btn", Sprite*, m_info_btn);
    HVR_BIND_MEMBER("m_scroll_icon", Sprite*, m_scroll_icon);
    HVR_BIND_MEMBER("m_lightball_icon", Sprite*, m_lightball_icon);
    HVR_BIND_MEMBER("m_next_btn", ControlButton*, m_next_btn);
    HVR_BIND_MEMBER("m_skill_btn", ControlButton*, m_skill_btn);
    HVR_BIND_MEMBER("m_scroll_btn", ControlButton*, m_scroll_btn);
    HVR_BIND_MEMBER("m_changehero_btn", ControlButton*, m_changehero_btn);
    HVR_BIND_MEMBER("m_boss_btn", ControlButton*, m_boss_btn);
    HVR_BIND_MEMBER("m_hp_bar", Scale9Sprite*, m_hp_bar);
    HVR_BIND_MEMBER("m_time_label", HVRLabel*, m_time_label);
    HVR_BIND_MEMBER("m_lightball_label", HVRLabel*, m_lightball_label);
    HVR_BIND_MEMBER("m_scrollnum_label", HVRLabel*, m_scrollnum_label);
    HVR_BIND_MEMBER("m_skill_label", HVRLabel*, m_skill_label);
    HVR_BIND_MEMBER("m_scroll_label", HVRLabel*, m_scroll_label);
    HVR_BIND_MEMBER("m_changhero_label", HVRLabel*, m_changhero_label);
    HVR_BIND_MEMBER("m_power_label", HVRLabel*, m_power_label);
    HVR_BIND_MEMBER("m_maxNotice_Label", HVRLabel*, m_maxNotice_Label);
    HVR_BIND_MEMBER("m_wave_label", HVRLabel*, m_wave_label);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    HVR_BIND_MEMBER("m_leftNode", Node*, m_leftNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    HVR_BIND_MEMBER("m_heroNode", Node*, m_heroNode);
    // Layout names count from 1 and the array from 0: m_enemy_node1 goes to element 0 and
    // m_enemy_node10 to element 9.
    HVR_BIND_MEMBER("m_enemy_node1", Node*, m_enemyNodes[0]);
    HVR_BIND_MEMBER("m_enemy_node2", Node*, m_enemyNodes[1]);
    HVR_BIND_MEMBER("m_enemy_node3", Node*, m_enemyNodes[2]);
    HVR_BIND_MEMBER("m_enemy_node4", Node*, m_enemyNodes[3]);
    HVR_BIND_MEMBER("m_enemy_node5", Node*, m_enemyNodes[4]);
    HVR_BIND_MEMBER("m_enemy_node6", Node*, m_enemyNodes[5]);
    HVR_BIND_MEMBER("m_enemy_node7", Node*, m_enemyNodes[6]);
    HVR_BIND_MEMBER("m_enemy_node8", Node*, m_enemyNodes[7]);
    HVR_BIND_MEMBER("m_enemy_node9", Node*, m_enemyNodes[8]);
    HVR_BIND_MEMBER("m_enemy_node10", Node*, m_enemyNodes[9]);
    HVR_BIND_MEMBER("m_scroll_node", Node*, m_scroll_node);
    HVR_BIND_MEMBER("m_light_ball_node", Node*, m_light_ball_node);
    HVR_BIND_MEMBER("m_selectLevelNode", Node*, m_selectLevelNode);
    HVR_BIND_MEMBER("m_boss_btn_node", Node*, m_boss_btn_node);
    HVR_BIND_MEMBER("m_skill_btn_node", Node*, m_skill_btn_node);
    HVR_BIND_MEMBER("m_scroll_btn_node", Node*, m_scroll_btn_node);
    HVR_BIND_MEMBER("m_hero_btn_node", Node*, m_hero_btn_node);
    return false;
}
