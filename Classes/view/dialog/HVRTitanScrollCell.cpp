/*
 * Fills one shop row from the item's database properties and carries a purchase from button to
 * reply. create and the recycling setData both go through fill, which replaces the previous good's
 * data. onBuyBtnClick sends the command and notes the good in m_buying; onBuySuccess compares that
 * with the good now shown before it changes the row. Bought counts are not kept here but read from
 * the controller each time, so its lists must hold a good before it can be bought.
 */
#include "view/dialog/HVRTitanScrollCell.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "command/TitanCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRItemIcons.h"
#include "model/HVRRecordHelpers.h"
#include "scene/Titan/HVRTitanController.h"
#include "view/dialog/HVRTitanScrollDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

HVRTitanController* titan() { return HVRTitanController::getInstance(); }

void hint(const char* key) { HVRCommonUtils::flyHint("", "", H::text(key), 0); }

std::string property(const std::string& id, const char* name) { return HVRCommonUtils::getPropById(id, name); }

// The text of a key named by a property; empty for no key.
std::string textOf(const std::string& key) { return key.empty() ? std::string() : H::text(key); }

}  // namespace

HVRTitanScrollCell* HVRTitanScrollCell::create(const std::string& itemId) {
    auto* cell = new (std::nothrow) HVRTitanScrollCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(itemId));
}

HVRTitanScrollCell::~HVRTitanScrollCell() = default;

bool HVRTitanScrollCell::init(const std::string& itemId) {
    if (!TableViewCell::init()) return false;
    // The result is not checked; fill and the title code test each control, so a row without its
    // layout still exists, only blank.
    CCBLoadFile(kLayout, this, this);
    fill(itemId);
    if (m_buy_btn) HVRCommonUtils::setButtonTitle(m_buy_btn.get(), H::text("108591"));
    return true;
}

void HVRTitanScrollCell::setData(const std::string& itemId) {
    fill(itemId);
    if (m_buy_btn) HVRCommonUtils::setButtonTitle(m_buy_btn.get(), H::text("70000003"));
}

void HVRTitanScrollCell::fill(const std::string& itemId) {
    m_itemId = itemId;
    m_price = H::parseInt(property(itemId, "num"));
    const std::string condition = property(itemId, "condition");
    m_buyLimit = H::parseInt(condition);
    // An item of "1001;5" gives goods id 1001 and count 5; "1001" alone splits into one part, so
    // the id stays empty and canBeBought is false.
    const std::vector<std::string> goods = H::split(property(itemId, "item"), ";");
    m_goodsId = goods.size() == 2 ? goods[0] : std::string();
    m_goodsCount = goods.size() == 2 ? H::parseInt(goods[1]) : 0;
    // This depends on the goods id alone; a sold-out good keeps a live button and is turned down
    // in onBuyBtnClick.
    if (m_buy_btn) m_buy_btn->setEnabled(canBeBought());
    if (m_name_label) m_name_label->setString(m_goodsId.empty() ? std::string() : textOf(property(m_goodsId, "name")));
    if (m_limit_label) m_limit_label->setString(H::text("70000002"));
    char counts[64];
    // The limit is printed as the raw property text, the left part as a number: a limit of 10 with
    // 3 bought reads "7/10". A longer text is cut to fit the buffer.
    std::snprintf(counts, sizeof counts, "%d/%s", getCanBuyNum(), condition.c_str());
    if (m_num_label) m_num_label->setString(counts);
    if (m_price_label) m_price_label->setString(property(itemId, "num"));
    if (m_desc_label)
        m_desc_label->setString(m_goodsId.empty() ? std::string() : textOf(property(m_goodsId, "description")));
    if (m_icon_node) {
        // A recycled row still holds the last good's icon, so it is cleared even when the new good
        // has none.
        m_icon_node->removeAllChildrenWithCleanup(true);
        if (!m_goodsId.empty())
            HVRCommonUtils::createGoodsIcon(H::parseInt(m_goodsId), m_icon_node.get(), Size(kIconSide, kIconSide),
                                          nullptr, nullptr, nullptr);
    }
}

// Matches the controller's two parallel lists by position: the good's place in the ids is its
// place in the counts.
int HVRTitanScrollCell::boughtCount() const {
    const std::vector<std::string> ids = titan()->getScrollItemId();
    const std::vector<int> counts = titan()->getScrollItemNum();
    auto found = std::find(ids.begin(), ids.end(), m_itemId);
    // The lists may differ in length; an id beyond the counts is treated like an unknown one.
    if (found == ids.end() || static_cast<size_t>(found - ids.begin()) >= counts.size()) return -1;
    return counts[static_cast<size_t>(found - ids.begin())];
}

int HVRTitanScrollCell::getCanBuyNum() const {
    const int bought = boughtCount();
    if (bought < 0) return 0;
    // With a limit of 5, 2 bought leaves 3, and 7 bought leaves 0 rather than -2.
    return std::max(0, m_buyLimit - std::max(0, bought));
}

void HVRTitanScrollCell::onBuyBtnClick(Ref*, Control::EventType) {
    if (!canBeBought()) return;
    // The scrolls are checked first, so a sold-out good that is also too dear gives this hint. A
    // price equal to the scrolls passes.
    if (static_cast<double>(m_price) > titan()->getScrollNum()) {
        hint("70000001");
    } else if (getCanBuyNum() > 0) {
        HVRGameController::getInstance()->showWaitInterface();
        // Noted before sending, since the row may show another good by the time the reply comes.
        m_buying = m_itemId;
        auto* command = new HVRTitanExchangeCommand(m_itemId);
        command->setSuccessCallback(CallFuncO::create(this, &HVRTitanScrollCell::onBuySuccess, nullptr));
        command->sendAndRelease();
    } else {
        hint("70000009");
    }
}

void HVRTitanScrollCell::onBuySuccess(Ref*) {
    // The command's reply has counted the purchase and settled the scrolls in the controller; the
    // wait mark goes whatever the screen, the row and the shop change only while shown.
    HVRGameController::getInstance()->removeWaitInterface();
    const std::string bought = m_buying;
    m_buying.clear();
    if (!isRunning() || bought != m_itemId) return;
    hint("70000008");
    if (m_dialog) m_dialog->refreshView();
    const int count = boughtCount();
    // A count above the limit is written back as the limit: with a limit of 5, 7 becomes 5.
    if (count >= 0) titan()->updateScrollItemNum(m_itemId, std::min(m_buyLimit, count));
    char counts[64];
    std::snprintf(counts, sizeof counts, "%d/%d", getCanBuyNum(), m_buyLimit);
    if (m_num_label) m_num_label->setString(counts);
}

SelectorResolver::MenuItemHandler HVRTitanScrollCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRTitanScrollCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onBuyBtnClick", onBuyBtnClick);
    return {};
}

bool HVRTitanScrollCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_buy_btn", ControlButton*, m_buy_btn);
    HVR_BIND_MEMBER("m_name_label", HVRLabel*, m_name_label);
    HVR_BIND_MEMBER("m_limit_label", HVRLabel*, m_limit_label);
    HVR_BIND_MEMBER("m_num_label", HVRLabel*, m_num_label);
    HVR_BIND_MEMBER("m_price_label", HVRLabel*, m_price_label);
    HVR_BIND_MEMBER("m_desc_label", HVRLabel*, m_desc_label);
    HVR_BIND_MEMBER("m_icon_node", Node*, m_icon_node);
    return false;
}
