/*
 * Shows one honour rank per row, with name, badge and required honour looked up by item id. The
 * row index is subtracted from two top ids, one for name and badge and one for the threshold, so
 * both id ranges must run without gaps and in the same order. setData relies on the labels bound
 * during init and can be called again to reuse a row.
 */
#include "view/dialog/rank/HonorListCell.h"

#include <vector>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

HonorListCell* HonorListCell::create(int index) {
    auto* cell = new (std::nothrow) HonorListCell();
    if (!cell) return nullptr;
    if (!cell->init()) {
        // The cell is not yet in the autorelease pool here, so a failed init has to delete it
        // directly.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setData(index);
    return cell;
}

bool HonorListCell::init() {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

void HonorListCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HonorListCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

std::string HonorListCell::rankName(int itemId) {
    std::vector<std::string> keys;
    // A name of "101;102" yields the text of key 101; the keys after the first are ignored.
    HVRCommonUtils::splitString(HVRCommonUtils::getPropById(std::to_string(itemId), "name"), ";", keys);
    if (keys.empty() || keys.front().empty()) return "";
    return HVRRecordHelpers::text(keys.front());
}

void HonorListCell::setData(int index) {
    m_index = index;
    // Row 0 reads item 31000124 and row 13 reads 31000111.
    const int rankItem = kTopRankItem - index;
    if (m_rank) m_rank->setString(rankName(rankItem));
    if (m_numspr) {
        const std::string icon = HVRCommonUtils::getPropById(std::to_string(rankItem), "icon");
        HVRLoadSprite::setTexture(m_numspr.get(), icon + ".png");
    }
    if (m_upneed) {
        // The threshold has its own id range: row 0 reads 3100013 and row 13 reads 3100000.
        const std::string need = HVRCommonUtils::getPropById(std::to_string(kTopThresholdItem - index), "honor_value");
        // The comparison is on the text, so just the exact value "0" is replaced by "<100".
        m_upneed->setString(need == "0" ? std::string("<100") : need);
    }
}

void HonorListCell::refreashData(Ref*) {}

// Refusing the touch here means the row does not handle it any further, so the empty onTouchEnded
// has nothing to do.
bool HonorListCell::onTouchBegan(Touch*, Event*) { return false; }

void HonorListCell::onTouchEnded(Touch*, Event*) {}

SelectorResolver::MenuItemHandler HonorListCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HonorListCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool HonorListCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_rank", HVRLabel*, m_rank);
    HVR_BIND_MEMBER("m_upneed", HVRLabel*, m_upneed);
    HVR_BIND_MEMBER("m_numspr", Sprite*, m_numspr);
    return false;
}
