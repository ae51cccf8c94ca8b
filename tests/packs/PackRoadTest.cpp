#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Ext/HVRSettings.h"
#include "net/StartupFixture.h"
#include "support/Md5.h"
#include "support/PackZip.h"

namespace {

// The start-up road against the development servers, with the login's configuration version
// scripted: the city asks for the configuration pack a few seconds after it shows.
class PackRoadTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        HVRSettings::set("packHost", "http://127.0.0.1:" + std::to_string(server.webPort()));
    }

    // Reaches the city with the login reply naming this version and digest, and waits past the
    // city's configuration update.
    void arriveWith(const std::string& version, const std::string& digest) {
        std::ifstream file(DevServer::defaultFixturesDir() + "/login_reply.json");
        json reply = json::parse(file, nullptr, false);
        ASSERT_TRUE(reply.is_object());
        reply["xmlVersion"] = version;
        reply["xmlCode"] = digest;
        server.setReply("login", reply);
        launch();
        ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
        advance(5.0f, 0.1f);
        ASSERT_TRUE(pumpUntil([] { return HVRGlobalData::shared()->xmlDownloaded; }, kRoadFrames));
        advance(2.0f, 0.1f);
    }
    int configRequests() const {
        int n = 0;
        for (const auto& request : server.webRequests()) n += request.path.rfind("/hvr/config/", 0) == 0;
        return n;
    }
};

// A plain version from the server is fetched and installed.
TEST_F(PackRoadTest, APlainConfigurationVersionIsFetched) {
    const std::string bytes =
        PackZip().add("text_en.ini", "[text]\n100=road\n").add("database.local.xml", "<db/>").bytes();
    server.setWebFile("/hvr/config/1.0.0/config_1.0.50_en.zip", bytes);
    arriveWith("1.0.50", referenceMd5(bytes));
    EXPECT_EQ(configRequests(), 1);
    ASSERT_TRUE(pumpUntil([] { return UserDefault::getInstance()->getStringForKey("current-version-code") == "1.0.50"; },
                          kRoadFrames));
    std::ifstream texts(writableDir + "text_en.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(texts), {}), "[text]\n100=road\n");
}

class PackRoadVersionTest : public PackRoadTest, public ::testing::WithParamInterface<std::string> {};

// A version that is not plain names no address: nothing is asked of the web server.
TEST_P(PackRoadVersionTest, ABadConfigurationVersionFetchesNothing) {
    arriveWith(GetParam(), std::string(32, 'a'));
    EXPECT_EQ(configRequests(), 0);
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("current-version-code"), "");
}

INSTANTIATE_TEST_SUITE_P(Versions, PackRoadVersionTest,
                         ::testing::Values(std::string("../x"), std::string("1.0/../../a"), std::string("1.0?x=y"),
                                           std::string("1..2"), std::string(10 * 1024, '1')));

}  // namespace
