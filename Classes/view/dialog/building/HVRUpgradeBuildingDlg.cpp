/*
 * Shows what a new building or the next level of an existing one costs, then starts the work
 * either on a queue or at once for gold. updateInfo is the hub: it rebuilds the rows and sets
 * m_canStart, m_buildTime, m_resGold, m_instantGold and m_queueId, which the click handlers then
 * trust, so it has to run before them. A timed start goes through onCreateOrUpClick, onTouchUpBtn,
 * onOkUp and onLastUp, with confirmations between the steps where needed. An instant start goes
 * through onInstantClick, showWarningInstantUp and onOkInstantUp. isBuildNew() picks between the
 * item table with a position and the live building record. Notifications observed between onEnter
 * and onExit run updateInfo again.
 */
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "model/HVRRecordHelpers.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRXMLParser.h"
#include "Ext/VipUtil.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRCitySeam.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRLevelInformation.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"
#include "view/dialog/HVRUseToolDlg.h"

using namespace engine;

namespace {

// canMakeItemByType gives this value when no queue can take the work, and m_queueId is compared
// with it before a queue is looked up.
constexpr int kNoQueue = HVRQueueController::kNoQueue;

using HVRRecordHelpers::text;

// Rows are keyed by the decimal text of the id. The result is null when the database is not there.
Dictionary* databaseItem(int id) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    return database ? database->getObjectByKey(std::to_string(id)) : nullptr;
}

// Reads the leading number of a text, so "12abc" gives 12. Text without a number, infinity and NaN
// all give 0, which keeps them out of the price sums.
double readNumber(const std::string& value) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    return end == value.c_str() || !std::isfinite(number) ? 0 : number;
}

int clampToInt(double value) {
    if (!(value > INT_MIN)) return INT_MIN;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

// The pairs of a "a;b|c;d" list: a positive id and a number of at least `least`; any other entry
// (one part, text, a negative or huge number) is skipped.
std::vector<std::pair<int, int>> readPairs(const std::string& list, long long least) {
    // With least = 1 the list "101;5|7;x|9;0" gives only (101, 5); with least = 0 it gives (9, 0)
    // as well.
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::string> entries;
    HVRCommonUtils::splitString(list, "|", entries);
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        HVRCommonUtils::splitString(entry, ";", parts);
        if (parts.size() != 2) continue;
        char* end1 = nullptr;
        char* end2 = nullptr;
        const long long first = std::strtoll(parts[0].c_str(), &end1, 10);
        const long long second = std::strtoll(parts[1].c_str(), &end2, 10);
        // Both end pointers must stand on the closing zero, so "12x" is refused rather than read
        // as 12. A number too large for long long is capped by strtoll and then fails the INT_MAX
        // test, so the casts below lose nothing.
        if (*end1 != '\0' || *end2 != '\0' || first <= 0 || second < least || first > INT_MAX || second > INT_MAX)
            continue;
        pairs.emplace_back(static_cast<int>(first), static_cast<int>(second));
    }
    return pairs;
}

// Can be null, so callers test the result before using it.
HVRGameUI* mainScreen() { return HVRSingleton<HVRGameUI>::existing(); }

// An end time equal to the current time still counts as running.
bool vipRunning() {
    HVRGlobalData* data = HVRGlobalData::shared();
    return data->playerInfo.vipEndTime >= data->getWorldTime();
}

}  // namespace

HVRUpgradeBuildingDlg* HVRUpgradeBuildingDlg::create(int buildId, int pos) {
    auto* dialog = new (std::nothrow) HVRUpgradeBuildingDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(buildId, pos));
}

HVRUpgradeBuildingDlg::~HVRUpgradeBuildingDlg() {
    // A confirmation still showing no longer calls back into this dialog.
    if (m_confirm) m_confirm->forgetTarget();
}

// The order matters: the sheets are loaded before the layout, the layout binds the member nodes,
// and the scroll view exists before updateInfo, which uses it without a null test.
bool HVRUpgradeBuildingDlg::init(int buildId, int pos) {
    if (!HVRArcBaseDlg::init(5)) return false;
    HVRLoadSprite::doResourceByCommonIndex(4, true);
    HVRLoadSprite::doResourceByCommonIndex(204, true);
    // Tells cleanup that the two sheets are held. It is set before the layout is read, so they can
    // be given back even when the layout fails and init returns false.
    m_sheetsLoaded = true;
    m_buildId = buildId;
    m_pos = pos;
    // Passing this dialog as owner lets onAssignCCBMemberVariable fill the node members during the
    // call. Before it they are unset, so label texts can only be written afterwards.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());

    setLabelText(m_upBtnMsgLabel.get(), text("102104"));
    setLabelText(m_btnMsgLabel.get(), text("102127"));
    // A placeholder; updateInfo writes the real sum before init returns.
    setLabelText(m_inBtnGoldNum.get(), "1");
    setLabelText(m_demandLabel.get(), text("102130"));
    // A new building has its own captions for both buttons and replaces the upgrade ones set just
    // above.
    if (isBuildNew()) {
        setLabelText(m_upBtnMsgLabel.get(), text("102126"));
        setLabelText(m_btnMsgLabel.get(), text("102128"));
    }
    setLabelText(m_requestlabel.get(), text("102130"));

    // A layout without m_infoList gives an empty size and a view that is not attached, but the
    // view still exists for updateInfo to fill.
    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    m_scrollView = ScrollView::create(listSize);
    m_scrollView->setDirection(ScrollView::Direction::VERTICAL);
    if (m_infoList) m_infoList->addChild(m_scrollView.get());

    // Taken before the first updateInfo, so these are the heights given by the layout itself. A
    // missing node counts as 0.
    m_nodeY1 = m_node1 ? m_node1->getPositionY() : 0;
    m_nodeY2 = m_node2 ? m_node2->getPositionY() : 0;
    m_nodeY3 = m_node3 ? m_node3->getPositionY() : 0;
    m_nodeY4 = m_node4 ? m_node4->getPositionY() : 0;

    updateInfo(nullptr);

    // Each node drops to zero opacity and fades in over half a second. The nodes are collected
    // once, after the first updateInfo, so rows made by later refreshes are not among them.
    if (m_mainNode) {
        std::vector<Node*> nodes;
        HVRCommonUtils::getRGBAProtocols(m_mainNode.get(), nodes);
        for (Node* node : nodes) {
            node->setOpacity(0);
            node->runAction(FadeIn::create(0.5f));
        }
    }
    return true;
}

