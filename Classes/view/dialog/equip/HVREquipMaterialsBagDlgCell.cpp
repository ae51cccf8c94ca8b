/*
 * Draws one warehouse row of four slots, either as worn or spare pieces or as materials and parts
 * with a description panel that unfolds. The row text is split again at each setData, because the
 * table recycles cells between rows and tabs. Tapping a piece opens its prompt; tapping an item
 * stores its id in HVRToolController and posts kWareroomDes, whereupon the dialog reloads the
 * table and the redrawn cell unfolds itself from that shared id. So a tap may cause this very cell
 * to be refilled or removed before its handler returns.
 */
#include "view/dialog/equip/HVREquipMaterialsBagDlgCell.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRItemIcons.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/HVREquipInfoPromptDlg.h"
#include "view/dialog/equip/HVRMaterialSynthesisDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// Seconds in a day, used to turn remaining time into days.
constexpr int kDay = 86400;
constexpr float kPartIconSize = 34;
constexpr float kGoodsIconSize = 139;
// The use button shows only for items whose colour is below this.
constexpr int kTopColour = 6;

// A format with a single placeholder simply ignores b.
std::string named(const char* format, int a, int b = 0) { return HVRCommonUtils::format(format, a, b); }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

}  // namespace

// The layout is loaded before setData, since drawing fills nodes that the layout has to bind
// first. If the base init fails, neither step runs and the result is null.
HVREquipMaterialsBagDlgCell* HVREquipMaterialsBagDlgCell::create(const std::string& row, Node* listArea, int tab,
                                                                 int siteFilter) {
    auto* cell = new (std::nothrow) HVREquipMaterialsBagDlgCell();
    if (!cell) return nullptr;
    const bool made = cell->CCTableViewTouchIFCell::init();
    if (made) {
        CCBLoadFile(kLayout, cell, cell);
        cell->m_listArea = listArea;
        cell->setData(row, tab, siteFilter);
    }
    return autoreleasedOrNull(cell, made);
}

// Serves both new and recycled cells, so either drawing path must reset what the other may have
// left behind.
void HVREquipMaterialsBagDlgCell::setData(const std::string& row, int tab, int siteFilter) {
    HVRGameController::getInstance()->removeWaitInterface();
    m_row = row;
    m_tab = tab;
    m_siteFilter = siteFilter;
    if (tab == 1)
        initEquip();
    else
        drawItems();
}

void HVREquipMaterialsBagDlgCell::initEquip() {
    m_selected = kNoSlot;
    for (int slot = 0; slot < kSlots; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        // "-1" marks a slot without a piece; tapAt skips such slots.
        m_uuids[s] = "-1";
        m_ids[s] = -1;
        if (m_CardNode[s]) m_CardNode[s]->setVisible(false);
        if (m_picNode[s]) {
            m_picNode[s]->setVisible(true);
            m_picNode[s]->removeAllChildren();
        }
        if (m_newNode[s]) m_newNode[s]->removeAllChildren();
    }
    const std::vector<std::string> entries = H::splitKeepingEmpty(m_row, ":");
    // Entries past the fourth are ignored, and a shorter last row leaves its remaining slots
    // empty.
    for (size_t s = 0; s < entries.size() && s < static_cast<size_t>(kSlots); ++s)
        if (entries[s] != "-1") m_uuids[s] = entries[s];
    setContentSize(Size(606, 160));
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const int64_t now = HVRGlobalData::shared()->getTimeStamp();
    for (int slot = 0; slot < kSlots; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        const EQUIP_ON_INFO* piece = m_uuids[s] == "-1" ? nullptr : workshop->getEquipmentByUuid(m_uuids[s]);
        const HVREquipmentInfo* definition = piece ? workshop->getEquipmentInfo(piece->equipId) : nullptr;
        // A piece no longer owned is drawn as an empty slot.
        if (!piece || !definition) {
            // The uuid is reset as well as the node hidden, so that a tap cannot open a prompt for
            // this slot.
            m_uuids[s] = "-1";
            if (m_itemNode[s]) m_itemNode[s]->setVisible(false);
            continue;
        }
        if (m_itemNode[s]) m_itemNode[s]->setVisible(true);
        if (m_picNode[s]) {
            if (Sprite* frame = HVRLoadSprite::createSprite(workshop->getToolEqBgByColor(definition->color))) m_picNode[s]->addChild(frame);
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(definition->id)))) m_picNode[s]->addChild(icon);
        }
        if (piece->isEquipped && m_newNode[s])
            if (Sprite* mark = HVRLoadSprite::createSprite("EqNew_green_yes.png")) m_newNode[s]->addChild(mark);
        if (HVRLabel* count = m_numLabel[s].get()) {
            // The same label serves as an item count near the bottom in drawItems, so its height
            // and colour are set on each draw.
            count->setPositionY(120);
            if (definition->isCore == 1 && piece->endTime > now) {
                const int64_t left = piece->endTime - now;
                // Days are rounded up: 90000 seconds left gives (90000 + 86399) / 86400 = 2, and a
                // single second still shows as 1.
                count->setString(H::text("77100041", {std::to_string((left + kDay - 1) / kDay)}));
                count->setColor(Color3B::WHITE);
            } else if (definition->isCore == 1) {
                // A core piece whose end time equals or precedes the current time gets the red
                // text.
                count->setString(H::text("77100042"));
                count->setColor(Color3B::RED);
            } else {
                // Pieces that are not core show their hero level limit instead of a remaining
                // time.
                count->setString(H::text("10000030", {std::to_string(definition->heroLevelLimit)}));
                count->setColor(Color3B::YELLOW);
            }
        }
        for (int part = 0; part < kSlots; ++part) {
            Node* holder = m_card[s][static_cast<size_t>(part)].get();
            if (!holder) continue;
            if (piece->partList.empty()) {
                holder->removeAllChildren();
                continue;
            }
            if (static_cast<size_t>(part) >= piece->partList.size()) continue;
            holder->removeAllChildren();
            if (Sprite* icon = HVRLoadSprite::createSprite(HVRCommonUtils::getIcon(std::to_string(piece->partList[static_cast<size_t>(part)]))))
            {
                HVRCommonUtils::setSpriteMaxSize(icon, kPartIconSize);
                holder->addChild(icon);
            }
        }
    }
    // The cell may have been unfolded while it showed an item, so the panel is closed and the
    // items go back to the bottom.
    if (m_desNode) m_desNode->setVisible(false);
    if (m_itemsNode) m_itemsNode->setPositionY(0);
    if (m_selectSpr) m_selectSpr->setVisible(false);
}

