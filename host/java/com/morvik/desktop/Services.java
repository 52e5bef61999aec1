package com.morvik.desktop;

import java.util.Comparator;
import java.util.PriorityQueue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

/**
 * The thread from which the host answers. It takes its turn between frames, while the rendering thread waits,
 * so the services need no locks and a script repeats exactly.
 */
public final class Services {
    /** An answer that is still to come. */
    public static final class Job {
        private boolean cancelled;

        public void cancel() {
            cancelled = true;
        }
    }

    private record Entry(double due, long order, Job job, Runnable work) {}

    private static final PriorityQueue<Entry> waiting =
        new PriorityQueue<>(Comparator.comparingDouble(Entry::due).thenComparingLong(Entry::order));
    private static final Executor thread = Executors.newSingleThreadExecutor(work -> {
        Thread services = new Thread(work, "services");
        services.setDaemon(true);
        return services;
    });
    private static double now;
    private static long count;

    public static Job after(double seconds, Runnable work) {
        Job job = new Job();
        waiting.add(new Entry(now + seconds, count++, job, work));
        return job;
    }

    static void advance(double seconds) {
        now += seconds;
        while (!waiting.isEmpty() && waiting.peek().due <= now) {
            Entry entry = waiting.remove();
            if (!entry.job.cancelled) CompletableFuture.runAsync(entry.work, thread).join();
        }
    }

    static void cancelAll() {
        waiting.clear();
    }
}
