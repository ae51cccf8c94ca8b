/*
 * Builds one head slot in a single pass: create() stores the arguments, init() loads the layout,
 * and the layout loader hands the named nodes back through onAssignCCBMemberVariable(). The
 * picture is then put into the bound icon node, and a player's custom picture is requested on top
 * of that if the version calls for one. The frame is chosen separately, by setBg().
 */
#include "view/dialog/alliance/HVRAllianceWarHeadCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;

HVRAllianceWarHeadCell* HVRAllianceWarHeadCell::create(const std::string& picture, int index, const std::string& uid,
                                                       int pictureVersion, int grade) {
    auto* cell = new (std::nothrow) HVRAllianceWarHeadCell();
    if (!cell) return nullptr;
    // The fields must be set before init(), which already draws from the picture, uid and version.
    cell->m_picture = picture;
    cell->m_index = index;
    cell->m_uid = uid;
    cell->m_pictureVersion = pictureVersion;
    cell->m_grade = grade;
    return autoreleasedOrNull(cell, cell->init());
}

bool HVRAllianceWarHeadCell::init() {
    if (!Node::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Without an icon node there is nothing to fill, yet the slot still counts as created and
    // keeps its place in the row.
    if (!m_iconNode) return true;
    m_iconNode->removeAllChildrenWithCleanup(true);
    // The marker name is compared, not drawn: an empty slot adds no sprite here.
    if (m_picture != kEmptySlot) {
        if (Sprite* picture = HVRLoadSprite::createSprite(m_picture)) {
            HVRCommonUtils::setSpriteMaxSize(picture, kPictureSize);
            m_iconNode->addChild(picture);
        }
    }
    if (HVRCommonUtils::isUseCustomPic(m_pictureVersion)) {
        if (HVRHeadImgNode* loader = HVRHeadImgNode::create()) {
            // Beside the icon it fills, so that the two do not hold each other.
            addChild(loader);
            // Kept in a field as well as in the node tree, so the loader stays reachable from the
            // cell.
            m_headImage = loader;
            loader->initHeadImgUrl2(m_iconNode.get(), HVRCommonUtils::getCustomPicUrl(m_uid, m_pictureVersion), 1.0f,
                                    kPictureSize, false, Vec2::ZERO);
        }
    }
    return true;
}

void HVRAllianceWarHeadCell::setBg(int side) {
    if (m_bg) m_bg->setSpriteFrame(side == 2 ? "head_frame_1.png" : "head_frame_2.png");
}

bool HVRAllianceWarHeadCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_bg", Sprite*, m_bg);
    return false;
}
