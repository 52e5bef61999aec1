/*
 * Runs the game in the test's own process against a virtual clock, a FakeHost and an offscreen
 * surface. The constructor installs callbacks that gather log lines, sounds, missing assets and
 * file reads into members, and the destructor takes them down before it counts leaks. Touches,
 * waits and starts all move the game on through step(), so a query sees what the last frame left.
 * Sprites, labels, sounds, log lines and file paths are all looked up through matches().
 */
#include "support/Device.h"

#include <fnmatch.h>

#include <filesystem>

#include "course/GameRewardLayer.h"
#include "course/VXLoadingLayer.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Platform.h"
#include "entry/Entries.h"
#include "entry/Screens.h"
#include "support/Offscreen.h"

namespace test {
namespace {

std::string makeTemporaryFolder() {
    // mkdtemp writes the name it chose over the X's in place, so it needs the string's own buffer.
    std::string path = std::filesystem::temp_directory_path() / "game-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    return path + "/";
}

int countMatches(std::string_view pattern, const std::vector<std::string>& names) {
    return std::ranges::count_if(names, [&](const std::string& name) { return matches(pattern, name); });
}

// A parent comes before its children and a subtree before the next sibling's, so the last match of
// a walk is the one find() takes as frontmost.
void walkFrom(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const Ref<Node>& child : node.children()) walkFrom(*child, visit);
}

}  // namespace

// Throws on null, so what find() returns can go straight to tap(). The place is worked out once: a
// node that moves later leaves the Spot behind.
Spot::Spot(const Node* node) {
    if (!node) throw std::runtime_error("there is no such thing on the screen to touch");
    *this = node->toWorld(node->middle());
}

bool matches(std::string_view pattern, std::string_view name) {
    const std::string wanted(pattern), given(name);
    // With no flags '*' crosses slashes as well. The second try lets "a.png" match "ui/a.png" but
    // not "ui/aa.png". '?' and '[' are special too.
    return fnmatch(wanted.c_str(), given.c_str(), 0) == 0 ||
           fnmatch(("*/" + wanted).c_str(), given.c_str(), 0) == 0;
}

Device::Device(Display display, uint32_t seed)
    : display_(display), folder_(makeTemporaryFolder()), clock_(std::make_shared<VirtualClock>(seed)) {
    setClock(clock_);
    host_ = std::make_shared<FakeHost>(display.tablet, folder_);
    java::setBridge(host_);
    setLogSink([this, echo = std::getenv("GAME_LOG")](const std::string& line) {
        if (echo) fmt::print("{:8.2f} {}\n", now(), line);
        const std::lock_guard lock(mutex_);
        log_.push_back(line);
    });
    setMissingAssetSink([this](const std::string& name) {
        const std::lock_guard lock(mutex_);
        missing_.insert(name);
    });
    audio::restart(audio::Output::None);
    audio::setPlayObserver([this](const std::string& file) {
        debugLog("playing {}", file);
        sounds_.push_back(file);
    });
    files::setResourceRoot(packFolder() + "/resources");
    files::removeSearchPaths();
    files::setWritablePath(folder_);

    useOffscreenSurface(display.width, display.height);
    entry::load();
    platform::surfaceMade(display.width, display.height);
    // Comes last, as it wraps the decode hook in place by then. Files read earlier in the
    // constructor are therefore not in filesRead().
    interceptReads();
}

Device::~Device() {
    entry::finishedTheGameEngine();
    platform::step(0);
    // The sinks, the observer and the hook hold this Device's address, so they must go before its
    // members do.
    setLogSink({});
    setMissingAssetSink({});
    audio::setPlayObserver({});
    files::setDecodeHook({});
    java::setBridge(nullptr);
    std::filesystem::remove_all(folder_);

    if (!missingAllowed_) {
        EXPECT_THAT(missing_, IsEmpty()) << "the pack lacks what was asked for";
    }
    // A test cut short by an exception gets no leak checks, though its missing assets are still
    // reported above.
    if (std::uncaught_exceptions()) return;
    EXPECT_EQ(Node::livingCount(), 0)
        << "nodes have leaked (or the test holds a Ref for longer than its Device)";
    EXPECT_EQ(Texture::census().count, 0) << "textures have leaked";
}

std::string Device::packFolder() {
    return PACK_FOLDER;
}

void Device::startStep(int level, int unit, StepKind kind) {
    entry::startStep(level, unit, int(kind));
    // waitUntil tests before it steps. Without this frame the loading layer might not be up yet,
    // and the wait would end at once.
    step();
    waitUntil([&] { return !first<VXLoadingLayer>(); }, "the step's game", 4);
}

void Device::open(const std::string& screen) {
    if (!openScreen(screen)) throw std::runtime_error("no screen is named " + screen);
    step();
}

