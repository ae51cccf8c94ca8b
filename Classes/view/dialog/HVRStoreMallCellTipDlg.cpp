/*
 * Turns a pack's contents text into a tip of item pictures, names and counts. The static show
 * method finds the layer and creates the dialog; its init loads the layout, splits the text and
 * adds one reward node per usable entry to the list. Both classes hand themselves to CCBLoadFile
 * as the receiver of the layout's named nodes, so the bound members can be used only after that
 * call, and each is tested for null before use.
 */
#include "view/dialog/HVRStoreMallCellTipDlg.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRSceneController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

// --- one entry ---

HVRStoreMallCellTipReward* HVRStoreMallCellTipReward::create(int kind, int id, int count, int, bool grey) {
    auto* entry = new (std::nothrow) HVRStoreMallCellTipReward();
    if (!entry) return nullptr;
    return autoreleasedOrNull(entry, entry->init(kind, id, count, grey));
}

// Succeeds early for a kind other than kItemKind: the node then holds its numbers but has no
// layout, picture or text. For an item, false is returned only when the base init or the layout
// fails; a missing label or picture just leaves that part out.
bool HVRStoreMallCellTipReward::init(int kind, int id, int count, bool grey) {
    if (!Node::init()) return false;
    m_kind = kind;
    m_id = id;
    m_count = count;
    m_grey = grey;
    if (kind != kItemKind) return true;
    Node* layout = CCBLoadFile(kLayout, this, this);
    if (!layout) return false;
    setContentSize(layout->getContentSize());
    const std::string itemId = std::to_string(id);
    if (m_nameText) m_nameText->setString(HVRCommonUtils::getNameById(itemId));
    if (m_numText) m_numText->setString(std::to_string(count));
    // Stays null when there is no picture node or the sprite cannot be made; the tinting below
    // relies on this.
    Sprite* picture = nullptr;
    if (m_picNode) {
        picture = Sprite::createWithSpriteFrame(HVRLoadSprite::loadResource(HVRCommonUtils::getIcon(itemId)));
        if (picture) {
            picture->setAnchorPoint(Vec2(0.5f, 0.5f));
            m_picNode->addChild(picture);
        }
    }
    // Runs last because the picture has to exist before it can be tinted.
    if (grey) {
        const Color3B tint(90, 85, 81);
        if (picture) picture->setColor(tint);
        if (m_nameText) m_nameText->setColor(tint);
        if (m_numText) m_numText->setColor(tint);
    }
    return true;
}

SelectorResolver::MenuItemHandler HVRStoreMallCellTipReward::onResolveCCBCCMenuItemSelector(Ref*,
                                                                                            const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRStoreMallCellTipReward::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRStoreMallCellTipReward::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_picNode", Node*, m_picNode);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_numText", HVRLabel*, m_numText);
    return false;
}

// --- the tip ---

HVRStoreMallCellTipDlg* HVRStoreMallCellTipDlg::create(const std::string& contents, const std::string& title, float,
                                                       TextHAlignment) {
    auto* tip = new (std::nothrow) HVRStoreMallCellTipDlg();
    if (!tip) return nullptr;
    return autoreleasedOrNull(tip, tip->init(contents, title));
}

HVRStoreMallCellTipDlg* HVRStoreMallCellTipDlg::showOnHintLayer(const std::string& contents, const std::string& title,
                                                                const Vec2& point) {
    // Tested before create, so a refused call builds nothing. Any child on the layer counts, which
    // keeps a second tip from being stacked on the first.
    Layer* layer = HVRSceneController::getInstance()->getCurrentLayerByLevel(kHintLevel);
    if (!layer || layer->getChildrenCount() > 0) return nullptr;
    HVRStoreMallCellTipDlg* tip = create(contents, title);
    if (!tip) return nullptr;
    tip->setPosition(point);
    layer->addChild(tip);
    return tip;
}

bool HVRStoreMallCellTipDlg::init(const std::string& contents, const std::string& title) {
    if (!HVRBaseDialog::init()) return false;
    setModelLayerOpacity(0);
    if (!CCBLoadFile(kLayout, this, this)) return false;
    if (m_titleName) m_titleName->setString(title);
    // Counts the entries placed, not those read, so a skipped entry leaves no gap in the grid.
    int shown = 0;
    for (const std::string& entry : H::split(contents, "|")) {
        int id = 0, count = 0;
        // An entry without an item and a count is left out.
        if (!H::splitPair(entry, ";", id, count) || id <= 0 || count < 0) continue;
        HVRStoreMallCellTipReward* reward =
            HVRStoreMallCellTipReward::create(HVRStoreMallCellTipReward::kItemKind, id, count, 0, false);
        if (!reward) continue;
        // Whole-number division gives the row and the remainder the column. The sixth entry has
        // shown = 5: column 1, row 1, so x = 113.5 and y = -155; the minus sign makes rows go
        // down.
        reward->setPosition((shown % 4) * kColumnWidth, -(shown / 4) * kRowHeight);
        if (m_rewardList) m_rewardList->addChild(reward);
        ++shown;
    }
    return true;
}

// Touches are on only between onEnter and onExit; the two methods undo each other in reverse
// order, with the base class first on entering and last on leaving.
void HVRStoreMallCellTipDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRStoreMallCellTipDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

bool HVRStoreMallCellTipDlg::onTouchBegan(Touch*, Event*) { return true; }

SelectorResolver::MenuItemHandler HVRStoreMallCellTipDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRStoreMallCellTipDlg::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

// The strings must match the node names in the layout; a name not listed here ends in false and
// its node is not kept.
bool HVRStoreMallCellTipDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_rewardList", Node*, m_rewardList);
    HVR_BIND_MEMBER("m_rewardBG", Node*, m_rewardBG);
    HVR_BIND_MEMBER("m_titleName", HVRLabel*, m_titleName);
    return false;
}
