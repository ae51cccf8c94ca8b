/*
 * Runs a touch cell whose kind number decides what it binds, shows and posts. The member names
 * from the configuration must be stored before the layout loads, because the binding callback
 * matches nodes against that list. Later code looks nodes up by name and skips its work when one
 * is absent. A touch that begins and ends on the button leads to onButton, which posts the cell's
 * index to listeners. setText and showWhite share one particle node, so starting it on another
 * target ends the earlier one.
 */
#include "view/dialog/equip/HVRMakeEquipCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr float kFrameScale = 0.6f;
constexpr float kEffectPeriod = 0.8f;

void post(const char* name, Ref* object) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object); }

// Empties the holder first so that repeated calls do not stack pictures. If the picture cannot be
// loaded, the holder stays empty.
void putSprite(Node* holder, const std::string& picture, float scale = 1) {
    if (!holder) return;
    holder->removeAllChildren();
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) {
        sprite->setScale(scale);
        holder->addChild(sprite);
    }
}

}  // namespace

HVRMakeEquipCell* HVRMakeEquipCell::create(const std::vector<std::string>& config) {
    auto* cell = new (std::nothrow) HVRMakeEquipCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(config));
}

HVRMakeEquipCell::~HVRMakeEquipCell() = default;

bool HVRMakeEquipCell::init(const std::vector<std::string>& config) {
    // The first three texts are read without further checks, so a shorter list has to fail here.
    if (!CCIFTouchNode::init() || config.size() < 3) return false;
    m_layout = config[0];
    m_kind = H::parseInt(config[1]);
    m_index = H::parseInt(config[2]);
    // Everything after the third text is a member name: {layout, "2", "0", "button", "count"}
    // gives kind 2, index 0 and two names. Another kind keeps the list empty and so binds nothing.
    if (m_kind >= 1 && m_kind <= 3) m_names.assign(config.begin() + 3, config.end());
    CCBLoadFile(m_layout.c_str(), this, this);
    // These starting states need bound nodes, so they come after the layout is loaded.
    if (m_kind == 1) unselect();
    if (m_kind == 3) setText(0);
    return true;
}

Node* HVRMakeEquipCell::getMember(const std::string& name) const {
    // Uses find because operator[] would add an empty entry for an unknown name.
    auto found = m_members.find(name);
    return found == m_members.end() ? nullptr : found->second.get();
}

bool HVRMakeEquipCell::isSelected() const {
    Node* mark = getMember("m_select");
    return mark && mark->isVisible();
}

void HVRMakeEquipCell::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    if (m_kind == 3) {
        // Kind 3 shifts its index by one, so index 0 asks for colour 1. Kind 2 below passes its
        // index unchanged.
        if (auto* layer = dynamic_cast<LayerColor*>(getMember("color"))) layer->setColor(workshop->getRGBByColor(m_index + 1));
        if (Node* mark = getMember("select")) mark->setVisible(false);
    } else if (m_kind == 2) {
        putSprite(getMember("color"), workshop->getToolEqBgByColor(m_index), kFrameScale);
    }
}

void HVRMakeEquipCell::onExit() {
    setTouchEnabled(false);
    // The effect does not return when the cell enters again; it takes a new call to setText or
    // showWhite.
    stopEffect();
    CCIFTouchNode::onExit();
}

bool HVRMakeEquipCell::onTouchBegan(Touch* touch, Event*) {
    // Refuses a second touch until the first has ended, so two fingers cannot press the button
    // twice.
    if (m_handling) return false;
    Node* button = getMember("button");
    if (!button || !isTouchInside(button, touch)) return false;
    m_handling = true;
    return true;
}

void HVRMakeEquipCell::onTouchEnded(Touch* touch, Event*) {
    Node* button = getMember("button");
    // A finger that slides off the button before lifting cancels the press. The flag is cleared
    // either way.
    if (button && isTouchInside(button, touch)) onButton();
    m_handling = false;
}

