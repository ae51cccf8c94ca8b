/*
 * Lets the player pick an item from a horizontal strip and turn four pieces of it into the item
 * whose id is one higher. A selection travels as a kEquipmentSyn notification carrying the strip
 * cell; synStart answers it by filling the places and setting m_selectedId and m_canSynthesise. A
 * button press goes through synthesise, which sends the request and raises m_waiting, and
 * onCreated or onRefused lowers it again. After a success refreshView reloads the strip, and
 * drawing the wanted cell starts the same selection path with the new counts.
 */
#include "view/dialog/equip/HVRMaterialSynthesisDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/HVRBuyMaterialDlg.h"
#include "view/dialog/equip/HVRMaterialSynthesisCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// The kind that selects parts; every other kind is handled as materials.
constexpr int kPart = 9;
constexpr float kPictureSize = 100;
constexpr float kEffectDelay = 0.5f;
// Longer than kEffectDelay, so the effect starts on the product picture about 0.1 s before
// refreshView hides and rebuilds it.
constexpr float kRedrawDelay = 0.6f;

HVRToolController* tools() { return HVRToolController::getInstance(); }

// Clearing the holder first keeps repeated calls from piling up sprites. The background is added
// before the icon so that the icon is drawn on top, and a picture that cannot be created is
// skipped without losing the other.
void putPictures(Node* holder, int itemId, int colour) {
    if (!holder) return;
    holder->removeAllChildren();
    for (const std::string& picture : {HVREquipmentController::getInstance()->getToolEqBgByColor(colour),
                                       HVRCommonUtils::getIcon(std::to_string(itemId))})
        if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(sprite, kPictureSize, true);
            holder->addChild(sprite);
        }
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

std::string numbered(const char* format, int n) { return HVRCommonUtils::format(format, n); }

}  // namespace

HVRMaterialSynthesisDlg* HVRMaterialSynthesisDlg::create(int kind, int itemId) {
    auto* dialog = new (std::nothrow) HVRMaterialSynthesisDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(kind, itemId));
}

HVRMaterialSynthesisDlg::~HVRMaterialSynthesisDlg() {
    if (m_table) {
        // The table is reference counted and may outlive the dialog, so the pointers it calls back
        // through are cleared here.
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool HVRMaterialSynthesisDlg::init(int kind, int itemId) {
    if (!HVRBaseDialog::init()) return false;
    m_kind = kind;
    // Loading the layout passes its named nodes to onAssignCCBMemberVariable, so the code below
    // that uses bound members has to come after it.
    m_layoutRoot = CCBLoadFile(kLayout, this, this);
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    // Keeps the node 55 below the top edge whatever the window height: 905 on a window 960 high.
    if (m_topNode) m_topNode->setPositionY(window.height - 55);
    HVRCommonUtils::setButtonTitle(m_synBtn.get(), H::text("77100015"));
    HVRCommonUtils::setButtonTitle(m_synBtn_all.get(), H::text("77100039"));
    m_selectedId = itemId;
    // Stays fixed for the life of the dialog, while m_selectedId changes with each selection.
    // Setting m_selectedId above enables nothing yet, because m_canSynthesise is still false until
    // synStart has counted the pieces.
    m_openingId = itemId;
    const int series = tools()->getToolInfoById(itemId)->seriesId;
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    if (kind == kPart) {
        m_series = workshop->getPartsList(series);
        HVRCommonUtils::setButtonTitle(m_buyBtn.get(), H::text("77100016"));
    } else {
        m_series = workshop->getMetasList(series);
        HVRCommonUtils::setButtonTitle(m_buyBtn.get(), H::text("77100027"));
    }
    for (auto& frame : m_rectNode) show(frame.get(), false);
    show(m_picNode5.get(), false);
    show(m_lacking_label.get(), false);
    show(m_new_equipment_label.get(), false);
    setButtons(false);
    // Without m_nodeParts there is no strip and m_table stays null, which is why later uses of it
    // are tested.
    if (m_nodeParts) {
        m_table = TableView::create(this, m_nodeParts->getContentSize());
        m_table->setDirection(ScrollView::Direction::HORIZONTAL);
        m_table->setDelegate(this);
        m_table->setTouchPriority(1);
        m_nodeParts->addChild(m_table.get());
    }
    return true;
}

void HVRMaterialSynthesisDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(H::text(m_kind == kPart ? "77100036" : "77100037"));
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The observers go in before reloadData, because drawing the opening item's cell posts
    // kEquipmentSyn and synStart has to be listening by then.
    centre->addObserver(this, &HVRMaterialSynthesisDlg::synStart, notice::kEquipmentSyn, nullptr);
    centre->addObserver(this, &HVRMaterialSynthesisDlg::onCreated, notice::kMateCreateEnd, nullptr);
    centre->addObserver(this, &HVRMaterialSynthesisDlg::onRefused, notice::kMateCreateFailed, nullptr);
    if (!m_table) return;
    m_table->reloadData();
    // The opening item is chosen when its cell is drawn: one past the strip's width is scrolled in.
    auto at = std::find(m_series.begin(), m_series.end(), m_openingId);
    // Right edge of the opening item's cell. The item at index 6 ends at 7 * 105 = 735; in a strip
    // 640 wide the offset becomes 640 - 735 = -95, which puts that edge flush with the strip's
    // right side. An item missing from the series leaves the offset alone.
    const float right = static_cast<float>(at - m_series.begin() + 1) * 105;
    const float width = m_table->getViewSize().width;
    if (at != m_series.end() && right > width) m_table->setContentOffset(Vec2(width - right, 0), false);
}

void HVRMaterialSynthesisDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const char* name : {notice::kEquipmentSyn, notice::kMateCreateEnd, notice::kMateCreateFailed}) centre->removeObserver(this, name);
    // The cell belongs to the strip, so the pointer is not kept while the dialog is off stage.
    m_chosen = nullptr;
    HVRBaseDialog::onExit();
}

