package org.fernwick.hvr;

import com.halvaren.PayGoogle;
import org.tarvel.ext.Native;

/** Test helpers: the store's answers, each from a Java thread of its own; true when it returned. */
public final class PaymentTest {
    private PaymentTest() {}

    private static boolean onThread(Runnable call) throws InterruptedException {
        final boolean[] done = {false};
        Thread thread = new Thread(() -> {
            call.run();
            done[0] = true;
        }, "hvr-store-test");
        thread.start();
        thread.join(10000);
        return done[0];
    }

    public static boolean paySuccess(String orderId, String time, String productId, String data, String signature)
        throws InterruptedException {
        return onThread(() -> Payment.nativeCallPaySuccess(orderId, time, productId, data, signature));
    }

    public static boolean payFailed(int code) throws InterruptedException {
        return onThread(() -> Payment.nativeCallPayFailed(code, "cancelled"));
    }

    public static boolean tstoreSuccess(String txid, String signData, String offerId) throws InterruptedException {
        return onThread(() -> Native.nativeTstorePaymentSuccess(txid, signData, offerId));
    }

    public static boolean tencentSuccess(String orderId, String openid, String openkey, String pf, String pfkey,
                                         String offerId, String ysdk) throws InterruptedException {
        return onThread(() -> Native.nativeTencentPaymentSuccess(orderId, openid, openkey, pf, pfkey, offerId, ysdk));
    }

    public static boolean androidFail() throws InterruptedException {
        return onThread(Native::nativeAndroidPaymentFail);
    }

    public static boolean enableQueryHistory() throws InterruptedException {
        return onThread(Native::nativeEnableQueryHistoryPurchase);
    }

    public static boolean priceList(String list) throws InterruptedException {
        return onThread(() -> PayGoogle.nativeCallPayInfo(list));
    }

    /** A Java string of one unpaired surrogate: not valid UTF-16. */
    public static String brokenText() {
        return "a" + '\uD800' + "b";
    }

    public static boolean paySuccessBroken() throws InterruptedException {
        return onThread(() -> Payment.nativeCallPaySuccess(null, brokenText(), null, brokenText(), null));
    }

    /** The host tells whether Google Play is available ("1"), as the activity does at start. */
    public static boolean googlePlayAvailable(String available) throws InterruptedException {
        return onThread(() -> Native.nativeIsGooglePlayAvailable(available));
    }
}
