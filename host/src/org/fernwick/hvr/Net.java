package org.fernwick.hvr;

import com.google.gson.JsonObject;
import com.smartfoxserver.v2.entities.data.ISFSArray;
import com.smartfoxserver.v2.entities.data.ISFSObject;
import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collection;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicLong;
import org.tarvel.ext.HostRecord;
import org.tarvel.ext.Native;
import org.tarvel.lib.TarvelHelper;

/**
 * The network class: the game-server client, parameter objects for the native library and its reply
 * entry points. A frame on the wire is a 4-byte big-endian length and that many bytes of UTF-8 JSON
 * (devserver/README.md). The socket is read on its own thread; every message and connection event
 * is handed to the main thread with TarvelHelper.runOnGLThread, in order. While more than
 * MAX_WAITING of them, or more than MAX_WAITING_BYTES of messages, wait for the main thread the
 * socket is not read, so a server that sends faster than the game applies is held back by TCP
 * instead of filling memory.
 */
public final class Net {
    private Net() {}

    /** Longer frames close the connection; longer messages are not sent. */
    static final int MAX_FRAME = 16 * 1024 * 1024;
    /** Messages nested deeper are dropped: the reply tree is built recursively. */
    static final int MAX_DEPTH = 64;
    /** Hand-overs to the main thread that may wait at once before the reader stops reading. */
    static final int MAX_WAITING = 256;
    /** Bytes of received frames that may wait at once before the reader stops reading. */
    static final long MAX_WAITING_BYTES = 32L * 1024 * 1024;
    /**
     * Frames, and their bytes, that may wait for the socket's writer at once; a send past either is
     * refused (send throws IllegalStateException), so a server that stops reading cannot make the
     * queue grow without end. The byte bound is the setting OUTGOING_BYTES_PROPERTY when it is set.
     */
    static final int MAX_OUTGOING = 65536;
    static final long MAX_OUTGOING_BYTES = 32L * 1024 * 1024;
    static final String OUTGOING_BYTES_PROPERTY = "hvr.net.maxOutgoingBytes";
    private static final int CONNECT_TIMEOUT_MS = 10000;
    // How long a disconnect asked by the library lets the frames sent before it go out.
    private static final long DRAIN_MS = 250;

    private static Connection current;

    /**
     * The sockets' reader threads. A reader whose socket has ended reads the next one, so that the
     * reply trees of a new connection are built in the native memory the earlier ones were built in
     * instead of in fresh pages; an idle reader ends after a minute.
     */
    private static final ExecutorService READERS = Executors.newCachedThreadPool(task -> {
        Thread reader = new Thread(task, "hvr-net-read");
        reader.setDaemon(true);
        return reader;
    });

    /** Opens the socket on its own thread; an open or opening socket is closed first, without a post. */
    public static synchronized void connect(String host, int port, String zone) {
        HostRecord.call("connect", host, port, zone);
        if (current != null) current.close();
        current = new Connection(host, port, zone);
        current.start();
    }

    /**
     * Closes the socket once the frames sent before have gone out (at most DRAIN_MS); nothing is
     * posted, and what it still had queued for the main thread is dropped.
     */
    public static synchronized void disconnect() {
        HostRecord.call("disconnect");
        if (current != null) current.close();
        current = null;
    }

    public static synchronized boolean isConnected() {
        return current != null && current.isOpen();
    }

    public static void login(ISFSObject params, String user, String password) {
        // The password is not recorded.
        HostRecord.call("login", params == null ? "null" : params.describe(), user,
                password == null || password.isEmpty() ? "no-password" : "password");
        JsonObject frame = new JsonObject();
        frame.addProperty("cmd", "login");
        frame.addProperty("zone", currentZone());
        frame.addProperty("user", user == null ? "" : user);
        frame.addProperty("password", password == null ? "" : password);
        frame.add("params", params == null ? new JsonObject() : params.toJson());
        write(frame);
    }

    public static void logout() {
        HostRecord.call("logout");
        write(command("logout", null));
    }

    /** Queues the command; throws IllegalStateException when it is not sent (too long, queue full). */
    public static void send(String command, ISFSObject params) {
        HostRecord.call("send", command, params == null ? "null" : params.describe());
        if (!write(command(command == null ? "" : command, params)))
            throw new IllegalStateException("Net: " + command + " not sent");
    }

    public static void joinRoom(String room) {
        HostRecord.call("joinRoom", room);
    }

    public static ISFSObject getSFSObject() {
        return new ISFSObject();
    }

    public static ISFSArray getSFSArray() {
        return new ISFSArray();
    }

    public static Collection<Integer> getIntArray() {
        return new ArrayList<>();
    }

    public static void addToIntArray(Collection<Integer> array, int value) {
        array.add(value);
    }

