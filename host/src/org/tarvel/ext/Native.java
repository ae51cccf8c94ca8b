package org.tarvel.ext;

/** Entry points of the native library, registered by the library when the VM starts. */
public final class Native {
    private Native() {}

    public static native void nativePostNotification(String name);

    public static native void nativePostNotificationArgs(String name, String argument);

    public static native String nativeGetCrashInfo();

    public static native void nativeSetConfig(String key, String value);

    public static native String nativeGetConfig(String key);

    public static native void nativeAPPLink(String link);

    public static native void nativeSetGcmRegisterId(String id);

    public static native void nativeSetParseRegisterId(String id);

    public static native void nativeSetAdReferrer(String referrer);

    public static native void nativeSetFromCountry(String country);

    public static native void nativeSetStartType(String type);

    public static native void nativeSetPlatformToken(String token);

    public static native void nativeIsGooglePlayAvailable(String available);

    public static native void nativeSetGaid(String gaid);

    public static native void nativeSetPlatformUID(String uid);

    public static native String nativeGetGoogleEncodedPublickey();

    public static native String nativeGetZBClientSecret();

    public static native void nativeShowWaitInterface();

    public static native void nativeRemoveWaitInterface();

    public static native void nativeAndroidPaymentFail();

    public static native void nativeTstorePaymentSuccess(String txid, String signData, String offerId);

    public static native void nativeNstorePaymentSuccess(String paymentSeq, String nonce, String offerId);

    public static native void nativeCafebazaarPaymentSuccess(String orderId, String token, String sku, String offerId);

    public static native void nativeAmazonPaymentSuccess(String productType, String purchaseTime, String sku,
                                                         String userId, String orderId, String offerId);

    public static native void nativeTencentPaymentSuccess(String orderId, String openid, String openkey, String pf,
                                                          String pfkey, String offerId, String ysdk);

    public static native void nativeEnableQueryHistoryPurchase();

    public static native void nativeLogOut();

    public static native int nativeGetServerId();

    public static native void nativeSetPingResult(String result);

    public static native void quitGame();

    public static native void nativeClearGuideData();

    public static native String nativeGetAFKText();

    public static native int nativeGetAbFlag();

    public static native boolean nativeIsGECLogEnable();

    public static native String nativeGetMultiLangText();

    public static native void nativeSetConnectConfig(String config);

    public static native void nativeSetABTestConfig(String config);

    public static native void nativeShowLoginPanel();

    public static native void nativeCloseLoginPanel();
}
