package com.morvik.desktop;

/** In pixels. */
record Size(int width, int height) {
    private static final int SMALLEST = 64;
    private static final int LARGEST = 4096;

    static Size parse(String text) {
        Words sides = new Words(text.split("x", 2));
        return new Size(sides.integer("the W of --size WxH", SMALLEST, LARGEST),
            sides.integer("the H of --size WxH", SMALLEST, LARGEST));
    }

    Size turned() {
        return new Size(height, width);
    }
}
