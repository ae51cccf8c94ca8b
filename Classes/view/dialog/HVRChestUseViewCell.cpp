/*
 * Fills one reward row with a picture, a name and a count. Loading the layout in initCell hands
 * its nodes to onAssignCCBMemberVariable, and setData later writes into those that were bound. The
 * reward type decides where the picture comes from. setData may run again on the same row, since
 * it empties the picture holder before drawing.
 */
#include "view/dialog/HVRChestUseViewCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
constexpr int kGoodsPack = 1;  ///< the on-demand pack of the item pictures
}

HVRChestUseViewCell* HVRChestUseViewCell::create() {
    auto* cell = new (std::nothrow) HVRChestUseViewCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell());
}

// A layout that fails to load still yields a cell: the result is true either way, and the null
// checks in setData skip the unbound nodes.
bool HVRChestUseViewCell::initCell() {
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    return true;
}

void HVRChestUseViewCell::addPicture(const std::string& frame, float size) {
    if (!m_nodeChest || frame.empty()) return;
    Sprite* picture = HVRLoadSprite::createSprite(frame, true, kGoodsPack);
    if (!picture) return;
    HVRCommonUtils::setSpriteMaxSize(picture, size, true);
    m_nodeChest->addChild(picture);
}

void HVRChestUseViewCell::setData(int id, const std::string& name, int count, int type) {
    if (m_labDes) m_labDes->setString(name);
    if (m_labCount) m_labCount->setString(" +" + std::to_string(count));
    // Without this a reused row would stack new pictures on those of its previous reward.
    if (m_nodeChest) m_nodeChest->removeAllChildren();
    HVRToolController* tools = HVRToolController::getInstance();
    if (type == kGoods) {
        // An id the controller does not know leaves item null: the colour becomes 0 and the frame
        // comes from getToolBgByColor, while the icon is still looked up by id.
        const HVRToolInfo* item = tools->hasToolInfo(id) ? tools->getToolInfoById(id) : nullptr;
        const int colour = item ? item->color : 0;
        const std::string frame = item && item->type == kGoods
                                      ? HVREquipmentController::getInstance()->getToolEqBgByColor(colour)
                                      : HVRCommonUtils::getToolBgByColor(colour);
        // The frame goes in before the icon, so that the icon is drawn over it.
        addPicture(frame, kIconSize);
        addPicture(HVRCommonUtils::getIcon(std::to_string(id)), kIconSize);
    } else if (type == kHeroEquipment) {
        Dictionary* item = HVRRecordHelpers::dbItem(std::to_string(id));
        const std::string icon = HVRDictReader::getString(item, "icon");
        // Replaces the caller's name, written above, with the database item's own.
        if (m_labDes) m_labDes->setString(HVRRecordHelpers::text(HVRDictReader::getString(item, "name")));
        addPicture(HVRCommonUtils::getToolBgByColor(HVRDictReader::getInt(item, "color")), kEquipmentFrameSize);
        // An empty icon would become ".png", which the empty check in addPicture lets through.
        if (!icon.empty()) addPicture(icon + ".png", kIconSize);
    } else {
        addPicture(HVRCommonUtils::getResourceIconByType(type), kIconSize);
    }
}

SelectorResolver::MenuItemHandler HVRChestUseViewCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChestUseViewCell::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}

bool HVRChestUseViewCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_spr9Bg", Scale9Sprite*, m_spr9Bg);
    HVR_BIND_MEMBER("m_sprChestBg", Sprite*, m_sprChestBg);
    HVR_BIND_MEMBER("m_nodeChest", Node*, m_nodeChest);
    HVR_BIND_MEMBER("m_labCount", Label*, m_labCount);
    HVR_BIND_MEMBER("m_labDes", Label*, m_labDes);
    return false;
}
