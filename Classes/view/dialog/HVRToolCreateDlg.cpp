/*
 * Runs the workshop dialog, where a product is dragged from its slot onto the make area to start a
 * job. m_qid is the hinge: while it names a queue, a tick each second updates the time left and
 * the gold price, and new jobs are refused; at kNoQueue the make area shows a preview of the
 * dragged product instead. A finished job is harvested by the tick, and the creation notice makes
 * the dialog look up the running queue again. A touch that starts no drag either offers to finish
 * the job for gold or, outside the work area, closes the dialog.
 */
#include "view/dialog/HVRToolCreateDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRStoreNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRRecordHelpers.h"
#include "Ext/HVRSingleton.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

constexpr int kCommonSheet = 4;
constexpr float kMaxDrop = 70;
// Keys of the scheduled callbacks; onExit must unschedule the tick under the same key that onEnter
// used.
const char* const kTick = "workshop.tick";
const char* const kClose = "workshop.close";

HVRToolController* tools() { return HVRToolController::getInstance(); }

// The size caps the icon's larger extent. The result may be null, so callers test it before adding
// it to a node.
Sprite* productIcon(int itemId, float size, bool grey = false) {
    const std::string picture = HVRCommonUtils::getIcon(std::to_string(itemId));
    Sprite* icon = grey ? HVRCommonUtils::createGraySprite(picture) : HVRLoadSprite::createSprite(picture, true, 1);
    if (icon) HVRCommonUtils::setSpriteMaxSize(icon, size);
    return icon;
}

void postShadow(const char* name, int buildingKey) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, String::create(std::to_string(buildingKey)));
}

}  // namespace

HVRToolCreateDlg* HVRToolCreateDlg::create() {
    auto* dialog = new (std::nothrow) HVRToolCreateDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initWorkshop());
}

HVRToolCreateDlg::~HVRToolCreateDlg() { HVRLoadSprite::doResourceByCommonIndex(kCommonSheet, false); }

// Slots count from 1. The table holds the six on the left; slots 7 and up take the same heights
// with x mirrored. Slot 8 uses index (8 - 1) % 6 = 1, so (-126, 308) becomes (126, 308). A slot
// outside 1 to kSlots gives the zero point.
Vec2 HVRToolCreateDlg::tipPosition(int slot) {
    static const Vec2 kLeft[] = {{-30, 365}, {-126, 308}, {-170, 205}, {-170, 93}, {-124, -12}, {-26, -73}};
    if (slot < 1 || slot > kSlots) return Vec2::ZERO;
    const Vec2 left = kLeft[(slot - 1) % 6];
    return slot <= 6 ? left : Vec2(-left.x, left.y);
}

// A quarter of the extra height, held between 0 and kMaxDrop: 200 gives 50, 400 would give 100 but
// is cut to 70, and a negative height gives 0.
float HVRToolCreateDlg::makeNodeDrop(float extraHeight) { return std::min(kMaxDrop, std::max(0.f, extraHeight / 4)); }

bool HVRToolCreateDlg::initWorkshop() {
    if (!HVRArcBaseDlg::init(2)) return false;
    HVRLoadSprite::doResourceByCommonIndex(kCommonSheet, true);
    m_workshopKey = HVRBuildingController::getInstance()->getMaxLvBuildByType(kWorkshopType, 999);
    // A key of 0 means there is no workshop to show, so creation fails before the layout is
    // loaded.
    if (m_workshopKey == 0) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_flyNode) m_flyNode->setVisible(false);
    if (m_makeNode) m_makeNode->setPositionY(m_makeNode->getPositionY() - makeNodeDrop(getExtendHeight()));
    // Null entries are kept, so index i in m_slots still matches index i in m_products. The copy
    // has to follow the layout load, which binds the nodes.
    for (const auto& slot : m_toolNodes) m_slots.push_back(slot.get());
    m_products = tools()->makeList;
    // Stops at the shorter of the two lists; products beyond the last slot are not shown.
    for (size_t i = 0; i < m_products.size() && i < m_slots.size(); ++i) {
        if (!m_slots[i]) continue;
        if (Sprite* icon = productIcon(m_products[i], 90)) {
            icon->setPosition(Vec2(58, 58));
            m_slots[i]->addChild(icon);
        }
    }
    if (m_tipNode) m_tipNode->setVisible(false);
    if (m_spdIcon) m_spdIcon->setVisible(false);
    // Placeholders that hold until findRunningJob finds a queue and takes both values from its
    // product.
    m_makePrice = 99999;
    m_makeSeconds = 1;
    m_qid = kNoQueue;
    findRunningJob();
    // Called at once so that the time and cost are right before the first scheduled tick, a second
    // after entering. A job already due is harvested here.
    onEnterFrame();
    m_selected = -1;
    m_dragIcon.clear();
    return true;
}

