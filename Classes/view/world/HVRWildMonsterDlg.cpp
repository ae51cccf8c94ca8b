/*
 * Fills a wild monster's pop-up once, in init, from the monster's properties and the world
 * controller; after that the dialog only reacts to touches and its attack button. The layout
 * loader calls back into the assigner and the resolver at the end, so the bound members are usable
 * only once CCBLoadFile has returned, and a name the layout lacks leaves its member null. Touches
 * are judged by onKeptNode, which both touch handlers ask. The common sheet taken in init is given
 * back by the destructor.
 */
#include "view/world/HVRWildMonsterDlg.h"

#include <cstdlib>

#include "Ext/AutoSafeRef.h"
#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// An empty property gives an empty list here without reaching splitString, so callers can treat an
// empty result as nothing to show.
std::vector<std::string> wildIds(const std::string& list) {
    std::vector<std::string> pieces;
    if (!list.empty()) HVRCommonUtils::splitString(list, ",", pieces);
    return pieces;
}

// Null when the picture cannot be made, so callers test the result before adding it to a node.
Sprite* wildPicture(const std::string& name) {
    Sprite* sprite = HVRLoadSprite::createSprite(name);
    if (sprite) HVRCommonUtils::setSpriteMaxSize(sprite, HVRWildMonsterDlg::kRewardSize);
    return sprite;
}

}  // namespace

// One source shared by all these dialogs, built on the first call and returned by reference, so
// each draw moves on the state that the next dialog uses.
HVRRandomSource& HVRWildMonsterDlg::random() {
    static HVRRandomSource source;
    return source;
}

HVRWildMonsterDlg* HVRWildMonsterDlg::create(HVRWorldCityInfo& info) {
    auto* dialog = new (std::nothrow) HVRWildMonsterDlg(info);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

HVRWildMonsterDlg::~HVRWildMonsterDlg() { HVRLoadSprite::doResourceByCommonIndex(kSheet, false); }

bool HVRWildMonsterDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    // The loader binds the members by name during this call; everything below depends on it having
    // run.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    const std::string& id = m_info.monsterId;
    if (m_btn) HVRCommonUtils::setButtonTitle(m_btn.get(), H::text("103701"));

    // The property is a comma-separated list of text ids. With three ids the draw is below(3),
    // used directly as the index; the check for an empty list keeps below(0) from being asked.
    const std::vector<std::string> lines = wildIds(HVRCommonUtils::getPropById(id, "description"));
    if (!lines.empty() && m_text) m_text->setString(H::text(lines[static_cast<size_t>(random().below(static_cast<int>(lines.size())))]));

    if (m_iconNode) {
        m_iconNode->removeAllChildren();
        const std::string body = HVRCommonUtils::getPropById(id, "icon_body") + ".png";
        // The frame is looked up before a sprite is made from it. Next comes the stock bust, then
        // an empty sprite, so that the calls below always have a picture to work on.
        Sprite* picture = HVRLoadSprite::getSF(body) ? HVRLoadSprite::createSprite(body) : nullptr;
        if (!picture) picture = HVRLoadSprite::createSprite("rm_bust.png");
        if (!picture) picture = Sprite::create();
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPositionX(0);
        m_iconNode->addChild(picture);
    }

    HVRWorldController* world = HVRWorldController::getInstance();
    const int stage = world->getFieldMonsterStage(id);
    const Color3B colour = world->getFieldMonsterStageColor(stage);
    if (m_bgLayer) m_bgLayer->setColor(colour);
    if (m_descriptionText) m_descriptionText->setString(world->getFieldMonsterStageText(stage));
    // Away from the player's own server the monster can be looked at but not attacked.
    if (!HVRGlobalData::shared()->playerInfo.isInSelfServer() && m_btn) m_btn->setEnabled(false);

    const int level = std::atoi(HVRCommonUtils::getPropById(id, "level").c_str());
    // Beaten up to level 4, a level 5 monster shows "firstreward" and a level 4 one shows
    // "reward"; the caption below follows the same flag.
    const bool first = level > world->pveLevel;
    m_rewardIds = wildIds(HVRCommonUtils::getPropById(id, first ? "firstreward" : "reward"));
    // Slot 4 belongs to the chest, so a list of five ids keeps its first three. The cut also keeps
    // the slots passed to showReward within its arrays.
    if (m_rewardIds.size() > kRewardSlots) m_rewardIds.resize(kRewardSlots);
    if (m_dropText) m_dropText->setString(H::text(first ? "77004038" : "101452"));
    for (size_t i = 0; i < m_rewardIds.size(); ++i) showReward(static_cast<int>(i) + 1, m_rewardIds[i]);
    // The fourth slot has the same picture and text for every monster, whatever the reward list
    // holds.
    if (m_itemPicNode[3])
        if (Sprite* chest = wildPicture("MonsterAttack_4.png")) m_itemPicNode[3]->addChild(chest);
    if (m_itemText[3]) m_itemText[3]->setString(H::text("105849"));

    // At stage 6 the level label keeps the text and colour the layout gave it.
    if (stage != 6 && m_lvText) {
        m_lvText->setString((HVRGlobalData::shared()->isChinaPlatForm() ? "等级:" : "Lv.") + std::to_string(level));
        m_lvText->setColor(colour);
    }
    if (m_nameAndLvText) {
        m_nameAndLvText->setString(HVRCommonUtils::getNameById(id));
        m_nameAndLvText->setColor(colour);
    }
    // Until the first win a guide light points at the attack button; onExit takes it away again.
    if (HVRGlobalData::shared()->playerInfo.zombieBattleWin < 1 && m_btn)
        HVRGuideController::getInstance()->showGuideLightOnNode(m_btn.get(), 2);
    return true;
}

