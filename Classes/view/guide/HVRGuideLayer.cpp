/*
 * Runs the overlay of a guide step: the cover with its hole, the arrow, the dialogue and the
 * touches that reach or miss what lies below. The controller's calls frame a target or open a
 * dialogue, and the cover, hole and current dialogue are state they share. When a dialogue ends, a
 * notification brings control to playPlotOver, which clears the layer and moves the guide on.
 * Touches take another path: onTouchBegan decides whether to claim one, and onTouchEnded may pass
 * the step.
 */
#include "view/guide/HVRGuideLayer.h"

#include <algorithm>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRArrowAni.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRGuideViewNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "view/guide/HVRGuidePlotTip.h"
#include "view/guide/HVRPlotView.h"

#ifdef HVR_TEST_TOOLS
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"
#endif

using namespace engine;

namespace {

// The explanation card that ends the tutorial battle shows over a clear cover.
constexpr char kBattleEndTip[] = "3070710";

#ifdef HVR_TEST_TOOLS
// The steps during which the test panel can jump to the end of the chain.
bool isGoToEndStep(const std::string& step) {
    static const char* const kSteps[] = {"3070100", "3070200", "3070300", "3070400", "3070500", "3070600"};
    for (const char* candidate : kSteps)
        if (step == candidate) return true;
    return false;
}
#endif

}  // namespace

HVRGuideLayer* HVRGuideLayer::create() {
    auto* layer = new (std::nothrow) HVRGuideLayer();
    if (!layer) return nullptr;
    return autoreleasedOrNull(layer, layer->init());
}

HVRGuideLayer::~HVRGuideLayer() = default;

bool HVRGuideLayer::init() {
    if (!CCIFTouchNode::init()) return false;
    // The layout holds the content node, the fly container and the particle node, in that order.
    CCBLoadFile(kLayout, this, this);
    // All three are required here because later code, such as addPlotView and playPlotOver, uses
    // the content node without a check.
    if (!m_contentNode || !m_flyContainer || !m_particleNode) return false;
    return true;
}

void HVRGuideLayer::onEnter() {
    CCIFTouchNode::onEnter();
    // Observers live only while the layer is in a scene; onExit removes the same three names, so
    // entering again doesn't register them twice.
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->addObserver(this, &HVRGuideLayer::playPlotOver, notice::kPlotPlayOver);
    center->addObserver(this, &HVRGuideLayer::clearArrow, notice::kPopupViewClose);
    center->addObserver(this, &HVRGuideLayer::clearArrow, notice::kClearArrow);
    setTouchEnabled(true);
}

void HVRGuideLayer::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    center->removeObserver(this, notice::kPlotPlayOver);
    center->removeObserver(this, notice::kPopupViewClose);
    center->removeObserver(this, notice::kClearArrow);
    CCIFTouchNode::onExit();
}

// Makes the window-sized texture on first need and fills it with black at 0.7 alpha. Later calls
// reuse it, with whatever was last drawn in it, until removeModelLayer releases it.
bool HVRGuideLayer::ensureCover() {
    if (m_cover) return true;
    const Size win = Director::getInstance()->getWinSize();
    m_cover = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!m_cover) return false;
    m_cover->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_cover->setPosition(win.width / 2, win.height / 2);
    m_cover->beginWithClear(0, 0, 0, kCoverAlpha);
    m_cover->end();
    return true;
}

void HVRGuideLayer::attachCover(int z) {
    if (!m_cover) return;
    // The order counts only when the cover is detached. One that placeCover attached at 1 stays at
    // 1 when addCover asks for -1.
    if (!m_cover->getParent()) addChild(m_cover.get(), z);
    m_cover->removeAllChildren();
}

int HVRGuideLayer::getModelLayerOpacity() const { return m_cover ? m_cover->getOpacity() : -1; }

void HVRGuideLayer::setModelLayerOpacity(int opacity) {
    if (!ensureCover()) return;
    attachCover(-1);
    m_cover->setVisible(true);
    // Clamped before the cast, which would otherwise wrap: 300 would turn into 44 instead of 255.
    m_cover->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    showGoToBtn();
}

void HVRGuideLayer::removeModelLayer() {
    if (!m_cover) return;
    // Detached before the handle is dropped, because the parent holds the cover too and would go
    // on showing it.
    m_cover->removeFromParent();
    m_cover = nullptr;
}

void HVRGuideLayer::addCover(const Rect& hole, bool fire) {
    if (!ensureCover()) return;
    m_hole = hole;
    // A zero side becomes 1 so that the hole has an area: isTouchInHole refuses an empty
    // rectangle.
    if (m_hole.size.width == 0) m_hole.size.width = 1;
    if (m_hole.size.height == 0) m_hole.size.height = 1;
    attachCover(-1);
    m_cover->setVisible(true);

    // Cleared afresh so that only the current hole shows when a target is framed again.
    LayerColor* punch = LayerColor::create(Color4B(255, 255, 255, 255), m_hole.size.width, m_hole.size.height);
    if (punch) {
        punch->setPosition(m_hole.origin);
        // The clear restores the full dark cover before the rectangle is drawn, and both have to
        // sit between begin and end to land in the texture.
        m_cover->beginWithClear(0, 0, 0, kCoverAlpha);
        m_cover->drawNode(punch);
        m_cover->end();
    }

    int opacity = kCoverOpacity;
    // The dialog strength of 100 applies only when a dialog is open and this layer shows no
    // dialogue view of its own.
    if (HVRDialogController::getInstance()->getCurrDlgCount() > 0 && !m_currentPlot) opacity = kCoverOverDialog;
    m_cover->setOpacity(static_cast<uint8_t>(opacity));
    showGoToBtn();
    if (fire) addFireBorder();
}

