// Stands in for the Java host: notes every call, and answers as a real one would, later and in virtual time.
#pragma once

#include <any>
#include <deque>
#include <set>
#include <typeindex>

#include "Prelude.h"
#include "engine/platform/Java.h"

namespace test {

using namespace game;

class FakeHost : public java::Bridge {
public:
    using Arguments = std::vector<java::Argument>;
    using Handler = std::function<java::Argument(const Arguments&)>;

    // `folder` stands for the device's storage: photos lie in it, story takes in "story/" below it.
    FakeHost(bool tablet, std::string folder);

    // The arguments of each call of a method, joined by spaces: {"1 1 3 0 0 0"}.
    std::vector<std::string> calls(const std::string& method) const;
    const std::vector<java::Call>& allCalls() const { return calls_; }
    // The methods called since the call numbered `first` (a count of `allCalls` taken before).
    std::set<std::string> methodsSince(size_t first) const;
    // How often it has been asked to close the game view. It does not do so by itself.
    int leaveRequests() const;
    const std::string& folder() const { return folder_; }
    bool isTablet() const { return tablet_; }

    // A method without a handler does nothing, and gives false, 0 or "".
    void on(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }
    void answer(const std::string& method, java::Argument value);
    void lack(const std::string& method) { lacking_.insert(method); }
    void after(double seconds, std::function<void()> task);
    void runDueTasks();

    // See HostService.
    template <class Service>
    Service& service() {
        return *std::any_cast<std::shared_ptr<Service>>(services_.at(typeid(Service)));
    }

    std::optional<java::Argument> callStatic(const java::Call& call) override;

private:
    template <class Service>
    friend struct HostService;
    using Factories = std::map<std::type_index, std::function<std::any(FakeHost&)>>;

    std::string folder_;
    bool tablet_ = false;
    std::vector<java::Call> calls_;
    std::map<std::string, Handler> handlers_;
    std::set<std::string> lacking_;
    std::multimap<double, std::function<void()>> tasks_;
    std::map<std::type_index, std::any> services_;
};

// `const HostService<Camera> kCamera;` gives every FakeHost a Camera, made from the host, whose constructor
// sets the handlers of its methods.
template <class Service>
struct HostService {
    HostService() {
        processWide<FakeHost::Factories>()[typeid(Service)] = [](FakeHost& host) {
            return std::make_shared<Service>(host);
        };
    }
};

// The length of a clip, as a host that opens the file itself would measure it; 0 if it cannot.
float measureClip(const std::string& fullPath);

// The speech recorder and scorer. For each start it returns, then answers with the start's type: the
// microphone opened after 0.05 s, closed after kTakeSeconds, and the take played back a second later, its
// score stored just before. A reset, the engine's destruction or a new start drops what has not been sent.
// The takes come from `script`, front first, and then `usual`; a dropped take stays in the script.
class SpeechRecorder {
public:
    struct Take {
        int score = 90;
        bool voiced = true;
    };
    static constexpr Take kGood{90, true};  // the top band
    static constexpr Take kPoor{40, true};  // below the pass mark of 60
    static constexpr Take kSilence{0, false};
    static constexpr double kTakeSeconds = 2;

    explicit SpeechRecorder(FakeHost& host);

    bool isBusy() const { return busy_; }
    // Takes started so far, cancelled ones included.
    int starts() const { return starts_; }

    std::deque<Take> script;  // the next takes
    Take usual;               // once the script has run out
    bool answers = true;      // false: a host that never answers
    bool saysClosed = true;   // false: one that never says "recording finished"

private:
    void start(int type);

    FakeHost& host_;
    int generation_ = 0;  // a reset or a new start cancels what has not been delivered
    int score_ = 0;
    int starts_ = 0;
    bool busy_ = false;
};

}  // namespace test
