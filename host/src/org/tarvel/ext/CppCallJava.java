package org.tarvel.ext;

/** Static methods the native library calls for device facts. */
public final class CppCallJava {
    private CppCallJava() {}

    public static String getPublishRegion() {
        return HostSettings.get("channel");
    }

    public static String getLanguage() {
        return HostSettings.get("language");
    }

    public static String getVersionName() {
        return HostSettings.get("versionName");
    }

    public static String getVersionCode() {
        return HostSettings.get("versionCode");
    }
}
