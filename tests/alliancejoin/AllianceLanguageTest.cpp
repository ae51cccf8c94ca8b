// The alliance language each screen picks from one database and one device language.

#include "Ext/HVRXMLParser.h"
#include "alliancejoin/JoinRoadFixture.h"
#include "controller/HVRAllianceLanguage.h"
#include "controller/HVRLocalController.h"

namespace {

// Adds nothing to the join fixture; the class gives these tests a suite name of their own.
class AllianceLanguageTest : public JoinRoadFixture {};

TEST_F(AllianceLanguageTest, EachScreenKeepsItsRule) {
    // 9500 has no code (the fallback); 9501 and 9503 match "en_GB", only 9503 has a mark.
    const char* database = R"(<Database><Group name="language">
        <ItemSpec id="9500" mark="" lang_ma="" lang_id="115600"/>
        <ItemSpec id="9501" mark="" lang_ma="en" lang_id="115601"/>
        <ItemSpec id="9502" mark="1" lang_ma="de" lang_id="115602"/>
        <ItemSpec id="9503" mark="1" lang_ma="GB" lang_id="115603"/>
        <ItemSpec id="9504" mark="" lang_ma="_GB" lang_id="115604"/>
      </Group></Database>)";
    ASSERT_NE(HVRLocalController::shared()->DBXMLManager(), nullptr);
    // A code matches when it occurs anywhere in the device language, so "en", "GB" and "_GB" are
    // all found in "en_GB". The order of the items matters, because the rules differ in taking the
    // first or the last match.
    ASSERT_TRUE(HVRLocalController::shared()->DBXMLManager()->initWithText(database));
    struct Case {
        const char* what;
        // A reference, so the table uses the rule objects themselves and makes no copies.
        const HVRAllianceLanguageRule& rule;
        const char* device;
        const char* id;
    };
    // For "en_GB" the join prompt ends on 9504, while search and create need a mark and take 9503.
    // For "en_US" just the unmarked 9501 matches, so create falls back to 9500. Without a match,
    // search gives 115601, not the item without a code.
    const Case cases[] = {
        {"search: the first marked match", HVRAllianceLanguageRule::kSearch, "en_GB", "115603"},
        {"search: no match", HVRAllianceLanguageRule::kSearch, "fr", "115601"},
        {"join prompt: the last match, marked or not", HVRAllianceLanguageRule::kJoinPrompt, "en_GB", "115604"},
        {"join prompt: no match takes the item without a code", HVRAllianceLanguageRule::kJoinPrompt, "fr", "115600"},
        {"create: the last marked match", HVRAllianceLanguageRule::kCreate, "en_GB", "115603"},
        {"create: an unmarked match does not count", HVRAllianceLanguageRule::kCreate, "en_US", "115600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(allianceLanguage(c.rule, c.device), c.id);
    }
    // The database was loaded into the shared controller, so it is dropped here to keep it from
    // later tests.
    HVRLocalController::purge();
}

}  // namespace
