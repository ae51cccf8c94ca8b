/*
 * Fills and runs one garrison row. The row index in the record selects which layout nodes setData
 * shows and what a tap does, while the fort state selects the tip and status texts. An open record
 * makes the row taller and adds its soldier cells. If an army is still on its way, a one-second
 * timer watches the world clock and asks the panel for new details on arrival. Touches are claimed
 * in onTouchBegan and acted on in onTouchEnded.
 */
#include "view/dialog/alliance/TerritoryInformationCell.h"

#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelTTF.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRDialogController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/alliance/HVRAllianceScienceListDlg.h"
#include "view/dialog/alliance/TerritoryInformationView.h"
#include "view/dialog/alliance/YuanJunSoldierCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

constexpr int kGarrisonSheet = 204;
const Color3B kGarrisonTip(169, 183, 189);
const Color3B kGarrisonGrey(120, 120, 120);
// Names the arrival timer; schedule and unschedule must use the same key, or the timer could not
// be stopped.
constexpr const char* kArrivalKey = "territory_arrival";

// The soldier type with the largest count; the first of equal counts.
std::string leadingSoldier(Array* soldiers) {
    std::string id;
    int64_t best = 0;
    bool any = false;
    if (!soldiers) return id;
    for (Ref* element : *soldiers) {
        auto* soldier = dynamic_cast<Dictionary*>(element);
        if (!soldier) continue;
        const int64_t count = R::getInt64(soldier, "count");
        // The flag lets the first valid entry win even with a count of 0. The strict comparison
        // keeps the earlier of equals: counts 50, 80, 80 select the second entry.
        if (!any || count > best) {
            any = true;
            best = count;
            id = R::getString(soldier, "armyId");
        }
    }
    return id;
}

}  // namespace

TerritoryInformationCell* TerritoryInformationCell::create(HVRYuanJunInfo* info, Node* clipNode, int state, int tileIndex) {
    auto* cell = new (std::nothrow) TerritoryInformationCell(clipNode, tileIndex);
    if (!cell) return nullptr;
    if (!autoreleasedOrNull(cell, cell->init())) return nullptr;
    // Comes after init because setData writes to nodes that are bound while the layout loads.
    cell->setData(info, state);
    return cell;
}

TerritoryInformationCell::~TerritoryInformationCell() { releaseSheet(); }

void TerritoryInformationCell::releaseSheet() {
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kGarrisonSheet, false);
    // Cleared so that a later setData would load the sheet again and a second release does
    // nothing.
    m_sheetHeld = false;
}

bool TerritoryInformationCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    return true;
}

