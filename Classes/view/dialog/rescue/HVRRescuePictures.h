#pragma once

#include <string>

#include "Engine.h"

// The rescue helicopter's game-database look-ups shared by its dialogs.
namespace HVRRescuePictures {

// A group of the game database (item id to item); an empty dictionary when it or the database is
// missing. Never null.
engine::Dictionary* group(const std::string& name);
// An item of the group "rescue_people" ("8000001" the requirements, "8000002" the large pictures,
// "8000003" the small ones); an empty dictionary when missing. Never null.
engine::Dictionary* people(const std::string& itemId);
// The picture of a rescued person: the item's attribute "people_<id><suffix>" followed by ".png"
// (".png" alone when the attribute is missing).
std::string picture(const engine::Dictionary* item, int heroId, const std::string& suffix);

}  // namespace HVRRescuePictures
