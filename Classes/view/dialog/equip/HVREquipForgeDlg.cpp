/*
 * Runs the forging dialog for one item: it fills up to five material slots from the recipe, shows
 * the chance of each result quality, and starts or speeds up the forging job. init settles the
 * slots first, then shows either the requirement view or the progress view. Choosing a quality
 * passes through setMaterial, which updates the slot and recomputes the chances, while m_lineFlags
 * records which slots are filled and drives both the connecting lines and the particles. The forge
 * button sends the command, whose success callback switches to the progress view; a one-second
 * tick then reads the queue until the job ends and the dialogs close. Grades run from 1 and
 * qualities from 0, so conversions between them appear throughout.
 */
#include "view/dialog/equip/HVREquipForgeDlg.h"

#include <algorithm>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "command/EquipmentCommands.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/equip/HVREquipCombineDlg.h"
#include "view/dialog/equipment/HVREquipMaterialCell.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kFrameMode = 10;
constexpr const char* kTitle = "69700700";
// The same key schedules and unschedules the tick, which is how hideForgeProgress can stop what
// showForgeProgress started.
constexpr const char* kTick = "forge_tick";
// Serves both as the batch's capacity and as the upper limit on background tiles, so the batch
// never has to grow.
constexpr int kBatchCapacity = 29;
constexpr float kChooserScale = 0.6f;
constexpr float kCellStep = 101;
// One x position per slot, indexed by slot minus one: slot 3 puts the arrow at 323.
constexpr float kChooserArrowX[HVREquipForgeDlg::kSlots] = {69, 196, 323, 450, 574};
constexpr float kTipArrowX[HVREquipForgeDlg::kGrades] = {62, 162, 268, 371, 474, 574};
// Five entries are enough for six buttons, because onPinzhiClick returns for the last button
// before it reads this table.
constexpr const char* kTipArgument[5] = {"1", "1", "2", "3", "3"};
// The lines of each slot.
const std::vector<std::vector<int>> kSlotLines = {{1, 8, 10}, {2, 6, 10}, {3}, {4, 7, 10}, {5, 9, 10}};
// The shown resource: the first of wood, food, stone and iron with a cost.
constexpr int kShownOrder[4] = {0, 3, 1, 2};

HVRGlobalData* data() { return HVRGlobalData::shared(); }

// Builds the layout's numbered names, which count from 1: stem "m_line_" with 10 gives
// "m_line_10".
std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

// The material of a base id in a quality: the base without its last digit, then the quality.
std::string qualityId(const std::string& base, int quality) {
    // Base "1203" in quality 4 becomes "1204", so the quality has to be a single digit. An empty
    // base stays empty; otherwise an unused slot would turn into the bare digit "4".
    return base.empty() ? base : base.substr(0, base.size() - 1) + std::to_string(quality);
}

int costOf(const HVREQUMinfo& record, int type) {
    switch (type) {
        case 0: return record.costType0;
        case 1: return record.costType1;
        case 2: return record.costType2;
        case 3: return record.costType3;
    }
    // Any type outside 0 to 3 costs nothing.
    return 0;
}

}  // namespace

HVREquipForgeDlg* HVREquipForgeDlg::create(const std::string& itemId, bool ready, bool forging) {
    auto* dialog = new (std::nothrow) HVREquipForgeDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(itemId, ready, forging));
}

