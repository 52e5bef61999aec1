package com.quellora.english.zuvozuva.util;

/** Lacks the method that the library calls as it launches. */
public final class PathUtils {}