// Slots count from 1, and the caller must pass 1 to 4, since the label is indexed directly. An
// item with a non-empty "heroLevelLimit" is treated as equipment: it gets a colour frame and a
// coloured name.
void HVRWildMonsterDlg::showReward(int slot, const std::string& itemId) {
    Node* pictures = getItemPicNode(slot);
    HVRLabel* name = m_itemText[slot - 1].get();
    const bool equipment = !HVRCommonUtils::getPropById(itemId, "heroLevelLimit").empty();
    if (pictures) {
        // The frame is added before the icon so that the icon lies on top of it.
        if (equipment)
            if (Sprite* frame = wildPicture(HVRCommonUtils::getEQUMColorPng(itemId, false))) pictures->addChild(frame);
        if (Sprite* icon = wildPicture(HVRCommonUtils::getIcon(itemId))) pictures->addChild(icon);
    }
    if (!name) return;
    name->setString(HVRCommonUtils::getNameById(itemId));
    if (equipment)
        name->setColor(HVREQUMController::getInstance()->getColorByType(std::atoi(HVRCommonUtils::getPropById(itemId, "color").c_str())));
}

void HVRWildMonsterDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->hideDirection();
    setTouchEnabled(true);
}

// Undoes onEnter: the direction display hidden there is refreshed and touches are switched off
// before the base class leaves.
void HVRWildMonsterDlg::onExit() {
    HVRGuideController::getInstance()->removeGuideLightNode();
    if (HVRWorldSeam* scene = HVRWorldSeam::current()) scene->refreshDirection();
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Closing may drop the last reference to the dialog, so keep holds it until the method ends. When
// the attack is refused, a hint is shown and the dialog stays open.
void HVRWildMonsterDlg::onAttackButton(Ref*, Control::EventType) {
    AutoSafeRef keep(this);
    HVRWorldController* world = HVRWorldController::getInstance();
    if (!world->canAttackMonster()) {
        HVRCommonUtils::flyHint("", "", H::text("E100047"), 2, 3);
        return;
    }
    // A parent index of -1 means the tile is its own target. A tile 1205 with parent 1204 sends
    // the march to 1204.
    const uint32_t target = m_info.parentCityIndex == -1 ? m_info.cityIndex : static_cast<uint32_t>(m_info.parentCityIndex);
    world->openMarchDeploy(target, 0, 0, -1, -1, "", 0);
    closeSelf();
}

// The areas where a touch must not close the dialog. The button counts only while visible; the
// other nodes are not asked about visibility.
bool HVRWildMonsterDlg::onKeptNode(Touch* touch) const {
    if (m_btn && m_btn->isVisible() && isTouchInside(m_btn.get(), touch)) return true;
    if (m_touchNode && isTouchInside(m_touchNode.get(), touch)) return true;
    for (const auto& node : m_itemTouchNode)
        if (node && isTouchInside(node.get(), touch)) return true;
    return false;
}

// A touch starting on a kept area is not claimed, so its end does not close the dialog; one that
// starts outside but ends on a kept area leaves it open too.
bool HVRWildMonsterDlg::onTouchBegan(Touch* touch, Event*) { return !onKeptNode(touch); }

void HVRWildMonsterDlg::onTouchEnded(Touch* touch, Event*) {
    if (!onKeptNode(touch)) closeSelf();
}

// Finds a label by its layout name. Null means either a name not in this table or a label the
// layout did not bind.
HVRLabel* HVRWildMonsterDlg::label(const std::string& member) const {
    const std::pair<const char*, HVRLabel*> labels[] = {
        {"m_text", m_text.get()},     {"m_descriptionText", m_descriptionText.get()}, {"m_nameAndLvText", m_nameAndLvText.get()},
        {"m_lvText", m_lvText.get()}, {"m_dropText", m_dropText.get()},               {"m_itemText1", m_itemText[0].get()},
        {"m_itemText2", m_itemText[1].get()}, {"m_itemText3", m_itemText[2].get()}, {"m_itemText4", m_itemText[3].get()}};
    for (const auto& entry : labels)
        if (member == entry.first) return entry.second;
    return nullptr;
}

Node* HVRWildMonsterDlg::getItemPicNode(int slot) const {
    return slot >= 1 && slot <= 4 ? m_itemPicNode[slot - 1].get() : nullptr;
}

// Layout names count from 1 and the arrays from 0, so "m_itemText4" goes to m_itemText[3]. The
// names must match the layout exactly, or the member stays null.
bool HVRWildMonsterDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_btn", ControlButton*, m_btn);
    HVR_BIND_MEMBER("m_text", HVRLabel*, m_text);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    HVR_BIND_MEMBER("m_descriptionText", HVRLabel*, m_descriptionText);
    HVR_BIND_MEMBER("m_descriptionText2", HVRLabel*, m_descriptionText2);
    HVR_BIND_MEMBER("m_nameAndLvText", HVRLabel*, m_nameAndLvText);
    HVR_BIND_MEMBER("m_lvText", HVRLabel*, m_lvText);
    HVR_BIND_MEMBER("m_dropText", HVRLabel*, m_dropText);
    HVR_BIND_MEMBER("m_bgLayer", LayerColor*, m_bgLayer);
    HVR_BIND_MEMBER("m_stageSprite", Sprite*, m_stageSprite);
    HVR_BIND_MEMBER("m_itemText1", HVRLabel*, m_itemText[0]);
    HVR_BIND_MEMBER("m_itemText2", HVRLabel*, m_itemText[1]);
    HVR_BIND_MEMBER("m_itemText3", HVRLabel*, m_itemText[2]);
    HVR_BIND_MEMBER("m_itemText4", HVRLabel*, m_itemText[3]);
    HVR_BIND_MEMBER("m_itemPicNode1", Node*, m_itemPicNode[0]);
    HVR_BIND_MEMBER("m_itemPicNode2", Node*, m_itemPicNode[1]);
    HVR_BIND_MEMBER("m_itemPicNode3", Node*, m_itemPicNode[2]);
    HVR_BIND_MEMBER("m_itemPicNode4", Node*, m_itemPicNode[3]);
    HVR_BIND_MEMBER("m_itemTouchNode1", Node*, m_itemTouchNode[0]);
    HVR_BIND_MEMBER("m_itemTouchNode2", Node*, m_itemTouchNode[1]);
    HVR_BIND_MEMBER("m_itemTouchNode3", Node*, m_itemTouchNode[2]);
    HVR_BIND_MEMBER("m_itemTouchNode4", Node*, m_itemTouchNode[3]);
    return false;
}

SelectorResolver::ControlHandler HVRWildMonsterDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                  const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onAttackButton", onAttackButton);
    return nullptr;
}
