/*
 * Runs a banner that slides open near the top of the window in one of two modes. In the coming
 * mode it counts down once a second; at the end it leaves and flyHint puts up a result banner. A
 * tap leaves too, going to the attacked place in the coming mode or opening the result dialog in
 * the other. The two modes share the attacker's picture and the state of the result through
 * UserDefault, and m_leaving keeps a banner from acting twice.
 */
#include "view/dialog/tip/HVRZombieAttackNewView.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRSceneController.h"
#include "model/HVREnemyInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/tip/HVRZombieAttackWinDlg.h"

using namespace engine;

namespace {

// "0" under this key means a result is waiting to be opened, "1" that a tap has dealt with it. A
// result banner opens its dialog only on "0".
constexpr const char* kAttackWinKey = "ZombieAttackWin";
constexpr const char* kShowWinKey = "ZombieShowWin";
constexpr const char* kPicKey = "ZombiePic";
constexpr const char* kTickKey = "zombie-notice-countdown";
constexpr int kWorldScene = 11;

// Flushed at once, so the value is written out without waiting for a later save.
void store(const char* key, const std::string& value) {
    UserDefault* values = UserDefault::getInstance();
    values->setStringForKey(key, value);
    values->flush();
}

}  // namespace

int HVRZombieAttackNewView::s_lastHint = 0;
int HVRZombieAttackNewView::s_hintCount = 0;

HVRZombieAttackNewView::HVRZombieAttackNewView(int mode) : m_mode(mode) {}

HVRZombieAttackNewView* HVRZombieAttackNewView::create(int mode) {
    auto* view = new (std::nothrow) HVRZombieAttackNewView(mode);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// The returned pointer can be dropped: show(), called from init, adds the view to the hint level,
// which then keeps it alive.
void HVRZombieAttackNewView::flyHint(int mode) {
    s_lastHint = mode;
    ++s_hintCount;
    create(mode);
}

HVRZombieAttackNewView::~HVRZombieAttackNewView() { releaseSheet(); }

void HVRZombieAttackNewView::cleanup() {
    releaseSheet();
    CCIFTouchNode::cleanup();
}

// Reached from both cleanup and the destructor; clearing the flag first gives the sheet back once,
// also for a view that was never added to a parent.
void HVRZombieAttackNewView::releaseSheet() {
    if (!m_sheetLoaded) return;
    m_sheetLoaded = false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVRZombieAttackNewView::init() {
    if (!CCIFTouchNode::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetLoaded = true;
    CCBLoadFile(kLayout, this, this);
    // Set before show(), whose first updateTime would otherwise find 0 and go straight to the
    // result.
    m_countDown = kCountDown;
    show();
    return true;
}

void HVRZombieAttackNewView::onEnter() {
    CCIFTouchNode::onEnter();
    // A banner already on its way out gets neither touches nor a new timer if it enters the scene
    // again.
    if (m_leaving) return;
    setTouchEnabled(true);
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kTickKey);
}

void HVRZombieAttackNewView::onExit() {
    setTouchEnabled(false);
    unschedule(kTickKey);
    CCIFTouchNode::onExit();
}

// Gives the first matching march in the list, or null; the entry still belongs to the controller's
// list, so use it at once and don't keep it.
HVREnemyInfo* HVRZombieAttackNewView::getEnemyInfo() {
    for (const auto& entry : HVREnemyInfoController::getInstance()->getList())
        if (entry && entry->type == kZombieMarch) return entry.get();
    return nullptr;
}

void HVRZombieAttackNewView::addIcon(const std::string& picture) {
    if (!m_iconNode || picture.empty()) return;
    if (Sprite* icon = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(icon, kIconSize);
        m_iconNode->addChild(icon);
    }
}

void HVRZombieAttackNewView::show() {
    if (Node* level = HVRSceneController::getInstance()->getLevelNode(kHintLevel)) {
        // A node can have only one parent, so it is detached before being added.
        removeFromParent();
        level->addChild(this, 1000);
    }
    const Size window = Director::getInstance()->getWinSize();
    setPosition(Vec2(window.width * 0.5f, window.height - 150));
    setScaleY(0);
    runAction(EaseExponentialIn::create(ScaleTo::create(0.2f, 1, 1)));
    if (m_mode == kModeComing) {
        if (m_titleText) m_titleText->setString(HVRRecordHelpers::text("77775050"));
        if (HVREnemyInfo* attack = getEnemyInfo()) {
            const std::string picture = HVRCommonUtils::getPropById(attack->uid, "icon") + ".png";
            // Saved for the result banner, which reads the picture from here instead of looking
            // for the march.
            store(kPicKey, picture);
            addIcon(picture);
        }
        // Shows a number at once instead of after the first second; this call already takes one
        // off, so a start of 10 would first show 9.
        updateTime(0);
    } else {
        if (m_titleText) m_titleText->setString(HVRRecordHelpers::text("77775051"));
        addIcon(UserDefault::getInstance()->getStringForKey(kPicKey, ""));
    }
}

void HVRZombieAttackNewView::updateTime(float) {
    if (m_mode != kModeComing || m_leaving) return;
    // From 1 the tick shows 0 and returns; the result comes one tick later.
    if (m_countDown > 0) {
        --m_countDown;
        if (m_contentText) m_contentText->setString(std::to_string(m_countDown));
        return;
    }
    store(kShowWinKey, "0");
    store(kAttackWinKey, "0");
    leave();
    flyHint(kModeResult);
}

// Stops touches and ticks now but leaves the removal to an action, so the caller can go on using
// the view. Without a parent there is nothing to remove.
void HVRZombieAttackNewView::leave() {
    m_leaving = true;
    setTouchEnabled(false);
    unschedule(kTickKey);
    if (getParent())
        runAction(RemoveSelf::create());
}

bool HVRZombieAttackNewView::onTouchBegan(Touch* touch, Event*) {
    if (m_leaving || !m_touchNode || !isTouchInside(m_touchNode.get(), touch)) return false;
    // The banner stays in the tree until the next frame: what the tap starts may rebuild the
    // scene levels, and the mode is read after.
    HVRSafeObject<HVRZombieAttackNewView> keep(this);
    leave();
    if (m_mode == kModeComing) {
        if (HVREnemyInfo* attack = getEnemyInfo())
            HVRSceneController::getInstance()->gotoScene(kWorldScene, false, true, attack->defXy);
        // Stored even when no march was found; "1" keeps a later result banner from opening the
        // dialog unless a countdown sets "0" again.
        store(kAttackWinKey, "1");
        store(kShowWinKey, "1");
    } else if (UserDefault::getInstance()->getStringForKey(kAttackWinKey, "") == "0") {
        // Marked before the dialog is made, so the same result isn't opened by another banner.
        store(kAttackWinKey, "1");
        if (HVRZombieAttackWinDlg* result = HVRZombieAttackWinDlg::create())
            HVRDialogController::getInstance()->addDialog(result, false, true);
    }
    return true;
}

void HVRZombieAttackNewView::onTouchMoved(Touch*, Event*) {}

void HVRZombieAttackNewView::onTouchEnded(Touch*, Event*) {}

bool HVRZombieAttackNewView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_contentText", HVRLabel*, m_contentText);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
