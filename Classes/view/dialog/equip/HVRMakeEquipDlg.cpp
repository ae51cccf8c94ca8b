/*
 * Runs the dialog in which a piece of equipment is made from chosen materials, and keeps slots,
 * odds, costs and buttons in step. init loads the layout, creates the cells, works out time and
 * gold and ends with a default choice; later, notifications drive setSlot, setMaterial and
 * setFocus. setMaterial acts on the slot set by the last setSlot, so a slot has to come first.
 * Choices are stored by recipe position while cells are addressed by node index, and
 * m_slotPositions translates between them. Both make buttons go through checkCanMake before the
 * request is sent, and the end notifications close the dialog or refill it.
 */
#include "view/dialog/equip/HVRMakeEquipDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/EquipAbilityCell.h"
#include "view/dialog/equip/HVRMakeEquipCell.h"
#include "view/dialog/storeAndBag/HVRStoreDlg.h"
#include "view/dialog/tip/HVRTipsDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

// Tag of the frame around the shown quality; clickQualityBtn uses it to find and remove the old
// frame.
constexpr int kHighlightTag = 199;
constexpr int kPictureTag = 10;
// onExit removes the observers by this list, so a notification added in onEnter needs its name
// here as well.
const char* const kNotices[] = {notice::kEquipQualitySelect, notice::kEquipMaterialSelect, notice::kEquipSlotSelect,
                                notice::kEquipCreateEnd, notice::kEquipInstantCreateEnd};

HVRToolController* tools() { return HVRToolController::getInstance(); }

// The lookup's result is dereferenced only for an item the controller knows; for others the count
// is 0.
int owned(int itemId) { return tools()->hasToolInfo(itemId) ? tools()->getToolInfoById(itemId)->getCNT() : 0; }

std::string nameOf(int itemId) { return tools()->getToolInfoById(itemId)->getName(); }

void hint(const std::string& text) { HVRCommonUtils::flyHint("", "", text, 0, 3.0f); }

// Joins a layout name and its number: "materialNode" and 1 give "materialNode1".
std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

HVRMakeEquipDlg::HVRMakeEquipDlg(int pieceId) : m_pieceId(pieceId) {}

HVRMakeEquipDlg::~HVRMakeEquipDlg() = default;