// The flag ties one release to one load: a second cleanup does nothing more, and a dialog whose
// init stopped before the loads releases nothing.
void HVRUpgradeBuildingDlg::cleanup() {
    if (m_sheetsLoaded) {
        HVRLoadSprite::doResourceByCommonIndex(4, false);
        HVRLoadSprite::doResourceByCommonIndex(204, false);
        m_sheetsLoaded = false;
    }
    HVRArcBaseDlg::cleanup();
}

// Gathers name, costs and requirements in one form, whichever place they come from, so that
// updateInfo needs no second version of its sums. When the building is unknown, found keeps its
// default and the caller gets an otherwise unfilled Source.
HVRUpgradeBuildingDlg::Source HVRUpgradeBuildingDlg::readSource() const {
    Source source;
    if (!isBuildNew()) {
        HVRBuildingController* city = HVRBuildingController::getInstance();
        if (!city->hasBuilding(m_buildId)) return source;
        const HVRFunBuildInfo& record = city->getFunbuildById(m_buildId);
        source.found = true;
        source.name = record.name;
        source.description = record.description;
        source.level = record.level;
        // A record with type 0 falls back to its itemId: type 0 with itemId 417000 is treated as
        // 417000. The same rule is repeated wherever this class needs a building's type.
        source.type = record.type != 0 ? record.type : record.itemId;
        source.time = record.time;
        source.wood = record.wood;
        source.stone = record.stone;
        source.food = record.food;
        source.iron = record.iron;
        source.item = record.item;
        source.building = record.building;
        source.state = record.state;
        return source;
    }
    Dictionary* item = databaseItem(m_buildId);
    // A table row without a name is treated like a missing row, which in updateInfo blocks both
    // starts.
    if (!item || !HVRDictReader::has(item, "name")) return source;
    using R = HVRDictReader;
    source.found = true;
    source.name = R::getString(item, "name");
    source.wood = R::getInt(item, "wood");
    source.time = R::getInt(item, "time");
    source.stone = R::getInt(item, "stone");
    source.food = R::getInt(item, "food");
    source.iron = R::getInt(item, "iron");
    source.item = R::getString(item, "item");
    source.building = R::getString(item, "building");
    source.description = R::getString(item, "description");
    // For a new building m_buildId is the item id itself, so it serves directly as the type. Level
    // and state are not in the table and stay at their defaults.
    source.type = m_buildId;
    return source;
}

// The caller's y is the running layout position. It moves on only after a row was really added, so
// a row that could not be created leaves no gap. Callers that need the row must test for null.
UpgradeCell* HVRUpgradeBuildingDlg::addRow(int kind, int item, int amount, float& y) {
    UpgradeCell* row = UpgradeCell::create(kind, item, amount, false);
    if (!row) return nullptr;
    row->setPosition(kRowX, y);
    row->setTouchNode(m_infoList.get(), m_buildId, 0);
    // A row for a building that does not exist yet also needs the chosen position, since there is
    // no record to take it from.
    if (isBuildNew()) row->setCreateBuildInfo(m_buildId, m_pos);
    m_scrollView->getContainer()->addChild(row);
    y += kRowStep;
    return row;
}

// Reads the rows from the container itself, so the list matches the latest updateInfo. The
// pointers should not be kept, because the next updateInfo removes those rows. Children of other
// classes are skipped.
std::vector<UpgradeCell*> HVRUpgradeBuildingDlg::getRows() const {
    std::vector<UpgradeCell*> rows;
    if (!m_scrollView) return rows;
    for (Node* child : m_scrollView->getContainer()->getChildren())
        if (auto* row = dynamic_cast<UpgradeCell*>(child)) rows.push_back(row);
    return rows;
}

