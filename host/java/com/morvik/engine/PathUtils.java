package com.morvik.engine;

/** Where the engine reads and writes. */
public final class PathUtils {
    public static native void setResourceRoot(String folder);
    public static native void setWritablePath(String folder);
    public static native String getZipFilePath(String spec, String folder);
}
