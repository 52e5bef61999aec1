// How the shell opens the games and passes the host's answers on to them without including any of them.
// entry/Catalogue.cpp fills it in.
#pragma once

#include "Prelude.h"
#include "bridge/RecordType.h"

namespace game {

// A function that does nothing, and returns nothing of note, until it is filled in.
template <class Signature>
class Slot;

template <class Result, class... Args>
class Slot<Result(Args...)> {
public:
    Slot() = default;
    Slot(std::invocable<Args...> auto function) : function_(function) {}
    Result operator()(Args... args) const { return function_ ? function_(args...) : Result(); }

private:
    std::function<Result(Args...)> function_;
};

template <class T>
struct ByDevice {
    T tablet;
    T phone;

    const T& on(bool isTablet) const { return isTablet ? tablet : phone; }
};

struct Catalogue {
    using Opener = Slot<Ref<Scene>()>;

    // Course steps.
    Slot<Ref<Scene>(bool backToHost, bool finishedCourse)> loadingScreen;
    Opener wordCards;
    Opener spelling;
    Opener unitTest;
    std::map<std::pair<int, int>, Opener> unitGames;  // by level and unit
    std::map<int, Opener> listeningGames;             // by their numbers in the selection tables
    std::map<int, Opener> sentenceGames;
    Slot<Ref<Scene>(int, int, const std::string& title, int, int kind)> speaking;
    // The child-and-parent speaking practice, scored and not, that the speaking entry hands over to.
    using Practice = Slot<Ref<Scene>(int issue, int, const std::string& title, int)>;
    ByDevice<Practice> doubleSpeaking;
    ByDevice<Practice> unscoredDoubleSpeaking;
    // Speaking games that no step opens; the table of screens does.
    Opener speakWordsTwice;
    Opener unscoredSpeakWords;
    Opener unscoredSpeakSentences;

    // Other content.
    Slot<Ref<Scene>(int issue)> wordDuel;
    Slot<Ref<Scene>(int issue, int mode)> secondWordDuel;
    ByDevice<Slot<Ref<Scene>(int issue, const std::string& title, int flag)>> spokenDuel;
    ByDevice<Slot<Ref<Scene>(int book, const std::string& title)>> storyBook;
    ByDevice<Opener> park;            // the park's wheel
    std::map<int, Opener> parkGames;  // by park game number

    // The host's answers. Each handler drops an answer for a screen that is gone.
    struct Recorder {
        RecordType type;
        Slot<void()> started;
        Slot<void()> finished;
        Slot<void(int value)> playedBack;
    };
    std::vector<Recorder> recorders;  // all those of a type hear its answers

    struct Story {
        Slot<void()> recorded;
        Slot<void()> recordingFailed;
        Slot<void()> made;
        Slot<void()> shared;
    };
    ByDevice<Story> story;
    Slot<void()> storyUploaded;
    Slot<void()> storyUploadFailed;

    Slot<void()> photoTaken;
    Slot<void()> photoCancelled;
    ByDevice<Slot<void(int game)>> parkDownloadFailed;
};

inline Catalogue& catalogue() {
    return processWide<Catalogue>();
}

}  // namespace game
