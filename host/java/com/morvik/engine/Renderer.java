package com.morvik.engine;

/** The engine's surface, frames and input. */
public final class Renderer {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    public static native void surfaceMade(int width, int height);
    public static native void surfaceResized(int width, int height);
    public static native void frame();
    /** Positions are pixels from the top left. */
    public static native void touches(int phase, int[] ids, float[] xs, float[] ys);
    public static native void backKey();
    public static native void enterBackground();
    public static native void enterForeground();
    public static native void setDpi(float dpi);
    public static native void setDebugLog(boolean on);
}
