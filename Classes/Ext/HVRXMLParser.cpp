#include "Ext/HVRXMLParser.h"

#include <rapidxml/rapidxml.hpp>
#include <vector>

using namespace engine;

HVRXMLParser::HVRXMLParser() : m_items(new Dictionary()), m_groups(new Dictionary()) {}

HVRXMLParser::~HVRXMLParser() {
    m_groups->release();
    m_items->release();
}

HVRXMLParser* HVRXMLParser::parseWithFile(const std::string& firstPath, const std::string& secondPath) {
    auto* database = new HVRXMLParser();
    if (database->initWithFile(firstPath) || database->initWithFile(secondPath)) return database;
    database->release();
    return nullptr;
}

bool HVRXMLParser::initWithFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    if (!files->isFileExist(fullPath)) return false;
    std::string text = files->getStringFromFile(fullPath);
    if (text.empty()) return false;
    if (!initWithText(std::move(text))) {
        logMessage("HVRXMLParser: %s is not a readable database", fullPath.c_str());
        return false;
    }
    return true;
}

bool HVRXMLParser::initWithText(std::string text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    rapidxml::xml_document<> document;
    try {
        document.parse<0>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        logMessage("HVRXMLParser: parse error: %s", error.what());
        return false;
    }
    rapidxml::xml_node<>* root = document.first_node();
    if (!root) return false;
    for (rapidxml::xml_node<>* group = root->first_node(); group; group = group->next_sibling()) {
        if (group->type() != rapidxml::node_element || std::string(group->name(), group->name_size()) != "Group")
            continue;
        auto* groupItems = Dictionary::create();
        if (rapidxml::xml_attribute<>* nameAttribute = group->first_attribute()) {
            m_currentGroupName.assign(nameAttribute->value(), nameAttribute->value_size());
            m_groups->setObject(groupItems, m_currentGroupName);
        }
        for (rapidxml::xml_node<>* item = group->first_node(); item; item = item->next_sibling()) {
            if (item->type() != rapidxml::node_element) continue;
            auto* fields = Dictionary::create();
            for (rapidxml::xml_attribute<>* a = item->first_attribute(); a; a = a->next_attribute()) {
                fields->setObject(String::create(std::string(a->value(), a->value_size())),
                                  std::string(a->name(), a->name_size()));
            }
            const String* id = fields->valueForKey("id");
            if (id->empty()) continue;  // an item without an id cannot be looked up
            m_items->setObject(fields, id->getString());
            groupItems->setObject(fields, id->getString());
        }
    }
    return true;
}

Dictionary* HVRXMLParser::getObjectByKey(const std::string& id) const {
    if (auto* item = dynamic_cast<Dictionary*>(m_items->objectForKey(id))) return item;
    return Dictionary::create();
}

Dictionary* HVRXMLParser::getGroupByKey(const std::string& name) const {
    if (auto* group = dynamic_cast<Dictionary*>(m_groups->objectForKey(name))) return group;
    return Dictionary::create();
}
