/*
 * Exercises the engine's reading of files and the caches above it: search paths and zip archives,
 * pictures, property lists and XML, user defaults, sheets, animations and particle definitions. A
 * test writes its input into the fixture's temporary folder, loads it by name through the engine,
 * and judges the outcome by the values returned, the names reported in missing, and counts of
 * living textures, reads and decodes. EngineTest supplies the folder, the virtual clock and the
 * scene, and EngineCaches adds a picture and a sheet under art. Several tests hook the reading of
 * files to count or alter it, and some must step or purge before a count means anything.
 */
#include <atomic>
#include <random>

#include "Fixture.h"
#include "Samples.h"
#include "engine/graphics/Renderer.h"
#include "support/Offscreen.h"

namespace engine {
namespace {

using testing::ElementsAre;
using EngineFiles = EngineTest;

// Declares one frame, a.png, cut from dot.png. The texture is named without a folder, and the
// cache tests have it only as art/dot.png, so it has to be found beside the sheet.
constexpr std::string_view kSheet = R"(<plist><dict><key>frames</key><dict><key>a.png</key><dict>
    <key>frame</key><string>{{1,2},{3,4}}</string><key>rotated</key><true/><key>sourceSize</key><string>{8,8}</string>
    </dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>dot.png</string></dict></dict></plist>)";

// Its picture is a PNG of one pixel, packed with zlib.
constexpr std::string_view kParticles = R"(<plist><dict><key>maxParticles</key><real>50</real>
    <key>duration</key><real>-1</real><key>particleLifespan</key><real>0.25</real><key>speed</key><real>1000</real>
    <key>startParticleSize</key><real>1000</real><key>textureFileName</key><string>inside.png</string>
    <key>textureImageData</key><string>
    eNrrDPBz5+WS4mJgYOD19HAJAtKMIMwBJBis6maHAikuTxfHkIo5yT/4GRgZGRk2WnwTAcl6uvq5rHNKaAIAcboNIg==
    </string></dict></plist>)";

// Bone b names c as its parent although c comes later in the list, so a reader can't count on
// parents coming first. The skin refers to a.png, the frame that sheet.plist brings in.
constexpr std::string_view kExport = R"({"config_file_path": ["sheet.plist"], "armature_data": [{"name": "a",
    "bone_data": [{"name": "b", "parent": "c", "display_data": [{"name": "a.png", "skin_data": [{"x": 1000}]}]},
    {"name": "c"}]}], "animation_data": [{"name": "a", "mov_data": [{"name": "m", "dr": 1000, "sc": 100.0,
    "mov_bone_data": [{"name": "b", "frame_data": [{"fi": 0, "dI": 0, "twE": 1}, {"fi": 1000, "cX": 2.0}]}]}]}]})";

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Flattens the parser's callbacks into one string that a test can compare. End tags lose their
// name, so <c/> shows as <c></>, which proves that it gave both a start and an end.
struct Transcript : XmlHandler {
    void startElement(std::string_view name) override { all += fmt::format("<{}>", name); }
    void endElement(std::string_view) override { all += "</>"; }
    void text(std::string_view text) override { all += text; }

    std::string all;
};

