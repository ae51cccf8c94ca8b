/*
 * Fills a card from a monster's database entry: texts, picture and a row of reward icons. create
 * loads the layout and calls setInfo, which can be called again with another id because it empties
 * the icon and reward nodes before filling them. Each reward is up to three sprites added to the
 * same node, and the order of adding puts the frame at the back and the icon in front.
 */
#include "view/dialog/allianceExplore/HVRAllianceAttackCell.h"

#include <cstdlib>
#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

HVRAllianceAttackCell* HVRAllianceAttackCell::create(const std::string& monsterId) {
    auto* cell = new (std::nothrow) HVRAllianceAttackCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(monsterId));
}

bool HVRAllianceAttackCell::initCell(const std::string& monsterId) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setInfo(monsterId);
    return true;
}

void HVRAllianceAttackCell::setInfo(const std::string& monsterId) {
    m_monsterId = monsterId;
    Dictionary* monster = H::dbItem(monsterId);
    if (m_nameTTF) m_nameTTF->setString(H::text(R::getString(monster, "name")));
    if (m_infoTTF) m_infoTTF->setString(H::text(R::getString(monster, "description")));
    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        if (Sprite* icon = HVRLoadSprite::createSprite(R::getString(monster, "icon") + ".png")) m_iconNode->addChild(icon);
    }
    if (!m_rewardNode) return;
    m_rewardNode->removeAllChildren();
    // The field lists item ids separated by commas, each looked up as a database entry of its own
    // below.
    const std::vector<std::string> rewards = H::split(R::getString(monster, "reward"), ",");
    for (size_t i = 0; i < rewards.size(); ++i) {
        Sprite* frame = HVRLoadSprite::createSprite("icon_kuang_bag.png");
        // Skips the whole reward, as the other two sprites take their place from the frame. Its
        // slot stays free, since positions follow the index.
        if (!frame) continue;
        frame->setScale(0.65f);
        frame->setAnchorPoint(Vec2(0, 0.5f));
        // Steps by the scaled width plus a gap of 5: frames 100 wide stand at x 5, 75 and 145.
        frame->setPosition((frame->getContentSize().width * 0.65f + 5) * static_cast<float>(i) + 5, 0);
        m_rewardNode->addChild(frame);
        Dictionary* item = H::dbItem(rewards[i]);
        // The colour is stored as text; one that is missing or no number counts as 0.
        if (Sprite* quality = HVRLoadSprite::createSprite(HVRCommonUtils::getToolBgByColor(std::atoi(R::getString(item, "color").c_str())))) {
            quality->setScale(0.6f);
            quality->setAnchorPoint(Vec2(0, 0.5f));
            // The three sprites are anchored at the middle of their left edge, so smaller ones
            // need offsets of 5 and 10 to sit inside the frame.
            quality->setPosition(frame->getPosition() + Vec2(5, 0));
            m_rewardNode->addChild(quality);
        }
        if (Sprite* icon = HVRLoadSprite::createSprite(R::getString(item, "icon") + ".png")) {
            icon->setScale(0.7f);
            icon->setAnchorPoint(Vec2(0, 0.5f));
            icon->setPosition(frame->getPosition() + Vec2(10, 0));
            m_rewardNode->addChild(icon);
        }
    }
}

bool HVRAllianceAttackCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_rewardNode", Node*, m_rewardNode);
    HVR_BIND_MEMBER("m_nameTTF", HVRLabel*, m_nameTTF);
    HVR_BIND_MEMBER("m_infoTTF", HVRLabel*, m_infoTTF);
    return false;
}
