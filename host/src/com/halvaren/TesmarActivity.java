package com.halvaren;

import org.tarvel.ext.HostRecord;

/** The Tencent balance top-up of the host; calls are recorded. */
public final class TesmarActivity {
    private TesmarActivity() {}

    public static void doRecharge(String offerId, String dollar, String gold, String uid) {
        HostRecord.call("doRecharge", offerId, dollar, gold, uid);
    }
}
