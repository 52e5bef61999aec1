package com.morvik.desktop;

import java.nio.file.Files;
import java.nio.file.Path;

/** The command line. */
public final class Options {
    static final String USAGE = """
        usage: ./run play [WHAT] [OPTION...]

        WHAT is one of these; without it, course 1 1 2 is played.
          course LEVEL UNIT KIND  a course step and those after it. LEVEL 1-6; UNIT 1-5, or 6 for the review;
                                  KIND 2 word cards, 3 unit game, 4 song, 5 listening, 6 spelling,
                                  7 sentences, 8 say words, 9 say sentences, 10 test
          word-duel ISSUE MODE    the word duel, MODE 1 or 2
          spoken-duel ISSUE       the spoken duel
          spoken-duel-device ISSUE  the spoken duel, by its entry for the device edition
          reading ISSUE           the reading entry, which opens the spoken duel too
          park                    the game park
          screen NAME             one of the screens listed below

          --phone                 be a phone (1136x640), not a tablet (1024x768); either is turned to suit
          --size WxH              the window's size, as given
          --resources DIR         a resource pack to use in place of the sample pack
          --score N               what every spoken take scores, 0-100 (90)
          --network N             the park's network: 0 none, 1 mobile data, 2 wireless (2)
          --seed N                repeat the same random choices
          --log                   print the library's debug log
          --script FILE           play without a display, in virtual time

        The mouse is a finger and Escape is the back key. The lines of a script are
          wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS | back | shot FILE.png | # a comment
          press X Y | move X Y | release | cancel   (a finger held across lines; a frame each)
        where X and Y are fractions of the window from its lower left.
        """;

    private static final Size TABLET = new Size(1024, 768);
    private static final Size PHONE = new Size(1136, 640);

    public boolean phone;
    public int score = 90;
    public int network = 2;
    public Path resources = Folders.PACK.resolve("resources");
    Content content;
    Integer seed;
    boolean log;
    Script script;
    private Size size;

    Options(String... arguments) {
        Words words = new Words(arguments);
        while (words.hasNext()) {
            String word = words.next("an argument");
            switch (word) {
                case "--phone" -> phone = true;
                case "--size" -> size = Size.parse(words.next("the WxH of --size"));
                case "--resources" -> resources = Path.of(words.next("the DIR of --resources"));
                case "--score" -> score = words.integer("the N of --score", 0, 100);
                case "--network" -> network = words.integer("the N of --network", 0, 2);
                case "--seed" -> seed = words.integer("the N of --seed", 0, Integer.MAX_VALUE);
                case "--log" -> log = true;
                case "--script" -> script = Script.read(Path.of(words.next("the FILE of --script")));
                default -> {
                    if (content != null) throw new Refusal("'" + word + "' is out of place; try --help");
                    content = Content.parse(word, words);
                }
            }
        }
        if (content == null) content = Content.WORD_CARDS;
        if (shape() == Content.Shape.NONE)
            throw new Refusal("that screen is played only " + (phone ? "without" : "with") + " --phone");
        resources = resources.toAbsolutePath().normalize();
        if (!Files.isDirectory(resources.resolve("res")))
            throw new Refusal(resources + " is not a resource folder: it has no folder 'res'");
    }

    boolean scripted() {
        return script != null;
    }

    Size size() {
        if (size != null) return size;
        Size device = phone ? PHONE : TABLET;
        return shape() == Content.Shape.PORTRAIT ? device.turned() : device;
    }

    private Content.Shape shape() {
        return phone ? content.onPhone() : content.onTablet();
    }
}
