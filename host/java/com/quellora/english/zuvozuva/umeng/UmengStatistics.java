package com.quellora.english.zuvozuva.umeng;

import static com.morvik.desktop.Host.received;

/** Analytics go no further than the terminal. */
public final class UmengStatistics {
    public static void sendMSG_AVOSCLOUD_VIEWPAGESTART(String page) {
        received(page);
    }

    public static void sendMSG_AVOSCLOUD_VIEWPAGEEND(String page) {
        received(page);
    }

    public static void sendMSG_AVOSCLOUD_VIEWEVENT(String event) {
        received(event);
    }
}
