#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Ref.h"

namespace engine {

// Text value. The readers convert server values with the conversions below.
class String : public Ref {
public:
    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    explicit String(std::string text) : _text(std::move(text)) {}

    const char* getCString() const { return _text.c_str(); }
    const std::string& getString() const { return _text; }
    size_t length() const { return _text.size(); }
    bool empty() const { return _text.empty(); }

    // Leading decimal integer, 0 when there is none; clamped to the type's range.
    int intValue() const;
    unsigned int uintValue() const;
    int64_t longValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0" and "false"; true otherwise.
    bool boolValue() const;

    bool isEqual(const String* other) const { return other && other->_text == _text; }

private:
    std::string _text;
};

class Integer : public Ref {
public:
    static Integer* create(int value);
    explicit Integer(int value) : _value(value) {}
    int getValue() const { return _value; }

private:
    int _value;
};

class Float : public Ref {
public:
    static Float* create(float value);
    explicit Float(float value) : _value(value) {}
    float getValue() const { return _value; }

private:
    float _value;
};

class Double : public Ref {
public:
    static Double* create(double value);
    explicit Double(double value) : _value(value) {}
    double getValue() const { return _value; }

private:
    double _value;
};

class Bool : public Ref {
public:
    static Bool* create(bool value);
    explicit Bool(bool value) : _value(value) {}
    bool getValue() const { return _value; }

private:
    bool _value;
};

// Ordered list of retained objects.
class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(size_t capacity);
    ~Array() override;

    size_t count() const { return _items.size(); }
    Ref* objectAtIndex(size_t index) const { return index < _items.size() ? _items[index] : nullptr; }
    Ref* lastObject() const { return _items.empty() ? nullptr : _items.back(); }
    bool containsObject(const Ref* object) const;
    // Index of the first occurrence, or -1.
    long indexOfObject(const Ref* object) const;

    void addObject(Ref* object);
    void insertObject(Ref* object, size_t index);
    void removeObject(Ref* object);
    void removeObjectAtIndex(size_t index);
    void removeLastObject();
    void removeAllObjects();

    std::vector<Ref*>::const_iterator begin() const { return _items.begin(); }
    std::vector<Ref*>::const_iterator end() const { return _items.end(); }

private:
    std::vector<Ref*> _items;
};

// Text-keyed map of retained objects that iterates in insertion order.
class Dictionary : public Ref {
public:
    using Entry = std::pair<std::string, Ref*>;

    static Dictionary* create();
    ~Dictionary() override;

    size_t count() const { return _entries.size(); }
    Ref* objectForKey(const std::string& key) const;
    // The text under the key; an empty text when missing or not a String.
    const String* valueForKey(const std::string& key) const;
    std::vector<std::string> allKeys() const;

    // Replacing a key keeps its place in the order.
    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    std::list<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::list<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::list<Entry> _entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
};

}  // namespace engine
