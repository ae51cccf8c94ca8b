/*
 * Shows one pending reward record at a time and claims the one on screen. create refuses an empty
 * list, init loads the layout and opens page 0, and the arrows and the claim go through
 * updateInfo, which rereads the controller's list. updateInfo also stores the record's id and a
 * summary text, which onRewardClick uses for the claim, so both must belong to the page shown. The
 * dialog closes itself when a claim leaves nothing pending.
 */
#include "view/dialog/activity/HVRGCMRewardDlg.h"

#include <new>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGCMRdController.h"
#include "model/HVRGCMRewardInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/GCMRewardCell.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

// The resource types of the reward kinds (the reward controller's: money 4, wood 0, iron 2; gold 5).
constexpr int kGoldType = 5;
constexpr int kMoneyType = 4;
constexpr int kWoodType = 0;
constexpr int kIronType = 2;

struct Shown {
    std::string name;
    std::string picture;
};

// The name and picture of an entry's kind; false for a kind the row does not show.
bool shownOf(const std::string& kind, const std::string& id, Shown& shown) {
    // An empty picture means the icon is looked up by type; gold passes its own. The result is
    // true so that a kind's line can return it directly.
    auto resource = [&shown](int type, const std::string& picture) {
        shown.name = HVRCommonUtils::getResourceNameByType(type);
        shown.picture = picture.empty() ? HVRCommonUtils::getResourceIconByType(type) : picture;
        return true;
    };
    if (kind == "gold") return resource(kGoldType, "ui_gold.png");
    if (kind == "money") return resource(kMoneyType, "");
    if (kind == "wood") return resource(kWoodType, "");
    if (kind == "iron") return resource(kIronType, "");
    // The one kind that uses the entry's id; the resource kinds ignore it.
    if (kind == "general") {
        shown.name = HVRCommonUtils::getNameById(id);
        shown.picture = HVRCommonUtils::getGeneralPicById(id);
        return true;
    }
    return false;
}

// A reference to the controller's own list, so each call sees its present state, including changes
// made by a claim.
const std::vector<HVRGCMRewardInfo>& pending() { return HVRGCMRdController::getInstance()->getRewards(); }

}  // namespace

HVRGCMRewardDlg* HVRGCMRewardDlg::create() {
    // Nothing to show without a pending reward.
    if (pending().empty()) return nullptr;
    auto* dialog = new (std::nothrow) HVRGCMRewardDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

bool HVRGCMRewardDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // The button is bound by the layout load above, so its title can be set no earlier.
    if (m_rewardBtn) HVRCommonUtils::setButtonTitle(m_rewardBtn.get(), text("105694"));
    updateInfo(0);
    return true;
}

void HVRGCMRewardDlg::updateInfo(int index) {
    const std::vector<HVRGCMRewardInfo>& rewards = pending();
    const int count = static_cast<int>(rewards.size());
    // Both arrows are switched on first and then off again at the ends. With 3 records, index 2
    // turns the right arrow off; index 3 wraps to page 0 and turns the left one off. With 1
    // record, index 1 wraps to 0 and both are off.
    m_page = index;
    if (m_leftBtn) m_leftBtn->setTouchEnabled(true);
    if (m_rightBtn) m_rightBtn->setTouchEnabled(true);
    if (index >= count) m_page = 0;
    // On the last page (also when a page past the end wrapped to a single record's).
    if (m_page == count - 1 && m_rightBtn) m_rightBtn->setTouchEnabled(false);
    if (m_page < 1) {
        m_page = 0;
        if (m_leftBtn) m_leftBtn->setTouchEnabled(false);
    }
    m_summary.clear();
    if (m_rewardNode) m_rewardNode->removeAllChildren();
    if (count == 0) {
        // Drops the id of the record shown before, so it does not outlive the list.
        m_actId.clear();
        return;
    }
    const HVRGCMRewardInfo& shown = rewards[static_cast<size_t>(m_page)];
    m_actId = shown.actId;
    if (m_rewardTitle) m_rewardTitle->setString(shown.title);
    if (m_rewardContent) m_rewardContent->setString(shown.contents);

    float x = 0;
    for (const std::string& entry : HVRRecordHelpers::split(shown.reward, "|")) {
        // Fields are kind, id and amount. Empty ones are kept so that the amount stays third:
        // "gold,,100" gives "gold", "" and "100". An entry with fewer fields or an unknown kind
        // gets neither a cell nor summary text.
        const std::vector<std::string> fields = HVRRecordHelpers::splitKeepingEmpty(entry, ",");
        Shown kind;
        if (fields.size() < 3 || !shownOf(fields[0], fields[1], kind)) continue;
        m_summary += "  " + kind.name + "+ " + fields[2];
        GCMRewardCell* cell = GCMRewardCell::create(kind.name, kind.picture, fields[2]);
        if (!cell || !m_rewardNode) continue;
        cell->setPosition(Vec2(x, 0));
        m_rewardNode->addChild(cell);
        // Advances just for cells added, so skipped entries leave no gap in the row.
        x += kCellSpacing;
    }
    // Centres the row on x = 0. Three cells stand at 0, 120 and 240 and leave x at 360, so the row
    // moves to (360 - 120) / -2 = -120 and the cells appear at -120, 0 and 120.
    if (m_rewardNode) m_rewardNode->setPositionX((x - kCellSpacing) / -2);
}

void HVRGCMRewardDlg::onCloseView(Ref*, Control::EventType) { HVRDialogController::getInstance()->removeDialog(this, true); }

void HVRGCMRewardDlg::onRewardClick(Ref*, Control::EventType) {
    // The list may have emptied since the page was drawn; then there is nothing to claim.
    if (pending().empty()) {
        HVRDialogController::getInstance()->removeDialog(this, true);
        return;
    }
    // Comes before updateInfo, which replaces the summary with the next record's.
    HVRCommonUtils::flyText(m_summary);
    HVRGCMRdController::getInstance()->sendReward(m_actId);
    // The record that took the claimed one's place, or the first past the end.
    if (!pending().empty()) {
        // If page 1 of 3 records is claimed and removed, page 1 now shows the former page 2. After
        // claiming the last page, index 2 of 2 remaining records wraps to page 0.
        updateInfo(m_page);
        return;
    }
    HVRDialogController::getInstance()->removeDialog(this, true);
}

// The left arrow is off on page 0, so a tap there does not ask for page -1.
void HVRGCMRewardDlg::onLeftBtnClick(Ref*, Control::EventType) { updateInfo(m_page - 1); }

void HVRGCMRewardDlg::onRightBtnClick(Ref*, Control::EventType) { updateInfo(m_page + 1); }

SelectorResolver::MenuItemHandler HVRGCMRewardDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// The strings are the layout's selector names and can differ from the methods: "onCloseClick" runs
// onCloseView.
SelectorResolver::ControlHandler HVRGCMRewardDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseClick", onCloseView);
    HVR_BIND_CONTROL_SELECTOR("onRewardClick", onRewardClick);
    HVR_BIND_CONTROL_SELECTOR("onLeftBtnClick", onLeftBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onRightBtnClick", onRightBtnClick);
    return {};
}

bool HVRGCMRewardDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_rewardBtn", ControlButton*, m_rewardBtn);
    HVR_BIND_MEMBER("m_leftBtn", ControlButton*, m_leftBtn);
    HVR_BIND_MEMBER("m_rightBtn", ControlButton*, m_rightBtn);
    HVR_BIND_MEMBER("m_rewardTitle", HVRLabel*, m_rewardTitle);
    HVR_BIND_MEMBER("m_rewardContent", HVRLabel*, m_rewardContent);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    return false;
}