// Works out costs, gold sums, queue and button states afresh. The parameter is ignored; it is
// there so that the method can serve as a notification handler as well as be called directly with
// nullptr.
void HVRUpgradeBuildingDlg::updateInfo(Ref*) {
    const Source source = readSource();
    if (!isBuildNew()) {
        const int type = source.type;
        // For these types, the last a range that includes both ends, the general description is
        // not written to m_nextMsgLabel here.
        const bool ownLine = type == 416000 || type == 417000 || (type >= 423000 && type <= 426000);
        if (!ownLine) setLabelText(m_nextMsgLabel.get(), text(source.description));
        setLabelText(m_prelabel.get(), text("105455"));
        setLabelText(m_prenum.get(), CC_ITOA(source.level));
        // Only a building that was found has a record for the detail lines to describe.
        if (source.found) updateInfoLines();
    } else {
        setLabelText(m_nextMsgLabel.get(), text(source.description));
    }
    setLabelText(m_nameLabel.get(), text(source.name));

    std::string levelLine = text("102272", {CC_ITOA(source.level)});
    // A level at or above the player's limit gets an extra text behind the level number.
    if (source.level >= HVRGlobalData::shared()->playerMax[2]) levelLine += text("102183");
    setLabelText(m_lvLabel.get(), levelLine);
    setLabelText(m_nextLvLabel.get(), CC_ITOA(source.level + 1));
    setLabelText(m_nextLabel.get(), text("102176"));

    // A new building has no present values to compare with, so the comparison labels are emptied.
    // Three of them, m_lvLabel, m_nextLvLabel and m_nextLabel, were filled a few lines above, so
    // this has to stay after those writes.
    if (isBuildNew()) {
        for (HVRLabel* label :
             {m_output.get(), m_capacity.get(), m_capacity1.get(), m_capacity2.get(), m_text1.get(), m_text2.get(),
              m_text11.get(), m_text22.get(), m_labeltext31.get(), m_labeltext32.get(), m_labeltext41.get(),
              m_labeltext42.get(), plus1.get(), plus2.get(), plus3.get(), plus4.get(), m_lvLabel.get(),
              m_nextLvLabel.get(), m_nextLabel.get()})
            setLabelText(label, "");
        if (m_nameLabel) m_nameLabel->setPositionY(m_nameLabel->getPositionY() + 10);
    }

    // The effect is a percentage that speeds up work by division, not subtraction. 1000 seconds
    // with an effect of 50 become 1000 / 1.5 = 666.67, cut to 666. An effect of -100 or less would
    // make the divisor zero or negative, so the table time is then used unchanged. A negative time
    // becomes 0.
    const double bonus = HVRCommonUtils::getEffectValueByNum(68, true);
    const double divisor = 1 + bonus / 100;
    m_buildTime = divisor > 0 ? clampToInt(std::trunc(source.time / divisor)) : source.time;
    if (m_buildTime < 0) m_buildTime = 0;

    // At this point the instant price covers only the time. The gold for missing goods is added
    // after the loops, while m_resGold keeps that part alone for the timed start.
    m_instantGold = HVRCommonUtils::getGoldByTime(m_buildTime);
    m_resGold = 0;
    setLabelText(m_timeLabel.get(), CC_SECTOA(m_buildTime));
    if (m_instantBtn) m_instantBtn->setEnabled(true);
    // The old rows and shortfalls go first, because the loops below add rows anew and write a
    // shortfall only where something is missing.
    m_scrollView->getContainer()->removeAllChildren();
    m_lackFood = m_lackWood = m_lackIron = m_lackStone = 0;
    // From here on the flag can only turn false. Missing resources and items leave it alone,
    // because gold can replace them; an unmet building requirement clears it.
    m_canStart = source.found;

    // Gold sums in 64 bits, shown and charged as an int.
    long long resGold = 0;
    float y = kFirstRowY;
    // Ties each resource type to its cost and to the member that receives its shortfall. The order
    // of the entries is the order in which the rows are added.
    const struct {
        int type;
        int cost;
        int* lack;
    } resources[] = {{1, source.stone, &m_lackStone},
                     {2, source.iron, &m_lackIron},
                     {3, source.food, &m_lackFood},
                     {0, source.wood, &m_lackWood}};
    for (const auto& resource : resources) {
        // A resource that is not needed gets no row and no place in the gold sum.
        if (resource.cost <= 0) continue;
        addRow(UpgradeCell::kResource, resource.type, resource.cost, y);
        // The subtraction is done in 64 bits so it cannot overflow an int. With a cost of 5000 and
        // a stock of 3200 the shortfall is 1800; its gold price joins the sum and onOkUp later
        // lists the 1800 in its confirmation.
        const long long shortfall =
            static_cast<long long>(resource.cost) - HVRCommonUtils::getCurResourceByType(resource.type);
        if (shortfall > 0) {
            resGold += HVRCommonUtils::getResGlodByType(resource.type, static_cast<int>(shortfall));
            *resource.lack = static_cast<int>(shortfall);
        }
    }
    for (const auto& need : readPairs(source.item, 1)) {
        UpgradeCell* row = addRow(UpgradeCell::kItem, need.first, need.second, y);
        // Only an item row that is not satisfied adds to the price; so does none that could not be
        // created.
        if (!row || row->isOk()) continue;
        HVRToolController* tools = HVRToolController::getInstance();
        // An item without tool information counts as owned 0 times, and its price comes from the
        // item table instead. Needing 10, owning 4 at a price of 50 adds 6 * 50 = 300.
        const int owned = tools->hasToolInfo(need.first) ? tools->getToolInfoById(need.first)->getCNT() : 0;
        double price = tools->hasToolInfo(need.first) ? tools->getToolInfoById(need.first)->price : 0;
        if (!tools->hasToolInfo(need.first))
            price = readNumber(HVRDictReader::getString(databaseItem(need.first), "price"));
        const float sum = static_cast<float>(resGold) +
                          static_cast<float>(need.second - owned) * static_cast<float>(price);
        // The sum is cut to a whole number after each item, not once at the end: three missing
        // pieces at 2.5 on an empty sum add 7, not 7.5.
        resGold = clampToInt(sum);
    }
    // Brings the sum into 0 to INT_MAX before it is narrowed, as the resource prices are added in
    // 64 bits and the item step can go below zero.
    resGold = std::max<long long>(0, std::min<long long>(INT_MAX, resGold));
    m_resGold = static_cast<int>(resGold);
    // Added as doubles, so that two large int amounts stop at INT_MAX instead of overflowing.
    m_instantGold = clampToInt(static_cast<double>(m_instantGold) + m_resGold);
    setLabelText(m_inBtnGoldNum.get(), std::to_string(m_instantGold));

    // The two halves of a pair are added to form one number for the row: "416000;5" asks for
    // 416005. A second half of 0 is allowed here, unlike for items. Gold cannot replace such a
    // requirement, so one unmet row blocks both buttons.
    for (const auto& need : readPairs(source.building, 0)) {
        UpgradeCell* row = addRow(UpgradeCell::kBuilding, need.first + need.second, 0, y);
        if (row && !row->isOk()) m_canStart = false;
    }

    HVRQueueController* queues = HVRQueueController::getInstance();
    // Asks with a duration of 1, so this only decides which button is visible. onTouchUpBtn asks
    // again with the full build time and may get another answer.
    const int free = queues->canMakeItemByType(0, 1);
    if (free == kNoQueue) {
        // With no free queue, the one returned by getMinTimeQidByType is shown as a row and kept
        // in m_queueId, so that onTouchUpBtn can look at its lease.
        const int busy = queues->getMinTimeQidByType(0, "");
        addRow(UpgradeCell::kQueue, 3, busy, y);
        m_queueId = busy;
        if (m_upBtn) m_upBtn->setVisible(false);
        if (m_greyBtn) m_greyBtn->setVisible(true);
    } else {
        m_queueId = free;
        if (m_upBtn) m_upBtn->setVisible(true);
        if (m_greyBtn) m_greyBtn->setVisible(false);
    }
    // A building the tables lack or an unmet prerequisite: no start at all.
    if (m_upBtn) m_upBtn->setEnabled(m_canStart);
    // The button was enabled further up on each refresh, so it is switched off again here when no
    // start is possible.
    if (m_instantBtn && !m_canStart) m_instantBtn->setEnabled(false);

    // The offset lines up the top of the rows with the top of the list. A list 300 high with 500
    // of content gets -200, and with 200 of content gets +100. Scrolling by touch is on only when
    // the content at least fills the list.
    const Size listSize = m_infoList ? m_infoList->getContentSize() : Size();
    const float height = y - 23;
    m_scrollView->setContainerSize(Size(listSize.width, height));
    m_scrollView->setContentOffset(Vec2(0, listSize.height - height), false);
    m_scrollView->setTouchEnabled(height >= listSize.height);

    if (!isBuildNew()) updateParasInfo();
}

