package org.fernwick.hvr.sns;

import org.tarvel.ext.HostRecord;

/** The feed helper of the host: records each post. */
public final class SNSHelper {
    public void postFeed_facebook(String text) {
        HostRecord.call("postFeed_facebook", text);
    }

    public void postFeed_sina(String text) {
        HostRecord.call("postFeed_sina", text);
    }

    public void postFeed_email(String subject, String body) {
        HostRecord.call("postFeed_email", subject, body);
    }

    public void postFeed_playStore() {
        HostRecord.call("postFeed_playStore");
    }
}
