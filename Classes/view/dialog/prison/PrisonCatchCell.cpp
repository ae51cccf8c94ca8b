/*
 * Loads the layout, hangs the portrait on it and measures how far the cell stands from the middle
 * line, on which selecting and marking depend. The index and the measuring values are stored
 * before the layout is loaded, and onAssignCCBMemberVariable fills the node members during that
 * load. While its table moves, PrisonScrollView asks checkValide and then calls setSelect or
 * onTouchDown, which show or hide the mark. A tap runs separately through the touch methods and
 * ends in a notification, without changing the mark itself.
 */
#include "view/dialog/prison/PrisonCatchCell.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRParticleController.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

PrisonInfo* PrisonInfo::create(int index, const std::string& name, const std::string& picture, int pictureVersion,
                               const std::string& uid) {
    auto* info = new (std::nothrow) PrisonInfo();
    if (!info) return nullptr;
    info->index = index;
    info->name = name;
    info->picture = picture;
    info->pictureVersion = pictureVersion;
    info->uid = uid;
    info->autorelease();
    return info;
}

std::string PrisonInfo::getCustomPicUrl() const { return HVRCommonUtils::getCustomPicUrl(uid, pictureVersion); }

PrisonCatchCell::PrisonCatchCell() { setSwallowsTouches(false); }

PrisonCatchCell::~PrisonCatchCell() {
    // Gives back only what initWithInfo took; a bare cell never loads the sheet.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(4, false);
}

PrisonCatchCell* PrisonCatchCell::create(PrisonInfo* info, Node* band, const Vec2& middle) {
    auto* cell = new (std::nothrow) PrisonCatchCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWithInfo(info, band, middle));
}

PrisonCatchCell* PrisonCatchCell::create(int index, float width) {
    auto* cell = new (std::nothrow) PrisonCatchCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initBare(index, width));
}

void PrisonCatchCell::setData(PrisonInfo* info, Node* band, const Vec2& middle) {
    // The record is kept as a plain pointer, so someone else must keep it alive; PrisonScrollView
    // does so with its record array. A null record leaves the earlier index in place.
    m_info = info;
    m_index = info ? info->index : m_index;
    m_band = band;
    m_middle = middle;
}

bool PrisonCatchCell::initWithInfo(PrisonInfo* info, Node* band, const Vec2& middle) {
    if (!CCIFTouchNode::init() || !info) return false;
    setData(info, band, middle);
    HVRLoadSprite::doResourceByCommonIndex(4, true);
    // Set before the layout is loaded, so that a cell whose load fails still gives the sheet back
    // in its destructor.
    m_holdsSheet = true;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(kWidth, kHeight));
    if (m_iconNode) {
        if (Sprite* portrait = HVRLoadSprite::createSprite(info->picture)) {
            HVRCommonUtils::setSpriteMaxSize(portrait, kPortraitSize, true);
            m_portraitScale = portrait->getScale();
            m_iconNode->addChild(portrait, 1000);
        }
    }
    m_headImage = HVRHeadImgNode::create();
    // A picture version of 0 requests no uploaded picture and leaves the portrait from the file
    // alone.
    if (m_headImage && m_iconNode && info->pictureVersion != 0)
        m_headImage->initHeadImgUrl2(m_iconNode.get(), info->getCustomPicUrl(), 1.0f, kPortraitSize, true, Vec2::ZERO);
    return true;
}

bool PrisonCatchCell::initBare(int index, float width) {
    if (!CCIFTouchNode::init()) return false;
    m_index = index;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Size(width, kHeight));
    // getWorldGapY measures from this node, so it has to stand at the centre of the width given
    // here.
    if (m_buttonNode) m_buttonNode->setPosition(width / 2, kHeight / 2);
    return true;
}

int PrisonCatchCell::getWorldGapY() {
    Node* point = m_buttonNode ? m_buttonNode.get() : this;
    // The distance is horizontal: a point at world x 446 against a middle of 320 gives 126. The
    // cap is applied before the cast, so a huge distance is never converted to int.
    const double gap = std::fabs(point->convertToWorldSpace(Vec2::ZERO).x - m_middle.x);
    return static_cast<int>(std::min<double>(gap, HVRSnapScrollTableView::kNoGap));
}

// For a width of 121 the limit is 60.5: a truncated gap of 60 passes, 61 does not. Unscaled cells
// 126 apart therefore never pass in pairs, and halfway between two of them, at 63 each, neither
// passes.
bool PrisonCatchCell::checkValide() { return static_cast<float>(getWorldGapY()) < getContentSize().width / 2; }

void PrisonCatchCell::updateState(const std::vector<Node*>&) {
    if (!checkValide() && m_select && m_select->isVisible()) m_select->setVisible(false);
}

void PrisonCatchCell::setSelect() {
    if (!checkValide()) return;
    setLocalZOrder(100);
    afterFadeOut();
}

void PrisonCatchCell::onTouchDown() {
    if (m_select && m_select->isVisible()) m_select->setVisible(false);
}

void PrisonCatchCell::afterFadeOut() {
    if (m_select) m_select->setVisible(true);
}

bool PrisonCatchCell::onTouchBegan(Touch* touch, Event*) {
    // Cleared for each new touch, because a single move event is enough to spoil the tap.
    m_moved = false;
    return isTouchInside(m_iconBG.get(), touch);
}

void PrisonCatchCell::onTouchMoved(Touch*, Event*) { m_moved = true; }

void PrisonCatchCell::onTouchEnded(Touch* touch, Event*) {
    if (m_moved || !touch || !isTouchInside(m_iconBG.get(), touch) || !isTouchInside(m_band.get(), touch)) return;
    if (std::fabs(touch->getLocation().x - m_middle.x) > kTapTolerance) return;
    // Listeners get the record's index, not the cell's place in the reversed row: of three cells
    // the leftmost posts 2.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPrisonCellClick,
                                                                        Integer::create(m_index));
    for (const char* name : {"UIGlow_1", "UIGlow_2", "UIGlow_3"})
        HVRParticleController::addParticleTo(m_iconNode.get(), name, Vec2(66, 66), 10000);
}

void PrisonCatchCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void PrisonCatchCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool PrisonCatchCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_buttonNode", Node*, m_buttonNode);
    HVR_BIND_MEMBER("m_select", Sprite*, m_select);
    HVR_BIND_MEMBER("m_iconBG", Sprite*, m_iconBG);
    return false;
}
