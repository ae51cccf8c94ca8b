/*
 * Provides the fixture for tests that need localised texts, game tables or a chosen time zone.
 * Set-up writes both tables into a folder below the test's writable directory, points the file
 * search there and only then asks for the localisation controller, which loads them; that order
 * has to stay. TZ belongs to the whole process, so set-up saves it and tear-down puts it back,
 * whatever a test did through setZone.
 */
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

#include "Engine.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"
#include "support/LocalTables.h"

// A small English text table and game database installed as the packaged files of a search folder
// of the test's own, loaded by a fresh localisation controller; fresh game data; TZ set per test.
class UtilsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pointer leads into the environment and may go stale with the next setenv, so the
        // text is copied into m_savedZone.
        const char* zone = std::getenv("TZ");
        m_hadZone = zone != nullptr;
        if (zone) m_savedZone = zone;

        engine::FileUtils* files = engine::FileUtils::getInstance();
        m_resources = writableDir + "fixture-res/";
        // Has to come before the controller is asked for, since it finds its tables along the
        // search paths.
        files->setSearchPaths({m_resources});
        // The only table there is English, so the controller settles on it whatever the device says.
        writeLocalTables(m_resources, kTexts, kDatabase);
        // Called for its effect: asking for the shared controller makes it load the tables written
        // just above.
        HVRLocalController::shared();
    }

    void TearDown() override {
        if (m_hadZone)
            setenv("TZ", m_savedZone.c_str(), 1);
        else
            unsetenv("TZ");
        // Changing the variable alone is not enough; tzset makes the C library's time functions
        // take up the restored zone.
        tzset();
        EngineTest::TearDown();
    }

    // May be called repeatedly within a test, because tear-down returns to the zone saved in SetUp
    // and not to the one set before the last call.
    static void setZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    // One id=text pair per line. The database below refers to these ids: name="300001" reads Sword
    // and lang_id="115500" reads English, so an id has to change in both places.
    static constexpr const char* kTexts =
        "105590=m\n"
        "105591=h\n"
        "105592=d\n"
        "102209=Wood\n102208=Stone\n102210=Iron\n102211=Food\n102212=Silver\n107518=Gold\n"
        "111101=Chip\n111102=Diamond\n"
        "108576=Wood/h\n108577=Stone/h\n108578=Iron/h\n108579=Food/h\n108580=Silver/h\n108581=Gold/h\n"
        "103650=Building\n103651=March\n103652=Training\n103653=Healing\n103654=Affairs\n"
        "103655=Traps\n103656=Research\n103668=Council\n"
        "300001=Sword\n300001_2=Blade of the North\n300002=Shield\n"
        "115500=English\n115501=Chinese\n115601=Other language\n";

    // Goods of shop categories 1 and 2, official positions, honour thresholds 100, 200, ... 1400,
    // kingdom facilities, analytics switches and languages.
    static constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<tables>
  <Group id="goods">
    <ItemSpec id="200001" name="300001" icon="item001" price="150" type="4" type2="1" lv="1" order_num="3"/>
    <ItemSpec id="200002" name="300002" icon="item002" price="80" type="4" type2="1" lv="5" order_num="9"/>
    <ItemSpec id="200003" name="300003" icon="item003" type="4" type2="1" lv="1" order_num="7"/>
    <ItemSpec id="200004" name="300004" icon="item004" type="3" type2="1" lv="1" order_num="8"/>
    <ItemSpec id="200005" name="300005" icon="item005" type="4" type2="2" lv="1" order_num="1"/>
    <ItemSpec id="200006" name="300006" icon="item006" type="4" type2="1" lv="9" order_num="20"/>
  </Group>
  <Group id="office">
    <ItemSpec id="610001" para1="101;205;300" para2="10;25;-5"/>
    <ItemSpec id="610002" para1="101;205" para2="10"/>
    <ItemSpec id="610003" para1="" para2="10"/>
  </Group>
  <Group id="honor">
    <ItemSpec id="3100000" honor_value="100"/><ItemSpec id="3100001" honor_value="200"/>
    <ItemSpec id="3100002" honor_value="300"/><ItemSpec id="3100003" honor_value="400"/>
    <ItemSpec id="3100004" honor_value="500"/><ItemSpec id="3100005" honor_value="600"/>
    <ItemSpec id="3100006" honor_value="700"/><ItemSpec id="3100007" honor_value="800"/>
    <ItemSpec id="3100008" honor_value="900"/><ItemSpec id="3100009" honor_value="1000"/>
    <ItemSpec id="3100010" honor_value="1100"/><ItemSpec id="3100011" honor_value="1200"/>
    <ItemSpec id="3100012" honor_value="1300"/><ItemSpec id="3100013" honor_value="1400"/>
  </Group>
  <Group id="facility">
    <ItemSpec id="720001" effect="101;15;x|205;5;x|101;99;x"/>
    <ItemSpec id="720002" effect="101;7|101;3;x"/>
  </Group>
  <Group id="general">
    <ItemSpec id="107001" name="300001" icon="gen_07"/>
  </Group>
  <Group id="ga_event">
    <ItemSpec id="10001" open="1"/><ItemSpec id="10002" open="0"/><ItemSpec id="10003"/>
  </Group>
  <Group id="language">
    <ItemSpec id="9500" mark="" lang_ma="zh" lang_id="115601"/>
    <ItemSpec id="9501" mark="en" lang_ma="en" lang_id="115500"/>
    <ItemSpec id="9502" mark="cn" lang_ma="zh" lang_id="115501"/>
    <ItemSpec id="9503" mark="tw" lang_ma="zh" lang_id="115601"/>
  </Group>
</tables>
)";

    std::string m_resources;

private:
    // Tells an unset TZ from an empty one. Both leave m_savedZone empty, but tear-down must remove
    // the variable in the first case and set it in the second.
    bool m_hadZone = false;
    std::string m_savedZone;
};
