/*
 * Covers the window with a black render texture that has a round hole in it, in place of the base
 * dialog's dimming. create runs init, whose base part must come first because it builds the
 * backdrop that showArcModel then makes transparent.
 */
#include "view/dialog/HVRArcBaseDlg.h"

#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"

using namespace engine;

HVRArcBaseDlg* HVRArcBaseDlg::create(int kind) {
    auto* dialog = new HVRArcBaseDlg();
    return autoreleasedOrNull(dialog, dialog->init(kind));
}

HVRArcBaseDlg::~HVRArcBaseDlg() = default;

bool HVRArcBaseDlg::init(int kind) {
    if (!HVRBaseDialog::init()) return false;
    showArcModel(kind);
    return true;
}

Vec2 HVRArcBaseDlg::getHolePosition(int kind) {
    switch (kind) {
        case 1:
        case 3: return Vec2(0.31f, 0.63f);
        case 2: return Vec2(0.5f, 0.5f);
        case 5: return Vec2(0.5f, 0.6f);
        default: return Vec2(0.31f, 0.55f);
    }
}

void HVRArcBaseDlg::showArcModel(int kind) {
    setModelLayerOpacity(0);
    Size win = Director::getInstance()->getWinSize();

    // A repeated call replaces the old cover instead of stacking a second one over it.
    if (m_cover) m_cover->removeFromParentAndCleanup(true);
    m_cover = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!m_cover) return;
    m_cover->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_cover->setPosition(win.width / 2, win.height / 2);
    addChild(m_cover.get());

    Vec2 hole = getHolePosition(kind);
    Sprite* circle = HVRLoadSprite::createSprite("Circle_1.png");
    circle->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    circle->setScale(win.height / 200);
    // This blend erases instead of painting: where the circle's alpha is 1 the black drops to
    // alpha 0, and where it is 0 the black stays.
    BlendFunc punch;
    punch.src = BlendFunc::ZERO;
    punch.dst = BlendFunc::ONE_MINUS_SRC_ALPHA;
    circle->setBlendFunc(punch);
    circle->setPosition(win.width * hole.x, win.height * hole.y);

    m_cover->beginWithClear(0, 0, 0, 1);
    m_cover->drawNode(circle);
    m_cover->end();

    setContentSize(win);
    if (kind == 3) {
        m_cover->setOpacity(230);
    } else {
        // Kind 3 appears at once at 230; the others fade in to 200.
        m_cover->setOpacity(0);
        m_cover->runAction(FadeTo::create(0.25f, 200));
    }
}

void HVRArcBaseDlg::BackBtnClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->goBackDialog(nullptr);
}