HVREquipForgeDlg::~HVREquipForgeDlg() {
    // Balances the load in init, and only when that load took place.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipForgeDlg::init(const std::string& itemId, bool ready, bool forging) {
    if (!HVRBaseDialog::init()) return false;
    m_itemId = itemId;
    m_record = HVREQUMController::parseEQUMInfoLocal(H::dbItem(itemId));
    if (!m_record) {
        // An empty record stands in when the item has none, so later code can read m_record
        // without a null test. The release comes after the assignment: it gives up the reference
        // that new created and leaves m_record as the holder.
        m_record = new HVREQUMinfo(nullptr, true);
        m_record->release();
    }
    // A recipe holds at most five lines; more are not used.
    const auto& lines = m_record->forging;
    for (int k = 0; k < kSlots; ++k) {
        Slot& slot = m_slots[static_cast<size_t>(k)];
        // One bit per slot, 1, 2, 4, 8 and 16 for slots 1 to 5, so m_lineFlags can hold any
        // combination: slots 1 and 3 filled give 5.
        slot.flag = 1 << k;
        // A line that is absent or has a count of zero leaves the material empty, and an empty
        // material is the mark of an unused slot everywhere below.
        if (static_cast<size_t>(k) < lines.size() && lines[static_cast<size_t>(k)].second > 0) {
            slot.material = std::to_string(lines[static_cast<size_t>(k)].first);
            slot.count = lines[static_cast<size_t>(k)].second;
        }
    }
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;

    // The names are registered before the layout is loaded, because loading calls
    // onAssignCCBMemberVariable, which binds each node through m_ui.
    m_ui.add(Kind::Sprite, {"m_bg", "m_equip_icon", "m_gold_coin", "m_arrow_1", "m_arrow_2", "m_resourceIcon",
                            "m_chuizi_effect", "m_tieqian_effect_1", "m_tieqian_effect_2"});
    m_ui.add(Kind::Label, {"m_name_label", "m_lv_label", "m_time_label", "m_forgeBtn_label", "m_equipTitle_label",
                           "m_equipDes_label", "m_material_label", "m_resource_label", "m_needTime_label",
                           "m_lack_material_label"});
    m_ui.add(Kind::Node, {"m_bottom_node", "m_popTip_1", "m_popTip_bg_1", "m_popTip_2", "m_popTip_bg_2",
                          "m_progress_node", "m_btn_node", "m_requirement_node", "m_pinzhi_node", "m_material_node"});
    m_ui.add(Kind::Button, {"m_forgeBtn"});
    m_ui.add(Kind::Scale9, {"m_progress"});
    m_ui.addNumbered(Kind::Button, "m_pinzhiBtn_", 1, kGrades);
    m_ui.addNumbered(Kind::Sprite, "m_line_", 1, 10);
    m_ui.addNumbered(Kind::Node, "m_cl_bg_", 1, kSlots);
    m_ui.addNumbered(Kind::Label, "m_num_label_", 1, kSlots);
    m_ui.addNumbered(Kind::Sprite, "m_cl_icon_", 1, kSlots);
    m_ui.addNumbered(Kind::Sprite, "m_cl_lock_", 1, kSlots);
    m_ui.addNumbered(Kind::Sprite, "m_cl_pinzhi_", 1, kSlots);
    m_ui.addNumbered(Kind::Sprite, "m_cl_pinzhi_kuang_", 1, kSlots);
    // The dialog passes itself both as selector resolver and as member assigner, then takes on the
    // size of the layout's root.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());

    HVREQUMController* equipment = HVREQUMController::getInstance();
    // Slots count from 1 here and in the layout's names, while m_slots is indexed from 0.
    for (int k = 1; k <= kSlots; ++k) {
        const Slot& slot = getSlot(k);
        const bool used = !slot.material.empty();
        m_ui.setVisible(numbered("m_cl_lock_", k), !used);
        for (const char* stem : {"m_num_label_", "m_cl_icon_", "m_cl_pinzhi_", "m_cl_pinzhi_kuang_"})
            m_ui.setVisible(numbered(stem, k), used);
        if (!used) continue;
        const int best = equipment->getBetterMateralByItemIdAndCount(slot.material, slot.count);
        // -1 means that no quality is held in the required count. The slot then shows grade 1 with
        // "0/n" and its flag stays off, so no line is drawn for it.
        if (best == -1) {
            m_lineFlags &= ~slot.flag;
            setMaterial(slot.material, 1, k, 0);
        } else {
            m_lineFlags |= slot.flag;
            // The quality found counts from 0 and the grade from 1, so quality 2 is stored as
            // grade 3. The required count is passed as the owned one, which makes a filled slot
            // read "4/4" whatever the real stock is.
            setMaterial(slot.material, best + 1, k, slot.count);
        }
    }
    initBg();
    for (const char* name : {"m_bottom_node", "m_lack_material_label"})
        if (Node* node = m_ui.node(name)) node->setPositionY(node->getPositionY() - getExtendHeight());
    if (Sprite* icon = m_ui.sprite("m_equip_icon")) HVRLoadSprite::setTexture(icon, HVRCommonUtils::getIcon(itemId));
    for (const char* name : {"m_arrow_1", "m_arrow_2"})
        if (Node* arrow = m_ui.node(name)) arrow->setPositionY(-3);
    for (int n = 1; n <= 10; ++n) m_ui.setVisible(numbered("m_line_", n), false);
    for (const char* name : {"m_chuizi_effect", "m_tieqian_effect_1", "m_tieqian_effect_2"}) {
        m_ui.setVisible(name, false);
        // Zero opacity lets the first FadeIn in startEffects begin from nothing instead of a fully
        // drawn sprite.
        if (Sprite* sprite = m_ui.sprite(name)) sprite->setOpacity(0);
    }
    m_ui.setText("m_lack_material_label", H::text("ES100001"));
    m_ui.setVisible("m_progress_node", false);
    m_ui.setVisible("m_bottom_node", ready);
    m_ui.setVisible("m_pinzhi_node", ready);
    m_ui.setVisible("m_lack_material_label", !ready);
    if (ready) {
        setRequirement();
        // setMaterial has already done this for each used slot; the call here also covers a recipe
        // without any.
        setChance();
    }
    // A running job takes precedence over the ready flag, so the nodes that were hidden above for
    // a recipe that is not ready are shown again.
    if (forging) {
        m_ui.setVisible("m_bottom_node", true);
        m_ui.setVisible("m_pinzhi_node", true);
        m_ui.setVisible("m_lack_material_label", false);
        showForgeProgress();
    } else {
        hideForgeProgress();
    }
    m_ui.setVisible("m_gold_coin", forging);
    // Comes last because it needs the final m_lineFlags and has to undo the hiding of all lines
    // above.
    showLine();
    return true;
}

