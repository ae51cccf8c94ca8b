package org.tarvel.ext;

/** Entry points of the native library, registered by the library when the VM starts. */
public final class Native {
    private Native() {}

    public static native void nativePostNotification(String name);

    public static native void nativePostNotificationArgs(String name, String argument);

    public static native String nativeGetCrashInfo();
}
