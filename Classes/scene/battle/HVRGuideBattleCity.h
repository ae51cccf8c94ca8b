#pragma once

#include <string>
#include <vector>

// The guide battle's calls on the city it plays in (the city scene of the scene controller); with
// no city they do nothing. Each call is also noted in calls() by its name.
namespace HVRGuideBattleCity {

void onMoveToPos(float x, float y, float duration, float scale);
void moveToPosQ(float x, float y, float duration, float scale);
void onFristBattleFinish();
void onFristBattleOver();
void onFirstBattleGuide(const std::string& step);
void showBlinkRed(float seconds);
void shake();
// The city drag lock of the game data; the city's camera follows it.
void setDragLock(bool locked);

// "onFristBattleOver", "shake", ... in the order called.
const std::vector<std::string>& calls();
void clearCalls();

}  // namespace HVRGuideBattleCity
