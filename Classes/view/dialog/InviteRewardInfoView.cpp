/*
 * Fills a static reward table into the labels of a dialog. init() loads the layout, which passes
 * its nodes to onAssignCCBMemberVariable(), and only then walks kLines and writes one string into
 * each bound label. Touch is on between onEnter() and onExit(); the dialog claims each touch and
 * closes itself through the dialog controller when one ends outside m_touchNode.
 */
#include "view/dialog/InviteRewardInfoView.h"

#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// "100" followed by what text 115169 has after its placeholder.
std::string amountLine() {
    // Splitting at the closing brace leaves the words after the placeholder in the second piece.
    // Were the text "{0} gold", the pieces would be "{0" and " gold" and the result "100 gold". A
    // text without a brace gives one piece, and the size check then leaves plain "100".
    std::vector<std::string> items;
    HVRCommonUtils::splitString(text("115169"), "}", items);
    return "100" + (items.size() > 1 ? items[1] : std::string());
}

// count is appended as a C string, so a row without a suffix needs "" and not null.
struct Line {
    int label;        ///< 1 to 20
    const char* key;  ///< the text key; null for the amount line
    const char* count;  ///< the suffix, empty for none
};

// Each row names its label, so the order of rows is free. From label 5 on they come in pairs, n
// beside n + 8: 5 with 13, 6 with 14, up to 12 with 20.
const Line kLines[] = {
    {1, "105064", ""},       {2, "105065", ""},       {3, "105066", ""},       {4, "105067", ""},
    {5, nullptr, " * 1"},    {13, "104000", " * 2"},  {6, "104054", " * 1"},   {14, "104297", " * 1"},
    {7, nullptr, " * 2"},    {15, "104148", " * 2"},  {8, "104054", " * 1"},   {16, "104297", " * 2"},
    {9, nullptr, " * 3"},    {17, "104148", " * 2"},  {10, "104054", " * 2"},  {18, "104297", " * 3"},
    {11, nullptr, " * 5"},   {19, "104138", " * 2"},  {12, "104054", " * 3"},  {20, "104297", " * 4"},
};

}  // namespace

InviteRewardInfoView* InviteRewardInfoView::create() {
    auto* view = new (std::nothrow) InviteRewardInfoView();
    if (!view) return nullptr;
    return autoreleasedOrNull(view, view->init());
}

bool InviteRewardInfoView::init() {
    if (!HVRBaseDialog::init()) return false;
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    // Built once, because the four rows with a null key share it.
    const std::string amount = amountLine();
    // The row for label 9 has no key and the suffix " * 3", so it shows the amount followed by " *
    // 3". A label the layout did not bind is null and is skipped.
    for (const Line& line : kLines)
        if (HVRLabel* label = getInfoLabel(line.label))
            label->setString((line.key ? text(line.key) : amount) + line.count);
    return true;
}

// Numbers count from 1 and slots from 0: 20 reads slot 19, while 0 and 21 give null. A number in
// range also gives null when its label was not bound.
HVRLabel* InviteRewardInfoView::getInfoLabel(int n) const {
    return n >= 1 && n <= kLabels ? m_infoLabels[static_cast<size_t>(n - 1)].get() : nullptr;
}

void InviteRewardInfoView::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void InviteRewardInfoView::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Claims the touch wherever it starts, so that its end reaches onTouchEnded().
bool InviteRewardInfoView::onTouchBegan(Touch*, Event*) { return true; }

void InviteRewardInfoView::onTouchEnded(Touch* touch, Event*) {
    // Without a bound frame node a touch anywhere closes the dialog, so it cannot get stuck open.
    if (!m_touchNode || !isTouchInside(m_touchNode.get(), touch))
        HVRDialogController::getInstance()->removeDialog(this);
}

SelectorResolver::MenuItemHandler InviteRewardInfoView::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler InviteRewardInfoView::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// Runs while init() loads the layout. The strings must match the names in the layout.
bool InviteRewardInfoView::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoLabel1", HVRLabel*, m_infoLabels[0]);
    HVR_BIND_MEMBER("m_infoLabel2", HVRLabel*, m_infoLabels[1]);
    HVR_BIND_MEMBER("m_infoLabel3", HVRLabel*, m_infoLabels[2]);
    HVR_BIND_MEMBER("m_infoLabel4", HVRLabel*, m_infoLabels[3]);
    HVR_BIND_MEMBER("m_infoLabel5", HVRLabel*, m_infoLabels[4]);
    HVR_BIND_MEMBER("m_infoLabel6", HVRLabel*, m_infoLabels[5]);
    HVR_BIND_MEMBER("m_infoLabel7", HVRLabel*, m_infoLabels[6]);
    HVR_BIND_MEMBER("m_infoLabel8", HVRLabel*, m_infoLabels[7]);
    HVR_BIND_MEMBER("m_infoLabel9", HVRLabel*, m_infoLabels[8]);
    HVR_BIND_MEMBER("m_infoLabel10", HVRLabel*, m_infoLabels[9]);
    HVR_BIND_MEMBER("m_infoLabel11", HVRLabel*, m_infoLabels[10]);
    HVR_BIND_MEMBER("m_infoLabel12", HVRLabel*, m_infoLabels[11]);
    HVR_BIND_MEMBER("m_infoLabel13", HVRLabel*, m_infoLabels[12]);
    HVR_BIND_MEMBER("m_infoLabel14", HVRLabel*, m_infoLabels[13]);
    HVR_BIND_MEMBER("m_infoLabel15", HVRLabel*, m_infoLabels[14]);
    HVR_BIND_MEMBER("m_infoLabel16", HVRLabel*, m_infoLabels[15]);
    HVR_BIND_MEMBER("m_infoLabel17", HVRLabel*, m_infoLabels[16]);
    HVR_BIND_MEMBER("m_infoLabel18", HVRLabel*, m_infoLabels[17]);
    HVR_BIND_MEMBER("m_infoLabel19", HVRLabel*, m_infoLabels[18]);
    HVR_BIND_MEMBER("m_infoLabel20", HVRLabel*, m_infoLabels[19]);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
