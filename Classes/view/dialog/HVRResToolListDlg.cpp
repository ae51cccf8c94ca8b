/*
 * Does the work that dialogs of this layout share: it connects the layout's nodes and tab buttons,
 * swaps the rows of the list and detaches from the list at the end. The binding methods are called
 * with the names found in the layout, while m_list is expected from a derived dialog and may still
 * be null here.
 */
#include "view/dialog/HVRResToolListDlg.h"

#include <algorithm>
#include <utility>

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

// Another owner may keep the list alive longer than the dialog, so its pointers back to this
// object are cleared. m_list is still valid here, as members are destroyed only after this body.
HVRResToolListDlg::~HVRResToolListDlg() {
    if (!m_list) return;
    m_list->setMultiTableViewDataSource(nullptr);
    m_list->setMultiColTableViewDelegate(nullptr);
}

void HVRResToolListDlg::reloadKeepingOffset(std::vector<int> ids) {
    // The ids must change before reloadData, since the row count the list asks for comes from
    // them. Without a list they are just stored.
    m_itemIds = std::move(ids);
    if (!m_list) return;
    // Read before the reload, which may move the list.
    const Vec2 offset = m_list->getContentOffset();
    m_list->reloadData();
    const Vec2 low = m_list->minContainerOffset();
    const Vec2 high = m_list->maxContainerOffset();
    // With new bounds of -400 to 0, an old y of -900 becomes -400 and one of -100 stays. The upper
    // bound is applied last, so it wins if low is above high.
    m_list->setContentOffset(
        Vec2(std::min(std::max(offset.x, low.x), high.x), std::min(std::max(offset.y, low.y), high.y)), false);
}

// The four handlers are pure virtual, so a tab press runs the derived dialog's version.
SelectorResolver::ControlHandler HVRResToolListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickWoodBtn", onClickWoodBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickStoneBtn", onClickStoneBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickFoodBtn", onClickFoodBtn);
    HVR_BIND_CONTROL_SELECTOR("onClickIronBtn", onClickIronBtn);
    return {};
}

bool HVRResToolListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    HVR_BIND_MEMBER("m_woodBtn", ControlButton*, m_woodBtn);
    HVR_BIND_MEMBER("m_stoneBtn", ControlButton*, m_stoneBtn);
    HVR_BIND_MEMBER("m_foodBtn", ControlButton*, m_foodBtn);
    HVR_BIND_MEMBER("m_ironBtn", ControlButton*, m_ironBtn);
    HVR_BIND_MEMBER("m_woodLabel", HVRLabel*, m_woodLabel);
    HVR_BIND_MEMBER("m_stoneLabel", HVRLabel*, m_stoneLabel);
    HVR_BIND_MEMBER("m_foodLabel", HVRLabel*, m_foodLabel);
    HVR_BIND_MEMBER("m_ironLabel", HVRLabel*, m_ironLabel);
    HVR_BIND_MEMBER("m_woodNode", Node*, m_woodNode);
    HVR_BIND_MEMBER("m_foodNode", Node*, m_foodNode);
    HVR_BIND_MEMBER("m_ironNode", Node*, m_ironNode);
    HVR_BIND_MEMBER("m_stoneNode", Node*, m_stoneNode);
    HVR_BIND_MEMBER("m_itemIcon", Sprite*, m_itemIcon);
    HVR_BIND_MEMBER("m_itemIcon2", Sprite*, m_itemIcon2);
    HVR_BIND_MEMBER("m_resPayNode", Node*, m_resPayNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
