#pragma once

#include <string>

#include "Engine.h"

class HVRQuestInfo;

// What the quest dialog, its rows and the detail view draw alike of a quest.
namespace HVRTaskDrawing {

// min(progress, target) and the target ("para2") with thousands separators, joined by "/".
std::string progressText(const HVRQuestInfo* quest);
// progress / max(progress, target): at most 1, 0 when both are 0 (or without a quest).
float progressRatio(const HVRQuestInfo* quest);
// The praise quests: rate the game ("2900101"), like its page ("2900102"), buy gold ("2900103").
bool isPraiseQuest(const std::string& id);
// Whether the progress ("num") reached the target ("para2").
bool reachedTarget(const HVRQuestInfo* quest);
// Empties the holder and puts the quest's first picture in its centre (fitted into maxSize when
// above 0) and its second picture, when it has one, with its right and bottom edges on the first
// picture's right and bottom edges.
void putPictures(engine::Node* holder, const HVRQuestInfo* quest, float maxSize = 0);

}  // namespace HVRTaskDrawing