// Adopts the workshop queue with the least time left and shows its product pulsing in the make
// area. It only adds an icon, so a caller that may already have one there must clear the node
// first.
void HVRToolCreateDlg::findRunningJob() {
    m_qid = HVRQueueController::getInstance()->getMinTimeQidByType(kQueueType, "");
    if (m_qid == kNoQueue) return;
    HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_qid);
    if (!queue) {
        // An id without a queue is dropped; otherwise the tick would read an end time of 0 and
        // harvest it as finished.
        m_qid = kNoQueue;
        return;
    }
    // The last two digits of the key are not part of the item id: 1234507 gives 12345.
    m_makingItem = HVRRecordHelpers::parseInt(queue->getKey()) / 100;
    if (m_curIconNode) {
        if (Sprite* icon = productIcon(m_makingItem, 120)) {
            icon->runAction(RepeatForever::create(
                Sequence::create({FadeTo::create(0.5f, 120), FadeTo::create(0.5f, 255)})));
            m_curIconNode->addChild(icon);
        }
    }
    HVRToolInfo* product = tools()->getToolInfoById(m_makingItem);
    m_makePrice = product->make3;
    // A product of no length would divide the price by zero.
    m_makeSeconds = std::max(1, product->make2);
}

void HVRToolCreateDlg::onEnter() {
    HVRArcBaseDlg::onEnter();
    setTouchEnabled(true);
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kTick);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRToolCreateDlg::onCreateEnd,
                                                                  notice::kMateToolCreateEnd);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("FadeIn");
    UserDefault* store = UserDefault::getInstance();
    // The guide starts only when nothing is stored under this key, and the step is stored before
    // the guide is set.
    if (store->getStringForKey(kFirstOpenKey).empty()) {
        store->setStringForKey(kFirstOpenKey, kGuideStep);
        HVRGuideController::getInstance()->setGuide(kGuideStep);
    }
}

// Undoes what onEnter set up, and removes a wait view still showing because no creation notice
// came.
void HVRToolCreateDlg::onExit() {
    if (m_waitView) {
        m_waitView->remove();
        m_waitView = nullptr;
    }
    HVRGlobalData::shared()->outsideViewOpen = false;
    if (HVRGameUI* ui = HVRSingleton<HVRGameUI>::existing()) ui->showEquipOrBagBtn(0);
    unschedule(kTick);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kMateToolCreateEnd);
    setTouchEnabled(false);
    HVRArcBaseDlg::onExit();
}

