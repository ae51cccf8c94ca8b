package org.tarvel.ext;

/** Static methods the native library calls for device facts and services; services are recorded. */
public final class CppCallJava {
    private CppCallJava() {}

    public static String getPublishRegion() {
        return HostRecord.fact("getPublishRegion", "channel");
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

    public static void testNetwork(String uid, String address) {
        HostRecord.call("testNetwork", uid, address);
    }

    public static void getPingResult(String host) {
        HostRecord.call("getPingResult", host);
    }

    public static void sendMail(String a, String b, String c) {
        HostRecord.call("sendMail", a, b, c);
    }

    public static void gotoMarket(String url, String extra) {
        HostRecord.call("gotoMarket", url, extra);
    }

    public static void showUserCenter() {
        HostRecord.call("showUserCenter");
    }

    public static void showFloatView() {
        HostRecord.call("showFloatView");
    }

    public static void hideFloatView() {
        HostRecord.call("hideFloatView");
    }

    /**
     * Records the call; the game service's answer is the setting "platformLoginAnswer.<n>", a JSON
     * text posted as "onResponsed3rdPlatform" (no setting: no answer, as a login left open).
     */
    public static void login_Platform(int platform) {
        HostRecord.call("login_Platform", platform);
        String answer = HostSettings.get("platformLoginAnswer." + platform);
        if (!answer.isEmpty()) Native.nativePostNotificationArgs("onResponsed3rdPlatform", answer);
    }

    public static void logout_Platform(int platform) {
        HostRecord.call("logout_Platform", platform);
    }

    public static boolean isAvailable_Platform(int platform) {
        return HostRecord.flag("isAvailable_Platform", "platformAvailable." + platform);
    }

    public static boolean isConnected_Platform(int platform) {
        return HostRecord.flag("isConnected_Platform", "platformConnected." + platform);
    }

    /** The setting "platformLogin.<n>", a JSON text. */
    public static String getLoginedInfo_Platform(int platform) {
        return HostRecord.fact("getLoginedInfo_Platform", "platformLogin." + platform);
    }

    /**
     * Records the call; the photo picked is the setting "pickedPhoto" (a file path), handed to the
     * library's picture entry point from the picker's own thread, as the device's picker answers
     * later (no setting: no answer, as a picker left open).
     */
    public static void onUploadPhoto(String uid, int source, int index) {
        HostRecord.call("onUploadPhoto", uid, source, index);
        String picked = HostSettings.get("pickedPhoto");
        if (picked.isEmpty()) return;
        Thread picker = new Thread(() -> org.fernwick.drav.tesmar.sns.FBUtil.nativeSendHeadImgUrl(picked),
                "hvr-photo-picker");
        picker.setDaemon(true);
        picker.start();
    }

    public static String getSDcardPath() {
        return HostRecord.fact("getSDcardPath", "sdcardPath");
    }

    public static void createBranchLinkUrl(String data) {
        HostRecord.call("createBranchLinkUrl", data);
    }

    public static native void onBranchLinkUrlCreated(String url);
}
