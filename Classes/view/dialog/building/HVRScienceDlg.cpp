/*
 * Shows one science in detail and starts, buys or speeds up its research. updateInfo() picks the
 * mode (researchable, locked, researching or maximum) and passes it to onUpdateRes(), which builds
 * the requirement rows, adds up the gold, calls onChangeBG() to choose the panel and starts the
 * countdown that onEnterFrame() runs. The button handlers ask for confirmation where needed and
 * then hand over to the science or queue controller. They use m_goldCost, m_resGold and the lack
 * amounts left by the latest refresh or tick, and notices rerun updateInfo() to keep those
 * current.
 */
#include "view/dialog/building/HVRScienceDlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRScienceView.h"
#include "view/dialog/building/HVRSciencePairs.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kNoQueue = HVRQueueController::kNoQueue;
constexpr float kIconSide = 126;

// Returns null for an unknown id. Callers fetch the pointer afresh each time, as it leads into the
// shared map.
const HVRScienceItemInfo* record(int scienceId) {
    const auto& sciences = HVRGlobalData::shared()->science.scienceMap;
    const auto found = sciences.find(scienceId);
    return found == sciences.end() ? nullptr : &found->second;
}

void setTitle(ControlButton* button, const std::string& title) {
    if (button) setButtonTitle(button, title.c_str());
}

int clampToInt(long long value) {
    // For example 3000000000 becomes 2147483647. The template argument is spelled out because
    // INT_MAX is an int and min and max need both arguments of one type.
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

std::string firstValue(const std::string& list, bool percent) {
    const std::vector<std::string> values = H::split(list, "|");
    // Without entries the result is an empty text and not a lone "%". For example "15|20" gives
    // "15%" when percent is set.
    if (values.empty()) return "";
    return percent ? values[0] + "%" : values[0];
}

}  // namespace

HVRScienceDlg* HVRScienceDlg::create(int scienceId) {
    auto* dialog = new (std::nothrow) HVRScienceDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(scienceId));
}

HVRScienceDlg::~HVRScienceDlg() {
    // The confirm dialog was given this dialog as its callback target. Cutting the link keeps a
    // later press there from calling lastResearch() on a destroyed object.
    if (m_confirm) m_confirm->forgetTarget();
    // The flag pairs the release with the load in init(), which may have returned before loading.
    if (m_sheetLoaded) HVRLoadSprite::doResourceByCommonIndex(7, false);
}

bool HVRScienceDlg::init(int scienceId) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(7, true);
    // Set before the layout loads, so a failed load still gives the sheet back in the destructor.
    m_sheetLoaded = true;
    setModelLayerTouchPriority(2);
    m_scienceId = scienceId;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    // Created even when the layout has no m_infoList, because onUpdateRes() uses the scroll view
    // without a check. It must also exist before updateInfo() is called below.
    m_scrollView = ScrollView::create(listSize);
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_infoList) m_infoList->addChild(m_scrollView.get());
    updateInfo(nullptr);
    return true;
}