HVRMakeEquipDlg* HVRMakeEquipDlg::create(int pieceId) {
    // With nothrow a failed allocation gives null instead of an exception, so the test below is
    // what reports it.
    auto* dialog = new (std::nothrow) HVRMakeEquipDlg(pieceId);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The place in the returned list is the recipe position and the value is the node index: with four
// materials, {0, 1, 3, 4} puts the third material on node 3 and leaves node 2 out. A count of 0 or
// above 6 gives an empty list, and then init hides all the slot holders.
std::vector<int> HVRMakeEquipDlg::slotNodesFor(size_t materials) {
    switch (materials) {
        case 1: return {2};
        case 2: return {1, 3};
        case 3: return {1, 2, 3};
        case 4: return {0, 1, 3, 4};
        case 5: return {0, 1, 2, 3, 4};
        // Six materials take the sixth node as well.
        case 6: return {0, 1, 2, 3, 4, 5};
        default: return {};
    }
}

bool HVRMakeEquipDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    // Loading the layout fills the members through onAssignCCBMemberVariable, so it precedes their
    // use. A name the layout lacks leaves its member null, hence the tests on nodes and labels.
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    // Height beyond 852 moves the content up and lengthens the list: a window 1000 high gives 148.
    // On a lower window the value is negative, and the content moves down and the list shrinks
    // instead.
    const float extra = Director::getInstance()->getWinSize().height - 852;
    if (m_contentNode) m_contentNode->setPositionY(m_contentNode->getPositionY() + extra);
    if (m_listNode) {
        const Size size = m_listNode->getContentSize();
        m_listNode->setContentSize(Size(size.width, size.height + extra));
        if (m_listBg) m_listBg->setContentSize(Size(m_listBg->getContentSize().width, m_listNode->getContentSize().height));
    }
    m_info = HVREquipmentController::getInstance()->getEquipmentInfo(m_pieceId);
    // Without info for the piece the dialog still opens, but with no cells, prices or default
    // choice; the methods that read m_info test it for null.
    if (!m_info) return true;
    // Cells are created for all six nodes, whatever the recipe needs; those not used disappear
    // with their holders below.
    for (int i = 0; i < kSlots; ++i) {
        m_slotCells[static_cast<size_t>(i)] = HVRMakeEquipCell::create(
            {HVRMakeEquipCell::kSlotLayout, "1", std::to_string(i), "button", "plus", "material", "color", "m_select"});
        if (Node* holder = m_materialNodes[static_cast<size_t>(i)].get()) holder->addChild(m_slotCells[static_cast<size_t>(i)].get(), 0, 10);
    }
    for (int i = 0; i < kQualities; ++i) {
        m_qualityCells[static_cast<size_t>(i)] = HVRMakeEquipCell::create(
            {HVRMakeEquipCell::kQualityLayout, "2", std::to_string(i), "button", "color", "material", "count"});
        if (Node* holder = m_smallNodes[static_cast<size_t>(i)].get()) holder->addChild(m_qualityCells[static_cast<size_t>(i)].get(), 0, 20);
        m_oddsCells[static_cast<size_t>(i)] = HVRMakeEquipCell::create(
            {HVRMakeEquipCell::kOddsLayout, "3", std::to_string(i), "button", "color", "percent", "select"});
        if (Node* holder = m_percentNodes[static_cast<size_t>(i)].get()) holder->addChild(m_oddsCells[static_cast<size_t>(i)].get(), 0, 30);
    }
    m_slotList = slotNodesFor(m_info->materialSeriesIds.size());
    for (int i = 0; i < kSlots; ++i)
        if (Node* holder = m_materialNodes[static_cast<size_t>(i)].get())
            holder->setVisible(std::find(m_slotList.begin(), m_slotList.end(), i) != m_slotList.end());
    // The inverse of m_slotList, from node to recipe position: {1, 3} becomes 1 to 0 and 3 to 1.
    // setSlot accepts only nodes found here.
    for (size_t position = 0; position < m_slotList.size(); ++position) m_slotPositions[m_slotList[position]] = static_cast<int>(position);
    if (m_materialRow) m_materialRow->setVisible(false);
    if (m_infoRow) m_infoRow->setVisible(true);
    if (m_upBtn) m_upBtn->setEnabled(false);
    if (m_instantBtn) m_instantBtn->setEnabled(false);

    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int forge = city->getMaxLvBuildByType(kForgeBuilding, 999);
    // para1 is used as a percentage and capped at 100, so that a larger value can't make the time
    // negative; without a forge nothing is taken off.
    const int reduction = forge > 0 ? std::min(city->getFunbuildById(forge).para1, 100) : 0;
    // The fraction is dropped: 50 seconds with a reduction of 25 give 37.5, stored as 37.
    m_seconds = static_cast<int>(static_cast<double>(m_info->comsumeTimeSec) * 0.01 * (100 - reduction));
    // The price follows the reduced time, not the recipe's full time.
    m_gold = HVRCommonUtils::getGoldByTime(m_seconds);
    if (m_inBtnGoldNum) m_inBtnGoldNum->setString(std::to_string(m_gold));
    if (m_timeLabel) m_timeLabel->setString(HVRCommonUtils::timeLeftToCountDown(m_seconds));
    setOilInfo();
    if (m_equipName) m_equipName->setString(H::text(m_info->name));
    if (m_materialDes) m_materialDes->setString(H::text("77100061"));
    if (m_materialTips) m_materialTips->setString(H::text("77100002"));
    // Quality 0 is shown first so that the property list is filled even if setDefSelect finds
    // nothing to choose; otherwise that call may move on to a higher quality.
    clickQualityBtn(0);
    showEquip();
    if (m_btnMsgLabel) m_btnMsgLabel->setString(H::text("77100062"));
    if (m_upBtnMsgLabel) m_upBtnMsgLabel->setString(H::text("77100014"));
    if (m_upBtn) m_upBtn->setEnabled(true);
    if (m_instantBtn) m_instantBtn->setEnabled(true);
    // Comes last because it works through setSlot and setMaterial, which need the cells, the slot
    // positions and the labels prepared above.
    setDefSelect(m_slotList);
    return true;
}

