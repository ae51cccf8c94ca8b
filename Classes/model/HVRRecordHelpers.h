#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine.h"
#include "model/HVRDictReader.h"

class HVRPlayerInfo;

// Small look-ups shared by the record parsers: texts by key, database items by id and server
// milliseconds on the world clock.
namespace HVRRecordHelpers {

// The text of a key; empty when the key or the text table is missing.
std::string text(const std::string& key);
// The same with {0}, {1}, ... filled by the arguments.
std::string text(const std::string& key, const std::vector<std::string>& arguments);
// The same for texts that number their placeholders from 1: {1}, {2}, ... filled by the arguments
// in order, {0} emptied.
std::string textFromOne(const std::string& key, const std::vector<std::string>& arguments);

// The database item of an id; an empty dictionary when it or the database is missing. Never null.
engine::Dictionary* dbItem(const std::string& id);
// The item group of that name (item id to item); an empty dictionary without it or the database.
engine::Dictionary* dbGroup(const std::string& name);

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
// The same for 64 bits.
int64_t truncToInt64(double value);
// A count with the fraction dropped, held in 32 unsigned bits: negative and not-a-number give 0,
// larger values the top.
uint32_t toUnsigned(double value);
// The leading decimal number of a text (engine::leadingInteger: "1.5e3" is 1500, "1e300" out of
// range), truncated and clamped to int; 0 when there is none.
int parseInt(const std::string& text);
// The leading decimal number of a text (engine::leadingDecimal); 0 when there is none.
float parseFloat(const std::string& text);
// The same as a double; values beyond the double range saturate.
double parseSciNumber(const std::string& text);
// A text from the wire cut to the characters its use can show: at most maxCharacters UTF-8
// characters (as HVRUtf8Utils counts them, so no sequence is split); shorter texts stay.
void boundText(std::string& text, size_t maxCharacters);
// Splits at the separator; empty pieces are dropped.
std::vector<std::string> split(const std::string& text, const std::string& separator);
// Splits at the separator keeping every piece, empty ones too, so that lists matched by index stay
// aligned ("a||b" gives "a", "", "b"); an empty text gives no piece.
std::vector<std::string> splitKeepingEmpty(const std::string& text, const std::string& separator);
// The leading integers of the first two pieces of "a<separator>b"; false, and nothing stored, when
// the text holds fewer than two pieces.
bool splitPair(const std::string& text, const std::string& separator, int& first, int& second);

// "k" followed by the number: the sub-keys of a group of the login configuration.
std::string configKey(int number);
// The integers of a configuration group's sub-keys, "k" + each number in turn, into the array's
// places in order; a missing sub-key reads as 0.
template <size_t N>
void readConfigInts(const engine::Dictionary* group, std::array<int, N>& values, std::initializer_list<int> numbers) {
    size_t place = 0;
    for (int number : numbers) {
        if (place == N) break;
        values[place++] = HVRDictReader::getInt(group, configKey(number));
    }
}
// The same for the sub-keys k1 to kN.
template <size_t N>
void readConfigInts(const engine::Dictionary* group, std::array<int, N>& values) {
    for (size_t i = 0; i < N; ++i) values[i] = HVRDictReader::getInt(group, configKey(static_cast<int>(i) + 1));
}

}  // namespace HVRRecordHelpers
