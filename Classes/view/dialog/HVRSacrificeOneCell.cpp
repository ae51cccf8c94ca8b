/*
 * Shows one resource of the pool and sends its pray. The layout load binds the nodes, then setData
 * fills them from the shared pray record and can be called again to refresh the cell. A tap runs
 * from onTouchBegan to onTouchEnded, which calls buyPray directly or goes through the price prompt
 * of noToBuyPray, whose yes leads back to buyPray. The record's dataReceived flag is shared
 * between cells: buyPray clears it on sending and the touch check reads it, so a second pray can't
 * start from another cell meanwhile.
 */
#include "view/dialog/HVRSacrificeOneCell.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "command/RewardCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

// The values index kPoolFields and are the type number sent with the pray, so they can't be
// reordered on their own.
enum PoolType { kWood = 0, kSilver = 1, kIron = 2, kFood = 3, kSteel = 4 };
constexpr int kCellSheet = 6;
constexpr float kPressedScale = 0.95f;
constexpr float kPictureScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr uint8_t kPulseOpacity = 180;

HVRSacrificeInfo& record() { return HVRGlobalData::shared()->sacrifice; }

}  // namespace

HVRSacrificeOneCell* HVRSacrificeOneCell::create(int type) {
    auto* cell = new (std::nothrow) HVRSacrificeOneCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(type));
}

// Gives back the sheet that init asked for; the two calls must stay paired on the same index.
HVRSacrificeOneCell::~HVRSacrificeOneCell() { HVRLoadSprite::doResourceByCommonIndex(kCellSheet, false); }

bool HVRSacrificeOneCell::init(int type) {
    HVRLoadSprite::doResourceByCommonIndex(kCellSheet, true);
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(kWidth, kHeight));
    // Must follow the layout load, which binds the nodes that setData fills.
    setData(type);
    return true;
}

namespace {

// The pray record's amount and gold price of each pool type, by type.
struct PoolFields {
    // Pointers to members, so one table serves each type; the record is supplied only when
    // amountOf or priceOf reads through them.
    int HVRSacrificeInfo::*amount;
    int HVRSacrificeInfo::*price;
};
// The order must follow PoolType: type 2 picks the third row, ironPrice as the amount and goldIron
// as the gold price.
constexpr PoolFields kPoolFields[] = {{&HVRSacrificeInfo::woodPrice, &HVRSacrificeInfo::goldWood},
                                      {&HVRSacrificeInfo::silverPrice, &HVRSacrificeInfo::goldSilver},
                                      {&HVRSacrificeInfo::ironPrice, &HVRSacrificeInfo::goldIron},
                                      {&HVRSacrificeInfo::foodPrice, &HVRSacrificeInfo::goldFood},
                                      {&HVRSacrificeInfo::steelPrice, &HVRSacrificeInfo::goldSteel}};

// Guards the table index: types 0 to 4 pass, while -1 or 5 make amountOf and priceOf return 0
// instead of reading outside the table.
bool knownPoolType(int type) { return type >= kWood && type <= kSteel; }

}  // namespace

int HVRSacrificeOneCell::amountOf(int type) {
    return knownPoolType(type) ? record().*kPoolFields[type].amount : 0;
}

int HVRSacrificeOneCell::priceOf(int type) {
    return knownPoolType(type) ? record().*kPoolFields[type].price : 0;
}

// Returns the level still to be reached, not a flag. If iron opens at level 10, a main building of
// level 8 gives 10 and one of level 10 gives 0. Wood, food and steel give 0.
int HVRSacrificeOneCell::lockLevelOf(int type) {
    const HVRBuildingController* city = HVRBuildingController::getInstance();
    const int level = city->getMainCityLv();
    if (type == kSilver && level < city->stoneOpenLevel()) return city->stoneOpenLevel();
    if (type == kIron && level < city->ironOpenLevel()) return city->ironOpenLevel();
    return 0;
}

void HVRSacrificeOneCell::setData(int type) {
    // A refill also ends the wait of an earlier pray, so the cell can take touches again.
    removeWait();
    m_type = type;
    const HVRSacrificeInfo& pray = record();
    if (m_clickText) m_clickText->setString(HVRRecordHelpers::text("102323"));
    if (m_getNumText) m_getNumText->setString(CC_CMDITOA(amountOf(type)));
    if (type == kSilver || type == kIron) {
        const int lock = lockLevelOf(type);
        if (m_openNode) m_openNode->setVisible(lock == 0);
        if (m_closeDesText) {
            m_closeDesText->setVisible(lock != 0);
            if (lock != 0) m_closeDesText->setString(HVRRecordHelpers::text("102299", {std::to_string(lock)}));
        }
    }
    const bool free = pray.canFreePray();
    if (m_costNumText) {
        m_costNumText->setString(HVRRecordHelpers::text("102326") + CC_CMDITOA(priceOf(type)));
        m_costNumText->setVisible(!free);
    }
    if (m_goldSpr) m_goldSpr->setVisible(!free);
    if (m_picNode) {
        // Empties the holder first, or each refresh would stack another picture on the last.
        m_picNode->removeAllChildren();
        if (Sprite* picture = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceBigIconByType(type))) {
            picture->setScale(kPictureScale);
            m_picNode->addChild(picture);
        }
    }
    // The lock is read back from the node's visibility set above; a layout without m_openNode
    // counts as open.
    const bool open = !m_openNode || m_openNode->isVisible();
    if (m_graySpr) m_graySpr->setVisible(!pray.canPray() || !open);
    if (m_layerColor) {
        // Stops an earlier pulse, so that repeated refreshes don't leave several fades running on
        // the layer.
        m_layerColor->stopAllActions();
        m_layerColor->setVisible(false);
        const HVRResourceInfo& resources = HVRGlobalData::shared()->resources;
        // While firstFree is 1, the scarcer of wood and food pulses, and a tie goes to food: wood
        // 500 and food 800 pulse wood, 500 and 500 pulse food. The two conditions exclude each
        // other, so the two cells never pulse together.
        const bool pulse = pray.firstFree == 1 && ((type == kWood && resources.wood < resources.food) ||
                                                   (type == kFood && resources.food <= resources.wood));
        if (pulse) {
            m_layerColor->setVisible(true);
            m_layerColor->runAction(RepeatForever::create(
                Sequence::create({FadeTo::create(kPulseSeconds, 0), FadeTo::create(kPulseSeconds, kPulseOpacity)})));
        }
    }
}

void HVRSacrificeOneCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRSacrificeOneCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

// Refuses the touch while the record awaits an answer, the resource is locked or this cell shows
// its spinner. An accepted touch shrinks the cell until onTouchEnded restores it.
bool HVRSacrificeOneCell::onTouchBegan(Touch* touch, Event*) {
    const HVRSacrificeInfo& pray = record();
    if (!pray.canPray() || !pray.dataReceived || !m_hintBG || !isTouchInside(m_hintBG.get(), touch)) return false;
    if (m_openNode && !m_openNode->isVisible()) return false;
    if (isWaiting()) return false;
    m_touchStart = touch->getLocation();
    if (m_totalNode) {
        m_totalNode->stopAllActions();
        m_totalNode->setScale(kPressedScale);
    }
    return true;
}

// Undoes the press before any test, so the cell also regains its size when the move counts as a
// drag.
void HVRSacrificeOneCell::onTouchEnded(Touch* touch, Event*) {
    if (m_totalNode) {
        m_totalNode->stopAllActions();
        m_totalNode->setScale(1.0f);
    }
    const HVRSacrificeInfo& pray = record();
    // Only the vertical move counts: from y 200, lifting at 212 is a scroll and prays nothing,
    // lifting at 209 prays. canPray is read again because the record may have changed during the
    // touch.
    if (std::fabs(touch->getLocation().y - m_touchStart.y) > kMaxDrag || !pray.canPray()) return;
    if (pray.canFreePray() || pray.getLeftFreeCount() != 0) buyPray();
    else noToBuyPray();
}

void HVRSacrificeOneCell::noToBuyPray() {
    if (record().canFreePray()) return buyPray();
    // The prompt's callback holds this reference, so the cell outlives a table reload while the
    // question is open.
    HVRSafeObject<HVRSacrificeOneCell> self(this);
    HVRYesNoDlg::showButtonAndGold(HVRRecordHelpers::text("102329"), [self] { self->buyPray(); },
                                   HVRRecordHelpers::text("102148"), priceOf(m_type), "");
}

void HVRSacrificeOneCell::buyPray() {
    HVRSacrificeInfo& pray = record();
    // Tested again because the prompt's yes can arrive long after the tap, when another pray may
    // be under way.
    if (!pray.dataReceived || isWaiting()) return;
    const int price = pray.canFreePray() ? 0 : priceOf(m_type);
    if (HVRGlobalData::shared()->playerInfo.gold < price) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    if (m_hintBG) m_waitView = HVRGameController::getInstance()->showWaitInterface(m_hintBG.get(), 64);
    // Cleared before sending, so no cell accepts a tap until the flag is set again; onPrayFailed
    // does that when the pray fails.
    pray.dataReceived = false;
    auto* command = new SacrificeBuyCommand(m_type, price, amountOf(m_type));
    command->setFailCallback(CallFuncO::create(this, &HVRSacrificeOneCell::onPrayFailed, nullptr));
    command->sendAndRelease();
}

void HVRSacrificeOneCell::onPrayFailed(Ref*) {
    record().dataReceived = true;
    removeWait();
}

void HVRSacrificeOneCell::removeWait() {
    if (m_waitView) m_waitView->remove();
    // isWaiting tests this pointer, so leaving it set would block the cell for good.
    m_waitView = nullptr;
}

Node* HVRSacrificeOneCell::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_graySpr", m_graySpr.get()},         {"m_hintBG", m_hintBG.get()},
        {"m_picNode", m_picNode.get()},         {"m_openNode", m_openNode.get()},
        {"m_totalNode", m_totalNode.get()},     {"m_closeDesText", m_closeDesText.get()},
        {"m_clickText", m_clickText.get()},     {"m_costNumText", m_costNumText.get()},
        {"m_getNumText", m_getNumText.get()},   {"m_layerColor", m_layerColor.get()},
        {"m_goldSpr", m_goldSpr.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRSacrificeOneCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRSacrificeOneCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// Called during the layout load for each named node. A node the layout lacks leaves its field
// null, which is why the other methods test the fields before use.
bool HVRSacrificeOneCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_graySpr", Scale9Sprite*, m_graySpr);
    HVR_BIND_MEMBER("m_hintBG", Scale9Sprite*, m_hintBG);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_openNode", Node*, m_openNode);
    HVR_BIND_MEMBER("m_totalNode", Node*, m_totalNode);
    HVR_BIND_MEMBER("m_closeDesText", HVRLabel*, m_closeDesText);
    HVR_BIND_MEMBER("m_clickText", HVRLabel*, m_clickText);
    HVR_BIND_MEMBER("m_costNumText", HVRLabel*, m_costNumText);
    HVR_BIND_MEMBER("m_getNumText", HVRLabelBMFont*, m_getNumText);
    HVR_BIND_MEMBER("m_layerColor", LayerColor*, m_layerColor);
    HVR_BIND_MEMBER("m_goldSpr", Sprite*, m_goldSpr);
    return false;
}
