/*
 * Keeps the main screen's building-queue column, level, power and experience readouts and march
 * list in step with the shared game data. updateBuildState rebuilds the column from nothing, while
 * onOpenShowBuildQueue2 adds a single cell to a column that already stands; both record cells in
 * m_buildQueueCells under the same index as kQueueIds. setUserData weighs the power on the label
 * and previousPower against the current total, then either writes the label at once or starts the
 * count through controllerPowerAni. The go-to handlers pass the camera work to the current city
 * and do nothing without one.
 */
#include <algorithm>
#include <string>

#include "Ext/HVRNumberText.h"
#include "command/AccountCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRGameController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"
#include "Ext/GUI/HVRWaitView.h"

using namespace engine;

namespace {
using Cell = HVRBuildingQueueNode;
constexpr int kQueueIds[4] = {Cell::kFirstQueue, Cell::kSecondQueue, Cell::kVipQueue, Cell::kFourthQueue};
// The column's places are the cells' own (the first cell keeps the others in them).
constexpr float kColumnX = Cell::kColumnX;
constexpr const float (&kRows)[Cell::kSlotCount] = Cell::kSlotY;
constexpr int kMaxLevelUpRequests = 4;
constexpr int kBuildingQueueType = 0;
constexpr int kMoveToOpenKind = 4;
constexpr float kCameraMoveSeconds = 0.25f;
}  // namespace

int HVRGameUI::willGo = 0;

Node* HVRGameUI::showBuildQueueWaitView() {
    Node* column = m_buildNode.get();
    return column ? HVRGameController::getInstance()->showWaitInterface(column, 0) : nullptr;
}

// The old cells go even when show is false, so a call with false just empties the column.
void HVRGameUI::updateBuildState(bool show, int) {
    ++m_buildStateRefreshes;
    Node* column = m_buildNode.get();
    if (column) column->removeAllChildren();
    // These are plain pointers to children that were just removed, so they are cleared before
    // anything can read them.
    for (auto*& cell : m_buildQueueCells) cell = nullptr;
    if (!show || !column) return;
    const int mainLevel = HVRBuildingController::getInstance()->getMainCityLv(true);
    auto add = [&](int index, int z, bool hiddenWhenLocked) {
        HVRBuildingQueueNode* cell = HVRBuildingQueueNode::create(kQueueIds[index]);
        // A locked cell is still created and recorded, only invisible, so the placing below must
        // handle it too.
        if (hiddenWhenLocked) cell->setVisible(cell->getCurrState() != HVRBuildingQueueNode::kStateLocked);
        column->addChild(cell, z);
        m_buildQueueCells[index] = cell;
    };
    add(0, 1, false);
    m_buildQueueCells[0]->setPosition(kColumnX, Cell::kFirstCellY);
    if (mainLevel > 2) add(1, 3, true);
    add(2, 2, true);
    if (HVRGlobalData::shared()->hasFourthBuildQueue()) add(3, 4, false);
    // Shown cells take the rows from the top in the order 1104, 1103, 1102; hidden cells follow.
    std::vector<HVRBuildingQueueNode*> order;
    // With indexes 3, 2 and 1 all visible they take rows 0, 1 and 2. Without a fourth queue and
    // with index 1 hidden, index 2 takes row 0 and index 1 row 1.
    for (int index : {3, 2, 1})
        if (m_buildQueueCells[index] && m_buildQueueCells[index]->isVisible()) order.push_back(m_buildQueueCells[index]);
    for (int index : {3, 2, 1})
        if (m_buildQueueCells[index] && !m_buildQueueCells[index]->isVisible()) order.push_back(m_buildQueueCells[index]);
    for (size_t row = 0; row < order.size(); ++row) order[row]->setPosition(kColumnX, kRows[row]);
}

// Acts only at main city level 3 exactly, the first level at which updateBuildState adds this
// cell, and only if the column is built and the cell is not there yet. Repeated calls therefore
// add nothing.
void HVRGameUI::onOpenShowBuildQueue2() {
    ++m_buildQueue2Shows;
    Node* column = m_buildNode.get();
    if (!column || !m_buildQueueCells[0] || m_buildQueueCells[1]) return;
    if (HVRBuildingController::getInstance()->getMainCityLv(true) != 3) return;
    HVRBuildingQueueNode* cell = HVRBuildingQueueNode::create(kQueueIds[1]);
    cell->setPosition(kColumnX, kRows[1]);
    column->addChild(cell, 3);
    m_buildQueueCells[1] = cell;
}

