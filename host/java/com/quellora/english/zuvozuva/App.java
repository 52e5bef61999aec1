package com.quellora.english.zuvozuva;

public final class App { public static native void finishedTheGameEngine(); }
