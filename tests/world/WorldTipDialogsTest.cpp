/*
 * Checks the general's card, the first-visit world tip and the effect rows of the shipped
 * database. The fixture loads small text and item tables, empties the equipment controller and
 * stores one general in the shared data. Tests that need equipment call wear before they create
 * the card, because creation is when the card gathers the pieces, merges their effects and lays
 * out its sections. The tip is made by name through the dialog registry and shown by the dialog
 * controller. The last test reads the shipped file with its own parser instead of the fixture's
 * tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "model/HVREQUMinfo.h"
#include "support/HeroPieces.h"
#include "support/LocalTables.h"
#include "view/HVRDialogRegistry.h"
#include "view/dialog/HVRCityIncome.h"
#include "view/dialog/HVRGoWorldTipDlg.h"
#include "view/dialog/HVRMarchHeroInfoDlg.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// The four section items list effect ids; each effect id's item and its "effect_des" entry name
// the effect's text; two equipment items (a weapon and a helmet).
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<Database>
  <Group name="goods">
    <ItemSpec id="12000100" effect="1001;1002;1006"/>
    <ItemSpec id="12000101" effect="1003"/>
    <ItemSpec id="12000102" effect="1004"/>
    <ItemSpec id="12000103" effect="1005"/>
    <ItemSpec id="1001" description="e_attack"/>
    <ItemSpec id="1002" description="e_defence"/>
    <ItemSpec id="1003" description="e_food"/>
    <ItemSpec id="1004" description="e_speed"/>
    <ItemSpec id="1005" description="e_gather"/>
    <ItemSpec id="1006" description="e_crit"/>
    <ItemSpec id="1009" description="e_other"/>
    <ItemSpec id="410001" position="5" color="3" icon="eq_weapon"/>
    <ItemSpec id="410002" position="1" color="1" icon="eq_helmet"/>
  </Group>
  <Group name="effect_des">
    <ItemSpec id="91001" effect="1001" effect_des="e_attack"/>
    <ItemSpec id="91002" effect="1002" effect_des="e_defence"/>
    <ItemSpec id="91003" effect="1003" effect_des="e_food"/>
    <ItemSpec id="91004" effect="1004" effect_des="e_speed"/>
    <ItemSpec id="91005" effect="1005" effect_des="e_gather"/>
    <ItemSpec id="91006" effect="1006" effect_des="e_crit"/>
    <ItemSpec id="91009" effect="1009" effect_des="e_other"/>
  </Group>
</Database>
)";
// One id=text pair per line, with {1} standing where an effect's value goes. e_crit and e_other
// have no text here, so the tests check those two by name or by count and not by caption.
constexpr const char* kTexts =
    "e_attack=Attack +{1}\ne_defence=Defence +{1}\ne_food=Food +{1}\ne_speed=Speed +{1}\ne_gather=Gathering +{1}\n"
    "105034=Power\n77004032=Equipment\n77004033=Skill\n"
    "108880=The kingdom\n108881=What lies out there\n108882=Tip 3\n108883=Resources\n108884=Gather them\n"
    "108885=Tip 6\n108886=Monsters\n108887=Hunt them\n108888=Tip 9\n108889=Enemies\n108890=Beat them\n"
    "108891=Tip 12\n108892=Alliances\n108893=Join one\n";

class WorldTipDialogsTest : public WorldTest {
protected:
    // The equipment controller is emptied here and again in TearDown, so a piece worn in one test
    // can't add to the sums of the next.
    void SetUp() override {
        WorldTest::SetUp();
        loadLocalTables(kTexts, kDatabase);
        HVREQUMController::purgeData();
        HVRHeroInfo hero;
        hero.heroId = "300001";
        hero.name = "Valka";
        hero.skill = "23123;1";
        hero.desSkill = "Strikes first";
        hero.icon2 = "hero_valka_2";
        // The fixture gives a record to this id alone; 399999 and the empty id serve below as
        // generals without one.
        data()->heroes["300001"] = hero;
    }
    void TearDown() override {
        HVREQUMController::purgeData();
        dialogs()->removeAllDialog();
        WorldTest::TearDown();
    }
    // An item the general wears, as the server sends it.
    static void wear(const std::string& uuid, const std::string& itemId, const std::string& hero, int power,
                     const std::string& attr) {
        // attr is a list of "effect,value" pairs parted by "|", so "1001,2.5|1003,1" gives 2.5 of
        // effect 1001 and 1 of effect 1003. The uuid tells pieces apart, which lets one itemId be
        // worn more than once.
        ownHeroPiece(makeReply({{"uuid", uuid}, {"itemId", itemId}, {"heroid", hero}, {"sta", "1"}, {"power", power},
                                {"attr", attr}}));
    }
    static std::vector<std::string> entryTexts(const HVRMarchHeroInfoDlg* card) {
        std::vector<std::string> texts;
        for (Label* label : card->getEntryLabels()) texts.push_back(label->getString());
        return texts;
    }
    static std::string powerText(const HVRMarchHeroInfoDlg* card) {
        // The power line is found by type among the children, and the first label wins. An empty
        // result means there was no label at all, since a power of zero still has a text.
        for (Node* child : card->getTotalPower()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child)) return label->getString();
        return "";
    }
};

TEST_F(WorldTipDialogsTest, TheGeneralCardSumsAnEffectTwoItemsShareIntoOneEntry) {
    for (const char* frame : {"312_hm_icon4.png", "312_hm_icon2.png"})
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("frames_test.png", Rect(0, 0, 20, 20)), frame);
    // The two pieces of 300001 share effect 1001, so 2.5 + 1.25 merge into 3.75, and their power
    // is 1000 + 500 = 1500. Counting the third piece by mistake would give 12.75 and 2400.
    wear("w-1", "410001", "300001", 1000, "1001,2.5|1003,1");
    wear("h-1", "410002", "300001", 500, "1001,1.25|1004,3|1009,4");
    wear("o-1", "410001", "300002", 900, "1001,9");  // another general's
    HVRSafeObject<HVRMarchHeroInfoDlg> card(HVRMarchHeroInfoDlg::create("300001", 0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getTitle()->getString(), "Valka");
    // Five pairs on two pieces become four effects, since 1001 occurs twice. Effect 1009 is kept
    // in this list although no section lists it.
    ASSERT_EQ(card->getMergedEffects().size(), 4u);
    EXPECT_EQ(card->getMergedEffects()[0].name, "e_attack");
    EXPECT_FLOAT_EQ(card->getMergedEffects()[0].value, 3.75f);
    // Attack, production, speed; the fourth effect belongs to no section.
    ASSERT_EQ(card->getSection(0).size(), 1u);
    EXPECT_FLOAT_EQ(card->getSection(0)[0].value, 3.75f);
    EXPECT_EQ(card->getSection(1).size(), 1u);
    EXPECT_EQ(card->getSection(2).size(), 1u);
    EXPECT_TRUE(card->getSection(3).empty());
    // Labels follow the order of the sections, and values are written with two decimals even when
    // whole. Effect 1009 gets no label, which leaves three texts for four merged effects.
    EXPECT_EQ(entryTexts(card.get()), (std::vector<std::string>{"Attack +[color=ff70f02c]3.75[/color]",
                                                                "Food +[color=ff70f02c]1.00[/color]",
                                                                "Speed +[color=ff70f02c]3.00[/color]"}));
    EXPECT_EQ(powerText(card.get()), "[color=FFEEC77B]Power[/color] [color=FFEEC77B]1500[/color]");
    // The weapon's quality frame in the first slot, the helmet's in the second.
    EXPECT_EQ(card->getFrame(1)->getDisplayName(), "312_hm_icon4.png");
    // The frame index is not the item's position: position 5 fills frame 1 and position 1 fills
    // frame 2. The picture follows the color, with color 3 giving icon4 and color 1 giving icon2.
    EXPECT_EQ(card->getFrame(2)->getDisplayName(), "312_hm_icon2.png");
    EXPECT_TRUE(card->getTalentNode()->isVisible());
    EXPECT_EQ(card->getTalentDesc()->getString(), "Strikes first");
    EXPECT_TRUE(card->holdsSheets());
    // Three sections of one row each.
    EXPECT_EQ(card->getCursor(), -40 - 3 * (10 + 2 * 30 + 10));
}

TEST_F(WorldTipDialogsTest, TheGeneralCardOfAGeneralWithoutEquipmentOrRecord) {
    struct Case {
        const char* id;
        int flag;
        const char* title;
    };
    // A known general with nothing worn, an id without a record, and an empty id. The card must
    // still be created for each of them, with the title as the only text that tells them apart
    // from the outside.
    for (const Case& c : {Case{"300001", 1, "Valka"}, Case{"399999", 0, ""}, Case{"", 0, ""}}) {
        SCOPED_TRACE(c.id);
        HVRSafeObject<HVRMarchHeroInfoDlg> card(HVRMarchHeroInfoDlg::create(c.id, c.flag));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->getTitle()->getString(), c.title);
        EXPECT_TRUE(card->getMergedEffects().empty());
        EXPECT_TRUE(card->getEntryLabels().empty());
        // The cursor stays at its start of -40 because a section without entries takes no height.
        EXPECT_EQ(card->getCursor(), -40);
        EXPECT_EQ(powerText(card.get()), "[color=FFEEC77B]Power[/color] [color=FFEEC77B]0[/color]");
        // The sheets are held for a flag below 1 and not for a flag of 1.
        EXPECT_EQ(card->holdsSheets(), c.flag < 1);
        // Looking a general up with the map's subscript would insert an empty record, and the
        // count for 399999 would become 1.
        EXPECT_EQ(data()->heroes.count(c.id), std::string(c.title).empty() ? 0u : 1u) << "no record is made";
        if (std::string(c.title).empty()) {
            EXPECT_FALSE(card->getTalentNode()->isVisible());
            EXPECT_EQ(card->getTalentDesc()->getString(), "");
        }
    }
}

TEST_F(WorldTipDialogsTest, AnOddSectionPutsItsLastEntryAloneOnTheLeft) {
    // Effect 1001 adds up to 1 + 1 = 2, next to 2 of effect 1002 and 2 of effect 1006. The third
    // piece has an empty attribute list and must add no entry.
    wear("w-1", "410001", "300001", 10, "1001,1|1002,2");
    wear("h-1", "410002", "300001", 10, "1001,1|1006,2");
    wear("x-1", "410001", "300001", 10, "");
    HVRSafeObject<HVRMarchHeroInfoDlg> card(HVRMarchHeroInfoDlg::create("300001", 1));
    ASSERT_TRUE(card);
    // In the section's id order: attack 2, defence 2, critical 2.
    ASSERT_EQ(card->getSection(0).size(), 3u);
    EXPECT_EQ(card->getSection(0)[0].name, "e_attack");
    EXPECT_FLOAT_EQ(card->getSection(0)[0].value, 2.0f);
    EXPECT_EQ(card->getSection(0)[2].name, "e_crit");
    const std::vector<Label*>& labels = card->getEntryLabels();
    ASSERT_EQ(labels.size(), 3u);
    // Entries fill two columns from left to right, at x 0 and x 260, with rows 40 apart. The third
    // entry opens a second row and has no neighbour.
    EXPECT_FLOAT_EQ(labels[0]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(labels[1]->getPositionX(), 260);
    EXPECT_FLOAT_EQ(labels[2]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), labels[1]->getPositionY());
    EXPECT_FLOAT_EQ(labels[2]->getPositionY(), labels[0]->getPositionY() - 40);
    // Two rows take 10 + 40 + 60 + 10 = 120, which moves the cursor from -40 to -160. A section of
    // one row takes 80, so a further row costs 40.
    EXPECT_EQ(card->getCursor(), -40 - 10 - 40 - 2 * 30 - 10);
}

TEST_F(WorldTipDialogsTest, TheGeneralCardClosesOnATouchOutsideItsBackground) {
    HVRMarchHeroInfoDlg* card = HVRMarchHeroInfoDlg::create("300001", 0);
    ASSERT_NE(card, nullptr);
    ASSERT_GE(dialogs()->addDialog(card, true, true), 0);
    step(0.1f, 5);
    Touch away;
    away.setTouchInfo(0, Vec2(-500, -500), true);
    // The card claims the touch although it lies outside the background. The dialog count is read
    // only after more steps have run, and the card pointer is not used again.
    EXPECT_TRUE(card->onTouchBegan(&away, nullptr));
    step(0.1f, 5);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(WorldTipDialogsTest, TheFirstVisitTipSetsItsTextsAndStacksItsSectionsInTheList) {
    // The registry returns a general dialog type, so the cast also proves that the name leads to
    // the right class.
    auto* tip = dynamic_cast<HVRGoWorldTipDlg*>(HVRDialogRegistry::make("HVRGoWorldTipDlg", nullptr));
    ASSERT_NE(tip, nullptr);
    ASSERT_GE(dialogs()->addDialog(tip, true, true), 0);
    // Label n shows text 108879 + n: label 4 shows 108883 and label 14 shows 108893.
    EXPECT_EQ(tip->getLabel(1)->getString(), "The kingdom");
    EXPECT_EQ(tip->getLabel(2)->getString(), "What lies out there");
    EXPECT_EQ(tip->getLabel(4)->getString(), "Resources");
    EXPECT_EQ(tip->getLabel(14)->getString(), "Join one");
    ScrollView* scroll = tip->getScrollView();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getParent(), tip->getInfoList());
    // Sections are stacked from the bottom up, and a section's y is its top edge: its own height
    // plus the heights of the sections below it. With 310 for each, section 4 would sit at 310,
    // section 3 at 620, section 2 at 930 and section 1 at 1240, the full content height.
    int content = 0, s4 = tip->sectionHeight(4), s3 = tip->sectionHeight(3), s2 = tip->sectionHeight(2);
    for (int section = 1; section <= 4; ++section) {
        EXPECT_GE(tip->sectionHeight(section), 310);
        content += tip->sectionHeight(section);
        EXPECT_EQ(tip->getSection(section)->getParent(), scroll->getContainer()) << section;
    }
    EXPECT_FLOAT_EQ(scroll->getContainerSize().height, static_cast<float>(content));
    EXPECT_FLOAT_EQ(tip->getSection(4)->getPositionY(), static_cast<float>(s4));
    EXPECT_FLOAT_EQ(tip->getSection(3)->getPositionY(), static_cast<float>(s4 + s3));
    EXPECT_FLOAT_EQ(tip->getSection(2)->getPositionY(), static_cast<float>(s4 + s3 + s2));
    EXPECT_FLOAT_EQ(tip->getSection(1)->getPositionY(), static_cast<float>(content));
    // The body 20 below its title.
    HVRLabel* title = tip->getLabel(7);
    // The scaled title height is cut to a whole number before the gap is added, so a height of
    // 30.6 puts the body 50 below the title.
    EXPECT_FLOAT_EQ(tip->getLabel(8)->getPositionY(),
                    title->getPositionY() - static_cast<int>(title->getContentSize().height * title->getOriginScaleY()) - 20);
    tip->onCloseClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step(0.1f, 5);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

TEST_F(WorldTipDialogsTest, TheShippedDatabaseListsTheEffectsOfTheGeneralCardsSections) {
    const std::string shipped =
        FileUtils::getInstance()->getStringFromFile(std::string(HVR_RESOURCES_DIR) + "/local/database.local.xml");
    HVRXMLParser* database = HVRXMLParser::create();
    ASSERT_TRUE(database->initWithText(shipped));
    // Production: the output effects the city income reads, kind by kind.
    std::string production;
    // The separator goes before each number but the first, giving the form "a;b;c;d". The
    // comparison below is on the whole string, so the order of the kinds matters too.
    for (int kind = 0; kind < 4; ++kind)
        production += (kind ? ";" : "") + std::to_string(HVRCityIncome::effectNumber(kind));
    struct Case {
        const char* item;
        std::string effects;
    } cases[] = {
        {"12000100", ""},  // the client reads no attack effect
        {"12000101", production},
        {"12000102", "60;59"},  // the march speed effects
        {"12000103", "65"},     // the gathering speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Dictionary* item = database->getObjectByKey(c.item);
        ASSERT_NE(item, nullptr);
        // The attribute must exist even where its list is empty, as for 12000100. This keeps a row
        // without the attribute from passing as an empty list.
        ASSERT_NE(item->objectForKey("effect"), nullptr) << "the row is there";
        EXPECT_EQ(item->valueForKey("effect")->getString(), c.effects);
    }
    // The lookups above go by id alone; this one shows that the row sits in the goods group.
    EXPECT_NE(database->getGroupByKey("goods")->objectForKey("12000103"), nullptr) << "a row of the goods";
}

}  // namespace