void HVRGameUI::onShowMoveBuild(Ref*) {
    if (m_MoveBuildMsgNode) m_MoveBuildMsgNode->setVisible(true);
    const bool chosen = !HVRBuildingController::getInstance()->getMoveList().empty();
    if (m_moveBuildLabel) m_moveBuildLabel->setString(HVRRecordHelpers::text(chosen ? "102368" : "102366"));
}

void HVRGameUI::onGoToBuilding() {
    const int qid = HVRQueueController::getInstance()->getMinTimeQidByType(kBuildingQueueType, "");
    if (qid == HVRQueueController::kNoQueue) return;
    const auto& queues = HVRGlobalData::shared()->queues;
    const auto found = queues.find(qid);
    HVRCitySeam* city = HVRCitySeam::current();
    if (found == queues.end() || !city) return;
    // The queue's key is text; one without leading digits parses to 0.
    const int key = HVRRecordHelpers::clampInt(std::strtoll(found->second.getKey().c_str(), nullptr, 10));
    city->onMoveToBuildAndOpen(key, kMoveToOpenKind, kCameraMoveSeconds, true);
}

void HVRGameUI::onOKGotoBuild() {
    // The highlight comes with the city's guide effects; the camera move is the city's own.
    if (HVRCitySeam* city = HVRCitySeam::current()) city->onMoveToBuild(willGo, false);
}

void HVRGameUI::setUserData() {
    ++m_userDataRefreshes;
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRPlayerInfo& player = data->playerInfo;
    // A maxPlayerLevel of 0 or less means no cap, so the number is shown.
    const bool atMax = data->maxPlayerLevel > 0 && player.level >= data->maxPlayerLevel;
    if (m_level) m_level->setString(atMax ? HVRRecordHelpers::text("102183") : std::to_string(player.level));
    data->currentPower = player.getTotalPower();
    // The label holds grouped digits, so "1,234" must lose its comma or strtod would stop at 1.
    std::string digits;
    if (m_labelPower)
        for (char c : m_labelPower->getString())
            if (c != ',') digits += c;
    const double shown = digits.empty() ? 0 : std::strtod(digits.c_str(), nullptr);
    // No count runs when the label reads zero or is empty, or when power has not risen. The new
    // total is then written directly and becomes the baseline for the next comparison.
    if (shown == 0 || data->currentPower - data->previousPower <= 0) {
        m_powerAniRunning = false;
        if (m_labelPower)
            m_labelPower->setString(CC_CMDITOAL(static_cast<long>(std::max(0.0, std::min(data->currentPower, 1.0e15)))));
        data->previousPower = data->currentPower;
    } else if (!m_powerAniRunning) {
        // A count already under way is left alone; its end step updates previousPower.
        controllerPowerAni();
    }
    // A maxExp of 0 gives a full bar instead of a division by zero.
    const float expScale =
        player.maxExp > 0 ? std::min(1.0f, static_cast<float>(player.exp) / static_cast<float>(player.maxExp)) : 1.0f;
    if (m_expBar) m_expBar->setScaleX(std::max(0.0f, expScale));
    // A new level may overflow again: it gets its own requests.
    if (player.level != m_levelUpLevel) {
        m_levelUpLevel = player.level;
        m_levelUpRequests = 0;
    }
    // Each call with exp above maxExp sends one request, at most four per level: a fifth refresh
    // at the same level sends nothing.
    if (player.maxExp < player.exp && m_levelUpRequests < kMaxLevelUpRequests) {
        ++m_levelUpRequests;
        (new UserLevelCommand())->sendAndRelease();
    }
}

// The pointers refer to entries inside the shared queues, so use the result before those entries
// are removed. Marches whose end time has passed are left out, and equal keys keep the order of
// the walk.
std::vector<const HVRQueueInfo*> HVRGameUI::collectMarchQueues() {
    std::vector<const HVRQueueInfo*> marches;
    for (const auto& entry : HVRGlobalData::shared()->queues) {
        const HVRQueueInfo& queue = entry.second;
        // The listed kinds' times and clock (getTime) are the world controller's milliseconds.
        if (HVRQueueInfo::runsOnWorldMapClock(queue.type) && queue.endTime >= queue.getTime())
            marches.push_back(&queue);
    }
    std::stable_sort(marches.begin(), marches.end(),
                     [](const HVRQueueInfo* a, const HVRQueueInfo* b) { return a->getKey() < b->getKey(); });
    return marches;
}

// Two marches or fewer need no label. For n = 5 the collapsed list gives "3 " and the text,
// counting the marches beyond the first two.
std::string HVRGameUI::marchExpansionLabel(int n, bool expanded) {
    if (n <= 2) return std::string();
    if (expanded) return HVRRecordHelpers::text("103667");
    return std::to_string(n - 2) + " " + HVRRecordHelpers::text("102162");
}