// Also the observer for finished research and changed tools, so it must be repeatable: it replaces
// the icon and has onUpdateRes() rebuild the rows. An unknown id falls back to an empty record,
// and found tells the two apart.
void HVRScienceDlg::updateInfo(Ref*) {
    static const HVRScienceItemInfo kEmpty;
    const HVRScienceItemInfo* found = record(m_scienceId);
    const HVRScienceItemInfo& science = found ? *found : kEmpty;
    setLabelText(m_nameLabel.get(), science.getName());
    setLabelText(m_desLabel.get(), found ? science.getDescription() : "");
    setLabelText(m_barLabel.get(), std::to_string(science.level) + "/" + std::to_string(science.maxLevel));
    // Level 3 of 5 scales the bar to 0.6; a maximum below 1 gives 0 and avoids the division.
    if (m_bar) m_bar->setScaleX(science.maxLevel < 1 ? 0.f : static_cast<float>(science.level) / science.maxLevel);

    // Later tests override earlier ones: locked replaces this first choice, and a running research
    // replaces both. m_unlocked and m_researching are kept beside the mode because onUpdateRes()
    // sets the buttons from them.
    int mode = science.level >= science.maxLevel ? kMaximum : kResearchable;
    m_unlocked = true;
    if (m_picNode) {
        m_picNode->removeAllChildren();
        if (Sprite* icon = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource(science.getIcon()))) {
            HVRCommonUtils::setSpriteMaxSize(icon, kIconSide, true);
            if (found && science.getCondition() > 0) HVRCommonUtils::setSpriteGray(icon, true);
            m_picNode->addChild(icon);
        }
    }
    if (found && science.getCondition() > 0) {
        m_unlocked = false;
        mode = kLocked;
    }
    if (science.cdTime > HVRGlobalData::shared()->getWorldTime()) {
        setTitle(m_upBtn.get(), H::text("104903"));
        setLabelText(m_btnMsgLabel.get(), H::text("102102"));
        if (m_infoNode) m_infoNode->setVisible(false);
        setTitle(m_instantBtn.get(), H::text("108532"));
        m_researching = true;
        mode = kResearching;
    } else {
        setTitle(m_upBtn.get(), H::text("121994"));
        setLabelText(m_btnMsgLabel.get(), H::text("102102"));
        setTitle(m_instantBtn.get(), "");
        if (m_infoNode) m_infoNode->setVisible(true);
        m_researching = false;
    }
    const bool percent = science.show == 1;
    setLabelText(m_curLabel.get(), H::text("121995", {""}));
    setLabelText(m_nextLabel.get(), H::text("121996", {""}));
    setLabelText(m_curNumLabel.get(), firstValue(science.para2, percent));
    setLabelText(m_nextNumLabel.get(), firstValue(science.nextPara2, percent));
    m_mode = mode;
    // Comes last because it reads the m_researching and m_unlocked set above.
    onUpdateRes(mode);
}

// Places one requirement row at y and moves y on for the next. When no row can be made y stays
// put, so no gap appears and the final y still gives the list's height. The caller gets a borrowed
// pointer, since the container holds the row.
UpgradeCell* HVRScienceDlg::addRow(int kind, int item, int amount, float& y) {
    UpgradeCell* row = UpgradeCell::create(kind, item, amount, true);
    if (!row) return nullptr;
    row->setPosition(kRowX, y);
    row->setTouchNode(m_infoList.get(), m_scienceId, 1);
    m_scrollView->getContainer()->addChild(row);
    y += kRowStep;
    return row;
}

// Collects the rows from the container instead of keeping a second list. The pointers are good
// only until the next onUpdateRes(), which removes all rows.
std::vector<UpgradeCell*> HVRScienceDlg::getRows() const {
    std::vector<UpgradeCell*> rows;
    if (!m_scrollView) return rows;
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* row = dynamic_cast<UpgradeCell*>(child)) rows.push_back(row);
    return rows;
}

