#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/ValueArena.h"

namespace engine {

// The text conversions of String, for texts held elsewhere. A text reads as its leading decimal
// number after any white space: an optional sign, digits with an optional fraction and an optional
// exponent ("12", "-3.5", "1.5e3", ".5", "12abc" as 12). Hexadecimal, "inf" and "nan" are no
// numbers, and no number reads as 0.
// The number truncated toward zero; one beyond the range saturates ("1e300" gives INT64_MAX).
int64_t leadingInteger(const std::string& text);
// The number; one beyond the double range is infinite, as strtod gives.
double leadingDecimal(const std::string& text);

// Text value. The readers convert server values with the conversions below.
class String : public Ref {
public:
    // Values made while a ValueArena is current come from its blocks (base/ValueArena.h).
    static void* operator new(size_t size) { return ValueArena::allocate(size); }
    static void operator delete(void* memory, size_t size) { ValueArena::deallocate(memory, size); }

    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    explicit String(std::string text) : _text(std::move(text)) {}

    const char* getCString() const { return _text.c_str(); }
    const std::string& getString() const { return _text; }
    size_t length() const { return _text.size(); }
    bool empty() const { return _text.empty(); }

    // The leading number (leadingInteger), clamped to the type's range.
    int intValue() const;
    unsigned int uintValue() const;
    int64_t longValue() const;
    // The leading number (leadingDecimal); beyond the float range infinite.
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
    // Values made while a ValueArena is current come from its blocks (base/ValueArena.h).
    static void* operator new(size_t size) { return ValueArena::allocate(size); }
    static void operator delete(void* memory, size_t size) { ValueArena::deallocate(memory, size); }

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
    // Releases every element; a large array hands its elements to the release queue.
    void removeAllObjects();
    void reserve(size_t capacity) { _items.reserve(capacity); }

    std::vector<Ref*>::const_iterator begin() const { return _items.begin(); }
    std::vector<Ref*>::const_iterator end() const { return _items.end(); }

private:
    std::vector<Ref*> _items;
};

// Text-keyed map of retained objects that iterates in insertion order.
// Entries live in one vector in insertion order; dictionaries of more than kLinearLimit keys add an
// open-addressing index over it. A removed key leaves a hole that iteration skips; holes are
// squeezed out when a new key finds the vector full and at least half of it holes.
// Walks may remove keys (the walk skips them) and replace values; adding keys during a walk is not
// supported. Main thread only, like every engine object, except while a builder on another thread
// still owns the whole dictionary.
class Dictionary : public Ref {
public:
    using Entry = std::pair<std::string, Ref*>;

    // Dictionaries of at most this many keys are searched without an index.
    static constexpr size_t kLinearLimit = 8;

    // Values made while a ValueArena is current come from its blocks (base/ValueArena.h).
    static void* operator new(size_t size) { return ValueArena::allocate(size); }
    static void operator delete(void* memory, size_t size) { ValueArena::deallocate(memory, size); }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const Entry& operator*() const { return (*_entries)[_index]; }
        const Entry* operator->() const { return &(*_entries)[_index]; }
        const_iterator& operator++() {
            ++_index;
            skipHoles();
            return *this;
        }
        bool operator==(const const_iterator& other) const { return _index == other._index; }
        bool operator!=(const const_iterator& other) const { return _index != other._index; }

    private:
        friend class Dictionary;
        const_iterator(const std::vector<Entry>* entries, size_t index) : _entries(entries), _index(index) { skipHoles(); }
        void skipHoles() {
            while (_index < _entries->size() && !(*_entries)[_index].second) ++_index;
        }
        const std::vector<Entry>* _entries;
        size_t _index;
    };

    static Dictionary* create();
    ~Dictionary() override;

    size_t count() const { return _entries.size() - _holes; }
    Ref* objectForKey(std::string_view key) const;
    // The text under the key; an empty text when missing or not a String.
    const String* valueForKey(std::string_view key) const;
    std::vector<std::string> allKeys() const;

    // Replacing a key keeps its place in the order; a removed key set again goes to the end.
    void setObject(Ref* object, const std::string& key);
    // The same, moving the key in.
    void setObject(Ref* object, std::string&& key);
    void removeObjectForKey(const std::string& key);
    // Releases every value; a large dictionary hands its values to the release queue.
    void removeAllObjects();
    // Room for that many keys without growing.
    void reserve(size_t keys);
    // Moves the entries in, in their order, into an empty dictionary, which takes over their values'
    // references (each entry is left without its value); for a builder whose keys are known distinct.
    void adoptDistinct(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last);

    const_iterator begin() const { return const_iterator(&_entries, 0); }
    const_iterator end() const { return const_iterator(&_entries, _entries.size()); }

private:
    // Entry index of the key, or -1.
    long find(std::string_view key, uint32_t hash) const;
    long findLinear(std::string_view key) const;
    static uint32_t hashOf(std::string_view key);
    // The key's bit in _keyBits: of its length and its first, middle and last bytes.
    static uint64_t keyBit(std::string_view key);
    void put(Ref* object, std::string&& key);
    void insertSlot(uint32_t hash, uint32_t index);
    // Builds the index for a capacity of at least 2 x keys slots.
    void rebuildIndex(size_t keys);
    void squeezeHoles();

    std::vector<Entry> _entries;  ///< insertion order; a hole has no value and an empty key
    // Open addressing, linear probing: 0 empty, kTombstone a removed key, else (hash << 32) | (entry + 1).
    std::vector<uint64_t> _slots;
    size_t _holes = 0;
    size_t _tombstones = 0;
    // The keyBit of every key set since the dictionary was last empty (a removed key's bit may
    // stay): a key whose bit is clear is not there, so that a reader asking for many keys a small
    // dictionary lacks compares none of them.
    uint64_t _keyBits = 0;
};

}  // namespace engine