// The handlers are registered only while the dialog is entered. The default choice in init doesn't
// depend on them, since it calls the methods directly.
void HVRMakeEquipDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRMakeEquipDlg::setFocus, notice::kEquipQualitySelect, nullptr);
    centre->addObserver(this, &HVRMakeEquipDlg::setMaterial, notice::kEquipMaterialSelect, nullptr);
    centre->addObserver(this, &HVRMakeEquipDlg::setSlot, notice::kEquipSlotSelect, nullptr);
    centre->addObserver(this, &HVRMakeEquipDlg::makeEquipCallback, notice::kEquipCreateEnd, nullptr);
    centre->addObserver(this, &HVRMakeEquipDlg::makeEquipInstantCallback, notice::kEquipInstantCreateEnd, nullptr);
    setTitleName(H::text("77100014"));
}

void HVRMakeEquipDlg::onExit() {
    for (const char* name : kNotices) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, name);
    HVRBaseDialog::onExit();
}

// This getter and the two after it turn an index out of range into null, the same result as a cell
// that was not created, so callers need one test only.
HVRMakeEquipCell* HVRMakeEquipDlg::getSlotCell(int node) const {
    return node >= 0 && node < kSlots ? m_slotCells[static_cast<size_t>(node)].get() : nullptr;
}
HVRMakeEquipCell* HVRMakeEquipDlg::getQualityCell(int index) const {
    return index >= 0 && index < kQualities ? m_qualityCells[static_cast<size_t>(index)].get() : nullptr;
}
HVRMakeEquipCell* HVRMakeEquipDlg::getOddsCell(int index) const {
    return index >= 0 && index < kQualities ? m_oddsCells[static_cast<size_t>(index)].get() : nullptr;
}

// Goes from node to recipe position to series id: with the nodes {1, 3}, node 3 reads the second
// series. The result is 0 for a node outside the recipe, which setDefSelect takes as a sign to
// stop.
int HVRMakeEquipDlg::seriesOfSlot(int node) const {
    auto position = m_slotPositions.find(node);
    if (!m_info || position == m_slotPositions.end()) return 0;
    return m_info->materialSeriesIds[static_cast<size_t>(position->second)];
}

// The result has one entry per slot in use, so an item keeps its recipe position even when earlier
// slots are empty: a choice at position 1 of three gives {0, id, 0}.
std::vector<int> HVRMakeEquipDlg::chosenMaterials() const {
    std::vector<int> materials;
    for (size_t position = 0; position < m_slotList.size(); ++position) {
        auto found = m_chosen.find(static_cast<int>(position));
        materials.push_back(found == m_chosen.end() ? 0 : found->second);
    }
    return materials;
}

// Shows the amount held against the amount needed: 120/300 is red with the add button visible,
// 300/300 is green without it. It runs again after an instant making to show the new amount.
void HVRMakeEquipDlg::setOilInfo() {
    if (!m_info) return;
    const int count = owned(m_info->resourceId);
    const bool lacking = count < m_info->resourceNum;
    if (oilContent) {
        oilContent->setString(HVRCommonUtils::format("%d/%d", count, static_cast<int>(m_info->resourceNum)));
        oilContent->setColor(lacking ? Color3B::RED : Color3B::GREEN);
    }
    if (m_addOil) m_addOil->setVisible(lacking);
}

// Makes a node the current slot and offers its materials. A node outside the range or the recipe
// is ignored, and the earlier slot stays current.
void HVRMakeEquipDlg::setSlot(Ref* index) {
    const int node = R::toInt(index);
    if (node < 0 || node >= kSlots || !m_slotPositions.count(node)) return;
    m_currentSlot = node;
    if (m_infoRow) m_infoRow->setVisible(false);
    if (m_materialRow) m_materialRow->setVisible(true);
    // The old cell is unselected before the new one is selected, so that picking the same slot
    // twice leaves it selected.
    if (m_selectedCell) m_selectedCell->unselect();
    m_selectedCell = getSlotCell(node);
    if (m_selectedCell) m_selectedCell->select();
    const int series = seriesOfSlot(node);
    // The materials of a series have consecutive ids, one per quality: a series id of 1000 gives
    // the items 1000 to 1005.
    for (int q = 0; q < kQualities; ++q)
        if (HVRMakeEquipCell* cell = getQualityCell(q)) cell->setIcon(series + q, q);
    // The title shows the item of quality 0 until setMaterial puts the chosen item's name there.
    if (tabTitle) tabTitle->setString(nameOf(series));
}

