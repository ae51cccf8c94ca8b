/*
 * Gives dialogs a dimming backdrop and their open and close motions. init puts a black layer
 * behind the content, addToLayer grows the dialog from a point or slides it in, and
 * removeFromLayer shrinks it back to that point before onRemoveAnimationPlayBack detaches it. The
 * wanted opacity lives in m_modelOpacity, apart from the layer, so the layer can be hidden during
 * a motion and restored by setAniFlag. Once the backdrop is removed its pointer is null and the
 * setters leave it alone.
 */
#include "view/dialog/HVRBaseDialog.h"

#include "Ext/AutoSafeRef.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRDialogController.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {
constexpr int kGrowActionTag = 0x7f01;  ///< the pop-up growth, stopped by a close during it
constexpr float kPopDuration = 0.15f;
constexpr float kSlideInDuration = 0.3f;

Size winSize() { return Director::getInstance()->getWinSize(); }
}  // namespace

HVRBaseDialog* HVRBaseDialog::create() {
    auto* dialog = new HVRBaseDialog();
    dialog->autorelease();
    return dialog;
}

HVRBaseDialog::~HVRBaseDialog() {
    // Posted on destruction, not on detaching: while something still retains the dialog, the event
    // does not go out.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPopupCloseEvent,
                                                                        Integer::create(m_viewID));
}

bool HVRBaseDialog::init() {
    if (!HVRAniNode::init()) return false;
    m_openAnimation = false;
    m_aniComplete = true;
    m_modelOpacity = kDefaultModelOpacity;
    HVRModelLayerColor* layer = HVRModelLayerColor::create();
    if (!layer) return false;
    layer->setOpacity(static_cast<uint8_t>(m_modelOpacity));
    layer->setColor(Color3B(0, 0, 0));
    layer->setContentSize(winSize());
    // As a child, the backdrop moves and scales with the dialog; order -1 draws it behind content
    // added at 0 or above.
    addChild(layer, -1);
    m_modelLayer = layer;
    return true;
}

void HVRBaseDialog::addToLayer(int x, int y) {
    if (m_useAnimation) {
        m_aniComplete = false;
        Size win = winSize();
        // Only the pair (-1, -1) means the window's centre; (-1, 300) is taken literally.
        if (x == -1 && y == -1) {
            x = static_cast<int>(win.width / 2);
            y = static_cast<int>(win.height / 2);
        }
        // Kept because removeFromLayer shrinks the dialog back to this same point.
        m_popX = x;
        m_popY = y;
        setScale(0.001f);
        setPosition(static_cast<float>(x), static_cast<float>(y));

        Vec2 target;
        const Vec2& anchor = getAnchorPoint();
        // The anchor picks the resting place. In a 960 by 640 window, anchor (0, 1) ends at (0,
        // 640), (0, 0.5) at (0, 0) and (0.5, 0.5) at (480, 320). Only the centred case hides the
        // backdrop until the growth ends.
        if (anchor.x < 0.1f) {
            target = anchor.y > 0.9f ? Vec2(0, win.height) : Vec2::ZERO;
        } else {
            target = Vec2(win.width / 2, win.height / 2);
            if (m_modelLayer) m_modelLayer->setOpacity(0);
        }
        auto* grow = Spawn::create({ScaleTo::create(kPopDuration, 1.0f), MoveTo::create(kPopDuration, target)});
        Action* action = runAction(
            Sequence::create({EaseIn::create(grow, 2), CallFunc::create(this, &HVRBaseDialog::setAniFlag)}));
        action->setTag(kGrowActionTag);
    } else if (m_openAnimation) {
        Vec2 home = getPosition();
        // Starts one content width to the right: with home x 0 and width 400 it slides from 400 to
        // 0.
        setPositionX(home.x + getContentSize().width);
        runAction(EaseSineOut::create(MoveTo::create(kSlideInDuration, home)));
    }
}

void HVRBaseDialog::setAniFlag() {
    if (m_modelLayer) m_modelLayer->setOpacity(static_cast<uint8_t>(m_modelOpacity));
    m_aniComplete = true;
}

void HVRBaseDialog::doWhenClose() {}

void HVRBaseDialog::removeFromLayer(bool flag) {
    if (!m_useAnimation) {
        onRemoveAnimationPlayBack(flag);
        return;
    }
    // A close during the growth must not let the growth's end restore the backdrop.
    stopActionByTag(kGrowActionTag);
    if (m_modelLayer) m_modelLayer->setOpacity(0);
    auto* shrink = Spawn::create({ScaleTo::create(kPopDuration, 0.01f),
                                  MoveTo::create(kPopDuration, Vec2(static_cast<float>(m_popX),
                                                                    static_cast<float>(m_popY)))});
    // Detaching is the last step of the sequence, since removal with cleanup would stop the
    // shrink.
    runAction(Sequence::create(
        {EaseOut::create(shrink, 2), CallFunc::create([this] { onRemoveAnimationPlayBack(true); })}));
}

