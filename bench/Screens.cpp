// Every row of the table of screens, played to its end by its test player; then the whole table once more, to
// show that nothing grows from one pass to the next. A row's time is its set-up.
#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "Benchmarks.h"
#include "engine/graphics/Renderer.h"
#include "entry/Entries.h"
#include "support/Player.h"
#include "support/RandomInput.h"

namespace bench {
namespace {

using namespace test;

constexpr double kSecondsWithoutPlayer = 10;
// The goals, in the release build, on a machine whose bare loop takes its reference time; the times scale
// with the bare loop of the machine that runs the bench.
constexpr double kMostSetUpSeconds = 0.1;
constexpr double kMostFrameSeconds = 0.001;
// A tablet may be three times slower than a desktop: 5 ms here is 15 ms there, within a frame at 60 Hz.
constexpr double kMostWorstFrameSeconds = 0.005;
constexpr size_t kMostDrawCalls = 60;
constexpr double kMostResidentGrowth = 0.05;

// This thread's processor time, so that a busy machine adds little.
double secondsFor(const auto& work) {
    timespec start, end;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9;
}

// What the process holds, once the allocator has given back what was freed (all threads share one arena, so
// that it can).
size_t residentBytes() {
    malloc_trim(0);
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

double mebibytes(size_t bytes) {
    return bytes / double(1 << 20);
}

struct Figures {
    // The longest of the opening and of the frames in which a later scene of the screen came in.
    double setUp = 0;
    double p99 = 0;
    // Of the frames that set nothing up.
    double worst = 0;
    size_t frames = 0;
    // Decoded on the engine's thread or waited for in the step that asked for them, and given to the GPU, in
    // the frames that set nothing up.
    int lateDecodes = 0;
    int lateUploads = 0;
    size_t drawCalls = 0;
    size_t textureBytes = 0;
    // Just before the engine ends.
    int nodesAtEnd = 0;
    int texturesAtEnd = 0;
    // Read on the engine's thread in the frames that set nothing up, when they are listed.
    std::set<std::string> lateFiles;
};

bool& listsLateFiles() {
    static bool listing = false;
    return listing;
}

// Notes what this thread reads while a frame is being measured, through the decode hook in place.
class ReadRecorder {
public:
    ReadRecorder() {
        if (!listsLateFiles()) return;
        files::setDecodeHook(
            [this, previous = files::setDecodeHook({})](const std::string& path, Bytes& content) {
                if (recording_ && std::this_thread::get_id() == thread_) read_.insert(path);
                return !previous || previous(path, content);
            });
    }
    ~ReadRecorder() {
        if (listsLateFiles()) files::setDecodeHook({});
    }

    void start() {
        read_.clear();
        recording_ = true;
    }
    std::set<std::string> stop() {
        recording_ = false;
        return std::exchange(read_, {});
    }

private:
    std::thread::id thread_ = std::this_thread::get_id();
    bool recording_ = false;
    std::set<std::string> read_;
};

struct Pass {
    std::vector<std::pair<const Screen*, Figures>> screens;
    // Once every screen has ended.
    size_t resident = 0;
    int nodes = 0;
    int textures = 0;
    std::vector<std::string> faults;

    void finish() {
        resident = residentBytes();
        nodes = Node::livingCount();
        textures = Texture::census().count;
    }
};

Pass& firstPass() {
    static Pass pass;
    return pass;
}

Figures play(const Screen& screen) {
    Figures figures;
    std::vector<double> frames;
    {
        Device device(displayFor(screen, 0));
        figures.setUp = secondsFor([&] {
            device.open(screen.name);
            director().record();
        });
        renderer().upload(director().record());
        ReadRecorder reads;
        device.aroundFrame = [&](const std::function<void()>& frame) {
            const Scene* before = director().runningScene();
            reads.start();
            const int decoded = Image::decodedOnThisThread() + textureCache().picturesWaitedFor();
            const DrawList* list = nullptr;
            const double seconds = secondsFor([&] {
                frame();
                list = &director().record();
            });
            std::set<std::string> read = reads.stop();
            const int uploaded = renderer().picturesUploaded();
            // As the drawing of the frame would, in the part with GL.
            renderer().finishTextureWork();
            renderer().upload(*list);
            frames.push_back(seconds);
            figures.drawCalls = std::max(figures.drawCalls, list->batches().size());
            if (director().runningScene() != before) {
                figures.setUp = std::max(figures.setUp, seconds);
            } else {
                figures.worst = std::max(figures.worst, seconds);
                figures.lateDecodes +=
                    Image::decodedOnThisThread() + textureCache().picturesWaitedFor() - decoded;
                figures.lateUploads += renderer().picturesUploaded() - uploaded;
                figures.lateFiles.merge(read);
            }
            figures.textureBytes = std::max(figures.textureBytes, Texture::census().bytes);
        };
        if (const Player* player = Player::of(screen.name)) player->playToEnd(device);
        if (frames.empty()) device.wait(kSecondsWithoutPlayer);
        device.aroundFrame = {};
        figures.nodesAtEnd = Node::livingCount();
        figures.texturesAtEnd = Texture::census().count;
    }
    std::ranges::sort(frames);
    figures.frames = frames.size();
    figures.p99 = frames[frames.size() * 99 / 100];
    return figures;
}

void measure(benchmark::State& state, const Screen* screen) {
    try {
        for (auto _ : state) {
            const Figures figures = play(*screen);
            state.SetIterationTime(figures.setUp);
            state.SetLabel(
                fmt::format("set-up; a frame before GL: {:.3f} ms (99 % of {}), {:.1f} ms at worst; "
                            "at most {} draw calls and {:.0f} MiB of textures",
                            figures.p99 * 1e3, figures.frames, figures.worst * 1e3, figures.drawCalls,
                            mebibytes(figures.textureBytes)));
            firstPass().screens.emplace_back(screen, figures);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        firstPass().faults.push_back(fmt::format("{}: {}", screen->name, error.what()));
    }
}

}  // namespace

void registerScreens() {
    entry::load();
    for (const Screen& screen : screens()) {
        benchmark::RegisterBenchmark(("screens/" + screen.name).c_str(), measure, &screen)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

void listLateFiles(bool listing) {
    listsLateFiles() = listing;
}

bool checkScreens(std::ostream& out, double slowness) {
    Pass& first = firstPass();
    if (first.screens.empty()) return first.faults.empty();
    first.finish();
    Pass second;
    std::vector<std::string> faults = first.faults;
    for (const auto& [screen, figures] : first.screens) {
        try {
            second.screens.emplace_back(screen, play(*screen));
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{} the second time: {}", screen->name, error.what()));
            second.screens.emplace_back(screen, figures);
        }
    }
    second.finish();

    const double mostSetUp = kMostSetUpSeconds * slowness, mostFrame = kMostFrameSeconds * slowness,
                 mostWorst = kMostWorstFrameSeconds * slowness;
    out << fmt::format("\n{:<32}{:>10}{:>20}{:>14}{:>7}{:>9}{:>16}{:>18}\n{:<32}{:>10}{:>10}{:>10}{:>14}\n",
                       "screen", "set-up", "a frame before GL", "late pictures", "draws", "MiB",
                       "nodes at end", "textures at end", "", "", "p99", "worst", "read  sent");
    for (size_t i = 0; i < first.screens.size(); ++i) {
        const auto& [screen, once] = first.screens[i];
        const Figures& again = second.screens[i].second;
        out << fmt::format(
            "{:<32}{:>7.1f} ms{:>7.3f} ms{:>7.1f} ms{:>8}{:>6}{:>7}{:>9.0f}{:>8} {:>7}{:>9} {:>8}\n",
            screen->name, once.setUp * 1e3, once.p99 * 1e3, once.worst * 1e3, once.lateDecodes,
            once.lateUploads, once.drawCalls, mebibytes(once.textureBytes), once.nodesAtEnd, again.nodesAtEnd,
            once.texturesAtEnd, again.texturesAtEnd);
        if (once.setUp > mostSetUp)
            faults.push_back(fmt::format("{} takes {:.0f} ms to set up", screen->name, once.setUp * 1e3));
        if (once.p99 > mostFrame)
            faults.push_back(
                fmt::format("{} works {:.2f} ms in 1 % of its frames", screen->name, once.p99 * 1e3));
        if (once.worst > mostWorst)
            faults.push_back(
                fmt::format("{} works {:.1f} ms in its worst frame", screen->name, once.worst * 1e3));
        if (once.drawCalls > kMostDrawCalls)
            faults.push_back(fmt::format("{} makes {} draw calls in a frame", screen->name, once.drawCalls));
        if (again.nodesAtEnd > once.nodesAtEnd || again.texturesAtEnd > once.texturesAtEnd)
            faults.push_back(
                fmt::format("{} ends with more nodes or textures the second time", screen->name));
    }
    const double growth = double(second.resident) / first.resident - 1;
    out << fmt::format(
        "after the first pass: {:.0f} MiB resident, {} nodes and {} textures alive; after the second: {:.0f} "
        "MiB ({:+.1f} %), {} nodes and {} textures\n",
        mebibytes(first.resident), first.nodes, first.textures, mebibytes(second.resident), growth * 100,
        second.nodes, second.textures);
    if (second.nodes > first.nodes || second.textures > first.textures)
        faults.push_back("more nodes or textures are alive after the second pass than after the first");
    if (growth > kMostResidentGrowth)
        faults.push_back(fmt::format("resident memory grew by {:.1f} % in the second pass", growth * 100));

    out << fmt::format(
        "late pictures, in the frames that set nothing up: those decoded on the engine's thread\n"
        "    or waited for in the step that asked for them (read), and those given to the GPU (sent)\n"
        "goals, in this thread's processor time and scaled by {:.2f} for this machine's bare loop:\n"
        "    set-up under {:.1f} ms, 99 % of frames under {:.2f} ms and the worst under {:.2f} ms;\n"
        "    at most {} draw calls; "
        "resident growth under {:.0f} %\n",
        slowness, mostSetUp * 1e3, mostFrame * 1e3, mostWorst * 1e3, kMostDrawCalls,
        kMostResidentGrowth * 100);
    if (listsLateFiles()) {
        out << "files read on the engine's thread in the frames that set nothing up:\n";
        for (const auto& [screen, figures] : first.screens) {
            for (const std::string& file : figures.lateFiles)
                out << fmt::format(
                    "    {}: {}\n", screen->name,
                    std::filesystem::relative(file, Device::packFolder() + "/resources").string());
        }
    }
    for (const std::string& fault : faults) out << "FAILED: " << fault << "\n";
    return faults.empty();
}

}  // namespace bench
