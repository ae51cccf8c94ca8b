/*
 * Reads a report in two stages. Document parses the JSON with the long strings cut out, then
 * read() takes the players and the fight's numbers by key and splits the packed lists: ';' between
 * items, '|' between fields, '_' inside a unit key. An item with too few fields is skipped, while
 * a side, kind or round out of range refuses the whole report. Entries refer to their hits by
 * index ranges into shared vectors. The views point into the source, the Document or a scratch
 * string, so whatever goes into the result is copied.
 */
#include "model/HVRBattleReport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The report's JSON document. The parser copies a string a character at a time, and the entry list
// is most of a report: so before parsing, every long plain string value (printable ASCII, in a text
// without any backslash) is cut out and its content replaced by the escape of NUL and its number.
// No other string of such a text can hold a NUL (the parser refuses raw control characters), so
// there a string starting with NUL is a cut one, read back from the source. Only bytes between a string's quotes
// change, and both contents are valid, so the document holds and fails as the source does.
class Document {
public:
    static constexpr size_t kCutLength = 32;

    explicit Document(std::string_view source) {
        // With a backslash in the text, a quote may be escaped and a string may really start with
        // NUL, so quotes could not be paired nor cut strings told apart. Such a text is parsed
        // whole; m_cut stays empty and stringOf() returns each string as held.
        if (source.find('\\') != std::string_view::npos) {
            root = json::parse(source.begin(), source.end(), nullptr, false);
            return;
        }
        std::string text;
        size_t copied = 0;
        size_t open = source.find('"');
        while (open != std::string_view::npos) {
            const size_t close = source.find('"', open + 1);
            if (close == std::string_view::npos) break;  // unterminated: the parser refuses it
            const std::string_view content = source.substr(open + 1, close - open - 1);
            // Keys stay in place because member() compares them by name, and strings with other
            // bytes stay so that the parser judges them.
            if (content.size() >= kCutLength && isPlain(content) && !isKey(source, close + 1)) {
                if (text.empty()) text.reserve(source.size() / 4 + 64);
                text.append(source.data() + copied, open + 1 - copied);
                text += "\\u0000";
                text += std::to_string(m_cut.size());
                m_cut.push_back(content);
                copied = close;
            }
            open = source.find('"', close + 1);
        }
        if (m_cut.empty()) {
            root = json::parse(source.begin(), source.end(), nullptr, false);
            return;
        }
        text.append(source.data() + copied, source.size() - copied);
        // With exceptions off, a failed parse leaves a discarded value in root, which read()
        // tests.
        root = json::parse(text.begin(), text.end(), nullptr, false);
    }

    // A string value's content (a cut one from the source); valid while the document and the
    // source live.
    std::string_view stringOf(const json& value) const {
        const std::string& held = value.get_ref<const std::string&>();
        if (m_cut.empty() || held.empty() || held[0] != '\0') return held;
        size_t index = 0;
        // After the NUL come only the digits written by the constructor: NUL, '1', '2' gives 12.
        for (size_t i = 1; i < held.size(); ++i) index = index * 10 + static_cast<size_t>(held[i] - '0');
        return m_cut[index];
    }

    json root;

private:
    static bool isPlain(std::string_view content) {
        unsigned char outside = 0;  // without an early exit, so that the loop is vectorised
        // Unsigned subtraction tests both ends at once: a newline, 0x0A, wraps to a huge number
        // and 0x7F gives 0x5F, so both fail, while 0x20 to 0x7E pass.
        for (char c : content) outside |= static_cast<unsigned char>(static_cast<unsigned char>(c) - 0x20u > 0x5Eu);
        return outside == 0;
    }
    // Whether the string closed before `after` is an object key (a colon follows).
    static bool isKey(std::string_view source, size_t after) {
        while (after < source.size() &&
               (source[after] == ' ' || source[after] == '\t' || source[after] == '\n' || source[after] == '\r'))
            ++after;
        return after < source.size() && source[after] == ':';
    }

    std::vector<std::string_view> m_cut;
};

// The member of `object` named `key` in any letter case, or null.
const json* member(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    // The library's default object keeps its keys sorted, so of "Winside" and "winside" in one
    // object the capitalised one is found first.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (sameKey(it.key(), key)) return &it.value();
    return nullptr;
}

