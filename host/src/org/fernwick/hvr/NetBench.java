package org.fernwick.hvr;

/** Benchmark helper: hands in reply trees through the native entry points. */
public final class NetBench {
    private NetBench() {}

    /** Hands in a reply given as its frame's bytes, as the socket reader does: one crossing. */
    public static void sendTreeBytes(byte[] body) {
        long reply = Net.nativeReplyFromBytes(body, body.length, Net.MAX_DEPTH);
        if (reply != 0) Net.nativeOnResponse(reply);
    }

    /**
     * Hands in {"cmd": "bench", "params": {"list": [item x items]}} where each item is a dictionary
     * of five texts and a one-text array: eight nodes an item; built value by value through the
     * per-value entry points.
     */
    public static void sendTreeReply(int items) {
        long reply = Net.nativeCCDictionary();
        Net.nativeAddStringToCCDictionary(reply, "cmd", "bench");
        long params = Net.nativeCCDictionary();
        long list = Net.nativeCCArray();
        for (int i = 0; i < items; ++i) {
            long item = Net.nativeCCDictionary();
            String id = Integer.toString(i);
            Net.nativeAddStringToCCDictionary(item, "id", id);
            Net.nativeAddStringToCCDictionary(item, "name", "member" + id);
            Net.nativeAddStringToCCDictionary(item, "level", "12");
            Net.nativeAddStringToCCDictionary(item, "power", "123456");
            Net.nativeAddStringToCCDictionary(item, "x", "300");
            long tags = Net.nativeCCArray();
            Net.nativeAddStringToCCArray(tags, "t");
            Net.nativeAddCCObjectToCCDictionary(item, "tags", tags);
            Net.nativeAddCCObjectToCCArray(list, item);
        }
        Net.nativeAddCCObjectToCCDictionary(params, "list", list);
        Net.nativeAddCCObjectToCCDictionary(reply, "params", params);
        Net.nativeOnResponse(reply);
    }
}
