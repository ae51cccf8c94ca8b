#include "base/JsonReader.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Utf8.h"
#include "base/ValueArena.h"
#include "base/Values.h"

namespace engine {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// ASCII bytes a string copies as they are: everything below 0x80 but the quote and the backslash.
struct PlainTable {
    bool plain[256] = {};
    PlainTable() {
        for (int c = 0; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    }
};
const PlainTable kPlain;

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each of the eight bytes that is a quote, a backslash or above 0x7F; a byte above
// such a byte may be marked too, never one below the first.
uint64_t careBits(uint64_t word) {
    const uint64_t quote = word ^ (kOnes * '"');
    const uint64_t backslash = word ^ (kOnes * '\\');
    const uint64_t zeroQuote = (quote - kOnes) & ~quote;
    const uint64_t zeroBackslash = (backslash - kOnes) & ~backslash;
    return (zeroQuote | zeroBackslash | word) & kHighBits;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    Reader(const char* text, size_t length, int maxDepth)
        : _begin(text), _p(text), _end(text + length), _maxDepth(maxDepth) {}

    Dictionary* run(JsonReadError* error) {
        Ref* result = nullptr;
        skipBlanks();
        if (_p >= _end || *_p != '{') {
            fail("not a JSON object");
        } else if (object(result, 1)) {
            skipBlanks();
            if (_p < _end) fail("text after the object");
        }
        if (_failed) {
            if (result) result->release();
            result = nullptr;
            // What the unfinished containers had gathered.
            for (Dictionary::Entry& entry : _entries)
                if (entry.second) entry.second->release();
            for (Ref* item : _items) item->release();
            if (error) {
                error->offset = _failedAt;
                error->message = _message;
            }
        }
        return static_cast<Dictionary*>(result);
    }

private:
    bool fail(const char* message) {
        if (!_failed) {
            _failed = true;
            _message = message;
            _failedAt = static_cast<size_t>(_p - _begin);
        }
        return false;
    }

    void skipBlanks() {
        while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    // One value; out stays null for a JSON null.
    bool value(Ref*& out, int depth) {
        if (_p >= _end) return fail("a value was expected");
        switch (*_p) {
            case '{': return object(out, depth + 1);
            case '[': return array(out, depth + 1);
            case '"': {
                std::string_view text;
                if (!string(text)) return false;
                out = new String(std::string(text));
                return true;
            }
            case 't': return word("true", out);
            case 'f': return word("false", out);
            case 'n': return word("null", out);
            default: return number(out);
        }
    }

    bool word(const char* literal, Ref*& out) {
        const size_t length = std::strlen(literal);
        if (static_cast<size_t>(_end - _p) < length || std::memcmp(_p, literal, length) != 0)
            return fail("not a JSON value");
        _p += length;
        if (literal[0] != 'n') out = new String(std::string(literal, length));
        return true;
    }

    bool number(Ref*& out) {
        const char* start = _p;
        if (_p < _end && *_p == '-') ++_p;
        if (_p < _end && *_p == '0') {
            ++_p;
        } else if (_p < _end && *_p >= '1' && *_p <= '9') {
            while (_p < _end && isDigit(*_p)) ++_p;
        } else {
            return fail("not a JSON value");
        }
        if (_p < _end && *_p == '.') {
            ++_p;
            if (_p >= _end || !isDigit(*_p)) return fail("a digit was expected");
            while (_p < _end && isDigit(*_p)) ++_p;
        }
        if (_p < _end && (*_p == 'e' || *_p == 'E')) {
            ++_p;
            if (_p < _end && (*_p == '+' || *_p == '-')) ++_p;
            if (_p >= _end || !isDigit(*_p)) return fail("a digit was expected");
            while (_p < _end && isDigit(*_p)) ++_p;
        }
        out = new String(std::string(start, static_cast<size_t>(_p - start)));
        return true;
    }

    // A string at the quote. Its text goes to out: a view of the text itself when the string holds
    // no escape and no ill-formed byte, else of the string decoded into _decoded (valid until the
    // next string).
    bool string(std::string_view& out) {
        ++_p;
        const char* run = _p;
        bool decoding = false;
        for (;;) {
            while (_end - _p >= 8) {
                uint64_t word;
                std::memcpy(&word, _p, 8);
                const uint64_t care = careBits(word);
                if (care) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
                    // The first byte in memory is the lowest: straight to the first that needs care.
                    _p += __builtin_ctzll(care) / 8;
#endif
                    break;
                }
                _p += 8;
            }
            while (_p < _end && kPlain.plain[static_cast<unsigned char>(*_p)]) ++_p;
            if (_p >= _end) return fail("a string is not closed");
            const char c = *_p;
            if (c == '"') {
                if (decoding) {
                    _decoded.append(run, static_cast<size_t>(_p - run));
                    out = _decoded;
                } else {
                    out = std::string_view(run, static_cast<size_t>(_p - run));
                }
                ++_p;
                return true;
            }
            if (c != '\\') {
                bool wellFormed;
                const size_t size = utf8SequenceAt(_p, static_cast<size_t>(_end - _p), wellFormed);
                if (wellFormed) {
                    _p += size;
                    continue;
                }
            }
            // From here on the string is decoded: what came before it is copied as it stands.
            if (!decoding) {
                decoding = true;
                _decoded.clear();
            }
            _decoded.append(run, static_cast<size_t>(_p - run));
            if (c == '\\') {
                if (!escape(_decoded)) return false;
            } else {
                bool wellFormed;
                _p += utf8SequenceAt(_p, static_cast<size_t>(_end - _p), wellFormed);
                _decoded.append(kReplacement, 3);
            }
            run = _p;
        }
    }

    // The escape at the backslash.
    bool escape(std::string& out) {
        if (_end - _p < 2) return fail("a string is not closed");
        const char kind = _p[1];
        _p += 2;
        switch (kind) {
            case '"': out.push_back('"'); return true;
            case '\\': out.push_back('\\'); return true;
            case '/': out.push_back('/'); return true;
            case 'b': out.push_back('\b'); return true;
            case 'f': out.push_back('\f'); return true;
            case 'n': out.push_back('\n'); return true;
            case 'r': out.push_back('\r'); return true;
            case 't': out.push_back('\t'); return true;
            case 'u': break;
            default: _p -= 2; return fail("not a JSON escape");
        }
        long unit = hex4();
        if (unit < 0) return false;
        char32_t codePoint = static_cast<char32_t>(unit);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate pairs with a low one that follows at once; alone it is U+FFFD.
            codePoint = 0xFFFD;
            if (_end - _p >= 6 && _p[0] == '\\' && _p[1] == 'u') {
                const char* mark = _p;
                _p += 2;
                long low = hex4();
                if (low < 0) return false;
                if (low >= 0xDC00 && low <= 0xDFFF)
                    codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                else
                    _p = mark;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            codePoint = 0xFFFD;
        }
        appendUtf8(out, codePoint);
        return true;
    }

    // The four hexadecimal digits of a \u escape, or -1.
    long hex4() {
        long unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = _end - _p > i ? hexValue(_p[i]) : -1;
            if (digit < 0) {
                fail("four hexadecimal digits were expected");
                return -1;
            }
            unit = unit * 16 + digit;
        }
        _p += 4;
        return unit;
    }

