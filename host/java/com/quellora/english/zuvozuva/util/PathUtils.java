package com.quellora.english.zuvozuva.util;

import static com.morvik.desktop.Host.received;

import com.morvik.desktop.Folders;

public final class PathUtils {
    public static String getStoryTempPath() {
        received();
        return Folders.stories() + "/";
    }

    /** There are no family photos here, so the games draw their own heads. */
    public static String getPhotoPath() {
        received();
        return Folders.writable() + "/";
    }
}
