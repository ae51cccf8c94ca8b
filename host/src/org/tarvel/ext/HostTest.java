package org.tarvel.ext;

/** Test helpers: make Java call the native library, on the calling thread or on a new thread. */
public final class HostTest {
    private HostTest() {}

    public static void postNotification(String name) {
        Native.nativePostNotification(name);
    }

    public static void postNotificationArgs(String name, String argument) {
        Native.nativePostNotificationArgs(name, argument);
    }

    /** Posts from a new Java thread and waits for it; true when the call returned normally. */
    public static boolean postNotificationArgsFromThread(String name, String argument) throws InterruptedException {
        final boolean[] done = {false};
        Thread thread = new Thread(() -> {
            Native.nativePostNotificationArgs(name, argument);
            done[0] = true;
        }, "hvr-host-test");
        thread.start();
        thread.join(10000);
        return done[0];
    }

    public static String crashInfo() {
        return Native.nativeGetCrashInfo();
    }

    /** Always throws, so callers can check how an exception is handled. */
    public static String fail() {
        throw new IllegalStateException("HostTest.fail called");
    }

    public static void reloadSettings() {
        HostSettings.reload();
    }

    /** One setting, until the next reload. */
    public static void setSetting(String key, String value) {
        HostSettings.set(key, value);
    }
}