    private static JsonObject command(String name, ISFSObject params) {
        JsonObject frame = new JsonObject();
        frame.addProperty("cmd", name);
        frame.add("params", params == null ? new JsonObject() : params.toJson());
        return frame;
    }

    private static synchronized String currentZone() {
        return current == null || current.zone == null ? "" : current.zone;
    }

    /** Queues a frame on the current socket; without one it is dropped. False when it is refused. */
    private static synchronized boolean write(JsonObject frame) {
        if (current == null) {
            System.err.println("Net: not connected, " + frame.get("cmd") + " dropped");
            return true;
        }
        return current.send(frame);
    }

    /** One socket: connected and read on its own thread, written by a second one. */
    private static final class Connection implements Runnable {
        private static final byte[] STOP = new byte[0];
        private static final ThreadLocal<byte[]> FRAME_BUFFER = ThreadLocal.withInitial(() -> new byte[0]);

        final String zone;
        private final String host;
        private final int port;
        private final Socket socket = new Socket();
        private final LinkedBlockingQueue<byte[]> outgoing = new LinkedBlockingQueue<>();
        // Bytes of the frames in outgoing, and their bound.
        private final AtomicLong outgoingBytes = new AtomicLong();
        private final long maxOutgoingBytes = Long.getLong(OUTGOING_BYTES_PROPERTY, MAX_OUTGOING_BYTES);
        private volatile boolean open;
        // Set on disconnect by the library: nothing more of this socket reaches the main thread.
        private volatile boolean closedByLibrary;
        // Set when the socket ends, so that its loss is posted once.
        private final AtomicBoolean ended = new AtomicBoolean();
        // Hand-overs posted and not yet run or dropped on the main thread, with their frames' bytes;
        // guarded by waitingLock.
        private final Object waitingLock = new Object();
        private int waiting;
        private long waitingBytes;
        // Frames queued and not yet written and flushed; guarded by drainLock.
        private final Object drainLock = new Object();
        private int unwritten;

        Connection(String host, int port, String zone) {
            this.host = host;
            this.port = port;
            this.zone = zone;
        }

        void start() {
            READERS.execute(this);
        }

        boolean isOpen() {
            return open;
        }

        /** The frames sent before the close still go out (for at most DRAIN_MS), then the socket ends. */
        void close() {
            closedByLibrary = true;
            if (open) awaitWritten();
            end();
        }

        private void awaitWritten() {
            long deadline = System.currentTimeMillis() + DRAIN_MS;
            synchronized (drainLock) {
                while (unwritten > 0 && !ended.get()) {
                    long left = deadline - System.currentTimeMillis();
                    if (left <= 0) return;
                    try {
                        drainLock.wait(left);
                    } catch (InterruptedException e) {
                        Thread.currentThread().interrupt();
                        return;
                    }
                }
            }
        }

        private void written(int frames) {
            synchronized (drainLock) {
                unwritten = frames < 0 ? 0 : unwritten - frames;
                if (unwritten <= 0) drainLock.notifyAll();
            }
        }

        /** False when the frame is longer than a frame may be or would pass the queue's bounds. */
        boolean send(JsonObject frame) {
            byte[] body = frame.toString().getBytes(StandardCharsets.UTF_8);
            if (body.length > MAX_FRAME) {
                System.err.println("Net: " + frame.get("cmd") + " is longer than a frame may be, not sent");
                return false;
            }
            if (ended.get()) return true;
            // Net.write holds the class lock: no other frame is queued between the check and the offer.
            if (outgoing.size() >= MAX_OUTGOING || outgoingBytes.get() + body.length > maxOutgoingBytes) {
                System.err.println("Net: the outgoing queue is full, " + frame.get("cmd") + " not sent");
                return false;
            }
            outgoingBytes.addAndGet(body.length);
            synchronized (drainLock) {
                ++unwritten;
            }
            outgoing.offer(body);
            return true;
        }

        @Override
        public void run() {
            try {
                socket.connect(new InetSocketAddress(host, port), CONNECT_TIMEOUT_MS);
            } catch (IOException | IllegalArgumentException | SecurityException e) {
                lost();
                return;
            }
            open = true;
            if (ended.get()) {
                // Closed while the connect ran.
                open = false;
                closeSocket();
                return;
            }
            post(() -> Native.nativePostNotification("NConnected"), null);
            Thread writer = new Thread(this::writeLoop, "hvr-net-write");
            writer.setDaemon(true);
            writer.start();
            try {
                DataInputStream in = new DataInputStream(new BufferedInputStream(socket.getInputStream()));
                // One buffer for the frames this reader thread reads, grown to the longest: a large data
                // set does not leave a new array for the collector with every frame or connection.
                byte[] body = FRAME_BUFFER.get();
                for (;;) {
                    if (!awaitRoom()) break;
                    int size = in.readInt();
                    if (size < 0 || size > MAX_FRAME) {
                        System.err.println("Net: the server sent a frame longer than a frame may be");
                        break;
                    }
                    if (size > body.length) {
                        body = new byte[size];
                        FRAME_BUFFER.set(body);
                    }
                    try {
                        in.readFully(body, 0, size);
                    } catch (EOFException e) {
                        System.err.println("Net: the connection ended in the middle of a frame");
                        break;
                    }
                    dispatch(body, size);
                }
            } catch (IOException e) {
                // The peer closed the socket or it broke: the connection is lost.
            }
            lost();
        }

