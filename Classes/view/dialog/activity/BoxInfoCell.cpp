/*
 * Turns one reward record into a row of picture, name and amount. init loads the layout, which
 * binds the labels and the icon node, and then hands the record to setData; setData can be called
 * again to show another reward. Goods are looked up in the tool controller, other types in the
 * reward controller.
 */
#include "view/dialog/activity/BoxInfoCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

namespace {

constexpr int kGoods = 7;

}  // namespace

BoxInfoCell* BoxInfoCell::create(Dictionary* reward) {
    auto* cell = new (std::nothrow) BoxInfoCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(reward));
}

bool BoxInfoCell::init(Dictionary* reward) {
    if (!CCTableViewTouchIFCell::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(reward);
    return true;
}

// The amount sits in a different place for each kind: {"type": 7, "value": {"id": 5, "num": 3}}
// gives "X3", while a type other than 7 with "value": 3 gives "X3" straight from the value.
void BoxInfoCell::setData(Dictionary* reward) {
    const int type = R::getInt(reward, "type");
    std::string name, picture, amount;
    if (type == kGoods) {
        Dictionary* value = R::findDict(reward, "value");
        const int id = R::getInt(value, "id");
        HVRToolController* tools = HVRToolController::getInstance();
        // Goods without a tool record keep an empty name and picture, but their amount is still
        // shown.
        if (tools->hasToolInfo(id)) {
            const HVRToolInfo* item = tools->getToolInfoById(id);
            name = item->getName();
            picture = item->icon + ".png";
        }
        amount = "X" + CC_CMDITOA(R::getInt(value, "num"));
    } else {
        HVRRewardController* rewards = HVRRewardController::getInstance();
        amount = "X" + CC_CMDITOA(R::getInt(reward, "value"));
        picture = rewards->getPicByType(type, 0);
        name = rewards->getNameByType(type, 0);
    }
    if (m_infoTTF) m_infoTTF->setString(name);
    if (m_numTTF) m_numTTF->setString(amount);
    if (!m_icon) return;
    // Cleared before the check for an empty picture, so a row filled again never keeps the
    // previous reward's icon.
    m_icon->removeAllChildren();
    if (picture.empty()) return;
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        HVRCommonUtils::setSpriteMaxSize(sprite, kPictureSize, false);
        m_icon->addChild(sprite);
    }
}

SelectorResolver::MenuItemHandler BoxInfoCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// The row has no buttons of its own, so no selector gets a handler.
SelectorResolver::ControlHandler BoxInfoCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool BoxInfoCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoTTF", Label*, m_infoTTF);
    HVR_BIND_MEMBER("m_numTTF", Label*, m_numTTF);
    HVR_BIND_MEMBER("m_icon", Node*, m_icon);
    HVR_BIND_MEMBER("m_colorBg", Sprite*, m_colorBg);
    return false;
}