// Recomputes the state of the running job from world time, so a late or skipped tick causes no
// drift. Does nothing while no job is known.
void HVRToolCreateDlg::onEnterFrame(float) {
    if (m_qid == kNoQueue) return;
    HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(m_qid);
    const double now = HVRGlobalData::shared()->getWorldTime();
    // A queue without a start time is taken to start now, which keeps the total length below
    // meaningful.
    if (queue && queue->startTime == 0) queue->startTime = queue->fromWorldSeconds(now);
    const double end = queue ? queue->finishSeconds() : 0;
    const double start = queue ? queue->startSeconds() : now;
    // At least 1, so the total is never zero or negative, even when the queue has vanished and
    // start and end make no real span.
    m_total = std::max(1, HVRRecordHelpers::truncToInt(end - start));
    m_remaining = std::max(0, HVRRecordHelpers::truncToInt(end - now));
    if (m_remaining < 1) {
        // Harvesting needs the id, so it comes before the reset below. The reset then keeps the
        // next tick from harvesting the same queue again.
        HVRQueueController::getInstance()->autoHavestMateTool(m_qid, m_workshopKey);
        if (m_spdIcon) m_spdIcon->setVisible(false);
        if (m_lastTime) m_lastTime->setString("");
        if (m_curIconNode) m_curIconNode->removeAllChildren();
        m_qid = kNoQueue;
        return;
    }
    if (m_spdIcon) m_spdIcon->setVisible(true);
    if (end <= 0) {
        m_remaining = 0;
        m_total = 1;
    }
    if (m_lastTime) m_lastTime->setString(CC_SECTOA(m_remaining));
    // The price falls in proportion to the time left, and adding 0.5 before truncation rounds it
    // to the nearest whole. A price of 100 over 600 seconds with 100 left gives 16.67 + 0.5, so
    // 17. The next line keeps the cost at 1 or more.
    const double cost = static_cast<double>(m_makePrice) * m_remaining / m_makeSeconds + 0.5;
    m_goldCost = std::max(1, HVRRecordHelpers::truncToInt(cost));
}

// Answers the creation notice: the wait ends and the queue is looked up afresh. The icon node is
// emptied first because a preview or an earlier product may still be in it. With no queue found,
// the closing onEnterFrame call returns at once.
void HVRToolCreateDlg::onCreateEnd(Ref*) {
    if (m_waitView) {
        m_waitView->remove();
        m_waitView = nullptr;
    }
    if (m_curIconNode) m_curIconNode->removeAllChildren();
    findRunningJob();
    onEnterFrame();
}

// Starts a drag when the touch falls on a product slot; the first slot hit wins. The touch is
// claimed in either case, because onTouchEnded also handles plain taps on the make area and
// outside it.
bool HVRToolCreateDlg::onTouchBegan(Touch* touch, Event*) {
    m_touchStart = touch->getLocation();
    const int count = static_cast<int>(std::min(m_products.size(), m_slots.size()));
    for (int i = 0; i < count; ++i) {
        Node* slot = m_slots[static_cast<size_t>(i)];
        if (!slot || !isTouchInside(slot, touch)) continue;
        m_selected = i;
        if (m_flyNode) {
            m_flyNode->removeAllChildren();
            m_flyNode->setVisible(true);
        }
        // tipPosition counts slots from 1, the loop from 0. From index 6 on, the slot is on the
        // mirrored side, so the bubble is flipped to match.
        if (m_tipNode) m_tipNode->setPosition(tipPosition(i + 1));
        if (m_tipBg) m_tipBg->setFlippedX(i >= 6);
        const int product = m_products[static_cast<size_t>(i)];
        m_dragIcon = HVRCommonUtils::getIcon(std::to_string(product));
        if (m_flyNode) {
            if (Sprite* icon = productIcon(product, 160)) {
                Node* parent = m_flyNode->getParent();
                const Vec2 world = slot->getParent() ? slot->getParent()->convertToWorldSpace(slot->getPosition())
                                                     : slot->getPosition();
                // The slot's place goes through world space into the space of the fly node's
                // parent, then loses the fly node's own position because the icon becomes its
                // child. With the slot at (300, 400) there and the fly node at (100, 50), the icon
                // is put at (200, 350).
                icon->setPosition(parent ? parent->convertToNodeSpace(world) - m_flyNode->getPosition() : world);
                m_flyNode->addChild(icon);
            }
        }
        // The slot stays hidden while its icon is dragged; onTouchEnded shows it again through
        // m_selected.
        slot->setVisible(false);
        HVRToolInfo* item = tools()->getToolInfoById(product);
        if (m_tipName) m_tipName->setString(HVRCommonUtils::getNameById(std::to_string(product)));
        if (m_tipTime) m_tipTime->setString(CC_SECTOA(item->make2));
        if (m_tipNode) m_tipNode->setVisible(true);
        break;
    }
    return true;
}

