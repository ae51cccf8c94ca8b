#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine.h"

class HVRPlayerInfo;

// Small look-ups shared by the record parsers: texts by key, database items by id and server
// milliseconds on the world clock.
namespace HVRRecordHelpers {

// The text of a key; empty when the key or the text table is missing.
std::string text(const std::string& key);
// The same with {0}, {1}, ... filled by the arguments.
std::string text(const std::string& key, const std::vector<std::string>& arguments);

// The database item of an id; an empty dictionary when it or the database is missing. Never null.
engine::Dictionary* dbItem(const std::string& id);

// Server milliseconds as world-clock seconds: ms / 1000 truncated, shifted by the zone offset;
// 0 or less stays 0.
int worldTimeFromMs(int64_t milliseconds);
// ms / 1000 truncated and clamped to int.
int secondsFromMs(int64_t milliseconds);
// The own player record of the game data.
HVRPlayerInfo& ownPlayer();

// When the key is present, its server milliseconds as world-clock seconds (worldTimeFromMs);
// otherwise the field keeps its value. True when it was set.
bool readWorldTimeIfPresent(const engine::Dictionary* dict, const std::string& key, double& field);

// Clamps to int.
int clampInt(int64_t value);
// Truncated toward zero and clamped to int; not-a-number gives 0.
int truncToInt(double value);
// A count with the fraction dropped, held in 32 unsigned bits: negative and not-a-number give 0,
// larger values the top.
uint32_t toUnsigned(double value);
// The leading decimal integer of a text, clamped to int; 0 when there is none.
int parseInt(const std::string& text);
// The leading decimal number of a text; 0 when there is none.
float parseFloat(const std::string& text);
// The leading number of a text, possibly in scientific notation ("1.5e3"); 0 when there is none.
// Values beyond the double range saturate and a text that reads as not-a-number gives 0.
double parseSciNumber(const std::string& text);
// Splits at the separator; empty pieces are dropped.
std::vector<std::string> split(const std::string& text, const std::string& separator);

}  // namespace HVRRecordHelpers
