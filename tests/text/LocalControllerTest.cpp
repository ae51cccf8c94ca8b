/*
 * Checks how HVRLocalController settles on a language code and then picks the packaged or the
 * downloaded copy of the text table and the item database. The fixture purges the controller and
 * the global data before each test and collects the log lines. A test fills the UserDefault store
 * and, where needed, the writable folder, then usually calls restart(), which drops the controller
 * and has shared() build it anew. The state has to be in place before that call, because the
 * chosen code is cached and a later change of the store goes unseen until the cache is emptied.
 */
#include <string>
#include <vector>

#include "Ext/HVRDevice.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Item 990001 marks this copy: the tests find it when the downloaded database was read, while item
// 200001 marks the packaged one.
const char* const kDownloadedDatabase =
    "<Database><Group name=\"goods\"><ItemSpec id=\"990001\" name=\"downloaded\"/></Group></Database>";

class LocalControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both singletons outlive a test, so they are purged first; the region is then set on the
        // instance that shared() gives after the purge.
        HVRLocalController::purge();
        HVRGlobalData::purgeData();
        HVRGlobalData::shared()->publishRegion = "market_global";
        HVRDevice::setFactsForTesting("en_US", "1.2.3");
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        HVRDevice::setFactsForTesting("", "");
        // The sink's lambda captured this fixture, so it is taken out before the fixture is
        // destroyed; a later log line would otherwise write into a dead vector.
        setLogSink(nullptr);
        EngineTest::TearDown();
    }

    UserDefault* store() { return UserDefault::getInstance(); }

    // A new process: the store keeps its values, the controller starts again.
    HVRLocalController* restart(const std::string& region, const std::string& deviceLanguage,
                                const std::string& runningVersion) {
        // The old controller goes first and the region and device facts are set before shared(),
        // so that the new controller finds them when it chooses its language and tables.
        HVRLocalController::purge();
        HVRGlobalData::shared()->publishRegion = region;
        HVRDevice::setFactsForTesting(deviceLanguage, runningVersion);
        return HVRLocalController::shared();
    }

    // The name has to equal that of the packaged file, such as text_en.ini, for the copy to be
    // considered in its place. A failed ASSERT leaves just this helper: the test is marked failed
    // but runs on.
    void writeDownloaded(const std::string& name, const std::string& content) {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(content, writableDir + name));
    }

    // The text of a key in a packaged table, read on its own.
    static std::string packagedText(const std::string& file, const std::string& key) {
        // The second path is left empty, so no other file stands in for the packaged one. The
        // caller owns the returned table, hence the release(), and the text is copied out before
        // it.
        HVRIniParser* table = HVRIniParser::parseWithFile("local/" + file, "");
        if (!table) return "(no table)";
        std::string text = table->getObjectByKey(key);
        table->release();
        return text;
    }

    std::vector<std::string> logged;
};

