/*
 * Parses numbers from text for String and implements the reference-counted Array and Dictionary.
 * Both containers hold one reference per element and give it back through release(), or through
 * the ReleaseQueue when a large container is emptied. Dictionary keeps its entries in a vector,
 * where a removed one stays as a hole with a null object; lookups scan that vector while _slots is
 * empty and otherwise probe _slots, a hash table of entry numbers. Methods that change entries
 * bring _entries, _slots, _holes, _tombstones and _keyBits into step before they release an
 * object, because a release can run code that comes back to the container.
 */
#include "base/Values.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "base/ReleaseQueue.h"

namespace engine {

namespace {

// The create functions pass their new object through here, so a caller that keeps the result takes
// its own reference with retain().
template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The white space strtod skips in the C locale.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The parts of a text's leading decimal number; begin == end when it has none.
struct DecimalPrefix {
    size_t begin = 0;  ///< the sign or first digit
    size_t end = 0;    ///< one past the number
    bool negative = false;
    size_t intBegin = 0, intEnd = 0;    ///< the digits before the point
    size_t fracBegin = 0, fracEnd = 0;  ///< the digits after it
    int64_t exponent = 0;               ///< held to a few million either way
};

// Finds the number without converting it, so that the integer and floating-point readers agree on
// where it ends. In "-12.5e3x" the integer digits are 12, the fraction digit is 5, the exponent is
// 3 and end stands at the x.
DecimalPrefix scanDecimal(const std::string& text) {
    // Exponents beyond this make every value 0 or out of range alike.
    constexpr int64_t kExponentCap = 1000000;
    DecimalPrefix p;
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    p.begin = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) p.negative = text[i++] == '-';
    p.intBegin = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    p.intEnd = p.fracBegin = p.fracEnd = i;
    if (i < text.size() && text[i] == '.') {
        p.fracBegin = p.fracEnd = ++i;
        while (p.fracEnd < text.size() && isDigit(text[p.fracEnd])) ++p.fracEnd;
        i = p.fracEnd;
    }
    // A sign or a point without a digit is no number; "-." ends here with begin == end. Digits on
    // one side are enough, so ".5" and "5." both pass.
    if (p.intEnd == p.intBegin && p.fracEnd == p.fracBegin) {
        p.end = p.begin;
        return p;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        const bool negativeExponent = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // An e counts only with a digit after it: "5e+" ends after the 5, and the exponent stays
        // 0.
        if (j < text.size() && isDigit(text[j])) {
            int64_t exponent = 0;
            // Digits beyond the cap are still stepped over, so that end covers the whole number
            // while the exponent cannot overflow.
            for (; j < text.size() && isDigit(text[j]); ++j)
                if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
            p.exponent = negativeExponent ? -exponent : exponent;
            i = j;
        }
    }
    p.end = i;
    return p;
}

// strtod or strtof over the leading decimal number alone, so that they read no other form.
template <typename T>
T convertDecimal(const std::string& text, T (*convert)(const char*, char**)) {
    const DecimalPrefix p = scanDecimal(text);
    if (p.begin == p.end) return 0;
    // With nothing after the number the text is converted in place. Otherwise the number is cut
    // out first, since strtod would read "0x10" as 16 where the leading decimal number is 0.
    if (p.end == text.size()) return convert(text.c_str() + p.begin, nullptr);
    return convert(text.substr(p.begin, p.end - p.begin).c_str(), nullptr);
}

}  // namespace

