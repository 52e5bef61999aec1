package com.morvik.jni;

/** Prints the recorder's answers, which would otherwise vanish into the library. */
public final class RecordManagerNative {
    public static void nativeRecordAudioStart(int type) {
        System.out.println("answer: started " + type);
    }

    public static void nativeRecordAudioFinished(int type) {
        System.out.println("answer: recorded " + type);
    }

    public static void nativePlayAudioFinished(int type, int voiced) {
        int score = RecordManager.sendMSG_SBC_audioAnalysis();
        System.out.println("answer: played " + type + " " + voiced + " scoring " + score);
    }
}