// Takes an array holding the quality and then the item id, and puts that item in the current slot.
// Without a current slot, or with a shorter array, nothing changes.
void HVRMakeEquipDlg::setMaterial(Ref* choice) {
    auto* list = dynamic_cast<Array*>(choice);
    if (m_currentSlot < 0 || !list || list->count() < 2) return;
    const int quality = R::toInt(list->objectAtIndex(0));
    const int itemId = R::toInt(list->objectAtIndex(1));
    if (quality >= 7 || quality < 0) return;
    if (HVRMakeEquipCell* cell = getSlotCell(m_currentSlot)) cell->setIcon(itemId, quality);
    // Stored by recipe position, so a second choice for the same slot replaces the first.
    // m_currentSlot was checked by setSlot, so the position lookup finds an entry and doesn't
    // insert one.
    m_chosen[m_slotPositions[m_currentSlot]] = itemId;
    if (tabTitle) tabTitle->setString(nameOf(itemId));
    // The odds are computed once the owned items cover the choice and all slots are filled. Too
    // few owned items set the odds to 0, while a choice that merely lacks slots leaves the labels
    // as they are.
    if (isCanMake()) {
        if (m_chosen.size() >= m_slotList.size()) slotFull();
    } else {
        for (auto& odds : m_oddsCells)
            if (odds) odds->setText(0);
    }
}

void HVRMakeEquipDlg::setFocus(Ref* index) { clickQualityBtn(R::toInt(index)); }

// Counts the uses per item over all slots, because one item can be chosen in several: two slots
// with the same item and one owned give false. An empty choice gives true, so checkCanMake tests
// separately whether the slots are filled.
bool HVRMakeEquipDlg::isCanMake() const {
    std::map<int, int> uses;
    for (const auto& chosen : m_chosen) ++uses[chosen.second];
    for (const auto& use : uses)
        if (owned(use.first) < use.second) return false;
    return true;
}

// Turns the fractions from the controller into whole percentages, rounded up: 0.123 shows 13, and
// a small chance such as 0.002 shows 1 rather than 0. The shown numbers can therefore add up to
// more than 100. A result of another length leaves the labels unchanged.
void HVRMakeEquipDlg::slotFull() {
    if (!m_info) return;
    const std::vector<float> odds = HVREquipmentController::getInstance()->makeEquipmentPro(m_info->equipMakeId, chosenMaterials());
    if (odds.size() != static_cast<size_t>(kQualities)) return;
    for (int i = 0; i < kQualities; ++i)
        if (HVRMakeEquipCell* cell = getOddsCell(i))
            cell->setText(static_cast<int>(std::ceil(odds[static_cast<size_t>(i)] * 100)));
}

// The previous index isn't stored, so the frame is removed from whichever holder has it before the
// new one is added.
void HVRMakeEquipDlg::clickQualityBtn(int index) {
    for (auto& holder : m_percentNodes)
        if (holder) holder->removeChildByTag(kHighlightTag);
    if (index >= 0 && index < kQualities && m_percentNodes[static_cast<size_t>(index)]) {
        Scale9Sprite* frame = HVRLoadSprite::createScale9Sprite("EqNew_quality_Probability.png");
        frame->setAnchorPoint(Vec2(0.5f, 0.5f));
        frame->setContentSize(Size(106, 52));
        m_percentNodes[static_cast<size_t>(index)]->addChild(frame, 0, kHighlightTag);
    }
    refreshEquipInfo(index);
}

void HVRMakeEquipDlg::refreshEquipInfo(int index) {
    if (!m_listNode || !m_info) return;
    m_listNode->removeAllChildren();
    ScrollView* list = ScrollView::create(m_listNode->getContentSize());
    list->setDirection(ScrollView::Direction::VERTICAL);
    // The qualities of a piece also have consecutive ids, counted from seriesId. For an unknown id
    // the list stays empty, as the old rows are already gone.
    const HVREquipmentInfo* shown = HVREquipmentController::getInstance()->getEquipmentInfo(m_info->seriesId + index);
    if (!shown) return;
    int n = 0;
    // Each entry of showMap gives a row, with its values looked up in valueMap under the same key.
    // Two values appear as a range such as 1.0% ~ 2.5%, one as a single percentage; in other cases
    // the row has no value text.
    for (const auto& label : shown->showMap) {
        ++n;
        auto values = shown->valueMap.find(label.first);
        std::string text;
        if (values != shown->valueMap.end() && values->second.size() == 2)
            text = HVRCommonUtils::format("%.1f%% ~ %.1f%%", static_cast<double>(values->second[0]), static_cast<double>(values->second[1]));
        else if (values != shown->valueMap.end() && values->second.size() == 1)
            text = HVRCommonUtils::format("%.1f%%", static_cast<double>(values->second[0]));
        if (EquipAbilityCell* cell = EquipAbilityCell::create(label.second, text, n - 1)) {
            // Rows are 50 apart going down: the term 50 * n - 50 is 0 for the first row, 50 for
            // the second and 100 for the third.
            cell->setPositionY(cell->getContentSize().height - static_cast<float>(50 * n - 50) + m_listNode->getContentSize().height - 180);
            list->addChild(cell);
        }
    }
    list->setContentSize(Size(m_listNode->getContentSize().width, 220));
    list->setContentOffset(Vec2(0, 120), false);
    m_listNode->addChild(list);
}