// Finds a bound node by its layout name. Null has two meanings: the name is not in this table, as
// with m_upBtn or plus1, or the layout did not supply the node. A node added to the class is found
// here only after it gets an entry.
Node* HVRUpgradeBuildingDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_node1", m_node1.get()},         {"m_node2", m_node2.get()},         {"m_node3", m_node3.get()},
        {"m_node4", m_node4.get()},         {"m_output", m_output.get()},       {"m_capacity", m_capacity.get()},
        {"m_capacity1", m_capacity1.get()}, {"m_capacity2", m_capacity2.get()}, {"m_text1", m_text1.get()},
        {"m_text2", m_text2.get()},         {"m_text11", m_text11.get()},       {"m_text22", m_text22.get()},
        {"m_labeltext31", m_labeltext31.get()}, {"m_labeltext32", m_labeltext32.get()},
        {"m_labeltext41", m_labeltext41.get()}, {"m_labeltext42", m_labeltext42.get()},
        {"m_para1Node", m_para1Node.get()}, {"m_para2Node", m_para2Node.get()}, {"m_para3Node", m_para3Node.get()},
        {"m_para4Node", m_para4Node.get()}, {"m_para1Name", m_para1Name.get()}, {"m_para2Name", m_para2Name.get()},
        {"m_para3Name", m_para3Name.get()}, {"m_para4Name", m_para4Name.get()}, {"m_para1Num", m_para1Num.get()},
        {"m_para2Num", m_para2Num.get()},   {"m_para3Num", m_para3Num.get()},   {"m_para4Num", m_para4Num.get()},
        {"m_next1Num", m_next1Num.get()},   {"m_next2Num", m_next2Num.get()},   {"m_next3Num", m_next3Num.get()},
        {"m_next4Num", m_next4Num.get()},   {"m_nextMsgLabel", m_nextMsgLabel.get()},
        {"m_nameLabel", m_nameLabel.get()}, {"m_lvLabel", m_lvLabel.get()},     {"m_timeLabel", m_timeLabel.get()},
        {"m_inBtnGoldNum", m_inBtnGoldNum.get()}, {"m_iconNode", m_iconNode.get()}, {"m_kuang", m_kuang.get()},
        {"m_infoList", m_infoList.get()},   {"m_upBtnMsgLabel", m_upBtnMsgLabel.get()},
        {"m_btnMsgLabel", m_btnMsgLabel.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    return nullptr;
}

// --- the starts ---

bool HVRUpgradeBuildingDlg::isShieldLevelUp() const {
    // A building still to be placed has no level to raise, so the question applies to existing
    // ones only.
    if (isBuildNew()) return false;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    if (!city->hasBuilding(m_buildId)) return false;
    const HVRFunBuildInfo& record = city->getFunbuildById(m_buildId);
    const int type = record.type != 0 ? record.type : record.itemId;
    // True just for the step that reaches shieldBase: with a shieldBase of 6, a main building at
    // level 5 qualifies, while levels 4 and 6 do not.
    return type == HVRFunBuildInfo::kMainBuildingType && record.level + 1 == HVRGlobalData::shared()->shieldBase;
}

// True means a question is now on screen and the caller must stop; the given method continues the
// start if the player agrees. False means the caller goes on itself.
bool HVRUpgradeBuildingDlg::foodShopWarning(void (HVRUpgradeBuildingDlg::*then)()) {
    const bool foodShop = m_buildId >= 460000000 && m_buildId <= 460000999;
    if (!foodShop || !HVRFoodShopController::getInstance()->isInState()) return false;
    UserDefault* store = UserDefault::getInstance();
    if (!store->getStringForKey("FOODTIPS", "").empty()) return false;
    // Stored before the question appears, so it is used up even when the player declines.
    // UserDefault keeps the value between runs, so later starts go on without the question.
    store->setStringForKey("FOODTIPS", "1");
    HVRYesNoDlg::marchAlertShow(text("78000023"), CallFunc::create(this, then), nullptr);
    return true;
}

void HVRUpgradeBuildingDlg::onCreateOrUpClick(Ref*, Control::EventType) {
    // newGuideAutoClick calls this handler directly, so a disabled button alone would not stop a
    // start that is not allowed.
    if (!m_canStart) return;
    if (foodShopWarning(&HVRUpgradeBuildingDlg::onTouchUpBtn)) return;
    onTouchUpBtn();
}