void HVREquipMaterialsBagDlgCell::drawItems() {
    m_selected = kNoSlot;
    for (int slot = 0; slot < kSlots; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        m_ids[s] = -1;
        m_uuids[s] = "-1";
        if (m_CardNode[s]) m_CardNode[s]->setVisible(false);
        if (m_picNode[s]) {
            m_picNode[s]->setVisible(true);
            m_picNode[s]->removeAllChildren();
        }
    }
    const std::vector<std::string> entries = H::splitKeepingEmpty(m_row, ":");
    // Text that is not a decimal number leaves the slot at -1, the mark for an empty slot.
    for (size_t s = 0; s < entries.size() && s < static_cast<size_t>(kSlots); ++s)
        if (HVRDictReader::isDecimalText(entries[s])) m_ids[s] = H::parseInt(entries[s]);
    // The selection is read from the shared controller, not remembered by the cell, so the right
    // row unfolds after a reload or when a different cell takes over the row. Empty slots are
    // excluded from the match.
    const int selectedId = HVRToolController::getInstance()->bagSelectedId;
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_ids[static_cast<size_t>(slot)] != -1 && m_ids[static_cast<size_t>(slot)] == selectedId) m_selected = slot;
    setContentSize(Size(606, m_selected == kNoSlot ? 160 : 360));
    for (int slot = 0; slot < kSlots; ++slot) {
        const size_t s = static_cast<size_t>(slot);
        if (m_ids[s] == -1) {
            if (m_itemNode[s]) m_itemNode[s]->setVisible(false);
            continue;
        }
        if (m_itemNode[s]) m_itemNode[s]->setVisible(true);
        if (m_picNode[s])
            HVRCommonUtils::createGoodsIcon(m_ids[s], m_picNode[s].get(), Size(kGoodsIconSize, kGoodsIconSize), m_numLabel[s].get(),
                                            nullptr, nullptr);
        if (HVRLabel* count = m_numLabel[s].get()) {
            count->setPositionY(14);
            count->setColor(Color3B::WHITE);
        }
    }
    if (m_selected == kNoSlot) {
        if (m_itemsNode) m_itemsNode->setPositionY(0);
        if (m_desNode) m_desNode->setVisible(false);
        if (m_selectSpr) m_selectSpr->setVisible(false);
    } else {
        // No notice is sent here: the dialog would answer it by reloading the table, which would
        // lead back into this drawing.
        showSelect(m_selected, false);
    }
    // Worn marks can remain from a time when this cell showed pieces.
    for (auto& mark : m_newNode)
        if (mark) mark->removeAllChildren();
}