        private void writeLoop() {
            try {
                DataOutputStream out = new DataOutputStream(new BufferedOutputStream(socket.getOutputStream()));
                for (;;) {
                    byte[] body = outgoing.take();
                    if (body == STOP) return;
                    outgoingBytes.addAndGet(-body.length);
                    out.writeInt(body.length);
                    out.write(body);
                    if (outgoing.isEmpty()) out.flush();
                    written(1);
                }
            } catch (IOException e) {
                lost();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }

        /**
         * Builds the reply tree on this thread, in the library, from the frame's UTF-8 bytes in one
         * crossing, and hands it to the main thread finished; this thread does not touch it after the
         * post. A frame that is not a JSON object nested at most MAX_DEPTH levels is logged and dropped.
         */
        private void dispatch(byte[] body, int length) {
            long reply = nativeReplyFromBytes(body, length, MAX_DEPTH);
            if (reply == 0) return;
            if ("$kick".equals(nativeReplyCommand(reply))) {
                nativeReleaseReply(reply);
                post(() -> Native.nativePostNotification("LoginKick"), null);
                return;
            }
            post(() -> nativeOnResponse(reply), () -> nativeReleaseReply(reply), length);
        }

        /** Waits while too much waits for the main thread; false once the socket has ended. */
        private boolean awaitRoom() {
            synchronized (waitingLock) {
                while ((waiting > MAX_WAITING || waitingBytes > MAX_WAITING_BYTES) && !ended.get()) {
                    try {
                        waitingLock.wait(100);
                    } catch (InterruptedException e) {
                        Thread.currentThread().interrupt();
                        return false;
                    }
                }
            }
            return !ended.get();
        }

        /** Ends the socket; the first end not asked for by the library posts "NConnectionLost". */
        private void lost() {
            if (end() && !closedByLibrary) post(() -> Native.nativePostNotification("NConnectionLost"), null);
        }

        /** Closes the socket and stops the writer; true for the first call. */
        private boolean end() {
            open = false;
            if (!ended.compareAndSet(false, true)) return false;
            synchronized (waitingLock) {
                waitingLock.notifyAll();
            }
            closeSocket();
            outgoing.clear();
            outgoingBytes.set(0);
            written(-1);
            outgoing.offer(STOP);
            return true;
        }

        private void closeSocket() {
            try {
                socket.close();
            } catch (IOException e) {
                // Closing is all that is left to do.
            }
        }

        /**
         * Runs the event on the main thread unless the library has closed this socket by then; a
         * dropped event runs its clean-up instead (here when the socket is closed already, else on
         * the main thread). Until it has run or been dropped it counts as waiting, with the bytes of
         * its frame.
         */
        private void post(Runnable event, Runnable dropped) {
            post(event, dropped, 0);
        }

        private void post(Runnable event, Runnable dropped, int size) {
            if (closedByLibrary) {
                if (dropped != null) dropped.run();
                return;
            }
            synchronized (waitingLock) {
                ++waiting;
                waitingBytes += size;
            }
            TarvelHelper.runOnGLThread(() -> {
                try {
                    if (!closedByLibrary) event.run();
                    else if (dropped != null) dropped.run();
                } finally {
                    synchronized (waitingLock) {
                        --waiting;
                        waitingBytes -= size;
                        waitingLock.notifyAll();
                    }
                }
            });
        }
    }

    public static native long nativeCCDictionary();

    public static native long nativeCCArray();

    public static native void nativeAddStringToCCDictionary(long dictionary, String key, String value);

    public static native void nativeAddCCObjectToCCDictionary(long dictionary, String key, long object);

    public static native void nativeAddStringToCCArray(long array, String value);

    public static native void nativeAddCCObjectToCCArray(long array, long object);

    public static native void nativeOnResponse(long dictionary);

    /**
     * The reply tree of a frame's bytes (the first length of body), built on the calling thread; 0
     * when the frame is dropped.
     */
    public static native long nativeReplyFromBytes(byte[] body, int length, int maxDepth);

    /** The "cmd" text of a reply tree not yet handed in (empty when it has none). */
    public static native String nativeReplyCommand(long reply);

    /** Releases a reply tree that is not handed in. */
    public static native void nativeReleaseReply(long reply);

    public static native void nativeConnectMode(String mode);
}
