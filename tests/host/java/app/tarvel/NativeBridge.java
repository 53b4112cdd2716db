package app.tarvel;

import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/** The least that an embedding app provides, and a few handles for the test. */
public final class NativeBridge {
    private static final BlockingQueue<String> messages = new LinkedBlockingQueue<>();

    static native void receive(String envelope);

    static void onMessage(String envelope) {
        messages.add(envelope);
        if (envelope.contains("\"fail\"")) {
            throw new IllegalStateException("asked to fail");
        }
    }

    static void load(String library) {
        System.load(library);
    }

    /** The oldest message not yet taken, or null if none comes soon. */
    static String take() throws InterruptedException {
        return messages.poll(200, TimeUnit.MILLISECONDS);
    }

    /** Calls in from that many threads at once, with $TEXT replaced by characters of every width. */
    static void callFromThreads(String envelope, int threads) throws InterruptedException {
        String text = envelope == null ? null : envelope.replace("$TEXT", "\u00e9\u20ac\ud83d\ude00\ud83d");
        Thread[] callers = new Thread[threads];
        for (int i = 0; i < threads; i++) {
            callers[i] = new Thread(() -> receive(text));
            callers[i].start();
        }
        for (Thread caller : callers) {
            caller.join();
        }
    }
}
