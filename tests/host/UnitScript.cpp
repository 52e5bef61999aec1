// Plays a course unit with the tests' players on a device that the test host answers as the desktop host
// answers a script: the same window, seed and clock, a recorder that hums for the child, clips measured with
// the same library, and the song skipped. It writes the script that makes the same touches in the same
// frames, so that the desktop host, playing it through the library on a Java machine, plays the same unit;
// and it prints what the host was told of the course, one call a line, for the two to be compared.
//
//   unit_script LEVEL UNIT SCRIPT [SEED]      the seed is the host's --seed, 1 unless given
#include <sndfile.h>

#include <fstream>

#include "entry/Entries.h"
#include "support/Course.h"

namespace {

using namespace test;
using Arguments = FakeHost::Arguments;

// In a script, the desktop host's recorder takes a hum of this length for the child, and plays it back.
constexpr double kHumSeconds = 1.5;
constexpr int kScore = 90;

float secondsOf(const std::string& path) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(path.c_str(), SFM_READ, &info);
    if (!sound) return 0;
    sf_close(sound);
    return float(info.frames) / info.samplerate;
}

// The desktop host's recorder: each take is opened in the next frame, ends after the hum, and is played back
// in as long again; a reset or a new take cancels what is still to come.
class HummingRecorder {
public:
    explicit HummingRecorder(FakeHost& host) : host_(host) {
        host.on("sendMSG_SBC_startRecord", [this](const Arguments& arguments) {
            return record(std::get<int>(arguments[1])), java::Void{};
        });
        host.on("sendMSG_startRecord", [this](const Arguments& arguments) {
            return record(std::get<int>(arguments[0])), java::Void{};
        });
        for (const char* method :
             {"sendMSG_SBC_resetRecord", "sendMSG_resetRecord", "sendMSG_SBC_destroyEngine"})
            host.on(method, [this](const Arguments&) { return ++generation_, java::Void{}; });
        host.on("sendMSG_SBC_audioAnalysis", [this](const Arguments&) { return score_; });
    }

private:
    void record(int type) {
        score_ = 0;
        later(0, [=, this] {
            entry::nativeRecordAudioStart(type);
            later(kHumSeconds, [=, this] {
                entry::nativeRecordAudioFinished(type);
                later(kHumSeconds, [=, this] {
                    score_ = kScore;
                    entry::nativePlayAudioFinished(type, 1);
                });
            });
        });
    }

    void later(double seconds, std::function<void()> work) {
        host_.after(seconds, [=, this, generation = ++generation_] {
            if (generation == generation_) work();
        });
    }

    FakeHost& host_;
    int generation_ = 0;
    int score_ = 0;
};

// Idle frames become waits; each touch, sent just before its frame, a line of its own.
class ScriptWriter {
public:
    void touch(TouchPhase phase, const std::vector<Finger>& fingers) {
        if (fingers.size() != 1 || fingers.front().id != 0)
            throw std::runtime_error("a script has only one finger");
        const Size window = director().surfaceSize();
        const Vec2 point = fingers.front().position;
        const double x = point.x / window.width, y = 1 - point.y / window.height;
        switch (phase) {
            case TouchPhase::Began:
                touch_ = fmt::format("press {:.9f} {:.9f}", x, y);
                break;
            case TouchPhase::Moved:
                touch_ = fmt::format("move {:.9f} {:.9f}", x, y);
                break;
            case TouchPhase::Ended:
                touch_ = "release";
                break;
            case TouchPhase::Cancelled:
                touch_ = "cancel";
                break;
        }
    }

    void frame() {
        if (touch_.empty()) return void(++idleFrames_);
        endWait();
        text_ += std::exchange(touch_, "") + "\n";
    }

    std::string text() {
        endWait();
        return text_;
    }

private:
    void endWait() {
        if (idleFrames_) text_ += fmt::format("wait {:.6f}\n", std::exchange(idleFrames_, 0) * kFrameSeconds);
    }

    std::string text_;
    std::string touch_;
    int idleFrames_ = 0;
};

}  // namespace

int main(int count, char** arguments) {
    if (count != 4 && count != 5) {
        fmt::print(stderr, "usage: unit_script LEVEL UNIT SCRIPT [SEED]\n");
        return 2;
    }
    const int level = std::atoi(arguments[1]), unit = std::atoi(arguments[2]);
    const uint32_t seed = count == 5 ? std::strtoul(arguments[4], nullptr, 10) : 1;
    ScriptWriter script;
    std::vector<std::string> told;
    try {
        Device device(kTablet, seed);
        FakeHost& host = device.host();
        HummingRecorder recorder(host);
        for (const char* method : {"sendMSG_getMediaDuring", "sendMSG_getRecordAudioDuration"}) {
            host.on(method, [](const Arguments& arguments) {
                return secondsOf(std::get<std::string>(arguments[0]));
            });
        }
        device.onTouch = [&](TouchPhase phase, const std::vector<Finger>& fingers) {
            script.touch(phase, fingers);
        };
        device.aroundFrame = [&](const std::function<void()>& frame) {
            script.frame();
            frame();
        };
        playUnit(device, level, unit, 0);
        told = courseCalls(host);
        device.aroundFrame = {};
        device.onTouch = {};
    } catch (const std::exception& error) {
        fmt::print(stderr, "unit_script: {}\n", error.what());
        return 1;
    }
    std::ofstream(arguments[3]) << fmt::format("# Level {} unit {}, as the tests' players play it.\n", level,
                                               unit)
                                << script.text();
    for (const std::string& call : told) fmt::print("{}\n", call);
}
