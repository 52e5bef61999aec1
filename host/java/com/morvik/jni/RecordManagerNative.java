package com.morvik.jni;

public final class RecordManagerNative {
    public static native void nativeRecordAudioStart(int type);
    public static native void nativeRecordAudioFinished(int type);
    public static native void nativePlayAudioFinished(int type, int voiced);
    public static native void pauseTheGame();
    public static native void resumeTheGame();
}
