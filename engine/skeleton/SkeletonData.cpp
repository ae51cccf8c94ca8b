/*
 * Turns atlas text into pages and regions, and skeleton JSON into a bone count and a list of
 * animations with their durations. Both types work alike: createFromFile checks and reads the
 * file, createFromText builds the object, and parse fills it or makes the result null. The caller
 * owns the reference it gets and must release it. Durations are derived from key frame times, and
 * AnimationState counts passes by them.
 */
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace engine {

namespace {

// Dropping the carriage return lets files with Windows line ends parse alike, and makes a line of
// blanks count as empty.
std::string trimmed(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// A side of a page: the leading number, kept within 0 to 65,536.
int readSide(const char* text) {
    // strtol skips leading blanks, stops at the comma and gives 0 without a number: "512,256"
    // reads 512, "-5" ends as 0 and "70000" as 65536.
    const long value = std::strtol(text, nullptr, 10);
    return static_cast<int>(std::clamp(value, 0L, 65536L));
}

// Latest "time" of the key frames anywhere below the value (timelines nest by bone and slot).
float latestKeyTime(const nlohmann::json& value, int depth) {
    // Bounds the recursion on deeply nested input; key times further down are not counted.
    if (depth > 16) return 0;
    float latest = 0;
    if (value.is_object()) {
        auto time = value.find("time");
        if (time != value.end() && time->is_number()) {
            const double t = time->get<double>();
            // Starting from 0 leaves negative times out, and the cap keeps the result finite.
            if (std::isfinite(t) && t > latest) latest = static_cast<float>(std::min(t, 1e9));
        }
        // Keys at 0.5 and 1.25 under bones, a bone and its timeline give 1.25 for the whole
        // animation.
        for (const auto& item : value.items()) latest = std::max(latest, latestKeyTime(item.value(), depth + 1));
    } else if (value.is_array()) {
        for (const auto& item : value) latest = std::max(latest, latestKeyTime(item, depth + 1));
    }
    return latest;
}

}  // namespace

SkeletonAtlas* SkeletonAtlas::createFromFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        logMessage("skeleton atlas %s is missing", path.c_str());
        return nullptr;
    }
    SkeletonAtlas* atlas = createFromText(files->getStringFromFile(path));
    if (!atlas) logMessage("skeleton atlas %s names no page", path.c_str());
    return atlas;
}

SkeletonAtlas* SkeletonAtlas::createFromText(const std::string& text) {
    auto* atlas = new SkeletonAtlas();
    if (atlas->parse(text)) return atlas;
    atlas->release();
    return nullptr;
}

// Sorts lines by position, indentation and colon. "hero.png", "size: 512,256", "head", "  rotate:
// false" give one page of 512 by 256 and one region, "head".
bool SkeletonAtlas::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    bool pageNext = true;
    bool pageKeys = false;  // the lines after a page name, before its first region
    while (std::getline(in, line)) {
        const std::string content = trimmed(line);
        if (content.empty()) {
            // A blank line ends the page, so the next line with content names a new one.
            pageNext = true;
            continue;
        }
        // Taken from the raw line, as trimming has removed the indentation.
        const bool indented = line[0] == ' ' || line[0] == '\t';
        const size_t colon = content.find(':');
        // Tested first, so a page name may itself contain a colon.
        if (pageNext) {
            _pages.push_back({content, 0, 0});
            pageNext = false;
            pageKeys = true;
        } else if (colon != std::string::npos && pageKeys && !indented) {
            // Other page keys end here unused; without this branch they would be taken for
            // regions.
            if (trimmed(content.substr(0, colon)) == "size") {
                const std::string size = content.substr(colon + 1);
                const size_t comma = size.find(',');
                if (comma != std::string::npos) {
                    _pages.back().width = readSide(size.c_str());
                    _pages.back().height = readSide(size.c_str() + comma + 1);
                }
            }
        } else if (colon == std::string::npos || !indented) {
            // From the first region on, an unindented line is a region name even with a colon in
            // it.
            _regions.push_back(content);
            pageKeys = false;
        }
        // Other lines are keys of the region above.
    }
    return !_pages.empty();
}

SkeletonData* SkeletonData::createFromFile(const std::string& path, float scale) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        logMessage("skeleton data %s is missing", path.c_str());
        return nullptr;
    }
    SkeletonData* data = createFromText(files->getStringFromFile(path), scale);
    if (!data) logMessage("skeleton data %s cannot be read", path.c_str());
    return data;
}

SkeletonData* SkeletonData::createFromText(const std::string& text, float scale) {
    auto* data = new SkeletonData();
    // An unusable scale falls back to 1 instead of failing the load.
    data->_scale = std::isfinite(scale) && scale > 0 ? scale : 1.f;
    if (data->parse(text)) return data;
    data->release();
    return nullptr;
}

bool SkeletonData::parse(const std::string& text) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    auto bones = root.find("bones");
    if (bones == root.end() || !bones->is_array()) return false;
    _boneCount = bones->size();
    auto animations = root.find("animations");
    // A skeleton without animations is valid, but an "animations" value that is not an object
    // fails the load.
    if (animations == root.end()) return true;
    if (!animations->is_object()) return false;
    // An animation without timed keys gets duration 0, which AnimationState::update handles as a
    // case of its own.
    for (const auto& item : animations->items())
        _animations.push_back({item.key(), latestKeyTime(item.value(), 0)});
    return true;
}

// The pointer leads into this object's own list, so it is good only while the data lives;
// setAnimation copies what it needs.
const SkeletonData::AnimationInfo* SkeletonData::findAnimation(const std::string& name) const {
    for (const AnimationInfo& animation : _animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

}  // namespace engine