TEST_F(EngineFiles, SearchPathsAreTriedInOrderAndMayLieInAZip) {
    write("app.zip",
          sample::zipOf({{"assets/a.txt", "zipped"}, {"assets/b.txt", "zipped"}, {"assets/empty", ""}}));
    write("first/b.txt", "loose");
    // The order matters: the resource folder itself, then first, then the folder assets inside the
    // archive. Only the archive has a.txt, while b.txt is in both, so b.txt shows that the earlier
    // path wins.
    for (const std::string& path : {std::string(), std::string("first"), folder + "app.zip#/assets"})
        files::addSearchPath(path);
    EXPECT_EQ(files::readText("a.txt"), "zipped");
    EXPECT_EQ(files::readText(files::fullPath("a.txt")), "zipped");
    EXPECT_EQ(files::readText("b.txt"), "loose");
    // An empty entry reads as an empty text, which differs from a file that isn't there and gives
    // no value.
    EXPECT_EQ(files::readText("empty"), "");

    // The failed read is reported but must not be remembered, since the same name is read with
    // success once the file exists.
    EXPECT_FALSE(files::read("late.txt"));
    write("first/late.txt", "here");
    EXPECT_EQ(files::readText("late.txt"), "here");

    // The hook may change the content and may refuse it. Here it cuts "zipped" to "zip" for a.txt,
    // and its false for b.txt makes that read fail and be reported like an absent file.
    files::setDecodeHook([](const std::string& path, Bytes& content) {
        content.resize(3);
        return path.ends_with("a.txt");
    });
    EXPECT_EQ(files::readText("a.txt"), "zip");
    EXPECT_FALSE(files::read("b.txt"));
    EXPECT_THAT(missing, ElementsAre("late.txt", "b.txt"));
}

// An archive in the 64-bit form, as large archives are made, and as zip makes any with -fz.
TEST_F(EngineFiles, AZip64ArchiveIsSearchedToo) {
    write("loose/assets/a.txt", "from a zip64 archive");
    // The command changes into the folder loose first, so that the entry is stored as
    // assets/a.txt, and writes the archive one level up. It needs a zip program on the machine
    // that runs the tests.
    const std::string zip = fmt::format("cd '{}loose' && zip -q -fz ../app64.zip assets/a.txt", folder);
    ASSERT_EQ(std::system(zip.c_str()), 0);
    files::addSearchPath(folder + "app64.zip#/assets");
    EXPECT_EQ(files::readText("a.txt"), "from a zip64 archive");
}

TEST_F(EngineFiles, PicturesAreToldByContentAndPremultiplied) {
    Image image = plainImage(16, 24, {200, 100, 0, 128});
    // A white first row over a plain rest makes top and bottom differ, so a picture read upside
    // down fails the checks of rows 0 and 23.
    for (int x = 0; x < 16; ++x) image.setPixel(x, 0, kWhite);
    for (const Bytes& file :
         {sample::png(image), sample::ccz(sample::pvr(image, 2)), sample::ccz(sample::pvr(image, 3))}) {
        // The name says JPEG for all three contents, so a loader that went by the extension would
        // fail.
        write("picture.jpg", file);
        const Image read = Image::load("picture.jpg").value();
        EXPECT_EQ(Size(read.width, read.height), Size(16, 24));
        EXPECT_EQ(read.pixel(15, 0), kWhite);
        // Loading multiplies the colour by its alpha: 200 * 128 / 255 is about 100, and 100 * 128
        // / 255 about 50.
        EXPECT_EQ(read.pixel(15, 23), Colour(100, 50, 0, 128));
    }
    // JPEG stores no alpha, so the pixel comes back opaque and its red stays near 200 instead of
    // being halved. The compression is lossy, hence the tolerance, and row 20 is well away from
    // the white first row, which could bleed into its neighbours.
    const Colour opaque = Image::decode(sample::jpeg(image)).value().pixel(8, 20);
    EXPECT_NEAR(opaque.red, 200, 4);
    EXPECT_EQ(opaque.alpha, 255);
}

