/*
 * Shows one floor of the alliance sciences as a head that folds and unfolds a column of tiles.
 * setData() does the whole layout, both for a new row and for a later refill, and takes the
 * science ids from the science controller. A tap runs through onTouchBegan() and onTouchEnded(),
 * which flips m_open, turns the arrow and posts the new state. The tiles themselves change only in
 * setData(), so a fold takes full effect once the row is filled again.
 */
#include "view/dialog/alliance/AllScienceBigCell.h"

#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/AllScienceCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The science ids of a floor, in their fixed order.
const std::vector<int>& floorSciences(int floor) {
    // An unknown floor yields a reference to this static empty list, so callers can loop over it
    // without a test, and the map gains no entry as it would with operator[].
    static const std::vector<int> kNone;
    const auto& floors = HVRScienceController::getInstance()->floors;
    const auto found = floors.find(floor);
    return found == floors.end() ? kNone : found->second;
}

}  // namespace

AllScienceBigCell* AllScienceBigCell::create(int floor, bool open, bool locked) {
    auto* cell = new (std::nothrow) AllScienceBigCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initRow(floor, open, locked));
}

bool AllScienceBigCell::initRow(int floor, bool open, bool locked) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_floorLabel) m_floorLabel->setFntFile("allianceFnt.fnt");
    setData(floor, open, locked);
    return true;
}

void AllScienceBigCell::setData(int floor, bool open, bool locked) {
    m_floor = floor;
    m_open = open;
    HVRScienceController* sciences = HVRScienceController::getInstance();
    const std::vector<int>& ids = floorSciences(floor);
    if (m_titleLabel) {
        std::string notice;
        // The notice shows the alliance's total points and those of the floor's first science, or
        // 0 if the floor has no sciences or that one is not found. An unlocked floor gets an empty
        // string, which clears the notice of an earlier fill.
        if (locked) {
            const HVRAllianceScienceInfo* first = ids.empty() ? nullptr : sciences->getAllianceScience(ids.front());
            notice = text("115162", {std::to_string(sciences->getTotalAllScPoints()),
                                     std::to_string(first ? first->points : 0)});
        }
        m_titleLabel->setString(notice);
    }
    if (m_floorLabel) m_floorLabel->setString(std::to_string(floor));
    if (m_listNode) m_listNode->removeAllChildren();
    if (m_jiantouSpr) {
        // A turn started by a tap may still be running; left alone, it would go on changing the
        // rotation set here.
        m_jiantouSpr->stopAllActions();
        m_jiantouSpr->setRotation(open ? 90 : 0);
    }
    if (open && m_listNode) {
        for (size_t i = 0; i < ids.size(); ++i) {
            AllScienceCell* tile = AllScienceCell::create(floor, ids[i], locked);
            if (!tile) continue;
            // Tiles hang downwards from the list node, 160 apart with a gap of 8 above the first:
            // tile 0 is at -8, tile 2 at -328.
            tile->setPosition(Vec2(0, -kTileHeight * static_cast<float>(i) - 8));
            m_listNode->addChild(tile);
        }
    }
    // The content is raised by the height of the tiles so that they fit below the head: 110 when
    // folded, 110 + 3 * 160 = 590 when open with three sciences.
    if (m_mainNode)
        m_mainNode->setPositionY(open ? kHeadHeight + kTileHeight * static_cast<float>(ids.size()) : kHeadHeight);
}

void AllScienceBigCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void AllScienceBigCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool AllScienceBigCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_myTouchNode || !isTouchInside(m_myTouchNode.get(), touch)) return false;
    m_touchY = static_cast<int>(touch->getLocation().y);
    return true;
}

void AllScienceBigCell::onTouchEnded(Touch* touch, Event*) {
    // A vertical move of more than 20 counts as scrolling and leaves the fold as it is; exactly 20
    // is still a tap. Sideways movement is not tested.
    if (std::abs(static_cast<int>(touch->getLocation().y) - m_touchY) > kMoveLimit) return;
    m_open = !m_open;
    if (m_jiantouSpr) m_jiantouSpr->runAction(RotateTo::create(0.2f, m_open ? 90 : 0));
    Dictionary* fold = Dictionary::create();
    fold->setObject(Integer::create(m_floor), "floor");
    fold->setObject(Integer::create(m_open ? 1 : 0), "open");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kUpdateAllScData, fold);
}

bool AllScienceBigCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_myTouchNode", Node*, m_myTouchNode);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_jiantouSpr", Node*, m_jiantouSpr);
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_floorLabel", HVRLabel*, m_floorLabel);
    return false;
}
