/*
 * Draws one row of the equipment ranking and turns touches on it into notices. setData empties the
 * picture and owner nodes before filling them, so a cell can be handed one row after another.
 * Touches leave through postCard: an array of icon node and index asks HVREquipmentRankDlg to open
 * its card at this row, and null asks it to hide the card. The cell stores only a pointer to the
 * row, which must stay alive as long as the cell shows it.
 */
#include "view/dialog/rank/HVREquipmentRankCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRRankNotifications.h"
#include "controller/HVREQUMController.h"
#include "model/HVREquipmentRankInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

void postCard(Ref* object) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kReceiveEquipmentInfor, object);
}

}  // namespace

HVREquipmentRankCell* HVREquipmentRankCell::create(HVREquipmentRankInfo* row, int index, int kind) {
    auto* cell = new (std::nothrow) HVREquipmentRankCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        // Not yet in the autorelease pool here, so a cell that failed to set up is deleted
        // directly.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    // Only after init, as setData fills the nodes the layout has bound.
    cell->setData(row, index, kind);
    return cell;
}

bool HVREquipmentRankCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    m_marks.useNumberFont();
    return true;
}

void HVREquipmentRankCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Touches are taken only between onEnter and onExit, so a cell off the stage posts nothing.
    setTouchEnabled(true);
}

void HVREquipmentRankCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

std::string HVREquipmentRankCell::ownerMarkup(const HVREquipmentRankInfo& row, int kind) {
    // The name is text chosen by a player; unescaped, brackets in it could be read as markup tags.
    std::string markup = "[size=20][color=ffC8BA88]" + text("80000152") + "[/color][/size] " +
                         HVRCommonUtils::escapeMarkup(row.playerName);
    // Only kind 31 mixes kingdoms. Server 7 adds " (S7)" there, or " (王座7)" while isInShenhe()
    // holds; any other kind ends with the name.
    if (kind != 31) return markup;
    const std::string kingdom = HVRGlobalData::shared()->isInShenhe()
                                    ? HVRCommonUtils::format(" (王座%d)", row.serverId)
                                    : HVRCommonUtils::format(" (S%d)", row.serverId);
    return markup + " [size=20][color=ff508444]" + kingdom + "[/color][/size]";
}

void HVREquipmentRankCell::setData(HVREquipmentRankInfo* row, int index, int kind) {
    m_row = row;
    m_index = index;
    m_kind = kind;
    // Cleared ahead of the null check, so a cell given no row keeps no icon, faction or owner of
    // the last one.
    if (Node* head = m_marks.headNode()) head->removeAllChildren();
    if (m_campNode) m_campNode->removeAllChildren();
    if (m_text2) m_text2->removeAllChildren();
    if (!row) return;
    HVREQUMController* equipment = HVREQUMController::getInstance();
    // Children are drawn in the order they are added: frame, glow, then icon on top. A square
    // frame fitted to 60 and a square icon fitted to 55 leave a rim of 2.5 on each side.
    if (Node* head = m_marks.headNode()) {
        if (Sprite* frame = HVRLoadSprite::createSprite(equipment->getToolBgByColor(row->color))) {
            HVRCommonUtils::setSpriteMaxSize(frame, kFrameSize);
            head->addChild(frame);
        }
        if (ParticleSystem* glow = equipment->getPartcleByColor(row->color)) {
            glow->setScale(0.6f);
            head->addChild(glow);
        }
        if (!row->icon.empty())
            if (Sprite* icon = HVRLoadSprite::createSprite(row->icon + ".png")) {
                HVRCommonUtils::setSpriteMaxSize(icon, kIconSize);
                head->addChild(icon);
            }
    }
    if (m_campNode)
        if (Sprite* faction = HVRLoadSprite::createSprite(HVRCommonUtils::getCampIcon(row->shili))) {
            HVRCommonUtils::setSpriteMaxSize(faction, kCampSize);
            m_campNode->addChild(faction);
        }
    m_marks.showPlace(index);
    const std::string& ownUid = HVRGlobalData::shared()->playerInfo.uid;
    // An empty own uid matches no row, not even one whose uid is empty too.
    const bool own = !ownUid.empty() && row->uid == ownUid;
    m_marks.showHeadFrames(own);
    m_marks.showOwnFrame(own);
    if (m_text2)
        if (HVRMarkupLabel* owner = HVRMarkupLabel::create(ownerMarkup(*row, kind), 18, 225, TextHAlignment::LEFT,
                                                           TextVAlignment::CENTER)) {
            owner->setAnchorPoint(Vec2(0, 0.5f));
            m_text2->addChild(owner);
        }
    if (m_text3) m_text3->setString(CC_CMDITOAL(row->power));
    if (m_text1) {
        m_text1->setString(text(row->itemName));
        m_text1->setColor(equipment->getColorByType(row->color));
    }
}

void HVREquipmentRankCell::refreashData(Ref*) {}

bool HVREquipmentRankCell::onTouchBegan(Touch* touch, Event*) { return m_marks.beginTap(touch); }

// Any movement hides the card, since the row it stands at may be scrolling away.
void HVREquipmentRankCell::onTouchMoved(Touch*, Event*) { postCard(nullptr); }

void HVREquipmentRankCell::onTouchEnded(Touch* touch, Event*) {
    Node* area = m_marks.touchArea();
    if (!area || !isTouchInside(area, touch)) {
        postCard(nullptr);
        return;
    }
    // A release inside the row that is no tap, such as the end of a scroll, posts nothing more.
    if (!m_marks.endsAsTap(touch)) return;
    // The receiver expects exactly these two in this order: the node that places the card, then
    // the row's index, boxed because an Array holds Ref objects.
    Array* shown = Array::create();
    shown->addObject(m_marks.headNode());
    shown->addObject(Integer::create(m_index));
    postCard(shown);
}

SelectorResolver::MenuItemHandler HVREquipmentRankCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVREquipmentRankCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVREquipmentRankCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // The marks are asked first; a name they take is not compared with the members below.
    if (m_marks.bind(memberName, node)) return true;
    HVR_BIND_MEMBER("m_text1", HVRLabelTTF*, m_text1);
    HVR_BIND_MEMBER("m_text2", Node*, m_text2);
    HVR_BIND_MEMBER("m_text3", HVRLabel*, m_text3);
    HVR_BIND_MEMBER("m_campNode", Node*, m_campNode);
    return false;
}
