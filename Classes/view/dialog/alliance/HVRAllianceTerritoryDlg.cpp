/*
 * Shows an alliance's forts and resource points as a table with one cell per section, at most one
 * of them open at a time. Entering asks the server for the territory; the answer is split into
 * forts and resource points, and slots without a building are filled with records made here. A tap
 * on a section header changes the static open list inside the cell, which then posts a notice; the
 * dialog copies that section's records into the shown items and reloads. The open list and the
 * shown items must change together, because the table takes its heights from one and its building
 * rows from the other.
 */
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/AllianceCooperationCommands.h"
#include "command/NetResult.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceTerritoryInfoCell.h"
#include "view/dialog/alliance/HVRAllianceWarDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;
using R = HVRDictReader;

namespace {

using Territory = HVRAllianceTerritoryInfo;

// The resource section's order of kinds: food, wood, iron, stone.
constexpr int kResourceOrder[4] = {3, 0, 2, 1};

// Builds the record for a resource point the server did not send. It carries the player's own
// alliance abbreviation and point 0; fillResourceSection picks usable and locked so that they are
// never both true.
Territory* resourceSlot(int resType, bool usable, bool locked) {
    Territory* slot = Territory::create();
    if (!slot) return nullptr;
    slot->type = Territory::kTypeResource;
    slot->resType = resType;
    slot->pointId = 0;
    slot->allianceAbbr = HVRGlobalData::shared()->playerInfo.allianceInfo.abbr;
    slot->name = H::text(Territory::resourcePointNameKey(resType));
    slot->parsed = usable ? 1 : 0;
    slot->isLocked = locked;
    return slot;
}

// Null past the end, which is how the last row of an odd count gets its empty second half.
Territory* itemAt(Array* items, size_t index) {
    return items && index < items->count() ? dynamic_cast<Territory*>(items->objectAtIndex(index)) : nullptr;
}

}  // namespace

// Indexed by the section's own number, not by its table row. The two agree because onTerritoryInfo
// pushes the forts (0) before the resource points (1).
std::vector<int> HVRAllianceTerritoryDlg::territoryOpenVec;

bool HVRAllianceTerritoryDlg::isSectionOpen(int section) {
    return section >= 0 && static_cast<size_t>(section) < territoryOpenVec.size() &&
           territoryOpenVec[static_cast<size_t>(section)] == 1;
}

HVRAllianceTerritoryDlg* HVRAllianceTerritoryDlg::create(int tile, int mode) {
    auto* dialog = new (std::nothrow) HVRAllianceTerritoryDlg(tile, mode);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRAllianceTerritoryDlg::~HVRAllianceTerritoryDlg() {
    // The table can outlive the dialog if something else still holds it, and must not then ask a
    // destroyed data source for cells.
    if (m_tableView) m_tableView->setDataSource(nullptr);
    releaseSheet();
}

void HVRAllianceTerritoryDlg::releaseSheet() {
    // Both cleanup and the destructor come here. The flag pairs one release with the one load in
    // init, whichever runs first, and makes a dialog that never loaded the sheet release nothing.
    if (!m_sheetHeld) return;
    m_sheetHeld = false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

void HVRAllianceTerritoryDlg::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    releaseSheet();
    HVRBaseDialog::cleanup();
}

bool HVRAllianceTerritoryDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // Set before the layout is loaded, so that a failed layout, which leaves init early, still has
    // its sheet released by the destructor.
    m_sheetHeld = true;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    m_fortressSlots = 0;
    m_sections.clear();
    territoryOpenVec.clear();
    // The three arrays are used without null checks from onEnter onwards, so they have to exist
    // before init succeeds.
    m_fortresses = Array::create();
    m_resources = Array::create();
    m_shownItems = Array::create();
    // The extra screen height is cut to whole points, so 123.7 becomes 123.
    const float extend = static_cast<float>(static_cast<int>(getExtendHeight()));
    if (m_infoList) {
        // Moving the list down by the same amount it grows keeps the top edge of a bottom-anchored
        // node where the layout put it.
        m_infoList->setPositionY(m_infoList->getPositionY() - extend);
        const Size box = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(box.width, box.height + extend));
    }
    if (m_bgNode) m_bgNode->setPositionY(m_bgNode->getPositionY() - extend);
    addBackground();
    // Comes after the resize, so that the table is made from the list node's final height.
    m_tableView = createVerticalListIn(m_infoList.get(), this, this, 1);
    if (m_titleTxt) m_titleTxt->setString(H::text("115301"));
    return true;
}

