/*
 * Gives the rescue and zombie tests their data and their way to compare it. Set-up writes the
 * texts and the database below to a directory that is searched before the resources. Tests write
 * replies as JSON, value turns them into engine objects for the controllers, and queued turns
 * waiting commands back into JSON, so both sides are stated in one form. The tests expect the ids,
 * names and numbers of the two tables, so a change to them reaches the results.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "command/CommandBase.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRHelicopterController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"

// The helicopter's dialogs and the zombie notices on a fresh engine: a scene container, a text
// table of short English texts, a game database with the explore missions, the rescued people's
// pictures and requirements and a zombie monster. Commands are not sent: they wait in the
// network controller's queue.
class RescueTest : public DialogTest {
protected:
    // The base comes first, since the tables are written to its directory. The search path follows
    // with that directory ahead of the resources, so these tables are found before others of the
    // same name.
    void SetUp() override {
        DialogTest::SetUp();
        writeLocalTables(writableDir, kTexts, kDatabase);
        engine::FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        engine::UserDefault::getInstance()->setStringForKey("preferred-language", "en");
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVRExploreTaskController* tasks() { return HVRExploreTaskController::getInstance(); }
    static HVRHelicopterController* helicopter() { return HVRHelicopterController::getInstance(); }

    // An engine value of a JSON value, as the Java client hands replies over: objects become
    // dictionaries, arrays arrays and every scalar its text.
    static engine::Ref* value(const nlohmann::json& json) {
        if (json.is_object()) {
            engine::Dictionary* dict = engine::Dictionary::create();
            for (auto it = json.begin(); it != json.end(); ++it) dict->setObject(value(*it), it.key());
            return dict;
        }
        if (json.is_array()) {
            engine::Array* array = engine::Array::create();
            for (const nlohmann::json& element : json) array->addObject(value(element));
            return array;
        }
        // A string is taken as it is, because dump would put quotes around it; other scalars use
        // dump, so 1 becomes the text 1 and null the text null.
        return engine::String::create(json.is_string() ? json.get<std::string>() : json.dump());
    }
    // The cast is not checked: the JSON must be an object here and an array in the next one. A
    // default json is null and would become a String, so empty values are written as
    // json::object() or json::array().
    static engine::Dictionary* dict(const nlohmann::json& json) { return static_cast<engine::Dictionary*>(value(json)); }
    static engine::Array* array(const nlohmann::json& json) { return static_cast<engine::Array*>(value(json)); }

    // The commands waiting to be sent, oldest first, as {"cmd", "params"}.
    static std::vector<nlohmann::json> queued() {
        std::vector<nlohmann::json> commands;
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) {
            nlohmann::json params = nlohmann::json::object();
            for (const auto& entry : *command->getData()) {
                // Texts stay texts and integers stay numbers, so 1 and "1" differ in a comparison.
                // Parameters of other types are left out.
                if (auto* text = dynamic_cast<engine::String*>(entry.second)) params[entry.first] = text->getString();
                else if (auto* number = dynamic_cast<engine::Integer*>(entry.second)) params[entry.first] = number->getValue();
            }
            // Left out so that the expected commands need not know its value.
            params.erase("cmdBaseTime");
            commands.push_back({{"cmd", command->getCommand()}, {"params", params}});
        }
        return commands;
    }
    // A missing label reads differently from one with an empty text.
    static std::string label(const HVRLabel* text) { return text ? text->getString() : std::string("<none>"); }

    // The dialogs fill in {0}: 77004025 with 15 reads Needs level 15.
    static constexpr const char* kTexts =
        "77004012=Crew\n77004013=Explore\n77004014=Rescue\n77004015=Who waits\n77004016=Takes\n"
        "77004017=Go\n77004018=Start\n77004019=Claim\n77004020=Missions\n77004021=Rescue\n"
        "77004025=Needs level {0}\n77004026=Nobody to rescue\n77004027=Renew now?\n77004028=Renew\n"
        "77004029=Help me!\n77004031=Your crew is not ready\n77004001=Rescued\n77004002=Rewards\n"
        "77004003=Welcome!\n102139=Rewards\n107511=Wood\n107514=Food\n107518=Gold\n107509=Experience\n"
        "77775050=Zombies come\n77775051=Zombie attack\n10000030=Lv.{0}\n102163=Power lost\n"
        "108600=Troops{0}\n105545=Wounded\n105546=Survived\n105521=X:{0} Y:{1}\n103757=Lv.{0} {1}\n"
        "m-zombie=Walker\nn200001=Brick\nn200002=Plank\n";

    // Gaps count as well: m-missing has no entry, and person 9 has an image but no icon.
    static constexpr const char* kDatabase =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<tables>\n"
        "  <Group id=\"rescue_mission\">\n"
        "    <ItemSpec id=\"m-crew\" quality=\"3\" member=\"3;7\" des=\"77004018\" time=\"3600\" food=\"500\"/>\n"
        "    <ItemSpec id=\"m-solo\" quality=\"1\" member=\"3\" des=\"77004019\" time=\"900.7\" wood=\"200\" gold=\"5\"/>\n"
        "    <ItemSpec id=\"m-none\" quality=\"5\" member=\"\" des=\"77004018\" time=\"60\"/>\n"
        "  </Group>\n"
        "  <Group id=\"rescue_people\">\n"
        "    <ItemSpec id=\"8000001\" people_1=\"423005\" people_2=\"423015\" people_3=\"425030\" people_4=\"499000\"/>\n"
        "    <ItemSpec id=\"8000002\" people_3_image=\"rescue_big_3\" people_9_image=\"rescue_big_9\"/>\n"
        "    <ItemSpec id=\"8000003\" people_3_icon=\"rescue_3\" people_7_icon=\"rescue_7\"/>\n"
        "  </Group>\n"
        "  <Group id=\"monster\">\n"
        "    <ItemSpec id=\"m-zombie\" name=\"m-zombie\" icon=\"zombie_walker\" icon_body=\"zombie_body\" level=\"12\"/>\n"
        "  </Group>\n"
        "  <Group id=\"goods\">\n"
        "    <ItemSpec id=\"200001\" name=\"n200001\" icon=\"item200001\"/>\n"
        "    <ItemSpec id=\"200002\" name=\"n200002\" icon=\"item200002\"/>\n"
        "  </Group>\n"
        "</tables>\n";
};