// Packs are read without libpng, which still reads what that reading leaves to it: both give its pixels.
TEST_F(EngineFiles, PngsOfEveryColourTypeAndFilterGiveTheirPixels) {
    // Part transparent, fully transparent and opaque colours are mixed. White occurs with alpha
    // 255 and with alpha 0, so a palette has to tell entries apart by alpha as well.
    constexpr Colour kColours[] = {
        {200, 100, 0, 128}, kWhite,         {10, 250, 90, 255}, {90, 40, 250, 37}, {255, 255, 255, 0},
        {120, 0, 60, 200},  {3, 7, 11, 255}};
    // Neither side is a multiple of 8, so interlaced passes end in incomplete blocks.
    Image image(19, 13);
    for (int y = 0; y < image.height; ++y) {
        // The squares keep neighbours from following a plain gradient, and 3 * y shifts each row,
        // so all seven colours occur. At x = 2, y = 1 the index is (4 + 3) % 7 = 0.
        for (int x = 0; x < image.width; ++x) image.setPixel(x, y, kColours[(x * x + 3 * y) % 7]);
    }
    // The RGB form can't store alpha, so its case is compared with a copy in which every fourth
    // byte, the alpha, is 255.
    Image opaque = image;
    for (size_t at = 3; at < opaque.rgba.size(); at += 4) opaque.rgba[at] = 255;
    using Form = sample::PngForm;
    const struct {
        Form form;
        const Image& source;
    } cases[] = {
        {{Form::Rgba, Form::None}, image},        {{Form::Rgba, Form::Sub}, image},
        {{Form::Rgba, Form::Up}, image},          {{Form::Rgba, Form::Average}, image},
        {{Form::Rgba, Form::Paeth}, image},       {{Form::Rgb, Form::Paeth}, opaque},
        {{Form::Palette, Form::Average}, image},  {{Form::Rgba, Form::Sub, true}, image},
        {{Form::Palette, Form::Up, true}, image},
    };
    for (const auto& [form, source] : cases) {
        SCOPED_TRACE(testing::Message() << "colours " << form.colours << ", filter " << form.filter
                                        << (form.interlaced ? ", interlaced" : ""));
        const Image read = Image::decode(sample::png(source, form)).value();
        ASSERT_EQ(Size(read.width, read.height), Size(source.width, source.height));
        for (int y = 0; y < source.height; ++y) {
            for (int x = 0; x < source.width; ++x)
                ASSERT_EQ(read.pixel(x, y), source.pixel(x, y).premultiplied()) << x << ", " << y;
        }
    }
}

TEST_F(EngineFiles, PropertyListsKeepTheirOrderAndReadLeniently) {
    // The keys are deliberately not in alphabetical order, to show that the order of the document
    // is kept. The texts carry stray spaces, a unit and an entity for the lenient conversions
    // below.
    const Value value = Value::parse(R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <key>z</key><string> 12.5px</string><key>on</key><true/><key>word</key><string>苹果 &amp; pear</string>
        <key>list</key><array><string>{ -1.5, 2 }</string><string>{{1,2},{3,4}}</string><string/></array></dict></plist>)");
    EXPECT_THAT(value.keys(), ElementsAre("z", "on", "word", "list"));
    EXPECT_EQ(value["z"].toFloat(), 12.5f);
    EXPECT_EQ(value["on"].toInt(), 1);
    EXPECT_EQ(value["word"].text(), "苹果 & pear");
    // Text that doesn't begin with a number converts to 0 and raises no error.
    EXPECT_EQ(value["word"].toInt(), 0);
    EXPECT_EQ(value["list"].size(), 3);
    EXPECT_EQ(value["list"].at(0).toPoint(), Vec2(-1.5, 2));
    EXPECT_EQ(value["list"].at(1).toRect(), Rect(1, 2, 3, 4));
    // Looking up an absent key gives an empty value that can itself be asked for keys and items,
    // so callers may chain lookups without a check at each level.
    EXPECT_FALSE(value["absent"]["deeper"].at(3));

    write("other.xml", "<a><!-- no --><b>x</b><c/></a>");
    Transcript transcript;
    EXPECT_TRUE(readXml("other.xml", transcript));
    EXPECT_EQ(transcript.all, "<a><b>x</><c></></>");
}

TEST_F(EngineFiles, UserDefaultsSurviveEachOtherAndADamagedFile) {
    // The stored file breaks off inside a tag. Reading must then fall back to the caller's
    // default, and later writes must still work.
    write("UserDefaults.plist", "<plist><di");
    EXPECT_EQ(userDefaults::integer("n", 7), 7);
    userDefaults::setInteger("n", -3);
    // The angle bracket and ampersand would break the XML if they weren't escaped, and the
    // trailing space would go if texts were trimmed.
    userDefaults::setText("t", "<小> & ");
    userDefaults::setText("empty", "");
    EXPECT_EQ(userDefaults::integer("n", 7), -3);
    EXPECT_EQ(userDefaults::text("t"), "<小> & ");
    // A stored empty text counts as present, so the fallback isn't used.
    EXPECT_EQ(userDefaults::text("empty", "fallback"), "");
}

