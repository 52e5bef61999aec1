package com.quellora.english.zuvozuva.game;

import static com.morvik.desktop.Host.received;

import com.morvik.desktop.Host;

/** The word duel. */
public final class GameTestGameActivity {
    public static native void startGameTest(int issue, int mode);

    public static void callClickBack() {
        received();
        Host.close();
    }

    public static void setGameFinished() {
        received();
    }

    public static void sendMSG_openShareGame(int childScore, int parentScore) {
        received(childScore, parentScore);
    }
}