void HVRGuideLayer::addFireBorder() {
    // The border follows m_hole, so this has to run after addCover has stored the new rectangle;
    // each particle system handed back goes into the batches.
    HVRParticleController::createFireBorder(m_hole, [this](SelfParticle* fire) { addParticleToBatch(fire); });
}

void HVRGuideLayer::addParticleToBatch(ParticleSystem* particle) {
    HVRParticleController::addToBlendBatch(m_batches, m_particleNode.get(), particle);
}

void HVRGuideLayer::addToFlyContainer(Node* node) {
    if (node && m_flyContainer) m_flyContainer->addChild(node);
}

void HVRGuideLayer::clearFlyContainer() {
    if (m_flyContainer) m_flyContainer->removeAllChildren();
}

void HVRGuideLayer::setArrow(const Vec2& point, float width, float height, int direction, bool) {
    // One arrow is made on first use and moved by later calls until clearArrow drops it. It is
    // hidden at first, so it can't appear before play has placed it.
    if (!m_arrow) {
        m_arrow = HVRArrowAni::create(0.1f);
        if (!m_arrow) return;
        m_arrow->setVisible(false);
        m_contentNode->addChild(m_arrow.get());
    }
    m_arrow->play(point, static_cast<int>(width), static_cast<int>(height), direction);
    if (!m_arrow->getParent()) m_contentNode->addChild(m_arrow.get());
    m_arrow->setVisible(true);
    // Leaves before the city is locked, so a hidden arrow doesn't hold the camera.
    if (direction == 0) {
        m_arrow->setVisible(false);
        return;
    }
    if (HVRCitySeam* city = HVRCitySeam::current()) city->setUnMoveScence(true);
}

void HVRGuideLayer::clearArrow(Ref*) {
    if (!m_arrow) return;
    m_arrow->stop();
    m_arrow->removeFromParent();
    // Dropping the handle makes the next setArrow create a fresh arrow.
    m_arrow = nullptr;
}

void HVRGuideLayer::placeCover(bool withCover) {
    // Only brings back a cover that exists and is detached, as after playPlotOver; it never makes
    // one. At 1 it lies above children at 0, whereas the framing calls attach it at -1, below
    // them.
    if (withCover && m_cover && !m_cover->getParent()) addChild(m_cover.get(), 1);
}

void HVRGuideLayer::addPlotView(HVRPlotView* view) {
    // Recorded because addCover reads it to choose the strength and autoClickPlot sends its click
    // to it.
    m_currentPlot = view;
    const float winWidth = Director::getInstance()->getWinSize().width;
    // Centres the view by its width: 600 in a window of 640 gives x 20.
    view->setPositionX((winWidth - view->getContentSize().width) / 2);
    m_contentNode->addChild(view);
    showGoToBtn();
}

void HVRGuideLayer::doPlot(const std::string& plotId, bool withCover) {
    if (plotId.empty()) return;
    placeCover(withCover);
    if (HVRPlotView* view = HVRPlotView::create(plotId)) addPlotView(view);
}

void HVRGuideLayer::buildingGuideDoPlot(const std::string& plotId, bool withCover) {
    if (plotId.empty()) return;
    placeCover(withCover);
    HVRPlotView* view = HVRPlotView::create(plotId);
    if (!view) return;
    // Set before addPlotView, so the mode is already in force when the view enters the scene.
    view->setBuildingGuide(true);
    addPlotView(view);
}

void HVRGuideLayer::doPlot1(const std::string& textKey, bool withCover) {
    if (textKey.empty()) return;
    placeCover(withCover);
    HVRGuidePlotTip* tip = HVRGuidePlotTip::create(textKey);
    if (!tip) return;
    // The card isn't recorded as the current dialogue, so autoClickPlot doesn't reach it and
    // addCover doesn't count it.
    m_contentNode->addChild(tip);
    // Made transparent rather than hidden or detached: onTouchEnded needs an attached, visible
    // cover before a touch can pass the step.
    if (textKey == kBattleEndTip && m_cover) m_cover->setOpacity(0);
    // These two cards are raised from the place create gave them, by 350 and 210.
    if (textKey == "3110113") tip->setPositionY(tip->getPositionY() + 350);
    if (textKey == "3110114") tip->setPositionY(tip->getPositionY() + 210);
    showGoToBtn();
}

void HVRGuideLayer::autoClickPlot() {
    if (m_currentPlot) m_currentPlot->autoClick();
}

