/*
 * Supplies what march figures on the world map share: one random generator, text helpers for
 * picture names and table lists, and geometry for a march's two ends. Both bounded draws take
 * their numbers from the one generator, so reseeding it replays the draws that follow. The text
 * helpers and turned() work only from their arguments, while raisedEnds() asks the world
 * controller for view points and writes into the caller's two vectors.
 */
#include "scene/world/HVRMarchFigures.h"

#include <cctype>
#include <chrono>
#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"

using engine::Vec2;

namespace HVRMarchFigures {

std::mt19937& randomSource() {
    static std::mt19937 source(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}

void seed(uint32_t value) { randomSource().seed(value); }

int randomBelow(int n) {
    // The distribution needs its lower bound at or below its upper one; n = 0 would ask for 0 ...
    // -1.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(randomSource());
}

int randomBetween(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(randomSource());
}

std::string fillPattern(const std::string& pattern, const std::vector<std::string>& texts) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A "%" that ends the pattern is copied here as well, so pattern[i + 1] below stays in
        // range.
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // "%s", "%d", or a width before "d" ("%02d": the number padded with zeros).
        size_t j = i + 1;
        bool zero = false;
        if (j < pattern.size() && pattern[j] == '0') {
            zero = true;
            ++j;
        }
        size_t width = 0;
        // Reading stops once the width reaches 10, so padding never exceeds 99. "%02d" with "7"
        // gives "07"; "%100d" stops at 10, finds "0" instead of "d" and stays as text.
        while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && width < 10)
            width = width * 10 + static_cast<size_t>(pattern[j++] - '0');
        if (j < pattern.size() && (pattern[j] == 's' || pattern[j] == 'd') && next < texts.size()) {
            std::string text = texts[next++];
            if (pattern[j] == 'd' && text.size() < width) text.insert(0, width - text.size(), zero ? '0' : ' ');
            out += text;
            i = j;
            continue;
        }
        // Only the "%" goes out and i stays put, so the rest of an unfilled marker follows as
        // plain characters.
        out += pattern[i];
    }
    return out;
}

std::string pictureOrBlank(const std::string& name) { return HVRCommonUtils::isPictureName(name) ? name : std::string(); }

namespace {

// Every part between the separators, empty ones kept.
std::vector<std::string> parts(const std::string& text, char separator) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

}  // namespace

std::vector<std::vector<std::string>> splitEntries(const std::string& text) {
    std::vector<std::vector<std::string>> entries;
    // parts() returns one empty part for empty text, which would become an entry with one blank
    // field.
    if (text.empty()) return entries;
    for (const std::string& entry : parts(text, '|')) entries.push_back(parts(entry, ';'));
    return entries;
}

void raisedEnds(const HVRMarchInfo& march, Vec2& start, Vec2& end) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const bool staying = march.state == 1;
    start = world->getViewPointByIndex(staying ? march.endPointIndex : march.startPointIndex);
    end = world->getViewPointByIndex(staying ? march.startPointIndex : march.endPointIndex);
    // References, so the raise below lands in the caller's start or end, whichever the state makes
    // the city.
    Vec2& city = march.state == 2 ? end : start;
    Vec2& other = march.state == 2 ? start : end;
    city.y += 64;
    if (HVRWorldController::isFourGrid(march.targetType)) other.y += 64;
}

Vec2 turned(const Vec2& offset, float degrees) {
    const double a = degrees * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    return Vec2(static_cast<float>(offset.x * c - offset.y * s), static_cast<float>(offset.x * s + offset.y * c));
}

}  // namespace HVRMarchFigures
