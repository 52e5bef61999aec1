package com.quellora.english.zuvozuva.game;

/** Throws in the first of the four calls that ask the host to leave. */
public final class GameTestGameActivity {
    public static void callClickBack() {
        throw new IllegalStateException("not running");
    }
}
