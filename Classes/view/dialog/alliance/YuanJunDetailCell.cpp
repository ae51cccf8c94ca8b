/*
 * Fills and lays out a list row that is either folded or unfolded with its soldier cells, and
 * handles its taps and the send-home request. setData rebuilds the whole row from the record,
 * while rowHeight gives the list the matching height without a cell. A tap only posts a
 * notification and changes nothing here. Requests in flight are kept in a set shared by all rows,
 * so their state survives when a row is refilled or dropped.
 */
#include "view/dialog/alliance/YuanJunDetailCell.h"

#include <cmath>
#include <new>
#include <set>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTroopsNotifications.h"
#include "command/AllianceCooperationCommands.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/YuanJunSoldierCell.h"

using namespace engine;
using R = HVRDictReader;
using HVRRecordHelpers::text;

namespace {

// The height of one line, which holds two soldier cells side by side.
constexpr float kLineHeight = 100;
constexpr float kSoldierTop = 65;
// How far below the row's top edge the first middle piece of paper starts.
constexpr float kFirstPieceOffset = 28;

// The reinforcements whose send-home is in flight: a reloaded row keeps its button off.
std::set<std::string>& sendingHome() {
    // One set for all rows, alive until the program ends. onSendHomeClick adds a uuid and either
    // answer takes it out again; an entry left behind would keep that button off.
    static std::set<std::string> uuids;
    return uuids;
}

// A record without a soldier array counts as zero soldiers.
size_t soldierCountOf(const HVRYuanJunInfo& info) { return info.getSoldiers() ? info.getSoldiers()->count() : 0; }

// The integer division rounds up to whole lines before the conversion: 5 soldiers give (5 + 1) / 2
// = 3 lines, so 300, and none give 0.
float linesOf(size_t soldiers) { return static_cast<float>((soldiers + 1) / 2) * kLineHeight; }

}  // namespace

YuanJunDetailCell* YuanJunDetailCell::create(HVRYuanJunInfo* info) {
    auto* cell = new (std::nothrow) YuanJunDetailCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(info));
}

bool YuanJunDetailCell::initCell(HVRYuanJunInfo* info) {
    if (!init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Set once, since the title is the same for every record; setData changes just the button's
    // visibility and enabled state.
    if (m_sendHomeBtn) HVRCommonUtils::setButtonTitle(m_sendHomeBtn.get(), text("115157"));
    setData(info);
    return true;
}

// Keep this in step with the heights in setData. For 3 soldier types it gives 200 + 180 = 380
// against a background of 200 + 175 = 375; folded it is 115 against 110.
float YuanJunDetailCell::rowHeight(const HVRYuanJunInfo& info) {
    return info.getOpen() ? linesOf(soldierCountOf(info)) + 180 : kFoldedHeight;
}

// The strict comparison keeps the first of equal counts: 40, 90, 90 gives the second entry's id.
// The flag lets the first entry win even with a count of 0, so a list of zeros still names a type.
// Entries that are no dictionary are passed over.
std::string YuanJunDetailCell::mainSoldierOf(Array* soldiers) {
    std::string main;
    int most = 0;
    bool any = false;
    if (soldiers)
        for (Ref* object : *soldiers)
            if (auto* soldier = dynamic_cast<Dictionary*>(object)) {
                const int count = R::getInt(soldier, "count");
                if (!any || count > most) {
                    most = count;
                    main = R::getString(soldier, "armyId");
                    any = true;
                }
            }
    return main;
}

void YuanJunDetailCell::addPaperStrip(Node* bg, float height) {
    if (!bg) return;
    auto place = [bg](Sprite* piece, float y) {
        if (!piece) return;
        // Anchored at the top left, so y is the piece's upper edge and the strip can be laid from
        // the top down.
        piece->setAnchorPoint(Vec2(0, 1));
        piece->setPosition(0, y);
        bg->addChild(piece);
    };
    place(HVRLoadSprite::createSprite("UI_paper_1png.png"), height);
    // With a height of 110 and pieces 40 high, covered runs 28, 68, 108 and ends at 148, so the
    // upper edges lie at 82, 42 and 2.
    for (float covered = kFirstPieceOffset; covered < height;) {
        Sprite* piece = HVRLoadSprite::createSprite("UI_paper_2.png");
        // A piece under one point (or missing) would never cover the row.
        const int pieceHeight = piece ? HVRRecordHelpers::truncToInt(piece->getContentSize().height) : 0;
        if (pieceHeight < 1) break;
        place(piece, height - covered);
        // The step is the height cut to whole points: a piece 40.6 high advances by 40, so
        // neighbours overlap slightly and leave no gap.
        covered += static_cast<float>(pieceHeight);
    }
    place(HVRLoadSprite::createSprite("UI_paper_3.png"), 0);
}

void YuanJunDetailCell::setData(HVRYuanJunInfo* info) {
    // The children of the three nodes are cleared before the null check, so a refilled row never
    // keeps soldiers, paper or a picture of the record before.
    m_info = info;
    if (m_icon) m_icon->removeAllChildren();
    if (m_soldierNode) m_soldierNode->removeAllChildren();
    if (m_bg) m_bg->removeAllChildren();
    m_iconName.clear();
    if (!info) return;
    if (m_playerName) m_playerName->setString(info->getName());
    if (m_powerTxt) m_powerTxt->setString(text("115029", {CC_CMDITOA(info->getPower())}));
    if (m_numTxt) m_numTxt->setString(text("115156", {CC_CMDITOA(info->getNum())}));
    // Hidden first; the open branch alone shows it again, so a folded row has no send-home button.
    if (m_sendHomeBtn) m_sendHomeBtn->setVisible(false);
    const bool open = info->getOpen();
    if (m_arrow) m_arrow->setRotation(open ? 90 : 0);

    Array* soldiers = info->getSoldiers();
    const size_t count = soldierCountOf(*info);
    if (open) {
        const float lines = linesOf(count);
        // Content above the soldiers moves up by their height: 3 soldiers take 2 lines, so the
        // node goes to 200 + 65 = 265.
        if (m_moveNode) m_moveNode->setPosition(0, lines + kSoldierTop);
        if (m_soldierNode) {
            m_soldierNode->setPosition(0, lines + kSoldierTop);
            for (size_t i = 0; i < count; ++i) {
                // An entry that is no dictionary becomes null here, which the soldier cell accepts
                // as an empty record.
                YuanJunSoldierCell* soldier = YuanJunSoldierCell::create(dynamic_cast<Dictionary*>(soldiers->objectAtIndex(i)));
                if (!soldier) continue;
                // Even indexes go left and odd ones right, each pair one line lower: index 3 lands
                // at x 330, y -100 - 100 = -200. The place follows the index, so a cell that could
                // not be made leaves its slot free.
                soldier->setPosition(i % 2 == 0 ? 10.f : 330.f, -kLineHeight * static_cast<float>(i / 2) - kLineHeight);
                m_soldierNode->addChild(soldier);
            }
        }
        m_bgHeight = lines + 175;
        if (m_sendHomeBtn) {
            m_sendHomeBtn->setVisible(count > 0);
            // A reload during a pending request would otherwise offer the button again.
            m_sendHomeBtn->setEnabled(sendingHome().count(info->getUuid()) == 0);
        }
    } else {
        if (m_moveNode) m_moveNode->setPosition(0, 0);
        if (m_soldierNode) m_soldierNode->setPosition(0, 0);
        m_bgHeight = 110;
    }
    // Both branches have set m_bgHeight by now, and the paper is drawn to that height.
    addPaperStrip(m_bg.get(), m_bgHeight);

    // The sender's picture when generals came along, else the main soldier type's head.
    const bool withGenerals = info->getGenerals() && info->getGenerals()->count() > 0;
    m_iconName = withGenerals ? HVRCommonUtils::getUserHeadPic(info->getPic())
                              : HVRCommonUtils::getSoldierHeadIcon(mainSoldierOf(soldiers), 0);
    if (m_icon)
        if (Sprite* picture = HVRLoadSprite::createSprite(m_iconName)) {
            HVRCommonUtils::setSpriteMaxSize(picture, 88, false);
            m_icon->addChild(picture);
        }
}

void YuanJunDetailCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void YuanJunDetailCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool YuanJunDetailCell::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    // Returning false for a touch outside the click area leaves it to others, and no onTouchEnded
    // follows here.
    return m_clickNode && isTouchInside(m_clickNode.get(), touch);
}

void YuanJunDetailCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_info || !m_clickNode || !isTouchInside(m_clickNode.get(), touch)) return;
    // Only the vertical distance counts, in either direction: 29 points is still a tap, 30 is a
    // scroll.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) >= kTapTravel) return;
    // A release on the visible button belongs to the button; without this, sending troops home
    // would also fold the row.
    if (m_sendHomeBtn && isNodeVisible(m_sendHomeBtn.get()) && isTouchInside(m_sendHomeBtn.get(), touch)) return;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kYuanJunCellClick,
                                                                        String::create(m_info->getUuid()));
}

void YuanJunDetailCell::onSendHomeClick(Ref*, Control::EventType) {
    if (!m_info) return;
    // Copied, because the row may show another record, or none, by the time the answer comes.
    const std::string uuid = m_info->getUuid();
    // One request per reinforcement: the button stays off until the server answers.
    if (!sendingHome().insert(uuid).second) return;
    if (m_sendHomeBtn) m_sendHomeBtn->setEnabled(false);
    auto* command = new YuanYunReturnCommand(uuid);
    // Captures the uuid and not the row, so the right reinforcement is reported whatever this row
    // shows by then.
    command->setSuccessCallback(CallFuncO::create(
            [uuid](Ref*) {
                // Erased before the post, so a list rebuilt by an observer no longer finds the
                // uuid in flight.
                sendingHome().erase(uuid);
                HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRemoveOneYuanJunCell,
                                                                                    String::create(uuid));
            },
            nullptr));
    // The row is held until the answer; a reused row checks that it still shows the reinforcement.
    HVRSafeObject<YuanJunDetailCell> self(this);
    command->setFailCallback(CallFuncO::create(
            [uuid, self](Ref*) {
                sendingHome().erase(uuid);
                self->onSendHomeFailed(uuid);
            },
            nullptr));
    // Both callbacks must be set before this call, and the command is not touched after it, as its
    // reference is given up here.
    command->sendAndRelease();
}

void YuanJunDetailCell::onSendHomeFailed(const std::string& uuid) {
    // When the row has moved on to another record, that record's button stays as it is. The
    // refused one gets an enabled button at its next setData, since its uuid has left the set.
    if (m_info && m_info->getUuid() == uuid && m_sendHomeBtn) m_sendHomeBtn->setEnabled(true);
}

SelectorResolver::MenuItemHandler YuanJunDetailCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler YuanJunDetailCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSendHomeClick", onSendHomeClick);
    return {};
}

bool YuanJunDetailCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_arrow", Node*, m_arrow);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_soldierNode", Node*, m_soldierNode);
    HVR_BIND_MEMBER("m_playerName", HVRLabel*, m_playerName);
    HVR_BIND_MEMBER("m_powerTxt", HVRLabel*, m_powerTxt);
    HVR_BIND_MEMBER("m_numTxt", HVRLabel*, m_numTxt);
    HVR_BIND_MEMBER("m_sendHomeBtn", ControlButton*, m_sendHomeBtn);
    return false;
}
