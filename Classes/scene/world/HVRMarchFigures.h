#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Engine.h"

class HVRMarchInfo;

// What the march figures of the world map share: their random source, picture names filled from
// patterns, and the geometry of a march's two ends.
namespace HVRMarchFigures {

// The figures' random source: seeded with the time on first use; seed() makes a run repeatable.
std::mt19937& randomSource();
void seed(uint32_t value);
// 0 ... n - 1; 0 when n is not above 0.
int randomBelow(int n);
// lo ... hi (both included); lo when hi is below lo.
int randomBetween(int lo, int hi);

// The pattern with each "%s" and "%d" (also "%02d" and the like) replaced in turn by the next
// text; "%%" is one "%"; a marker without a text left, or any other, stays as it is. Never a
// printf format: a pattern from a table cannot read past what it is handed.
std::string fillPattern(const std::string& pattern, const std::vector<std::string>& texts);

// A frame name from a table or a record: the text when it may name a picture, else empty.
std::string pictureOrBlank(const std::string& name);

// The fields of a table list: entries split by "|", each split by ";".
std::vector<std::vector<std::string>> splitEntries(const std::string& text);

// The start and end view points of a march's formation: from "dp" to "sp" while it stays
// ("sType" 1), else from "sp" to "dp"; the city end raised by 64 (the end when it returns, else
// the start), the other end too on a target of four tiles.
void raisedEnds(const HVRMarchInfo& march, engine::Vec2& start, engine::Vec2& end);

// The offset turned by the angle (degrees) about the origin.
engine::Vec2 turned(const engine::Vec2& offset, float degrees);

}  // namespace HVRMarchFigures