void HVRScienceDlg::onUpdateRes(int mode) {
    static const HVRScienceItemInfo kEmpty;
    const HVRScienceItemInfo* found = record(m_scienceId);
    const HVRScienceItemInfo& science = found ? *found : kEmpty;

    const double effect = HVRCommonUtils::getEffectValueByNum(kResearchSpeedEffect, true);
    const double divisor = 1 + effect / 100;
    // A speed effect of 25 gives the divisor 1.25, so 1000 seconds become 800. An effect of -100
    // or lower would make the divisor zero or negative, and then the plain time is kept.
    const double seconds = divisor > 0 ? std::trunc(science.researchTime / divisor) : science.researchTime;
    // The value is limited to between 0 and 2e9 while still a double, so the conversion cannot
    // overflow; a result that is not finite falls back to the record's time.
    m_researchSeconds = std::isfinite(seconds) ? clampToInt(static_cast<long long>(std::max(0.0, std::min(seconds, 2e9))))
                                               : science.researchTime;
    // Two sums run side by side: gold starts with the price of the time and adds missing
    // resources, while resGold holds the resources alone. Instant research costs the first,
    // ordinary research the second.
    long long gold = HVRCommonUtils::getGoldByTime(m_researchSeconds);
    setLabelText(m_timeLabel.get(), CC_SECTOA(m_researchSeconds));

    long long resGold = 0;
    // Cleared on each run, because the loop below writes only the resources that are short and an
    // old shortage would otherwise remain.
    m_lackFood = m_lackWood = m_lackIron = m_lackStone = 0;
    m_scrollView->getContainer()->removeAllChildren();
    setLabelText(m_inBtnGoldNum.get(), "9999");
    float y = kFirstRowY;
    // Decides whether the research button is on. Unmet sciences and buildings turn it off; missing
    // resources do not, since gold can replace them.
    bool ok = found != nullptr;
    if (mode == kResearchable || mode == kLocked) {
        for (const auto& need : HVRSciencePairs::readPairs(science.researchNeed)) {
            const int type = need.first;
            if (need.second <= 0 || type < 0 || type > 4) continue;
            addRow(UpgradeCell::kResource, type, need.second, y);
            // Widened before subtracting so that the difference cannot overflow. Needing 5000 and
            // having 3200 leaves 1800, and the price of those 1800 goes into both sums.
            const long long missing = static_cast<long long>(need.second) - HVRCommonUtils::getCurResourceByType(type);
            if (missing <= 0) continue;
            const int price = HVRCommonUtils::getResGlodByType(type, clampToInt(missing));
            gold += price;
            resGold += price;
            // The type numbers do not follow the order of the confirm dialog's arguments. Type 4
            // has no field of its own and gets null, though its price is already counted.
            int* lack = type == 3 ? &m_lackFood : type == 0 ? &m_lackWood : type == 2 ? &m_lackIron
                                                                          : type == 1 ? &m_lackStone : nullptr;
            if (lack) *lack = clampToInt(missing);
        }
        setLabelText(m_inBtnGoldNum.get(), std::to_string(clampToInt(gold)));
        if (mode == kLocked || science.level <= 0) {
            for (const std::string& part : H::split(science.scienceCondition, ";")) {
                int value = 0;
                if (!HVRSciencePairs::readWhole(part, value) || value <= 0) continue;
                // The number joins an id and a level: 700203 splits into science 700200 and level
                // 3.
                UpgradeCell* row = addRow(UpgradeCell::kScience, value - value % 100, value % 100, y);
                if (row && !row->isOk()) ok = false;
            }
        }
        for (const std::string& part : H::split(science.buildingCondition, "|")) {
            int value = 0;
            if (!HVRSciencePairs::readWhole(part, value) || value <= 0) continue;
            UpgradeCell* row = addRow(UpgradeCell::kBuilding, value, 0, y);
            if (row && !row->isOk()) {
                ok = false;
                // An unmet building blocks the instant way too, not only the ordinary one.
                if (m_instantBtn) m_instantBtn->setEnabled(false);
            }
        }
        HVRQueueController* queues = HVRQueueController::getInstance();
        // With no free queue a row for the queue picked by getMinTimeQidByType() is added. This
        // leaves ok alone: the button stays usable, and onResearchBtnClick() reports the busy
        // queue.
        if (queues->canMakeItemByType(kResearchQueueType, m_researchSeconds) == kNoQueue)
            addRow(UpgradeCell::kQueue, 3, queues->getMinTimeQidByType(kResearchQueueType, ""), y);
    }
    m_goldCost = clampToInt(gold);
    m_resGold = clampToInt(resGold);
    // Only a first setting: the branches below force the button on while researching and off while
    // locked, so they must come after it.
    if (m_upBtn) m_upBtn->setEnabled(ok);

    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    const float height = y - 23;  // the last row's y + 46 - 23
    m_scrollView->setContainerSize(Size(listSize.width, height));
    // Lines the top of the content up with the top of the list: a list of 300 with content of 500
    // gives -200, and content of 200 gives 100.
    m_scrollView->setContentOffset(Vec2(0, listSize.height - height), false);
    m_scrollView->setTouchEnabled(height > listSize.height);

    // A negative value means that no countdown runs, and onEnterFrame() then returns at once.
    m_remaining = -1;
    if (m_researching) {
        if (m_upBtn) m_upBtn->setEnabled(true);
        if (m_instantBtn) m_instantBtn->setEnabled(true);
        m_remaining = static_cast<int>(science.cdTime - HVRGlobalData::shared()->getWorldTime());
        m_total = science.researchTime;
    } else if (!m_unlocked) {
        if (m_upBtn) m_upBtn->setEnabled(false);
        if (m_instantBtn) m_instantBtn->setEnabled(false);
    }
    onChangeBG(mode);
    // Shows the countdown without waiting for the timer. It has to follow onChangeBG(), whose
    // fixed "99" in the price label is replaced by the real price here.
    onEnterFrame(0);
}