// A stored code comes before the device's, but a code without a packaged table is dropped for the
// region's default and not for the next candidate: stored "fr" on a zh_CN device in market_global
// gives "en". The default is "en" in market_global and zh_CN in tencent, wesmoor and common, where
// even a stored "en" gives way.
TEST_F(LocalControllerTest, LanguageChoiceKeepsOnlyPackagedTableLanguages) {
    struct Case {
        const char* name;
        std::string region, device, stored;  ///< stored "" means nothing stored
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"device pt_BR, nothing stored", "market_global", "pt_BR", "", "en"},
        {"device zh-Hans-CN", "market_global", "zh-Hans-CN", "", "zh_CN"},
        {"device zh_CN", "market_global", "zh_CN", "", "zh_CN"},
        {"device en_GB", "market_global", "en_GB", "", "en"},
        {"device zh-Hant-TW: no packaged table", "market_global", "zh-Hant-TW", "", "en"},
        {"device th_TH: no packaged table", "market_global", "th_TH", "", "en"},
        {"device ko_KR: not a table language", "market_global", "ko_KR", "", "en"},
        {"device nothing known", "market_global", "xx", "", "en"},
        {"stored zh_CN beats the device", "market_global", "en_US", "zh_CN", "zh_CN"},
        {"stored fr is not kept", "market_global", "zh_CN", "fr", "en"},
        {"stored th in tencent", "tencent", "en_US", "th", "zh_CN"},
        {"device en in wesmoor", "wesmoor", "en_US", "", "zh_CN"},
        {"stored en in common", "common", "en_US", "en", "zh_CN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The controller writes its choice back to this key, so the value left by the previous
        // case has to be deleted for a "nothing stored" row.
        if (c.stored.empty())
            store()->deleteValueForKey("preferred-language");
        else
            store()->setStringForKey("preferred-language", c.stored);
        // Set again for each case, since a language change in the case before has cleared it.
        store()->setStringForKey("current-version-code", "1.0.5");
        HVRLocalController* local = restart(c.region, c.device, "1.2.3");
        EXPECT_EQ(local->getLanguageFileName(), c.expected);
        // The choice replaces whatever was stored: "th" in tencent becomes zh_CN in the store as
        // well.
        EXPECT_EQ(store()->getStringForKey("preferred-language"), c.expected);
        // A changed language clears the pack version so that the next update fetches its texts.
        EXPECT_EQ(store()->getStringForKey("current-version-code"), c.stored == c.expected ? "1.0.5" : "");
    }
}

// This mapping comes before the check for a packaged table, so it may answer "pt" or "ko" although
// getLanguageFileName() would then settle on "en". A system language that no rule matches, such as
// sv_SE, gives "en".
TEST_F(LocalControllerTest, DeviceMappingTakesTheFirstMatchingRule) {
    struct Case {
        std::string device, expected;
    };
    const std::vector<Case> cases = {
        {"pt_BR", "pt"}, {"zh-Hans-CN", "zh_CN"}, {"zh-Hant-HK", "zh_TW"}, {"zh_TW", "zh_TW"}, {"en_US", "en"},
        {"tr_TR", "tr"}, {"fr_FR", "fr"},         {"no_NO", "no"},         {"ko_KR", "ko"}, {"ja_JP", "ja"},
        {"nl_NL", "nl"}, {"it_IT", "it"},         {"de_DE", "de"},         {"es_ES", "es"}, {"th_TH", "th"},
        {"ru_RU", "ru"}, {"pl_PL", "pl"},         {"sv_SE", "en"},         {"nb_NO", "en"},
        // "en" is tested before the later rules.
        {"de_en", "en"},
    };
    HVRLocalController* local = HVRLocalController::shared();
    for (const Case& c : cases) {
        // The same controller serves all the rows: the device language is read at each call and
        // not cached.
        HVRDevice::setFactsForTesting(c.device, "1.2.3");
        EXPECT_EQ(local->getLanguageFileNameBasedOnUserSystem(), c.expected) << c.device;
    }
}

TEST_F(LocalControllerTest, CachedCodeSurvivesAStoreChangeUntilEmptied) {
    HVRLocalController* local = HVRLocalController::shared();
    EXPECT_EQ(local->getLanguageFileName(), "en");
    EXPECT_EQ(local->TextINIManager()->getObjectByKey("confirm"), "OK");

    store()->setStringForKey("preferred-language", "zh_CN");
    // The first call above cached "en", so the new stored value has no effect yet.
    EXPECT_EQ(local->getLanguageFileName(), "en");

    // The language setting's sequence: empty the cache, load again.
    local->clearLanguageCache();
    // init() chooses the language again and reloads the tables, so the code, the texts and the
    // items are all checked after it.
    local->init();
    EXPECT_EQ(local->getLanguageFileName(), "zh_CN");
    EXPECT_EQ(local->TextINIManager()->getObjectByKey("confirm"), packagedText("text_zh_CN.ini", "confirm"));
    // Shows that the Chinese text really differs from the English one; if they were equal, the
    // check above would prove nothing.
    EXPECT_NE(local->TextINIManager()->getObjectByKey("confirm"), "OK");
    EXPECT_GT(local->DBXMLManager()->itemCount(), 0u);
}

