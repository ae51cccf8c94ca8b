#pragma once

#include <string>

#include "Engine.h"

namespace rapidxml {
template <class Ch>
class xml_node;
}

// The game database: every item by its "id" and every group by its name.
// File format: a root element; under it "Group" elements named by their first attribute (other
// children are skipped); under each group, items whose attributes are their fields. Items without
// an "id" are skipped. A later item of the same id replaces the earlier one in the item index.
class HVRXMLParser : public engine::Ref {
public:
    // Reads the first path, else the second; null when neither reads. The caller owns the database.
    static HVRXMLParser* parseWithFile(const std::string& firstPath, const std::string& secondPath);
    // An empty database, autoreleased.
    static HVRXMLParser* create();
    ~HVRXMLParser() override;

    // False when the file cannot be read, is empty, is not well-formed XML or nests elements more
    // than 256 deep (then nothing is kept and the error is logged).
    bool initWithFile(const std::string& path);
    bool initWithText(std::string text);

    // The item of that id; an empty autoreleased dictionary when missing.
    engine::Dictionary* getObjectByKey(const std::string& id) const;
    // The group of that name (item id to item); an empty autoreleased dictionary when missing.
    engine::Dictionary* getGroupByKey(const std::string& name) const;

    size_t itemCount() const { return m_items->count(); }
    size_t groupCount() const { return m_groups->count(); }

private:
    HVRXMLParser();

    // Indexes one "Group" element and its items.
    void startElement(rapidxml::xml_node<char>* group);

    engine::Dictionary* m_items;   ///< item id -> item dictionary (attribute name -> String)
    engine::Dictionary* m_groups;  ///< group name -> group dictionary (item id -> item)
    std::string m_currentGroupName;
};
