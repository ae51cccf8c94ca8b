#include "scene/building/HVRBuildingScene.h"

#include "Ext/HVRCommonUtils.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGATrackingController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuildingBtnMenu.h"

namespace {

// The analytics screen and the sound of a tapped building by type; empty for none.
struct TapFeedback {
    int type;
    const char* screen;
    const char* sound;
};
constexpr TapFeedback kTapFeedback[] = {
    {400000, "Base", "city_castle"},          {401000, "Market", "city_market"},
    {402000, "Embassy", "city_embassy"},      {403000, "Institute", "city_college"},
    {404000, "Depot", "city_depot"},          {407000, "Headquaters", "city_hall"},
    {410000, "Shelter", "city_military"},     {411000, "Hospital", "city_hospital"},
    {412000, "Alloymine", "city_mithril"},    {413000, "Oilwell", "city_wood"},
    {414000, "Steelmill", "city_iron"},       {415000, "Farm", "city_farm"},
    {416000, "Militaryfactory", "city_fortress"}, {417000, "Radar", "city_watchtower"},
    {418000, "Tower", "city_turret"},         {419000, "Walls", "city_walls"},
    {423000, "Warriorcamp", "city_barrack"},  {424000, "Vehiclefactory", "city_stable"},
    {425000, "Shootercamp", "city_range"},    {426000, "", "city_chariot"},
    {427000, "Logisticsservice", "city_drill"}, {428000, "Assistancecenter", "city_wishing"},
    {429000, "", "city_blacksmith"},          {450000, "", "city_drill"},
    {460000, "Cafeteria", "city_drill"},      {461000, "Prison", ""},
    {463000, "Store", "city_merchant"},
};
constexpr TapFeedback kOtherFeedback = {0, "", "city_building"};

const TapFeedback& feedbackOf(int type) {
    for (const TapFeedback& row : kTapFeedback)
        if (row.type == type) return row;
    return kOtherFeedback;
}

}  // namespace

void HVRBuildingScene::onShowBtnsView(int x, int y, int key) {
    const int type = key / 1000;
    const TapFeedback& feedback = feedbackOf(type);
    if (*feedback.sound) HVRSoundController::sharedSound()->playEffects(feedback.sound);
    if (m_buildingBtnMenu) m_buildingBtnMenu->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    if (type == 461000 && HVRBuildingController::getInstance()->getMainCityLv() < 6) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("133108", {"6"}), 1, 3.0f);
    } else {
        m_ringOpenings.push_back({x, y, key});
        if (m_buildingBtnMenu) m_buildingBtnMenu->onShow(key);
    }
    if (*feedback.screen) HVRGATrackingController::changeScreen(feedback.screen, false);
}