int64_t leadingInteger(const std::string& text) {
    // A sign and up to 18 digits, what the server sends, read at once.
    const size_t size = text.size();
    const size_t first = size > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // 18 digits stay below INT64_MAX, so this loop needs no overflow check. An empty text, a lone
    // sign and longer texts go to the full scan.
    if (size > first && size - first <= 18) {
        int64_t value = 0;
        size_t i = first;
        for (; i < size; ++i) {
            // Characters below '0' wrap to large unsigned numbers, so the one comparison refuses
            // both sides of the digit range.
            const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
            if (digit > 9) break;
            value = value * 10 + digit;
        }
        if (i == size) return text[0] == '-' ? -value : value;
    }
    const DecimalPrefix p = scanDecimal(text);
    if (p.begin == p.end) return 0;
    // The integer and fraction digits as one run; the value's point stands after `point` of them.
    const size_t whole = p.intEnd - p.intBegin;
    const size_t count = whole + (p.fracEnd - p.fracBegin);
    // Reads across the point as if it were not there: for "12.7", k = 0, 1, 2 gives 1, 2, 7.
    auto digitAt = [&](size_t k) { return k < whole ? text[p.intBegin + k] : text[p.fracBegin + k - whole]; };
    size_t lead = 0;
    while (lead < count && digitAt(lead) == '0') ++lead;
    if (lead == count) return 0;
    // Counts the digits that stand before the point once leading zeros are gone and the exponent
    // is applied. "1.5e3" has whole 1, lead 0 and exponent 3, so 4; "0.05e3" has 1 - 2 + 3 = 2.
    const int64_t point = static_cast<int64_t>(whole) - static_cast<int64_t>(lead) + p.exponent;
    // The first digit that is not zero lies behind the point, so the value is under 1 in size and
    // truncates to 0.
    if (point <= 0) return 0;
    const int64_t saturated = p.negative ? INT64_MIN : INT64_MAX;
    // 19 digits still fit in 64 unsigned bits.
    if (point > 19) return saturated;
    uint64_t value = 0;
    // Digits behind the point are never reached, which truncates toward zero; places past the last
    // digit are filled with zeros. "12.7" takes 1 and 2, while "1.5e3" takes 1, 5, 0, 0 and gives
    // 1500.
    for (size_t k = lead; k < lead + static_cast<size_t>(point); ++k)
        value = value * 10 + (k < count ? static_cast<uint64_t>(digitAt(k) - '0') : 0);
    // The negative range reaches one further than the positive, so -9223372036854775808 is read
    // exactly and not as a saturated value.
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (p.negative ? 1 : 0);
    if (value > limit) return saturated;
    // 2^63 does not fit in int64_t, so it is lowered by one before the cast and the one is taken
    // off again after negating. The value is at least 1 here, because its first digit is not zero.
    return p.negative ? -static_cast<int64_t>(value - 1) - 1 : static_cast<int64_t>(value);
}

double leadingDecimal(const std::string& text) { return convertDecimal<double>(text, std::strtod); }

String* String::create(const std::string& text) { return autoreleased(new String(text)); }

// Formats twice: the first pass only measures, the second writes into a string of that size. A
// failed measurement (a negative result) gives an empty String.
String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Each pass uses up its va_list, so the measuring pass works on a copy.
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(needed > 0 ? static_cast<size_t>(needed) : 0, '\0');
    // The extra byte is for the terminating NUL, which lands on the string's own terminator.
    if (needed > 0) std::vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);
    return create(text);
}

// Parsed in 64 bits and then clamped, so "3000000000" gives INT_MAX instead of wrapping.
int String::intValue() const { return static_cast<int>(std::clamp<int64_t>(leadingInteger(_text), INT_MIN, INT_MAX)); }

unsigned int String::uintValue() const {
    // Negative text gives 0, not a large unsigned number.
    return static_cast<unsigned int>(std::clamp<int64_t>(leadingInteger(_text), 0, UINT_MAX));
}

int64_t String::longValue() const { return leadingInteger(_text); }

float String::floatValue() const { return convertDecimal<float>(_text, std::strtof); }

double String::doubleValue() const { return leadingDecimal(_text); }

// Compares the spelling, not the number: "0.0" is true.
bool String::boolValue() const { return !(_text.empty() || _text == "0" || _text == "false"); }

Integer* Integer::create(int value) { return autoreleased(new Integer(value)); }
Float* Float::create(float value) { return autoreleased(new Float(value)); }
Double* Double::create(double value) { return autoreleased(new Double(value)); }
Bool* Bool::create(bool value) { return autoreleased(new Bool(value)); }

Array* Array::create() { return autoreleased(new Array()); }

Array* Array::createWithCapacity(size_t capacity) {
    Array* array = create();
    // Only room is set aside; the array still holds no objects.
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
    // An index past the end appends.
    _items.insert(_items.begin() + static_cast<long>(std::min(index, _items.size())), object);
}

void Array::removeObject(Ref* object) {
    // Removes the first occurrence only; an object that was added twice stays in once.
    long index = indexOfObject(object);
    if (index >= 0) removeObjectAtIndex(static_cast<size_t>(index));
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= _items.size()) return;
    Ref* object = _items[index];
    // The element leaves the vector before its release, so code run by the release does not find
    // it here.
    _items.erase(_items.begin() + static_cast<long>(index));
    object->release();
}

