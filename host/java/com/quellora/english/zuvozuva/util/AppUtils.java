package com.quellora.english.zuvozuva.util;

import com.morvik.desktop.Host;

public final class AppUtils {
    public static boolean isPad() {
        return !Host.options().phone;
    }
}
