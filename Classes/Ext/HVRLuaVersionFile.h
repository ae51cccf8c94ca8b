#pragma once

#include <map>
#include <string>

// The version file of an installed Lua pack ("luaVersion.bin", and "pack/version.bin" of a
// per-view pack): line 1 is the pack version (decimal integer text); every further line has the
// form name=value. The file comes with downloaded packs, so any text is read without harm.
struct HVRLuaVersionFile {
    // Files longer than this are not read (an empty file's values).
    static constexpr size_t kMaxBytes = 1024 * 1024;

    std::string firstLine;                       ///< line 1 as it stands (without "\r")
    std::map<std::string, std::string> entries;  ///< the lines with exactly one "=", later ones winning

    // Line 1, then every non-empty line that splits at "=" into two parts (a part may be empty);
    // other lines, and lines holding a lone "\r", are skipped. A "\r" before a line's end is dropped.
    static HVRLuaVersionFile parse(const std::string& text);
    // The number of a first line: its leading decimal digits, at most INT_MAX; 0 when it has none.
    static int versionNumber(const std::string& firstLine);
    // An entry that can be written and read back as it is: a name without "=" and neither part
    // holding a line break.
    static bool isWritable(const std::string& name, const std::string& value);

    // firstLine (up to any line break in it), then one line name=value per writable entry in ascending name order, each line
    // ended by "\n".
    std::string write() const;
};
