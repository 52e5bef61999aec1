// The story book's overlay. It dims the book, takes every touch, and says that the book is being made or
// saved, that a login or a recording is needed first, or asks whether to leave.
#pragma once

#include "common/Current.h"
#include "common/SceneAssets.h"

namespace game {

class VX_StoryLoadingLayer : public Layer {
public:
    enum class Type { Making, Saving, Login, Leave, NoRecording };

    explicit VX_StoryLoadingLayer(Type type) : type_(type) {}
    static Ref<VX_StoryLoadingLayer> create(Type type) { return make<VX_StoryLoadingLayer>(type); }
    static VX_StoryLoadingLayer* shareStoryLoadingLayer() { return Current<VX_StoryLoadingLayer>::get(); }
    // Loads the overlay's frames. The book does so as it sets up; the overlay does so again as it comes in,
    // which reads no file while the frames are still in their cache.
    static void loadFrames(SceneAssets& assets);

    void recordRecoreUploadSuccessed() { uploadAnswered(true); }
    void recordRecoreUploadFailed() { uploadAnswered(false); }
    // The saving overlay calls this when the host answers that the upload succeeded.
    void whenSaved(std::function<void()> then) { saved_ = std::move(then); }
    // "Stay", and the back key.
    void menuCloseCallBack();

private:
    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

    void showWaiting(const std::string& text);
    void showPrompt(const std::string& picture, float seconds);
    void showLeaveQuestion();
    Ref<Sprite> addButton(const std::string& text, Vec2 position);

    void uploadAnswered(bool succeeded);
    void menuBackCallBack();
    void replace();
    void closeAfterSaying(const std::string& text, float seconds);
    void removeSelf();

    const Type type_;
    std::optional<bool> uploaded_;
    std::function<void()> saved_;
    SceneAssets assets_;
    Ref<Label> message_;
    Ref<Sprite> leaveButton_;
    Ref<Sprite> stayButton_;
    Current<VX_StoryLoadingLayer> current_{this};
};

}  // namespace game
