/*
 * Shows the troops stationed on a resource territory and what they have gathered. init loads the
 * layout, builds a two-column grid and asks for the stationed march; the reply fills m_troops and
 * the march's speed, start and load, then repaints the labels and the grid. From then on update
 * derives the gathered amount from those three numbers and the clock. State 6 shows the gathering
 * lines, state 0 the rising defence, and states other than 6 get a countdown.
 */
#include "view/dialog/alliance/TerritoryResourceDetailView.h"

#include <algorithm>
#include <cmath>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRUseItemStatusDlg.h"
#include "view/dialog/alliance/TerritoryResourceTroopInfo.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

const Color3B kDetailText(52, 24, 7);
const Color3B kDetailButton(219, 207, 197);  // the speed-up button's title
const Color3B kDetailBonus(52, 200, 13);
constexpr int kGatherItems = 8;

// Rounds halves away from zero before the cut to int, so 2.5 becomes 3 and not 2.
int nearest(double value) { return H::truncToInt(std::round(value)); }

// Where the next label may start, for a label anchored at its left. With x 120, width 85.5 and
// scale 0.8 this is 188.4, cut to 188.
float rightEdge(const HVRLabel* label) {
    return static_cast<float>(static_cast<int>(label->getPositionX() + label->getContentSize().width * label->getOriginScaleX()));
}

}  // namespace

