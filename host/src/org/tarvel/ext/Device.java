package org.tarvel.ext;

/** The host's device class: facts from the host settings. */
public final class Device {
    private Device() {}

    public static String getLanguage() {
        return HostSettings.get("language");
    }

    public static String getChannel() {
        return HostSettings.get("channel");
    }

    public static String getVersionName() {
        return HostSettings.get("versionName");
    }

    public static String getVersionCode() {
        return HostSettings.get("versionCode");
    }
}