// Opens the description panel under a slot. With notify true it also tells the dialog, which is
// the path for a tap; a redraw passes false. An index outside the four slots is ignored.
void HVREquipMaterialsBagDlgCell::showSelect(int slot, bool notify) {
    if (slot < 0 || slot >= kSlots) return;
    m_selected = slot;
    const int id = m_ids[static_cast<size_t>(slot)];
    HVRToolController* tools = HVRToolController::getInstance();
    // Must be stored before the notice goes out, because the dialog works out the row heights from
    // this id while it reloads.
    tools->bagSelectedId = id;
    m_selectedId = id;
    HVRToolInfo* item = tools->getToolInfoById(id);
    if (m_tab == 2) {
        if (m_nameLabel) m_nameLabel->setString(item->getName());
        if (m_desLabel) {
            m_desLabel->setColor(Color3B(200, 200, 200));
            m_desLabel->setString(H::text(item->des));
        }
        if (m_useBtn) m_useBtn->setVisible(item->color < kTopColour);
    } else if (m_tab == 3) {
        const HVREquipmentPartsInfo* part = HVREquipmentController::getInstance()->getPartInfo(id);
        if (part) {
            std::string shown;
            float value = 0;
            // Fills both variables by reference: a text key for the name and the value to show as
            // a percentage.
            part->getPartDiasValues(shown, value);
            if (!shown.empty()) {
                if (m_nameLabel) m_nameLabel->setString(H::text(shown));
                if (m_desLabel) {
                    m_desLabel->setColor(Color3B::GREEN);
                    // A value of 12.5 is shown as "+ 12.50%".
                    m_desLabel->setString(HVRCommonUtils::format("+ %.2f%%", static_cast<double>(value)));
                }
            }
        }
        // An unknown part hides the button too.
        if (m_useBtn) m_useBtn->setVisible(part && part->color < kTopColour);
    }
    HVRCommonUtils::setButtonTitle(m_useBtn.get(), H::text("77100015"));
    if (m_desNode) m_desNode->setVisible(true);
    if (m_selectSpr) m_selectSpr->setVisible(true);
    // Lifts the four items above the panel; the table gives an unfolded row the same 206 of extra
    // height.
    if (m_itemsNode) m_itemsNode->setPositionY(206);
    // The arrow and the frame step by different widths: for slot 2 the arrow is at 2 * 148 + 93.2
    // = 389.2 and the frame at 2 * 156 + 74 = 386.
    if (m_arrowSpr) m_arrowSpr->setPositionX(static_cast<float>(slot) * 148 + 93.2f);
    if (m_selectSpr) m_selectSpr->setPositionX(static_cast<float>(slot) * 156 + 74);
    setContentSize(Size(606, 360));
    if (m_desLabel) m_desLabel->setDimensions(Size(400, 120));
    if (notify) {
        // Autoreleased: the observers only read it.
        Array* selection = Array::create();
        // The order matters: the dialog reads the row text at index 0, to find the row again, and
        // the slot at index 1.
        selection->addObject(String::create(m_row));
        selection->addObject(Integer::create(slot));
        post(notice::kWareroomDes, selection);
        post(notice::kGuideIndexChange, String::create("GD_first"));
    }
}

// Folds the panel for -1, otherwise opens the given slot unless it is already open. Folding does
// not touch m_selected itself; the redraw that follows the notice clears it, because the shared id
// is 0 by then.
void HVREquipMaterialsBagDlgCell::showDesByIndex(int slot) {
    HVRSoundController::sharedSound()->playEffects("ui_confirm");
    if (slot == -1) {
        HVRToolController::getInstance()->bagSelectedId = 0;
        if (m_desLabel) {
            m_desLabel->setString("");
            m_desLabel->setDimensions(Size(300, 80));
        }
        Array* selection = Array::create();
        selection->addObject(String::create(m_row));
        // A slot of -1 tells the dialog to redraw without scrolling to this row.
        selection->addObject(Integer::create(-1));
        post(notice::kWareroomDes, selection);
        return;
    }
    if (slot != m_selected) showSelect(slot, true);
}

void HVREquipMaterialsBagDlgCell::onClickUseBtnClick(Ref*, Control::EventType) {
    if (m_selected < 0) return;
    // The id and type are taken before the panel is folded, since the reload that folding sets off
    // can refill this cell and clear m_selected.
    const int id = m_ids[static_cast<size_t>(m_selected)];
    const int type = HVRToolController::getInstance()->getToolInfoById(id)->type;
    showDesByIndex(-1);
    // A dialog that could not be created is simply not opened.
    if (HVRMaterialSynthesisDlg* synthesis = HVRMaterialSynthesisDlg::create(type, id))
        HVRDialogController::getInstance()->addDialogInView(synthesis, true);
}

void HVREquipMaterialsBagDlgCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVREquipMaterialsBagDlgCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

bool HVREquipMaterialsBagDlgCell::onTouchBegan(Touch* touch, Event*) {
    // A touch counts only if it begins within the visible list area, so parts of a row that have
    // scrolled beyond its edge do not react.
    m_touching = m_listArea && isTouchInside(m_listArea, touch);
    m_touchStart = touch->getLocation();
    return m_touching;
}

void HVREquipMaterialsBagDlgCell::onTouchEnded(Touch* touch, Event*) {
    if (!m_touching) return;
    m_touching = false;
    const Vec2 end = touch->getLocation();
    // A longer movement along either axis is taken as scrolling the list, not as a tap.
    if (std::fabs(end.x - m_touchStart.x) > kMaxTapMove || std::fabs(end.y - m_touchStart.y) > kMaxTapMove) return;
    tapAt(end);
}

void HVREquipMaterialsBagDlgCell::tapAt(const Vec2& point) {
    // Keeps the cell alive until the end of the tap, because the notice posted below can make the
    // table reload and let go of it.
    HVRSafeObject<HVREquipMaterialsBagDlgCell> keep(this);
    auto inside = [&point](Node* node) { return node && isNodeVisible(node) && isPointInsideNode(node, point); };
    if (m_tab == 1) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const size_t s = static_cast<size_t>(slot);
            if (m_uuids[s] == "-1" || !inside(m_picBG[s].get())) continue;
            // The site filter travels on as the wanted site. Create returns null if the piece is
            // no longer owned, and then nothing opens.
            if (HVREquipInfoPromptDlg* prompt = HVREquipInfoPromptDlg::create(m_uuids[s], m_siteFilter))
                HVRDialogController::getInstance()->addDialog(prompt, false, true);
            return;
        }
        return;
    }
    if (m_selected == kNoSlot) {
        for (int slot = 0; slot < kSlots; ++slot)
            if (m_ids[static_cast<size_t>(slot)] != -1 && inside(m_picBG[static_cast<size_t>(slot)].get())) {
                showDesByIndex(slot);
                return;
            }
        return;
    }
    // With an item open, a tap on the panel's background leaves it open, and any other tap folds
    // it. Tapping another slot in the same row therefore folds first, and a second tap is needed
    // to open that slot.
    if (m_desNode && m_desNode->isVisible() && inside(m_itemBg.get())) return;
    showDesByIndex(-1);
}

SelectorResolver::ControlHandler HVREquipMaterialsBagDlgCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                          const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickUseBtnClick", onClickUseBtnClick);
    return {};
}

bool HVREquipMaterialsBagDlgCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_useBtn", ControlButton*, m_useBtn);
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_desLabel", HVRLabel*, m_desLabel);
    HVR_BIND_MEMBER("m_arrowSpr", Node*, m_arrowSpr);
    HVR_BIND_MEMBER("m_selectSpr", Node*, m_selectSpr);
    HVR_BIND_MEMBER("m_desNode", Node*, m_desNode);
    HVR_BIND_MEMBER("m_itemsNode", Node*, m_itemsNode);
    HVR_BIND_MEMBER("m_itemBg", Node*, m_itemBg);
    // Layout names count from 1 while the arrays count from 0: slot 0 binds m_picNode1, and part 2
    // of slot 1 binds m_card2_3.
    for (int i = 0; i < kSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        HVR_BIND_MEMBER(named("m_picNode%d", i + 1).c_str(), Node*, m_picNode[s]);
        HVR_BIND_MEMBER(named("m_numLabel%d", i + 1).c_str(), HVRLabel*, m_numLabel[s]);
        HVR_BIND_MEMBER(named("m_picBG%d", i + 1).c_str(), Node*, m_picBG[s]);
        HVR_BIND_MEMBER(named("m_itemNode%d", i + 1).c_str(), Node*, m_itemNode[s]);
        HVR_BIND_MEMBER(named("m_newNode%d", i + 1).c_str(), Node*, m_newNode[s]);
        HVR_BIND_MEMBER(named("m_CardNode%d", i + 1).c_str(), Node*, m_CardNode[s]);
        for (int k = 0; k < kSlots; ++k) HVR_BIND_MEMBER(named("m_card%d_%d", i + 1, k + 1).c_str(), Node*, m_card[s][static_cast<size_t>(k)]);
    }
    return false;
}