void HVRAllianceTerritoryDlg::addBackground() {
    if (!m_bgNode) return;
    Sprite* first = HVRLoadSprite::createSprite("technology_09.png");
    if (!first || !first->getTexture()) return;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(first->getTexture(), 29);
    if (!batch) return;
    // The pictures are stacked until one starts at or above this line. With a window 1136 high the
    // line is 1057; pictures 100 high then start at 0, 100 and so on up to 1000, eleven in all.
    const float top = Director::getInstance()->getWinSize().height - 79;
    const float height = first->getContentSize().height;
    // The first picture is placed outside the loop because its texture is needed to create the
    // batch; the others use the same picture, as a batch draws from a single texture.
    first->setAnchorPoint(Vec2(0, 0));
    first->setPosition(Vec2(0, 0));
    batch->addChild(first);
    // A picture under one point high would never reach the top.
    for (float y = height; height >= 1 && y < top; y += height) {
        Sprite* tile = HVRLoadSprite::createSprite("technology_09.png");
        if (!tile) break;
        tile->setAnchorPoint(Vec2(0, 0));
        tile->setPosition(Vec2(0, y));
        batch->addChild(tile);
    }
    m_bgNode->addChild(batch);
}

void HVRAllianceTerritoryDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(1);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->postNotification(notice::kBackButtonNormal);
    // Asks only while nothing is shown, so coming back to a list that still shows records sends no
    // second request. A player without an alliance gets no request and no loading picture.
    if (m_shownItems->count() == 0 && HVRGlobalData::shared()->playerInfo.isInAlliance()) {
        auto* command = new AllianceTerritoryShowCommand();
        command->setClaimFlag(true);
        command->setSuccessCallback(m_alive.callback(&HVRAllianceTerritoryDlg::onTerritoryInfo));
        command->setFailCallback(m_alive.callback(&HVRAllianceTerritoryDlg::onTerritoryFailed));
        command->sendAndRelease();
        addLoadingAni();
    }
    // Paired with the removal in onExit, so section taps reach the dialog only while it is on
    // stage.
    centre->addObserver(this, &HVRAllianceTerritoryDlg::onSectionClick, notice::kTerritoryInfoCellClick);
}

void HVRAllianceTerritoryDlg::onExit() {
    // The open list is static and would otherwise carry this dialog's state into the next one.
    territoryOpenVec.clear();
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kTerritoryInfoCellClick);
    HVRBaseDialog::onExit();
}

void HVRAllianceTerritoryDlg::addLoadingAni() { HVRAllianceWarDlg::showLoadingSprite(m_loading, m_infoList.get()); }

void HVRAllianceTerritoryDlg::removeLoadingAni() { HVRAllianceWarDlg::hideLoadingSprite(m_loading.get()); }

// The sections stay as they were, which is empty after a first request. As the shown items are
// empty too, entering again repeats the request.
void HVRAllianceTerritoryDlg::onTerritoryFailed(Ref*) { removeLoadingAni(); }

