package com.quellora.english.zuvozuva.util;

import static com.morvik.desktop.Host.received;

import com.morvik.desktop.Host;
import java.time.LocalDateTime;

public final class AppUtils {
    public static boolean isPad() {
        return !Host.options().phone;
    }

    public static String getCurrentTime() {
        received();
        return LocalDateTime.now().toString();
    }
}