// Starts if a queue can take the work, otherwise offers ways to get one. It is also reached from
// the food shop question and from onBuyBuildingCallback, and updateInfo may have run in the
// meantime, hence the second test of m_canStart.
void HVRUpgradeBuildingDlg::onTouchUpBtn() {
    if (!m_canStart) return;
    HVRQueueController* queues = HVRQueueController::getInstance();
    if (queues->canMakeItemByType(0, m_buildTime) != kNoQueue) {
        // Reaching the shield level needs the player's consent first, so onOkUp is then left to
        // the dialog's callback.
        if (isShieldLevelUp()) {
            const int level = HVRGlobalData::shared()->shieldBase;
            HVRYesNoDlg::show(text("108588", {CC_ITOA(level)}), CallFunc::create(this, &HVRUpgradeBuildingDlg::onOkUp),
                              0, false);
            return;
        }
        onOkUp();
        return;
    }

    // From here on nothing is started. The flag records whether an offer appeared, which decides
    // about the hint at the end.
    bool shown = false;
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const HVRQueueInfo* queue = m_queueId != kNoQueue ? queues->getQueue(m_queueId) : nullptr;
    // A queue whose endTime is 0 gets no rent offer.
    if (queue && queue->endTime != 0) {
        const double leftSeconds = queue->leaseSeconds() - data->getWorldTime();
        if (leftSeconds < m_buildTime) {
            // A lease that has run out counts as 0 seconds left, so it does not enlarge the
            // missing time.
            const int left = leftSeconds > 0 ? static_cast<int>(leftSeconds) : 0;
            const int missing = m_buildTime - left;
            const int unit = city->buildingBase[7];
            const int unitGold = city->buildingBase[8];
            // Rent is sold in whole units. Take a unit of 172800 seconds (2 days), a build time of
            // 300000 and 50000 left: 250000 are missing, which is 2.9 days, rounded up to 3. Three
            // days need n = 2 units, so the offer is 4 days, 345600 seconds and twice unitGold.
            long long days = static_cast<long long>(std::ceil(missing / 86400.0));
            // A unit shorter than a day counts as one day, which also keeps the divisions below
            // away from zero.
            const long long unitDays = std::max(1, unit / 86400);
            if (days < unitDays) days = unitDays;
            const long long n = days % unitDays == 0 ? days / unitDays : days / unitDays + 1;
            days = unitDays * n;
            // Kept in a member because onYesRent is called without arguments.
            m_rentTime = clampToInt(static_cast<double>(unit) * static_cast<double>(n));
            const int cost = clampToInt(static_cast<double>(unitGold) * static_cast<double>(n));
            const Source source = readSource();
            const std::string buildingText =
                text(source.level > 0 ? "102502" : "102503", {text(source.name)});
            // Agreeing for this queue makes onYesRent open the item dialog instead of paying rent,
            // so the gold icon and amount are hidden and the button gets another caption.
            if (m_queueId == 1103) {
                HVRYesNoDlg* dialog = HVRYesNoDlg::showQueueConfirm(
                    text("101541"), CallFunc::create(this, &HVRUpgradeBuildingDlg::onYesRent), text("101543"),
                    buildingText, left, m_buildTime, text("102174"), cost);
                if (dialog) {
                    if (dialog->getGoldIcon()) dialog->getGoldIcon()->setVisible(false);
                    if (dialog->getGoldNumLabel()) dialog->getGoldNumLabel()->setVisible(false);
                    if (dialog->getBtnTextLabel()) dialog->getBtnTextLabel()->setString("");
                    dialog->setYesButtonTitle(text("101548"));
                }
            } else {
                HVRYesNoDlg::showQueueConfirm(text("102297", {std::to_string(days)}),
                                              CallFunc::create(this, &HVRUpgradeBuildingDlg::onYesRent),
                                              text("102501"), buildingText, left, m_buildTime, text("102174"), cost);
            }
            shown = true;
        }
    }

    // These checks run even after a rent offer, so a second dialog can follow the first. The
    // second queue goes first: the third is considered only when the second is absent or not
    // locked.
    HVRGameUI* screen = mainScreen();
    HVRBuildingQueueNode* second = screen ? screen->getBuildQueueCell2() : nullptr;
    HVRBuildingQueueNode* third = screen ? screen->getBuildQueueCell3() : nullptr;
    if (second && second->getCurrState() == HVRBuildingQueueNode::kStateLocked) {
        HVRYesNoDlg::showButtonAndGold(text("101117"), CallFunc::create(this, &HVRUpgradeBuildingDlg::onYesOpen),
                                       text("102174"), city->buildingBase[8], "");
        shown = true;
    } else if (third && third->getCurrState() == HVRBuildingQueueNode::kStateLocked) {
        const int vip = VipUtil::getVipLevel(data->playerInfo.vipPoints);
        // Levels up to 2 and higher levels whose VIP time has ended get different texts but the
        // same callback, which tests the level again. With level 3 or more and VIP running,
        // nothing is offered here.
        if (vip <= 2) {
            HVRYesNoDlg::showVariableTitle(text("101115"), CallFunc::create(this, &HVRUpgradeBuildingDlg::yesCallback),
                                           text("101544"));
            shown = true;
        } else if (!vipRunning()) {
            HVRYesNoDlg::showVariableTitle(text("101116"), CallFunc::create(this, &HVRUpgradeBuildingDlg::yesCallback),
                                           text("101546"));
            shown = true;
        }
    }
    // Nothing offered: the player is told why nothing starts.
    if (!shown) HVRCommonUtils::flyHint("icon_time.png", "", text("102120"), 2, 3.0f);
    // Posted whether or not an offer was shown.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBuildCell);
}

