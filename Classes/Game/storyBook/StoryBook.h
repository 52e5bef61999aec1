// A picture book's pages, and which of them the child has recorded. Page 1 is the cover.
#pragma once

#include <deque>

#include "Prelude.h"

namespace game {

class StoryBook {
public:
    static constexpr int kCover = 1;
    static constexpr const char* kCoverLine = "让我们开始录制故事书吧！";

    StoryBook(int id, std::string title);

    int id() const { return id_; }
    const std::string& title() const { return title_; }
    // A book whose page list cannot be read still has its cover.
    int pageCount() const { return std::max(kCover, pages_.size()); }
    std::string english(int page) const { return page == kCover ? title_ : field(page, "english"); }
    std::string chinese(int page) const { return page == kCover ? kCoverLine : field(page, "chinese"); }
    std::string pageLabel(int page) const { return fmt::format("{}/{}", page - 1, pageCount() - 1); }
    std::string backBookPageImage(int page) const { return path(field(page, "img")); }
    std::string backBookPageAudio(int page) const { return path(field(page, "audio1")); }
    std::string phonePicture(int page) const { return path(fmt::format("page{}.png", page)); }
    float narrationSeconds(int page) const;

    // The host answers each take once, in order, but perhaps only after the child has turned the page.
    void beginTake(int page);
    struct Answer {
        int page;
        bool stored;
        bool isLatest;  // no other take has been begun since
    };
    // Nothing if no take is waiting for an answer.
    std::optional<Answer> takeAnswered(bool stored);

    bool hasTake(int page) const { return recorded_.contains(page); }
    const std::set<int>& recordedPages() const { return recorded_; }
    std::string takePath(int page) const;
    float takeSeconds(int page) const;
    // "0,1,0,3,0": each page's index if it has a take, else 0.
    std::string shareList() const;

private:
    std::string path(const std::string& file) const { return fmt::format("updateRes/book_{}/{}", id_, file); }
    const std::string& field(int page, std::string_view key) const {
        return pages_[fmt::format("page{}", page)][key].text();
    }

    int id_;
    std::string title_;
    Value pages_;
    std::set<int> recorded_;
    std::deque<int> unanswered_;
};

}  // namespace game