// Covers the window's height with copies of the background, stacked downwards from the original's
// position.
void HVREquipForgeDlg::initBg() {
    Sprite* bg = m_ui.sprite("m_bg");
    if (!bg || !bg->getParent() || !bg->getTexture()) return;
    const float height = bg->getContentSize().height;
    // Also keeps the division below from dividing by zero.
    if (height < 1) return;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(bg->getTexture(), kBatchCapacity);
    bg->getParent()->addChild(batch, -1);
    // The extra tile covers the remainder that the cast cuts off: a window 960 high with tiles of
    // 200 gives 4 + 1 = 5 tiles.
    const int count = std::min(kBatchCapacity, static_cast<int>(Director::getInstance()->getWinSize().height / height) + 1);
    for (int i = 0; i < count; ++i) {
        Sprite* piece = Sprite::createWithSpriteFrameName("cwx_bg.png");
        if (!piece) piece = Sprite::createWithTexture(bg->getTexture());
        // Anchored at the top left, so each piece hangs down from its position and the next one
        // starts exactly one height lower.
        piece->setAnchorPoint(Vec2(0, 1));
        piece->setPosition(bg->getPosition() - Vec2(0, height * static_cast<float>(i)));
        batch->addChild(piece);
    }
    bg->setVisible(false);
}

// ---------------------------------------------------------------- slots, chances and lines

void HVREquipForgeDlg::setMaterial(const std::string& material, int grade, int slot, int owned) {
    // Protects the array access below, which uses slot minus one.
    if (slot < 1 || slot > kSlots) return;
    HVREQUMController* equipment = HVREQUMController::getInstance();
    // Without tool info the old pictures stay, but the slot's grade, its count label and the
    // chances are still updated.
    if (const HVRToolInfo* info = equipment->getMateralInfoByItemId(material)) {
        if (Sprite* icon = m_ui.sprite(numbered("m_cl_icon_", slot))) {
            HVRLoadSprite::setTexture(icon, info->icon + ".png");
            icon->setScale(kChooserScale);
        }
        // The two frames count differently: grade 3 uses "dzcl_color_3.png" here, but colour 2 for
        // the border below.
        if (Sprite* frame = m_ui.sprite(numbered("m_cl_pinzhi_", slot)))
            HVRLoadSprite::setTexture(frame, HVRCommonUtils::format("dzcl_color_%d.png", grade));
        if (Sprite* frame = m_ui.sprite(numbered("m_cl_pinzhi_kuang_", slot)))
            HVRLoadSprite::setTexture(frame, equipment->getToolBgByColor(grade - 1));
    }
    // The grade must be stored before setChance runs at the end, since that reads it from m_slots.
    Slot& entry = m_slots[static_cast<size_t>(slot - 1)];
    entry.grade = grade;
    entry.shownOwned = owned;
    if (HVRLabel* label = m_ui.label(numbered("m_num_label_", slot))) {
        label->setString(HVRCommonUtils::format("%d/%d", owned, entry.count));
        // Red marks only an owned count of zero; callers pass either zero or the full required
        // count.
        label->setColor(owned == 0 ? Color3B::RED : Color3B::WHITE);
    }
    setChance();
}

