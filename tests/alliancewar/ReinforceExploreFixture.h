/*
 * Gives the explore and the reinforcement tests their common ground: a text table and an XML
 * database handed to the base fixture, a world time matching the test clock, and a reader for the
 * hint title. The two tables belong together, since a name in the database is a key of the text
 * table: monster 730001 has name 9101 and shows as "Ogre".
 */
#pragma once

// The reinforcement list and the alliance explore screens through the real Java client, loopback
// TCP and the development server, with a small text table and game database.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRWorldMapData.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "worlddialogs/WorldDialogsFixture.h"
#include "view/dialog/HVRBaseDialog.h"

// Blanks at the edge of a text count, as a value is joined to it: " min" gives "30 min" and "Left
// " gives "Left 00:10:00".
inline const char* const kReinforceExploreTexts =
    "115029=Power {0}\n115156=Troops {0}\n115157=Send home\n115173=Nobody stationed\n108728=Reinforcements\n"
    "1000105=Not enough time\n1000111=Join an alliance\n1000101=Build the war hall\n1000100=City too low\n"
    "137490=Too tired\n115133= min\n108624=No explore points\n1000145=Lv.{0}\n"
    "1000146=Fighting {0}\n1000137=Beat {0}, next {1}\n108658=Waiting\n108673=Left \n1000112=No exploration\n"
    "9101=Ogre\n9102=Troll\n9103=Wyrm\n9104=Lich\n9201=Gold\n9202=Gold sack\nE100001=Refused\n";

// Reward "200001" of the first monster has no entry here on purpose, while "gold" has one.
inline const char* const kReinforceExploreDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<tables><Group id=\"monster\">"
    "<ItemSpec id=\"730001\" name=\"9101\" level=\"5\" raid_time=\"0\" icon=\"m_ogre\" reward=\"200001,gold\"/>"
    "<ItemSpec id=\"730002\" name=\"9102\" level=\"6\" raid_time=\"0\" icon=\"m_troll\" reward=\"\"/>"
    "<ItemSpec id=\"730003\" name=\"9103\" level=\"7\" raid_time=\"0\" icon=\"m_wyrm\" reward=\"\"/>"
    "<ItemSpec id=\"730004\" name=\"9104\" level=\"8\" raid_time=\"0\" icon=\"m_lich\" reward=\"\"/>"
    "</Group><Group id=\"reward\">"
    "<ItemSpec id=\"gold\" name=\"9201\" des=\"9202\" icon=\"gold_icon\" color=\"2\"/>"
    "</Group></tables>";

class ReinforceExploreFixture : public WorldDialogsFixture {
protected:
    ReinforceExploreFixture() : WorldDialogsFixture(kReinforceExploreDatabase, kReinforceExploreTexts) {}

    // The base set-up comes first; then the time is set in milliseconds, hence kNow x 1000.
    void SetUp() override {
        WorldDialogsFixture::SetUp();
        HVRWorldMapData::shared()->resetTime(static_cast<double>(kNow) * 1000);
    }
    // The title of the hint card on screen; empty without one.
    static std::string shownHintTitle() {
        FlyHint* card = shownFlyHint();
        return card && card->getTitleText() ? card->getTitleText()->getString() : std::string();
    }
};