// Researchable and locked share the big panel; researching and maximum share the small one.
// Exactly one of the two is left visible, which onTouchEnded() relies on to know which area counts
// as inside.
void HVRScienceDlg::onChangeBG(int mode) {
    const bool big = mode == kResearchable || mode == kLocked;
    if (m_bigBG) m_bigBG->setVisible(big);
    if (m_smallBG) m_smallBG->setVisible(!big);
    if (m_moveNode) m_moveNode->setPositionY(big ? 315 : 200);
    if (m_upNode) m_upNode->setVisible(big);
    if (m_speedNode) m_speedNode->setVisible(mode == kResearching);
    setLabelText(m_maxMsgLabel.get(), mode == kMaximum ? H::text("121987") : "");
    if (mode == kResearching) {
        setLabelText(m_speedLabel.get(), H::text("104903"));
        setLabelText(m_speedGoldNum.get(), "99");
    }
    if (mode == kMaximum && m_nextNode) m_nextNode->setVisible(false);
}

// Shows the remaining time first and lowers it afterwards, so the bar is one second ahead of the
// text: with 3 of 10 seconds left the text shows 3 and the bar stands at 0.8. After showing 0 the
// value falls to -1 and the dialog closes. The price is worked out again each tick and so follows
// the remaining time.
void HVRScienceDlg::onEnterFrame(float) {
    if (m_remaining < 0) return;
    setLabelText(m_timeLabel.get(), CC_SECTOA(m_remaining));
    --m_remaining;
    if (m_timeBar) m_timeBar->setScaleX(m_total > 0 ? 1 - static_cast<float>(m_remaining) / m_total : 1.f);
    m_goldCost = HVRCommonUtils::getGoldByTime(std::max(0, m_remaining));
    setLabelText(m_speedGoldNum.get(), std::to_string(m_goldCost));
    if (m_remaining < 0) closeSelf();
}

// --- the actions ---

void HVRScienceDlg::onResearchBtnClick(Ref*, Control::EventType) {
    const HVRScienceItemInfo* science = record(m_scienceId);
    if (!science) return;
    // The queue is tested before any purchase is offered, so the player is not asked to buy
    // resources for a research that cannot start. The dialog stays open in that case.
    if (HVRQueueController::getInstance()->canMakeItemByType(kResearchQueueType, science->researchTime) == kNoQueue) {
        HVRCommonUtils::flyText(H::text("102152"), Color3B::RED, 0.5f);
        return;
    }
    // Nothing has to be bought, so the confirmation is skipped; otherwise lastResearch() runs as
    // that dialog's callback.
    if (m_resGold <= 0) {
        lastResearch();
        return;
    }
    HVRBuyResConfirmDlg* dialog =
        HVRBuyResConfirmDlg::create(m_lackFood, m_lackWood, m_lackIron, m_lackStone, 0, m_resGold, this,
                                    &HVRScienceDlg::lastResearch, H::text("102314"), H::text("121994"));
    if (!dialog) return;
    // Only the newest confirm dialog may call back, and m_confirm, which the destructor uses, can
    // track just one.
    if (m_confirm) m_confirm->forgetTarget();
    m_confirm = dialog;
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

void HVRScienceDlg::lastResearch() {
    // closeSelf() may drop the last reference, yet m_scienceId and m_resGold are read after it;
    // this holds the dialog until the method ends.
    HVRSafeObject<HVRScienceDlg> keep(this);
    HVRScienceView::setReturn(false);
    closeSelf();
    HVRScienceController::getInstance()->startResearchScience(m_scienceId, m_resGold);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kGuideIndexChange, String::create(HVRCommonUtils::format("SC3_%d_research", m_scienceId)));
}

