package com.morvik.desktop;

import com.morvik.engine.Renderer;
import java.util.concurrent.locks.LockSupport;

/** Play by hand: a window that drives the renderer as a tablet's surface would. */
final class Window {
    /** Frames are paced by the display; this keeps one that does not wait from spinning. */
    private static final long SHORTEST_FRAME_NANOS = 8_000_000;
    /** The game slows down after a longer stall, and the services keep in step with it. */
    private static final double LONGEST_FRAME_SECONDS = 0.1;

    private static boolean pressed;

    static native boolean hasDisplay();

    static void play(Size size) {
        String failure = open("English course", size.width(), size.height());
        if (failure != null) throw new Refusal("no window can be opened: " + failure);
        Renderer.surfaceMade(width(), height());
        Host.start();
        for (long last = System.nanoTime(); Host.isOpen();) {
            long now = System.nanoTime();
            Services.advance(Math.min((now - last) / 1e9, LONGEST_FRAME_SECONDS));
            last = now;
            deliverEvents();
            Renderer.frame();
            swap();
            LockSupport.parkNanos(now + SHORTEST_FRAME_NANOS - System.nanoTime());
        }
        Host.finish();
        close();
    }

    /** Null, or why it failed. A window too large for the desktop is made smaller. */
    private static native String open(String title, int width, int height);
    private static native int width();
    private static native int height();
    /** Calls the methods below. */
    private static native void deliverEvents();
    private static native void swap();
    private static native void close();

    private static void mouseDown(int x, int y) {
        pressed = true;
        Host.touch(Renderer.TOUCH_BEGAN, x, y);
    }

    private static void mouseMoved(int x, int y) {
        if (pressed) Host.touch(Renderer.TOUCH_MOVED, x, y);
    }

    private static void mouseUp(int x, int y) {
        if (pressed) Host.touch(Renderer.TOUCH_ENDED, x, y);
        pressed = false;
    }

    private static void resized(int width, int height) {
        Renderer.surfaceResized(width, height);
    }

    private static void escapePressed() {
        Renderer.backKey();
    }

    private static void minimised() {
        Renderer.enterBackground();
    }

    private static void restored() {
        Renderer.enterForeground();
    }

    private static void closeRequested() {
        Host.close();
    }
}
