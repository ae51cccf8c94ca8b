/*
 * Checks that the main screen's sign-in label and button follow the account state reported by the
 * Java host. Each case rewrites the host's settings file, makes Java reload it, clears the device
 * caches on the C++ side and then asks the screen to refresh its prompt.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Ext/HVRDevice.h"
#include "JvmEnvironment.h"
#include "mainui/MainScreenSupport.h"
#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

// The main screen's platform sign-in prompt, answered by the Java host.
class SignInPromptTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        loadLocalTables("7801002=Sign in\n7801003=Signed in\n", nullptr);
    }
    void TearDown() override {
        // The settings file and the caches outlive the test, so both are put back for the tests
        // that follow.
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        HVRDevice::resetCachesForTesting();
        MainScreenTest::TearDown();
    }
    // The host settings with the platform account connected or not.
    static void hostConnected(bool connected) {
        std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
        out << "channel=market_global\nlanguage=en\nversionName=1.0.0\n"
            << "platformConnected.0=" << (connected ? "true" : "false") << "\n";
        // Closed explicitly so that the text is on disk before Java reads the file on the next
        // line.
        out.close();
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
        HVRDevice::resetCachesForTesting();
    }
};

TEST_F(SignInPromptTest, ThePromptFollowsTheHostsAccountState) {
    HVRGameUI* gui = ui();
    ASSERT_NE(gui->m_google_label1.get(), nullptr);
    ASSERT_NE(gui->m_google_signIn.get(), nullptr);
    // The connected state comes twice, so the button is also seen to hide again after it was
    // shown.
    const struct {
        bool connected;
        const char* label;
    } cases[] = {{true, "Signed in"}, {false, "Sign in"}, {true, "Signed in"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connected);
        hostConnected(c.connected);
        gui->showGoogleLogin();
        EXPECT_EQ(gui->m_google_label1->getString(), c.label);
        EXPECT_EQ(gui->m_google_signIn->isVisible(), !c.connected);
    }
}

}  // namespace
