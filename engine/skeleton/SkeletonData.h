#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"

namespace engine {

// The pages and region names of a texture atlas file. Nothing is decoded.
//
// The file is text: a page starts with its picture name on the first line of the file or on the
// first line after a blank line, followed by "key: value" lines of the page ("size: w,h",
// "format", "filter", "repeat"); then each region is a name line followed by indented
// "key: value" lines.
class SkeletonAtlas : public Ref {
public:
    struct Page {
        std::string name;  ///< the picture's file name, relative to the atlas
        int width = 0;     ///< from "size", 0 without
        int height = 0;
    };

    // Null (logged) when the file is missing or names no page. The caller owns one reference.
    static SkeletonAtlas* createFromFile(const std::string& path);
    static SkeletonAtlas* createFromText(const std::string& text);

    const std::vector<Page>& getPages() const { return _pages; }
    const std::vector<std::string>& getRegions() const { return _regions; }

private:
    SkeletonAtlas() = default;
    bool parse(const std::string& text);

    std::vector<Page> _pages;
    std::vector<std::string> _regions;
};

// What a skeleton's JSON file says of its animations: each name with its duration (the latest
// key time of any of its timelines, in seconds). Bones, slots and skins are not kept.
class SkeletonData : public Ref {
public:
    struct AnimationInfo {
        std::string name;
        float duration = 0;  ///< seconds
    };

    // Null when the file is missing, is not a JSON object, or has no "bones" array or an
    // "animations" member that is not an object. The caller owns one reference.
    static SkeletonData* createFromFile(const std::string& path, float scale);
    static SkeletonData* createFromText(const std::string& text, float scale);

    const std::vector<AnimationInfo>& getAnimations() const { return _animations; }
    // Null when the skeleton has no animation of that name.
    const AnimationInfo* findAnimation(const std::string& name) const;
    float getScale() const { return _scale; }
    size_t getBoneCount() const { return _boneCount; }

private:
    SkeletonData() = default;
    bool parse(const std::string& text);

    std::vector<AnimationInfo> _animations;
    float _scale = 1;
    size_t _boneCount = 0;
};

}  // namespace engine
