/*
 * Supplies the small linked tables, the texts and the JSON helpers the workshop tests run on, and
 * two base fixtures that use them. WorkshopTest loads the tables into a local engine and hands
 * data straight to the controller; WorkshopRoadTest gives the same tables to a fixture with a
 * network session. The controllers are singletons, so both fixtures purge them, create the tool
 * controller anew and then read the configuration, which fills the definitions from the tables.
 * Tests afterwards put items and pieces in with own and ownPieces.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRToolController.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "fuzz/JsonToDict.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "support/DialogFixture.h"
#include "support/HintCards.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "support/RecordingNotices.h"

// The workshop's tables: three material series (iron 310000, cloth 310010, leather 310020, six
// qualities each, plus the colour-6 iron 310006), the fuel 320001, parts in series (330000: 330000
// to 330002 attack; 330010: 330010 and 330011 defence; 330020 speed), packs of "type2" 19 (340001
// priced, 340002) and 20 (340003), the forge speed-up 200801 (kind 8); pieces of the group "equip":
// the helm 400101 and the armour 400201 of suit 500 (two sockets; the armour four), the boots
// 400301 of suit 501 needing lord level 30, the rings of kind 5 (400501 and 400502 of series
// 400501, 400511 of its own), the time-limited cloak 400601, the six-material blade 400701 and the
// two-material shield 400801 (suit 502); their recipes 600101 (iron, iron, cloth), 600201 (none
// listed: a recipe id without item), 600701 (six), 600801 (two); suits 500, 501, 502 and the
// closed-tab suit 509; the parts switch "100000" of "equip_part".
namespace workshop {

// One "key=text" pair to a line, with {0} and {1} as places for values. The adjacent literals join
// with nothing between them, so the \n at the end of each is what keeps its last text from running
// into the next key. Keys such as eq_helm are the ones the name attributes of the tables point to;
// tests compare with the text on the right, so a changed wording breaks them.
constexpr const char* kTexts =
    "77100069=Same series worn\n77100047=Expired\n77100063=Level too low\n77100064=You got {0}\n"
    "77100065={0} x{1}\nE100008=Parts closed\n77100031=Forge busy\n77100000=Not open\n77100025=Few materials\n"
    "77100030=Bag full\n104943=Not enough {0}\n77100068=Choose materials\n77100049=Expired piece\n"
    "77100054={0} days\n77100041={0} days left\n77100042=Expired\n10000030=Lv {0}\n102198=Not owned\n"
    "E100001=Server error\ne_atk=Attack\ne_def=Defence\np_atk=Part attack\np_def=Part defence\n"
    "eq_helm=Helm\neq_armour=Armour\neq_ring=Ring\neq_blade=Blade\nmat_iron=Iron\n77100038=Need four\n"
    "77100040=Top colour\n77100050=No parts\nfuel=Fuel\n77100066=Level {0}\n";

// The raw string starts with the XML declaration because nothing may stand before it. Rows are
// linked by id: helm 400101 has equipMakeId 600101, whose slots name series 310000 twice and
// 310010 once, and suitId 500, whose equipId1 points back to the helm. A bar separates several
// numbers in one attribute, as in "5|10". Colours, levels and ids are chosen against each other
// for the sort orders and limits the tests expect, so a new row in a used series or suit can
// change results elsewhere.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="goods">
    <ItemSpec id="310000" name="mat_iron" icon="mat_iron" type="7" seriesId="310000" color="0" value="1" order_num="1"/>
    <ItemSpec id="310001" name="mat_iron" icon="mat_iron" type="7" seriesId="310000" color="1" value="2" order_num="2"/>
    <ItemSpec id="310002" name="mat_iron" icon="mat_iron" type="7" seriesId="310000" color="2" value="3" order_num="3"/>
    <ItemSpec id="310003" name="mat_iron" icon="mat_iron" type="7" seriesId="310000" color="3" value="4" order_num="4"/>
    <ItemSpec id="310004" name="mat_iron" icon="mat_iron" type="7" seriesId="310000" color="4" value="5" order_num="5"/>
    <ItemSpec id="310005" name="mat_iron" icon="mat_iron" type="7" seriesId="310000" color="5" value="6" order_num="6"/>
    <ItemSpec id="310006" name="mat_iron" icon="mat_iron" type="7" seriesId="310000" color="6" value="7" order_num="7"/>
    <ItemSpec id="310010" name="mat_cloth" icon="mat_cloth" type="7" seriesId="310010" color="0" order_num="8"/>
    <ItemSpec id="310011" name="mat_cloth" icon="mat_cloth" type="7" seriesId="310010" color="1" order_num="9"/>
    <ItemSpec id="310012" name="mat_cloth" icon="mat_cloth" type="7" seriesId="310010" color="2" order_num="10"/>
    <ItemSpec id="310013" name="mat_cloth" icon="mat_cloth" type="7" seriesId="310010" color="3" order_num="11"/>
    <ItemSpec id="310014" name="mat_cloth" icon="mat_cloth" type="7" seriesId="310010" color="4" order_num="12"/>
    <ItemSpec id="310015" name="mat_cloth" icon="mat_cloth" type="7" seriesId="310010" color="5" order_num="13"/>
    <ItemSpec id="310020" name="mat_leather" icon="mat_leather" type="7" seriesId="310020" color="0" order_num="14"/>
    <ItemSpec id="310021" name="mat_leather" icon="mat_leather" type="7" seriesId="310020" color="1" order_num="15"/>
    <ItemSpec id="310022" name="mat_leather" icon="mat_leather" type="7" seriesId="310020" color="2" order_num="16"/>
    <ItemSpec id="310023" name="mat_leather" icon="mat_leather" type="7" seriesId="310020" color="3" order_num="17"/>
    <ItemSpec id="310024" name="mat_leather" icon="mat_leather" type="7" seriesId="310020" color="4" order_num="18"/>
    <ItemSpec id="310025" name="mat_leather" icon="mat_leather" type="7" seriesId="310020" color="5" order_num="19"/>
    <ItemSpec id="320001" name="fuel" icon="fuel" type="4" order_num="20"/>
    <ItemSpec id="330000" name="p_atk" icon="part_atk" type="9" seriesId="330000" color="0" show1="p_atk" value1="2" effect1="101" order_num="21"/>
    <ItemSpec id="330001" name="p_atk" icon="part_atk" type="9" seriesId="330000" color="1" show1="p_atk" value1="4" effect1="101" order_num="22"/>
    <ItemSpec id="330002" name="p_atk" icon="part_atk" type="9" seriesId="330000" color="2" show1="p_atk" value1="6" effect1="101" order_num="23"/>
    <ItemSpec id="330010" name="p_def" icon="part_def" type="9" seriesId="330010" color="0" show1="p_def" value1="3" effect1="102" order_num="24"/>
    <ItemSpec id="330011" name="p_def" icon="part_def" type="9" seriesId="330010" color="1" show1="p_def" value1="5" effect1="102" order_num="25"/>
    <ItemSpec id="330020" name="p_spd" icon="part_spd" type="9" seriesId="330020" color="0" show1="p_spd" value1="1" effect1="103" order_num="26"/>
    <ItemSpec id="340001" name="pack_mat" icon="pack" type="5" type2="19" price="100" order_num="27"/>
    <ItemSpec id="340002" name="pack_mat2" icon="pack" type="5" type2="19" price="250" order_num="28"/>
    <ItemSpec id="340003" name="pack_part" icon="pack" type="5" type2="20" price="300" order_num="29"/>
    <ItemSpec id="200801" name="spd_forge" icon="item_speed" type="2" type2="8" price="20" order_num="30" para="0;0;300"/>
  </Group>
  <Group name="equip">
    <ItemSpec id="400101" seriesId="400101" name="eq_helm" icon="eq_helm" color="2" power="10" suitId="500" position="1" isCore="0" heroLevelLimit="1" equipMakeId="600101" socketCount="2" show1="e_atk" value1="5|10" effect1="101" show2="e_def" value2="3" effect2="102"/>
    <ItemSpec id="400201" seriesId="400201" name="eq_armour" icon="eq_armour" color="3" suitId="500" position="2" isCore="0" heroLevelLimit="1" equipMakeId="600201" socketCount="4" show1="e_def" value1="4" effect1="102"/>
    <ItemSpec id="400301" seriesId="400301" name="eq_boots" icon="eq_boots" color="1" suitId="501" position="4" isCore="0" heroLevelLimit="30" equipMakeId="600101"/>
    <ItemSpec id="400501" seriesId="400501" name="eq_ring" icon="eq_ring" color="1" position="5" isCore="0" heroLevelLimit="1"/>
    <ItemSpec id="400502" seriesId="400501" name="eq_ring" icon="eq_ring" color="2" position="5" isCore="0" heroLevelLimit="1"/>
    <ItemSpec id="400511" seriesId="400511" name="eq_ring" icon="eq_ring" color="1" position="5" isCore="3" heroLevelLimit="1"/>
    <ItemSpec id="400601" seriesId="400601" name="eq_cloak" icon="eq_cloak" color="4" position="3" isCore="1" timeSecLimit="259200"/>
    <ItemSpec id="400701" seriesId="400701" name="eq_blade" icon="eq_blade" color="2" suitId="501" position="6" heroLevelLimit="1" equipMakeId="600701"/>
    <ItemSpec id="400801" seriesId="400801" name="eq_shield" icon="eq_shield" color="2" suitId="502" position="7" heroLevelLimit="1" equipMakeId="600801"/>
  </Group>
  <Group name="equip_make">
    <ItemSpec id="600101" resourceId="320001" resourceNum="10" comsumeTimeSec="3600" equipSeriesId="400101" materialSeriesId1="310000" materialSeriesId2="310000" materialSeriesId3="310010"/>
    <ItemSpec id="600701" resourceId="320001" resourceNum="5" comsumeTimeSec="7200" materialSeriesId1="310000" materialSeriesId2="310010" materialSeriesId3="310020" materialSeriesId4="310000" materialSeriesId5="310010" materialSeriesId6="310020"/>
    <ItemSpec id="600801" resourceId="320001" resourceNum="0" comsumeTimeSec="600" materialSeriesId1="310000" materialSeriesId2="310010"/>
  </Group>
  <Group name="suit">
    <ItemSpec id="500" name="suit_a" image="suit_a" isCore="0" equipId1="400101" equipId2="400201" show1="e_atk" value1="7" effect1="103|104"/>
    <ItemSpec id="501" name="suit_b" image="suit_b" isCore="0" equipId1="400301" equipId2="400701"/>
    <ItemSpec id="502" name="suit_c" image="suit_c" isCore="0" equipId1="400801"/>
    <ItemSpec id="509" name="suit_core" image="suit_core" isCore="1" equipId1="400601"/>
  </Group>
  <Group name="equip_part">
    <ItemSpec id="100000" open="1"/>
  </Group>
  <Group name="building">
    <ItemSpec id="429000" name="forge"/>
  </Group>
</Database>
)";

// Engine values of JSON, as a reply brings them (nulls left out).
inline engine::Dictionary* dict(const nlohmann::json& value) { return static_cast<engine::Dictionary*>(jsonToValue(value)); }
// The cast is unchecked here and in dict: this one needs a JSON list and dict a JSON object. The
// wrong kind compiles and yields a pointer to a type the value does not have.
inline engine::Array* array(const nlohmann::json& value) { return static_cast<engine::Array*>(jsonToValue(value)); }

// An owned piece as the server sends it.
inline nlohmann::json piece(const std::string& uuid, int equipId, bool worn, const nlohmann::json& parts = nlohmann::json::array(),
                            const nlohmann::json& attributes = nlohmann::json::array()) {
    // Ids and flags are strings, "1" or "0" for worn, so the controller's parsing is tested along
    // with its rules. Pairs that begin with a string make the JSON library build an object, and a
    // caller can add keys to it afterwards, as the cloak test does with "endTime".
    return {{"id", uuid}, {"equipId", std::to_string(equipId)}, {"isEquipped", worn ? "1" : "0"}, {"partList", parts},
            {"attrList", attributes}};
}

}  // namespace workshop

// The workshop's tables on a fresh engine with a scene container, a dialog controller and recorded
// notices; the lord at level 12, the world and server clocks at kNow; the configuration read.
class WorkshopTest : public DialogTest {
protected:
    // A fixed clock in seconds keeps the tests independent of the real time; an end time is
    // written relative to it, for instance kNow + 86400 for one day ahead. As an int it leaves
    // room for about 347 million seconds before a sum overflows.
    static constexpr int kNow = 1800000000;
    // Goes from the outside in: engine and dialogs of the base, then tables, notices and global
    // data, and the controllers last, since they work on all of these.
    void SetUp() override {
        DialogTest::SetUp();
        // The tables must be in place before retInitConf below, which builds the definitions from
        // them. A later call keeps the first definitions, so tables loaded afterwards would not
        // replace them.
        loadLocalTables(workshop::kTexts, workshop::kDatabase);
        // Registered by address, so the recorder has to be detached before this fixture object
        // goes away.
        HVRNotices::attach(&notices);
        HVRGlobalData* data = HVRGlobalData::shared();
        // Level 12 is low on purpose for the limits: site 7 is still closed, and the boots that
        // need 30 are refused.
        data->playerInfo.level = 12;
        data->setWorldTime(kNow, 0);
        // Both purges drop what an earlier test in the same process left in the singletons, such
        // as owned pieces, counts and a pending uuid.
        HVREquipmentController::purgeData();
        HVRToolController::purgeData();
        // Called only for its effect: it creates the tool controller before the workshop's
        // configuration is read.
        tools();
        // Null stands for a reply without settings: the configuration stays at its defaults, such
        // as 12 for defaultPackageNum, while the definitions are still read.
        workshopController()->retInitConf(nullptr);
    }
    // Undoes SetUp with the base last, because the cards and dialogs removed here sit in the scene
    // the base provides.
    void TearDown() override {
        removeHintCards();
        dialogs()->removeAllDialog();
        // The same address as in SetUp; after this the notices no longer reach a member that is
        // about to be destroyed.
        HVRNotices::detach(&notices);
        // Purged here as well as in SetUp, so that tests with another fixture do not start with
        // this one's pieces.
        HVREquipmentController::purgeData();
        HVRToolController::purgeData();
        DialogTest::TearDown();
    }
    // Asked for on each call, so a purge in between cannot leave a test with a stored pointer to
    // the old instance.
    static HVREquipmentController* workshopController() { return HVREquipmentController::getInstance(); }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    // Sets the owned count and does not add to it: own(310011, 4) followed by own(310011, 0)
    // leaves none.
    static void own(int itemId, int count) { tools()->addTool(itemId, count, ""); }
    // The commands waiting to be sent, oldest first; the params of the last "user.equip" one.
    static std::vector<CommandBase*> sent() {
        std::vector<CommandBase*> commands;
        // The pointers are borrowed and the queue keeps the commands, so a result must not be used
        // after clearSent or once its command has left the queue.
        for (const auto& command : HVRNetController::shared()->getRequestQueue()) commands.push_back(command.get());
        return commands;
    }
    static int sentCount(const std::string& name) {
        int n = 0;
        // The comparison counts as 1 or 0. Names are compared whole, so a prefix of a command's
        // name does not match.
        for (CommandBase* command : sent()) n += command->getCommand() == name;
        return n;
    }
    // Drops the shared net controller as a whole, not just its list of commands; the next call of
    // shared() starts with an empty queue.
    static void clearSent() { HVRNetController::purgeShared(); }
    // The message of the notice in front (flyText shows a one-button notice); empty when none.
    std::string frontNotice() const {
        // The cast gives null both when no dialog is open and when the front one is of another
        // type, so an empty result does not tell the two apart. A notice covered by another dialog
        // is not found either.
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    // Replaces the owned pieces with the data set's.
    static void ownPieces(const nlohmann::json& pieces, const nlohmann::json& package = nullptr) {
        // The controller's set is replaced, not extended, so pieces of an earlier call are gone
        // and an empty list leaves none.
        nlohmann::json data = {{"equipArray", pieces}};
        // Without a package the key is left out altogether, and the bag then keeps the numbers it
        // had. Tests of the bag size therefore pass one.
        if (!package.is_null()) data["package"] = package;
        // The pieces go through the same reading as a real data set: sites are assigned, bad
        // entries skipped and the effect totals worked out anew. Level and clock must be set
        // before this call.
        workshopController()->retInitData(workshop::dict(data));
    }

    // Each test has its own recorder, as the test framework builds a new fixture object for each
    // one.
    RecordingNotices notices;
};

// The same tables with a logged-in session through the real Java client, TCP and the development
// server; replies go to the session's commands.
class WorkshopRoadTest : public CityRoadFixture {
protected:
    // The base takes the tables in its constructor, so SetUp does not load them itself as
    // WorkshopTest does.
    WorkshopRoadTest() : CityRoadFixture(workshop::kTexts, workshop::kDatabase) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        // Called for its effect: the dialog controller exists before a reply can open a notice.
        HVRDialogController::getInstance();
        // The same level as in WorkshopTest, so both fixtures see the same open sites and level
        // limits.
        data()->playerInfo.level = 12;
        // Comes after the base's SetUp, so whatever that put into the two controllers is dropped
        // and the test starts with no pieces.
        HVREquipmentController::purgeData();
        HVRToolController::purgeData();
        HVRToolController::getInstance();
        // Fills the definitions from the tables with default settings; without it a lookup by id
        // would find nothing after the purge.
        workshopController()->retInitConf(nullptr);
    }
    // Cards and dialogs go first, while the engine of the base is still up, and the base closes
    // down last.
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        HVREquipmentController::purgeData();
        CityRoadFixture::TearDown();
    }
    static HVREquipmentController* workshopController() { return HVREquipmentController::getInstance(); }
    static HVRToolController* tools() { return HVRToolController::getInstance(); }
    static void ownPieces(const nlohmann::json& pieces) {
        // Fills the controller directly and not by a reply from the server. A test that then sends
        // a command for such a piece has to see to the server's side itself. As no "package" is
        // given, the bag numbers stay as they are.
        workshopController()->retInitData(workshop::dict({{"equipArray", pieces}}));
    }
};