void HVREquipForgeDlg::setChance() {
    std::vector<int> qualities;
    // Each piece of material counts separately: two pieces of grade 3 and one of grade 1 give the
    // list 2, 2, 0. Unused slots add nothing.
    for (const Slot& slot : m_slots)
        if (!slot.material.empty())
            for (int i = 0; i < slot.count; ++i) qualities.push_back(slot.grade - 1);
    m_chances = HVREQUMController::getInstance()->MakeEquipmentPro(qualities);
    // Chances are read from index 0 for button 1, so the result needs an entry for every grade.
    // They are rounded to whole percents for display, so the shown values need not add up to 100.
    for (int n = 1; n <= kGrades; ++n)
        m_ui.setTitle(numbered("m_pinzhiBtn_", n),
                      HVRCommonUtils::format("%.0f%%", static_cast<double>(m_chances[static_cast<size_t>(n - 1)])));
}

void HVREquipForgeDlg::showLine() {
    for (int n = 1; n <= 10; ++n) m_ui.setVisible(numbered("m_line_", n), false);
    if (AnimationManager* manager = getAnimationManager()) manager->runAnimationsForSequenceNamed("line");
    for (int k = 0; k < kSlots; ++k)
        if (m_lineFlags & m_slots[static_cast<size_t>(k)].flag)
            for (int line : kSlotLines[static_cast<size_t>(k)]) m_ui.setVisible(numbered("m_line_", line), true);
}

void HVREquipForgeDlg::setRequirement() {
    const int key = HVRBuildingController::getInstance()->getMaxLvBuildByType(kForgeBuilding, 999);
    auto building = data()->buildings.find(key);
    // para1 is the percentage taken off the time and para2 the one taken off the costs. Without a
    // building both are 0 and the full values apply.
    const double p1 = building == data()->buildings.end() ? 0 : building->second.para1;
    const double p2 = building == data()->buildings.end() ? 0 : building->second.para2;
    // 3600 seconds with para1 at 25 become 2700; fractions of a second are dropped.
    m_forgeSeconds = static_cast<int>(m_record->forgingTime * (1 - p1 / 100));
    m_ui.setText("m_needTime_label", HVRCommonUtils::timeLeftToCountDown(m_forgeSeconds));
    const double factor = 1 - p2 / 100;
    // Every cost counts; the first one of at least 1 is shown.
    m_lackResource = false;
    bool shown = false;
    for (int type : kShownOrder) {
        // The discounted cost is cut to a whole number, so a cost of 1 at half price becomes 0 and
        // is neither checked nor shown.
        const int amount = static_cast<int>(costOf(*m_record, type) * factor);
        const bool lacking = amount > 0 && !HVRCommonUtils::isEnoughResourceByType(type, amount);
        m_lackResource = m_lackResource || lacking;
        // Continues instead of leaving the loop, so that the types after the shown one still reach
        // m_lackResource. The label's colour therefore speaks for the shown type alone.
        if (shown || amount < 1) continue;
        shown = true;
        if (HVRLabel* label = m_ui.label("m_resource_label")) {
            label->setString(HVRCommonUtils::ITOA_K(amount));
            label->setColor(lacking ? Color3B::RED : Color3B::WHITE);
        }
        if (Sprite* icon = m_ui.sprite("m_resourceIcon"))
            HVRLoadSprite::setTexture(icon, HVRCommonUtils::getResourceIconByType(type));
    }
}

// ---------------------------------------------------------------- the chooser and the tips