// A flipped bit may leave a valid file, so the rule is: it loads, or it is reported. The sanitizers do the
// rest.
TEST_F(EngineFiles, DamagedFilesOfEveryFormatAreReportedAndDoNoHarm) {
    const Image image = plainImage(8, 8, kRed);
    // These two stay whole throughout: the sheet under test refers to dot.png, and the armature
    // refers to sheet.plist. Only the file named "file" is damaged.
    write("dot.png", sample::png(image));
    write("sheet.plist", kSheet);
    audio::restart(audio::Output::Loopback);

    const auto picture = [] { return bool(Texture::load("file")); };
    // Music goes on playing after its file is unloaded, so the answer still tells whether it
    // started.
    const auto sound = [] {
        audio::playMusic("file");
        audio::unload("file");
        return audio::isMusicPlaying();
    };
    // Steps and records the node, so that values which survived the damage also go through
    // updating and drawing, not just through parsing.
    const auto show = [&](Ref<Node> node) {
        scene().add(node);
        step(3);
        director().record();
        node->removeFromParent();
    };
    // The caches are emptied after each try because every try uses the same file name. The verdict
    // comes from the parser: a flip may leave a well-formed list with no usable frame, and that
    // still counts as loaded.
    const auto sheet = [&] {
        frameCache().loadSheet("file");
        if (frameCache().contains("a.png")) show(Sprite::fromFrame("a.png"));
        frameCache().removeAll();
        return bool(Value::parse(*files::readText("file")));
    };
    const auto particles = [&] {
        show(make<Particles>("file"));
        return bool(Value::parse(*files::readText("file")));
    };
    const auto armature = [&] {
        armatureCache().load("file");
        const auto figure = make<Armature>("a");
        figure->play(0);
        show(figure);
        armatureCache().remove("file");
        return figure->movement() != "0";
    };
    const auto xml = [] {
        Transcript transcript;
        return readXml("file", transcript);
    };
    // An entry is given whole or not at all, so damage that changes its text has to show as no
    // value and never as altered text.
    const auto zipped = [&] {
        const auto text = files::readText(folder + "file#/a");
        EXPECT_THAT(text, testing::AnyOf(std::nullopt, testing::Optional(kSheet)));
        return text.has_value();
    };
    const struct {
        const char* format;
        Bytes whole;
        std::function<bool()> loads;
        // Shorter cuts than this must fail; from here on a cut may load or be reported. A file of
        // 100 bytes must fail for cuts at 0 to 87, and may go either way from 88 to 99. The
        // default reads whole, so whole must be declared before it.
        size_t failsBelow = whole.size() - 12;  // a clip that is cut after its start plays as far as it goes
    } cases[] = {
        {"PNG", sample::png(image), picture},
        {"JPEG", sample::jpeg(image), picture},
        {"PVR 2", sample::pvr(image, 2), picture},
        {"PVR 3", sample::pvr(image, 3), picture},
        {"CCZ", sample::ccz(sample::pvr(image, 2)), picture},
        {"WAV", sample::tone(sample::Sound::Wav, 0.01), sound, 44},
        {"MP3", sample::tone(sample::Sound::Mp3, 0.1), sound, 44},
        {"sheet", bytesOf(kSheet), sheet},
        {"particles", bytesOf(kParticles), particles},
        {"armature", bytesOf(kExport), armature},
        {"XML", bytesOf("<items><item>one</item><item>two</item></items>"), xml},
        {"zip", sample::zipOf({{"a", std::string(kSheet)}}), zipped},
    };
    // The generator has its default seed, so the same bits are flipped on each run and a failure
    // can be repeated.
    std::minstd_rand chance;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.format);
        // Reports of the previous try are cleared first, so that a silent failure can't pass on
        // the strength of an old report.
        const auto tryOut = [&](const Bytes& content) {
            write("file", content);
            missing.clear();
            return test.loads();
        };
        ASSERT_TRUE(tryOut(test.whole));
        ASSERT_THAT(missing, testing::IsEmpty());
        // Tries every position below 200 and every third one after that, to bound the time for
        // larger files. A file of 500 bytes gives 200 + 100 positions, each with one cut and one
        // flipped bit.
        for (size_t at = 0; at < test.whole.size(); at += at < 200 ? 1 : 3) {
            const bool loaded = tryOut(Bytes(test.whole.begin(), test.whole.begin() + at));
            ASSERT_TRUE(loaded ? at >= test.failsBelow : !missing.empty()) << "cut at " << at;
            Bytes flipped = test.whole;
            flipped[at] ^= 1 << chance() % 8;
            ASSERT_TRUE(tryOut(flipped) || !missing.empty()) << "flipped at " << at;
        }
    }
}

