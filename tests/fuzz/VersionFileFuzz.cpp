#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Ext/HVRLuaVersionFile.h"

// The version file of a Lua pack: any text is read, and what is written reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    HVRLuaVersionFile file = HVRLuaVersionFile::parse(text);
    const int number = HVRLuaVersionFile::versionNumber(file.firstLine);
    if (number < 0) __builtin_trap();
    for (const auto& [name, value] : file.entries) {
        if (!HVRLuaVersionFile::isWritable(name, value)) __builtin_trap();
    }
    HVRLuaVersionFile again = HVRLuaVersionFile::parse(file.write());
    if (again.entries != file.entries) __builtin_trap();
    if (HVRLuaVersionFile::versionNumber(again.firstLine) != number) __builtin_trap();
    return 0;
}
