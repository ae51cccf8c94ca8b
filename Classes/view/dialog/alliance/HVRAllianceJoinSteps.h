#pragma once

#include <string>

class HVRAllianceInfo;

// Steps the screens that find and found an alliance share.
namespace alliancejoin {

// Opens the alliance's home page as a full-screen view; null: the player's own alliance.
void openHomePage(HVRAllianceInfo* alliance = nullptr);

// What founding costs ("alliance_cost" "k5" gold, free from castle level "k6").
struct CreateCost {
    int gold = 0;
    int freeLevel = 0;
    bool free = false;  ///< the castle has reached the free level
};
CreateCost createCost();
// "/" and text "115241" with the free level.
std::string freeFromText(const CreateCost& cost);

}  // namespace alliancejoin
