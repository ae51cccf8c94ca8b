#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "Engine.h"
#include "support/EngineTest.h"

// Builds server dictionaries for the record tests: every value a text unless given as an object.
struct DictValue {
    DictValue(const char* text) : object(engine::String::create(text)) {}
    DictValue(const std::string& text) : object(engine::String::create(text)) {}
    DictValue(engine::Ref* value) : object(value) {}
    engine::Ref* object;
};

inline engine::Dictionary* makeDict(std::initializer_list<std::pair<std::string, DictValue>> entries) {
    engine::Dictionary* dict = engine::Dictionary::create();
    for (const auto& entry : entries) dict->setObject(entry.second.object, entry.first);
    return dict;
}

inline engine::Array* makeArray(std::initializer_list<DictValue> items) {
    engine::Array* array = engine::Array::create();
    for (const auto& item : items) array->addObject(item.object);
    return array;
}

// A fresh engine, game data and a small text table and game database of the test's own.
class RecordsTest : public EngineTest {
protected:
    void SetUp() override;
};

// Wrong kinds of value for every key of a parser: a dictionary, an array, a huge number, a huge
// negative number, a text that is no number and a huge number in exponent form ("1e300"), which
// reads as the huge one does.
enum class BadValue { Dictionary, Array, Huge, HugeNegative, NotANumber, HugeExponent };
const char* badValueName(BadValue kind);
// Huge or HugeExponent.
inline bool isHuge(BadValue kind) { return kind == BadValue::Huge || kind == BadValue::HugeExponent; }
engine::Ref* makeBadValue(BadValue kind);
// A dictionary with every key holding the bad value.
engine::Dictionary* makeBadDict(std::initializer_list<const char*> keys, BadValue kind);