Node* HVRGuideLayer::getGuideNode() const {
    if (!m_contentNode || m_contentNode->getChildren().empty()) return nullptr;
    // The cast tells a dialogue view from an explanation card, which has no target to offer here.
    if (auto* plot = dynamic_cast<HVRPlotView*>(m_contentNode->getChildren().front())) return plot->getGuideNode();
    return nullptr;
}

void HVRGuideLayer::playPlotOver(Ref*) {
    // The guide's next step may drop this overlay.
    HVRSafeObject<HVRGuideLayer> self(this);
    // Only detached, not released, so a following doPlot with the cover flag can attach the same
    // texture again.
    if (m_cover) m_cover->removeFromParent();
    clearArrow();
    m_contentNode->removeAllChildren();
    // Cleared before the guide moves on, so that the next step doesn't take the finished dialogue
    // for a running one.
    m_currentPlot = nullptr;
    // Comes last because it may start the next step, which has to find this layer already emptied.
    HVRGuideController::share()->next();
}

void HVRGuideLayer::gotoEnd(Ref*, Control::EventType) { HVRGuideController::share()->setGuide(kEndStep); }

void HVRGuideLayer::showGoToBtn() {
    // The old panel goes first on each call, so repeated calls leave at most one, and none once
    // the step is outside the range.
    if (m_testPanel) {
        m_testPanel->removeFromParent();
        m_testPanel = nullptr;
    }
#ifdef HVR_TEST_TOOLS
    if (!HVRCommonUtils::isTestPlatformAndServer()) return;
    // Asked anew on each call, since the step decides whether the panel comes back.
    if (!isGoToEndStep(HVRGuideController::share()->getCurrentId())) return;
    const Size win = Director::getInstance()->getWinSize();
    Node* panel = Node::create();
    if (!panel) return;
    if (Scale9Sprite* background = HVRLoadSprite::createScale9Sprite("world_coordinate_bg.png")) {
        if (ControlButton* button = ControlButton::create(background)) {
            button->setPreferredSize(Size(329, 80));
            button->setPosition(-150, 0);
            button->setTouchPriority(-1);
            button->addTargetWithActionForControlEvents(
                this, [this](Ref* sender, Control::EventType event) { gotoEnd(sender, event); },
                Control::EventType::TOUCH_UP_INSIDE);
            panel->addChild(button);
        }
    }
    if (Sprite* up = HVRLoadSprite::createSprite("UI_jiantou01.png")) {
        up->setPosition(0, 10);
        panel->addChild(up);
    }
    if (Sprite* down = HVRLoadSprite::createSprite("UI_jiantou02.png")) {
        down->setPosition(0, -20);
        panel->addChild(down);
    }
    if (HVRLabel* label = HVRLabel::create(HVRRecordHelpers::text("106031"))) {
        label->setHorizontalAlignment(TextHAlignment::CENTER);
        label->setVerticalAlignment(TextVAlignment::CENTER);
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label->setPosition(-150, 0);
        panel->addChild(label);
    }
    // Placed from the window's top right corner; the button and label sit 150 further left, the
    // two arrows at the panel's own x.
    panel->setPosition(win.width - 50, win.height - 100);
    addChild(panel);
    m_testPanel = panel;
#endif
}

bool HVRGuideLayer::isTouchInHole(const Vec2& point) const {
    // With an empty hole no point counts as inside, so outside the new guide onTouchBegan claims
    // every touch.
    if (m_hole.size.width <= 0 || m_hole.size.height <= 0) return false;
    return m_hole.containsPoint(point);
}

bool HVRGuideLayer::onTouchBegan(Touch* touch, Event*) {
    // The hole lies in the layer's space, which the parent's space matches on level 8.
    HVRGuideController* guide = HVRGuideController::share();
    Node* target = guide->getGuideTarget();
    // With a target in the scene the touch is converted to the parent's space; otherwise its start
    // location is used as it is.
    const Vec2 point = target && target->getParent() && getParent()
                           ? getParent()->convertToNodeSpace(touch->getLocation())
                           : touch->getStartLocation();
    // In the new guide every touch is claimed, even inside the hole, because onTouchEnded is what
    // passes the step.
    if (guide->isInNewGuide()) return true;
    // Unclaimed touches go on to what lies below. For a hole at (100, 200) sized 80 by 60, a touch
    // at (150, 230) is let through and one at (300, 230) is held back.
    return !isTouchInHole(point);
}

void HVRGuideLayer::onTouchMoved(Touch*, Event*) {}

void HVRGuideLayer::onTouchEnded(Touch*, Event*) {
    // A touch passes the step only while the layer is unlocked and its cover is attached and
    // visible; without a cover the touch ends with no effect.
    if (m_locked || !m_cover || !m_cover->isVisible() || !m_cover->getParent()) return;
    HVRGuideController* guide = HVRGuideController::share();
    if (guide->isInNewGuide()) guide->doPass();
}

// Called while CCBLoadFile runs in init, which is why init can test the three nodes straight after
// loading.
bool HVRGuideLayer::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_contentNode", Node*, m_contentNode);
    HVR_BIND_MEMBER("m_flyContainer", Node*, m_flyContainer);
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    return false;
}
