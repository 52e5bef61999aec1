/*
 * Reads the book's page list and follows its takes. beginTake queues a page, and takeAnswered
 * removes the oldest one and marks it recorded if its file is there. The host counts pages from 0,
 * so it is given page - 1.
 */
#include "Game/storyBook/StoryBook.h"

#include "bridge/VXInterface.h"

namespace game {

StoryBook::StoryBook(int id, std::string title)
    : id_(id), title_(std::move(title)), pages_(Value::load(path("book_num1_info.plist"))) {
    debugLog("{}======", title_);
}

float StoryBook::narrationSeconds(int page) const {
    return host().getAudioDuration(backBookPageAudio(page));
}

void StoryBook::beginTake(int page) {
    unanswered_.push_back(page);
    host().beginRecord(page - 1, id_);
}

std::optional<StoryBook::Answer> StoryBook::takeAnswered(bool stored) {
    if (unanswered_.empty()) return {};
    const int page = unanswered_.front();
    unanswered_.pop_front();
    // A take that cannot be found could be neither played nor shared.
    stored = stored && files::exists(takePath(page));
    if (stored) {
        recorded_.insert(page);
        // The path is asked for by page and book, not by take, so a sound still loaded from an
        // earlier take of the page is dropped.
        audio::unload(takePath(page));
    }
    return Answer{page, stored, unanswered_.empty()};
}

std::string StoryBook::takePath(int page) const {
    return host().getAudioPathName(page - 1, id_);
}

float StoryBook::takeSeconds(int page) const {
    return host().getRecordAudioSometimes(page - 1, id_);
}

std::string StoryBook::shareList() const {
    // The leading 0 is the cover's. Four pages with a take on page 3 give "0,0,2,0".
    std::string list = "0";
    for (int page = kCover + 1; page <= pageCount(); ++page)
        list += fmt::format(",{}", hasTake(page) ? page - 1 : 0);
    return list;
}

}  // namespace game
