/*
 * Shows one level of the sock exchange and sends the request for it. setData() redraws the whole
 * cell from the controller's sockLevel and socksMap and the player's sock count, and records which
 * slots hold goods. A finished touch either starts the exchange or opens the description of the
 * touched slot, using that record. While a request waits, m_waitView blocks another; the next
 * setData() removes the spinner and so opens the cell again. One notification closes open
 * descriptions in the cells on stage.
 */
#include "view/dialog/Christmas/SocksExchangeCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRToolController.h"
#include "model/ChristmasReward.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr int kGoodsPack = 1;
// The description's x for slots 0, 1 and 2; the slots do not run from left to right, so the order
// here must follow the layout's numbering.
const float kDesX[SocksExchangeCell::kSlots] = {440, 160, 300};

ChristmasActController* christmas() { return ChristmasActController::getInstance(); }

// An item the tool controller does not know counts as 0 socks.
int ownedSocks() {
    HVRToolInfo* socks = HVRToolController::getInstance()->getToolInfoById(ChristmasActController::kSocksItemId);
    return socks ? socks->getCNT() : 0;
}

// Looks up with find() so that asking for an absent level adds no entry to the map. The pointer is
// borrowed from the map: use it at once and do not keep it.
const SocksExInfo* levelInfo(int level) {
    auto found = christmas()->socksMap.find(level);
    return found == christmas()->socksMap.end() ? nullptr : found->second.get();
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

SocksExchangeCell* SocksExchangeCell::create(int level) {
    auto* cell = new (std::nothrow) SocksExchangeCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(level));
}

bool SocksExchangeCell::init(int level) {
    if (!CCTableViewTouchIFCell::init()) return false;
    CCBLoadFile(kLayout, this, this);
    setContentSize(Size(kWidth, kHeight));
    m_waitView = nullptr;
    setData(level);
    return true;
}

// An index outside the slots gives null, as does a node the layout did not supply, so callers need
// one null check for both.
Node* SocksExchangeCell::getPicNode(int slot) const {
    const HVRSafeObject<Node>* nodes[kSlots] = {&m_picNode1, &m_picNode2, &m_picNode3};
    return slot >= 0 && slot < kSlots ? nodes[slot]->get() : nullptr;
}

HVRLabel* SocksExchangeCell::getNumLabel(int slot) const {
    const HVRSafeObject<HVRLabel>* labels[kSlots] = {&m_numLabel1, &m_numLabel2, &m_numLabel3};
    return slot >= 0 && slot < kSlots ? labels[slot]->get() : nullptr;
}

Sprite* SocksExchangeCell::getNumBG(int slot) const {
    const HVRSafeObject<Sprite>* backs[kSlots] = {&m_numBG1, &m_numBG2, &m_numBG3};
    return slot >= 0 && slot < kSlots ? backs[slot]->get() : nullptr;
}

// A negative slot means the exchange area; 0 and up are the areas of the reward pictures.
Node* SocksExchangeCell::getTouchNode(int slot) const {
    if (slot < 0) return m_touchNode.get();
    const HVRSafeObject<Node>* areas[kSlots] = {&m_touchNode1, &m_touchNode2, &m_touchNode3};
    return slot < kSlots ? areas[slot]->get() : nullptr;
}

