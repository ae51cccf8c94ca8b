package com.halvaren;

/** The Google Play price list of the host. */
public final class PayGoogle {
    private PayGoogle() {}

    public static native void nativeCallPayInfo(String priceList);
}
