/*
 * Before each test this loads a small text table and database, sets the player's side, and
 * registers four soldiers and one texture. The static helpers then build the dictionaries and
 * arrays a view is fed with, and read the names of its sprites back. Since frames are cut from the
 * shared texture, SetUp must have run before addFrames is called.
 */
#pragma once

// The report views headless: a scene container on a fresh engine, a text table whose texts name
// their keys (placeholders kept), a small database of soldiers, traps and a missile, and frames
// of those pictures the tests read back by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/LocalTables.h"

// One key=text pair per line. Most texts equal their key, so a label shows which key a view looked
// up. Where parameters count, their order shows too: 105538 puts {1} and {2} ahead of {0}.
inline const char* reportViewTexts() {
    return "105513=105513\n105536=105536\n105538=at {1}:{2}{0}\n105712=105712\n105713=105713\n105588=105588\n"
           "114009=114009\n108557=108557\n105558=105558\n10000030=Lv.{0}\n105518=hit {0},{1}\n88100016=by {0}\n"
           "88100017=88100017\n88100019=88100019\n102163=102163\n105521=pos {0},{1}\n105559=105559\n105560=105560\n"
           "114113=114113\n105544=105544\n105543=105543\n105545=105545\n114123=114123\n105151=105151\n"
           "114114=114114\n3000004=3000004\n102016=Tower\n102016_2=Dark tower\n102016_1=Light tower\n"
           "n107001=Pikes\nn107003=Archers\nn107010=Knights\nn107012=Guards\nn107101=Spikes\nn120001=Hawk\n"
           "n107001_2=Dark pikes\nn107003_2=Dark archers\nn107010_2=Dark knights\nn107101_2=Dark spikes\n"
           "105575=105575\n105576=105576\n105570=105570\nwood=Wood\n";
}

// The name attribute is itself a text key, so 107001 leads to n107001 and from there to "Pikes" in
// the text table.
inline const char* reportViewDatabase() {
    return "<tables>\n"
           "  <Group id=\"arms\">\n"
           "    <ItemSpec id=\"107001\" name=\"n107001\"/>\n"
           "    <ItemSpec id=\"107003\" name=\"n107003\"/>\n"
           "    <ItemSpec id=\"107010\" name=\"n107010\"/>\n"
           "    <ItemSpec id=\"107012\" name=\"n107012\"/>\n"
           "    <ItemSpec id=\"107101\" name=\"n107101\"/>\n"
           "    <ItemSpec id=\"120001\" name=\"n120001\"/>\n"
           "  </Group>\n</tables>\n";
}

class ReportViewsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loadLocalTables(reportViewTexts(), reportViewDatabase());
        HVRGlobalData* data = HVRGlobalData::shared();
        data->playerInfo.shili = 1;
        data->playerInfo.gmFlag = 0;
        // 107101 and 120001 are in the database but not put in this map, so a lookup in soldiers
        // does not find them here. Apart from the id, a soldier keeps its default values.
        for (const char* id : {"107001", "107003", "107010", "107012"}) {
            HVRArmyInfo soldier;
            soldier.id = id;
            data->soldiers[id] = soldier;
        }
        engine::TextureCache::getInstance()->addImage("report-test.png", engine::Size(120, 120));
    }

    // Frames of the names, so that sprites of them keep their names.
    static void addFrames(const std::vector<std::string>& names) {
        // The frames share one texture and one rectangle, the full 120 by 120, so a test can tell
        // them apart by name but not by look.
        for (const std::string& name : names)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                    engine::SpriteFrame::create("report-test.png", engine::Rect(0, 0, 120, 120)), name);
    }
    // The display names of a node's sprite children, in child order.
    static std::vector<std::string> pictures(engine::Node* node) {
        std::vector<std::string> names;
        if (!node) return names;
        // Looks at direct children only and skips those that are not sprites, so an index in the
        // result can differ from the child's index. A null node gives an empty list.
        for (engine::Node* child : node->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) names.push_back(sprite->getDisplayName());
        return names;
    }
    // A dictionary of text values.
    static engine::Dictionary* dict(std::initializer_list<std::pair<const char*, std::string>> values) {
        engine::Dictionary* d = engine::Dictionary::create();
        for (const auto& value : values) d->setObject(engine::String::create(value.second), value.first);
        return d;
    }
    static engine::Array* list(std::initializer_list<engine::Ref*> entries) {
        engine::Array* a = engine::Array::create();
        for (engine::Ref* entry : entries) a->addObject(entry);
        return a;
    }
    static engine::Dictionary* troop(const std::string& id, const std::string& num) {
        // The three losses get different values (dead 1, kill 2, hurt 3), so a view that mixes up
        // two columns shows a wrong number.
        return dict({{"armId", id}, {"num", num}, {"dead", "1"}, {"kill", "2"}, {"hurt", "3"}});
    }
};
