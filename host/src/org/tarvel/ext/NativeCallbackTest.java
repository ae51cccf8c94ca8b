package org.tarvel.ext;

/** Test helpers: call the session and tutorial entry points of Native from a new Java thread. */
public final class NativeCallbackTest {
    private NativeCallbackTest() {}

    public static boolean logOutFromThread() throws InterruptedException {
        return ConfigTest.onThread(Native::nativeLogOut);
    }

    public static boolean pingResultFromThread(String result) throws InterruptedException {
        return ConfigTest.onThread(() -> Native.nativeSetPingResult(result));
    }

    public static boolean clearGuideDataFromThread() throws InterruptedException {
        return ConfigTest.onThread(Native::nativeClearGuideData);
    }

    /** Calls the entry points that only answer or do nothing; true when none threw. */
    public static boolean callQuietEntries() {
        Native.nativeSetConnectConfig("{\"ip\":\"127.0.0.1\"}");
        Native.nativeSetABTestConfig("{}");
        Native.nativeShowLoginPanel();
        Native.nativeCloseLoginPanel();
        return Native.nativeGetMultiLangText() == null && !Native.nativeIsGECLogEnable()
            && Native.nativeGetAbFlag() == 0;
    }
}
