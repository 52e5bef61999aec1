package com.quellora.english.zuvozuva.preference;

public final class SystemSettingHelper { public static native String getNativeKey(); }