void Array::removeLastObject() {
    if (!_items.empty()) removeObjectAtIndex(_items.size() - 1);
}

void Array::removeAllObjects() {
    std::vector<Ref*> items;
    // The array is already empty when the releases start, so one that comes back here neither
    // disturbs the loop nor releases an element twice.
    items.swap(_items);
    if (items.size() > ReleaseQueue::kLargeContainer) {
        // The references pass to the queue with the vector, so nothing is released here.
        ReleaseQueue::getInstance()->add(std::move(items));
        return;
    }
    for (Ref* object : items) object->release();
}

namespace {

// A slot holds the key's hash in its upper 32 bits and the entry number plus one in its lower 32.
// The plus one keeps entry 0 with hash 0 apart from an empty slot.
constexpr uint64_t kEmptySlot = 0;
// Marks a slot whose key was removed; a probe steps over it, where an empty slot would end the
// search.
constexpr uint64_t kTombstone = ~uint64_t(0);

uint32_t slotEntry(uint64_t slot) { return static_cast<uint32_t>(slot) - 1; }
uint32_t slotHash(uint64_t slot) { return static_cast<uint32_t>(slot >> 32); }

// Copied with memcpy because a key's bytes need not be aligned for a word read.
uint64_t load8(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

uint32_t load4(const char* p) {
    uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

// The n bytes at a and b are the same; in words, without a call for the short keys of server
// dictionaries.
bool sameBytes(const char* a, const char* b, size_t n) {
    if (n >= 8) {
        size_t i = 0;
        for (; i + 8 <= n; i += 8)
            if (load8(a + i) != load8(b + i)) return false;
        // The rest is compared as the last 8 bytes, overlapping what is already known to be equal.
        // For 13 bytes the words start at 0 and at 5, so nothing past the key is read.
        return i == n || load8(a + n - 8) == load8(b + n - 8);
    }
    // Two words that may overlap cover 4 to 7 bytes: for 6 they start at 0 and at 2.
    if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool sameKey(const std::string& held, std::string_view key) {
    return held.size() == key.size() && sameBytes(held.data(), key.data(), key.size());
}

}  // namespace

// The value arena aligns what it carves as pointers are aligned.
static_assert(alignof(String) <= alignof(void*) && alignof(Array) <= alignof(void*) &&
                  alignof(Dictionary) <= alignof(void*),
              "the arena's values need no more than a pointer's alignment");

Dictionary* Dictionary::create() { return autoreleased(new Dictionary()); }

Dictionary::~Dictionary() { removeAllObjects(); }

// The low bits of the result choose the first slot to probe, and all 32 are kept in the slot, so
// find() compares keys only where the hashes agree and a rebuild need not read the keys.
uint32_t Dictionary::hashOf(std::string_view key) {
    // FNV-1a over the bytes, then mixed so that the low bits the slots use depend on all of them.
    uint64_t h = 0xcbf29ce484222325ULL;
    for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    return static_cast<uint32_t>(h ^ (h >> 32));
}

// Gives a key one of 64 bits, chosen from its length and its first, middle and last byte.
// Different keys can share a bit, so a bit that is set proves nothing, but one that is clear in
// _keyBits proves the key absent.
uint64_t Dictionary::keyBit(std::string_view key) {
    if (key.empty()) return 1;
    const uint32_t features = static_cast<uint32_t>(key.size()) << 24 |
                              static_cast<uint32_t>(static_cast<unsigned char>(key.front())) << 16 |
                              static_cast<uint32_t>(static_cast<unsigned char>(key[key.size() / 2])) << 8 |
                              static_cast<unsigned char>(key.back());
    // The top six bits of the 32-bit product give a shift from 0 to 63.
    return uint64_t(1) << ((features * 0x9E3779B1u) >> 26);
}

long Dictionary::findLinear(std::string_view key) const {
    if (!(_keyBits & keyBit(key))) return -1;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        // A hole has lost its key and would match the empty key, so the object is tested first.
        if (entry.second && sameKey(entry.first, key)) return static_cast<long>(i);
    }
    return -1;
}

// Needs a built index: with no slots the mask would be meaningless. The table size is a power of
// two, so the mask wraps the probe around the end.
long Dictionary::find(std::string_view key, uint32_t hash) const {
    const size_t mask = _slots.size() - 1;
    for (size_t pos = hash & mask;; pos = (pos + 1) & mask) {
        const uint64_t slot = _slots[pos];
        // An empty slot ends the probe, so the loop relies on the table never being full; put()
        // and rebuildIndex() see to that.
        if (slot == kEmptySlot) return -1;
        if (slot != kTombstone && slotHash(slot) == hash) {
            const uint32_t index = slotEntry(slot);
            if (sameKey(_entries[index].first, key)) return static_cast<long>(index);
        }
    }
}

Ref* Dictionary::objectForKey(std::string_view key) const {
    const long index = _slots.empty() ? findLinear(key) : find(key, hashOf(key));
    // The reference stays with the dictionary; a caller that needs the object past its entry's
    // life must retain it.
    return index < 0 ? nullptr : _entries[static_cast<size_t>(index)].second;
}

const String* Dictionary::valueForKey(std::string_view key) const {
    // Made once and never released: every missing key, and every value that is not a String,
    // shares it, so callers get no null.
    static String* const kEmpty = new String("");
    if (auto* text = dynamic_cast<String*>(objectForKey(key))) return text;
    return kEmpty;
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(count());
    for (const Entry& entry : *this) keys.push_back(entry.first);
    return keys;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    // The copy also makes it possible to pass a key that lives inside this dictionary, since put()
    // may move the entries.
    put(object, std::string(key));
}

void Dictionary::setObject(Ref* object, std::string&& key) {
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    put(object, std::move(key));
}

void Dictionary::put(Ref* object, std::string&& key) {
    // Retained before the old value is released, so setting the object a key already holds cannot
    // destroy it in between.
    object->retain();
    const bool indexed = !_slots.empty();
    const uint32_t hash = indexed ? hashOf(key) : 0;
    const long index = indexed ? find(key, hash) : findLinear(key);
    if (index >= 0) {
        Ref*& value = _entries[static_cast<size_t>(index)].second;
        Ref* old = value;
        // The new value is in place before the old one goes, and the reference into _entries is
        // not used after the release, which may change the vector.
        value = object;
        old->release();
        return;
    }
    // Squeezes only when the vector would have to grow and at least half of it is holes, so the
    // cost is spread over many removals. It runs before the new entry is added, as it renumbers
    // the entries.
    if (_holes > 0 && _entries.size() == _entries.capacity() && _holes * 2 >= _entries.size()) squeezeHoles();
    // Must come before the next line, which moves the key away.
    _keyBits |= keyBit(key);
    _entries.emplace_back(std::move(key), object);
    const size_t keys = count();
    if (!_slots.empty()) {
        // Live keys and tombstones together stay under half of the slots.
        if ((keys + _tombstones) * 2 > _slots.size()) rebuildIndex(keys);
        // A rebuild from old slots does not know the new entry yet, so it is inserted here in
        // either case.
        insertSlot(indexed ? hash : hashOf(_entries.back().first), static_cast<uint32_t>(_entries.size() - 1));
    } else if (keys > kLinearLimit) {
        // The first index is built from _entries, which already holds the new key, so no separate
        // insert follows.
        rebuildIndex(keys);
    }
}

// The caller has made sure that the key is not in the table, so the first empty slot or tombstone
// will do.
void Dictionary::insertSlot(uint32_t hash, uint32_t index) {
    const size_t mask = _slots.size() - 1;
    size_t pos = hash & mask;
    while (_slots[pos] != kEmptySlot && _slots[pos] != kTombstone) pos = (pos + 1) & mask;
    // A reused tombstone no longer counts against the load limit in put().
    if (_slots[pos] == kTombstone) --_tombstones;
    _slots[pos] = (static_cast<uint64_t>(hash) << 32) | (static_cast<uint64_t>(index) + 1);
}

// Doubles from 16 until the keys fill less than half of the table: 7 keys get 16 slots, 9 keys
// need 20 and get 32. Doubling keeps the size a power of two, as the masks require. Tombstones are
// left behind.
void Dictionary::rebuildIndex(size_t keys) {
    size_t capacity = 16;
    while (capacity < keys * 2 + 2) capacity *= 2;
    std::vector<uint64_t> old;
    old.swap(_slots);
    _slots.assign(capacity, kEmptySlot);
    _tombstones = 0;
    if (!old.empty()) {
        // The old slots carry every live key's hash: no key is hashed again.
        for (uint64_t slot : old)
            if (slot != kEmptySlot && slot != kTombstone) insertSlot(slotHash(slot), slotEntry(slot));
        return;
    }
    // Without old slots the hashes are made from the keys; holes have no key and are passed over.
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].second) insertSlot(hashOf(_entries[i].first), static_cast<uint32_t>(i));
}

