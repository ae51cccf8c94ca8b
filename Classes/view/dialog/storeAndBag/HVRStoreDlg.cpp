/*
 * Runs a window with three tabs, 0 the mall, 1 the item bag and 2 the equipment bag, and shows one
 * panel at a time. Setup loads the sprite sheets and the layout, makes all three panels and
 * settles the first tab. After that a tab button goes through switchTo, which stores the tab in
 * m_currentType and lets updateInfo move the panels and buttons to match. The dialog holds its own
 * reference to each panel, so a panel that is out of its container stays alive until its tab is
 * opened again.
 */
#include "view/dialog/storeAndBag/HVRStoreDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/storeAndBag/HVREQUMBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreBagPanle.h"
#include "view/dialog/storeAndBag/HVRStoreMallPanle.h"

using namespace engine;

namespace {
constexpr int kStoreSheets[] = {11, 8, 204};
constexpr int kGoodsPack = 1;

// A button keeps one title per state, and the current tab's button sits in the disabled state, so
// the same text goes to all four. A button absent from the layout is skipped.
void titleAllStates(ControlButton* button, const std::string& title) {
    if (!button) return;
    for (Control::State state : {Control::State::NORMAL, Control::State::HIGHLIGHTED, Control::State::DISABLED,
                                 Control::State::SELECTED})
        button->setTitleForState(title, state);
}

// Puts the panel in the container (or takes it out), placed at y -702 of the container.
void showPanel(Node* container, Node* panel, bool shown) {
    if (!container) return;
    container->removeAllChildren();
    if (!shown || !panel) return;
    panel->setPositionY(HVRStoreDlg::kPanelY);
    container->addChild(panel);
}
}  // namespace

// Both settings are stored before initStore runs, because it reads them to pick the first tab and
// the mall's first page.
HVRStoreDlg* HVRStoreDlg::create(int storeType, int resourceFilter) {
    auto* dialog = new (std::nothrow) HVRStoreDlg();
    if (!dialog) return nullptr;
    dialog->m_storeType = storeType;
    dialog->m_resourceFilter = resourceFilter;
    return autoreleasedOrNull(dialog, dialog->initStore());
}

HVRStoreDlg::~HVRStoreDlg() {
    // Still false when the base init failed, so nothing is released that was never loaded.
    if (!m_sheetsKept) return;
    HVRLoadSprite::doResourceByCommonIndex(11, false);
    HVRLoadSprite::releaseDynamicResourceByType(kGoodsPack);
    if (m_storeType == 2) return;
    HVRLoadSprite::doResourceByCommonIndex(8, false);
    HVRLoadSprite::doResourceByCommonIndex(204, false);
}

bool HVRStoreDlg::initStore() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kStoreSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_sheetsKept = true;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    if (m_bg) changeBGHeight(m_bg.get());
    setTitleName(HVRRecordHelpers::text("102160"));
    titleAllStates(m_storeBtn.get(), HVRRecordHelpers::text("104900"));
    titleAllStates(m_bagBtn.get(), HVRRecordHelpers::text("104901"));
    titleAllStates(m_EQUMBtn.get(), HVRRecordHelpers::text("4100101"));
    HVRToolController* tools = HVRToolController::getInstance();
    m_currentType = m_storeType;
    // Out of range means choose by content: -1 with 3 items owned opens tab 1, with none tab 0.
    // m_storeType keeps the -1, so getStoreType and getCurrentTab can differ.
    if (m_currentType < 0 || m_currentType > 2) m_currentType = tools->getTotalCountInBag() > 0 ? 1 : 0;
    // This selection lives in the shared controller and is cleared before the bag panel is made.
    tools->bagSelectedId = 0;
    m_bagPanel = HVRStoreBagPanle::create();
    m_mallPanel = HVRStoreMallPanle::create(m_resourceFilter);
    m_equipmentPanel = HVREQUMBagPanle::create(0, 0, "", nullptr);
    // Called directly, since switchTo would return early for a tab that already equals
    // m_currentType.
    updateInfo();
    return true;
}

void HVRStoreDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (m_currentType == 1) HVRSoundController::sharedSound()->playEffects("ui_openbag");
    else if (m_currentType == 0) HVRSoundController::sharedSound()->playEffects("ui_confirm");
}

