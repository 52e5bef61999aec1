package com.morvik.desktop;

/** The host's own microphone and loudspeaker, for 16-bit mono samples. */
public final class Sound {
    /** The length of a sound file; 0 if it cannot be read. */
    public static native float seconds(String path);
    /** Closes the microphone and the loudspeaker. */
    public static native void stop();

    /** False if there is no microphone. */
    static native boolean listen(int rate);
    /** What the microphone has heard since it was opened. */
    static native short[] heard();
    static native void play(short[] samples, int rate);
}
