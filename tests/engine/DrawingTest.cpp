// Pixels read back from the surface.
#include <GLES2/gl2.h>

#include "Fixture.h"
#include "engine/graphics/Renderer.h"
#include "support/Offscreen.h"

namespace engine {
namespace {

// Reads back real pixels, so a surface must exist before a test draws. Drawing does not advance
// time: tests that need actions, particles or poses to move call step themselves.
class EngineDrawing : public EngineTest {
protected:
    EngineDrawing() { test::useOffscreenSurface(kWidth, kHeight); }

    Image picture() {
        director().draw();
        return renderer().readSurface({kWidth, kHeight});
    }
    // One letter for the colour at each point of the window: . is black, and capitals are at full strength.
    std::string look(std::initializer_list<Vec2> points) {
        // The small letters are results of blending: r is red at half strength over black, y is
        // the grey that pure red turns into, and p is red and blue mixed half and half.
        const std::pair<Colour, char> palette[] = {
            {kBlack, '.'}, {kWhite, 'W'},      {kRed, 'R'},         {kGreen, 'G'},
            {kBlue, 'B'},  {{128, 0, 0}, 'r'}, {{76, 76, 76}, 'y'}, {{128, 0, 127}, 'p'}};
        const Image image = picture();
        std::string letters;
        for (Vec2 point : points) {
            // Points count upwards from the bottom left corner but the picture's rows count down
            // from the top, so height 10 is read from row kHeight - 11.
            const Colour seen = image.pixel(point.x, kHeight - 1 - point.y);
            const auto match = std::ranges::find_if(palette, [&](const auto& entry) {
                const Colour known = entry.first;
                // The three differences are added up and must stay below 16, which forgives
                // rounding in blending but still keeps the palette's colours apart. Alpha is not
                // compared.
                return std::abs(known.red - seen.red) + std::abs(known.green - seen.green) +
                           std::abs(known.blue - seen.blue) <
                       16;
            });
            // A colour outside the palette is printed in full, so the failed comparison shows what
            // was really seen.
            letters +=
                match == std::end(palette) ? testing::PrintToString(seen) : std::string(1, match->second);
        }
        return letters;
    }
    // 20 x 40: red and green above, blue and white below.
    void writeQuarters(const std::string& name) {
        // Four different quarters show any turn or mirroring. Rows count from the top here, so the
        // first 20 are the upper half.
        Image image(20, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 20; ++x)
                image.setPixel(x, y, y < 20 ? (x < 10 ? kRed : kGreen) : x < 10 ? kBlue : kWhite);
        }
        image.savePng(folder + name);
    }
    // Puts the same picture under one frame, f.png, whose entries the caller writes in the style
    // that the format number calls for. Each call overwrites the previous sheet.
    void writeSheet(int format, const std::string& frame) {
        writeQuarters("sheet.png");
        write("sheet.plist",
              fmt::format(
                  "<plist><dict><key>frames</key><dict><key>f.png</key><dict>{}</dict></dict>"
                  "<key>metadata</key><dict><key>format</key><integer>{}</integer></dict></dict></plist>",
                  frame, format));
    }
};

// Writes every value as a string, numbers too, and escapes nothing. An entry that needs another
// element, such as a true, has to be appended by the caller.
std::string entries(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::string xml;
    for (const auto& [key, value] : pairs) xml += fmt::format("<key>{}</key><string>{}</string>", key, value);
    return xml;
}

TEST_F(EngineDrawing, SpritesShowTheirPicture) {
    writeQuarters("q.png");
    const struct {
        const char* rule;
        void (*arrange)(Sprite&);
        const char* seen;
    } cases[] = {
        {"upright", [](Sprite&) {}, "RGBW"},
        {"clockwise", [](Sprite& s) { s.setRotation(90); }, "BRWG"},
        {"flipped", [](Sprite& s) { s.setFlippedX(true); }, "GRWB"},
        {"turned over", [](Sprite& s) { s.setTurnOver(180); }, "GRWB"},
        {"tinted and faded", [](Sprite& s) { s.setTint(kRed), s.setOpacity(128); }, "r..r"},
        {"grey", [](Sprite& s) { s.setTint(kRed), s.setGrey(true); }, "y..y"},
        {"a rectangle that overshoots",
         [](Sprite& s) {
             // The rectangle spans rows 20 to 60 of a picture that has 40. Blue and white
             // therefore move to the upper half, and the part past the edge stays empty instead of
             // repeating the last row.
             s.setTextureRect({0, 20, 20, 40});
         },
         "BW.."},
        {"an empty rectangle", [](Sprite& s) { s.setTextureRect({}); }, "...."},
        {"a child behind", [](Sprite& s) { s.add(plainSprite(99, 99, kRed), {.z = -1}); }, "RGBW"},
        {"opacity is its own", [](Sprite& s) { s.add(plainSprite(99, 99, kRed)), s.setOpacity(0); }, "RRRR"},
        {"unless it cascades",
         [](Sprite& s) {
             // The parent here is the scene. Its 128 must reach the red grandchild through the
             // sprite, while the sprite's own 0, which does not cascade, must not: the result is
             // red at half strength.
             s.parent()->setCascadesOpacity(true), s.parent()->setOpacity(128), s.setOpacity(0);
             s.add(plainSprite(99, 99, kRed));
         },
         "rrrr"},
    };
    for (const auto& [rule, arrange, seen] : cases) {
        newScene();
        arrange(*scene().add(Sprite::fromFile("q.png"), {.at = {50, 50}}));
        // The points lie 5 from the centre in the order upper left, upper right, lower left, lower
        // right. Turned clockwise by 90 degrees, the upper left shows what was at the lower left,
        // so RGBW becomes BRWG.
        EXPECT_EQ(look({{45, 55}, {55, 55}, {45, 45}, {55, 45}}), seen) << rule;
    }
}

// The centre follows from half of 60 plus the offset: 30 + 10 and 30 - 5. Turned frames are given
// as 40 x 20, their size when shown, although they take up 20 x 40 in the sheet.
TEST_F(EngineDrawing, TurnedAndTrimmedFramesOutliveTheirSheet) {
    // Each puts the trimmed picture's centre at (40, 25) in an untrimmed one of 60 x 60.
    const struct {
        int format;
        std::string frame;
        const char* seen;
    } cases[] = {
        {0,
         entries({{"x", "0"},
                  {"y", "0"},
                  {"width", "20"},
                  {"height", "40"},
                  {"offsetX", "10"},
                  {"offsetY", "-5"},
                  {"originalWidth", "60"},
                  {"originalHeight", "60"}}),
         "RGBW.R"},
        {1, entries({{"frame", "{{0,0},{20,40}}"}, {"offset", "{10,-5}"}, {"sourceSize", "{60,60}"}}),
         "RGBW.R"},
        {2,
         entries({{"frame", "{{0,0},{40,20}}"}, {"offset", "{10,-5}"}, {"sourceSize", "{60,60}"}}) +
             "<key>rotated</key><true/>",
         "GWRBG."},
        {3,
         entries({{"textureRect", "{{0, 0}, {40, 20}}"},
                  {"spriteSize", "{40, 20}"},
                  {"spriteOffset", "{10, -5}"},
                  {"spriteSourceSize", "{60, 60}"},
                  {"textureRotated", "true"}}),
         "GWRBG."},
    };
    for (const auto& [format, frame, seen] : cases) {
        newScene();
        writeSheet(format, frame);
        frameCache().loadSheet("sheet.plist");
        // With the anchor in the corner, the untrimmed box starts at the window's origin and the
        // points can be given in its coordinates.
        const auto sprite = scene().add(Sprite::fromFrame("f.png"), {.anchor = {0, 0}});
        // Both caches are emptied before the first draw, so the sprite must itself keep alive the
        // frame and texture it shows.
        frameCache().removeSheet("sheet.plist");
        textureCache().removeAll();
        EXPECT_EQ(sprite->size(), Size(60, 60));
        // The first four points surround the centre. The fifth is 18 to its left, which only the
        // turned picture covers, and the last is 17 above it, which only the upright one covers.
        EXPECT_EQ(look({{37, 28}, {43, 28}, {37, 22}, {43, 22}, {22, 28}, {37, 42}}), seen) << format;
    }
}

TEST_F(EngineDrawing, OneTextureIsOneBatchAcrossTheTreeUpToTheIndexLimit) {
    const Ref<Frame> frame = plainSprite(2, 2, kRed)->frame();
    // Parent and child make 20,000 sprites, or 80,000 corners at four each. A 16-bit index reaches
    // 65,536, so one texture needs two batches here and no more.
    for (int i = 0; i < 10'000; ++i) scene().add(make<Sprite>(frame))->add(make<Sprite>(frame));
    // The last pair falls in the second batch, so seeing it at its place proves that indices start
    // correctly again after the split.
    scene().children().back()->setPosition({50, 50});
    EXPECT_EQ(director().record().batches().size(), 2u);
    EXPECT_EQ(look({{50, 50}, {55, 55}}), "R.");
}

TEST_F(EngineDrawing, ARenderTextureKeepsWhatIsDrawnAndErased) {
    scene().add(make<ColourLayer>(kBlue));
    // Centred at (40, 40) with a size of 80 x 80, the canvas has its corner at the window's, so
    // one pair of coordinates serves for both.
    auto canvas = scene().add(make<RenderTexture>(Size{80, 80}), {.at = {40, 40}});
    EXPECT_EQ(canvas->pixel(5, 5), kClear);
    canvas->clear(kRed);
    const auto rubber = plainSprite(20, 20, kWhite);
    rubber->setBlend(kErasingBlend);
    // The same node is drawn at two places, so each draw must use the position of that moment.
    for (Vec2 point : {Vec2{10, 10}, {50, 10}}) {
        rubber->setPosition(point);
        canvas->draw(*rubber);
    }
    EXPECT_EQ(canvas->pixel(10, 10), kClear);
    EXPECT_EQ(canvas->pixel(10, 70), kRed);
    // The erased spots are holes, not white or black, and let the blue layer behind show through.
    EXPECT_EQ(look({{10, 10}, {30, 10}, {50, 10}, {10, 70}}), "BRBR");
    EXPECT_EQ(pixelOf(scene(), {30, 10}), kRed);

    scene().add(Sprite::fromTexture(canvas->texture()), {.at = {40, 40}});
    // Gives up the test's own reference along with the parent's, so the texture has only the
    // sprite to keep it.
    std::exchange(canvas, nullptr)->removeFromParent();
    step();
    // Shown through a plain sprite the texture is upside down: the hole made at height 10 now
    // appears at 70, and red is where the hole was.
    EXPECT_EQ(look({{10, 10}, {10, 70}}), "RB");
}

// The sprites pile up from step to step, as the scene is not renewed. The third, red, joins the
// first batch because it does not touch the blue one between. The fifth lies over blue at the same
// place, so joining would put it underneath, and it needs a third batch.
TEST_F(EngineDrawing, ABatchJoinsAnEarlierOneOverWhatItDoesNotOverlap) {
    const Ref<Texture> red = make<Texture>(plainImage(10, 10, kRed)),
                       blue = make<Texture>(plainImage(10, 10, kBlue));
    const struct {
        const Ref<Texture>& texture;
        Vec2 at;
        size_t batches;
        const char* seen;
    } steps[] = {{red, {20, 20}, 1, "R.."},
                 {blue, {60, 20}, 2, "RB."},
                 {red, {100, 20}, 2, "RBR"},
                 {blue, {100, 20}, 2, "RBB"},
                 {red, {100, 20}, 3, "RBR"}};
    for (const auto& [texture, at, batches, seen] : steps) {
        scene().add(Sprite::fromTexture(texture), {.at = at});
        EXPECT_EQ(director().record().batches().size(), batches) << seen;
        // The count alone would not reveal a wrong stacking order, so the colour on top is checked
        // as well.
        EXPECT_EQ(look({{20, 20}, {60, 20}, {100, 20}}), seen);
    }

    const auto crowd = scene().add(make<Node>());
    // Alternating textures on one spot overlap all the way, so none can join an earlier batch of
    // its own colour. Recording this many must leave nothing behind that changes the later count.
    for (int i = 0; i < 5000; ++i) crowd->add(Sprite::fromTexture(i % 2 ? red : blue), {.at = {20, 80}});
    director().record();
    crowd->removeFromParent();
    step();
    EXPECT_EQ(director().record().batches().size(), 3) << "after a crowd";
    EXPECT_EQ(look({{20, 20}, {60, 20}, {100, 20}}), "RBR") << "after a crowd";
}

// The sprite is moved, tinted and then destroyed at the end of the block, all before the picture
// is read. The canvas must show it red at its first place, so it cannot depend on the living node.
TEST_F(EngineDrawing, ARenderTextureShowsATreeAsItWasWhenDrawn) {
    const auto canvas = scene().add(make<RenderTexture>(Size{80, 80}), {.at = {40, 40}});
    {
        const auto spot = plainSprite(20, 20, kRed);
        spot->setPosition({10, 10});
        canvas->draw(*spot);
        spot->setPosition({50, 10});
        spot->setTint(kBlue);
    }
    step();
    EXPECT_EQ(look({{10, 10}, {50, 10}}), "R.");
}

TEST_F(EngineDrawing, ClipsByRectangleAndStencil) {
    // The stencils cover x 0-40; the sprite is transparent from 20, and the polygon has a notch there.
    const auto half = [] {
        Image image = plainImage(40, 40, kWhite);
        // Clears columns 20 to 39 in all 40 rows, which is 800 pixels.
        for (int i = 0; i < 800; ++i) image.setPixel(20 + i % 20, i / 20, kClear);
        const auto sprite = Sprite::fromTexture(make<Texture>(image));
        sprite->setAnchor({});
        return sprite;
    };
    // A threshold of 1 lets the stencil's whole quad count, clear pixels included. Below that,
    // only pixels with enough alpha count, and at 0 the fully clear ones are still left out.
    const auto stencilled = [](Ref<Node> stencil, float threshold, bool inverted) {
        const auto node = make<ClippingNode>(stencil);
        node->setAlphaThreshold(threshold);
        node->setInverted(inverted);
        return node;
    };
    const auto notched = make<DrawNode>();
    // The notch comes to its point at (20, 20), so (30, 20) lies inside the outline's box but
    // outside the shape. Filling it as if it were convex would paint that point.
    notched->addPolygon({{0, 0}, {0, 40}, {40, 40}, {20, 20}, {40, 0}}, kWhite);
    const struct {
        const char* rule;
        std::vector<Ref<Node>> nested;
        const char* seen;
    } cases[] = {
        {"rectangle", {make<ClippingNode>(Rect{20, 10, 20, 20})}, ".R.G"},
        {"whole quad", {stencilled(half(), 1, false)}, "RR.G"},
        {"threshold", {stencilled(half(), 0.5f, false)}, "R..G"},
        {"inverted", {stencilled(half(), 0.5f, true)}, ".RRG"},
        {"concave", {stencilled(notched, 1, false)}, "R..G"},
        {"nested", {stencilled(half(), 1, false), stencilled(half(), 0, true)}, ".R.G"},
    };
    for (const auto& [rule, nested, seen] : cases) {
        newScene();
        Node* inner = &scene();
        // Each clip becomes the child of the one before, so only what passes all of them is drawn.
        // In the nested case the first keeps x 0-40 and the second removes 0-20, which leaves the
        // point at 30.
        for (const Ref<Node>& node : nested) inner = inner->add(node);
        inner->add(make<ColourLayer>(kRed));
        // Added beside the clips and after them, the dot shows whether clipping ends with its
        // node: it must be visible in every case.
        scene().add(make<DrawNode>())->addDot({90, 20}, 5, kGreen);
        EXPECT_EQ(look({{10, 20}, {30, 20}, {60, 20}, {90, 20}}), seen) << rule;
        // Reading a single pixel must obey the same clips as drawing. The point is the second of
        // those above, hence seen[1].
        EXPECT_EQ(pixelOf(scene(), {30, 20}), seen[1] == 'R' ? kRed : kClear) << rule;
    }
}

TEST_F(EngineDrawing, ProgressShowsItsShare) {
    writeQuarters("q.png");
    using enum Progress::Shape;
    const struct {
        Progress::Shape shape;
        float percent;
        bool anticlockwise;
        // The order is upper left, upper right, lower left, lower right. A radial share starts at
        // the top and runs clockwise, so 25 percent is the upper right quarter, and 80 leaves the
        // upper left point uncovered.
        const char* seen;
    } cases[] = {{Radial, 0, false, "...."}, {Radial, 25, false, ".G.."},  {Radial, 80, false, ".GBW"},
                 {Radial, 50, true, "R.B."}, {Radial, 100, false, "RGBW"}, {Bar, 50, false, "..BW"}};
    for (const auto& [shape, percent, anticlockwise, seen] : cases) {
        newScene();
        const auto progress = scene().add(make<Progress>(Sprite::fromFile("q.png"), shape), {.at = {50, 50}});
        // Fixes the bar's start to the bottom edge and lets only its height change, so half of it
        // is the blue and white lower half.
        if (shape == Bar) progress->setMidpoint({0, 0}), progress->setBarChangeRate({0, 1});
        progress->setAnticlockwise(anticlockwise);
        progress->setPercent(percent);
        EXPECT_EQ(look({{45, 60}, {55, 60}, {45, 40}, {55, 40}}), seen) << percent;
    }
}

TEST_F(EngineDrawing, ALabelDrawsChineseInAFontThatLacksIt) {
    // The numerals one to three are that many strokes, which no "missing glyph" box would pass for.
    const auto label = scene().add(Label::create("", "Arial", 60, kRed), {.at = {50, 50}});
    int expected = 0;
    for (const char* numeral : {"一", "二", "三"}) {
        label->setText(numeral);
        EXPECT_EQ(label->size(), Size(60, 72));
        const Image image = picture();
        int strokes = 0;
        // Goes down the middle column and counts each red pixel with another colour above it,
        // which is the top edge of a stroke, so a stroke's thickness does not matter.
        for (int y = 1; y < kHeight; ++y)
            strokes += image.pixel(50, y) == kRed && image.pixel(50, y - 1) != kRed;
        // One label is reused for all three numerals, so a stroke left from the previous text
        // would also spoil the count.
        EXPECT_EQ(strokes, ++expected);
    }
}

TEST_F(EngineDrawing, LabelsShareOnePageOfGlyphsAndOneBatch) {
    auto hi = scene().add(Label::create("Hi", "Arial", 40, kRed), {.at = {40, 50}});
    auto ho = scene().add(Label::create("Hi ho", "Arial", 40, kGreen), {.at = {140, 50}});
    // The labels differ in colour and still share a batch, so the colour cannot be part of the
    // glyph page.
    EXPECT_EQ(director().record().batches().size(), 1);
    EXPECT_EQ(Texture::census().count, 1);
    const Bytes shown = picture().rgba;
    for (Colour colour : {kRed, kGreen}) {
        // Looks for one pixel of exactly the label's colour, four bytes at a time. Starting the
        // comparison at the red channel relies on Colour keeping its channels in the same order as
        // the picture's bytes.
        const uint8_t* pixel = shown.data();
        while (pixel < shown.data() + shown.size() && !std::equal(pixel, pixel + 4, &colour.red)) pixel += 4;
        EXPECT_LT(pixel, shown.data() + shown.size()) << "each label shows in its colour";
    }

    const int withWhite = Texture::census().count;  // the renderer's own, for what has no texture
    // Drops the test's references together with the scene's, or the labels would live on and keep
    // the page in use.
    for (Ref<Label>* label : {&hi, &ho}) std::exchange(*label, nullptr)->removeFromParent();
    step();
    textureCache().removeUnused();
    EXPECT_EQ(Texture::census().count, withWhite - 1) << "a page that no label shows is let go";
}

TEST_F(EngineDrawing, APastedPartKeepsWithinItsTextureAndShowsOnceDrawn) {
    const auto texture = make<Texture>(plainImage(4, 4, kRed));
    // Each texel is drawn 10 x 10, so the sprite covers 80-120 by 30-70 and each point falls in a
    // quarter of its own.
    scene().add(Sprite::fromTexture(texture), {.at = {100, 50}, .scale = 10});
    EXPECT_EQ(look({{110, 60}, {90, 60}, {110, 40}, {90, 40}}), "RRRR");
    // Only columns 2 and 3 of rows 0 and 1 fall inside the texture. The rest must be cut off, not
    // wrapped to the opposite edge, and the change must reach a texture that has already been
    // drawn.
    texture->paste(plainImage(3, 3, kGreen), 2, -1);  // over the top right corner, and beyond it
    EXPECT_EQ(look({{110, 60}, {90, 60}, {110, 40}, {90, 40}}), "GRRR");
}

TEST_F(EngineDrawing, TextBreaksAtLineEndsAndAtItsBox) {
    const TextStyle free{"Arial", 20}, boxed{"Arial", 20, {90, 0}};
    // Four lines of 24 make 96, so a carriage return with a line feed is one break, and either of
    // them alone is one too.
    EXPECT_EQ(measureText("a\nb\r\nc\rd", free).height, 96);
    EXPECT_GT(measureText(" a ", free).width, measureText("a", free).width + 8);
    EXPECT_EQ(measureText("three little kittens", boxed).width, 90);
    EXPECT_GE(measureText("three little kittens", boxed).height, 48);
    // Five characters of 20 need 100 in a box of 90 and have no space between them, so the line
    // must break between characters.
    EXPECT_EQ(measureText("一二三四五", boxed).height, 48);
}

TEST_F(EngineDrawing, AnArmatureTakesItsPosesAndReportsItsEnd) {
    writeSheet(1, entries({{"frame", "{{0,0},{20,40}}"}}));
    // The hand is listed before the root it hangs from, so bones must not rely on their order. It
    // rests 30 to the right of the root, at (130, 40) in the window.
    write("arm.ExportJson", R"({"config_file_path": ["sheet.plist"],
        "armature_data": [{"name": "arm", "bone_data": [
            {"name": "hand", "parent": "root", "x": 30, "display_data": [{"name": "f.png"}]}, {"name": "root"}]}],
        "animation_data": [{"name": "arm", "mov_data": [
            {"name": "raise", "dr": 60, "lp": false, "mov_bone_data": [
                {"name": "root", "frame_data": [{"fi": 0}, {"fi": 60, "kX": -3.14159, "kY": 3.14159}]},
                {"name": "hand", "frame_data": [{"fi": 0}]}]},
            {"name": "hide", "dr": 10, "lp": true, "mov_bone_data": [
                {"name": "hand", "frame_data": [{"fi": 0, "dI": -1}]}]}]}]})");
    armatureCache().load("arm.ExportJson");
    const auto arm = scene().add(make<Armature>("arm"), {.at = {100, 40}});
    armatureCache().remove("arm.ExportJson");
    // The listener starts another movement from within the report of an end, so playing must be
    // allowed there. Movement 1 is "hide", the second in the list.
    arm->setListener([&](Armature::Event event, const std::string& movement) {
        note(movement + (event == Armature::Event::Looped ? " looped" : " completed"));
        arm->play(1);
    });
    // Five frames are less than the ten of "hide", so no loop is reported before the change of
    // movement.
    arm->play("hide");
    step(5);
    arm->play("raise");
    // The new pose must show without a step, and the hand that "hide" had taken away must be back.
    EXPECT_EQ(look({{125, 45}, {135, 45}, {125, 35}, {135, 35}}), "RGBW");
    step(30);
    // Halfway to half a turn the root stands at a quarter turn anticlockwise, which carries the
    // hand from the right of the root to 30 above it, at (100, 70), and turns its picture too.
    EXPECT_EQ(look({{95, 75}, {105, 75}, {95, 65}, {105, 65}, {125, 45}}), "GWRB.");
    // "raise" ends 30 frames in, and the rest is enough for "hide" to loop once but not twice.
    step(40);
    EXPECT_EQ(look({{125, 45}}), ".");
    EXPECT_EQ(trace, "raise completed hide looped");
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(EngineDrawing, FreeParticlesStayBehindAndABurstRemovesItself) {
    plainImage(4, 4, kRed).savePng(folder + "dot.png");
    std::string definition = entries({{"textureFileName", "dot.png"},
                                      {"maxParticles", "5"},
                                      {"duration", "0.05"},
                                      {"particleLifespan", "1"},
                                      {"speed", "60"},
                                      {"angle", "90"},
                                      {"startParticleSize", "10"},
                                      {"finishParticleSize", "-1"},
                                      {"startColorRed", "1"},
                                      {"finishColorRed", "1"},
                                      {"startColorAlpha", "1"},
                                      {"finishColorAlpha", "1"}});
    write("burst.plist", "<plist><dict>" + definition + "</dict></plist>");
    const auto burst = scene().add(Particles::once("burst.plist"), {.at = {20, 20}});
    step(30);
    burst->setX(120);
    // At 60 a second for half a second, the particles rise from height 20 to 50. Moving the
    // emitter after its 0.05 s of emission must not drag them along to x 120.
    EXPECT_EQ(look({{20, 20}, {20, 50}, {120, 50}}), ".R.");
    // Seventy frames are about 1.17 s, more than the 0.05 s of emission and the 1 s of life
    // together, so the last particle is gone. The reference held here keeps the node readable
    // after its removal.
    step(40);
    EXPECT_EQ(burst->parent(), nullptr);
}

TEST_F(EngineDrawing, ACrossFadeMixesBothScenes) {
    scene().add(make<ColourLayer>(kRed, Size{kWidth, 50}));
    director().runScene(sceneOf<ColourLayer>(kBlue, Size{kWidth, 50}), 1);
    step(31);
    // About halfway, red and blue each give half of the colour. Above the two layers, which are 50
    // high, the mix must stay black.
    EXPECT_EQ(look({{10, 10}, {10, 90}}), "p.");
}

// A driver that finishes a shader at its first draw does so as the surface is made, not in a frame that reads
// a pixel; and a read where nothing is drawn does not wait for the GPU at all.
TEST_F(EngineDrawing, ShadersAreReadyOnceTheSurfaceIsMade) {
    // Tries the first 4095 names, since OpenGL ES offers no list of the programs that exist.
    const auto programs = [] {
        int count = 0;
        for (GLuint name = 1; name < 1 << 12; ++name) count += glIsProgram(name);
        return count;
    };
    // A new context starts without programs, so those counted next were made for this surface.
    test::replaceOffscreenContext();
    platform::surfaceMade(kWidth, kHeight);
    EXPECT_EQ(programs(), 4);
    const auto sprite = scene().add(plainSprite(10, 10, kRed), {.at = {50, 50}, .rotation = 45});
    // Turned by 45 degrees, the square reaches about 7 from its centre along the axes. So (50, 56)
    // is inside, (56, 56) is outside though within the bounding box, and the last two lie beyond
    // that box.
    const struct {
        Vec2 point;
        Colour seen;
    } cases[] = {
        {{50, 50}, kRed}, {{50, 56}, kRed}, {{56, 56}, kClear}, {{50, 58}, kClear}, {{150, 50}, kClear}};
    for (const auto& [point, seen] : cases)
        EXPECT_EQ(pixelOf(scene(), point), seen) << point.x << ", " << point.y;
    EXPECT_EQ(programs(), 4) << "reading linked nothing more";
}

TEST_F(EngineDrawing, EverythingComesBackInANewContextAndAfterAnEnd) {
    writeQuarters("q.png");
    const auto compose = [&] {
        scene().add(Sprite::fromFile("q.png"), {.at = {20, 50}});
        scene().add(Label::create("Hi", "Arial", 40), {.at = {80, 50}});
        const auto canvas = scene().add(make<RenderTexture>(Size{40, 40}), {.at = {150, 50}});
        // The sprite drawn here is gone after this line, so the canvas cannot ask it again when
        // its content has to be restored.
        canvas->draw(*Sprite::fromFile("q.png"));
    };
    compose();
    const Bytes before = picture().rgba;
    ASSERT_EQ(look({{15, 55}, {135, 35}}), "RG");

    // The nodes are not built again, so textures, glyphs and the canvas must all be restored
    // beneath them. The second round shows that what was restored can be restored once more.
    for (int round = 0; round < 2; ++round) {
        platform::enterBackground();
        test::replaceOffscreenContext();
        platform::surfaceMade(kWidth, kHeight);
        platform::enterForeground();
        EXPECT_TRUE(picture().rgba == before);
    }

    platform::end();
    platform::surfaceMade(kWidth, kHeight);
    // After an end the scene is composed from the start, and the same picture must come out of an
    // engine that was shut down and started in the same process.
    newScene();
    compose();
    EXPECT_TRUE(picture().rgba == before);
}

}  // namespace
}  // namespace engine