void HVRScienceDlg::onInstantClick(Ref*, Control::EventType) {
    const std::string caption = m_btnMsgLabel ? m_btnMsgLabel->getString() : std::string();
    HVRYesNoDlg::showButtonAndGold(H::text("102370"), CallFunc::create(this, &HVRScienceDlg::onOKInstantResearch),
                                   caption, m_goldCost);
}

// Runs once the player has confirmed. The cost is compared with the balance at this moment, and a
// shortage leads to the payment tips without sending anything. Neither path closes the dialog
// here.
void HVRScienceDlg::onOKInstantResearch() {
    HVRScienceView::setReturn(false);
    if (m_goldCost > HVRGlobalData::shared()->playerInfo.gold) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    HVRScienceController::getInstance()->startDirResearchScience(m_scienceId);
}

void HVRScienceDlg::onSpeedClick(Ref*, Control::EventType) {
    // The limit matters because m_remaining is -1 when no countdown runs; the time dialog then
    // gets 0.
    HVRYesNoDlg::showTime(H::text("102283"), CallFunc::create(this, &HVRScienceDlg::onOKCostCD),
                          std::max(0, m_remaining), H::text("104903"));
}

void HVRScienceDlg::onOKCostCD() {
    HVRSafeObject<HVRScienceDlg> keep(this);
    if (m_researching) {
        HVRQueueController* queues = HVRQueueController::getInstance();
        const int qid = queues->getQueueQidByKey(HVRQueueController::getKey(m_scienceId, kResearchQueueType));
        // The research ended meanwhile: nothing to speed up.
        if (qid > 0) {
            // Priced by the time left now and not when the question was asked: opened at 100
            // seconds and confirmed at 90, it costs the price of 90.
            m_goldCost = HVRCommonUtils::getGoldByTime(std::max(0, m_remaining));
            queues->startCCDQueue(qid, "", false, m_goldCost, "", 4, 1);
        }
    }
    HVRScienceView::setReturn(false);
    closeSelf();
}

void HVRScienceDlg::onClickCloseBtn(Ref*, Control::EventType) { closeSelf(); }

// Gives closeSelf() the signature an observer needs; it answers kScienceClose.
void HVRScienceDlg::closeView(Ref*) { closeSelf(); }

Node* HVRScienceDlg::getGuideNode(int scienceId) const {
    // Null for another science or a disabled button, so the guide is never handed a button that
    // cannot be pressed.
    return scienceId == m_scienceId && m_upBtn && m_upBtn->isEnabled() ? m_upBtn.get() : nullptr;
}

// Finds a bound node by its layout name. The table is built on each call, so it holds the current
// pointers. Null can mean an unlisted name, such as m_upBtn, or a listed node that the layout did
// not bind.
Node* HVRScienceDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_moveNode", m_moveNode.get()},       {"m_nameLabel", m_nameLabel.get()},
        {"m_barLabel", m_barLabel.get()},       {"m_bar", m_bar.get()},
        {"m_desLabel", m_desLabel.get()},       {"m_curNumLabel", m_curNumLabel.get()},
        {"m_nextNumLabel", m_nextNumLabel.get()}, {"m_nextNode", m_nextNode.get()},
        {"m_timeBar", m_timeBar.get()},         {"m_timeLabel", m_timeLabel.get()},
        {"m_upNode", m_upNode.get()},           {"m_speedNode", m_speedNode.get()},
        {"m_speedGoldNum", m_speedGoldNum.get()}, {"m_speedLabel", m_speedLabel.get()},
        {"m_inBtnGoldNum", m_inBtnGoldNum.get()}, {"m_btnMsgLabel", m_btnMsgLabel.get()},
        {"m_infoNode", m_infoNode.get()},       {"m_infoList", m_infoList.get()},
        {"m_bigBG", m_bigBG.get()},             {"m_smallBG", m_smallBG.get()},
        {"m_bigNode", m_bigNode.get()},         {"m_smallNode", m_smallNode.get()},
        {"m_maxMsgLabel", m_maxMsgLabel.get()}, {"m_picNode", m_picNode.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

// --- life and touches ---

void HVRScienceDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRScienceDlg::closeView, notice::kScienceClose);
    centre->addObserver(this, &HVRScienceDlg::updateInfo, notice::kScienceResearchFinish);
    // Owned items affect the figures shown, so a change in them runs the same full refresh as a
    // finished research.
    centre->addObserver(this, &HVRScienceDlg::updateInfo, notice::kRefreshToolData);
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, "HVRScienceDlg::onEnterFrame");
    setTouchEnabled(true);
}