    bool object(Ref*& out, int depth) {
        if (depth > _maxDepth) return fail("nested deeper than allowed");
        ++_p;
        const size_t mark = _entries.size();
        bool sawNull = false;
        skipBlanks();
        if (_p < _end && *_p == '}') {
            ++_p;
        } else {
            for (;;) {
                skipBlanks();
                if (_p >= _end || *_p != '"') return fail("a key was expected");
                std::string_view key;
                if (!string(key)) return false;
                // The key is staged at once (a decoded key's view lasts only to the next string);
                // its value follows.
                const size_t at = _entries.size();
                _entries.emplace_back(std::string(key), nullptr);
                skipBlanks();
                if (_p >= _end || *_p != ':') return fail("a colon was expected");
                ++_p;
                skipBlanks();
                Ref* item = nullptr;
                if (!value(item, depth)) return false;
                sawNull = sawNull || !item;
                _entries[at].second = item;
                skipBlanks();
                if (_p < _end && *_p == ',') {
                    ++_p;
                    continue;
                }
                if (_p < _end && *_p == '}') {
                    ++_p;
                    break;
                }
                return fail("a comma or a closing brace was expected");
            }
        }
        auto* dictionary = new Dictionary();
        out = dictionary;
        if (!sawNull && distinctKeys(mark)) {
            dictionary->adoptDistinct(_entries.begin() + static_cast<long>(mark), _entries.end());
            _entries.resize(mark);
            return true;
        }
        if (sawNull) settleRepeatedKeys(mark);
        size_t keys = 0;
        for (size_t i = mark; i < _entries.size(); ++i) keys += _entries[i].second != nullptr;
        dictionary->reserve(keys);
        for (size_t i = mark; i < _entries.size(); ++i) {
            Dictionary::Entry& entry = _entries[i];
            if (!entry.second) continue;
            dictionary->setObject(entry.second, std::move(entry.first));
            entry.second->release();
        }
        _entries.resize(mark);
        return true;
    }

