/*
 * Builds a mostly lifeless tile pop-up for the tutorial. init loads the layout, hides all but
 * three slots and the icon node, and dresses those slots with fixed pictures and captions. The
 * owner passes touches to isMarchTouched, which tests the guide node found in the third slot and
 * opens a march dialog between two fixed tiles. The bound nodes may be null, so each use checks
 * them, and getMember finds them by their layout names.
 */
#include "view/world/HVRFakeMapBtn.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRMarchDlg.h"

using namespace engine;
namespace H = HVRRecordHelpers;

HVRFakeMapBtn* HVRFakeMapBtn::create() {
    auto* popUp = new (std::nothrow) HVRFakeMapBtn();
    if (!popUp) return nullptr;
    return autoreleasedOrNull(popUp, popUp->init());
}

bool HVRFakeMapBtn::init() {
    if (!Node::init()) return false;
    CCBLoadFile(kLayout, this, this);
    // Slots are numbered from 1 in the layout and from 0 here, so indices 0 to 2 leave m_node1 to
    // m_node3 visible.
    for (int i = 0; i < 6; ++i)
        if (m_node[i]) m_node[i]->setVisible(i < 3);
    for (Node* hidden : {m_addBtn.get(), m_faveIcon.get(), m_nameAndAlliance.get(), m_nameNode.get(),
                         m_bgCircleNode.get(), m_title.get(), m_tilePoint.get(), m_addNode.get(),
                         m_resourceNode.get(), m_infoBG.get()})
        if (hidden) hidden->setVisible(false);
    if (AnimationManager* manager = getAnimationManager()) {
        manager->runAnimationsForSequenceNamed("Loop");
        manager->runAnimationsForSequenceNamed("FadeIn");
    }
    // The touch target is the first child of the third slot. If the slot is missing or empty the
    // guide stays null, and isMarchTouched then answers false.
    if (m_node[2] && !m_node[2]->getChildren().empty()) m_guideNode = m_node[2]->getChildren().front();
    // Paired by index, one entry per visible slot. The icon numbers equal TileScout,
    // TileInformation and TileAttack of TileButtonState, so the third slot gets
    // "tile_pop_icon4.png".
    const int icons[] = {3, 11, 4};
    const char* names[] = {"108722", "108721", "108723"};
    for (int i = 0; i < 3; ++i) {
        if (m_btnNode[i])
            if (Sprite* icon = HVRLoadSprite::createSprite("tile_pop_icon" + std::to_string(icons[i]) + ".png"))
                m_btnNode[i]->addChild(icon);
        // The captions are bound as plain nodes, so the text can be set only after a cast; a node
        // of another type is left alone.
        if (auto* label = dynamic_cast<HVRLabel*>(m_nameText[i].get())) label->setString(H::text(names[i]));
    }
    return true;
}

// More than a test: a hit also opens the march dialog, so call it once per touch.
bool HVRFakeMapBtn::isMarchTouched(Touch* touch) {
    Node* guide = m_guideNode.get();
    if (!touch || !guide || !guide->getParent()) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the guide's own.
    const Vec2 point = guide->getParent()->convertToNodeSpace(touch->getLocation());
    if (!guide->getBoundingBox().containsPoint(point)) return false;
    showMarchPanel();
    return true;
}

void HVRFakeMapBtn::showMarchPanel() {
    // Both tiles lie in row 374, and the indices differ by 8, just as x goes from 227 to 235.
    if (HVRMarchDlg* dialog = HVRMarchDlg::create(kMarchFrom, kMarchTo, 0, 0, -1, -1, "", 0))
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false);
}

// Maps a layout name to its node: "m_node3" gives m_node[2]. An unknown name and a member that was
// never bound both give null. The names repeat those in onAssignCCBMemberVariable, so a member
// added there needs an entry here too.
Node* HVRFakeMapBtn::getMember(const std::string& name) const {
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        if (name == "m_node" + n) return m_node[i].get();
        if (name == "m_btnNode" + n) return m_btnNode[i].get();
        if (name == "m_nameText" + n) return m_nameText[i].get();
    }
    const std::pair<const char*, Node*> others[] = {
        {"m_nameNode", m_nameNode.get()},     {"m_iconNode", m_iconNode.get()},
        {"m_bgCircleNode", m_bgCircleNode.get()}, {"m_title", m_title.get()},
        {"m_tilePoint", m_tilePoint.get()},   {"m_infoBG", m_infoBG.get()},
        {"m_nameAndAlliance", m_nameAndAlliance.get()}, {"m_faveIcon", m_faveIcon.get()},
        {"m_addNode", m_addNode.get()},       {"m_addBtn", m_addBtn.get()},
        {"m_resourceNode", m_resourceNode.get()}};
    for (const auto& [member, node] : others)
        if (name == member) return node;
    return nullptr;
}

SelectorResolver::MenuItemHandler HVRFakeMapBtn::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler HVRFakeMapBtn::onResolveCCBCCControlSelector(Ref* target,
                                                                             const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The bookmark button stays hidden in the tutorial world.
    hvr_bind::noteRow("keyPressedBtnFavorite");
    // Answers the name with a handler that does nothing, whereas the empty one below stands for a
    // name not known here.
    if (hvr_bind::sameName(selectorName, "keyPressedBtnFavorite")) return [](Ref*, Control::EventType) {};
    return {};
}

// Binds everything as a plain Node, labels and buttons included, because this pop-up mainly shows,
// hides or looks up its members.
bool HVRFakeMapBtn::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    static const char* const kNodes[] = {"m_node1", "m_node2", "m_node3", "m_node4", "m_node5", "m_node6"};
    static const char* const kButtons[] = {"m_btnNode1", "m_btnNode2", "m_btnNode3",
                                           "m_btnNode4", "m_btnNode5", "m_btnNode6"};
    static const char* const kNames[] = {"m_nameText1", "m_nameText2", "m_nameText3",
                                         "m_nameText4", "m_nameText5", "m_nameText6"};
    for (int i = 0; i < 6; ++i) {
        HVR_BIND_MEMBER(kNodes[i], Node*, m_node[i]);
        HVR_BIND_MEMBER(kButtons[i], Node*, m_btnNode[i]);
        HVR_BIND_MEMBER(kNames[i], Node*, m_nameText[i]);
    }
    HVR_BIND_MEMBER("m_nameNode", Node*, m_nameNode);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_bgCircleNode", Node*, m_bgCircleNode);
    HVR_BIND_MEMBER("m_title", Node*, m_title);
    HVR_BIND_MEMBER("m_tilePoint", Node*, m_tilePoint);
    HVR_BIND_MEMBER("m_infoBG", Node*, m_infoBG);
    HVR_BIND_MEMBER("m_nameAndAlliance", Node*, m_nameAndAlliance);
    HVR_BIND_MEMBER("m_faveIcon", Node*, m_faveIcon);
    HVR_BIND_MEMBER("m_addNode", Node*, m_addNode);
    HVR_BIND_MEMBER("m_addBtn", Node*, m_addBtn);
    HVR_BIND_MEMBER("m_resourceNode", Node*, m_resourceNode);
    return false;
}
