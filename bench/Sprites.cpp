// Ten thousand moving, turning sprites of one sheet: by the engine, by SDL2's renderer, and by a bare loop.
// Both renderers draw off screen through the same OpenGL ES 2 driver, which each row names.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <random>

#include "Allocations.h"
#include "Benchmarks.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "support/Offscreen.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kSprites = 10'000, kWidth = 1024, kHeight = 768;
// The sheet is 4 frames by 4 of 16 pixels each, so 64 pixels a side with 16 frames.
constexpr int kSide = 16, kFramesAcross = 4, kSheetSide = kSide * kFramesAcross;

// One sprite's state, with velocity in pixels and spin in degrees for each frame drawn, not for
// each second.
struct Mover {
    Vec2 position, velocity;
    float degrees, spin;
    int frame;

    void advance() {
        position += velocity;
        // Only the velocity is turned, and the position may lie outside for one frame: from 1023
        // at 3 a frame it goes to 1026, then back to 1023.
        if (position.x < 0 || position.x > kWidth) velocity.x = -velocity.x;
        if (position.y < 0 || position.y > kHeight) velocity.y = -velocity.y;
        degrees += spin;
        // One subtraction is enough, since spin is at most 5: 358 and 5 make 363, which becomes 3.
        if (degrees > 360) degrees -= 360;
    }
};

std::vector<Mover> makeMovers() {
    // Left at its default seed, so each call gives the same movers and the rows draw the same
    // scene.
    std::minstd_rand chance;
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(chance);
    };
    std::vector<Mover> movers;
    for (int i = 0; i < kSprites; ++i) {
        movers.push_back({{between(0, kWidth), between(0, kHeight)},
                          {between(-3, 3), between(-3, 3)},
                          between(0, 360),
                          between(1, 5),
                          i % (kFramesAcross * kFramesAcross)});
    }
    return movers;
}

Image makeSheet() {
    Image sheet(kSheetSide, kSheetSide);
    for (int y = 0; y < kSheetSide; ++y) {
        // With x and y up to 63, the channels reach 252 at most and stay within a byte.
        for (int x = 0; x < kSheetSide; ++x)
            sheet.setPixel(x, y, Colour{4 * x, 4 * y, 128, 200}.premultiplied());
    }
    return sheet;
}

// Frames are counted along the rows from the top left: frame 6 is in column 2 of row 1, so its
// region starts at 32, 16.
SDL_Rect regionOf(int frame) {
    return {frame % kFramesAcross * kSide, frame / kFramesAcross * kSide, kSide, kSide};
}