void HVREquipForgeDlg::openChooser(int slot) {
    // An unused slot has nothing to choose, so the request is dropped before any tip changes.
    if (slot < 1 || slot > kSlots || getSlot(slot).material.empty()) return;
    // Remembered for materialChooseTouched, which is told only the quality that was tapped.
    m_chooserSlot = slot;
    m_ui.setVisible("m_popTip_2", false);
    m_ui.setVisible("m_popTip_1", true);
    if (Node* arrow = m_ui.node("m_arrow_1")) arrow->setPositionX(kChooserArrowX[slot - 1]);
    // The quality buttons stay disabled while the chooser is open; onTouchEnded enables them again
    // when a touch closes it.
    for (int n = 1; n <= kGrades; ++n)
        if (ControlButton* button = m_ui.button(numbered("m_pinzhiBtn_", n))) button->setEnabled(false);
    Node* row = m_ui.node("m_material_node");
    if (!row) return;
    // Drops the cells of the slot opened before, which would otherwise lie under the new ones.
    row->removeAllChildren();
    const std::string& material = getSlot(slot).material;
    HVREQUMController* equipment = HVREQUMController::getInstance();
    if (const HVRToolInfo* info = equipment->getMateralInfoByItemId(material)) m_ui.setText("m_material_label", info->getName());
    // One cell for each quality, including those with no stock, so the player can tap a missing
    // one and be led to combining. Quality 3 sits at x = 303.
    for (int q = 0; q < kGrades; ++q) {
        HVREquipMaterialCell* cell =
            HVREquipMaterialCell::create(material, q, equipment->getCountMateralItemIdAndColor(material, q));
        if (!cell) continue;
        cell->setScale(kChooserScale);
        cell->setPosition(Vec2(kCellStep * static_cast<float>(q), 0));
        row->addChild(cell, 0, q);
    }
}

void HVREquipForgeDlg::materialChooseTouched(int quality) {
    if (quality < 0 || quality >= kGrades) return;
    const Slot& slot = getSlot(m_chooserSlot);
    if (slot.material.empty()) return;
    HVREQUMController* equipment = HVREQUMController::getInstance();
    // With enough stock the quality is taken at once: the flag goes on, and the slot, chances and
    // lines follow. Otherwise the slot stays as it was and a dialog offers to combine the
    // material.
    if (equipment->getCountMateralItemIdAndColor(slot.material, quality) >= slot.count) {
        m_lineFlags |= slot.flag;
        setMaterial(slot.material, quality + 1, m_chooserSlot, slot.count);
        showLine();
        return;
    }
    m_pickedQuality = quality;
    const HVRToolInfo* info = equipment->getMateralInfoByItemId(slot.material);
    const std::string name = HVRCommonUtils::getColorName(quality) + (info ? info->getName() : std::string());
    // Combining starts from the quality below: 3 leads to 2. Quality 0 has nothing below it and
    // stays 0, while 5 goes down two steps to 3.
    const int combineQuality = quality == 0 ? 0 : quality == 5 ? quality - 2 : quality - 1;
    const std::string material = qualityId(slot.material, combineQuality);
    // The callback copies the id and the quality and does not capture this, so it does not depend
    // on the dialog still being there when the player confirms.
    HVRYesNoDlg::showVariableTitle(
        H::text("79300018", {name}),
        [material, combineQuality] {
            if (HVREquipCombineDlg* combine = HVREquipCombineDlg::create(material, combineQuality))
                HVRDialogController::getInstance()->addDialogInView(combine, true);
        },
        H::text("79300019"));
}

void HVREquipForgeDlg::onPinzhiClick(int button) {
    if (button < 1 || button > kGrades) return;
    // The last button has no tip of its own; it shows a passing hint and leaves the open tips
    // alone.
    if (button == kGrades) {
        HVRCommonUtils::flyHint("", "", H::text("32901011"), 0, 3.0f);
        return;
    }
    m_ui.setVisible("m_popTip_1", false);
    m_ui.setVisible("m_popTip_2", true);
    if (Node* arrow = m_ui.node("m_arrow_2")) arrow->setPositionX(kTipArrowX[button - 1]);
    // Buttons count from 1 and colours from 0: button 2 takes colour 1, arrow position 162 and tip
    // argument "1".
    const Color3B colour = HVREQUMController::getInstance()->getColorByType(button - 1);
    for (const char* name : {"m_equipTitle_label", "m_equipDes_label"})
        if (HVRLabel* label = m_ui.label(name)) label->setColor(colour);
    m_ui.setText("m_equipTitle_label",
                 HVRCommonUtils::format("%s Lv%d", H::text(m_record->name).c_str(), m_record->heroLevelLimit));
    m_ui.setText("m_equipDes_label", H::text("79000010", {kTipArgument[button - 1]}));
}

