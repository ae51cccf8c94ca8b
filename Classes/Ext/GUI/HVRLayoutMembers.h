#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The layout members of a screen bound by name from a table of rows (name and kind), kept by
// name: a row's name takes its node (retained), a node of another kind is logged with the owner
// and kept as null; a name of no row is declined. Main thread only.
class HVRLayoutMembers {
public:
    enum class Kind { Node, Sprite, Label, Button, Scale9 };
    struct Row {
        std::string name;
        Kind kind;
    };

    HVRLayoutMembers() = default;
    // The rows of names of one kind.
    void add(Kind kind, std::initializer_list<const char*> names);
    // "<stem><first>" to "<stem><last>" of one kind.
    void addNumbered(Kind kind, const char* stem, int first, int last);
    // The layout reader's member assignment; true when the name is a row's.
    bool bind(const std::string& memberName, engine::Node* node, const char* owner);

    engine::Node* node(const std::string& name) const;
    engine::Sprite* sprite(const std::string& name) const;
    HVRLabel* label(const std::string& name) const;
    engine::ControlButton* button(const std::string& name) const;
    // Each does nothing for a member the layout lacks.
    void setVisible(const std::string& name, bool visible) const;
    void setText(const std::string& name, const std::string& text) const;
    void setTitle(const std::string& name, const std::string& text) const;
    bool isVisible(const std::string& name) const;
    const std::vector<Row>& rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
    std::map<std::string, HVRSafeObject<engine::Node>> m_nodes;
};
