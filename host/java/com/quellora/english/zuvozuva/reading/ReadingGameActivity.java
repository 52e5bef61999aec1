package com.quellora.english.zuvozuva.reading;

import static com.morvik.desktop.Host.received;

public final class ReadingGameActivity {
    public static native void startMakeStory(int issue, String title);

    public static void setReadingFinished() {
        received();
    }
}