// With nothing to buy it goes straight on. Otherwise the shortfalls and their gold price are put
// to the player first, and onLastUp runs as the callback of that dialog.
void HVRUpgradeBuildingDlg::onOkUp() {
    if (m_resGold <= 0) {
        onLastUp();
        return;
    }
    HVRBuyResConfirmDlg* dialog = HVRBuyResConfirmDlg::create(
        m_lackFood, m_lackWood, m_lackIron, m_lackStone, 0, m_resGold, this, &HVRUpgradeBuildingDlg::onLastUp,
        text(isBuildNew() ? "102313" : "102312"), text(isBuildNew() ? "102126" : "102104"));
    if (!dialog) return;
    // An earlier confirmation is cut off before its pointer is replaced. This way only the newest
    // one can call back, and the destructor has just one to detach.
    if (m_confirm) m_confirm->forgetTarget();
    m_confirm = dialog;
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
}

void HVRUpgradeBuildingDlg::onLastUp() {
    // Closing every dialog releases this one: it stays alive until the start is done.
    HVRSafeObject<HVRUpgradeBuildingDlg> keep(this);
    HVRSoundController::sharedSound()->playEffects("city_build");
    // Without gold to pay, the controller is told that no missing goods are being bought.
    const bool payMissing = m_resGold > 0;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (!isBuildNew()) {
        if (!city->hasBuilding(m_buildId)) return;
        // A copy, not a reference, because its type is still needed after startUpFunBuild has been
        // called, and by then the controller's own record may have changed.
        const HVRFunBuildInfo record = city->getFunbuildById(m_buildId);
        // Confirmations may have stayed open for a while, so the building is checked again; one
        // that is already busy is not started a second time.
        if (record.state != FUN_BUILD_IDLE) return;
        // When the start is refused the method ends here and the dialogs stay open.
        if (!city->startUpFunBuild(m_buildId, m_resGold, payMissing)) return;
        const int key = m_buildId;
        dialogs->removeAllDialog();
        if (HVRCitySeam* scene = HVRCitySeam::current()) scene->showBuildBtns(key);
        // Dividing by 1000 drops the last three digits of the id, so 417000001 posts
        // "BC_417000_up".
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(
            notice::kGuideIndexChange, String::create(HVRCommonUtils::format("BC_%d_up", key / 1000)));
        const int type = record.type != 0 ? record.type : record.itemId;
        if (type == 460000) HVRFoodShopController::getInstance()->setEndTime(0);
        return;
    }
    // The temporary building is hidden and the dialogs are closed only after the controller has
    // accepted the start.
    if (!city->startOpenFunBuild(m_buildId, m_pos, m_resGold, payMissing, true)) return;
    if (HVRCitySeam* scene = HVRCitySeam::current()) scene->hideTmpBuild(m_pos);
    dialogs->removeAllDialog();
}

// Past the first test, each way leads to showWarningInstantUp, directly or after a question, so
// the gold amount is put to the player before onOkInstantUp runs. Upgrades that reach the shield
// level get that question in place of the food shop one.
void HVRUpgradeBuildingDlg::onInstantClick(Ref*, Control::EventType) {
    if (!m_canStart) return;
    if (isBuildNew()) {
        showWarningInstantUp();
        return;
    }
    if (isShieldLevelUp()) {
        HVRYesNoDlg::show(text("108588", {CC_ITOA(HVRGlobalData::shared()->shieldBase)}),
                          CallFunc::create(this, &HVRUpgradeBuildingDlg::showWarningInstantUp), 0, false);
        return;
    }
    if (foodShopWarning(&HVRUpgradeBuildingDlg::showWarningInstantUp)) return;
    showWarningInstantUp();
}

void HVRUpgradeBuildingDlg::showWarningInstantUp() {
    const Source source = readSource();
    // Taken from the button itself, so the confirmation carries the right word for building or
    // upgrading without another choice. The amount beside it is the one from the last updateInfo.
    const std::string caption = m_btnMsgLabel ? m_btnMsgLabel->getString() : std::string();
    HVRYesNoDlg::showButtonAndGold(text("102498", {text(source.name)}),
                                   CallFunc::create(this, &HVRUpgradeBuildingDlg::onOkInstantUp), caption,
                                   m_instantGold, "");
}

void HVRUpgradeBuildingDlg::onOkInstantUp() {
    // Closing all dialogs could release this one, while updateInfo at the end still needs it.
    HVRSafeObject<HVRUpgradeBuildingDlg> keep(this);
    HVRSoundController::sharedSound()->playEffects("city_build");
    HVRBuildingController* city = HVRBuildingController::getInstance();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    if (isBuildNew()) {
        // m_instantGold already includes the price of the missing goods, so the flag for buying
        // them separately is false here, unlike in onLastUp.
        if (!city->startOpenFunBuild(m_buildId, m_pos, m_instantGold, false, true)) return;
        if (HVRCitySeam* scene = HVRCitySeam::current()) scene->hideTmpBuild(m_pos);
        dialogs->removeAllDialog();
        centre->postNotification(notice::kMainSceneGoBack);
        return;
    }
    if (!city->hasBuilding(m_buildId)) return;
    const HVRFunBuildInfo record = city->getFunbuildById(m_buildId);
    if (record.state != FUN_BUILD_IDLE) return;
    if (!city->startUpFunBuild(m_buildId, m_instantGold, false)) return;
    // Up to main city level 5 all dialogs close and the view goes back. Above that the dialog
    // stays open, and the refresh below shows the following step.
    if (city->getMainCityLv(true) <= 5) {
        dialogs->removeAllDialog();
        centre->postNotification(notice::kMainSceneGoBack);
    } else if (record.level == 29) {
        // The copied record holds the level from before the start, so this is the step from 29 to
        // 30; the dialogs close here too.
        dialogs->removeAllDialog();
    }
    const int type = record.type != 0 ? record.type : record.itemId;
    if (type == 460000) HVRFoodShopController::getInstance()->setEndTime(0);
    updateInfo(nullptr);
}

// --- the queue offers ---