// Covers the two synthesis buttons only; the buy button stays usable during a request.
void HVRMaterialSynthesisDlg::setButtons(bool enabled) {
    if (m_synBtn) m_synBtn->setEnabled(enabled);
    if (m_synBtn_all) m_synBtn_all->setEnabled(enabled);
}

// Makes the notified cell the selection and redraws everything that depends on it. An object that
// is not a strip cell is ignored and the old selection stays.
void HVRMaterialSynthesisDlg::synStart(Ref* object) {
    auto* cell = dynamic_cast<HVRMaterialSynthesisCell*>(object);
    if (!cell) return;
    // Both are reset first and set again only when the count allows it, so an item with too few
    // pieces leaves m_selectedId at 0.
    m_selectedId = 0;
    m_canSynthesise = false;
    const int id = cell->getItemID();
    if (m_chosen && m_chosen != cell) m_chosen->setChosen(false);
    setButtons(false);
    cell->setChosen(true);
    m_chosen = cell;
    HVRToolInfo* item = tools()->getToolInfoById(id);
    const int owned = item->getCNT();
    for (int place = 0; place < kPlaces; ++place) {
        const size_t p = static_cast<size_t>(place);
        show(m_rectNode[p].get(), false);
        show(m_picNode[p].get(), false);
        show(m_fitting_label[p].get(), false);
        // With two pieces owned, places 0 and 1 are filled and 2 and 3 stay hidden. With seven
        // owned all four are filled and the surplus is not shown.
        if (place >= owned) continue;
        show(m_rectNode[p].get(), true);
        putPictures(m_picNode[p].get(), id, item->color);
        show(m_picNode[p].get(), true);
        if (m_fitting_label[p]) {
            m_fitting_label[p]->setString(item->getName());
            m_fitting_label[p]->setVisible(true);
        }
    }
    if (owned < kPlaces) {
        if (m_lacking_label) {
            m_lacking_label->setString(H::text("77100038"));
            m_lacking_label->setVisible(true);
        }
    } else {
        show(m_lacking_label.get(), false);
        m_selectedId = id;
        // An item of the top colour can be selected but not combined, since there is no higher
        // colour to make. Colour 5 is the last that passes.
        if (item->color <= kTopColour - 1) {
            m_canSynthesise = true;
            // Another item may be picked while a request is in flight; the buttons then stay off,
            // and m_canSynthesise remembers whether they may come back.
            if (!m_waiting) setButtons(true);
        }
    }
    if (item->color < kTopColour) {
        // Relies on ids within a series being consecutive by colour: the product is id + 1 with
        // colour + 1.
        HVRToolInfo* product = tools()->getToolInfoById(id + 1);
        putPictures(m_picNode5.get(), id + 1, item->color + 1);
        show(m_picNode5.get(), true);
        if (m_new_equipment_label) {
            m_new_equipment_label->setString(product->getName());
            m_new_equipment_label->setVisible(true);
        }
    } else {
        if (m_lacking_label) {
            // Replaces the text set above, so a top-colour item shows this message even when fewer
            // than four pieces are owned.
            m_lacking_label->setString(H::text("77100040"));
            m_lacking_label->setVisible(true);
        }
        show(m_picNode5.get(), false);
        show(m_new_equipment_label.get(), false);
    }
}

