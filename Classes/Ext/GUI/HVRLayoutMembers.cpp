/*
 * Matches named layout nodes to a table of expected names and kinds and hands them out again by
 * name. Rows must be added before the layout is read, because bind accepts only names that already
 * have one. The typed getters cast what node finds, so an unbound name, a rejected node and a
 * wrong type all come out as null, which the setters skip.
 */
#include "Ext/GUI/HVRLayoutMembers.h"

#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"

using namespace engine;

namespace {

// A null node fits no kind, since dynamic_cast of null is null.
bool fits(HVRLayoutMembers::Kind kind, Node* node) {
    using Kind = HVRLayoutMembers::Kind;
    switch (kind) {
        case Kind::Node: return node != nullptr;
        case Kind::Sprite: return dynamic_cast<Sprite*>(node) != nullptr;
        case Kind::Label: return dynamic_cast<HVRLabel*>(node) != nullptr;
        case Kind::Button: return dynamic_cast<ControlButton*>(node) != nullptr;
        case Kind::Scale9: return dynamic_cast<Scale9Sprite*>(node) != nullptr;
    }
    return false;
}

}  // namespace

void HVRLayoutMembers::add(Kind kind, std::initializer_list<const char*> names) {
    for (const char* name : names) m_rows.push_back({name, kind});
}

void HVRLayoutMembers::addNumbered(Kind kind, const char* stem, int first, int last) {
    // Both ends count: stem "star" with 1 and 3 adds star1, star2 and star3; first above last adds
    // nothing.
    for (int i = first; i <= last; ++i) m_rows.push_back({stem + std::to_string(i), kind});
}

bool HVRLayoutMembers::bind(const std::string& memberName, Node* node, const char* owner) {
    for (const Row& row : m_rows) {
        hvr_bind::noteRow(row.name.c_str());
        // The first row of a name decides, so a later row with another kind has no effect.
        if (row.name != memberName) continue;
        const bool good = fits(row.kind, node);
        if (!good) hvr_bind::reportBadMember(memberName, node, owner, "onAssignCCBMemberVariable", __LINE__);
        // A misfit overwrites an earlier node with null, and the name still counts as taken.
        m_nodes[memberName] = good ? node : nullptr;
        return true;
    }
    return false;
}

Node* HVRLayoutMembers::node(const std::string& name) const {
    // Unlike operator[], find adds no empty entry for an unknown name.
    auto found = m_nodes.find(name);
    return found == m_nodes.end() ? nullptr : found->second.get();
}

Sprite* HVRLayoutMembers::sprite(const std::string& name) const { return dynamic_cast<Sprite*>(node(name)); }
HVRLabel* HVRLayoutMembers::label(const std::string& name) const { return dynamic_cast<HVRLabel*>(node(name)); }
ControlButton* HVRLayoutMembers::button(const std::string& name) const {
    return dynamic_cast<ControlButton*>(node(name));
}

void HVRLayoutMembers::setVisible(const std::string& name, bool visible) const {
    if (Node* found = node(name)) found->setVisible(visible);
}

void HVRLayoutMembers::setText(const std::string& name, const std::string& text) const {
    if (HVRLabel* found = label(name)) found->setString(text);
}

void HVRLayoutMembers::setTitle(const std::string& name, const std::string& text) const {
    if (ControlButton* found = button(name)) HVRCommonUtils::setButtonTitle(found, text);
}

bool HVRLayoutMembers::isVisible(const std::string& name) const {
    Node* found = node(name);
    return found && found->isVisible();
}
