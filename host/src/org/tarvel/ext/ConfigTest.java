package org.tarvel.ext;

import org.fernwick.hvr.Net;

/** Test helpers: call the configuration entry points from a new Java thread. */
public final class ConfigTest {
    private ConfigTest() {}

    /** Runs the call on a new Java thread and waits for it; true when it returned. */
    static boolean onThread(Runnable call) throws InterruptedException {
        final boolean[] done = {false};
        Thread thread = new Thread(() -> {
            call.run();
            done[0] = true;
        }, "hvr-config-test");
        thread.start();
        thread.join(10000);
        return done[0];
    }

    /** Calls one text entry point (by its name) from a new thread; true when it returned. */
    public static boolean setFromThread(String entry, String value) throws InterruptedException {
        return onThread(() -> {
            switch (entry) {
                case "nativeSetPlatformUID": Native.nativeSetPlatformUID(value); break;
                case "nativeSetGaid": Native.nativeSetGaid(value); break;
                case "nativeSetGcmRegisterId": Native.nativeSetGcmRegisterId(value); break;
                case "nativeSetFromCountry": Native.nativeSetFromCountry(value); break;
                case "nativeConnectMode": Net.nativeConnectMode(value); break;
                default: throw new IllegalArgumentException(entry);
            }
        });
    }

    /** Sets a config value from a new thread and reads it back there. */
    public static String setAndGetConfigFromThread(String key, String value) throws InterruptedException {
        final String[] answer = {null};
        onThread(() -> {
            Native.nativeSetConfig(key, value);
            answer[0] = Native.nativeGetConfig(key);
        });
        return answer[0];
    }

    public static String googlePublicKey() {
        return Native.nativeGetGoogleEncodedPublickey();
    }

    public static String zbClientSecret() {
        return Native.nativeGetZBClientSecret();
    }
}
