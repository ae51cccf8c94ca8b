package org.fernwick.hvr;

import org.tarvel.ext.HostRecord;

/** The Google Play billing of the host: calls are recorded; the store answers through the natives. */
public final class Payment {
    private Payment() {}

    public static void callPayInit() {
        HostRecord.call("callPayInit");
    }

    public static void callBuyGold(String productId, String offerId, String receiverUid) {
        HostRecord.call("callBuyGold", productId, offerId, receiverUid);
    }

    public static void onConsumeCallback(String orderId, int status) {
        HostRecord.call("onConsumeCallback", orderId, status);
    }

    public static native void nativeCallPaySuccess(String orderId, String purchaseTime, String productId,
                                                   String signedData, String signature);

    public static native void nativeCallPayFailed(int code, String message);
}
