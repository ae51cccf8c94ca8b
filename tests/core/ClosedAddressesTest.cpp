#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Ext/HVRSettings.h"
#include "support/ClosedPort.h"
#include "support/EngineTest.h"

namespace {

// The port of "http://127.0.0.1:N/..." (0 when it names none).
int portOfUrl(const std::string& url) {
    const size_t colon = url.find(':', url.find("//") + 2);
    return colon == std::string::npos ? 0 : std::atoi(url.c_str() + colon + 1);
}

class ClosedAddressesTest : public EngineTest {};

// Whatever another program serves on the shipped 8080, a test that uses the web hosts meets a
// port of its own process, closed.
TEST_F(ClosedAddressesTest, TheWebHostsAreClosedPortsOfTheTestProcess) {
    HVRSettings::reload();
    for (const char* key : {"webHost", "agentWebHost", "packHost", "statsHost", "dbmActivityHost",
                            "tencentConversionHost", "speedTestUrl"}) {
        SCOPED_TRACE(key);
        const std::string url = HVRSettings::get(key);
        EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
        const int port = portOfUrl(url);
        EXPECT_NE(port, 8080);
        EXPECT_TRUE(port > 0 && connectionRefused(port)) << url;
    }
    EXPECT_EQ(HVRSettings::get("speedTestUrl"), HVRSettings::get("webHost") + "/probe.php");
}

}  // namespace