// Can run repeatedly on the same cell, so it first wipes what an earlier level left behind. With
// sockLevel 2, level 4 shows the socks it needs, level 3 is open for exchange, and levels 1 and 2
// are greyed as done.
void SocksExchangeCell::setData(int level) {
    m_level = level;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Node* picture = getPicNode(slot)) picture->removeAllChildren();
        setLabelText(getNumLabel(slot), "");
        show(getNumBG(slot), false);
    }
    setLabelText(m_needLabel.get(), "");
    setLabelText(m_statLabel.get(), "");
    // Without this, a touch on a slot that now holds a resource or nothing would describe the
    // earlier level's item.
    m_slotItems.clear();
    // Undoes the grey a finished level sets below, which would otherwise stay on the sprite for a
    // level still open.
    HVRCommonUtils::setSpriteGray(m_canCollectSpr.get(), false);
    setLabelText(m_nameLabel.get(), text("101311", {std::to_string(level)}));

    const SocksExInfo* info = levelInfo(level);
    const int current = christmas()->sockLevel;
    if (!info) {
        // A level the controller lacks shows only its name.
        show(m_canCollectSpr.get(), false);
        show(m_unCollectSpr.get(), false);
    } else if (level > current + 1) {
        setLabelText(m_needLabel.get(), text("101314", {std::to_string(info->needNum)}));
        show(m_unCollectSpr.get(), true);
        show(m_canCollectSpr.get(), false);
    } else if (level == current + 1) {
        setLabelText(m_statLabel.get(), text("101313"));
        show(m_unCollectSpr.get(), false);
        show(m_canCollectSpr.get(), true);
        // The next level keeps its collectable picture even when socks are short; the status text
        // just gives way to the number needed.
        if (ownedSocks() < info->needNum) {
            setLabelText(m_needLabel.get(), text("101314", {std::to_string(info->needNum)}));
            setLabelText(m_statLabel.get(), "");
        }
    } else {
        setLabelText(m_statLabel.get(), text("101312"));
        show(m_unCollectSpr.get(), false);
        show(m_canCollectSpr.get(), true);
        HVRCommonUtils::setSpriteGray(m_canCollectSpr.get(), true);
    }
    if (info && info->reward) {
        int slot = 0;
        for (Ref* entry : *info->reward) {
            if (slot >= kSlots) break;
            // The slot number advances even if the entry is not a Dictionary; fillSlot() then
            // leaves that slot blank and later rewards keep their places. Rewards beyond kSlots
            // are not shown.
            fillSlot(slot++, dynamic_cast<Dictionary*>(entry));
        }
    }
    // A redraw ends the wait, whatever the answer was; until then exchange() ignores further taps.
    removeSpinner();
}

void SocksExchangeCell::fillSlot(int slot, const Dictionary* entry) {
    if (!entry) return;
    const ChristmasReward reward = ChristmasReward::parse(entry);
    Node* picture = getPicNode(slot);
    std::string background;
    Sprite* icon = nullptr;
    if (reward.isGoods()) {
        const int id = HVRRecordHelpers::parseInt(reward.itemId);
        icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(reward.itemId), true, kGoodsPack);
        if (HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(id))
            background = HVRCommonUtils::getToolBgByColor(tool->color);
        // Recorded for goods and not for resources, so resource slots open no description. The id
        // is kept even if the tool is unknown; the description then opens with empty texts.
        m_slotItems[slot] = id;
    } else {
        icon = HVRLoadSprite::createSprite(HVRCommonUtils::getResourceIconByType(reward.type));
    }
    if (picture) {
        // The frame goes in first so that the icon draws on top of it.
        if (!background.empty())
            if (Sprite* frame = HVRLoadSprite::createSprite(background)) picture->addChild(frame);
        if (icon) picture->addChild(icon);
    }
    setLabelText(getNumLabel(slot), reward.countText);
    show(getNumBG(slot), true);
}

void SocksExchangeCell::removeSpinner() {
    if (m_waitView) m_waitView->remove();
    // exchange() tests this pointer, so it must be cleared along with the view.
    m_waitView = nullptr;
}

void SocksExchangeCell::cellTouchEnded(Touch* touch) {
    // Holds the cell until the handler returns, since the post and the exchange run code outside
    // it that could let go of the cell.
    HVRSafeObject<SocksExchangeCell> keep(this);
    // Posted before anything is opened: this cell observes it too, so a later post would hide the
    // description that setDesNode() has just shown.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kHideDesNode);
    if (!touch) return;
    // The exchange area is tested first and wins where it overlaps a slot's area.
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) {
        exchange();
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot)
        if (Node* area = getTouchNode(slot); area && isTouchInside(area, touch)) {
            setDesNode(slot);
            return;
        }
}