// Rebuilds everything from the answer. All three arrays are emptied before it is read, so records
// of an earlier answer never mix with the new ones.
void HVRAllianceTerritoryDlg::onTerritoryInfo(Ref* object) {
    m_fortressReady = false;
    m_fortresses->removeAllObjects();
    m_resources->removeAllObjects();
    m_shownItems->removeAllObjects();
    removeLoadingAni();
    auto* result = dynamic_cast<NetResult*>(object);
    auto* params = result ? dynamic_cast<Dictionary*>(result->getData()) : nullptr;

    // The loop below creates one record per missing slot, so the bound also limits how many are
    // made: a "num" of 250 counts as 100.
    m_fortressSlots = std::clamp(R::getInt(params, "num"), 0, kMaxFortSlots);
    std::vector<HVRSafeObject<Territory>> points;
    if (auto* list = params ? dynamic_cast<Array*>(params->objectForKey("territory")) : nullptr) {
        for (Ref* element : *list) {
            auto* d = dynamic_cast<Dictionary*>(element);
            if (!d) continue;
            Territory* record = Territory::create();
            if (!record) continue;
            record->parseInfo(d);
            if (record->type == Territory::kTypeTower) {
                m_fortresses->addObject(record);
                // One fort with a state above 1 is enough. The flag later decides whether unplaced
                // resource points are usable and which tip their section shows.
                if (record->stat > 1) m_fortressReady = true;
            } else if (record->type == Territory::kTypeResource && record->resType >= 0 && record->resType <= 3) {
                points.emplace_back(record);
            }
            // Other types, and resource points of no known kind, are not listed.
        }
    }
    m_sections.clear();
    territoryOpenVec.clear();
    // Each section number is pushed together with its open state, and the forts go first, so that
    // a section's number is also its index in the open list.
    m_sections.push_back(kFortSection);
    territoryOpenVec.push_back(1);

    const int held = static_cast<int>(m_fortresses->count());
    // Fills up to the slot count with locked records numbered on from the forts held: with 2 forts
    // and 5 slots it adds numbers 3, 4 and 5. With as many forts as slots, or more, nothing is
    // added.
    for (int k = held + 1; k <= m_fortressSlots; ++k) {
        Territory* slot = Territory::create();
        if (!slot) continue;
        slot->type = Territory::kTypeTower;
        slot->pointId = -1;
        slot->parsed = 0;
        slot->isLocked = true;
        slot->count = k;
        slot->name = H::text("115312", {std::to_string(k)});
        m_fortresses->addObject(slot);
    }

    // The resource section starts closed; without this switch value the table has the fort section
    // alone.
    if (HVRGlobalData::shared()->territoryResourceSwitch == 2) {
        m_sections.push_back(kResourceSection);
        territoryOpenVec.push_back(0);
        fillResourceSection(points);
    }
    // The forts are the section opened above, so their records have to be the shown ones before
    // the reload.
    showItems(m_fortresses.get());
    if (m_tableView) m_tableView->reloadData();
}

// Two or more records are listed as they came, in the server's order and without added slots. With
// fewer, the section is completed to four entries in the fixed order of kinds.
void HVRAllianceTerritoryDlg::fillResourceSection(const std::vector<HVRSafeObject<Territory>>& fromServer) {
    m_resources->removeAllObjects();
    if (fromServer.size() >= 2) {
        for (const auto& record : fromServer) m_resources->addObject(record.get());
        return;
    }
    for (int kind : kResourceOrder) {
        if (fromServer.size() == 1 && fromServer.front()->resType == kind) {
            m_resources->addObject(fromServer.front().get());
            continue;
        }
        // With no resource point placed, the four slots are unlocked and usable once a fort is
        // ready. With one placed, the other three are locked: a single wood point gives food
        // locked, wood as sent, iron and stone locked.
        const bool none = fromServer.empty();
        if (Territory* slot = resourceSlot(kind, none && m_fortressReady, !none)) m_resources->addObject(slot);
    }
}

// Copies the references into a separate array, so emptying the shown items leaves the section's
// own array intact. Never pass the shown items themselves, as they are emptied first.
void HVRAllianceTerritoryDlg::showItems(Array* items) {
    m_shownItems->removeAllObjects();
    if (!items) return;
    for (Ref* item : *items) m_shownItems->addObject(item);
}

