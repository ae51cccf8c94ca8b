/*
 * Pins down the rules of the command base: a base time fixed at construction, callbacks that fire
 * at most once, and results that keep their data alive. Commands are driven directly through
 * callSuccess, callFail and cancel, without a connection, and recorders collect the codes that are
 * delivered. The last test covers the monotonic clock and restores the global clocks itself, since
 * it runs without the fixture.
 */
#include <gtest/gtest.h>

#include "support/SessionFixture.h"

using namespace engine;

namespace {

using CommandBaseTest = SessionFixture;

TEST_F(CommandBaseTest, BaseTimeIsTakenAtConstructionFromTheServerClock) {
    HVRClock::setDeviceTime(5000);
    HVRGlobalData* data = HVRGlobalData::shared();
    data->serverTimeAtSync = 1700000000;
    data->localTimeAtSync = 5000;
    data->timeZoneHours = 2;
    ProbeCommand command("build.upgrade");
    HVRClock::advanceDeviceTime(10);
    command.putParam("pos", Integer::create(3));
    // 1700000000 at the sync, plus 0 s passed on the device (5000 - 5000), plus 2 h x 3600 gives
    // 1700007200; a time taken after the 10 s advance would end in 7210.
    EXPECT_EQ(command.getData()->valueForKey("cmdBaseTime")->getString(), "1700007200");
    EXPECT_EQ(command.getTimeSended(), 0);
    // A second put of a key replaces the value.
    command.putParam("pos", Integer::create(4));
    EXPECT_EQ(static_cast<Integer*>(command.getData()->objectForKey("pos"))->getValue(), 4);
}

TEST_F(CommandBaseTest, EachCallbackFiresOnceAndOnlyWhileSet) {
    ResultRecorder& success = *make<ResultRecorder>();
    ResultRecorder& failure = *make<ResultRecorder>();
    ProbeCommand command("hero.list");
    command.setSuccessCallback(success.callback());
    command.setFailCallback(failure.callback());

    NetResult* first = NetResult::createWithSuccess(String::create("a"));
    command.callSuccess(first);
    // The first call has emptied the slot, so this second success goes nowhere and the recorder
    // keeps its single code 0.
    command.callSuccess(NetResult::createWithSuccess(String::create("b")));
    EXPECT_EQ(success.codes, std::vector<int>{0});
    ASSERT_EQ(success.data.size(), 1u);
    EXPECT_EQ(success.data[0].get(), first->getData());
    EXPECT_EQ(command.getSuccessCallback(), nullptr);
    // Firing one callback leaves the other in place.
    ASSERT_NE(command.getFailCallback(), nullptr);
    command.callFail(NetResult::create(NetResult::kTimeout, nullptr));
    command.callFail(NetResult::create(NetResult::kTimeout, nullptr));
    EXPECT_EQ(failure.codes, std::vector<int>{25});
}

TEST_F(CommandBaseTest, SharedCallbackRunsForFailureAndLaterSuccess) {
    ResultRecorder& receiver = *make<ResultRecorder>();
    ProbeCommand command("gold.buy");
    command.setCallback(receiver.callback());
    command.setCallback(receiver.callback());  // the second set replaces the first in both slots
    EXPECT_EQ(command.getSuccessCallback(), command.getFailCallback());
    command.callFail(NetResult::create(NetResult::kTimeout, nullptr));
    command.callSuccess(NetResult::createWithSuccess(nullptr));
    // The two slots are used up separately, so one receiver hears both the failure and the later
    // success.
    EXPECT_EQ(receiver.codes, (std::vector<int>{25, 0}));
}

TEST_F(CommandBaseTest, CancelledCommandCallsNobody) {
    ResultRecorder& receiver = *make<ResultRecorder>();
    ProbeCommand command("mail.get");
    command.setCallback(receiver.callback());
    command.cancel();
    command.callSuccess(NetResult::createWithSuccess(nullptr));
    command.callFail(NetResult::createWithFail(nullptr));
    EXPECT_TRUE(receiver.codes.empty());
}

TEST_F(CommandBaseTest, CallbackThatCancelsOrFiresAgainRunsOnce) {
    struct Reentrant : Ref {
        void onResult(Ref* result) {
            ++calls;
            // Cancelling and then firing from inside the callback must find nothing left to call,
            // or this method would enter itself again.
            owner->cancel();
            owner->callSuccess(result);
        }
        ProbeCommand* owner = nullptr;
        int calls = 0;
    };
    ProbeCommand command("army.train");
    Reentrant& target = *make<Reentrant>();
    target.owner = &command;
    command.setCallback(CallFuncO::create(&target, &Reentrant::onResult, nullptr));
    command.callSuccess(NetResult::createWithSuccess(nullptr));
    EXPECT_EQ(target.calls, 1);
}

TEST_F(CommandBaseTest, FailResultsCarryAFailureCode) {
    Dictionary* params = Dictionary::create();
    params->setObject(String::create("E100012"), "errorCode");
    NetResult* withCode = NetResult::createWithFail(params);
    EXPECT_EQ(withCode->getErrorCode(), NetResult::kServerError);
    EXPECT_EQ(static_cast<String*>(withCode->getData())->getString(), "E100012");

    NetResult* withoutCode = NetResult::createWithFail(Dictionary::create());
    EXPECT_EQ(withoutCode->getErrorCode(), NetResult::kServerError);
    // Parameters without an error code give an empty string, while null parameters give null data;
    // the cast is checked before the next line relies on it.
    ASSERT_NE(dynamic_cast<String*>(withoutCode->getData()), nullptr);
    EXPECT_EQ(static_cast<String*>(withoutCode->getData())->getString(), "");

    NetResult* withoutParams = NetResult::createWithFail(nullptr);
    EXPECT_EQ(withoutParams->getErrorCode(), NetResult::kServerError);
    EXPECT_EQ(withoutParams->getData(), nullptr);
}

TEST_F(CommandBaseTest, ResultKeepsItsDataAlive) {
    auto* text = new String("kept");
    NetResult* result = NetResult::create(NetResult::kSuccess, text);
    // Only the result's own reference is left from here on; without it the text would be freed
    // now.
    text->release();
    EXPECT_EQ(static_cast<String*>(result->getData())->getString(), "kept");
    result->setData(nullptr);
    EXPECT_EQ(result->getData(), nullptr);
}

TEST(MonotonicClock, IgnoresTheDeviceClockAndMovesOnlyWhenAdvanced) {
    int64_t steady = 100000;
    // The source counts milliseconds and captures a local by reference, so it has to be replaced
    // before the test returns.
    HVRClock::setMonotonicSource([&steady] { return steady; });
    HVRClock::setDeviceTime(1000);
    EXPECT_EQ(HVRClock::monotonicSeconds(), 100);
    HVRClock::setDeviceTime(1);  // the user sets the device clock back
    EXPECT_EQ(HVRClock::monotonicSeconds(), 100);
    HVRClock::advanceMonotonic(61);
    EXPECT_EQ(HVRClock::monotonicSeconds(), 161);
    steady += 1500;
    // 101500 ms plus the 61 s advanced is 162.5 s, cut to 162.
    EXPECT_EQ(HVRClock::monotonicSeconds(), 162);
    HVRClock::setMonotonicSource(nullptr);  // the steady clock again, without the advances
    int64_t before = HVRClock::monotonicSeconds();
    HVRClock::advanceMonotonic(5);
    // At least, not exactly: the real clock may move on between the two readings.
    EXPECT_GE(HVRClock::monotonicSeconds(), before + 5);
    HVRClock::setMonotonicSource(nullptr);
    HVRClock::useSystemClock();
}

}  // namespace
