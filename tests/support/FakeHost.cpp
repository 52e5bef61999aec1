/*
 * Answers the game's calls to Java from a table of handlers by method name, and keeps a list of
 * the calls. Replies that come later wait in tasks_, keyed by virtual time, until runDueTasks() is
 * called. SpeechRecorder is a service built on this: it sets its handlers on the host and
 * schedules its answers with after().
 */
#include "support/FakeHost.h"

#include <fstream>

#include "bridge/JNItools.h"
#include "engine/audio/Clip.h"
#include "entry/Entries.h"

namespace test {
namespace {

// Registers the recorder at start-up. A FakeHost builds its services from that table in its
// constructor, so one made earlier would lack it.
const HostService<SpeechRecorder> kSpeechRecorder;

struct ToText {
    std::string operator()(java::Void) const { return ""; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

FakeHost::FakeHost(bool tablet, std::string folder) : folder_(std::move(folder)), tablet_(tablet) {
    // Uses the member, since the parameter has been moved from.
    answer("isPad", tablet);
    answer("getPhotoPath", folder_);
    answer("getStoryTempPath", folder_ + "story/");
    for (const char* method : {"sendMSG_getMediaDuring", "sendMSG_getRecordAudioDuration"}) {
        on(method,
           [](const Arguments& arguments) { return measureClip(std::get<std::string>(arguments[0])); });
    }
    // Comes after the answers above, so a service that handles the same method replaces them.
    for (const auto& [type, factory] : processWide<Factories>()) services_[type] = factory(*this);
}

std::set<std::string> FakeHost::methodsSince(size_t first) const {
    std::set<std::string> methods;
    for (size_t i = first; i < calls_.size(); ++i) methods.insert(calls_[i].method);
    return methods;
}

std::vector<std::string> FakeHost::calls(const std::string& method) const {
    std::vector<std::string> found;
    for (const java::Call& call : calls_) {
        if (call.method != method) continue;
        std::vector<std::string> texts;
        for (const java::Argument& argument : call.arguments) texts.push_back(std::visit(ToText{}, argument));
        found.push_back(fmt::to_string(fmt::join(texts, " ")));
    }
    return found;
}

int FakeHost::leaveRequests() const {
    return std::ranges::count_if(calls_, [](const java::Call& call) {
        // The class is compared too, so the same method called on another class is not counted.
        return call.method == "callClickBack" && call.className == hostClass::kCourse;
    });
}

void FakeHost::answer(const std::string& method, java::Argument value) {
    on(method, [value](const Arguments&) { return value; });
}

void FakeHost::after(double seconds, std::function<void()> task) {
    // Tasks due at the same moment run in the order they were added.
    tasks_.emplace(currentClock().steadySeconds() + seconds, std::move(task));
}

void FakeHost::runDueTasks() {
    while (!tasks_.empty() && tasks_.begin()->first <= currentClock().steadySeconds())
        tasks_.extract(tasks_.begin()).mapped()();
}

std::optional<java::Argument> FakeHost::callStatic(const java::Call& call) {
    // An empty result means there is no such method, unlike Void, which is a call that returned
    // nothing. Such a call is not noted.
    if (lacking_.contains(call.method)) return {};
    calls_.push_back(call);
    const auto handler = handlers_.find(call.method);
    return handler == handlers_.end() ? java::Void{} : handler->second(call.arguments);
}

float measureClip(const std::string& fullPath) {
    std::ifstream stream(fullPath, std::ios::binary | std::ios::ate);
    // The stream opens at its end, so tellg gives the size. A folder can open like a file, with a
    // meaningless size.
    if (!stream || fullPath.ends_with('/')) return 0;
    Bytes file(stream.tellg());
    stream.seekg(0).read(reinterpret_cast<char*>(file.data()), file.size());
    const auto clip = audio::decodeClip(file, audio::Decode::HeaderOnly);
    return clip ? clip->seconds : 0;
}

SpeechRecorder::SpeechRecorder(FakeHost& host) : host_(host) {
    using Arguments = FakeHost::Arguments;
    // The number is the position of the type among the method's arguments.
    for (auto [method, typeArgument] :
         {std::pair{"sendMSG_SBC_startRecord", 1}, {"sendMSG_startRecord", 0}}) {
        host.on(method, [this, index = typeArgument](const Arguments& arguments) {
            start(std::get<int>(arguments[index]));
            return java::Void{};
        });
    }
    for (const char* method :
         {"sendMSG_SBC_resetRecord", "sendMSG_resetRecord", "sendMSG_SBC_destroyEngine"}) {
        host.on(method, [this](const Arguments&) {
            ++generation_;
            busy_ = false;
            return java::Void{};
        });
    }
    host.on("sendMSG_SBC_audioAnalysis", [this](const Arguments&) { return score_; });
}

void SpeechRecorder::start(int type) {
    ++starts_;
    busy_ = true;
    // The three answers share one generation, compared on delivery. `answers` is read then too, so
    // a test can silence the host midway; busy_ then stays true until a reset.
    const auto later = [this, generation = ++generation_](double seconds, std::function<void()> deliver) {
        host_.after(seconds, [=, this] {
            if (answers && generation == generation_) deliver();
        });
    };
    later(0.05, [=] { entry::nativeRecordAudioStart(type); });
    later(kTakeSeconds, [=, this] {
        if (saysClosed) entry::nativeRecordAudioFinished(type);
    });
    // For a start at 10 s: opened at 10.05, closed at 12, played back at 13.
    later(kTakeSeconds + 1, [=, this] {
        const Take take = script.empty() ? usual : script.front();
        if (!script.empty()) script.pop_front();
        // Stored before the call below, during which the game may ask for the score or start
        // again. Clearing busy_ afterwards would undo that new start's.
        score_ = take.score;
        busy_ = false;
        entry::nativePlayAudioFinished(type, take.voiced);
    });
}

}  // namespace test