// The array stays owned by the dialog. An unknown section gives null, which showItems and the
// height calculation both accept.
Array* HVRAllianceTerritoryDlg::itemsOf(int section) const {
    if (section == kFortSection) return m_fortresses.get();
    if (section == kResourceSection) return m_resources.get();
    return nullptr;
}

void HVRAllianceTerritoryDlg::onSectionClick(Ref* object) {
    auto* section = dynamic_cast<Integer*>(object);
    // A notice without an Integer counts as -1, the value for a closed section, and empties the
    // shown items. Other unknown numbers leave them alone, but the table still reloads.
    const int value = section ? section->getValue() : -1;
    if (value == kFortSection || value == kResourceSection) showItems(itemsOf(value));
    else if (value == -1) showItems(nullptr);
    if (m_tableView) m_tableView->reloadData();
}

ssize_t HVRAllianceTerritoryDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_sections.size()); }

Size HVRAllianceTerritoryDlg::cellSizeForTable(TableView*) { return Size(kRowWidth, kClosedHeight); }

Size HVRAllianceTerritoryDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_sections.size()) return Size(0, 0);
    const int section = m_sections[static_cast<size_t>(index)];
    if (!isSectionOpen(section)) return Size(kRowWidth, kClosedHeight);
    // Sized for what the section lists: more forts than "num" still fit.
    Array* items = itemsOf(section);
    const int slots = section == kFortSection ? m_fortressSlots : kResourceSlots;
    const int n = std::max(slots, items ? static_cast<int>(items->count()) : 0);
    // Counts the rows after the first, whose height is already in the base: 1 or 2 buildings give
    // 580, 3 or 4 give 580 + 420 = 1000, and 5 give 1420.
    const int rows = n > 0 ? (n - 1) / 2 : 0;
    return Size(kRowWidth, rows * kRowStep + kOpenBase);
}

TableViewCell* HVRAllianceTerritoryDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_sections.size()) return nullptr;
    const int section = m_sections[static_cast<size_t>(index)];
    const int open = isSectionOpen(section) ? 1 : 0;
    // The fort tip depends on how the dialog was opened, the resource tip on whether a fort is
    // ready.
    const bool tipFlag = section == kFortSection ? m_flag : m_fortressReady;
    auto* cell = dynamic_cast<HVRAllianceTerritoryInfoCell*>(table->dequeueCell());
    if (cell) {
        // The flag goes in first because setData reads it to choose the tip text.
        cell->setTipFlag(tipFlag);
        cell->setData(section, open);
    } else {
        cell = HVRAllianceTerritoryInfoCell::create(section, open, tipFlag);
    }
    // A closed section is its header alone. The shown items belong to the one open section, so
    // they must not be bound to any other cell.
    if (!cell || !open) return cell;
    // Two buildings to a row; an empty section has no row.
    const int n = static_cast<int>(m_shownItems->count());
    // Five items give rows 0, 1 and 2, the last with item 4 and a null partner.
    for (int i = 0; 2 * i < n; ++i) {
        Territory* first = itemAt(m_shownItems.get(), static_cast<size_t>(2 * i));
        if (!first) continue;
        // Both items of a row come from the same section, so the first one's type stands for the
        // pair.
        cell->bind(n, i, m_tile, first, itemAt(m_shownItems.get(), static_cast<size_t>(2 * i + 1)), first->type);
    }
    return cell;
}

void HVRAllianceTerritoryDlg::onTipBtnClick(Ref*, Control::EventType) { HVRCommonUtils::showHelpShiftFAQ("45203"); }

SelectorResolver::MenuItemHandler HVRAllianceTerritoryDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceTerritoryDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                        const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
    return {};
}

// A node the layout lacks leaves its member null, which is why the other methods test these
// members before use.
bool HVRAllianceTerritoryDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleTxt", HVRLabel*, m_titleTxt);
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_bgNode", Node*, m_bgNode);
    HVR_BIND_MEMBER("m_tipBtn", ControlButton*, m_tipBtn);
    return false;
}