// ---------------------------------------------------------------- forging

bool HVREquipForgeDlg::forgeTimes(int& qid, int& remaining, int& total) {
    // Reads the forge queue afresh on every call. With start 1000, finish 1600 and the time at
    // 1450, the total is 600 and the remaining time 150.
    qid = HVRQueueController::getInstance()->getMinTimeQidByType(kForgeQueueType, "");
    // These values are also what callers see when there is no queue: nothing remaining, and a
    // total that can be divided by.
    remaining = 0;
    total = 1;
    const HVRQueueInfo* queue = HVRQueueController::getInstance()->getQueue(qid);
    if (qid == HVRQueueController::kNoQueue || !queue) return false;
    const double now = data()->getWorldTime();
    double start = queue->startSeconds();
    if (start <= 0) start = now;
    const double end = queue->finishSeconds();
    // At least 1, because the progress bar divides by it.
    total = std::max(1, static_cast<int>(end - start));
    // Turns negative once the finish time has passed, so callers compare with less than 1 and not
    // with 0.
    remaining = static_cast<int>(end - now);
    return true;
}

void HVREquipForgeDlg::speedUp(int qid, int remaining) {
    // The price follows the time still left; if the player's gold does not cover it, the player is
    // sent to the pay tips and the queue is left alone.
    const int gold = HVRCommonUtils::getGoldByTime(remaining);
    if (data()->playerInfo.gold < gold) {
        HVRYesNoDlg::gotoPayTips();
        return;
    }
    HVRQueueController::getInstance()->startCCDQueue(qid, "", false, gold, "", 1, 1);
}

void HVREquipForgeDlg::onForgeBtnClick(Ref*, Control::EventType) {
    int qid = 0, remaining = 0, total = 1;
    const bool running = forgeTimes(qid, remaining, total);
    // One button has two jobs, told apart by the progress node: hidden, it starts forging;
    // visible, it pays to finish the running job.
    if (!m_ui.isVisible("m_progress_node")) {
        if (m_lackResource) {
            HVRCommonUtils::flyHint("", "", H::text("E100002"), 0, 3.0f);
            return;
        }
        // A job is already running although this dialog shows no progress. No second one is
        // started; the player is offered to finish the running one instead, if it has time left.
        if (running) {
            if (remaining > 0)
                HVRYesNoDlg::showTime(H::text("79300017"), [this] { onCostGoldBack(); }, remaining, H::text("104903"));
            return;
        }
        // Every slot's chosen quality must be owned in the required count.
        HVREQUMController* equipment = HVREQUMController::getInstance();
        // Asks for the real stock, since the slot labels do not show it. This also stops slots
        // that init left at grade 1 for want of material, and stock that changed after the choice
        // was made.
        for (const Slot& slot : m_slots)
            if (!slot.material.empty() &&
                (slot.grade < 1 || equipment->getCountMateralItemIdAndColor(slot.material, slot.grade - 1) < slot.count)) {
                HVRCommonUtils::flyHint("", "", H::text("ES100001"), 0, 3.0f);
                return;
            }
        HVRGameController::getInstance()->showWaitInterface();
        // The two arrays run in parallel, so a material and its count share an index, and unused
        // slots are skipped in both. Grade 3 of base "1203" is sent as "1202".
        Array* tools = Array::create();
        Array* counts = Array::create();
        for (const Slot& slot : m_slots) {
            if (slot.material.empty()) continue;
            tools->addObject(String::create(qualityId(slot.material, slot.grade - 1)));
            counts->addObject(String::create(std::to_string(slot.count)));
        }
        auto* command = new HVREQUMForgingCommand(m_itemId, tools, counts);
        // Set before sending, because the command is given up by sendAndRelease and must not be
        // touched afterwards.
        command->setSuccessCallback(CallFuncO::create(this, &HVREquipForgeDlg::showForgeProgress, nullptr));
        command->sendAndRelease();
        return;
    }
    if (running) speedUp(qid, remaining);
}

void HVREquipForgeDlg::onCostGoldBack() {
    int qid = 0, remaining = 0, total = 1;
    // The times are read again because the question may have stood open for a while: the price
    // then fits the time left now, and a job that has ended costs nothing.
    if (!forgeTimes(qid, remaining, total)) return;
    speedUp(qid, remaining);
    HVRDialogController::getInstance()->removeAllDialog();
}

