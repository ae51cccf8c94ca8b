// Fuzzes the reply reader: any bytes either give a tree or nothing, without a crash, a leak or a
// read past the end; and every text that nlohmann-json reads as an object nested at most 64 deep
// gives the same tree (numbers equal in value, nulls left out, a repeated key with its last value).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"

namespace {

constexpr int kDepth = 64;

int depthOf(const nlohmann::json& value) {
    if (!value.is_object() && !value.is_array()) return 0;
    int deepest = 0;
    for (const nlohmann::json& child : value) deepest = std::max(deepest, depthOf(child));
    return deepest + 1;
}

bool same(const nlohmann::json& expected, const engine::Ref* value) {
    if (expected.is_object()) {
        auto* dictionary = dynamic_cast<const engine::Dictionary*>(value);
        if (!dictionary) return false;
        size_t keys = 0;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            engine::Ref* held = dictionary->objectForKey(it.key());
            if (it.value().is_null()) {
                if (held) return false;
                continue;
            }
            ++keys;
            if (!held || !same(it.value(), held)) return false;
        }
        return dictionary->count() == keys;
    }
    if (expected.is_array()) {
        auto* array = dynamic_cast<const engine::Array*>(value);
        if (!array) return false;
        size_t index = 0;
        for (const nlohmann::json& element : expected) {
            if (element.is_null()) continue;
            if (!same(element, array->objectAtIndex(index++))) return false;
        }
        return array->count() == index;
    }
    auto* text = dynamic_cast<const engine::String*>(value);
    if (!text) return false;
    if (expected.is_string()) return text->getString() == expected.get<std::string>();
    if (expected.is_boolean()) return text->getString() == (expected.get<bool>() ? "true" : "false");
    return std::strtod(text->getCString(), nullptr) == expected.get<double>();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    engine::JsonReadError error;
    engine::Dictionary* tree = engine::readJsonObject(text, size, kDepth, &error);
    if (!tree && (error.message.empty() || error.offset > size)) __builtin_trap();
    // nlohmann-json ends its input at a NUL byte (an object followed by NULs reads as the object),
    // while the reply reader refuses what follows the object; only texts without NUL are compared.
    const bool comparable = std::memchr(text, '\0', size) == nullptr;
    const nlohmann::json expected = nlohmann::json::parse(text, text + size, nullptr, false);
    if (comparable && !expected.is_discarded() && expected.is_object()) {
        const bool within = depthOf(expected) <= kDepth;
        if (within != (tree != nullptr)) __builtin_trap();
        if (tree && !same(expected, tree)) __builtin_trap();
    }
    if (tree) tree->release();
    engine::ReleaseQueue::getInstance()->drainAll();
    if (engine::AutoreleasePool::getInstance()->size() != 0) __builtin_trap();
    return 0;
}
