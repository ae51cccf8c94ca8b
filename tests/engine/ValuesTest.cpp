/*
 * Checks how String reads as numbers, how Dictionary and Array keep order and references, and when
 * AutoreleasePool and ReleaseQueue let objects go. Ownership is watched through EndProbe, which
 * counts its own destruction in an int owned by the test, and through reference counts read
 * between steps. Objects from create() belong to the pool, which step() drains at the end of a
 * frame; those made with new are released by hand. Pool and queue are shared singletons, so the
 * tests that fill the queue also empty it.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "support/EndProbe.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

}  // namespace

using ValuesTest = EngineTest;

// Integers come from the leading digits, clamped to the target's range: "99999999999" gives
// INT_MAX and UINT_MAX but fits long long. A negative text gives 0 as unsigned, not a wrapped
// value. Truth goes by the exact text, not the number: "", "0" and "false" are false, while "00"
// and "False" are true though they read as 0.
TEST_F(ValuesTest, TextConversions) {
    struct Case {
        const char* text;
        int asInt;
        unsigned int asUint;
        long long asLong;
        double asDouble;
        bool asBool;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0.0, false},
        {"0", 0, 0, 0, 0.0, false},
        {"false", 0, 0, 0, 0.0, false},
        {"12", 12, 12, 12, 12.0, true},
        {"-7", -7, 0, -7, -7.0, true},
        {"12abc", 12, 12, 12, 12.0, true},
        {"1.9", 1, 1, 1, 1.9, true},
        {"-1.9", -1, 0, -1, -1.9, true},
        {"abc", 0, 0, 0, 0.0, true},
        {"true", 0, 0, 0, 0.0, true},
        {"False", 0, 0, 0, 0.0, true},
        {"00", 0, 0, 0, 0.0, true},
        {" 5", 5, 5, 5, 5.0, true},
        {"99999999999", INT_MAX, UINT_MAX, 99999999999LL, 99999999999.0, true},
        {"-99999999999", INT_MIN, 0, -99999999999LL, -99999999999.0, true},
        {"4000000000", INT_MAX, 4000000000u, 4000000000LL, 4000000000.0, true},
        {"999999999999999999999999", INT_MAX, UINT_MAX, LLONG_MAX, 1e24, true},
        {"-999999999999999999999999", INT_MIN, 0, LLONG_MIN, -1e24, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        String* s = String::create(c.text);
        EXPECT_EQ(s->intValue(), c.asInt);
        EXPECT_EQ(s->uintValue(), c.asUint);
        EXPECT_EQ(s->longValue(), c.asLong);
        EXPECT_DOUBLE_EQ(s->doubleValue(), c.asDouble);
        EXPECT_FLOAT_EQ(s->floatValue(), static_cast<float>(c.asDouble));
        EXPECT_EQ(s->boolValue(), c.asBool);
    }
}

// A number in exponent form reads as the number it is, out of range as a plain number out of range
// does; only the decimal form is a number.
TEST_F(ValuesTest, ExponentFormsReadAsTheirValueNeverTheirLeadingDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    const float infFloat = std::numeric_limits<float>::infinity();
    struct Case {
        std::string text;
        int asInt;
        unsigned int asUint;
        long long asLong;
        double asDouble;
        float asFloat;
    };
    // The exponent is applied before truncation toward zero: "2.5e-1" is 0.25 and reads as 0,
    // while "0.000001e7" reads as 10 although its leading digit is 0. Float overflows on its own,
    // so "1e300" is finite as a double and infinite as a float.
    const Case cases[] = {
        {"1e5", 100000, 100000, 100000, 1e5, 1e5f},
        {"1E5", 100000, 100000, 100000, 1e5, 1e5f},
        {"1.5e3", 1500, 1500, 1500, 1500, 1500},
        {"+2e+2", 200, 200, 200, 200, 200},
        {"-1.5e3", -1500, 0, -1500, -1500, -1500},
        {".5e1", 5, 5, 5, 5, 5},
        {"2.5e-1", 0, 0, 0, 0.25, 0.25f},
        {"0.000001e7", 10, 10, 10, 10, 10},
        {"-0.9e1", -9, 0, -9, -9, -9},
        {"1e300", INT_MAX, UINT_MAX, LLONG_MAX, 1e300, infFloat},
        {"-1e300", INT_MIN, 0, LLONG_MIN, -1e300, -infFloat},
        {"-1e308", INT_MIN, 0, LLONG_MIN, -1e308, -infFloat},
        {"1e400", INT_MAX, UINT_MAX, LLONG_MAX, inf, infFloat},
        {"1e19", INT_MAX, UINT_MAX, LLONG_MAX, 1e19, 1e19f},
        {"4e9", INT_MAX, 4000000000u, 4000000000LL, 4e9, 4e9f},
        {"9.223372036854775807e18", INT_MAX, UINT_MAX, LLONG_MAX, 9.223372036854775807e18, 9.223372036854775807e18f},
        {"9.223372036854775808e18", INT_MAX, UINT_MAX, LLONG_MAX, 9.223372036854775808e18, 9.223372036854775808e18f},
        {"-9.223372036854775808e18", INT_MIN, 0, LLONG_MIN, -9.223372036854775808e18, -9.223372036854775808e18f},
        {"123456789012345678e1", INT_MAX, UINT_MAX, 1234567890123456780LL, 1234567890123456780.0, 1234567890123456780.0f},
        {"0e999999", 0, 0, 0, 0, 0},
        {"1e-999999", 0, 0, 0, 0, 0},
        {"1e99999999999999999999", INT_MAX, UINT_MAX, LLONG_MAX, inf, infFloat},
        // Truncated from the digits, not from a rounded double.
        {"1.99999999999999999999", 1, 1, 1, 2, 2},
        // What follows the number is not read, as for "12abc".
        {"1.5e3abc", 1500, 1500, 1500, 1500, 1500},
        {"12e", 12, 12, 12, 12, 12},
        {"12e+", 12, 12, 12, 12, 12},
        {"12.", 12, 12, 12, 12, 12},
        {" 12", 12, 12, 12, 12, 12},
        {"\t-3e2", -300, 0, -300, -300, -300},
        // Only the decimal form: hexadecimal reads its leading "0", "inf" and "nan" no number.
        {"0x10", 0, 0, 0, 0, 0},
        {"nan", 0, 0, 0, 0, 0},
        {"-nan", 0, 0, 0, 0, 0},
        {"inf", 0, 0, 0, 0, 0},
        {"-infinity", 0, 0, 0, 0, 0},
        {".", 0, 0, 0, 0, 0},
        {"e5", 0, 0, 0, 0, 0},
        {"-", 0, 0, 0, 0, 0},
        {std::string("7\0" "9", 3), 7, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        String* s = String::create(c.text);
        EXPECT_EQ(s->intValue(), c.asInt);
        EXPECT_EQ(s->uintValue(), c.asUint);
        EXPECT_EQ(s->longValue(), c.asLong);
        EXPECT_EQ(leadingInteger(c.text), c.asLong);
        // Exact comparison, where EXPECT_DOUBLE_EQ would let the last few bits differ.
        EXPECT_EQ(s->doubleValue(), c.asDouble);
        EXPECT_EQ(leadingDecimal(c.text), c.asDouble);
        EXPECT_EQ(s->floatValue(), c.asFloat);
    }
}

// Whole numbers of a sign and digits are read without the C library; a text in no exponent form
// still reads as strtoll reads it, at the edges of that road too.
TEST_F(ValuesTest, IntegerTextsReadAsTheCLibraryReadsThem) {
    // The texts sit where the result could change: 18 and 19 digits, the ends of each integer
    // range, doubled signs, white space. Literals holding a NUL are split because "\034" would be
    // one octal escape, and carry a length because a C string would end at the NUL.
    const std::string texts[] = {
        "0", "-0", "+0", "+5", "-", "+", "007", "-007", "123456789012345678", "-123456789012345678",
        "999999999999999999", "1234567890123456789", "-1234567890123456789", "9223372036854775807",
        "9223372036854775808", "-9223372036854775808", "-9223372036854775809", "2147483647", "2147483648",
        "-2147483648", "-2147483649", "4294967295", "4294967296", "12 ", " 12", "\t12", "\n-3", "--1", "+-1",
        "-+1", "0x1A", "12a", "a12", std::string("12\0" "34", 5), std::string("\0" "7", 2), "1.5", "-.5"};
    for (const std::string& text : texts) {
        SCOPED_TRACE("text \"" + text + "\"");
        // strtoll stops at the NUL, so the five-character text gives 12. Past the range it returns
        // LLONG_MAX or LLONG_MIN, which longValue() must match for "9223372036854775808".
        const long long expected = std::strtoll(text.c_str(), nullptr, 10);
        String* s = String::create(text);
        EXPECT_EQ(s->longValue(), expected);
        // Clamped before the cast, since casting first would wrap: 2147483648 has to become
        // INT_MAX. In the unsigned line below, "-007" becomes 0.
        EXPECT_EQ(s->intValue(), static_cast<int>(std::clamp<long long>(expected, INT_MIN, INT_MAX)));
        EXPECT_EQ(s->uintValue(), static_cast<unsigned int>(std::clamp<long long>(expected, 0, UINT_MAX)));
    }
}

// The 5000-character argument shows that the result grows with what is printed and is not cut at a
// small buffer. isEqual() compares contents and takes null as unequal.
TEST_F(ValuesTest, FormatAndCompare) {
    String* s = String::createWithFormat("%s-%03d", "id", 7);
    EXPECT_EQ(s->getString(), "id-007");
    EXPECT_STREQ(s->getCString(), "id-007");
    EXPECT_EQ(s->length(), 6u);
    EXPECT_TRUE(String::createWithFormat("%s", "")->empty());
    std::string longText(5000, 'x');
    EXPECT_EQ(String::createWithFormat("%s!", longText.c_str())->length(), 5001u);
    EXPECT_TRUE(s->isEqual(String::create("id-007")));
    EXPECT_FALSE(s->isEqual(String::create("id-008")));
    EXPECT_FALSE(s->isEqual(nullptr));
}

TEST_F(ValuesTest, DictionaryKeepsInsertionOrderAndReplacesInPlace) {
    Dictionary* dict = Dictionary::create();
    for (const char* key : {"zeta", "alpha", "mid", "beta"}) dict->setObject(String::create(key), key);
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"zeta", "alpha", "mid", "beta"}));

    int destroyed = 0;
    // new gives one reference and setObject() takes another, so after the release below the
    // dictionary is the sole owner and replacing the value must destroy the probe.
    auto* old = new EndProbe(&destroyed);
    dict->setObject(old, "alpha");
    old->release();
    EXPECT_EQ(old->getReferenceCount(), 1u);
    dict->setObject(String::create("new"), "alpha");
    EXPECT_EQ(destroyed, 1) << "the replaced object is released";
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"zeta", "alpha", "mid", "beta"}));
    EXPECT_EQ(dict->valueForKey("alpha")->getString(), "new");

    std::vector<std::string> iterated;
    for (const auto& entry : *dict) iterated.push_back(entry.first);
    EXPECT_EQ(iterated, dict->allKeys());

    dict->removeObjectForKey("mid");
    dict->removeObjectForKey("missing");
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"zeta", "alpha", "beta"}));
    dict->setObject(String::create("again"), "mid");
    EXPECT_EQ(dict->allKeys(), (std::vector<std::string>{"zeta", "alpha", "beta", "mid"}));
    EXPECT_EQ(dict->count(), 4u);

    // Setting null acts as a removal: the count falls from 4 to 3.
    dict->setObject(nullptr, "zeta");
    EXPECT_EQ(dict->objectForKey("zeta"), nullptr);
    EXPECT_EQ(dict->count(), 3u);
}

// The dictionary holds the last reference when the same object is set again. Releasing the old
// value before retaining the new one would destroy the probe and leave a dangling pointer.
TEST_F(ValuesTest, DictionarySettingTheSameObjectAgainKeepsIt) {
    int destroyed = 0;
    auto* probe = new EndProbe(&destroyed);
    Dictionary* dict = Dictionary::create();
    dict->setObject(probe, "k");
    probe->release();
    dict->setObject(probe, "k");
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    EXPECT_EQ(dict->objectForKey("k"), probe);
    step();
    EXPECT_EQ(destroyed, 1);
}

// A small dictionary answers a key it lacks without comparing it to its keys: every key it holds
// is still found, through removals, a clearing and keys set again, and no other key is.
TEST_F(ValuesTest, ASmallDictionaryFindsTheKeysItHoldsAndNoOther) {
    // Near misses such as "ab" and "ba", the empty key and 2000 numbered keys give a quick
    // rejection many chances to be wrong in either direction.
    std::vector<std::string> names = {"", "a", "b", "ab", "ba", "uid", "type", "title", "createTime", "userScore"};
    for (int i = 0; i < 2000; ++i) names.push_back("key" + std::to_string(i));
    const std::vector<std::string> held = {"", "uid", "type", "title", "createTime", "key7", "key1999", "ab"};
    // Above kLinearLimit the dictionary would use an index, and the search meant here would not
    // run.
    ASSERT_LE(held.size(), Dictionary::kLinearLimit);
    auto* dict = new Dictionary();
    // Each value is "v" plus its key, so an entry found under the wrong key fails too. An ASSERT
    // in a lambda returns from the lambda alone; the test goes on.
    auto expectHolds = [&](const std::vector<std::string>& keys) {
        for (const std::string& name : names) {
            const bool holds = std::find(keys.begin(), keys.end(), name) != keys.end();
            Ref* value = dict->objectForKey(name);
            ASSERT_EQ(value != nullptr, holds) << "key \"" << name << "\"";
            if (holds) {
                EXPECT_EQ(static_cast<String*>(value)->getString(), "v" + name);
            }
        }
    };
    for (const std::string& key : held) dict->setObject(String::create("v" + key), key);
    expectHolds(held);

    dict->removeObjectForKey("type");
    dict->removeObjectForKey("");
    std::vector<std::string> kept = {"uid", "title", "createTime", "key7", "key1999", "ab"};
    expectHolds(kept);
    // The empty key is a key like the others, and "v" is the value expectHolds() builds for it.
    // "key5" was not held before, so it must become findable after removals.
    dict->setObject(String::create("v"), "");
    dict->setObject(String::create("vkey5"), "key5");
    kept.push_back("");
    kept.push_back("key5");
    expectHolds(kept);

    dict->removeAllObjects();
    expectHolds({});
    dict->setObject(String::create("vb"), "b");
    expectHolds({"b"});
    dict->removeObjectForKey("b");
    expectHolds({});
    dict->setObject(String::create("vuserScore"), std::string("userScore"));
    expectHolds({"userScore"});
    dict->release();
}

// A caller can chain valueForKey() with a conversion and no null check: a missing key and a value
// of another type both give an empty String, which reads as 0 and false.
TEST_F(ValuesTest, ValueForKeyIsEmptyTextWhenMissingOrNotText) {
    Dictionary* dict = Dictionary::create();
    dict->setObject(Integer::create(5), "number");
    dict->setObject(Dictionary::create(), "nested");
    dict->setObject(String::create("7"), "text");
    for (const char* key : {"missing", "number", "nested"}) {
        SCOPED_TRACE(key);
        const String* value = dict->valueForKey(key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getString(), "");
        EXPECT_EQ(value->intValue(), 0);
        EXPECT_FALSE(value->boolValue());
    }
    EXPECT_EQ(dict->valueForKey("text")->intValue(), 7);
    EXPECT_EQ(dynamic_cast<Integer*>(dict->objectForKey("number"))->getValue(), 5);
}

// Each slot of an array owns one reference, so an object added twice is retained twice. Null takes
// no slot, which leaves a, b, a and a count of 3.
TEST_F(ValuesTest, ContainersRetainWhatTheyHoldAndReleaseItOnce) {
    int destroyed = 0;
    auto* a = new EndProbe(&destroyed);
    auto* b = new EndProbe(&destroyed);
    {
        auto* array = new Array();
        array->addObject(a);
        array->addObject(b);
        array->addObject(a);
        array->addObject(nullptr);
        EXPECT_EQ(array->count(), 3u);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        EXPECT_EQ(array->indexOfObject(a), 0);
        EXPECT_EQ(array->indexOfObject(b), 1);
        array->removeObject(a);
        EXPECT_EQ(a->getReferenceCount(), 2u);
        EXPECT_EQ(array->objectAtIndex(0), b);
        EXPECT_EQ(array->objectAtIndex(5), nullptr);
        // The removal above took the first a alone, leaving b, a. An index past the end appends,
        // giving b, a, b; the insert at 0 gives a, b, a, b; removing the last leaves a, b, a. So b
        // is held once by the array and once by the test.
        array->insertObject(b, 100);
        EXPECT_EQ(array->lastObject(), b);
        array->insertObject(a, 0);
        EXPECT_EQ(array->objectAtIndex(0), a);
        array->removeObjectAtIndex(42);
        array->removeLastObject();
        EXPECT_EQ(b->getReferenceCount(), 2u);
        EXPECT_EQ(array->count(), 3u);
        array->release();
    }
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    EXPECT_EQ(destroyed, 0);

    auto* dict = new Dictionary();
    dict->setObject(a, "a");
    dict->setObject(b, "b");
    a->release();
    b->release();
    EXPECT_EQ(destroyed, 0);
    dict->release();
    EXPECT_EQ(destroyed, 2);
}

// autorelease() leaves the count alone and hands one existing reference to the pool. For kept that
// makes 1 from new, 2 with retain(), 3 in the array, and 2 after the drain.
TEST_F(ValuesTest, AutoreleasePoolDrainsAtTheEndOfTheFrame) {
    int destroyed = 0;
    auto* kept = new EndProbe(&destroyed);
    kept->autorelease();
    kept->retain();
    auto* dropped = new EndProbe(&destroyed);
    dropped->autorelease();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(kept));
    EXPECT_EQ(kept->getReferenceCount(), 2u);

    Array* array = Array::create();
    array->addObject(kept);
    EXPECT_EQ(kept->getReferenceCount(), 3u);
    // Without this reference the array would go in the drain and release kept as well.
    array->retain();

    step();
    EXPECT_EQ(destroyed, 1) << "the object nobody retained goes with the drain";
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(kept));
    EXPECT_EQ(array->getReferenceCount(), 1u);

    array->release();
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(ValuesTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    int destroyed = 0;
    // Its destructor autoreleases a new object, as a container holding the last reference would.
    class Chain : public Ref {
    public:
        Chain(int* destroyed, bool spawn) : _destroyed(destroyed), _spawn(spawn) {}
        ~Chain() override {
            ++*_destroyed;
            // Runs while the pool is draining, so the pool gains an object in the middle of its
            // work. The second Chain does not spawn, which ends the series.
            if (_spawn) (new Chain(_destroyed, false))->autorelease();
        }

    private:
        int* _destroyed;
        bool _spawn;
    };
    (new Chain(&destroyed, true))->autorelease();
    // Drains once without a frame, so the spawned object can be seen still waiting before step()
    // drains again.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 1u);
    step();
    EXPECT_EQ(destroyed, 2);
}

// autoreleasedOrNull() takes over the object either way: with false it is deleted at once and null
// comes back, with true the pool owns it. The caller releases it in neither case.
TEST_F(ValuesTest, CreateHelperDeletesAFailedObject) {
    int destroyed = 0;
    EXPECT_EQ(autoreleasedOrNull(new EndProbe(&destroyed), false), nullptr);
    EXPECT_EQ(destroyed, 1);
    EndProbe* made = autoreleasedOrNull(new EndProbe(&destroyed), true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(made));
    step();
    EXPECT_EQ(destroyed, 2);
}

// The same behaviour whether the dictionary is searched without an index (a few keys) or with one.
TEST_F(ValuesTest, DictionaryBehavesAlikeSmallAndLarge) {
    // Five keys are searched without an index, kLinearLimit + 1 is the first size past that, and
    // 5000 is far beyond it.
    for (size_t size : {size_t{5}, Dictionary::kLinearLimit + 1, size_t{5000}}) {
        SCOPED_TRACE("keys: " + std::to_string(size));
        auto* dict = new Dictionary();
        std::vector<std::string> keys;
        // Shuffles the numbers without repeats, because 7919 is prime and shares no factor with
        // these sizes. For five keys the order is 0, 4, 3, 2, 1, so insertion order cannot be
        // mistaken for sorted order.
        for (size_t i = 0; i < size; ++i) keys.push_back("key-" + std::to_string((i * 7919) % size));
        int destroyed = 0;
        std::vector<EndProbe*> probes;
        for (const std::string& key : keys) {
            auto* probe = new EndProbe(&destroyed);
            dict->setObject(probe, key);
            probe->release();
            // For comparing addresses only: the dictionary owns the probes, and these pointers
            // dangle once their keys are replaced or removed.
            probes.push_back(probe);
        }
        EXPECT_EQ(dict->count(), size);
        EXPECT_EQ(dict->allKeys(), keys);
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(dict->objectForKey(keys[i]), probes[i]);
        EXPECT_EQ(dict->objectForKey("key-"), nullptr);
        EXPECT_EQ(dict->objectForKey("missing"), nullptr);

        // Replacing keeps the place and releases the old value once.
        auto* replacement = String::create("new");
        dict->setObject(replacement, keys[1]);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(dict->allKeys(), keys);
        EXPECT_EQ(dict->objectForKey(keys[1]), replacement);

        // Every other key removed: the walk skips the holes; a key set again goes to the end.
        std::vector<std::string> kept;
        for (size_t i = 0; i < size; ++i) {
            if (i % 2 == 0) dict->removeObjectForKey(keys[i]);
            else kept.push_back(keys[i]);
        }
        // One probe went with the replacement and one for each even index. With five keys those
        // are 0, 2 and 4, so 1 + 6 / 2 = 4.
        EXPECT_EQ(destroyed, static_cast<int>(1 + (size + 1) / 2));
        EXPECT_EQ(dict->count(), kept.size());
        EXPECT_EQ(dict->allKeys(), kept);
        for (size_t i = 0; i < size; ++i)
            ASSERT_EQ(dict->objectForKey(keys[i]) != nullptr, i % 2 == 1) << keys[i];
        dict->setObject(String::create("back"), keys[0]);
        kept.push_back(keys[0]);
        EXPECT_EQ(dict->allKeys(), kept);
        // Enough new keys to squeeze the holes out; order and look-ups stay.
        for (size_t i = 0; i < size; ++i) {
            dict->setObject(String::create("more"), "more-" + std::to_string(i));
            kept.push_back("more-" + std::to_string(i));
        }
        EXPECT_EQ(dict->allKeys(), kept);
        for (const std::string& key : kept) ASSERT_NE(dict->objectForKey(key), nullptr) << key;

        // A walk may remove the key it stands on.
        std::vector<std::string> walked;
        // The key is copied before its entry is removed, and the walk must still reach the next
        // entry, leaving the dictionary empty.
        for (const Dictionary::Entry& entry : *dict) {
            walked.push_back(entry.first);
            dict->removeObjectForKey(entry.first);
        }
        EXPECT_EQ(walked, kept);
        EXPECT_EQ(dict->count(), 0u);
        dict->setObject(String::create("x"), "fresh");
        EXPECT_EQ(dict->allKeys(), std::vector<std::string>{"fresh"});
        dict->release();
        // Whatever still waits has to end here, since the probes write to a counter that lives for
        // this pass of the loop alone.
        ReleaseQueue::getInstance()->drainAll();
        // For five keys: 1 replaced, 3 removed by even index and 1 in the walk.
        EXPECT_EQ(destroyed, static_cast<int>(size));
    }
}

// A container this large hands its references to ReleaseQueue when it ends, and the frames that
// follow release them a part at a time.
TEST_F(ValuesTest, ALargeContainerReleasesItsElementsOverTheNextFrames) {
    int destroyed = 0;
    const int elements = static_cast<int>(ReleaseQueue::kLargeContainer) * 40;
    auto* array = new Array();
    auto* dict = new Dictionary();
    auto* kept = new EndProbe(&destroyed);
    for (int i = 0; i < elements; ++i) {
        auto* probe = new EndProbe(&destroyed);
        array->addObject(probe);
        dict->setObject(probe, std::to_string(i));
        probe->release();
    }
    array->addObject(kept);
    array->release();
    dict->release();
    // Nothing went at once, and what someone else holds stays.
    EXPECT_EQ(destroyed, 0);
    // Each probe waits twice, for the array's reference and for the dictionary's; kept was in the
    // array alone, which adds the 1.
    EXPECT_EQ(ReleaseQueue::getInstance()->size(), static_cast<size_t>(2 * elements + 1));
    int frames = 0;
    // A budget decides how much goes in a frame, so the number of frames is not fixed. The cap
    // ends the loop if the queue never empties.
    while (ReleaseQueue::getInstance()->size() > 0 && frames < 100000) {
        step();
        ++frames;
    }
    EXPECT_EQ(destroyed, elements);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, elements + 1);

    // A small container still releases at once, and the director's end empties the queue.
    auto* small = new Array();
    auto* probe = new EndProbe(&destroyed);
    small->addObject(probe);
    probe->release();
    small->release();
    EXPECT_EQ(destroyed, elements + 2);
    auto* large = new Array();
    // The <= makes kLargeContainer + 1 elements, enough to pass the limit and wait in the queue
    // until end().
    for (size_t i = 0; i <= ReleaseQueue::kLargeContainer; ++i) {
        auto* element = new EndProbe(&destroyed);
        large->addObject(element);
        element->release();
    }
    large->release();
    Director::getInstance()->end();
    EXPECT_EQ(ReleaseQueue::getInstance()->size(), 0u);
    // The loop's probes, kept and the small array's probe make elements + 2; the large array adds
    // kLargeContainer + 1.
    EXPECT_EQ(destroyed, elements + 3 + static_cast<int>(ReleaseQueue::kLargeContainer));
}

TEST_F(ValuesTest, WhatWaitsInTheReleaseQueueStaysWithinItsBound) {
    ReleaseQueue* queue = ReleaseQueue::getInstance();
    // A batch has to count as a large container, or its probes would go at once and not reach the
    // queue.
    constexpr int kBatch = 1024;
    int destroyed = 0;
    int oldestDestroyed = 0;
    // The counter is a parameter so that the first batch can be told from later ones, which shows
    // the order of release.
    auto letGo = [&](int* ends) {
        auto* array = new Array();
        for (int i = 0; i < kBatch; ++i) {
            auto* probe = new EndProbe(ends);
            array->addObject(probe);
            probe->release();
        }
        array->release();
    };
    // Held, the budget releases nothing; what is beyond the bound goes all the same, oldest first.
    queue->hold();
    letGo(&oldestDestroyed);
    // Passes the bound by two batches: with kMaxWaiting a multiple of 1024, kMaxWaiting + 2048
    // elements wait. The bound is applied at the step, not as they arrive.
    const int batches = static_cast<int>(ReleaseQueue::kMaxWaiting) / kBatch + 2;
    for (int i = 1; i < batches; ++i) letGo(&destroyed);
    EXPECT_EQ(queue->size(), static_cast<size_t>(batches * kBatch));
    EXPECT_EQ(oldestDestroyed + destroyed, 0);
    step();
    EXPECT_EQ(queue->size(), ReleaseQueue::kMaxWaiting);
    // The 2048 in excess are the oldest batch and the one after it, so each counter stands at one
    // batch.
    EXPECT_EQ(oldestDestroyed, kBatch);
    EXPECT_EQ(destroyed, kBatch);
    queue->endHold();

    // Frame after frame more let go than a budget releases: the queue does not grow past the bound.
    for (int frame = 0; frame < 8; ++frame) {
        for (int i = 0; i < 32; ++i) letGo(&destroyed);
        step();
        EXPECT_LE(queue->size(), ReleaseQueue::kMaxWaiting);
    }
    Director::getInstance()->end();
    EXPECT_EQ(queue->size(), 0u);
    EXPECT_EQ(oldestDestroyed + destroyed, (batches + 8 * 32) * kBatch);
}

// Holds are counted: two calls of hold() need two of endHold() before frames release again.
TEST_F(ValuesTest, AHeldReleaseQueueWaitsForTheLastHoldToEnd) {
    int destroyed = 0;
    // Enough to be queued, yet it must stay within kMaxWaiting, since a hold does not keep back
    // what is over the bound.
    const int elements = static_cast<int>(ReleaseQueue::kLargeContainer) * 4;
    ReleaseQueue* queue = ReleaseQueue::getInstance();
    auto letGo = [&] {
        auto* array = new Array();
        for (int i = 0; i < elements; ++i) {
            auto* probe = new EndProbe(&destroyed);
            array->addObject(probe);
            probe->release();
        }
        array->release();
    };
    queue->hold();
    queue->hold();
    letGo();
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(destroyed, 0);
    queue->endHold();
    EXPECT_TRUE(queue->isHeld());
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(queue->size(), static_cast<size_t>(elements));
    queue->endHold();
    EXPECT_FALSE(queue->isHeld());
    for (int frames = 0; queue->size() > 0 && frames < 100000; ++frames) step();
    EXPECT_EQ(destroyed, elements);

    // An unmatched end changes nothing; the director's end empties a held queue.
    queue->endHold();
    queue->hold();
    letGo();
    step();
    EXPECT_EQ(destroyed, elements);
    Director::getInstance()->end();
    EXPECT_EQ(destroyed, 2 * elements);
    // Should end() have dropped the hold already, this is one more unmatched end, so the queue is
    // free either way.
    queue->endHold();
    EXPECT_FALSE(queue->isHeld());
}