// Reached in two ways: from init when a job is already running, and as the success callback of the
// forging command, for which the wait interface has to be taken down.
void HVREquipForgeDlg::showForgeProgress(Ref*) {
    HVRGameController::getInstance()->removeWaitInterface();
    startEffects();
    schedule([this](float dt) { onOneSecond(dt); }, 1.0f, kTick);
    m_ui.setVisible("m_progress_node", true);
    if (Node* progress = m_ui.node("m_progress")) progress->setScaleX(0);
    m_ui.setVisible("m_requirement_node", false);
    m_ui.setVisible("m_gold_coin", true);
    int qid = 0;
    // If no queue is found, the bar stays empty, and the first tick then treats the job as
    // finished.
    if (!forgeTimes(qid, m_remaining, m_total)) return;
    m_ui.setText("m_time_label", HVRCommonUtils::timeLeftToCountDown(m_remaining));
    m_ui.setText("m_forgeBtn_label", std::to_string(HVRCommonUtils::getGoldByTime(m_remaining)));
    // The bar grows with the time spent: 150 of 600 seconds left gives 1 - 0.25 = 0.75.
    if (Node* progress = m_ui.node("m_progress"))
        progress->setScaleX(1.f - static_cast<float>(m_remaining) / static_cast<float>(m_total));
}