    // The keys from mark on are all different; false for more than a small dictionary's keys,
    // which are not compared.
    bool distinctKeys(size_t mark) const {
        if (_entries.size() - mark > Dictionary::kLinearLimit) return false;
        for (size_t i = mark + 1; i < _entries.size(); ++i) {
            const std::string& key = _entries[i].first;
            for (size_t j = mark; j < i; ++j) {
                const std::string& earlier = _entries[j].first;
                if (earlier.size() == key.size() && std::memcmp(earlier.data(), key.data(), key.size()) == 0) return false;
            }
        }
        return true;
    }

    // An object with nulls: each key's last value moves to its first place, so that a null that
    // comes last leaves the key out and one that comes first still fixes its place.
    void settleRepeatedKeys(size_t mark) {
        std::unordered_map<std::string_view, size_t> first;
        for (size_t i = mark; i < _entries.size(); ++i) {
            auto placed = first.emplace(_entries[i].first, i);
            if (placed.second) continue;
            Ref*& kept = _entries[placed.first->second].second;
            if (kept) kept->release();
            kept = _entries[i].second;
            _entries[i].second = nullptr;
        }
    }

    bool array(Ref*& out, int depth) {
        if (depth > _maxDepth) return fail("nested deeper than allowed");
        ++_p;
        const size_t mark = _items.size();
        skipBlanks();
        if (_p < _end && *_p == ']') {
            ++_p;
        } else {
            for (;;) {
                skipBlanks();
                Ref* item = nullptr;
                if (!value(item, depth)) return false;
                if (item) _items.push_back(item);
                skipBlanks();
                if (_p < _end && *_p == ',') {
                    ++_p;
                    continue;
                }
                if (_p < _end && *_p == ']') {
                    ++_p;
                    break;
                }
                return fail("a comma or a closing bracket was expected");
            }
        }
        auto* array = new Array();
        array->reserve(_items.size() - mark);
        for (size_t i = mark; i < _items.size(); ++i) {
            array->addObject(_items[i]);
            _items[i]->release();
        }
        _items.resize(mark);
        out = array;
        return true;
    }

    const char* _begin;
    const char* _p;
    const char* _end;
    const int _maxDepth;
    bool _failed = false;
    const char* _message = "";
    size_t _failedAt = 0;
    // What the open containers have read so far, innermost last.
    std::vector<Dictionary::Entry> _entries;
    std::vector<Ref*> _items;
    std::string _decoded;  ///< the last string that needed decoding
};

}  // namespace

Dictionary* readJsonObject(const char* text, size_t length, int maxDepth, JsonReadError* error) {
    if (!text) length = 0;
    // The tree's values are carved from blocks of their own.
    ValueArena arena;
    Reader reader(text ? text : "", length, maxDepth);
    return reader.run(error);
}

}  // namespace engine
