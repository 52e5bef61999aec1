package com.quellora.english.zuvozuva.audiotest;

import static com.morvik.desktop.Host.received;

import com.morvik.desktop.Host;

/** The spoken duel. */
public final class AudioTestGameActivity {
    public static native void startAudioTest(int issue, String title);
    public static native void startAudioTestForKestu(int issue, String title);

    public static void callClickBack() {
        received();
        Host.close();
    }

    public static void setAudioTestFinished() {
        received();
    }

    public static void sendMSG_openLessonBrowser() {
        received();
    }

    public static void sendMSG_openCurrentTheme() {
        received();
    }

    public static void sendMSG_openShareAudioTest(int firstScore, int secondScore) {
        received(firstScore, secondScore);
    }
}