void Device::step() {
    // The clock moves first, then the host's due answers are delivered, so the frame already sees
    // what fell due by its own time.
    clock_->advance(frameSeconds_);
    host_->runDueTasks();
    const auto frame = [this] { platform::step(frameSeconds_); };
    aroundFrame ? aroundFrame(frame) : frame();
}

void Device::wait(double seconds) {
    // Frame times add up inexactly: ten steps of 0.1 s can sum to just under 1 s, and without the
    // tolerance wait(1) would then take an eleventh.
    for (const double end = now() + seconds - kTimeTolerance; now() < end;) step();
}

void Device::waitUntil(const std::function<bool()>& condition, const std::string& what, double limit) {
    // The condition is tested before the first step and again after the last one, so one that
    // already holds costs no time. The limit is in virtual seconds.
    for (const double end = now() + limit; !condition(); step()) {
        if (now() < end) continue;
        shot("stuck");
        throw std::runtime_error(fmt::format("waited {} s in vain for {}", limit, what));
    }
}

void Device::send(TouchPhase phase, const std::vector<int>& ids) {
    std::vector<Finger> fingers;
    for (int id : ids) {
        const Vec2 pixel = fingers_[id] * director().pixelsPerUnit();
        // Spots count y upwards from the bottom, touches downwards from the top. At one pixel to a
        // unit on kTablet, (512, 700) is sent as (512, 68).
        fingers.push_back({id, {pixel.x, display_.height - pixel.y}});
    }
    if (onTouch) onTouch(phase, fingers);
    platform::touches(phase, fingers);
    step();
}

void Device::press(Spot spot, int finger) {
    // The place is remembered by finger, since release() and cancel() send the last one known.
    fingers_[finger] = spot;
    send(TouchPhase::Began, {finger});
}

void Device::moveTo(Spot spot, double seconds, int finger) {
    const Vec2 from = fingers_[finger];
    // At least one frame, so a move of 0 s is a single jump. At 60 frames a second 0.3 s makes 18
    // moves, and the last has the fraction 1 and lands on the spot.
    for (int frame = 1, frames = std::max(1L, std::lround(seconds / frameSeconds_)); frame <= frames;
         ++frame) {
        fingers_[finger] = lerp(from, spot, float(frame) / frames);
        send(TouchPhase::Moved, {finger});
    }
}

void Device::release(int finger) {
    send(TouchPhase::Ended, {finger});
}

void Device::cancel(int finger) {
    send(TouchPhase::Cancelled, {finger});
}

void Device::tap(Spot spot) {
    press(spot);
    release();
}

void Device::drag(Spot from, Spot to, double seconds) {
    press(from);
    moveTo(to, seconds);
    release();
}

void Device::tapTogether(const std::vector<Spot>& spots) {
    std::vector<int> ids;
    // Fingers are numbered from 0 in the order of the spots, over any places held under those
    // numbers.
    for (const Spot& spot : spots) fingers_[ids.emplace_back(ids.size())] = spot;
    send(TouchPhase::Began, ids);
    send(TouchPhase::Ended, ids);
}

void Device::back() {
    platform::backKey();
    step();
}

void Device::walk(const std::function<void(Node&)>& visit) const {
    if (Scene* scene = director().runningScene()) walkFrom(*scene, visit);
}

// Only the middle has to be inside: a sprite 120 wide at x = -50 passes, its middle being at 10.
// One covered by another node passes too.
bool Device::canSee(const Node& node) {
    if (!node.isEntered() || !node.isShown() || node.shownColour().alpha == 0) return false;
    const Rect box = node.worldBounds();
    return box.width > 0 && box.height > 0 && Rect(Vec2{}, windowSize()).contains(box.centre());
}

bool Device::spansTheWidth(const Node& node) {
    const Rect box = node.worldBounds();
    return box.x <= 0 && box.right() >= windowSize().width;
}

bool Device::liesInWindow(const Node& node) {
    const Rect box = node.worldBounds();
    const Size window = windowSize();
    return box.x >= 0 && box.y >= 0 && box.right() <= window.width && box.top() <= window.height;
}

std::vector<Ref<Sprite>> Device::findAll(std::string_view pattern) const {
    std::vector<Ref<Sprite>> found;
    walk([&](Node& node) {
        auto* sprite = node.as<Sprite>();
        if (sprite && matches(pattern, sprite->frameName()) && canSee(*sprite)) found.push_back(sprite);
    });
    return found;
}

// The Refs end with the list, so the pointer is good only as long as something else, such as the
// scene, keeps the node.
Sprite* Device::find(std::string_view pattern) const {
    const auto found = findAll(pattern);
    return found.empty() ? nullptr : found.back().get();
}

