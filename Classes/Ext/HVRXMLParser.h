#pragma once

#include <string>

#include "Engine.h"

// The game database: every item by its "id" and every group by its name.
// File format: a root element; under it "Group" elements named by their first attribute; under
// each group, items whose attributes are their fields.
class HVRXMLParser : public engine::Ref {
public:
    // Reads the first path, else the second; null when neither reads. The caller owns the database.
    static HVRXMLParser* parseWithFile(const std::string& firstPath, const std::string& secondPath);
    ~HVRXMLParser() override;

    // False when the file cannot be read, is empty or is not well-formed XML (then nothing is kept).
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

    engine::Dictionary* m_items;
    engine::Dictionary* m_groups;
    std::string m_currentGroupName;
};