TEST_F(LocalControllerTest, DownloadedCopiesOnlyForTheAppVersionTheyWereFetchedFor) {
    writeDownloaded("text_en.ini", "confirm=Downloaded OK\n");
    writeDownloaded("database.local.xml", kDownloadedDatabase);
    struct Case {
        std::string storedApp, pack, running;
        bool downloaded;
    };
    const std::vector<Case> cases = {
        {"", "1.0.2", "1.2.3", false},        // never downloaded for an app version
        {"1.2.3", "1.0.2", "1.2.3", true},    // fetched for this app
        {"1.2.3", "1.0.2", "1.2.10", false},  // the app is newer: 10 > 3 as numbers
        {"1.2.10", "1.0.2", "1.2.3", true},   // the app is older: 3 < 10 as numbers
        {"1.2.3", "1.0.2", "1.3.0", false},
        {"1.2.3", "1.0.2", "2.0.0", false},
        {"1.3.0", "1.0.2", "1.2.9", true},
        {"1.9.9", "1.0.2", "1.10.0", false},
        {"1.2", "1.0.2", "1.2.0", true},      // a missing component counts as 0
        {"1.2.3", "1.0.2", "1.2.3.1", false},
        {"1.2.3", "1.0.1487", "1.2.3", false},
        {"1.2.3", "", "1.2.3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.storedApp << " pack " << c.pack << " running " << c.running);
        // Equal to the language that will be chosen; a changed language would clear the pack
        // version before the controller could judge it.
        store()->setStringForKey("preferred-language", "en");
        store()->setStringForKey("current-app-version-code", c.storedApp);
        store()->setStringForKey("current-version-code", c.pack);
        HVRLocalController* local = restart("market_global", "en_US", c.running);
        HVRXMLParser* database = local->DBXMLManager();
        ASSERT_NE(database, nullptr);
        ASSERT_NE(local->TextINIManager(), nullptr);
        EXPECT_EQ(local->TextINIManager()->getObjectByKey("confirm"), c.downloaded ? "Downloaded OK" : "OK");
        // One database replaces the other and they are never merged, so exactly one of the two
        // marker items may be present.
        EXPECT_EQ(database->getObjectByKey("990001")->count() > 0, c.downloaded);
        EXPECT_EQ(database->getObjectByKey("200001")->count() > 0, !c.downloaded);
    }
}

TEST_F(LocalControllerTest, CommonRegionAlwaysReadsThePackagedVariantTable) {
    // A precondition: if both packaged tables had the same text here, the check below could not
    // tell which one was read.
    ASSERT_NE(packagedText("text_zh_CN_v.ini", "102160"), packagedText("text_zh_CN.ini", "102160"));
    writeDownloaded("text_zh_CN.ini", "102160=downloaded\n");
    writeDownloaded("text_zh_CN_v.ini", "102160=downloaded\n");
    writeDownloaded("database.local.xml", kDownloadedDatabase);
    // These versions would let the downloaded copies in, so what keeps them out below is the
    // region.
    store()->setStringForKey("current-app-version-code", "1.2.3");
    store()->setStringForKey("current-version-code", "1.0.2");

    HVRLocalController* local = restart("common", "en_US", "1.2.3");
    EXPECT_EQ(local->getLanguageFileName(), "zh_CN");
    EXPECT_EQ(local->TextINIManager()->getObjectByKey("102160"), packagedText("text_zh_CN_v.ini", "102160"));
    EXPECT_EQ(local->DBXMLManager()->getObjectByKey("990001")->count(), 0u);

    // The same store in tencent takes the downloaded copies.
    local = restart("tencent", "en_US", "1.2.3");
    EXPECT_EQ(local->TextINIManager()->getObjectByKey("102160"), "downloaded");
    EXPECT_GT(local->DBXMLManager()->getObjectByKey("990001")->count(), 0u);
}

TEST_F(LocalControllerTest, UnreadableDownloadedCopiesFallBackToThePackagedOnes) {
    writeDownloaded("text_en.ini", "");
    // 40 characters end right after "<ItemSpec ", so the cut falls inside the item's tag, before
    // its id.
    writeDownloaded("database.local.xml", std::string(kDownloadedDatabase).substr(0, 40));
    // Equal to the running version, so the downloaded copies are tried first and their failure
    // gets logged.
    store()->setStringForKey("current-app-version-code", "1.2.3");
    HVRLocalController* local = restart("market_global", "en_US", "1.2.3");
    EXPECT_EQ(local->TextINIManager()->getObjectByKey("confirm"), "OK");
    EXPECT_GT(local->DBXMLManager()->getObjectByKey("200001")->count(), 0u);
    EXPECT_FALSE(logged.empty());
}

TEST_F(LocalControllerTest, WithoutAnyReadableTableTheControllerHoldsEmptyOnes) {
    std::string nothing = writableDir + "nothing/";
    FileUtils::getInstance()->createDirectory(nothing);
    // With an empty folder as the sole search path, the packaged tables cannot be found either.
    FileUtils::getInstance()->setSearchPaths({nothing});
    // Even a stored zh_CN is not kept now, because its table cannot be read.
    store()->setStringForKey("preferred-language", "zh_CN");

    HVRLocalController* local = restart("market_global", "en_US", "1.2.3");
    EXPECT_EQ(local->getLanguageFileName(), "en");
    ASSERT_NE(local->TextINIManager(), nullptr);
    ASSERT_NE(local->DBXMLManager(), nullptr);
    EXPECT_EQ(local->TextINIManager()->size(), 0u);
    EXPECT_EQ(local->TextINIManager()->getObjectByKey("confirm"), "");
    EXPECT_EQ(local->DBXMLManager()->itemCount(), 0u);
    EXPECT_EQ(local->DBXMLManager()->getObjectByKey("200001")->count(), 0u);
    size_t complaints = 0;
    // Each line adds 0 or 1, and lines that do not name the controller are left out of the count.
    for (const std::string& line : logged) complaints += line.find("HVRLocalController") != std::string::npos;
    EXPECT_EQ(complaints, 2u);

    // After a failed load the accessors still give empty tables, but after purgeData() they give
    // null.
    local->purgeData();
    EXPECT_EQ(local->TextINIManager(), nullptr);
    EXPECT_EQ(local->DBXMLManager(), nullptr);
}

TEST_F(LocalControllerTest, PackagedTablesHoldTheTextsAndItemsTheCodeUses) {
    HVRLocalController* local = HVRLocalController::shared();
    for (const char* key : {"confirm", "105258", "dialog_message_exit_confirm", "170040", "102160", "105590",
                            "105591", "105592", "115601"})
        EXPECT_FALSE(local->TextINIManager()->getObjectByKey(key).empty()) << key;
    for (const char* file : {"text_zh_CN.ini", "text_zh_CN_v.ini"})
        for (const char* key : {"confirm", "105258", "dialog_message_exit_confirm", "170040", "102160"})
            EXPECT_NE(packagedText(file, key), "") << file << " " << key;
    // The first argument fills {0} and the second {1}; the comma inside "1,000 wood" belongs to
    // the argument.
    EXPECT_EQ(local->TextINIManager()->getObjectByKey("104100", {"a Wood Crate", "1,000 wood"}),
              "Use a Wood Crate to gain 1,000 wood.");
    HVRXMLParser* database = local->DBXMLManager();
    EXPECT_GE(database->getGroupByKey("goods")->count(), 5u);
    EXPECT_EQ(database->getObjectByKey("200001")->valueForKey("price")->getString(), "50");
    // lang_id names a text key, 115601, which is among the keys checked in the text table above.
    EXPECT_EQ(database->getObjectByKey("9500")->valueForKey("lang_id")->getString(), "115601");
    EXPECT_TRUE(logged.empty());
}

}  // namespace