void HVRMakeEquipDlg::showEquip() {
    if (!equipNode || !m_info) return;
    equipNode->removeAllChildren();
    if (Sprite* picture = HVRLoadSprite::createSprite(m_info->icon + ".png")) equipNode->addChild(picture, 0, kPictureTag);
}

// Returns the dialog to a state with nothing chosen. With m_currentSlot at -1, setMaterial ignores
// choices until a slot is set again.
void HVRMakeEquipDlg::clearSelect() {
    clickQualityBtn(0);
    m_currentSlot = -1;
    if (m_selectedCell) m_selectedCell->unselect();
    m_selectedCell = nullptr;
    if (m_materialRow) m_materialRow->setVisible(true);
    for (auto& cell : m_slotCells)
        if (cell) cell->clearImage();
    for (auto& odds : m_oddsCells)
        if (odds) odds->setText(0);
    m_chosen.clear();
}

// Fills the slots in order with the best quality still available, through the same setSlot and
// setMaterial that the notifications use. It stops at the first slot with nothing left for it, and
// that slot stays current with its materials on show.
void HVRMakeEquipDlg::setDefSelect(const std::vector<int>& slots) {
    if (slots.empty()) return;
    if (m_infoRow) m_infoRow->setVisible(false);
    if (m_materialRow) m_materialRow->setVisible(true);
    // Units given to earlier slots in this run. If two slots share a series and one unit each of
    // qualities 3 and 1 is owned, the first slot gets 3 and the second gets 1.
    std::map<int, int> taken;
    for (int node : slots) {
        if (node > kSlots - 1) break;
        setSlot(Integer::create(node));
        const int series = seriesOfSlot(node);
        if (series < 1) break;
        int choice = -1;
        for (int q = kQualities - 1; q >= 0; --q) {
            const int item = series + q;
            if (owned(item) > 0 && taken[item] < owned(item)) {
                choice = q;
                break;
            }
        }
        if (choice < 0) break;
        ++taken[series + choice];
        // The order matters, as setMaterial reads the quality first and the item id second.
        Array* pick = Array::create();
        pick->addObject(Integer::create(choice));
        pick->addObject(Integer::create(series + choice));
        setMaterial(pick);
    }
    // Asked for even if the filling stopped early, with 0 standing for the empty slots. The search
    // runs from the top, so odds of {0.5, 0.4, 0.1, 0, 0, 0} show quality 2; if none is above 0,
    // the shown quality doesn't change.
    const std::vector<float> odds = HVREquipmentController::getInstance()->makeEquipmentPro(m_info ? m_info->equipMakeId : 0, chosenMaterials());
    if (odds.size() == static_cast<size_t>(kQualities))
        for (int q = kQualities - 1; q >= 0; --q)
            if (odds[static_cast<size_t>(q)] > 0) {
                clickQualityBtn(q);
                break;
            }
}

