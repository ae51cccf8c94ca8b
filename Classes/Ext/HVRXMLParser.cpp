/*
 * Reads the XML game database into two dictionaries, one of items by id and one of groups by name.
 * initWithFile loads the text, and initWithText checks its nesting, parses it and hands each
 * "Group" element under the root to startElement, which fills both indexes. Indexing starts only
 * after the whole text has parsed, so a failed read leaves the indexes as they were. The parsed
 * tree lives only during initWithText; what the indexes keep is copied out of it.
 */
#include "Ext/HVRXMLParser.h"

#include <rapidxml/rapidxml.hpp>

#include <exception>

#include "base/XmlNesting.h"

using namespace engine;

namespace {

// rapidxml recurses once per nesting level; the database nests three deep.
const int kMaxNesting = 256;

// Copies by length, so the string outlives the parse buffer it came from.
std::string text(const char* data, size_t size) { return std::string(data, size); }

}  // namespace

// The parser holds one reference to each dictionary from here to the destructor, so lookups and
// counts work before anything is read.
HVRXMLParser::HVRXMLParser() : m_items(new Dictionary()), m_groups(new Dictionary()) {}

HVRXMLParser::~HVRXMLParser() {
    m_groups->release();
    m_items->release();
}

// Both paths are tried on the same object, which works because a failed first read has indexed
// nothing.
HVRXMLParser* HVRXMLParser::parseWithFile(const std::string& firstPath, const std::string& secondPath) {
    auto* database = new HVRXMLParser();
    if (database->initWithFile(firstPath) || database->initWithFile(secondPath)) return database;
    database->release();
    return nullptr;
}

HVRXMLParser* HVRXMLParser::create() { return autoreleasedOrNull(new HVRXMLParser(), true); }

bool HVRXMLParser::initWithFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    std::string content = files->getStringFromFile(fullPath);
    // A missing file and an empty one look the same here, and this method logs neither, so falling
    // back to the second path adds no message of its own.
    if (content.empty()) return false;
    if (!initWithText(std::move(content))) {
        logMessage("HVRXMLParser: %s is not a readable database", fullPath.c_str());
        return false;
    }
    return true;
}

bool HVRXMLParser::initWithText(std::string content) {
    // Must come before the parser: a stack overflow from its recursion is not an exception, so the
    // handlers below could not catch it.
    if (!xmlNestingWithin(content.data(), content.data() + content.size(), kMaxNesting)) {
        logMessage("HVRXMLParser: elements nest deeper than %d", kMaxNesting);
        return false;
    }
    // rapidxml parses in place up to a NUL; the added one bounds every read, embedded ones end the text.
    content.push_back('\0');
    rapidxml::xml_document<> document;
    try {
        // The parser writes into content and the nodes point into it, so content must not be
        // changed or resized while the document is in use.
        document.parse<0>(&content[0]);
    } catch (const rapidxml::parse_error& error) {
        logMessage("HVRXMLParser: parse error at byte %ld: %s", static_cast<long>(error.where<char>() - content.data()),
                   error.what());
        return false;
    } catch (const std::exception& error) {
        logMessage("HVRXMLParser: %s", error.what());
        return false;
    }
    rapidxml::xml_node<>* root = document.first_node();
    while (root && root->type() != rapidxml::node_element) root = root->next_sibling();
    // A text of nothing but white space parses without an error and ends here.
    if (!root) {
        logMessage("HVRXMLParser: no root element");
        return false;
    }
    for (rapidxml::xml_node<>* child = root->first_node(); child; child = child->next_sibling()) {
        // The comparison is exact, so an element named "group" is skipped.
        if (child->type() == rapidxml::node_element && text(child->name(), child->name_size()) == "Group")
            startElement(child);
    }
    return true;
}

void HVRXMLParser::startElement(rapidxml::xml_node<char>* group) {
    // Plain references, not autoreleased: a database may be read outside the frame loop.
    auto* groupItems = new Dictionary();
    // The group is named by its first attribute, whatever that attribute is called.
    if (rapidxml::xml_attribute<>* nameAttribute = group->first_attribute()) {
        m_currentGroupName = text(nameAttribute->value(), nameAttribute->value_size());
        // A repeated group name replaces the earlier group here, while the earlier group's items
        // stay in the item index. A group without attributes is not indexed, but its items still
        // are.
        m_groups->setObject(groupItems, m_currentGroupName);
    }
    for (rapidxml::xml_node<>* item = group->first_node(); item; item = item->next_sibling()) {
        if (item->type() != rapidxml::node_element) continue;
        auto* fields = new Dictionary();
        for (rapidxml::xml_attribute<>* a = item->first_attribute(); a; a = a->next_attribute()) {
            auto* value = new String(text(a->value(), a->value_size()));
            fields->setObject(value, text(a->name(), a->name_size()));
            // Leaves the dictionary as the only owner of the value.
            value->release();
        }
        // An item without an id cannot be looked up.
        std::string id = fields->valueForKey("id")->getString();
        if (!id.empty()) {
            // Both indexes share one dictionary per item. With item "200" in group "goods",
            // getObjectByKey("200") and the entry "200" of getGroupByKey("goods") are the same
            // object, unless a later item took that id.
            m_items->setObject(fields, id);
            groupItems->setObject(fields, id);
        }
        fields->release();
    }
    groupItems->release();
}

// A found item is the live entry, not a copy, so writing to it changes the database; writing to
// the empty one returned for a missing id changes nothing.
Dictionary* HVRXMLParser::getObjectByKey(const std::string& id) const {
    if (auto* item = dynamic_cast<Dictionary*>(m_items->objectForKey(id))) return item;
    return Dictionary::create();
}

Dictionary* HVRXMLParser::getGroupByKey(const std::string& name) const {
    if (auto* group = dynamic_cast<Dictionary*>(m_groups->objectForKey(name))) return group;
    return Dictionary::create();
}