std::string driverName() {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

// The first frames compile shaders and size buffers, and are not measured.
void measureSteadily(benchmark::State& state, auto frame) {
    for (int i = 0; i < 3; ++i) frame();
    const size_t before = allocationCount();
    for (auto _ : state) frame();
    const size_t allocations = allocationCount() - before;
    // The average for one frame. allocationCount covers this thread alone, so work done on other
    // threads does not show.
    state.counters["allocations"] = double(allocations) / state.iterations();
}

// ByHand moves all the sprites from a single timer, ByActions gives each sprite two actions of its
// own.
enum class Motion { ByHand, ByActions };
enum class Reach { BeforeGl, WholeFrame };

void drawByEngine(benchmark::State& state, Motion motion, Reach reach) {
    test::useOffscreenSurface(kWidth, kHeight);
    platform::surfaceMade(kWidth, kHeight);
    director().setDesignSize({kWidth, kHeight});
    std::vector<Mover> movers = makeMovers();
    std::vector<Sprite*> sprites;
    {
        // The handles to sheet, frames and scene end with this block. The plain pointers in
        // sprites are then good only while the director keeps the scene.
        const auto sheet = make<Texture>(makeSheet());
        Frames frames;
        for (int i = 0; i < kFramesAcross * kFramesAcross; ++i)
            frames.push_back(make<Frame>("", sheet, Rect{regionOf(i).x, regionOf(i).y, kSide, kSide}));
        const auto scene = make<Scene>();
        for (const Mover& mover : movers)
            sprites.push_back(scene->add(make<Sprite>(frames[mover.frame]), {.at = mover.position}));
        director().runScene(scene);
        platform::step(kFrameSeconds);
    }

    if (motion == Motion::ByHand) {
        // The closure refers to the local movers and sprites, which must outlive the scene's
        // timer. platform::end at the bottom comes before they are destroyed.
        director().runningScene()->startTimer("move", 0, [&] {
            for (int i = 0; i < kSprites; ++i) {
                movers[i].advance();
                sprites[i]->setPosition(movers[i].position);
                sprites[i]->setRotation(movers[i].degrees);
            }
        });
    } else {
        for (int i = 0; i < kSprites; ++i) {
            // velocity is for one frame, so 60 frames' worth is covered in one second: 3 a frame
            // becomes 180.
            const Action there = moveBy(1, movers[i].velocity * 60);
            sprites[i]->run(forever(sequence(there, there.reversed())));
            // spin degrees a frame are 60 times spin a second at 60 frames, so a full turn takes 6
            // / spin seconds: 3 for a spin of 2. spin starts at 1, so the divisor is never zero.
            sprites[i]->run(forever(rotateBy(6 / movers[i].spin, 360)));
        }
    }

    measureSteadily(state, [&] {
        platform::step(kFrameSeconds);
        // Ends the frame once its draw list is recorded, before any drawing through GL.
        if (reach == Reach::BeforeGl) return void(director().record());
        director().draw();
        // Waits until the driver has carried out the commands. Without it, only the time to queue
        // them would be measured.
        glFinish();
    });
    // Recorded once more outside the measured loop, so that counting the batches costs the row
    // nothing.
    state.counters["drawCalls"] = director().record().batches().size();
    if (reach == Reach::WholeFrame) state.SetLabel(driverName());
    platform::end();
}

void drawBySdl(benchmark::State& state) {
    test::useOffscreenSurface(kWidth, kHeight);  // sets the driver up as it is for the engine
    // The override priority makes this win over a video driver named in the environment. The hints
    // are all set before the window and renderer are made, which is when SDL reads most of them.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Covers a failed window too, as renderer is then null.
    if (!renderer) return state.SkipWithError(SDL_GetError());

    SDL_Texture* sheet =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSheetSide, kSheetSide);
    // The last argument is the length of a row in bytes: 4 for each of 64 pixels, 256 in all.
    SDL_UpdateTexture(sheet, nullptr, makeSheet().rgba.data(), 4 * kSheetSide);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    std::vector<Mover> movers = makeMovers();

    measureSteadily(state, [&] {
        SDL_RenderClear(renderer);
        for (Mover& mover : movers) {
            mover.advance();
            const SDL_Rect from = regionOf(mover.frame);
            // SDL places a rectangle by its top left corner, while position is the sprite's
            // centre, hence the 8 pixels off each way. The null centre in the call below turns it
            // about its middle.
            const SDL_FRect to{mover.position.x - kSide / 2, mover.position.y - kSide / 2, kSide, kSide};
            SDL_RenderCopyExF(renderer, sheet, &from, &to, mover.degrees, nullptr, SDL_FLIP_NONE);
        }
        // With batching on, the copies are only queued. They must be sent to GL before glFinish
        // has anything to wait for.
        SDL_RenderFlush(renderer);
        glFinish();
    });
    state.counters.clear();  // SDL2 does not allocate through operator new
    state.SetLabel(driverName());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

// The yardstick for the rows before GL: the same movers turned into four vertices each, with no
// scene or renderer around them.
void fillByBareLoop(benchmark::State& state) {
    constexpr float kHalf = kSide / 2, kStep = 1.0f / kFramesAcross;
    std::vector<Mover> movers = makeMovers();
    std::vector<Vertex> vertices(4 * kSprites);
    measureSteadily(state, [&] {
        Vertex* out = vertices.data();
        for (Mover& mover : movers) {
            mover.advance();
            const float sine = std::sin(toRadians(mover.degrees)),
                        cosine = std::cos(toRadians(mover.degrees));
            // Half the sprite's width and height as turned vectors. At 0 degrees they are (8, 0)
            // and (0, 8), at 90 degrees (0, -8) and (8, 0), a clockwise turn with y upwards.
            const Vec2 across = Vec2{cosine, -sine} * kHalf, up = Vec2{sine, cosine} * kHalf;
            // The division of whole numbers picks the row: frame 6 gives (2, 1), so its corner
            // lies at 0.5, 0.25 of the sheet.
            const Vec2 texel = Vec2{mover.frame % kFramesAcross, mover.frame / kFramesAcross} * kStep;
            *out++ = {mover.position - across - up, texel + Vec2{0, kStep}, kWhite};
            *out++ = {mover.position + across - up, texel + Vec2{kStep, kStep}, kWhite};
            *out++ = {mover.position + across + up, texel + Vec2{kStep, 0}, kWhite};
            *out++ = {mover.position - across + up, texel, kWhite};
        }
        // Nothing reads the vertices, so without these two calls the compiler could drop the
        // writes and leave little to measure.
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    });
}

// The rows run in five rounds, one round after another, and the ratios take each row's best: a while of load
// on the machine then weighs on every row alike.
constexpr int kRounds = 5;

void add(const char* name, auto function, auto... arguments) {
    benchmark::RegisterBenchmark(name, function, arguments...)->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerSprites() {
    // Rounds are the outer loop because benchmarks run in the order they are registered. Turned
    // inside out, it would run each row five times in succession.
    for (int round = 0; round < kRounds; ++round) {
        add("sprites/frame/engine", drawByEngine, Motion::ByHand, Reach::WholeFrame);
        add("sprites/frame/SDL2", drawBySdl);
        add("sprites/beforeGL/engine", drawByEngine, Motion::ByHand, Reach::BeforeGl);
        add("sprites/beforeGL/bareLoop", fillByBareLoop);
        add("sprites/beforeGL/engineByActions", drawByEngine, Motion::ByActions, Reach::BeforeGl);
    }
}

}  // namespace bench