// The tests run in a fixed order and the first that fails shows its hint and ends the check, so
// the player sees one reason at a time. A missing m_info returns false without a hint.
bool HVRMakeEquipDlg::checkCanMake() const {
    if (!m_info) return false;
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    if (owned(m_info->resourceId) < m_info->resourceNum) {
        const std::string fuel = nameOf(m_info->resourceId);
        hint(H::text("104943", {fuel, fuel}));
        return false;
    }
    // The capacity is the sum of both numbers, and reaching it is enough to refuse: with 40 + 10,
    // the 50th piece owned leaves no room for another.
    if (static_cast<int>(workshop->ownedEquips.size()) >= workshop->equipPackageNum + workshop->expandCount) {
        hint(H::text("77100030"));
        return false;
    }
    // Both make buttons share this check, so a busy forge queue stops instant making too.
    if (HVRQueueController::getInstance()->getQueueNumByType(HVREquipmentController::kForgeQueue) > 0) {
        hint(H::text("77100031"));
        return false;
    }
    if (!isCanMake()) {
        hint(H::text("77100025"));
        return false;
    }
    // The second test covers a recipe with more materials than slotNodesFor can place: seven give
    // an empty list, and 0 < 7 refuses the making.
    if (m_chosen.size() < m_slotList.size() || m_slotList.size() < m_info->materialSeriesIds.size()) {
        hint(H::text("77100068"));
        return false;
    }
    return true;
}

// m_info needs no test of its own, since checkCanMake returns false when it is null. The last
// argument is what separates this request from the one in onInstantClick.
void HVRMakeEquipDlg::onCreateOrUpClick(Ref*, Control::EventType) {
    if (checkCanMake()) HVREquipmentController::getInstance()->startCreateEquipment(m_info->equipMakeId, chosenMaterials(), false);
}

void HVRMakeEquipDlg::onInstantClick(Ref*, Control::EventType) {
    if (checkCanMake()) HVREquipmentController::getInstance()->startCreateEquipment(m_info->equipMakeId, chosenMaterials(), true);
}

void HVRMakeEquipDlg::makeEquipCallback(Ref*) { HVRDialogController::getInstance()->removeAllDialog(); }

// The dialog stays open for another making. clearSelect has to precede setDefSelect, because the
// new run may stop early and would otherwise leave old choices in the later slots.
void HVRMakeEquipDlg::makeEquipInstantCallback(Ref*) {
    setOilInfo();
    clearSelect();
    setDefSelect(m_slotList);
    addInstantEffect(equipNode.get());
}

// The batch is created from the first particle available, which then becomes its child like the
// rest. A name that gives no particle is skipped, and if no batch could be created the next
// particle is tried.
void HVRMakeEquipDlg::addInstantEffect(Node* node) {
    if (!node) return;
    ParticleBatchNode* batch = nullptr;
    for (int i = 1; i <= 5; ++i)
        if (Node* particle = HVRParticleController::createParticle(numbered("WQhecheng1_", i))) {
            if (!batch) {
                batch = HVRParticleController::createParticleBatch(particle);
                if (batch) node->addChild(batch);
            }
            if (batch) batch->addChild(particle);
        }
}

void HVRMakeEquipDlg::onAddOil(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // This dialog is removed along with the others, so the code after it works with local
    // variables and no members.
    dialogs->removeAllDialog();
    if (HVRStoreDlg* store = HVRStoreDlg::create(0, 4)) dialogs->addDialogInView(store, true);
}

void HVRMakeEquipDlg::onTipBtnClick1(Ref*, Control::EventType) {
    std::string text;
    // Puts together the texts 77100101 to 77100106, each on a line of its own.
    for (int i = 1; i <= 6; ++i) text += H::text(HVRCommonUtils::format("7710010%d", i)) + "\n";
    if (HVRTipsDlg* tips = HVRTipsDlg::create(text, TextHAlignment::LEFT)) HVRDialogController::getInstance()->addDialog(tips, false, true);
}

void HVRMakeEquipDlg::onTipBtnClick2(Ref*, Control::EventType) {
    if (HVRTipsDlg* tips = HVRTipsDlg::create(H::text("77100060") + "\n", TextHAlignment::LEFT))
        HVRDialogController::getInstance()->addDialog(tips, false, true);
}

// Runs the full check, so a null result can come with a hint on the screen.
Node* HVRMakeEquipDlg::getGuideNode() const { return checkCanMake() ? m_upBtn.get() : nullptr; }

void HVRMakeEquipDlg::setGuideLight() {
    if (!m_upBtn) return;
    const Size size = m_upBtn->getContentSize();
    // The rectangle is centred on the origin: a button of 200 by 80 gives a corner at -100, -40.
    HVRParticleController::createFireBorder(Rect(-size.width / 2, -size.height / 2, size.width, size.height),
                                            [this](SelfParticle* particle) { m_upBtn->addChild(particle); });
}

