#include "base/Values.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdlib>

namespace engine {

namespace {

template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

long long parseLeadingInteger(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

String* String::create(const std::string& text) { return autoreleased(new String(text)); }

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(needed > 0 ? static_cast<size_t>(needed) : 0, '\0');
    if (needed > 0) std::vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);
    return create(text);
}

int String::intValue() const {
    long long v = parseLeadingInteger(_text);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

unsigned int String::uintValue() const {
    long long v = parseLeadingInteger(_text);
    return static_cast<unsigned int>(std::clamp<long long>(v, 0, UINT_MAX));
}

int64_t String::longValue() const { return parseLeadingInteger(_text); }

float String::floatValue() const { return std::strtof(_text.c_str(), nullptr); }

double String::doubleValue() const { return std::strtod(_text.c_str(), nullptr); }

bool String::boolValue() const { return !(_text.empty() || _text == "0" || _text == "false"); }

Integer* Integer::create(int value) { return autoreleased(new Integer(value)); }
Float* Float::create(float value) { return autoreleased(new Float(value)); }
Double* Double::create(double value) { return autoreleased(new Double(value)); }
Bool* Bool::create(bool value) { return autoreleased(new Bool(value)); }

Array* Array::create() { return autoreleased(new Array()); }

Array* Array::createWithCapacity(size_t capacity) {
    Array* array = create();
    array->_items.reserve(capacity);
    return array;
}

Array::~Array() { removeAllObjects(); }

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) >= 0; }

long Array::indexOfObject(const Ref* object) const {
    auto it = std::find(_items.begin(), _items.end(), object);
    return it == _items.end() ? -1 : static_cast<long>(it - _items.begin());
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    _items.push_back(object);
}

void Array::insertObject(Ref* object, size_t index) {
    if (!object) return;
    object->retain();
    _items.insert(_items.begin() + static_cast<long>(std::min(index, _items.size())), object);
}

void Array::removeObject(Ref* object) {
    long index = indexOfObject(object);
    if (index >= 0) removeObjectAtIndex(static_cast<size_t>(index));
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= _items.size()) return;
    Ref* object = _items[index];
    _items.erase(_items.begin() + static_cast<long>(index));
    object->release();
}

void Array::removeLastObject() {
    if (!_items.empty()) removeObjectAtIndex(_items.size() - 1);
}

void Array::removeAllObjects() {
    std::vector<Ref*> items;
    items.swap(_items);
    for (Ref* object : items) object->release();
}

Dictionary* Dictionary::create() { return autoreleased(new Dictionary()); }

Dictionary::~Dictionary() { removeAllObjects(); }

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : it->second->second;
}

const String* Dictionary::valueForKey(const std::string& key) const {
    static String* const kEmpty = new String("");
    if (auto* text = dynamic_cast<String*>(objectForKey(key))) return text;
    return kEmpty;
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const Entry& entry : _entries) keys.push_back(entry.first);
    return keys;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    object->retain();
    auto it = _index.find(key);
    if (it != _index.end()) {
        Ref* old = it->second->second;
        it->second->second = object;
        old->release();
        return;
    }
    _entries.emplace_back(key, object);
    _index.emplace(key, std::prev(_entries.end()));
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return;
    Ref* object = it->second->second;
    _entries.erase(it->second);
    _index.erase(it);
    object->release();
}

void Dictionary::removeAllObjects() {
    std::list<Entry> entries;
    entries.swap(_entries);
    _index.clear();
    for (Entry& entry : entries) entry.second->release();
}

}  // namespace engine
