package org.fernwick.hvr;

import com.smartfoxserver.v2.entities.data.ISFSArray;
import com.smartfoxserver.v2.entities.data.ISFSObject;
import org.tarvel.ext.HostRecord;
import org.tarvel.lib.TarvelHelper;

/** Test helpers: read back converted parameters, and build replies the way the client does. */
public final class NetTest {
    private NetTest() {}

    /** A parameter object, array or integer collection as text; "null" for none. */
    public static String describe(Object value) {
        if (value instanceof ISFSObject) return ((ISFSObject) value).describe();
        if (value instanceof ISFSArray) return ((ISFSArray) value).describe();
        return String.valueOf(value);
    }

    /**
     * Hands in {"cmd": cmd, "params": {"gold": "100", "items": ["a", {"id": "7"}, []], "name": name}}
     * built through the native entry points.
     */
    public static void sendReply(String cmd, String name) {
        long reply = Net.nativeCCDictionary();
        Net.nativeAddStringToCCDictionary(reply, "cmd", cmd);
        long params = Net.nativeCCDictionary();
        Net.nativeAddStringToCCDictionary(params, "gold", "100");
        long items = Net.nativeCCArray();
        Net.nativeAddStringToCCArray(items, "a");
        long item = Net.nativeCCDictionary();
        Net.nativeAddStringToCCDictionary(item, "id", "7");
        Net.nativeAddCCObjectToCCArray(items, item);
        Net.nativeAddCCObjectToCCArray(items, Net.nativeCCArray());
        Net.nativeAddCCObjectToCCDictionary(params, "items", items);
        Net.nativeAddStringToCCDictionary(params, "name", name);
        Net.nativeAddCCObjectToCCDictionary(reply, "params", params);
        Net.nativeOnResponse(reply);
    }

    /** Hands in a flat reply of size texts, for counting. */
    public static void sendFlatReply(int size) {
        long reply = Net.nativeCCDictionary();
        long list = Net.nativeCCArray();
        for (int i = 0; i < size; ++i) Net.nativeAddStringToCCArray(list, Integer.toString(i));
        Net.nativeAddCCObjectToCCDictionary(reply, "list", list);
        Net.nativeOnResponse(reply);
    }

    /**
     * From a new thread, as the socket reader does: builds the reply tree of the frame bytes in the
     * library and hands it to the main thread with nativeOnResponse; a second frame that is not JSON
     * builds nothing. Returns once the thread has ended.
     */
    public static void replyFromThread(byte[] body) throws InterruptedException {
        Thread thread = new Thread(() -> {
            long reply = Net.nativeReplyFromBytes(body, body.length, Net.MAX_DEPTH);
            if (reply != 0) TarvelHelper.runOnGLThread(() -> Net.nativeOnResponse(reply));
            long refused = Net.nativeReplyFromBytes(new byte[] {'{', 'x'}, 2, Net.MAX_DEPTH);
            if (refused != 0) throw new IllegalStateException("a broken frame was built");
        }, "hvr-test-reader");
        thread.start();
        thread.join();
    }

    /**
     * From a new thread, queues count tasks for the main thread that record "task|i|<thread name>",
     * the second one throwing after it recorded; returns once they are queued.
     */
    public static void queueTasksFromThread(int count) throws InterruptedException {
        Thread thread = new Thread(() -> {
            for (int i = 0; i < count; ++i) {
                final int index = i;
                TarvelHelper.runOnGLThread(() -> {
                    HostRecord.record("task|" + index + "|" + Thread.currentThread().getName());
                    if (index == 1) throw new IllegalStateException("task failed on request");
                });
            }
        }, "hvr-test-queue");
        thread.start();
        thread.join();
    }
}