// Closes the holes while the other entries keep their order. This is also where the bits of
// removed keys leave _keyBits, since a single removal cannot tell whether another key shares the
// bit.
void Dictionary::squeezeHoles() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.second; }),
                   _entries.end());
    _holes = 0;
    _keyBits = 0;
    for (const Entry& entry : _entries) _keyBits |= keyBit(entry.first);
    if (_slots.empty()) return;
    // Entry numbers moved: the index is built afresh from the keys.
    _slots.clear();
    // At or below the limit no index is kept, and lookups scan the entries again.
    if (_entries.size() > kLinearLimit) rebuildIndex(_entries.size());
}

void Dictionary::removeObjectForKey(const std::string& key) {
    const bool indexed = !_slots.empty();
    const uint32_t hash = indexed ? hashOf(key) : 0;
    const long index = indexed ? find(key, hash) : findLinear(key);
    if (index < 0) return;
    if (indexed) {
        const size_t mask = _slots.size() - 1;
        // Walks the same probe path as find() and looks for the entry number, so no key is
        // compared again. It ends because find() has just met that slot.
        size_t pos = hash & mask;
        while (_slots[pos] == kTombstone || slotEntry(_slots[pos]) != static_cast<uint32_t>(index)) pos = (pos + 1) & mask;
        // Emptying the slot instead would cut the probe path of keys that were placed behind it.
        _slots[pos] = kTombstone;
        ++_tombstones;
    }
    Entry& entry = _entries[static_cast<size_t>(index)];
    // Taken out first, since the entry itself may be popped below.
    Ref* object = entry.second;
    entry.second = nullptr;
    // Frees the key's memory now; clear() could keep it for as long as the hole stays.
    std::string().swap(entry.first);
    ++_holes;
    // Trailing holes go at once (the index never points past the end).
    while (!_entries.empty() && !_entries.back().second) {
        _entries.pop_back();
        --_holes;
    }
    if (_entries.empty()) {
        // With no entry left the tombstones and key bits mean nothing, so the dictionary starts
        // over with the linear scan.
        _slots.clear();
        _tombstones = 0;
        _keyBits = 0;
    }
    // Last, when entries, slots and counters agree again, because the release may call back into
    // this dictionary.
    object->release();
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> entries;
    // All state is reset before the first release, so code that runs during the releases meets an
    // empty dictionary that it can use.
    entries.swap(_entries);
    _slots.clear();
    _holes = 0;
    _tombstones = 0;
    _keyBits = 0;
    // The size counts holes too; their nulls go along and add() drops them.
    if (entries.size() > ReleaseQueue::kLargeContainer) {
        std::vector<Ref*> values;
        values.reserve(entries.size());
        for (Entry& entry : entries) values.push_back(entry.second);
        ReleaseQueue::getInstance()->add(std::move(values));
        return;
    }
    for (Entry& entry : entries)
        if (entry.second) entry.second->release();
}

// Moves entries in without retaining: the references the range held now belong to the dictionary.
// The keys must differ from each other, as nothing here looks for duplicates.
void Dictionary::adoptDistinct(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last) {
    assert(_entries.empty() && "adoptDistinct into a dictionary that holds keys");
    _entries.reserve(static_cast<size_t>(last - first));
    for (; first != last; ++first) {
        _keyBits |= keyBit(first->first);
        _entries.emplace_back(std::move(first->first), first->second);
        // Cleared so that the source no longer refers to an object whose reference it gave away.
        first->second = nullptr;
    }
    if (_entries.size() > kLinearLimit) rebuildIndex(_entries.size());
}

void Dictionary::reserve(size_t keys) {
    _entries.reserve(keys);
    // Sizes the slots ahead, so that filling up to that many keys without removals needs no
    // rebuild: 100 keys need 202 and get 256. The larger of the two counts is used so that the
    // table also fits what is already held.
    if (keys > kLinearLimit && _slots.size() < keys * 2 + 2) rebuildIndex(std::max(keys, count()));
}

}  // namespace engine