int saturate(int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// A missing, null, array or object value gives the fallback, but a string without leading digits
// gives 0.
int number(const Document& document, const json& object, std::string_view key, int fallback) {
    const json* value = member(object, key);
    if (!value) return fallback;
    // Tested before is_number_integer(), which is also true for unsigned numbers; read as int64_t,
    // one above that type's range would turn negative.
    if (value->is_number_unsigned()) {
        const uint64_t n = value->get<uint64_t>();
        return n > INT_MAX ? INT_MAX : static_cast<int>(n);
    }
    if (value->is_number_integer()) return saturate(value->get<int64_t>());
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (std::isnan(d)) return 0;
        // The limits are compared before the cast because casting a double outside int's range is
        // undefined. 12.9 becomes 12.
        return d >= 2147483647.0 ? INT_MAX : d <= -2147483648.0 ? INT_MIN : static_cast<int>(d);
    }
    if (value->is_string()) return HVRBattleReport::leadingInt(document.stringOf(*value));
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    return fallback;
}

std::string text(const Document& document, const json& object, std::string_view key) {
    const json* value = member(object, key);
    if (!value || value->is_null()) return {};
    if (value->is_string()) return std::string(document.stringOf(*value));
    if (value->is_number() || value->is_boolean()) return value->dump();
    return {};
}

// A list text of the report: a string's content as it stands, anything else as text() reads it.
std::string_view listText(const Document& document, const json& object, std::string_view key, std::string& scratch) {
    // Returning a view spares copying a long list. The caller's scratch has to outlive the view,
    // which points into it when the value is not a string.
    const json* value = member(object, key);
    if (value && value->is_string()) return document.stringOf(*value);
    scratch = text(document, object, key);
    return scratch;
}

// A key number stored minus 1, without leaving 32 bits.
int minusOne(std::string_view field) {
    const int value = HVRBattleReport::leadingInt(field);
    return value == INT_MIN ? INT_MIN : value - 1;
}

struct Key {
    int side = 0, kind = 0, pos = 0;
};

// A unit key "side_kind_position"; false without exactly three parts (empty parts dropped, as
// split() does).
bool unitKey(std::string_view field, Key& key) {
    std::string_view parts[3];
    size_t count = 0;
    size_t start = 0;
    while (start <= field.size()) {
        size_t end = field.find('_', start);
        if (end == std::string_view::npos) end = field.size();
        if (end > start) {
            // Checked before storing, so a fourth part cannot run past the array. "1_2_5" gives
            // side 0, kind 1, position 4; "1_2" and "1_2_5_1" give false and leave key untouched.
            if (count == 3) return false;
            parts[count++] = field.substr(start, end - start);
        }
        start = end + 1;
    }
    if (count != 3) return false;
    key.side = minusOne(parts[0]);
    key.kind = minusOne(parts[1]);
    key.pos = minusOne(parts[2]);
    return true;
}

// The position takes no part in this check. "0_1_1" fails it because side 0 became -1.
bool sideAndKindValid(const Key& key) { return key.side >= 0 && key.side <= 1 && key.kind >= 0 && key.kind <= 1; }

void readUnits(std::string_view list, size_t fieldsNeeded, bool generals, std::vector<HVRBattleReport::Unit>& units) {
    std::vector<std::string_view> items, fields;
    HVRBattleReport::split(list, ';', items);
    for (std::string_view item : items) {
        fields.clear();
        HVRBattleReport::split(item, '|', fields);
        // Guards the indexes below: 6 fields for troops reach fields[5], 3 for generals reach
        // fields[2]. For troops, "4|100|500|800|2|3" gives position 3, arm 100, forces 500 of 800,
        // column 1 and row 2.
        if (fields.size() < fieldsNeeded) continue;  // short of fields: no unit
        HVRBattleReport::Unit unit;
        unit.postion = minusOne(fields[0]);
        unit.arm = HVRBattleReport::leadingInt(fields[1]);
        if (generals) {
            unit.level = HVRBattleReport::leadingInt(fields[2]);
            unit.initForces = unit.maxForces = 9999;
        } else {
            unit.initForces = HVRBattleReport::leadingInt(fields[2]);
            unit.maxForces = HVRBattleReport::leadingInt(fields[3]);
            unit.col = minusOne(fields[4]);
            unit.row = minusOne(fields[5]);
        }
        units.push_back(unit);
    }
}

void readPlayer(const Document& document, const json& object, HVRBattleReport::Player& player) {
    player.playerid = text(document, object, "playerid");
    player.playername = text(document, object, "playername");
    player.playerlevel = number(document, object, "playerlevel", 1);
    player.pic = text(document, object, "pic");
    player.reputation = 0;
    if (const json* arena = member(object, "arenaRWD"); arena && arena->is_object())
        player.reputation = number(document, *arena, "reputation", 0);
    player.members.clear();
    player.generals.clear();
    std::string scratch;
    // The member list is fully read before scratch is reused for the generals.
    readUnits(listText(document, object, "member", scratch), 6, false, player.members);
    readUnits(listText(document, object, "general", scratch), 3, true, player.generals);
}

