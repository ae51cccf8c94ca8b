/*
 * Builds one worker tile from its layout and fills it from a friend record. create hands back an
 * autoreleased tile, or null when init can't load the layout; loading binds the head and name
 * nodes that setData later fills. Touches are on only between onEnter and onExit.
 */
#include "view/dialog/facebook/FBWorkderCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/LoadWebImg.h"
#include "model/HVRFBFriendInfo.h"

using namespace engine;

FBWorkderCell* FBWorkderCell::create() {
    auto* cell = new (std::nothrow) FBWorkderCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init());
}

FBWorkderCell::~FBWorkderCell() = default;

bool FBWorkderCell::init() {
    if (!CCIFTouchNode::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    return true;
}

void FBWorkderCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
}

void FBWorkderCell::onExit() {
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

// The old picture and name are cleared before anything else, so a tile given a new record, a
// placeholder or null keeps nothing of the last one.
void FBWorkderCell::setData(HVRFBFriendInfo* record, Node* touchArea) {
    m_record = record;
    m_touchArea = touchArea;
    if (m_head) m_head->removeAllChildren();
    setLabelText(m_nameTxt.get(), "");
    if (!record) return;
    if (record->placeholder) {
        if (m_head)
            if (Sprite* plus = HVRLoadSprite::createSprite("icon_facebook_jiahao.png")) m_head->addChild(plus);
        return;
    }
    if (m_head && !record->picture.empty())
        if (LoadWebImg* picture = LoadWebImg::create()) {
            m_head->addChild(picture);
            picture->setLoadURL(record->picture);
        }
    const std::string& name = record->name;
    // "Joanna" has 6 bytes, over the limit of 5, and becomes "Joann..."; "Ann" stays whole.
    setLabelText(m_nameTxt.get(),
                 name.size() <= kNameBytes ? name : HVRCommonUtils::subStrByUtf8(name, 0, kNameBytes) + "...");
}

bool FBWorkderCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    return false;
}