Sprite* Device::waitFor(const std::string& pattern, double limit) {
    waitUntil([&] { return find(pattern); }, pattern, limit);
    // No frame runs between the wait's last test and this second search, so it finds the sprite
    // again.
    return find(pattern);
}

// Takes the first match in drawing order, where find() takes the last.
Label* Device::findLabel(std::string_view pattern) const {
    for (const Ref<Label>& label : all<Label>()) {
        if (matches(pattern, label->text()) && canSee(*label)) return label;
    }
    return nullptr;
}

Image Device::picture() {
    director().draw();
    return renderer().readSurface(director().surfaceSize());
}

Colour Device::pixelAt(Spot spot) {
    const Vec2 pixel = spot * director().pixelsPerUnit();
    // Rows count from the top, so y = 0 is row 767 of 768. Each call draws and reads the whole
    // surface; for many pixels, take picture() once.
    return picture().pixel(pixel.x, display_.height - 1 - int(pixel.y));
}

void Device::shot(const std::string& name) {
    const char* folder = std::getenv("GAME_SHOTS");
    const TestInfo* test = UnitTest::GetInstance()->current_test_info();
    if (!folder || !test) return;
    std::string file = fmt::format("{}.{}-{}.png", test->test_suite_name(), test->name(), name);
    // Names of parameterised tests hold a slash, which would be read as a folder: "Plays/Tablet"
    // becomes "Plays.Tablet".
    std::ranges::replace(file, '/', '.');
    std::filesystem::create_directories(folder);
    picture().savePng(std::filesystem::path(folder) / file);
}

int Device::timesHeard(std::string_view pattern) const {
    return countMatches(pattern, sounds_);
}

void Device::waitToHear(const std::string& pattern, double limit) {
    // Only sounds from here on count. One set off by a tap() just before may already have played
    // in that tap's own frames, and is then missed.
    size_t checked = sounds_.size();
    const auto heard = [&] {
        for (; checked < sounds_.size(); ++checked) {
            if (matches(pattern, sounds_[checked])) return true;
        }
        return false;
    };
    waitUntil(heard, "the sound " + pattern, limit);
}

int Device::timesLogged(std::string_view pattern) const {
    const std::lock_guard lock(mutex_);
    return countMatches(pattern, log_);
}

// Looks only at the scene's direct children, not deeper as first() does.
bool Device::showsReward() const {
    const Scene* scene = director().runningScene();
    return scene && std::ranges::any_of(scene->children(),
                                        [](const Ref<Node>& layer) { return layer->as<GameRewardLayer>(); });
}

void Device::waitForReward(double limit) {
    waitUntil([&] { return showsReward(); }, "the reward", limit);
}

void Device::tapReward() {
    waitForReward();
    waitUntil([&] { return first<GameRewardLayer>()->isTouchEnabled(); }, "the mascot");
    tap({windowCentre().x, 750});
    waitUntil([&] { return !showsReward(); }, "the screen after the reward", 5);
}

void Device::interceptReads() {
    // Setting an empty hook hands back the one before it, which is kept and called first, so edits
    // get its output. It must not be empty, or calling it throws.
    files::setDecodeHook(
        [this, decipher = files::setDecodeHook({})](const std::string& path, Bytes& content) {
            if (!decipher(path, content)) return false;
            const std::lock_guard lock(mutex_);
            read_.insert(path);
            // Edits run in the order they were added, each on the last one's result, and the first
            // to return false stops the rest and fails the read. mutex_ is held meanwhile, so an
            // edit must not call filesRead(), missingAssets() or timesLogged().
            return std::ranges::all_of(
                edits_, [&](const auto& edit) { return !matches(edit.first, path) || edit.second(content); });
        });
}

void Device::hideFiles(std::string pattern) {
    allowMissingAssets();
    edits_.emplace_back(std::move(pattern), [](Bytes&) { return false; });
}

// The edit is run again at each matching read, possibly on the loader's thread, and does nothing
// to content read before this call.
void Device::editFiles(std::string pattern, std::function<void(std::string&)> edit) {
    allowMissingAssets();
    edits_.emplace_back(std::move(pattern), [edit](Bytes& content) {
        std::string text(content.begin(), content.end());
        edit(text);
        content.assign(text.begin(), text.end());
        return true;
    });
}

void Device::editPropertyList(std::string pattern, std::function<void(Value&)> edit) {
    editFiles(std::move(pattern), [edit](std::string& xml) {
        Value list = Value::parse(xml);
        edit(list);
        xml = list.toXml();
    });
}

std::set<std::string> Device::missingAssets() const {
    const std::lock_guard lock(mutex_);
    return missing_;
}

// Hidden files are listed too, as a path is noted before the edits are tried.
std::set<std::string> Device::filesRead() const {
    const std::lock_guard lock(mutex_);
    return read_;
}

}  // namespace test