void HVRToolCreateDlg::onTouchMoved(Touch* touch, Event*) {
    if (!m_flyNode) return;
    const Vec2 move = touch->getLocation() - touch->getPreviousLocation();
    // Moved by the finger's step, not set to its position, so the icon keeps its offset from the
    // finger.
    for (Node* child : m_flyNode->getChildren()) child->setPosition(child->getPosition() + move);
    if (m_qid != kNoQueue || !m_flyNode->isVisible()) return;
    const bool over = isTouchInside(m_makeNode.get(), touch) || isTouchInside(m_make2Node.get(), touch);
    showPreview(over);
}

// Shows or clears the grey product in the make area during a drag. It leaves the node alone while
// a job runs, since the node then holds that job's icon.
void HVRToolCreateDlg::showPreview(bool show) {
    if (m_qid != kNoQueue || !m_curIconNode) return;
    const bool empty = m_curIconNode->getChildren().empty();
    if (show) {
        if (m_dragIcon.empty() || m_selected < 0) return;
        // Runs on every move, so the shadow notice is posted only when the node was empty, that
        // is, when the finger has just come over the make area. The stop notice below likewise
        // waits for a preview to clear.
        if (empty) postShadow(notice::kPlayBuildShadow, m_workshopKey);
        m_curIconNode->removeAllChildren();
        if (Sprite* grey = productIcon(m_products[static_cast<size_t>(m_selected)], 120, true))
            m_curIconNode->addChild(grey);
    } else {
        if (!empty) postShadow(notice::kStopBuildShadow, m_workshopKey);
        m_curIconNode->removeAllChildren();
    }
}

// A visible fly node means a drag has ended. That case returns early, so dropping a product
// outside the work area cancels the drag without closing the dialog.
void HVRToolCreateDlg::onTouchEnded(Touch* touch, Event*) {
    m_dragIcon.clear();
    if (m_tipNode) m_tipNode->setVisible(false);
    postShadow(notice::kStopBuildShadow, m_workshopKey);
    const bool onMake = isTouchInside(m_makeNode.get(), touch);
    if (m_flyNode && m_flyNode->isVisible()) {
        // Clears the preview before a job may start; with a job running, the icon is that job's
        // and must stay.
        if (m_qid == kNoQueue && m_curIconNode) m_curIconNode->removeAllChildren();
        if ((onMake || isTouchInside(m_make2Node.get(), touch)) && m_selected >= 0 &&
            static_cast<size_t>(m_selected) < m_products.size())
            startMake(m_products[static_cast<size_t>(m_selected)]);
        m_flyNode->setVisible(false);
        m_flyNode->removeAllChildren();
        if (m_selected >= 0 && static_cast<size_t>(m_selected) < m_slots.size() && m_slots[static_cast<size_t>(m_selected)])
            m_slots[static_cast<size_t>(m_selected)]->setVisible(true);
        // Reset last, because the drop and the return of the slot both need the index.
        m_selected = -1;
        return;
    }
    if (!onMake && !isTouchInside(m_touchNode.get(), touch)) {
        closeWorkshop();
    } else if (onMake && m_qid != kNoQueue) {
        // The callback captures this holder, not a bare pointer, since the answer can come after
        // the dialog has been closed.
        HVRSafeObject<HVRToolCreateDlg> self(this);
        HVRYesNoDlg::showTime(HVRRecordHelpers::text("102283"), [self] { self->finishForGold(); }, m_remaining,
                              HVRRecordHelpers::text("104903"), true, m_total, m_makePrice);
    }
}

// The flag lets only the first call through, so further taps during the fade do not restart it or
// schedule a second removal.
void HVRToolCreateDlg::closeWorkshop() {
    if (m_closing) return;
    m_closing = true;
    // Removal waits for the scheduler, so the dialog is not taken down inside the animation
    // manager's own callback.
    auto close = [this] { scheduleOnce([this](float) { HVRDialogController::getInstance()->removeDialog(this, true); }, 0, kClose); };
    AnimationManager* manager = getAnimationManager();
    if (manager && manager->runAnimationsForSequenceNamed("FadeOut")) {
        manager->setAnimationCompletedCallback(close);
    } else {
        close();
    }
}

