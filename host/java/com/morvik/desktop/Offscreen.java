package com.morvik.desktop;

import com.morvik.engine.Renderer;
import java.nio.file.Path;

/** A device with no display, whose time passes only when it is told to. */
final class Offscreen {
    private static final int FRAMES_A_SECOND = 60;
    private static final double TAP_SECONDS = 0.05;

    /** In fractions of the surface, from its lower left. */
    record Point(double x, double y) {
        Point towards(Point other, double part) {
            return new Point(x + (other.x - x) * part, y + (other.y - y) * part);
        }
    }

    private final Size size;
    private Point finger = new Point(0.5, 0.5);

    /** Replaces any earlier surface and its context. */
    Offscreen(Size size) {
        this.size = size;
        if (!open(size.width(), size.height()))
            throw new Refusal("OpenGL ES 2 is not available without a display");
        Renderer.surfaceMade(size.width(), size.height());
    }

    void pass(double seconds) {
        for (long left = framesIn(seconds); left > 0; --left) step();
    }

    void tap(Point point) {
        touch(Renderer.TOUCH_BEGAN, point);
        pass(TAP_SECONDS);
        touch(Renderer.TOUCH_ENDED, point);
    }

    void drag(Point from, Point to, double seconds) {
        touch(Renderer.TOUCH_BEGAN, from);
        long frames = Math.max(1, framesIn(seconds));
        for (int i = 1; i <= frames; ++i) touch(Renderer.TOUCH_MOVED, from.towards(to, (double) i / frames));
        touch(Renderer.TOUCH_ENDED, to);
    }

    /** A finger held down across script lines: one event and one frame each. */
    void press(Point point) {
        touch(Renderer.TOUCH_BEGAN, point);
    }

    void moveTo(Point point) {
        touch(Renderer.TOUCH_MOVED, point);
    }

    void lift(int phase) {
        touch(phase, finger);
    }

    void back() {
        Renderer.backKey();
        step();
    }

    void shoot(Path file) {
        Development.command("draw");
        file.toAbsolutePath().getParent().toFile().mkdirs();
        if (!writePng(file.toString(), size.width(), size.height()))
            throw new Refusal("cannot write " + file);
    }

    private void touch(int phase, Point point) {
        finger = point;
        Host.touch(phase, point.x * size.width(), (1 - point.y) * size.height());
        step();
    }

    private void step() {
        if (!Host.isOpen()) return;
        Services.advance(1.0 / FRAMES_A_SECOND);
        Development.command("step");
    }

    private static long framesIn(double seconds) {
        return Math.round(seconds * FRAMES_A_SECOND);
    }

    private static native boolean open(int width, int height);
    private static native boolean writePng(String file, int width, int height);
}