TerritoryResourceDetailView* TerritoryResourceDetailView::create(HVRWorldCityInfo& tile) {
    auto* view = new (std::nothrow) TerritoryResourceDetailView(tile.cityIndex);
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

// The grid holds a plain pointer to this object, so it is cleared in case the grid lives longer.
TerritoryResourceDetailView::~TerritoryResourceDetailView() {
    if (m_grid) m_grid->setMultiTableViewDataSource(nullptr);
}

// Stationed marches are filed under the main tile. Without a parent, or with the record gone, the
// panel's own index is used.
uint32_t TerritoryResourceDetailView::mainIndex() const {
    const HVRWorldCityInfo* tile = getTile();
    return tile && tile->parentCityIndex > 0 ? static_cast<uint32_t>(tile->parentCityIndex) : getTileIndex();
}

bool TerritoryResourceDetailView::init() {
    if (!initPanel(kLayout)) return false;
    // Created before the grid, whose row count reads m_troops without a null check.
    m_troops = Array::create();
    if (m_listContainer) {
        m_grid = HVRMultiColumnTableView::create(this, m_listContainer->getContentSize());
        if (m_grid) {
            m_grid->setMultiColTableViewDelegate(this);
            m_grid->setDirection(ScrollView::Direction::VERTICAL);
            m_grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
            m_listContainer->addChild(m_grid.get());
        }
    }
    getTroopData();
    return true;
}

// Cancels requests still open for this view before the base class takes it down.
void TerritoryResourceDetailView::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void TerritoryResourceDetailView::getTroopData() {
    // Emptied first, so that no uuid of an earlier march remains when the tile has none. In that
    // case no request is sent and the grid stays empty.
    m_marchUuid.clear();
    const auto& stationed = HVRWorldController::getInstance()->stationedMarchTable;
    auto found = stationed.find(mainIndex());
    if (found == stationed.end() || found->second.empty()) return;
    m_marchUuid = found->second;
    auto* command = new WorldMarchDetailUpdateCommand(m_marchUuid);
    command->setSuccessCallback(m_alive.callback(&TerritoryResourceDetailView::troopDataBack));
    command->setFailCallback(m_alive.callback(&TerritoryResourceDetailView::troopDataBack));
    command->sendAndRelease();
}

void TerritoryResourceDetailView::troopDataBack(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    // A failed request leaves the rows and numbers already shown untouched.
    if (!result || result->getErrorCode() != NetResult::kSuccess) return;
    auto* data = dynamic_cast<Dictionary*>(result->getData());
    m_troops->removeAllObjects();
    // A successful reply without a uuid means no march here, and the list stays cleared.
    if (data && R::hasValue(data, "uuid")) {
        m_marchUuid = R::getString(data, "uuid");
        if (Array* soldiers = R::findArray(data, "soldiers"))
            for (Ref* element : *soldiers) {
                auto* soldier = dynamic_cast<Dictionary*>(element);
                if (!soldier) continue;
                Dictionary* row = Dictionary::create();
                // Each row is a new dictionary with just the two values the grid cell is given,
                // both as text. A negative count becomes 0.
                row->setObject(String::create(std::to_string(std::max<int64_t>(0, R::getInt64(soldier, "count")))), "count");
                row->setObject(String::create(R::getString(soldier, "armyId")), "armyId");
                m_troops->addObject(row);
            }
    }
    // Missing, infinite and not-a-number values all become 0, so they can't spread into the sums
    // and casts that follow.
    auto finite = [data](const char* key) {
        const double value = R::hasNumber(data, key) ? R::getDouble(data, key) : 0;
        return std::isfinite(value) ? value : 0;
    };
    m_marchSpeed = std::max(0.0, finite("actionSpeed"));
    // Divided by 1000 to be in the same unit as the clock it is subtracted from: 90000 becomes 90.
    m_marchStart = finite("territoryStartTime") / 1000;
    m_marchLoad = std::max(0, H::truncToInt(finite("actionMax")));
    refreshView();
    if (m_grid) m_grid->reloadData();
}

// Computed from the start each time instead of being added up. At speed 0.5, 200 seconds give 100,
// but a load of 80 limits that to 80; a clock still before the start gives 0.
int64_t TerritoryResourceDetailView::gatheredAt(double now) const {
    const int64_t gathered = H::truncToInt64((now - m_marchStart) * m_marchSpeed);
    return std::min<int64_t>(std::max<int64_t>(0, gathered), m_marchLoad);
}

void TerritoryResourceDetailView::refreshView() {
    const HVRWorldCityInfo* tile = getTile();
    if (!tile) return;
    const double now = TerritoryResourcePanel::now();
    if (m_troopTitleText) m_troopTitleText->setString(H::text("108638"));
    if (m_nameAndLevelText) m_nameAndLevelText->setString(nameLine(*tile));
    for (HVRLabel* label : {m_troopTitleText.get(), m_capLabel.get(), m_capText.get(), m_speedText.get(),
                            m_alreadyGetText.get(), m_defLabel.get(), m_timeLabel.get()})
        if (label) label->setColor(kDetailText);
    const int state = tile->areaDetail.state;
    if (state == 6) {
        for (HVRLabel* label : {m_defLabel.get(), m_timeLabel.get()})
            if (label) label->setVisible(false);
        if (m_alreadyGetText) m_alreadyGetText->setString("0");
        if (m_speedText) m_speedText->setString("0");
        showRemaining(*tile, now);
        if (m_speedAddLabel) {
            m_speedAddLabel->setString(H::text("102359"));
            m_speedAddLabel->setColor(kDetailButton);
        }
        // m_marchSpeed is per second and already includes the bonus, so the base rate has to be
        // worked back from it.
        const int perHour = nearest(m_marchSpeed * 3600);
        const double effect = HVRCommonUtils::getEffectValueByNum(65, true);
        const double factor = 1 + effect / 100;
        // With 1200 per hour and an effect of 20 the factor is 1.2, the base is 1000 and the bonus
        // 200. A factor of 0 or less would break the division and counts as no bonus.
        const int bonus = factor > 0 ? nearest(perHour - perHour / factor) : 0;
        if (m_speedText) m_speedText->setString(H::text("108869", {CC_CMDITOA(perHour - bonus)}));
        if (m_speedAddText) {
            m_speedAddText->setVisible(bonus != 0);
            if (bonus != 0) {
                m_speedAddText->setString("+ " + CC_CMDITOA(bonus) + H::text("102201"));
                m_speedAddText->setColor(kDetailBonus);
                // Depends on the width of the speed text, so it must come after that text has been
                // set.
                if (m_speedText) m_speedAddText->setPositionX(rightEdge(m_speedText.get()) + 10);
            }
        }
        HVRToolController::getInstance()->refillStatusGoods();
    } else if (state == 0) {
        // Nothing is being gathered in this state, so all labels and controls for it are hidden
        // and the defence is shown instead.
        for (Node* node : {static_cast<Node*>(m_icon.get()), static_cast<Node*>(m_capLabel.get()),
                           static_cast<Node*>(m_capText.get()), static_cast<Node*>(m_speedText.get()),
                           static_cast<Node*>(m_alreadyGetText.get()), static_cast<Node*>(m_speedAddText.get()),
                           static_cast<Node*>(m_speedAddBtn.get()), static_cast<Node*>(m_speedAddLabel.get())})
            if (node) node->setVisible(false);
        char defence[64];
        std::snprintf(defence, sizeof defence, "%.f", raisedDefence(*tile, now));
        if (m_defLabel) m_defLabel->setString(H::text("115345", {defence}));
    }
    showWithdraw(kDetailText);
    // Fills in the gathered amount or the countdown at once, without waiting for the next frame.
    update(0);
}

void TerritoryResourceDetailView::update(float) {
    const HVRWorldCityInfo* tile = getTile();
    if (!tile) return;
    const double now = TerritoryResourcePanel::now();
    // The gathered amount takes the place of the countdown in state 6, whose time label
    // refreshView has hidden.
    if (tile->areaDetail.state == 6 && m_alreadyGetText) {
        m_alreadyGetText->setString(H::text("108868", {CC_CMDITOAL(static_cast<long>(gatheredAt(now)))}));
    } else {
        showCountdown();
    }
}

void TerritoryResourceDetailView::onSpeedAddBtnClick(Ref*, Control::EventType) {
    // closeOnce may drop the last reference to this view, so it is held until the method ends.
    AutoSafeRef keep(this);
    closeOnce();
    if (HVRBaseDialog* items = HVRUseItemStatusDlg::create(kGatherItems, H::text("101406"), H::text("101448")))
        HVRDialogController::getInstance()->addDialogInView(items, true, false, false);
}

// Counts rows of two, not soldiers, and rounds up: 5 soldiers need 3 rows.
ssize_t TerritoryResourceDetailView::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>((m_troops->count() + 1) / 2);
}