// Puts a sheet and its picture in a folder of their own. The base constructor has already made the
// temporary folder by the time these are written.
class EngineCaches : public EngineTest {
protected:
    EngineCaches() {
        write("art/dot.png", sample::png(plainImage(8, 8, kRed)));
        write("art/sheet.plist", kSheet);
    }
};

TEST_F(EngineCaches, SheetsAreNotCountedAndKeepTheirTextures) {
    const auto load = [] { frameCache().loadSheet("art/sheet.plist"); };
    // The sheet is loaded by its relative name and removed by its full path, so both must lead to
    // the same entry.
    const auto remove = [&] { frameCache().removeSheet(folder + "art/sheet.plist"); };
    write("data.plist", "<plist><dict><key>frames</key><string>3</string></dict></plist>");
    // The cases run in order, and each starts from what the one before left. A second load
    // followed by one removal leaves nothing, so loads aren't counted.
    const struct {
        const char* rule;
        std::function<void()> deed;
        bool held;
    } cases[] = {
        {"no sheet", [] { frameCache().loadSheet("data.plist"); }, false},
        {"loaded", load, true},
        {"twice in, once out", [&] { load(), remove(); }, false},
        {"absent", remove, false},
        {"loaded again", load, true},
        {"unused", [] { frameCache().removeUnused(); }, false},
    };
    for (const auto& [rule, deed, held] : cases) {
        deed();
        // Textures that nothing holds any more are let go here, so the census below must come
        // after it.
        director().purge();
        EXPECT_EQ(frameCache().contains("a.png"), held) << rule;
        // The flag doubles as the expected count: one texture while the sheet is in, none
        // otherwise.
        EXPECT_EQ(Texture::census().count, held) << rule;
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_EQ(Sprite::fromFrame("a.png")->size(), Size());
    // Counting down from 10 to 9 is allowed, and frames that can't be found still take their
    // places in the list.
    EXPECT_TRUE(framesNumbered("cat_{:04}.png", 10, 9).size() == 2);
    EXPECT_THAT(missing, ElementsAre("a.png", "cat_0010.png", "cat_0009.png"));
}

TEST_F(EngineCaches, SheetsLoadedTogetherAreReadOffTheEnginesThreadAndTakenInInOrder) {
    write("art/blue.png", sample::png(plainImage(4, 4, kBlue)));
    std::string blueSheet(kSheet);
    // Both sheets now define a.png, but with pictures of different sizes, 8 x 8 and 4 x 4, so the
    // size tells which sheet won.
    blueSheet.replace(blueSheet.find("dot.png"), 7, "blue.png");
    write("art/blue.plist", blueSheet);
    const int decoded = Image::decodedOnThisThread();
    frameCache().loadSheet("art/sheet.plist");
    frameCache().loadSheet("art/blue.plist");
    EXPECT_EQ(frameCache().get("a.png")->texture()->size(), Size(4, 4))
        << "the sheet loaded last has the name";
    // Asking for the frame above needed the picture, yet no decode was counted on this thread.
    EXPECT_EQ(Image::decodedOnThisThread(), decoded);

    frameCache().removeAll();
    director().purge();
    frameCache().loadSheet("art/sheet.plist");
    step();
    EXPECT_EQ(Texture::census().count, 1) << "taken in at the end of the step, unasked";
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(EngineCaches, ASheetWhoseFramesAreAllItsOwnIsNotReadAgain) {
    write("art/other.plist", kSheet);
    int reads = 0;
    // The comma expression adds 1 for a property list and then returns true, so the content is
    // accepted whatever the path.
    files::setDecodeHook(
        [&](const std::string& path, Bytes&) { return reads += path.ends_with(".plist"), true; });
    const struct {
        const char* rule;
        std::function<void()> deed;
        int reads;
    } cases[] = {
        {"first", [] {}, 1},
        {"again", [] {}, 0},
        {"on another texture", [] { frameCache().loadSheet("art/sheet.plist", "art/dot.png"); }, 1},
        {"a name taken by another sheet", [] { frameCache().loadSheet("art/other.plist"); }, 1},
        {"its frames gone unused", [] { frameCache().removeUnused(); }, 1},
        {"removed", [&] { frameCache().removeSheet(folder + "art/sheet.plist"); }, 1},
        {"all removed", [] { frameCache().removeAll(); }, 1},
    };
    for (const auto& [rule, deed, expected] : cases) {
        deed();
        // Reset after the deed, which may itself read lists, so that only the load below is
        // counted.
        reads = 0;
        frameCache().loadSheet("art/sheet.plist");
        EXPECT_EQ(reads, expected) << rule;
        EXPECT_TRUE(frameCache().contains("a.png")) << rule;
    }
    // The hook refers to a local variable, so it has to go before the test returns; the fixture
    // would clear it only after that variable is gone.
    files::setDecodeHook({});
}

TEST_F(EngineCaches, MayAllBeEmptiedUnderARunningAnimation) {
    frameCache().loadSheet("art/sheet.plist");
    animationCache().add(
        "run", make<Animation>(Frames{Frame::fromFile("art/dot.png"), frameCache().get("a.png")}, 0.1f));
    const auto sprite = scene().add(make<Sprite>());
    // Both actions start together, so the caches are emptied while the animation is still running.
    // It must hold its own frames and their texture to reach the second frame and be drawn.
    sprite->run(spawn(animate(animationCache().get("run")), call([] {
                          animationCache().removeAll();
                          frameCache().removeAll();
                          textureCache().removeAll();
                      })));
    step(20);
    EXPECT_EQ(sprite->frameName(), "a.png");
    EXPECT_EQ(director().record().batches().at(0).material.texture->size(), Size(8, 8));
}

TEST_F(EngineCaches, APreparedPictureIsReadOnceAndKeptUntilItIsLetGo) {
    // Atomic because the hook runs on the reading thread while the test looks at the count here.
    std::atomic<int> reads = 0;
    files::setDecodeHook(
        [&](const std::string& path, Bytes&) { return reads += path.ends_with("dot.png"), true; });
    const int decoded = Image::decodedOnThisThread();
    textureCache().prepare("art/dot.png");
    textureCache().prepare("art/dot.png");
    frameCache().loadSheet("art/sheet.plist");
    Ref<Texture> shown = Sprite::fromFile("art/dot.png")->frame()->texture();
    EXPECT_EQ(shown, frameCache().get("a.png")->texture());
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(Image::decodedOnThisThread(), decoded) << "decoded on the reading thread";

    // This reference would keep the texture alive by itself, so it is dropped before testing what
    // the preparation alone keeps.
    shown = nullptr;
    frameCache().removeAll();
    director().purge();
    EXPECT_EQ(Texture::census().count, 1) << "kept while it is prepared";
    // One call undoes both preparations, so they aren't counted either.
    textureCache().letGo("art/dot.png");
    director().purge();
    EXPECT_EQ(Texture::census().count, 0);
    files::setDecodeHook({});
}

TEST_F(EngineCaches, WhatASceneReadsAheadIsOnTheGpuBeforeItsFirstFrameAndDrawsNothingLate) {
    test::useOffscreenSurface(kWidth, kHeight);
    write("art/later.png", sample::png(plainImage(4, 4, kBlue)));
    const auto incoming = make<Scene>();
    textureCache().prepare("art/later.png");
    // The sprite is hidden, so its texture can reach the GPU only if uploading covers textures
    // that nothing draws yet.
    incoming->add(plainSprite(2, 2, kGreen), {.hidden = true});
    director().runScene(incoming);
    step();
    EXPECT_EQ(Texture::census().count, 3) << "the picture read ahead, the hidden sprite's and a glyph page";
    const int uploaded = renderer().picturesUploaded();
    renderer().upload(director().record());
    EXPECT_EQ(renderer().picturesUploaded(), uploaded + 3) << "each, shown or not";

    const int decoded = Image::decodedOnThisThread(), waited = textureCache().picturesWaitedFor();
    scene().add(Sprite::fromFile("art/later.png"));
    scene().add(make<Label>("late", TextStyle{.size = 12}));
    renderer().upload(director().record());
    // The sum covers both ways of being late: decoding on this thread, and waiting for the reading
    // thread.
    EXPECT_EQ(Image::decodedOnThisThread() + textureCache().picturesWaitedFor(), decoded + waited);
    EXPECT_EQ(renderer().picturesUploaded(), uploaded + 3) << "the text went on the page made ahead";
    textureCache().letGo("art/later.png");
}

TEST_F(EngineCaches, AParticleDefinitionReadAheadIsReadOnceWithItsPictureUntilItIsLetGo) {
    write("art/spark.plist",
          "<plist><dict><key>textureFileName</key><string>dot.png</string>"
          "<key>maxParticles</key><real>3</real></dict></plist>");
    std::atomic<int> reads = 0;
    // Counts reads of any file, so the definition and its picture make two.
    files::setDecodeHook([&](const std::string&, Bytes&) { return ++reads, true; });
    Particles::prepare("art/spark.plist");
    Particles::prepare("art/spark.plist");
    step();
    const int decoded = Image::decodedOnThisThread(), waited = textureCache().picturesWaitedFor();
    for (int i = 0; i < 3; ++i) scene().add(Particles::once("art/spark.plist"));
    EXPECT_EQ(reads, 2) << "the definition and its picture, once";
    EXPECT_EQ(Image::decodedOnThisThread() + textureCache().picturesWaitedFor(), decoded + waited);

    // One call again undoes two preparations. The particle nodes must go too before the census can
    // reach 0, as they use the picture.
    Particles::letGo("art/spark.plist");
    scene().removeAllChildren();
    step();
    director().purge();
    EXPECT_EQ(Texture::census().count, 0) << "its picture went with it";
    scene().add(Particles::once("art/spark.plist"));
    EXPECT_EQ(reads, 4) << "read again once let go";
    files::setDecodeHook({});
}

TEST_F(EngineCaches, BackgroundLoadsCallBackLaterAndNeverIntoADeadNode) {
    const auto request = [&](Node& node, const std::string& file, const std::string& name) {
        // The name is captured by copy, because the callback runs in a later step, when the
        // caller's string is gone.
        node.loadInBackground(file,
                              [=, this](Ref<Texture> texture) { note(name + (texture ? "" : ":null")); });
    };
    request(scene(), "art/dot.png", "fresh");
    // The node is a temporary that dies at the end of this statement, before its load can call
    // back.
    request(*make<Node>(), "art/dot.png", "dead");
    request(scene(), "absent.png", "absent");
    step();
    request(scene(), "art/dot.png", "cached");
    // The mark is noted before the step, so "cached" after it shows that even a texture already at
    // hand isn't delivered at once.
    note("|");
    step();
    EXPECT_EQ(trace, "fresh absent:null | cached");
    // Left unfinished on purpose, so that the engine is ended with a load outstanding.
    request(scene(), "art/sheet.plist", "under way at the end");
}

}  // namespace
}  // namespace engine
