package com.quellora.english.zuvozuva.ui.base;

public final class BaseGameActivity { public static native void addSearchPath(String folder); }