void HVREquipForgeDlg::onOneSecond(float) {
    int qid = 0;
    // The result is not needed: when the queue is gone, remaining is 0 and total 1, which the test
    // below takes as finished. A job that disappears early thus ends the same way as one that runs
    // out.
    forgeTimes(qid, m_remaining, m_total);
    m_ui.setText("m_time_label", HVRCommonUtils::timeLeftToCountDown(m_remaining));
    m_ui.setText("m_forgeBtn_label", std::to_string(HVRCommonUtils::getGoldByTime(m_remaining)));
    Node* progress = m_ui.node("m_progress");
    if (progress) progress->setScaleX(1.f - static_cast<float>(m_remaining) / static_cast<float>(m_total));
    if (m_remaining < 1) {
        if (progress) progress->setScaleX(1);
        // Stops the tick before the dialogs are removed, so it cannot fire again for a finished
        // job.
        hideForgeProgress();
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

// Also sets up the idle view in init, when no tick has been started; unscheduling a key that is
// not in use does nothing. The button gets its title back in place of the gold price.
void HVREquipForgeDlg::hideForgeProgress() {
    unschedule(kTick);
    m_ui.setVisible("m_progress_node", false);
    m_ui.setVisible("m_requirement_node", true);
    m_ui.setText("m_forgeBtn_label", H::text(kTitle));
    m_ui.setVisible("m_gold_coin", false);
}

void HVREquipForgeDlg::startEffects() {
    for (const char* name : {"m_chuizi_effect", "m_tieqian_effect_1", "m_tieqian_effect_2"}) {
        Sprite* sprite = m_ui.sprite(name);
        if (!sprite) continue;
        sprite->setVisible(true);
        // Ends an earlier fade first, so a repeated call does not leave two endless fades working
        // on one sprite.
        sprite->stopAllActions();
        sprite->runAction(RepeatForever::create(Sequence::create(
            {FadeIn::create(1.5f), DelayTime::create(1.5f), FadeOut::create(1.5f)})));
    }
    // The particles are built once. A later call restarts the fades above and leaves the existing
    // particles as they are.
    if (m_effects) return;
    Node* batch = HVRParticleController::createParticleBatch(nullptr);
    if (!batch) batch = Node::create();
    m_effects = batch;
    addChild(batch, 999);
    auto add = [this](const std::string& name, const Vec2& where, bool visible) {
        // An effect that cannot be created is passed over, and the others still appear.
        if (SelfParticle* particle = HVRParticleController::addParticleTo(m_effects.get(), name, where))
            particle->setVisible(visible);
    };
    // Reads m_lineFlags when it is called, so the delayed step below sees the flags as they are at
    // that moment.
    auto on = [this](int slot) { return (m_lineFlags & m_slots[static_cast<size_t>(slot - 1)].flag) != 0; };
    const float xs[kSlots] = {68, 195, 320, 447, 572};
    for (int k = 1; k <= kSlots; ++k) add("hecheng3_5", Vec2(xs[k - 1], 378), on(k));
    // The effect climbs from the slots to the top in steps at 0, 0.5, 1 and 1.5 seconds. The
    // timers hold copies of add and on, because the locals are gone by the time they fire.
    scheduleOnce(
        [add, on](float) {
            add("hecheng3_6", Vec2(123, 439), on(1));
            // The inner joints serve two slots each, so they light up when either one is filled: 1
            // or 2 on the left, 4 or 5 on the right.
            add("hecheng3_6", Vec2(234, 439), on(1) || on(2));
            add("hecheng3_7", Vec2(412, 439), on(4) || on(5));
            add("hecheng3_7", Vec2(525, 439), on(5));
        },
        0.5f, "forge_effect_2");
    scheduleOnce([add](float) { add("hecheng3_5", Vec2(320, 450), true); }, 1.0f, "forge_effect_3");
    scheduleOnce(
        [add](float) {
            add("hecheng3_4", Vec2(320, 560), true);
            for (int n = 1; n <= 3; ++n) add(HVRCommonUtils::format("hecheng3_%d", n), Vec2(320, 640), true);
        },
        1.5f, "forge_effect_4");
}

// ---------------------------------------------------------------- lifecycle and touches

void HVREquipForgeDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRGameUI::getInstance()->showPopupView(kFrameMode);
    setTitleName(H::text(kTitle));
}

void HVREquipForgeDlg::onExit() {
    setTouchEnabled(false);
    // Stops the tick and any effect steps still waiting; their callbacks hold a plain this pointer
    // and must not run after the dialog has left.
    unscheduleAllCallbacks();
    HVRBaseDialog::onExit();
}

// Claims every touch, without which onTouchEnded would not be called.
bool HVREquipForgeDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVREquipForgeDlg::onTouchEnded(Touch* touch, Event*) {
    // While a job is running, slots and tips do not react; only the layout's own buttons do.
    if (m_ui.isVisible("m_progress_node")) return;
    // Slots are tested before the tip. A touch on an unused slot ends here as well, leaving the
    // open tips unchanged.
    for (int k = 1; k <= kSlots; ++k)
        if (isTouchInside(m_ui.node(numbered("m_cl_bg_", k)), touch)) {
            if (!getSlot(k).material.empty()) openChooser(k);
            return;
        }
    // Inside the chooser, a touch on a cell picks its quality, and a touch between the cells is
    // swallowed so that the tip stays open.
    if (m_ui.isVisible("m_popTip_1") && isTouchInside(m_ui.node("m_popTip_bg_1"), touch)) {
        if (Node* row = m_ui.node("m_material_node"))
            for (Node* child : row->getChildren())
                if (auto* cell = dynamic_cast<HVREquipMaterialCell*>(child))
                    if (isTouchInside(cell->getTouchableNode(), touch)) {
                        materialChooseTouched(cell->getQuality());
                        return;
                    }
        return;
    }
    // A touch anywhere else closes both tips and gives back the quality buttons that openChooser
    // disabled.
    m_ui.setVisible("m_popTip_1", false);
    m_ui.setVisible("m_popTip_2", false);
    for (int n = 1; n <= kGrades; ++n)
        if (ControlButton* button = m_ui.button(numbered("m_pinzhiBtn_", n))) button->setEnabled(true);
}

SelectorResolver::ControlHandler HVREquipForgeDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                               const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onForgeBtnClick", onForgeBtnClick);
    const char* names[kGrades] = {"onPinzhiClick_1", "onPinzhiClick_2", "onPinzhiClick_3",
                                  "onPinzhiClick_4", "onPinzhiClick_5", "onPinzhiClick_6"};
    // Six selector names lead to one handler. n is captured by value, so each button keeps its own
    // number: "onPinzhiClick_4" calls onPinzhiClick(4).
    for (int n = 1; n <= kGrades; ++n) {
        hvr_bind::noteRow(names[n - 1]);
        if (selectorName == names[n - 1]) return [this, n](Ref*, Control::EventType) { onPinzhiClick(n); };
    }
    return {};
}

bool HVREquipForgeDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Called while the layout is being loaded; it relies on the names that init registered just
    // before.
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipForgeDlg");
}