// Sends one request at a time. The state is tested here as well as through the buttons, so a
// direct call cannot start a second request or one for an item that cannot be combined.
void HVRMaterialSynthesisDlg::synthesise(bool batch) {
    if (m_selectedId == 0 || !m_canSynthesise || m_waiting) return;
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    const bool sent = m_kind == kPart ? workshop->compoundParts(m_selectedId, batch) : workshop->startMaterialCreate(m_selectedId, batch);
    // Nothing has been changed yet, so a request that was not sent leaves the buttons as they
    // were.
    if (!sent) return;
    // What the hint will say is fixed now: the counts change with the reply.
    m_pendingMade = batch ? tools()->getToolInfoById(m_selectedId)->getCNT() / kPlaces : 1;
    m_pendingProduct = m_selectedId + 1;
    m_waiting = true;
    setButtons(false);
}

void HVRMaterialSynthesisDlg::onSynBtnClick(Ref*, Control::EventType) { synthesise(false); }
void HVRMaterialSynthesisDlg::onSynAllBtnClick(Ref*, Control::EventType) { synthesise(true); }

void HVRMaterialSynthesisDlg::onCreated(Ref*) {
    // Notifications reach every observer, so a result that arrives while this dialog is not
    // waiting is ignored.
    if (!m_waiting) return;
    m_waiting = false;
    // The animation is optional: a layout without an animation manager or without this sequence
    // goes straight on to the hint and redraw.
    if (auto* manager = m_layoutRoot ? dynamic_cast<AnimationManager*>(m_layoutRoot->getUserObject()) : nullptr)
        if (manager->getSequenceId("hecheng") >= 0) manager->runAnimationsForSequenceNamed("hecheng");
    scheduleOnce([this](float) { showEffect(); }, kEffectDelay, "effect");
    HVRCommonUtils::flyHint("", "", H::text("77100065", {tools()->getToolInfoById(m_pendingProduct)->getName(), std::to_string(m_pendingMade)}),
                            0, 2.0f, 0, true);
    scheduleOnce([this](float) { refreshView(); }, kRedrawDelay, "redraw");
}

void HVRMaterialSynthesisDlg::onRefused(Ref*) {
    if (!m_waiting) return;
    m_waiting = false;
    // Not simply true, because the selection may have moved during the wait to an item that cannot
    // be combined.
    setButtons(m_canSynthesise);
}

void HVRMaterialSynthesisDlg::showEffect() {
    if (!m_picNode5) return;
    for (int i = 1; i <= 6; ++i) HVRParticleController::addParticleTo(m_picNode5.get(), numbered("ScienceOut_%d", i));
}

// Blanks the places and the product, then lets the selection path fill them again from the current
// counts.
void HVRMaterialSynthesisDlg::refreshView() {
    m_canSynthesise = false;
    for (int place = 0; place < kPlaces; ++place) {
        const size_t p = static_cast<size_t>(place);
        show(m_rectNode[p].get(), false);
        show(m_picNode[p].get(), false);
        show(m_fitting_label[p].get(), false);
    }
    show(m_picNode5.get(), false);
    show(m_new_equipment_label.get(), false);
    show(m_lacking_label.get(), false);
    if (m_table) m_table->reloadData();
    // Fills the places hidden above when the chosen cell was not redrawn by the reload.
    // tableCellAtIndex drops m_chosen when its cell is reused, so this does not select whatever
    // item that cell shows next.
    if (m_chosen) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kEquipmentSyn, m_chosen);
}

