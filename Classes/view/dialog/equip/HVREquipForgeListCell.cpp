/*
 * Fills one row of the forge list from a recipe id and, when the forge queue works on that recipe,
 * runs a countdown in it. setData serves new and reused rows alike: it stops the old timer, writes
 * texts and buttons, then calls showProgress if isCurrentForging agrees. From there a one-second
 * timer calls onOneSecond, which gets the remaining and total seconds through readQueue and stops
 * itself when the time is up. Both buttons go through openForge, which opens the forge dialog for
 * m_itemId.
 */
#include "view/dialog/equip/HVREquipForgeListCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/HVREquipForgeDlg.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;
namespace H = HVRRecordHelpers;

HVREquipForgeListCell* HVREquipForgeListCell::create(const std::string& itemId, int index) {
    auto* cell = new (std::nothrow) HVREquipForgeListCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(itemId, index));
}

bool HVREquipForgeListCell::init(const std::string& itemId, int index) {
    if (!TableViewCell::init()) return false;
    // The names are registered before the layout is loaded, because loading calls back
    // onAssignCCBMemberVariable, which passes each node on to m_ui. setData comes last, as it
    // writes to those nodes.
    m_ui.add(Kind::Node, {"m_cellNode", "m_iconNode", "m_jd_bg"});
    m_ui.add(Kind::Button, {"m_viewBtn", "m_forgeBtn"});
    m_ui.add(Kind::Label, {"m_lv_label", "m_name_label", "m_time_label", "m_tip_label"});
    m_ui.addNumbered(Kind::Label, "m_desc_label_", 1, 4);
    m_ui.add(Kind::Sprite, {"m_equipIcon", "m_jd"});
    CCBLoadFile(kLayout, this, this);
    setPositionY(180);
    setData(itemId, index);
    return true;
}

void HVREquipForgeListCell::setData(const std::string& itemId, int index) {
    m_itemId = itemId;
    m_index = index;
    // A reused row may still be ticking for its former recipe, and that tick would go on writing
    // to the bar of the new one.
    unschedule(kTick);
    HVRSafeObject<HVREQUMinfo> record(HVREQUMController::parseEQUMInfoLocal(H::dbItem(itemId)));
    HVRLabel* name = m_ui.label("m_name_label");
    if (record) {
        m_ui.setText("m_name_label", H::text(record->name));
        m_ui.setText("m_lv_label", HVRCommonUtils::format("Lv %d", record->heroLevelLimit));
        if (Sprite* icon = m_ui.sprite("m_equipIcon")) HVRLoadSprite::setTexture(icon, record->icon + ".png");
    }
    // The level stands 10 units right of the name's right edge, so it is placed after the name
    // text is set. With x 100, width 80 and anchor 0.5 the edge is at 140 and the level goes to
    // 150.
    if (HVRLabel* level = m_ui.label("m_lv_label"))
        if (name) level->setPositionX(name->getPositionX() + name->getContentSize().width * (1 - name->getAnchorPoint().x) + 10);
    m_ui.setTitle("m_viewBtn", H::text("115018"));
    m_ui.setTitle("m_forgeBtn", H::text("69700700"));
    m_ui.setVisible("m_jd_bg", false);
    const bool owned = HVREQUMController::getInstance()->isExistMaterialsForEquipment(itemId);
    m_ui.setVisible("m_forgeBtn", owned);
    m_ui.setVisible("m_viewBtn", !owned);
    m_ui.setVisible("m_tip_label", !owned);
    if (!owned) m_ui.setText("m_tip_label", H::text("ES100001"));
    // Has to come after the bar was hidden above, since showProgress shows it again.
    if (isCurrentForging()) showProgress();
}

bool HVREquipForgeListCell::isCurrentForging() const {
    HVRQueueController* queues = HVRQueueController::getInstance();
    const HVRQueueInfo* queue = queues->getQueue(queues->getMinTimeQidByType(HVREquipForgeDlg::kForgeQueueType, ""));
    if (!queue) return false;
    std::string id = std::to_string(queue->itemId);
    // The last digit is replaced before the comparison, so a queue item 2101253 matches the recipe
    // 2101250.
    id.back() = '0';
    return id == m_itemId;
}

bool HVREquipForgeListCell::readQueue() {
    HVRQueueController* queues = HVRQueueController::getInstance();
    const HVRQueueInfo* queue = queues->getQueue(queues->getMinTimeQidByType(HVREquipForgeDlg::kForgeQueueType, ""));
    if (!queue) {
        m_remaining = 0;
        return false;
    }
    const double now = HVRGlobalData::shared()->getWorldTime();
    double start = queue->startSeconds();
    // With start 100, end 400 and now 160 the total is 300, the remaining time 240 and the bar 1 -
    // 240/300 = 0.2. Without a start time the total equals the remaining time, so the bar stays at
    // 0 while time is left.
    if (start <= 0) start = now;
    const double end = queue->finishSeconds();
    m_total = std::max(1, static_cast<int>(end - start));
    m_remaining = static_cast<int>(end - now);
    return true;
}

void HVREquipForgeListCell::showProgress() {
    HVRGameController::getInstance()->removeWaitInterface();
    schedule([this](float dt) { onOneSecond(dt); }, 1.0f, kTick);
    m_ui.setVisible("m_jd_bg", true);
    if (Node* bar = m_ui.node("m_jd")) bar->setScaleX(0);
    // If no forge runs, the timer is already scheduled; its first tick finds 0 seconds left, hides
    // the bar and stops.
    if (!readQueue()) return;
    m_ui.setText("m_time_label", HVRCommonUtils::timeLeftToCountDown(m_remaining));
    if (Node* bar = m_ui.node("m_jd")) bar->setScaleX(1.f - static_cast<float>(m_remaining) / static_cast<float>(m_total));
}

// The queue is read again each second, so a speed-up or a finish shows at the next tick.
void HVREquipForgeListCell::onOneSecond(float) {
    readQueue();
    Node* bar = m_ui.node("m_jd");
    if (m_remaining < 1) {
        if (bar) bar->setScaleX(1);
        m_ui.setVisible("m_jd_bg", false);
        unschedule(kTick);
        return;
    }
    m_ui.setText("m_time_label", HVRCommonUtils::timeLeftToCountDown(m_remaining));
    if (bar) bar->setScaleX(1.f - static_cast<float>(m_remaining) / static_cast<float>(m_total));
}

void HVREquipForgeListCell::openForge(bool ready) {
    // With ready false the queue isn't read at all and the dialog gets forging false, even on the
    // row of the running forge.
    if (HVREquipForgeDlg* forge = HVREquipForgeDlg::create(m_itemId, ready, ready && isCurrentForging()))
        HVRDialogController::getInstance()->addDialogInView(forge, true);
}

void HVREquipForgeListCell::onClickForgeBtn(Ref*, Control::EventType) { openForge(true); }

void HVREquipForgeListCell::onClickViewBtn(Ref*, Control::EventType) { openForge(false); }

void HVREquipForgeListCell::onExit() {
    // Entering again doesn't restart the timer; a later setData or showProgress has to do that.
    unschedule(kTick);
    CCTableViewTouchIFCell::onExit();
}

SelectorResolver::ControlHandler HVREquipForgeListCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickViewBtn", onClickViewBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickForgeBtn", onClickForgeBtn);
    return {};
}

bool HVREquipForgeListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipForgeListCell");
}