// Serves both the first fill and later updates of the same row, so it first resets what an earlier
// record may have left: the timer, the visible nodes, the grey join node, the soldier cells and
// the icon.
void TerritoryInformationCell::setData(HVRYuanJunInfo* info, int state) {
    m_info = info;
    m_state = state;
    // Taken once per row, however often the data changes, so that the single release balances it.
    if (!m_sheetHeld) {
        HVRLoadSprite::doResourceByCommonIndex(kGarrisonSheet, true);
        m_sheetHeld = true;
    }
    // A timer left running would belong to the previous record. This comes before the null check
    // so that a row without a record has no timer either.
    unschedule(kArrivalKey);
    if (!info) return;
    if (m_nameTxt) m_nameTxt->setString(info->getName());
    if (m_armyNum) m_armyNum->setString(H::text("108557") + ":" + CC_CMDITOA(info->getNum()));
    // Hides all three variants; the switch below then shows the one for this record's index.
    for (Node* node : {m_unUseNode.get(), m_moveNode.get(), m_scienceNode.get()})
        if (node) node->setVisible(false);
    if (m_joinNode) HVRCommonUtils::setNodeGray(m_joinNode.get(), false);
    switch (info->getIndex()) {
        case TerritoryInformationView::kFreeSlotRow: {
            const char* tip = state == 0 || state == 1 ? "115328"
                              : state == 2 || state == 3 ? "115330"
                              : state == 4 || state == 5 ? "115329"
                                                         : nullptr;
            if (tip && m_tipTxt) m_tipTxt->setString(H::text(tip));
            if (m_unUseNode) m_unUseNode->setVisible(true);
            break;
        }
        case TerritoryInformationView::kScienceRow:
            if (m_scienceNode) m_scienceNode->setVisible(true);
            if (m_scienceTxt) m_scienceTxt->setString(H::text("115146"));
            break;
        case TerritoryInformationView::kFullSlotRow:
            if (m_tipTxt) m_tipTxt->setString(H::text("115403"));
            if (m_unUseNode) m_unUseNode->setVisible(true);
            // Greys the join node for a full garrison; the reset above undoes this if the row
            // later gets another record.
            if (m_joinNode) HVRCommonUtils::setNodeGray(m_joinNode.get(), true);
            break;
        // Any other index is an army row.
        default:
            if (m_moveNode) m_moveNode->setVisible(true);
            break;
    }
    if (m_soldierNode) m_soldierNode->removeAllChildren();
    Array* soldiers = info->getSoldiers();
    const std::string leading = leadingSoldier(soldiers);
    if (m_lineBg) m_lineBg->setVisible(info->getOpen());
    if (!info->getOpen()) {
        // A folded row has a fixed size, so the nodes that an open row had lifted go back to the
        // origin.
        if (m_moveNode) m_moveNode->setPosition(Vec2(0, 0));
        if (m_soldierNode) m_soldierNode->setPosition(Vec2(0, 0));
        if (m_renderBg) m_renderBg->setSpriteFrame(info->getCanUse() ? "Allance_team_Members.png"
                                                                     : "Allance_team_Members_grey.png");
        if (m_tipTxt) m_tipTxt->setColor(info->getCanUse() ? kGarrisonTip : kGarrisonGrey);
        if (m_renderBg) {
            m_renderBg->setAnchorPoint(Vec2(0, 0));
            m_renderBg->setPreferredSize(Size(596, 118));
        }
    } else {
        const int kinds = soldiers ? static_cast<int>(soldiers->count()) : 0;
        // Two soldier cells share a line of 100, and an odd one takes a line of its own. Three
        // kinds give (3 + 1) / 2 * 100 = 200, so the header moves up to 260 and the background
        // becomes 378 high: the folded 118, plus 200, plus 60.
        const float h = static_cast<float>((kinds + 1) / 2 * 100);
        if (m_moveNode) m_moveNode->setPosition(Vec2(0, h + 60));
        if (m_soldierNode) m_soldierNode->setPosition(Vec2(0, h + 60));
        for (int i = 0; i < kinds; ++i) {
            auto* soldier = dynamic_cast<Dictionary*>(soldiers->objectAtIndex(static_cast<size_t>(i)));
            if (!soldier || !m_soldierNode) continue;
            if (Node* node = YuanJunSoldierCell::create(soldier)) {
                // Even positions go left, odd ones right, and lines run downwards from the raised
                // soldier node: i = 3 lands at x 330, y -200.
                node->setPosition(Vec2(i % 2 == 0 ? 10.0f : 330.0f, -100.0f * static_cast<float>(i / 2) - 100));
                m_soldierNode->addChild(node);
            }
        }
        if (m_renderBg) {
            m_renderBg->setSpriteFrame("Allance_team_Members.png");
            m_renderBg->setAnchorPoint(Vec2(0, 0));
            m_renderBg->setPreferredSize(Size(596, h + 178));
        }
    }
    if (m_icon) {
        m_icon->removeAllChildren();
        // An army with generals shows the record's own picture; one without shows the head of its
        // most numerous soldier type. With neither generals nor soldiers the name is empty and the
        // icon stays blank.
        const bool noGenerals = !info->getGenerals() || info->getGenerals()->count() == 0;
        const std::string picture =
                noGenerals ? (leading.empty() ? std::string() : HVRCommonUtils::getSoldierHeadIcon(leading, 0))
                           : info->getPic() + ".png";
        if (!picture.empty())
            if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
                // Limits the picture to 78 so that differently sized images fit the icon slot.
                HVRCommonUtils::setSpriteMaxSize(sprite, 78);
                m_icon->addChild(sprite);
            }
    }
    if (m_arrow) m_arrow->setRotation(info->getOpen() ? 270 : 180);
    // Positive while the army is still marching; the travel text then takes the place of the text
    // for the fort's state.
    const double left = info->getArrivalTime() - HVRGlobalData::shared()->getWorldTime();
    if (left > 0) {
        if (m_statusTxt) m_statusTxt->setString(H::text("115351"));
        schedule([this](float dt) { updateTime(dt); }, 1.0f, kArrivalKey);
        updateTime(0);
    } else if (m_statusTxt) {
        const char* status = state == 0 ? "115305" : state == 2 ? "115346" : state == 5 ? "115310" : state == 6 ? "115347" : nullptr;
        if (status) m_statusTxt->setString(H::text(status));
    }
}