void HVRUpgradeBuildingDlg::onYesRent() {
    // The counterpart of the hidden gold in onTouchUpBtn: this queue is extended through an item,
    // the others are rented for the m_rentTime worked out there.
    if (m_queueId == 1103) {
        if (HVRUseToolDlg* dialog = HVRUseToolDlg::create("use.vip.activity", Dictionary::create(), "103004"))
            HVRDialogController::getInstance()->addDialogInView(dialog, true);
        return;
    }
    HVRQueueController::getInstance()->rentQueue(m_queueId, m_rentTime, false);
}

void HVRUpgradeBuildingDlg::onYesOpen() {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Opens queue 1102 for one unit, buildingBase[7]; the question in onTouchUpBtn showed
    // buildingBase[8] as the price. The last argument is true here and false when onYesRent rents.
    HVRQueueController::getInstance()->rentQueue(1102, city->buildingBase[7], true);
    HVRFBUtilies::appEventHireWorker(city->getMainCityLv(true), HVRGlobalData::shared()->playerInfo.level);
}

void HVRUpgradeBuildingDlg::yesCallback() {
    HVRUseToolDlg* dialog = nullptr;
    // The level is read again when the player answers. From 3 up the split matches the one in
    // onTouchUpBtn, and if VIP has started running meanwhile there is nothing left to open.
    if (VipUtil::getVipLevel(HVRGlobalData::shared()->playerInfo.vipPoints) >= 3) {
        if (vipRunning()) return;
        dialog = HVRUseToolDlg::create("use.vip.activity", Dictionary::create(), "103004");
    } else {
        dialog = HVRUseToolDlg::create("use.vip", Dictionary::create(), "103002");
    }
    if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
}

void HVRUpgradeBuildingDlg::onBuyBuildingCallback(Ref*) {
    // The refresh has to come first, because onTouchUpBtn relies on m_canStart, m_buildTime and
    // m_queueId, and those may be out of date after a queue change.
    updateInfo(nullptr);
    onTouchUpBtn();
}

void HVRUpgradeBuildingDlg::onGotoSpdView() {
    HVRQueueController* queues = HVRQueueController::getInstance();
    const HVRQueueInfo* queue = queues->getQueue(queues->getMinTimeQidByType(0, ""));
    if (!queue) return;
    const double leftSeconds = queue->finishSeconds() - HVRGlobalData::shared()->getWorldTime();
    // Cut to whole seconds and held within int before it is compared and priced.
    const int left = clampToInt(std::trunc(leftSeconds));
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // Time at or below the free threshold costs nothing. With a threshold of 300, 240 seconds left
    // cost 0, while 600 are priced by getGoldByTime.
    const int price = left <= city->freeSpeedUpThreshold ? 0 : HVRCommonUtils::getGoldByTime(left);
    city->costCD(std::atoi(queue->key.c_str()), "", 1, price);
}

// --- the tutorial ---

Node* HVRUpgradeBuildingDlg::getGuideNode(int itemId) const {
    if (!m_upBtn || !m_upBtn->isEnabled()) return nullptr;
    // Accepts the full id or its leading part: 417000001 answers to itself and to 417000. Any
    // other id, or a button that is missing or disabled, gives null.
    return itemId == m_buildId || itemId == m_buildId / 1000 ? m_upBtn.get() : nullptr;
}

void HVRUpgradeBuildingDlg::newGuideAutoClick() {
    ++m_guideAutoClicks;
    // Takes the same way as a real press, with the same test and the same questions.
    onCreateOrUpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
}

// --- life ---

void HVRUpgradeBuildingDlg::onEnter() {
    HVRArcBaseDlg::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->postNotification(notice::kBackButtonNormal);
    // init has already filled the dialog for the first entry, so only later entries refresh it.
    if (m_enterCount > 0) updateInfo(nullptr);
    ++m_enterCount;
    // Added on every entry and removed in onExit, so the two lists must name the same notices.
    centre->addObserver(this, &HVRUpgradeBuildingDlg::updateInfo, notice::kRefreshBuildUpgrade);
    centre->addObserver(this, &HVRUpgradeBuildingDlg::onBuyBuildingCallback, notice::kQueueOpen);

    HVRGuideController* guide = HVRGuideController::getInstance();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    auto wallAtLevelOne = [city] {
        // The test for existence comes first, so no record is asked for when the building is not
        // there.
        return city->hasBuilding(419000001) && city->getFunbuildById(419000001).level == 1;
    };
    if (HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false)) {
        // para2 is compared with the id without its last three digits. If the recommended quest is
        // about this building, the button is lit whatever its state; for another building only an
        // enabled button is lit, and only up to player level 5.
        if (quest->para2 == m_buildId / 1000) {
            // Quest 2300103 is left out while building 419000001 is at level 1. In that building's
            // own dialog the last line of this method lights the button instead.
            if (quest->itemId != "2300103" || !wallAtLevelOne())
                if (m_upBtn) guide->showGuideLightOnNode(m_upBtn.get(), 2);
        } else if (m_upBtn && m_upBtn->isEnabled() && HVRGlobalData::shared()->playerInfo.level <= 5) {
            guide->showGuideLightOnNode(m_upBtn.get(), 2);
        }
    }
    if (m_buildId == 419000001 && wallAtLevelOne() && m_upBtn) guide->showGuideLightOnNode(m_upBtn.get(), 2);
}

// Undoes onEnter while the node is still active, so the base class comes last. The main screen may
// already be gone, hence the test.
void HVRUpgradeBuildingDlg::onExit() {
    HVRGuideController::getInstance()->removeGuideLightNode();
    if (HVRGameUI* screen = mainScreen()) screen->showResourceBar(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kRefreshBuildUpgrade);
    centre->removeObserver(this, notice::kQueueOpen);
    HVRArcBaseDlg::onExit();
}

