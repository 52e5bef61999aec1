// The one entry that only development builds have. It takes a command:
//
//   screens            answers with a line for each screen: its name, and its shape on a tablet and a phone
//   open NAME          opens a screen, as a start entry would
//   print-missing      prints each asset that cannot be had, once
//   seed N             makes the random choices repeatable; time stays real
//   virtual-time SEED  silences the sound and stops the clock, which then moves only by...
//   step               one frame, without drawing
//   draw               draws, without time passing
#if GAME_DEVELOPMENT

#include <cstdio>
#include <set>
#include <sstream>

#include "engine/platform/Jni.h"
#include "engine/platform/Platform.h"
#include "entry/Screens.h"

namespace game {
namespace {

// Games seed themselves from the time of day, so that has to follow from the seed too.
class SeededClock : public SystemClock {
public:
    explicit SeededClock(uint32_t seed) : start_(seed) {}

    int64_t wallSeconds() const override {
        return start_.wallSeconds() + int64_t(steadySeconds() - startedAt_);
    }
    uint32_t entropy() const override { return start_.entropy(); }

private:
    VirtualClock start_;
    double startedAt_ = SystemClock::steadySeconds();
};

std::string_view shapeOf(const Screen& screen, bool tablet) {
    if (screen.devices == (tablet ? Screen::Devices::PhoneOnly : Screen::Devices::TabletOnly)) return "NONE";
    return screen.isPortrait(tablet) ? "PORTRAIT" : "LANDSCAPE";
}

std::string listScreens() {
    std::string lines;
    for (const Screen& screen : screens())
        lines += fmt::format("{} {} {}\n", screen.name, shapeOf(screen, true), shapeOf(screen, false));
    return lines;
}

void printMissingAssets() {
    setMissingAssetSink([printed = std::set<std::string>()](const std::string& name) mutable {
        if (!printed.insert(name).second) return;
        fmt::print("missing: {}\n", name);
        std::fflush(stdout);
    });
}

std::string obey(const std::string& text) {
    static std::shared_ptr<VirtualClock> virtualClock;
    std::string command, argument;
    std::istringstream(text) >> command >> argument;
    const auto seed = uint32_t(std::strtoul(argument.c_str(), nullptr, 10));

    if (command == "screens") return listScreens();
    if (command == "open") {
        openScreen(argument);
    } else if (command == "print-missing") {
        printMissingAssets();
    } else if (command == "seed") {
        setClock(std::make_shared<SeededClock>(seed));
    } else if (command == "virtual-time") {
        audio::restart(audio::Output::None);
        virtualClock = std::make_shared<VirtualClock>(seed);
        setClock(virtualClock);
    } else if (command == "step" && virtualClock) {
        virtualClock->advance(kFrameSeconds);
        platform::step(kFrameSeconds);
    } else if (command == "draw") {
        post([] { director().draw(); });
    } else {
        debugLog("unknown development command: {}", text);
    }
    return "";
}

}  // namespace
}  // namespace game

extern "C" JNIEXPORT jstring JNICALL Java_com_morvik_desktop_Development_command(JNIEnv* env, jclass,
                                                                                 jstring text) {
    return engine::jni::toJava(env, game::obey(engine::jni::toText(env, text)));
}

#endif