void HVRMakeEquipCell::onButton() {
    if (m_kind == 3) {
        post(notice::kEquipQualitySelect, Integer::create(m_index));
    } else if (m_kind == 2) {
        HVRToolController* tools = HVRToolController::getInstance();
        // Needs an item set by setIcon, known to the tool controller and in stock. The order
        // matters, as the tool record is dereferenced only after hasToolInfo has confirmed it.
        if (m_itemId > 0 && tools->hasToolInfo(m_itemId) && tools->getToolInfoById(m_itemId)->getCNT() > 0) {
            Array* choice = Array::create();
            // Listeners get the pair by position: the cell's index first, then the item id.
            choice->addObject(Integer::create(m_index));
            choice->addObject(Integer::create(m_itemId));
            post(notice::kEquipMaterialSelect, choice);
        } else {
            HVRCommonUtils::flyHint("", "", H::text("102198"), 0, 3.0f);
        }
    } else if (m_kind == 1) {
        post(notice::kEquipSlotSelect, Integer::create(m_index));
    }
}

void HVRMakeEquipCell::setIcon(int itemId, int) {
    HVRToolController* tools = HVRToolController::getInstance();
    const std::string icon = HVRCommonUtils::getIcon(std::to_string(itemId));
    if (m_kind == 2) {
        // Kept for kind 2 only, because its button checks the stock of this item when pressed.
        m_itemId = itemId;
        putSprite(getMember("material"), icon);
        if (auto* count = dynamic_cast<HVRLabel*>(getMember("count")))
            count->setString(std::to_string(tools->hasToolInfo(itemId) ? tools->getToolInfoById(itemId)->getCNT() : 0));
    } else if (m_kind == 1) {
        putSprite(getMember("material"), icon);
        putSprite(getMember("color"), "tool_1.png", kFrameScale);
    }
}

void HVRMakeEquipCell::setText(int percent) {
    auto* label = dynamic_cast<HVRLabel*>(getMember("percent"));
    if (!label) return;
    label->setString(std::to_string(percent) + "%");
    // The effect marks odds above zero: 25 shows "25%" with particles, 0 shows "0%" and removes
    // them.
    if (percent > 0)
        runEffect(label, 0.8f, 0.4f);
    else
        stopEffect();
}

void HVRMakeEquipCell::select() {
    // Ends a running showWhite effect, so the selection mark replaces it. unselect hides only the
    // mark and leaves an effect running.
    stopEffect();
    if (Node* mark = getMember("m_select")) mark->setVisible(true);
}

void HVRMakeEquipCell::unselect() {
    if (Node* mark = getMember("m_select")) mark->setVisible(false);
}

void HVRMakeEquipCell::showWhite() { runEffect(getMember("material"), 1.3f, 1.3f); }

void HVRMakeEquipCell::clearImage() {
    // For kind 1 the next setIcon restores both pictures. For kind 2 it restores only "material";
    // the background comes back when the cell next enters.
    for (const char* name : {"color", "material"})
        if (Node* holder = getMember(name)) holder->removeAllChildren();
}

void HVRMakeEquipCell::runEffect(Node* target, float scaleX, float scaleY) {
    if (!target) return;
    // Reuses the node while it still hangs from the same target and only rescales it. A target
    // emptied in between has detached the node, which fails this test too and leads to a new one.
    if (!m_effect || m_effect->getParent() != target) {
        stopEffect();
        m_effect = Node::create();
        target->addChild(m_effect.get());
    }
    m_effect->setScaleX(scaleX);
    m_effect->setScaleY(scaleY);
    Node* holder = m_effect.get();
    // Captures the plain pointer of the node it is scheduled on, so the callback's schedule
    // belongs to the node it works with.
    auto refresh = [holder](float) {
        // Drops the previous particles, so each period replaces them instead of piling up more.
        holder->removeAllChildren();
        HVRParticleController::addParticleTo(holder, "shoucangkuang_effect");
    };
    // The schedule first fires after a full 0.8 seconds, so this direct call makes the effect
    // visible at once.
    refresh(0);
    m_effect->schedule(refresh, kEffectPeriod, "effect");
}

void HVRMakeEquipCell::stopEffect() {
    if (!m_effect) return;
    // The key must match the one given to schedule in runEffect, or the refresh would not be
    // found.
    m_effect->unschedule("effect");
    m_effect->removeFromParent();
    m_effect = nullptr;
}

bool HVRMakeEquipCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    // Only names listed in the configuration can bind, so a layout node left out of it stays
    // unreachable through getMember.
    for (const std::string& name : m_names) HVR_BIND_MEMBER(name.c_str(), Node*, m_members[name]);
    return false;
}