// Sends the request only; m_qid is not set here but picked up by findRunningJob when the creation
// notice arrives. The wait view stays until that notice or onExit.
void HVRToolCreateDlg::startMake(int itemId) {
    if (m_qid != kNoQueue) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("111401"), 0, 3.0f);
        return;
    }
    if (m_touchNode && m_touchNode->getParent() && !m_waitView) {
        const Size size = m_touchNode->getContentSize();
        // Position less size times anchor is the lower left corner, and half the size added gives
        // the centre whatever the anchor. A 200 by 100 node at (300, 300) with anchor (0, 0)
        // yields (400, 350).
        const Vec2 origin = m_touchNode->getPosition() -
                            Vec2(size.width * m_touchNode->getAnchorPoint().x, size.height * m_touchNode->getAnchorPoint().y);
        m_waitView = HVRWaitView::show(m_touchNode->getParent(), origin + Vec2(size.width / 2, size.height / 2),
                                       Size(64, 64), 64, 0);
    }
    tools()->startMakeTool(itemId);
}

// The job may have ended while the question was open, so m_qid is tested again. The cost is the
// one from the latest tick: at 17 with 12 gold owned, the player is sent to the pay tips and the
// queue is untouched.
void HVRToolCreateDlg::finishForGold() {
    if (m_qid == kNoQueue) return;
    if (m_goldCost > 0 && m_goldCost > HVRGlobalData::shared()->playerInfo.gold) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    HVRQueueController::getInstance()->startCCDQueue(m_qid, "", false, m_goldCost, "", 5, 1);
}

// Looks a bound node up by its layout name. An unknown name and a listed node the layout did not
// bind both give null.
Node* HVRToolCreateDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_makeNode", m_makeNode.get()},   {"m_make2Node", m_make2Node.get()}, {"m_curIconNode", m_curIconNode.get()},
        {"m_lastTime", m_lastTime.get()},   {"m_spdIcon", m_spdIcon.get()},     {"m_tipNode", m_tipNode.get()},
        {"m_tipName", m_tipName.get()},     {"m_tipTime", m_tipTime.get()},     {"m_flyNode", m_flyNode.get()},
        {"m_touchNode", m_touchNode.get()}, {"m_tipBg", m_tipBg.get()},
    };
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

// No layout button has a handler here; input arrives through the touch methods.
SelectorResolver::MenuItemHandler HVRToolCreateDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRToolCreateDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HVRToolCreateDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_particleNode", Node*, m_particleNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_makeNode", Node*, m_makeNode);
    HVR_BIND_MEMBER("m_make2Node", Node*, m_make2Node);
    HVR_BIND_MEMBER("m_curIconNode", Node*, m_curIconNode);
    HVR_BIND_MEMBER("m_lastTime", HVRLabel*, m_lastTime);
    HVR_BIND_MEMBER("m_spdIcon", Sprite*, m_spdIcon);
    HVR_BIND_MEMBER("m_tipNode", Node*, m_tipNode);
    HVR_BIND_MEMBER("m_tipBg", Sprite*, m_tipBg);
    HVR_BIND_MEMBER("m_tipName", HVRLabel*, m_tipName);
    HVR_BIND_MEMBER("m_tipTime", HVRLabel*, m_tipTime);
    HVR_BIND_MEMBER("m_flyNode", Node*, m_flyNode);
    static const char* const kToolNodes[kSlots] = {"m_tool1Node", "m_tool2Node",  "m_tool3Node",  "m_tool4Node",
                                                   "m_tool5Node", "m_tool6Node",  "m_tool7Node",  "m_tool8Node",
                                                   "m_tool9Node", "m_tool10Node", "m_tool11Node", "m_tool12Node"};
    // Array index i takes the name numbered i + 1, so the order of the names fixes which product
    // appears in which slot.
    for (int i = 0; i < kSlots; ++i) HVR_BIND_MEMBER(kToolNodes[i], Node*, m_toolNodes[i]);
    return false;
}
