package com.morvik.desktop;

import com.morvik.desktop.Content.Shape;
import java.util.LinkedHashMap;
import java.util.Map;

/** The entry that only development builds of the library have; DevelopmentExports.cpp lists its commands. */
final class Development {
    static native String command(String text);

    static Map<String, Content> screens() {
        Map<String, Content> screens = new LinkedHashMap<>();
        for (String line : command("screens").split("\n")) {
            String[] fields = line.split(" ");
            Runnable open = () -> command("open " + fields[0]);
            screens.put(fields[0], new Content(open, Shape.valueOf(fields[1]), Shape.valueOf(fields[2])));
        }
        return screens;
    }
}