// The index counts soldiers, not rows. With 5 of them, index 5 is the empty place in the last row
// and gets null.
TableViewCell* TerritoryResourceDetailView::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_troops->count()) return nullptr;
    auto* soldier = dynamic_cast<Dictionary*>(m_troops->objectAtIndex(static_cast<size_t>(index)));
    if (auto* reused = table ? dynamic_cast<TerritoryResourceTroopInfo*>(table->dequeueGrid()) : nullptr) {
        reused->setData(soldier);
        return reused;
    }
    return TerritoryResourceTroopInfo::create(soldier);
}

bool TerritoryResourceDetailView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_speedAddText", HVRLabel*, m_speedAddText);
    HVR_BIND_MEMBER("m_troopTitleText", HVRLabel*, m_troopTitleText);
    HVR_BIND_MEMBER("m_speedAddLabel", HVRLabel*, m_speedAddLabel);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_speedAddBtn", ControlButton*, m_speedAddBtn);
    // Names not specific to this panel are left to the shared binding of the base class.
    return bindShared(memberName, node);
}

SelectorResolver::ControlHandler TerritoryResourceDetailView::onResolveCCBCCControlSelector(Ref* target,
                                                                                           const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onWithdrawBtnClick", onWithdrawBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onSpeedAddBtnClick", onSpeedAddBtnClick);
    return {};
}