void HVRStoreDlg::switchTo(int tab) {
    if (tab == m_currentType) return;
    m_currentType = tab;
    updateInfo();
}

void HVRStoreDlg::onClickStoreBtn(Ref*, int) { switchTo(0); }
void HVRStoreDlg::onClickBagBtn(Ref*, int) { switchTo(1); }
void HVRStoreDlg::onClickEQUMBtn(Ref*, int event) {
    // Stored before switchTo, so it changes even when the equipment tab is already open.
    m_equipmentTab = event;
    switchTo(2);
}

void HVRStoreDlg::updateInfo() {
    // Emptied containers first, so a panel leaves before another enters.
    showPanel(m_mallNode.get(), nullptr, false);
    showPanel(m_bagNode.get(), nullptr, false);
    showPanel(m_EQUMNode.get(), nullptr, false);
    if (m_currentType == 0) showPanel(m_mallNode.get(), m_mallPanel.get(), true);
    if (m_currentType == 1) showPanel(m_bagNode.get(), m_bagPanel.get(), true);
    if (m_currentType == 2) showPanel(m_EQUMNode.get(), m_equipmentPanel.get(), true);
    // The current tab's button is disabled and the other two enabled, so the open tab can't be
    // tapped again.
    for (int tab = 0; tab < 3; ++tab)
        if (ControlButton* button = getTabButton(tab)) button->setEnabled(tab != m_currentType);
}

ControlButton* HVRStoreDlg::getTabButton(int tab) const {
    switch (tab) {
        case 0: return m_storeBtn.get();
        case 1: return m_bagBtn.get();
        case 2: return m_EQUMBtn.get();
        default: return nullptr;
    }
}

// A button centred at world (320, 900) and 200 by 80 in size gives Rect(320, 900, 200, 80), so the
// result does not fit a plain hit test. Without the button the rect is empty.
Rect HVRStoreDlg::getBagTabRect() const {
    if (!m_bagBtn) return Rect();
    const Size size = m_bagBtn->getContentSize();
    const Vec2 centre = m_bagBtn->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    return Rect(centre.x, centre.y, size.width, size.height);
}

Node* HVRStoreDlg::getGuideNode(const std::string& code) const {
    if (code != "GD_first" && code != "GD_use") return nullptr;
    // updateInfo empties m_bagNode on the other tabs, so having a child means that the bag is on
    // show.
    if (!m_bagPanel || !m_bagNode || m_bagNode->getChildrenCount() == 0) return nullptr;
    return m_bagPanel->getGuideNode(code);
}

SelectorResolver::MenuItemHandler HVRStoreDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRStoreDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                            const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    hvr_bind::noteRow("onClickStoreBtn");
    // The button's event type is dropped and 0 is passed on, here and for the other two tabs.
    if (selectorName == "onClickStoreBtn") return [this](Ref* sender, Control::EventType) { onClickStoreBtn(sender, 0); };
    hvr_bind::noteRow("onClickBagBtn");
    if (selectorName == "onClickBagBtn") return [this](Ref* sender, Control::EventType) { onClickBagBtn(sender, 0); };
    hvr_bind::noteRow("onClickEQUMBtn");
    if (selectorName == "onClickEQUMBtn") return [this](Ref* sender, Control::EventType) { onClickEQUMBtn(sender, 0); };
    return {};
}

bool HVRStoreDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_bg", Scale9Sprite*, m_bg);
    HVR_BIND_MEMBER("m_storeBtn", ControlButton*, m_storeBtn);
    HVR_BIND_MEMBER("m_bagBtn", ControlButton*, m_bagBtn);
    HVR_BIND_MEMBER("m_EQUMBtn", ControlButton*, m_EQUMBtn);
    HVR_BIND_MEMBER("m_mallNode", Node*, m_mallNode);
    HVR_BIND_MEMBER("m_bagNode", Node*, m_bagNode);
    HVR_BIND_MEMBER("m_EQUMNode", Node*, m_EQUMNode);
    HVR_BIND_MEMBER("m_bottomNode", Node*, m_bottomNode);
    return false;
}
