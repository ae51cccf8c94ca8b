/*
 * Has a Java thread queue three tasks for the engine's main thread, then checks that none runs
 * before the next step and that one step runs them in order. The outcome is read back as text from
 * a Java-side record, and a log sink catches what the engine writes when a task throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/JniHelper.h"
#include "platform/JvmHost.h"
#include "platform/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class MainThreadHandOverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(JvmHost::isRunning());
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        // The returned text is dropped; the call is here so that entries recorded earlier cannot
        // show up in the comparisons below.
        JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take");
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        setLogSink(nullptr);
        EngineTest::TearDown();
    }

    std::vector<std::string> logLines;
};

TEST_F(MainThreadHandOverTest, TasksFromAJavaThreadRunInOrderAtTheNextStepAndAThrowDoesNotStopTheRest) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "org/fernwick/hvr/NetTest", "queueTasksFromThread", "(I)V"));
    info.env->CallStaticVoidMethod(info.classID, info.methodID, 3);
    // With a Java exception pending, most further JNI calls are not allowed, so this comes before
    // the next one.
    ASSERT_FALSE(JniHelper::checkException(info.env));
    info.env->DeleteLocalRef(info.classID);

    // Queued, not yet run: the main thread runs them at its next step (within a budget that a slow
    // first call into Java cannot use up here).
    Director::getInstance()->getScheduler()->setMainThreadBudget(std::chrono::seconds(10));
    EXPECT_EQ(JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"), "");
    step();
    EXPECT_EQ(JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take"),
              "task|0|main\ntask|1|main\ntask|2|main");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("runOnGLThread"), std::string::npos);
    EXPECT_FALSE(JniHelper::checkException(JniHelper::getEnv()));
}

}  // namespace