void HVRBaseDialog::onRemoveAnimationPlayBack(bool) {
    // Leaving the parent can drop the last reference, so the dialog is held until the member
    // accesses below are done.
    AutoSafeRef keep(this);
    if (getParent()) {
        removeFromParentAndCleanup(true);
        if (m_modelLayer) m_modelLayer->removeFromParentAndCleanup(true);
    } else {
        removeAllChildren();
    }
    m_modelLayer = nullptr;
}

void HVRBaseDialog::setReturnPlayAnim() {
    Vec2 home = getPosition();
    setPositionX(home.x - 100);
    runAction(Sequence::create({EaseSineOut::create(MoveTo::create(0.2f, Vec2(home.x + 100, home.y))),
                                CallFunc::create([this] { setPositionX(0); })}));
}

void HVRBaseDialog::setReturnCloseAnim() {
    m_openAnimation = false;
    runAction(Sequence::create({MoveBy::create(0.4f, Vec2(getContentSize().width, 0)),
                                CallFunc::create(this, &HVRBaseDialog::setAniFlag)}));
}

void HVRBaseDialog::playCloseAnim() {
    runAction(Sequence::create({MoveBy::create(0.4f, Vec2(-30, 0)), CallFunc::create([this] {
                                    AutoSafeRef keep(this);
                                    // Undoes the shift before detaching, so x goes 0, -30, 0 and
                                    // the dialog can be added again in its old place. Passing
                                    // false leaves its other actions in being.
                                    setPositionX(getPositionX() + 30);
                                    removeFromParentAndCleanup(false);
                                })}));
}

void HVRBaseDialog::closeSelf() { HVRDialogController::getInstance()->removeDialog(this, true); }

void HVRBaseDialog::setTitleName(const std::string& title) { HVRGameUI::getInstance()->setPopupTitleName(title); }

void HVRBaseDialog::setModelLayerTouchCallback(HVRModelLayerColor::TouchFunction function) {
    if (m_modelLayer) m_modelLayer->setTouchFunction(std::move(function));
}

void HVRBaseDialog::setModelLayerDisplay(bool visible) {
    if (m_modelLayer) m_modelLayer->setVisible(visible);
}

void HVRBaseDialog::setModelLayerOpacity(int opacity) {
    // Stored even without a layer, because setAniFlag applies it later; a dialog that sets 0 here
    // stays undimmed after its growth. The mask keeps the low byte, so 256 gives 0 and not full
    // opacity.
    m_modelOpacity = opacity;
    if (m_modelLayer) m_modelLayer->setOpacity(static_cast<uint8_t>(opacity & 0xff));
}

void HVRBaseDialog::setModelLayerColor(const Color3B& color) {
    if (m_modelLayer) m_modelLayer->setColor(color);
}

void HVRBaseDialog::setModelLayerTouchPriority(int priority) {
    if (m_modelLayer) m_modelLayer->setTouchPriority(priority);
}

void HVRBaseDialog::setModelLayerPosition(const Vec2& point) {
    if (m_modelLayer) m_modelLayer->setPosition(point);
}

void HVRBaseDialog::setModelLayerContentSize(const Size& size) {
    if (m_modelLayer) m_modelLayer->setContentSize(size);
}

void HVRBaseDialog::removeModelLayer() {
    if (m_modelLayer) m_modelLayer->removeFromParentAndCleanup(true);
    m_modelLayer = nullptr;
}

// Negative when the window is shorter than kDesignHeight, in which case setNodeContentSize shrinks
// the node.
float HVRBaseDialog::getExtendHeight() { return winSize().height - kDesignHeight; }

void HVRBaseDialog::setNodeContentSize(Node* node) {
    if (!node) return;
    Size size = node->getContentSize();
    // Adds to the current height, so each further call adds the difference again. changeBGHeight
    // and changeBGMaxHeight set the height from the window and can be repeated without drift.
    node->setContentSize(Size(size.width, size.height + getExtendHeight()));
}

// A window 640 high gives 605.
float HVRBaseDialog::getBGHeight() { return winSize().height - 35; }

void HVRBaseDialog::changeBGHeight(Node* node) {
    if (node) node->setContentSize(Size(node->getContentSize().width, getBGHeight()));
}

void HVRBaseDialog::changeBGMaxHeight(Node* node) {
    if (node) node->setContentSize(Size(node->getContentSize().width, winSize().height));
}
