/*
 * Fills the titan's skill dialog: a head of damage and light-ball figures, a scrolling list of
 * learnable skills and a description panel that stays hidden until a row asks for it. The ids
 * gathered by initData drive the list, so they must be refreshed before the table is created or
 * reloaded. Rows are made or reused on demand and hold a plain pointer back to the dialog, which
 * the destructor clears through m_rows.
 */
#include "view/dialog/HVRTitanSkillDlg.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/TitanCommands.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "scene/Titan/HVRTitanController.h"
#include "view/dialog/HVRTitanSkillCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

HVRTitanController* titan() { return HVRTitanController::getInstance(); }

constexpr size_t kKeepOffsetFrom = 4;  ///< lists this long keep their scroll offset on a reload

}  // namespace

HVRTitanSkillDlg* HVRTitanSkillDlg::create() {
    auto* dialog = new (std::nothrow) HVRTitanSkillDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRTitanSkillDlg::~HVRTitanSkillDlg() {
    // A row kept alive by a purchase's callback must not call back into a dialog that is gone.
    if (m_rows)
        for (Ref* row : *m_rows)
            if (auto* cell = dynamic_cast<HVRTitanSkillCell*>(row)) cell->setTitanSkillDlg(nullptr);
}

// The order matters: the ids are gathered before createList because the table asks for its row
// count and rows from them, and the purchase baseline is set before any row compares its price
// with it.
bool HVRTitanSkillDlg::init() {
    if (!HVRBaseDialog::init() || !loadLayout(kLayout)) return false;
    const float extend = getExtendHeight();
    // The casts give the braced list one element type, Node*. Each part the layout bound is
    // lowered by the full extend height.
    for (Node* moved : {static_cast<Node*>(m_bottom_node.get()), static_cast<Node*>(m_list_bg.get()), m_listNode.get(),
                        m_des_node.get(), static_cast<Node*>(m_list_head.get())})
        if (moved) moved->setPositionY(moved->getPositionY() - extend);
    initData();
    setTitleName(H::text("70000006"));
    titan()->setPurchaseLightBall(titan()->getLightBallNum());
    showFigures(titan()->getLightBallNum());
    if (m_des_node) m_des_node->setVisible(false);
    createList();
    if (m_list) m_tableView = m_list.get();
    setModelLayerOpacity(0);
    (new HVRTitanOpenSkillCommand())->sendAndRelease();
    return true;
}

void HVRTitanSkillDlg::initData() {
    m_skillIds.clear();
    if (HVRTitanHeroInfo* hero = titan()->getHeroInfo())
        for (const auto& entry : hero->getSkills())
            if (titan()->canLearnSkill(entry.first)) m_skillIds.push_back(entry.first);
}

// The caller chooses the light-ball amount: init passes the number owned, which has just become
// the baseline, while refreshView passes the baseline itself.
void HVRTitanSkillDlg::showFigures(double lightBalls) {
    const std::string dps = HVRTitanController::getNumberDisplay(titan()->getHeroDamage());
    const std::string click = HVRTitanController::getNumberDisplay(titan()->getClickDamage());
    if (m_dps_label) m_dps_label->setString(H::text("70000010", {dps}));
    if (m_click_label) m_click_label->setString(H::text("70000013", {click}));
    if (m_lightball_label) m_lightball_label->setString(HVRTitanController::getNumberDisplay(lightBalls));
}

void HVRTitanSkillDlg::refreshView() {
    // Must come before showFigures, which reads the hero and click damage from the controller.
    titan()->updateAllDamage();
    showFigures(titan()->getPurchaseLightBall());
}

void HVRTitanSkillDlg::refreshSkillList() {
    initData();
    if (!m_list) return;
    // Read before the reload so that it can be put back afterwards without animation. With three
    // skills the list keeps whatever position the reload gives it; with four the old offset
    // returns.
    const Vec2 offset = m_list->getContentOffset();
    m_list->reloadData();
    if (m_skillIds.size() >= kKeepOffsetFrom) m_list->setContentOffset(offset, false);
}

void HVRTitanSkillDlg::showDescription(const std::string& skillId) {
    HVRTitanHeroInfo* hero = titan()->getHeroInfo();
    if (!hero) return;
    auto found = hero->getSkills().find(skillId);
    // An id the hero does not have leaves the panel as it was, text and visibility included.
    if (found == hero->getSkills().end()) return;
    if (m_des_label) m_des_label->setString(found->second->getName() + "\n" + found->second->getDescription());
    if (m_des_node) m_des_node->setVisible(true);
}

void HVRTitanSkillDlg::hideDescription() {
    if (m_des_node) m_des_node->setVisible(false);
}

bool HVRTitanSkillDlg::onTouchBegan(Touch* touch, Event*) { return !inListBg(touch); }

TableViewCell* HVRTitanSkillDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_skillIds.size()) return nullptr;
    const std::string& id = m_skillIds[static_cast<size_t>(index)];
    auto* cell = dynamic_cast<HVRTitanSkillCell*>(table->dequeueCell());
    if (cell) {
        // A reused row gets the dialog before its data, so setData can already reach it; a new row
        // is filled inside create, before the pointer is set.
        cell->setTitanSkillDlg(this);
        cell->setData(id);
    } else {
        cell = HVRTitanSkillCell::create(id);
        if (!cell) return nullptr;
        cell->setTitanSkillDlg(this);
        // Only new rows are entered; a reused one was entered when it was made. The destructor
        // relies on finding them here.
        m_rows->addObject(cell);
        // A new row is filled before it knows the dialog: the skill just learned plays now.
        if (id == m_curSkillId) {
            cell->updateSkillParticle();
            // Cleared so that the effect is not played again when another row is created for the
            // same skill.
            m_curSkillId.clear();
        }
    }
    cell->setIdx(index);
    return cell;
}

ssize_t HVRTitanSkillDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_skillIds.size()); }

bool HVRTitanSkillDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_click_label", HVRLabel*, m_click_label);
    HVR_BIND_MEMBER("m_lightball_label", HVRLabel*, m_lightball_label);
    HVR_BIND_MEMBER("m_tableView", Node*, m_tableView);
    HVR_BIND_MEMBER("m_des_node", Node*, m_des_node);
    HVR_BIND_MEMBER("m_des_label", HVRLabel*, m_des_label);
    // Names not bound above are left to the base list dialog.
    return HVRTitanListDlg::onAssignCCBMemberVariable(target, memberName, node);
}