// Whether a field is the two letters; the codes and tags of the entries.
bool is(std::string_view field, char first, char second) {
    return field.size() == 2 && field[0] == first && field[1] == second;
}

bool isHitTag(std::string_view tag) { return is(tag, 's', 'h') || is(tag, 'b', 'j'); }

}  // namespace

int HVRBattleReport::leadingInt(std::string_view text) {
    // The usual field: at most nine digits from its start, which cannot leave 32 bits.
    int quick = 0;
    size_t digits = 0;
    while (digits < text.size() && digits < 9 && text[digits] >= '0' && text[digits] <= '9')
        quick = quick * 10 + (text[digits++] - '0');
    if (digits > 0 && (digits == text.size() || text[digits] < '0' || text[digits] > '9')) return quick;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap is one above INT_MAX so that, negated, it is exactly INT_MIN; saturate() brings
        // the positive case back to INT_MAX. Capping at each step also keeps value from
        // overflowing on a long run of digits.
        if (value > int64_t{INT_MAX} + 1) value = int64_t{INT_MAX} + 1;  // saturated
    }
    return saturate(negative ? -value : value);
}

// "a||b|" gives "a" and "b", so an empty field shifts the later ones forward. Pieces are appended,
// which is why callers clear a reused vector.
void HVRBattleReport::split(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string HVRBattleReport::read(std::string_view source, HVRBattleReport& out) {
    out = HVRBattleReport();
    if (source.empty()) return "empty report";
    // Must live to the end of read(): the lists and fields below may be views into it.
    const Document parsed(source);
    const json& document = parsed.root;
    if (document.is_discarded() || !document.is_object()) return "report is not a JSON object";
    const json* attacker = member(document, "attacker");
    const json* defender = member(document, "defender");
    const json* fight = member(document, "battlereport");
    if (!attacker || !attacker->is_object() || !defender || !defender->is_object() || !fight || !fight->is_object())
        return "report lacks attacker, defender or battlereport";

    readPlayer(parsed, *attacker, out.attacker);
    readPlayer(parsed, *defender, out.defender);
    out.winside = number(parsed, *fight, "winside", 0);
    out.battleType = number(parsed, *fight, "battleType", 0);
    out.jsonMaxRound = out.maxRound = number(parsed, *fight, "maxRound", 0);
    out.fround = number(parsed, *fight, "fround", 0);
    out.attForces = number(parsed, *fight, "attlost", 0);
    out.defForces = number(parsed, *fight, "deflost", 0);
    out.attRemainForces = number(parsed, *fight, "attRemainForces", 0);
    out.defRemainForces = number(parsed, *fight, "defRemainForces", 0);
    // Checked before adding 2, which then cannot overflow; a maxRound of 8 gives rounds 0 to 9.
    if (out.jsonMaxRound < 0 || out.jsonMaxRound > kMaxRound) return "maxRound outside 0..1000";
    out.sequenceCount = out.jsonMaxRound + 2;

    std::string scratch;
    const std::string_view list = listText(parsed, *fight, "report", scratch);
    std::vector<std::string_view> fields;
    out.entries.reserve(static_cast<size_t>(std::count(list.begin(), list.end(), ';')) + 1);
    int64_t largest = 0;
    // The entries between ';'s, empty ones dropped (as split() gives them).
    for (size_t start = 0, end = 0; start <= list.size(); start = end + 1) {
        end = list.find(';', start);
        if (end == std::string_view::npos) end = list.size();
        if (end == start) continue;
        const std::string_view item = list.substr(start, end - start);
        fields.clear();
        split(item, '|', fields);
        const size_t n = fields.size();
        if (n == 0) continue;  // separators only
        Entry entry;
        Key actor, target;
        // A trap entry has "xj" in its first field and names no actor, so the actor fields stay 0.
        const bool trap = is(fields[0], 'x', 'j');
        if (!trap) {
            if (n < 2) continue;
            // An actor key without three parts is read as zeros, whereas such a target key drops
            // the entry.
            if (unitKey(fields[0], actor) && !sideAndKindValid(actor)) return "unit side or kind outside 1..2";
            entry.actorSide = actor.side;
            entry.actorKind = actor.kind;
            entry.actorPos = actor.pos;
        }
        const std::string_view code = trap ? fields[0] : fields[1];
        bool hits = false;
        std::string_view targetField;
        if (is(code, 'm', 'v')) {
            if (n < 7) continue;
            entry.attackCol = minusOne(fields[2]);
            entry.attackRow = minusOne(fields[3]);
            targetField = fields[4];
            entry.round = leadingInt(fields[5]);
            entry.duration = leadingInt(fields[6]);
            hits = true;
        } else if (is(code, 'g', 'j')) {
            if (n < 6) continue;
            targetField = fields[2];
            entry.round = leadingInt(fields[3]);
            entry.duration = leadingInt(fields[4]);
            entry.value = leadingInt(fields[5]);
            hits = true;
        } else if (is(code, 'j', 'n')) {
            if (n < 7) continue;
            entry.skillId = std::string(fields[2]);
            entry.round = leadingInt(fields[3]);
            targetField = fields[4];
            entry.value = leadingInt(fields[6]);
            entry.duration = 1;
        } else if (is(code, 'x', 'j')) {
            if (n < 6) continue;
            entry.round = leadingInt(fields[1]);
            entry.skillId = std::string(fields[2]);
            targetField = fields[3];
            entry.value = leadingInt(fields[5]);
            entry.duration = 1;
            hits = true;
        } else if (is(code, 's', 'k')) {
            if (n < 4) continue;
            entry.skillId = std::string(fields[2]);
            entry.round = leadingInt(fields[3]);
            entry.duration = 1;
        } else {
            continue;
        }
        // Only "sk" entries leave this empty, since split() yields no empty field; the units they
        // hit are read as triples further down.
        if (!targetField.empty()) {
            if (!unitKey(targetField, target)) continue;  // a target key without three parts
            if (!sideAndKindValid(target)) return "unit side or kind outside 1..2";
            entry.targetSide = target.side;
            entry.targetKind = target.kind;
            entry.targetPos = target.pos;
        }
        // Summed in 64 bits, as both numbers may be near INT_MAX. The round is tested on its own
        // too, because a negative duration could hide it: 1200 and -300 give 900. A negative round
        // passes when the sum is not negative, as with -1 and 3.
        const int64_t reach = int64_t{entry.round} + entry.duration;
        if (reach < 0 || reach > kMaxRound || entry.round > kMaxRound) return "round outside 0..1000";
        entry.type = std::string(code);
        // The first reach above 0 replaces the JSON value even when smaller: a JSON 10 with
        // reaches 4 and 7 ends as 7. With no such reach the JSON value stays.
        if (reach > largest) {
            largest = reach;
            out.maxRound = static_cast<int>(reach);
        }
        // From a count of 10, an entry in round 12 raises it to 13.
        if (entry.round >= 0 && entry.round + 1 > out.sequenceCount) out.sequenceCount = entry.round + 1;

        // The skips that drop an entry all come before this point, so an accepted report holds no
        // hit without its entry. Begin and end start equal, an empty range.
        entry.hitBegin = entry.hitEnd = static_cast<uint32_t>(out.hits.size());
        if (hits && n >= 7 && isHitTag(fields[6])) {
            // The value is at i and its tag at i - 1, and the tag's index is added to the round.
            // In "1_1_3|gj|2_1_4|5|2|300|sh|40|bj|60" the hits get rounds 11 and 13 with values 40
            // and 60.
            for (size_t i = 7; i + 1 <= n; i += 2) {
                if (!isHitTag(fields[i - 1])) continue;
                out.hits.push_back({entry.round + static_cast<int>(i - 1), std::string(fields[i - 1]), leadingInt(fields[i])});
            }
            entry.hitEnd = static_cast<uint32_t>(out.hits.size());
        }
        entry.skillBegin = entry.skillEnd = static_cast<uint32_t>(out.skillHits.size());
        if (is(code, 's', 'k')) {
            // Each hit takes three fields: key, type and value; an incomplete last group is
            // ignored. "1_2_1|sk|7|4|2_1_3|sh|25" gives one hit on side 1, kind 0, position 2,
            // with value 25.
            for (size_t j = 4; j + 3 <= n; j += 3) {
                Key hit;
                if (!unitKey(fields[j], hit)) continue;  // a hit key without three parts
                if (!sideAndKindValid(hit)) return "unit side or kind outside 1..2";
                out.skillHits.push_back({hit.side, hit.kind, hit.pos, std::string(fields[j + 1]), leadingInt(fields[j + 2])});
            }
            entry.skillEnd = static_cast<uint32_t>(out.skillHits.size());
        }
        out.entries.push_back(std::move(entry));
    }
    return {};
}
