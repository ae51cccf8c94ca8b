/*
 * Checks that a fixed list of key names gives each name a place, its index in the list, and that
 * one find call writes a dictionary's values into an array by those places. Each case builds a
 * dictionary, fills it in an order unlike the list's, and compares the pointers found with the
 * objects put in.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/HVRDictKeys.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

using DictKeysTest = RecordsTest;

// The index is the place: uid is 0, userScore is 4. The name u begins two of the others, so a
// match on the first letters alone would give a wrong place.
constexpr std::array<const char*, 5> kNames = {"uid", "type", "createTime", "u", "userScore"};

// Each key's value lands at its place, whatever the dictionary's size and order, and keys the
// reader does not read, removed keys and a null dictionary leave nulls.
TEST_F(DictKeysTest, ValuesLandAtTheirKeysPlaces) {
    const HVRDictKeys keys(kNames);
    ASSERT_EQ(keys.size(), kNames.size());
    for (size_t place = 0; place < kNames.size(); ++place) EXPECT_EQ(keys.placeOf(kNames[place]), static_cast<int>(place));
    for (const char* other : {"", "id", "Uid", "uid ", "typ", "types", "createtime", "score"})
        EXPECT_EQ(keys.placeOf(other), -1) << other;

    struct Case {
        const char* name;
        size_t extraKeys;  ///< keys the reader does not read, before and after its own
        bool removeType;
    };
    const Case cases[] = {{"small", 0, false}, {"indexed", 40, false}, {"with holes", 40, true}, {"small, hole", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary* dict = Dictionary::create();
        for (size_t i = 0; i < c.extraKeys; ++i) dict->setObject(String::create("x"), "before" + std::to_string(i));
        String* uid = String::create("m-1");
        String* type = String::create("2");
        String* score = String::create("9");
        dict->setObject(score, "userScore");
        dict->setObject(type, "type");
        dict->setObject(uid, "uid");
        for (size_t i = 0; i < c.extraKeys; ++i) dict->setObject(String::create("y"), "after" + std::to_string(i));
        if (c.removeType) dict->removeObjectForKey("type");
        // The array has no initial values: find has to write all five places, also the nulls of
        // createTime and u, which no case sets.
        const Ref* values[kNames.size()];
        keys.find(dict, values);
        EXPECT_EQ(values[0], uid);
        EXPECT_EQ(values[1], c.removeType ? nullptr : type);
        EXPECT_EQ(values[2], nullptr);
        EXPECT_EQ(values[3], nullptr);
        EXPECT_EQ(values[4], score);
    }
    // Place 0 starts with a real pointer, so a find that returned early on a null dictionary would
    // leave it behind and fail the loop.
    const Ref* values[kNames.size()] = {String::create("stale")};
    keys.find(nullptr, values);
    for (const Ref* value : values) EXPECT_EQ(value, nullptr);
}

}  // namespace