// Ignores the elapsed time it is given and compares against the world clock, so late or missed
// ticks do not shift the arrival.
void TerritoryInformationCell::updateTime(float) {
    if (!m_info || m_info->getArrivalTime() > HVRGlobalData::shared()->getWorldTime()) return;
    // Stopped before the request, so that one arrival asks for new details once rather than every
    // second until the reply.
    unschedule(kArrivalKey);
    // The request is made only if the fort panel is the current dialog; with another dialog in
    // front, the cast gives null and nothing is sent.
    if (auto* panel = dynamic_cast<TerritoryInformationView*>(HVRDialogController::getInstance()->getCurrentDialog()))
        panel->requestDetail();
}

void TerritoryInformationCell::attendRally() {
    HVRWorldController::getInstance()->openMarchDeploy(static_cast<uint32_t>(m_tileIndex), 0, 0, -1, -1, "", 0);
}

void TerritoryInformationCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void TerritoryInformationCell::onExit() {
    setTouchEnabled(false);
    // A row that has left the scene must not go on asking for details; setData is what starts the
    // timer again.
    unschedule(kArrivalKey);
    CCTableViewTouchIFCell::onExit();
}

bool TerritoryInformationCell::onTouchBegan(Touch* touch, Event*) {
    if (!m_clickArea || !isTouchInside(m_clickArea.get(), touch)) return false;
    // The row can be scrolled partly out of the list, so a touch must also lie inside the clip
    // node; otherwise hidden parts would react. Without a clip node this check is skipped.
    if (m_clipNode && !isTouchInside(m_clipNode, touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

void TerritoryInformationCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_info || !m_clickArea || !isTouchInside(m_clickArea.get(), touch)) return;
    // Tells a tap from a scroll by vertical movement alone: from y 400 to 425 is a tap, to 430 is
    // not.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) >= kTapSlack) return;
    // Holds the row until this method returns, because opening a dialog or posting the
    // notification may lead to the rows being rebuilt while the tap is still being handled.
    AutoSafeRef keep(this);
    switch (m_info->getIndex()) {
        case TerritoryInformationView::kFreeSlotRow: {
            HVRWorldController* world = HVRWorldController::getInstance();
            if (!m_info->getCanUse() && world->getCurrentMarchCount() >= world->getMaxMarchCount())
                world->showMarchAlert(world->getMaxMarchCount());
            else
                attendRally();
            break;
        }
        case TerritoryInformationView::kScienceRow:
            if (HVRAllianceScienceListDlg* dialog = HVRAllianceScienceListDlg::create())
                HVRDialogController::getInstance()->addDialogInView(dialog, true);
            break;
        // A full garrison cannot be joined, so a tap on its slot does nothing.
        case TerritoryInformationView::kFullSlotRow: break;
        default:
            // The row does not unfold itself; it only announces the army's uuid and leaves the
            // reaction to whoever observes the notification.
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTerritoryArmyDetailCellClick,
                                                                               String::create(m_info->getUuid()));
            break;
    }
}

bool TerritoryInformationCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabelTTF*, m_nameTxt);
    HVR_BIND_MEMBER("m_armyNum", HVRLabel*, m_armyNum);
    HVR_BIND_MEMBER("m_statusTxt", HVRLabel*, m_statusTxt);
    HVR_BIND_MEMBER("m_tipTxt", HVRLabel*, m_tipTxt);
    HVR_BIND_MEMBER("m_scienceTxt", HVRLabel*, m_scienceTxt);
    HVR_BIND_MEMBER("m_renderBg", Scale9Sprite*, m_renderBg);
    HVR_BIND_MEMBER("m_lineBg", Scale9Sprite*, m_lineBg);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_unUseNode", Node*, m_unUseNode);
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_arrow", Node*, m_arrow);
    HVR_BIND_MEMBER("m_clickArea", Node*, m_clickArea);
    HVR_BIND_MEMBER("m_soldierNode", Node*, m_soldierNode);
    HVR_BIND_MEMBER("m_scienceNode", Node*, m_scienceNode);
    HVR_BIND_MEMBER("m_joinNode", Node*, m_joinNode);
    return false;
}
