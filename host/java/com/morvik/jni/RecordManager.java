package com.morvik.jni;

import static com.morvik.desktop.Host.received;

import com.morvik.desktop.Host;
import com.morvik.desktop.Services;
import com.morvik.desktop.Sound;
import com.morvik.desktop.Take;

/** The speech recorder: listens for a while, plays the take back, and gives any voice the same score. */
public final class RecordManager {
    private static final double WORD_SECONDS = 2.5;
    private static final double SENTENCE_SECONDS = 4;

    private static Services.Job next = new Services.Job();
    private static int score;

    public static void sendMSG_SBC_startRecord(String text, int type, int isWord) {
        received(text, type, isWord);
        record(type, isWord == 1 ? WORD_SECONDS : SENTENCE_SECONDS);
    }

    public static void sendMSG_startRecord(int type) {
        received(type);
        record(type, SENTENCE_SECONDS);
    }

    public static int sendMSG_SBC_audioAnalysis() {
        received();
        return score;
    }

    public static float sendMSG_getMediaDuring(String path, int kind) {
        received(path, kind);
        return Sound.seconds(path);
    }

    public static void sendMSG_SBC_initEngine() {
        received();
    }

    public static void sendMSG_SBC_checkRecord() {
        received();
    }

    public static void sendMSG_SBC_resetRecord() {
        received();
        cancel();
    }

    public static void sendMSG_resetRecord() {
        received();
        cancel();
    }

    public static void sendMSG_SBC_destroyEngine() {
        received();
        cancel();
    }

    private static void record(int type, double seconds) {
        cancel();
        score = 0;
        next = Services.after(0, () -> {
            boolean listening = Take.begin();
            RecordManagerNative.nativeRecordAudioStart(type);
            next = Services.after(listening ? seconds : Take.STAND_IN_SECONDS, () -> playBack(type));
        });
    }

    private static void playBack(int type) {
        Take take = Take.end();
        RecordManagerNative.nativeRecordAudioFinished(type);
        take.play();
        next = Services.after(take.seconds(), () -> {
            score = take.hasVoice() ? Host.options().score : 0;
            RecordManagerNative.nativePlayAudioFinished(type, take.hasVoice() ? 1 : 0);
        });
    }

    private static void cancel() {
        next.cancel();
        Sound.stop();
    }
}
