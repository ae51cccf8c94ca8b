/*
 * Turns the text of a definition file into a flat map of scalars. The first character that is not
 * blank picks the JSON or the XML reader, and both fill the same map. A value of another kind is
 * passed over without failing the read, and a repeated key keeps its last scalar.
 */
#include "base/Plist.h"

#include <rapidxml/rapidxml.hpp>

#include <cstring>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "base/XmlNesting.h"

namespace engine {

namespace {

// A definition nests three deep; anything far deeper is refused before rapidxml recurses into it.
constexpr int kMaxNesting = 64;

using XmlNode = rapidxml::xml_node<char>;

std::string nodeText(const XmlNode* node) { return std::string(node->value(), node->value_size()); }

bool isNamed(const XmlNode* node, const char* name) {
    return node->name_size() == std::strlen(name) && std::memcmp(node->name(), name, node->name_size()) == 0;
}

const XmlNode* firstElement(const XmlNode* parent) {
    const XmlNode* node = parent->first_node();
    while (node && node->type() != rapidxml::node_element) node = node->next_sibling();
    return node;
}

const XmlNode* nextElement(const XmlNode* node) {
    node = node->next_sibling();
    while (node && node->type() != rapidxml::node_element) node = node->next_sibling();
    return node;
}

bool parseXml(const char* data, size_t size, ValueMap& out) {
    // Must come before the parse, whose recursion follows the nesting of the text.
    if (!xmlNestingWithin(data, data + size, kMaxNesting)) return false;
    // rapidxml parses in place, writing into this copy, and its nodes point into it. The copy must
    // therefore outlive the document, and names and values are copied out by nodeText.
    std::string text(data, size);
    text.push_back('\0');  // rapidxml reads up to a NUL
    rapidxml::xml_document<> document;
    try {
        document.parse<0>(&text[0]);
    } catch (const std::exception&) {
        return false;
    }
    const XmlNode* root = firstElement(&document);
    // The plist wrapper is optional; a bare dict at the root is read as well.
    if (root && isNamed(root, "plist")) root = firstElement(root);
    if (!root || !isNamed(root, "dict")) return false;
    for (const XmlNode* key = firstElement(root); key; key = nextElement(key)) {
        // An element found where a key should be is stepped over alone, so the search resumes at
        // its next sibling.
        if (!isNamed(key, "key")) continue;
        const XmlNode* value = nextElement(key);
        if (!value) break;
        const std::string name = nodeText(key);
        if (isNamed(value, "true")) {
            out[name] = Value(true);
        } else if (isNamed(value, "false")) {
            out[name] = Value(false);
        } else if (isNamed(value, "integer")) {
            // Integers are stored as doubles, exact up to 2^53 in magnitude; text without leading
            // digits gives 0.
            out[name] = Value(static_cast<double>(std::strtoll(nodeText(value).c_str(), nullptr, 10)));
        } else if (isNamed(value, "real")) {
            out[name] = Value(std::strtod(nodeText(value).c_str(), nullptr));
        } else if (isNamed(value, "string") || isNamed(value, "date") || isNamed(value, "data")) {
            out[name] = Value(nodeText(value));
        }
        // Moves onto the value, so the loop's step lands on the next key. Skipped containers are
        // passed whole, their inner keys unseen.
        key = value;
    }
    return true;
}

bool parseJson(const char* data, size_t size, ValueMap& out) {
    // With exceptions turned off, bad text gives a discarded value, which the object test then
    // refuses.
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!doc.is_object()) return false;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_boolean()) {
            out[key] = Value(value.get<bool>());
        } else if (value.is_number()) {
            out[key] = Value(value.get<double>());
        } else if (value.is_string()) {
            out[key] = Value(value.get<std::string>());
        }
    }
    return true;
}

}  // namespace

bool parsePlistDictionary(const char* data, size_t size, ValueMap& out) {
    out.clear();
    if (!data) return false;
    // strchr also finds the terminator of its list, so a NUL byte has to be ruled out separately
    // or it would pass as a blank.
    size_t first = 0;
    while (first < size && std::strchr(" \t\r\n", data[first]) && data[first] != '\0') ++first;
    const bool ok = first < size && data[first] == '{' ? parseJson(data, size, out) : parseXml(data, size, out);
    if (!ok) out.clear();
    return ok;
}

}  // namespace engine