void SocksExchangeCell::exchange() {
    const SocksExInfo* info = levelInfo(m_level);
    const int current = christmas()->sockLevel;
    // Levels already done, levels without data and taps during a wait are dropped without a hint.
    if (!info || m_level <= current || m_waitView) return;
    // Order is checked before cost: with sockLevel 2, level 4 gets the hint about order however
    // many socks are owned, while level 3 needing 10 with 7 owned gets the one about socks.
    if (m_level > current + 1) {
        HVRCommonUtils::flyHint("", "", text("101334"), 2);
    } else if (ownedSocks() < info->needNum) {
        HVRCommonUtils::flyHint("", "", text("101333"), 1);
    } else {
        // The socks stay until the server agrees; the page redraws on its answer.
        if (m_touchNode) m_waitView = HVRGameController::getInstance()->showWaitInterface(m_touchNode.get(), kSpinnerMask);
        // Called after the spinner is stored, so a redraw set off by this call would already find
        // it to remove.
        christmas()->startExchange(m_level);
    }
}

void SocksExchangeCell::setDesNode(int slot) {
    auto item = m_slotItems.find(slot);
    // Looked up with find() because slots with no goods have no entry; those touches leave the
    // description closed.
    if (item == m_slotItems.end() || !m_desNode || slot < 0 || slot >= kSlots) return;
    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(item->second);
    m_desNode->setPositionX(kDesX[slot]);
    setLabelText(m_desName.get(), tool ? tool->getName() : "");
    setLabelText(m_desLabel.get(), tool ? text(tool->des) : "");
    m_desNode->setVisible(true);
}

void SocksExchangeCell::hideDesNode(Ref*) { show(m_desNode.get(), false); }

void SocksExchangeCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    // Observes only while on stage; onExit() must remove the same notice, or the center would keep
    // calling a cell that has left.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &SocksExchangeCell::hideDesNode, notice::kHideDesNode);
}

void SocksExchangeCell::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kHideDesNode);
    CCTableViewTouchIFCell::onExit();
}

SelectorResolver::ControlHandler SocksExchangeCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickExchange", onClickExchange);
    return {};
}

// Runs during CCBLoadFile() in init(), before setData() uses the members. The strings must match
// the names in the layout; one that does not leaves its member null, and the code above then skips
// that part.
bool SocksExchangeCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_statLabel", HVRLabel*, m_statLabel);
    HVR_BIND_MEMBER("m_needLabel", HVRLabel*, m_needLabel);
    HVR_BIND_MEMBER("m_picNode1", Node*, m_picNode1);
    HVR_BIND_MEMBER("m_picNode2", Node*, m_picNode2);
    HVR_BIND_MEMBER("m_picNode3", Node*, m_picNode3);
    HVR_BIND_MEMBER("m_numBG1", Sprite*, m_numBG1);
    HVR_BIND_MEMBER("m_numBG2", Sprite*, m_numBG2);
    HVR_BIND_MEMBER("m_numBG3", Sprite*, m_numBG3);
    HVR_BIND_MEMBER("m_numLabel1", HVRLabel*, m_numLabel1);
    HVR_BIND_MEMBER("m_numLabel2", HVRLabel*, m_numLabel2);
    HVR_BIND_MEMBER("m_numLabel3", HVRLabel*, m_numLabel3);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_desName", HVRLabel*, m_desName);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_canCollectSpr", Sprite*, m_canCollectSpr);
    HVR_BIND_MEMBER("m_unCollectSpr", Sprite*, m_unCollectSpr);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_touchNode1", Node*, m_touchNode1);
    HVR_BIND_MEMBER("m_touchNode2", Node*, m_touchNode2);
    HVR_BIND_MEMBER("m_touchNode3", Node*, m_touchNode3);
    // Tells the loader that this cell has no member of that name.
    return false;
}