// Only the selected cell changes. m_currentSlot keeps its value, so setMaterial still acts on the
// slot set before, and the next setSlot unselects this cell.
void HVRMakeEquipDlg::setGuide(const std::vector<int>& slots) {
    if (slots.empty()) return;
    HVRMakeEquipCell* cell = getSlotCell(slots.front());
    if (!cell) return;
    cell->showWhite();
    m_selectedCell = cell;
}

// Finds a node by its name in the layout. The slot holders are numbered from 1 there and from 0 in
// the array, so "materialNode1" is entry 0. The result is null for a name not listed and for a
// member that was not bound.
Node* HVRMakeEquipDlg::getMember(const std::string& name) const {
    const std::pair<const char*, Node*> members[] = {
        {"m_materialRow", m_materialRow.get()}, {"m_infoRow", m_infoRow.get()},   {"oilContent", oilContent.get()},
        {"m_addOil", m_addOil.get()},           {"m_timeLabel", m_timeLabel.get()}, {"m_inBtnGoldNum", m_inBtnGoldNum.get()},
        {"tabTitle", tabTitle.get()},           {"m_upBtn", m_upBtn.get()},       {"m_instantBtn", m_instantBtn.get()},
        {"equipNode", equipNode.get()}};
    for (const auto& member : members)
        if (name == member.first) return member.second;
    for (int i = 0; i < kSlots; ++i)
        if (name == numbered("materialNode", i + 1)) return m_materialNodes[static_cast<size_t>(i)].get();
    return nullptr;
}

SelectorResolver::ControlHandler HVRMakeEquipDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCreateOrUpClick", onCreateOrUpClick);
    HVR_BIND_CONTROL_SELECTOR("onInstantClick", onInstantClick);
    HVR_BIND_CONTROL_SELECTOR("onAddOil", onAddOil);
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick1", onTipBtnClick1);
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick2", onTipBtnClick2);
    return {};
}

// The quoted names have to match those in the layout. If one differs, its member stays null and
// the code behind its null test is skipped without a message.
bool HVRMakeEquipDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_listBg", Node*, m_listBg);
    HVR_BIND_MEMBER("m_contentNode", Node*, m_contentNode);
    HVR_BIND_MEMBER("m_materialRow", Node*, m_materialRow);
    HVR_BIND_MEMBER("m_infoRow", Node*, m_infoRow);
    HVR_BIND_MEMBER("equipNode", Node*, equipNode);
    HVR_BIND_MEMBER("m_bg", Node*, m_bg);
    HVR_BIND_MEMBER("m_instantBtn", ControlButton*, m_instantBtn);
    HVR_BIND_MEMBER("m_upBtn", ControlButton*, m_upBtn);
    HVR_BIND_MEMBER("m_equipName", HVRLabel*, m_equipName);
    HVR_BIND_MEMBER("oilContent", HVRLabel*, oilContent);
    HVR_BIND_MEMBER("m_btnMsgLabel", HVRLabel*, m_btnMsgLabel);
    HVR_BIND_MEMBER("m_timeLabel", HVRLabel*, m_timeLabel);
    HVR_BIND_MEMBER("m_inBtnGoldNum", HVRLabel*, m_inBtnGoldNum);
    HVR_BIND_MEMBER("tabTitle", HVRLabel*, tabTitle);
    HVR_BIND_MEMBER("m_materialTips", HVRLabel*, m_materialTips);
    HVR_BIND_MEMBER("m_materialDes", HVRLabel*, m_materialDes);
    HVR_BIND_MEMBER("m_upBtnMsgLabel", HVRLabel*, m_upBtnMsgLabel);
    HVR_BIND_MEMBER("m_addOil", Node*, m_addOil);
    // The layout numbers its nodes from 1, the arrays from 0, hence i + 1 here and in the loop
    // below.
    for (int i = 0; i < kSlots; ++i) HVR_BIND_MEMBER(numbered("materialNode", i + 1).c_str(), Node*, m_materialNodes[static_cast<size_t>(i)]);
    for (int i = 0; i < kQualities; ++i) {
        HVR_BIND_MEMBER(numbered("materialSmallNode", i + 1).c_str(), Node*, m_smallNodes[static_cast<size_t>(i)]);
        HVR_BIND_MEMBER(numbered("m_percentNode", i + 1).c_str(), Node*, m_percentNodes[static_cast<size_t>(i)]);
    }
    return false;
}