void HVRMaterialSynthesisDlg::openShop() {
    if (HVRBuyMaterialDlg* shop = HVRBuyMaterialDlg::create(m_kind == kPart ? HVRBuyMaterialDlg::kParts : HVRBuyMaterialDlg::kMaterials))
        HVRDialogController::getInstance()->addDialogInView(shop, true);
}

void HVRMaterialSynthesisDlg::onBuyBtnClick(Ref*, Control::EventType) { openShop(); }

void HVRMaterialSynthesisDlg::onPlaceTapped(int place) {
    if (place < 0 || place >= kPlaces) return;
    Node* picture = m_picNode[static_cast<size_t>(place)].get();
    // A hidden picture is the mark of a missing piece, as left by synStart and refreshView, so a
    // filled place does nothing.
    if (picture && !picture->isVisible()) openShop();
}

// Claims the touch so that onTouchEnded is called; where it landed is tested there.
bool HVRMaterialSynthesisDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRMaterialSynthesisDlg::onTouchEnded(Touch* touch, Event*) {
    for (int place = 0; place < kPlaces; ++place)
        if (isTouchInside(m_kuang[static_cast<size_t>(place)].get(), touch)) {
            onPlaceTapped(place);
            return;
        }
}

Size HVRMaterialSynthesisDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    // The 105 here has to match cellSizeForTable and the offset worked out in onEnter.
    return index >= 0 && static_cast<size_t>(index) < m_series.size() ? Size(105, 105) : Size::ZERO;
}

TableViewCell* HVRMaterialSynthesisDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_series.size()) return nullptr;
    const int id = m_series[static_cast<size_t>(index)];
    auto* cell = dynamic_cast<HVRMaterialSynthesisCell*>(table->dequeueCell());
    if (cell) {
        // The reused cell is about to show another item, and synStart must not treat it as the old
        // selection.
        if (cell == m_chosen) m_chosen = nullptr;
        cell->setData(id);
    } else {
        cell = HVRMaterialSynthesisCell::create(id, m_nodeParts.get());
    }
    if (!cell) return nullptr;
    cell->setDataIndex(static_cast<int>(index));
    // After an item with fewer than four pieces was selected m_selectedId is 0, and the opening
    // item is used instead.
    const int wanted = m_selectedId != 0 ? m_selectedId : m_openingId;
    // Drawing the wanted cell is what selects it, so neither onEnter nor refreshView has to look
    // for the cell.
    if (id == wanted) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kEquipmentSyn, cell);
    return cell;
}

SelectorResolver::ControlHandler HVRMaterialSynthesisDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onSynBtnClick", onSynBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onSynAllBtnClick", onSynAllBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onBuyBtnClick", onBuyBtnClick);
    return {};
}

bool HVRMaterialSynthesisDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    HVR_BIND_MEMBER("m_picNode5", Node*, m_picNode5);
    HVR_BIND_MEMBER("m_nodeParts", Node*, m_nodeParts);
    HVR_BIND_MEMBER("m_new_equipment_label", HVRLabel*, m_new_equipment_label);
    HVR_BIND_MEMBER("m_lacking_label", HVRLabel*, m_lacking_label);
    HVR_BIND_MEMBER("m_title", HVRLabel*, m_title);
    HVR_BIND_MEMBER("m_synBtn", ControlButton*, m_synBtn);
    HVR_BIND_MEMBER("m_synBtn_all", ControlButton*, m_synBtn_all);
    HVR_BIND_MEMBER("m_buyBtn", ControlButton*, m_buyBtn);
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    // Layout names count from 1 and the arrays from 0: m_picNode1 goes to index 0 and m_picNode4
    // to index 3. The product's m_picNode5 is therefore bound on its own above.
    for (int i = 0; i < kPlaces; ++i) {
        const size_t p = static_cast<size_t>(i);
        HVR_BIND_MEMBER(numbered("m_rectNode%d", i + 1).c_str(), Node*, m_rectNode[p]);
        HVR_BIND_MEMBER(numbered("m_picNode%d", i + 1).c_str(), Node*, m_picNode[p]);
        HVR_BIND_MEMBER(numbered("m_kuang_%d", i + 1).c_str(), Node*, m_kuang[p]);
        HVR_BIND_MEMBER(numbered("m_fitting_label%d", i + 1).c_str(), HVRLabel*, m_fitting_label[p]);
    }
    return false;
}
