// The games' way to the host, and the way of the host's answers to the screen that waits for them.
#pragma once

#include "Prelude.h"

namespace game {

class VXInterface {
public:
    using Text = const std::string&;

    static VXInterface* getInstence() { return &processWide<VXInterface>(); }

    // Device, progress and navigation.
    bool isPadDevice();
    void updateCourseProgress(int level, int unit, int kind, int words, int sentences, int score);
    void updateTestScore(int s1, int s2, int s3, int s4, int s5, int s6);
    int getCurLevelCurUnitStarNumber(int level, int unit);
    void setAudioTestFinished(int = 0);
    void setPlayingGameFinished();
    void setReadingFinished(int = 0);
    void openLessonBrowser();
    void openCamera();
    // Silences the game and asks the host to leave.
    void clickBackToAppController();
    void AVOSCloud_ViewPageBegin(Text page);
    void AVOSCloud_ViewPageEnd(Text page);
    void AVOSCloud_ViewEvent(Text event);

    // The speech recorder.
    void sbc_initSBC();
    void sbc_isOpenMac();
    void sbc_stopRecord(bool = false);
    void sbc_dealloc();
    int sbc_GotScore();
    float sbc_getAudioDuration(Text file, int = 0, int = 0);
    // The speech scorer's credit: white, or brown for colour mode 1.
    Ref<Label> addSBC_TTF(Node& parent, Vec2 position, int z, float fontSize, int colourMode);

    // The story recorder.
    bool isOpenMicrophone();
    void beginRecord(int page, int book);
    void stopRecord();
    std::string getAudioPathName(int page, int book);
    float getRecordAudioSometimes(int page, int book);
    float getAudioDuration(Text file);
    void storyRecordDeleteRecordFiles();
    void storyRecordManageDealloc();
    void createCurrentRecordFilePage(int book);
    bool isLoginStyle();
    void callLogin();
    void storyShareUpLoadResource(int book, Text pages);

    // The park's downloads.
    bool checkParkRes(int game);
    void downloadParkRes(int game);
    int getParkDownloadPercent(int game);
    int checkNetStatus();
    bool isExitMathRes(int level, int unit);
    bool isExitMathRes(Text) { return true; }
    // Appends the units whose words are on the device, "11" first and always: level then unit.
    void siftModleRes(std::vector<std::string>& units);

    // How a compound word key is written; kNoSpaceName for any other word.
    static constexpr const char* kNoSpaceName = "a.";
    std::string getSpaceName(Text word);
    // Hyphens become blanks.
    std::string replaceCharacter(std::string text, Text = "");

    // Round heads from the family's photos, or drawn ones. The caller has loaded the three head frames.
    Ref<Sprite> everyDayAddParents_Icon();
    Ref<Sprite> everyDayAddChild_Icon();
    Ref<Sprite> maskedSprite(Sprite& mask, Sprite& content);

    // Hooks that this platform has no use for.
    void sbc_InitRecordValue(bool, Text) {}
    void loadSBC_Certificate() {}
    void qmKaiQiduoDian() {}
    void qmGuanBiduoDian() {}

    // The host's answers, as entry/ takes them in. Each goes on through the catalogue to the screen that
    // waits for it (entry/HostAnswers.cpp), and is dropped when there is none.
    void finishedPickerToToyDelegate();
    void canclePickerToToyDelegate();
    void recordFinishedSuccessedCallBack();
    void recordFinishedFailedCallBack();
    void storyMakeFinishedCallBack();
    void storyShareFinishedCallBack();
    void storyShareUpLoadResourceSuccessCallBack();
    void storyShareUpLoadResourceFailedCallBack();
    void parkGameDownFail(int game);

private:
    Ref<Sprite> photoHead(const std::vector<std::string>& photoNames, Text drawnHead);
};

// Short for *VXInterface::getInstence().
inline VXInterface& host() {
    return *VXInterface::getInstence();
}

}  // namespace game