void HVRScienceDlg::onExit() {
    // Undoes onEnter() notice by notice, with the same timer key, so no callback reaches the
    // dialog once it has left the scene.
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kScienceClose);
    centre->removeObserver(this, notice::kScienceResearchFinish);
    centre->removeObserver(this, notice::kRefreshToolData);
    unschedule("HVRScienceDlg::onEnterFrame");
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims every touch, so its release reaches onTouchEnded(), where the decision to close is made.
bool HVRScienceDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRScienceDlg::onTouchEnded(Touch* touch, Event*) {
    // Visibility is tested as well because a hidden panel still has an area; without it, a touch
    // beside the small panel could count as inside the big one.
    if (m_bigBG && m_bigBG->isVisible() && isTouchInside(m_bigNode.get(), touch)) return;
    if (m_smallBG && m_smallBG->isVisible() && isTouchInside(m_smallNode.get(), touch)) return;
    closeSelf();
}

SelectorResolver::MenuItemHandler HVRScienceDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRScienceDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                              const std::string& selectorName) {
    // The strings are the handler names used in the layout, so renaming a method here must leave
    // them unchanged.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickCloseBtn", onClickCloseBtn);
    HVR_BIND_CONTROL_SELECTOR("onInstantClick", onInstantClick);
    HVR_BIND_CONTROL_SELECTOR("onResearchBtnClick", onResearchBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onSpeedClick", onSpeedClick);
    return {};
}

bool HVRScienceDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_moveNode", Node*, m_moveNode);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_bar", Node*, m_bar);
    HVR_BIND_MEMBER("m_barLabel", HVRLabel*, m_barLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_curLabel", HVRLabel*, m_curLabel);
    HVR_BIND_MEMBER("m_nextLabel", HVRLabel*, m_nextLabel);
    HVR_BIND_MEMBER("m_curNumLabel", HVRLabel*, m_curNumLabel);
    HVR_BIND_MEMBER("m_nextNumLabel", HVRLabel*, m_nextNumLabel);
    HVR_BIND_MEMBER("m_curNode", Node*, m_curNode);
    HVR_BIND_MEMBER("m_nextNode", Node*, m_nextNode);
    HVR_BIND_MEMBER("m_timeBar", Node*, m_timeBar);
    HVR_BIND_MEMBER("m_timebarLabel", HVRLabel*, m_timebarLabel);
    HVR_BIND_MEMBER("m_upNode", Node*, m_upNode);
    HVR_BIND_MEMBER("m_upBtn", ControlButton*, m_upBtn);
    HVR_BIND_MEMBER("m_instantBtn", ControlButton*, m_instantBtn);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, m_inBtnGoldNum);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_speedNode", Node*, m_speedNode);
    HVR_BIND_MEMBER("m_speesBtn", ControlButton*, m_speesBtn);
    HVR_BIND_MEMBER("m_speedLabel", HVRLabel*, m_speedLabel);
    HVR_BIND_MEMBER("m_speedGoldNum", HVRLabel*, m_speedGoldNum);
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bigNode", Node*, m_bigNode);
    HVR_BIND_MEMBER("m_smallNode", Node*, m_smallNode);
    HVR_BIND_MEMBER("m_bigBG", Node*, m_bigBG);
    HVR_BIND_MEMBER("m_smallBG", Node*, m_smallBG);
    HVR_BIND_MEMBER("m_maxMsgLabel", HVRLabel*, m_maxMsgLabel);
    // Tells the loader that the name is not one of this dialog's members.
    return false;
}