// Presses reach this dialog through the control resolver below, so menu items get an empty
// handler.
SelectorResolver::MenuItemHandler HVRUpgradeBuildingDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRUpgradeBuildingDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The quoted names are the ones the layout uses; renaming a handler here alone leaves its
    // button without effect.
    HVR_BIND_CONTROL_SELECTOR("onCreateOrUpClick", onCreateOrUpClick);
    HVR_BIND_CONTROL_SELECTOR("onInstantClick", onInstantClick);
    return {};
}

// Runs during CCBLoadFile in init, for named nodes of the layout. A name the layout lacks leaves
// its member unset, which is why other methods test these pointers before use. A new member needs
// a line here, and one in getMember if it is to be found by name.
bool HVRUpgradeBuildingDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_instantBtn", ControlButton*, m_instantBtn);
    HVR_BIND_MEMBER("m_upBtn", ControlButton*, m_upBtn);
    HVR_BIND_MEMBER("m_greyBtn", ControlButton*, m_greyBtn);
    HVR_BIND_MEMBER("CenterNode", Node*, CenterNode);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    HVR_BIND_MEMBER("m_inBtnNode", Node*, m_inBtnNode);
    HVR_BIND_MEMBER("m_nodeRequireBG", Node*, m_nodeRequireBG);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_kuang", Node*, m_kuang);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_demandLabel", HVRLabel*, m_demandLabel);
    HVR_BIND_MEMBER("m_requestlabel", HVRLabel*, m_requestlabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, m_inBtnGoldNum);
    HVR_BIND_MEMBER("m_upBtnMsgLabel", HVRLabel*, m_upBtnMsgLabel);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_lvLabel", HVRLabel*, m_lvLabel);
    HVR_BIND_MEMBER("m_nextLabel", HVRLabel*, m_nextLabel);
    HVR_BIND_MEMBER("m_nextLvLabel", HVRLabel*, m_nextLvLabel);
    HVR_BIND_MEMBER("m_nextMsgLabel", HVRLabel*, m_nextMsgLabel);
    HVR_BIND_MEMBER("m_prelabel", HVRLabel*, m_prelabel);
    HVR_BIND_MEMBER("m_prenum", HVRLabel*, m_prenum);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_TitleNode", Scale9Sprite*, m_TitleNode);
    HVR_BIND_MEMBER("BigSprite", Scale9Sprite*, BigSprite);
    HVR_BIND_MEMBER("Spritebox", Scale9Sprite*, Spritebox);
    HVR_BIND_MEMBER("Hourglass", Sprite*, Hourglass);
    HVR_BIND_MEMBER("m_node1", Node*, m_node1);
    HVR_BIND_MEMBER("m_node2", Node*, m_node2);
    HVR_BIND_MEMBER("m_node3", Node*, m_node3);
    HVR_BIND_MEMBER("m_node4", Node*, m_node4);
    HVR_BIND_MEMBER("m_output", HVRLabel*, m_output);
    HVR_BIND_MEMBER("m_capacity", HVRLabel*, m_capacity);
    HVR_BIND_MEMBER("m_capacity1", HVRLabel*, m_capacity1);
    HVR_BIND_MEMBER("m_capacity2", HVRLabel*, m_capacity2);
    HVR_BIND_MEMBER("m_text1", HVRLabel*, m_text1);
    HVR_BIND_MEMBER("m_text2", HVRLabel*, m_text2);
    HVR_BIND_MEMBER("m_text11", HVRLabel*, m_text11);
    HVR_BIND_MEMBER("m_text22", HVRLabel*, m_text22);
    HVR_BIND_MEMBER("m_labeltext31", HVRLabel*, m_labeltext31);
    HVR_BIND_MEMBER("m_labeltext32", HVRLabel*, m_labeltext32);
    HVR_BIND_MEMBER("m_labeltext41", HVRLabel*, m_labeltext41);
    HVR_BIND_MEMBER("m_labeltext42", HVRLabel*, m_labeltext42);
    // The strings follow the spelling in the layout, which is why some names carry no m_ prefix.
    HVR_BIND_MEMBER("plus1", HVRLabel*, plus1);
    HVR_BIND_MEMBER("plus2", HVRLabel*, plus2);
    HVR_BIND_MEMBER("plus3", HVRLabel*, plus3);
    HVR_BIND_MEMBER("plus4", HVRLabel*, plus4);
    HVR_BIND_MEMBER("m_para1Node", Node*, m_para1Node);
    HVR_BIND_MEMBER("m_para2Node", Node*, m_para2Node);
    HVR_BIND_MEMBER("m_para3Node", Node*, m_para3Node);
    HVR_BIND_MEMBER("m_para4Node", Node*, m_para4Node);
    HVR_BIND_MEMBER("m_para1Name", HVRLabel*, m_para1Name);
    HVR_BIND_MEMBER("m_para2Name", HVRLabel*, m_para2Name);
    HVR_BIND_MEMBER("m_para3Name", HVRLabel*, m_para3Name);
    HVR_BIND_MEMBER("m_para4Name", HVRLabel*, m_para4Name);
    HVR_BIND_MEMBER("m_para1Num", HVRLabel*, m_para1Num);
    HVR_BIND_MEMBER("m_para2Num", HVRLabel*, m_para2Num);
    HVR_BIND_MEMBER("m_para3Num", HVRLabel*, m_para3Num);
    HVR_BIND_MEMBER("m_para4Num", HVRLabel*, m_para4Num);
    HVR_BIND_MEMBER("m_next1Num", HVRLabel*, m_next1Num);
    HVR_BIND_MEMBER("m_next2Num", HVRLabel*, m_next2Num);
    HVR_BIND_MEMBER("m_next3Num", HVRLabel*, m_next3Num);
    HVR_BIND_MEMBER("m_next4Num", HVRLabel*, m_next4Num);
    // A name that no line above has taken is reported as not assigned.
    return false;
}
