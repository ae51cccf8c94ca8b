/*
 * Shows a flag picture chosen by a name and the player's faction, and fails to build when that
 * picture can't be made.
 */
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRGlobalData.h"

using namespace engine;

HVRAllianceFlagParNode* HVRAllianceFlagParNode::create(const std::string& name) {
    auto* node = new (std::nothrow) HVRAllianceFlagParNode();
    if (!node) return nullptr;
    return autoreleasedOrNull(node, node->initWith(name));
}

bool HVRAllianceFlagParNode::initWith(const std::string& name) {
    if (!Layer::init()) return false;
    m_name = name;
    const int faction = HVRGlobalData::shared()->playerInfo.shili;
    Sprite* flag = HVRLoadSprite::createSprite(HVRCommonUtils::getGongHuiFlag(name, faction));
    if (!flag) return false;
    addChild(flag, 0, kFlagTag);
    flag->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The picture is centred on 0,0, but the size counts up and right from there: a picture 100
    // wide spans -50 to 50, the node's box 0 to 100.
    setContentSize(flag->getContentSize());
    setAnchorPoint(Vec2::ZERO);
    return true;
}
