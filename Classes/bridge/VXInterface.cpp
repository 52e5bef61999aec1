/*
 * Passes the games' requests on to the host through JNItools, filling in the class and method
 * names so that screens need not know them. Most methods forward their arguments and return the
 * host's answer, including the default that stands for a failed call. The rest do work of their
 * own: they build file paths, spell compound words, list the units available and compose round
 * head pictures. For a head, photoHead asks the host for the photo folder, picks the first file
 * that exists and has maskedSprite cut it to shape. The functions here keep no state of their own
 * between calls, apart from a constant word table.
 */
#include "bridge/VXInterface.h"

#include "bridge/JNItools.h"

namespace game {
namespace {

using namespace JNItools;
using namespace hostClass;

// Serves twice: as the shape a photo is cut to, and as the parent's drawn head when there is no
// photo.
constexpr const char* kRoundMask = "speak_double_head3.png";

// Resolves a file name to its full path and logs it, so that the path given to the host can be
// read in the log.
std::string loggedFullPath(Text file) {
    const std::string path = files::fullPath(file);
    debugLog("{}", path);
    return path;
}

}  // namespace

// False if the call fails, so the device then counts as not a pad.
bool VXInterface::isPadDevice() {
    return callJavaStaticVoidMathodgetbool(kAppUtils, "isPad");
}

void VXInterface::updateCourseProgress(int level, int unit, int kind, int words, int sentences, int score) {
    callJavaStaticIntegerMethod_updateCourseProgress(kCourse, "updateCourseProgress", level, unit, kind,
                                                     words, sentences, score);
}

void VXInterface::updateTestScore(int s1, int s2, int s3, int s4, int s5, int s6) {
    callJavaStaticIntegerMethod_updateTestScore(kCourse, "updateTestScore", s1, s2, s3, s4, s5, s6);
}

int VXInterface::getCurLevelCurUnitStarNumber(int level, int unit) {
    return callJavaStaticIntegerMethod_getStar(kCourse, "getStarByLevelAndUnit", level, unit);
}

// The argument is ignored; the host is told just that the test is over.
void VXInterface::setAudioTestFinished(int) {
    callJavaStaticVoidMathod(kSpokenDuel, "setAudioTestFinished");
}

void VXInterface::setPlayingGameFinished() {
    callJavaStaticVoidMathod(kWordDuel, "setGameFinished");
}

void VXInterface::setReadingFinished(int) {
    callJavaMathod_ReadingGameActivity_setReadingFinished();
}

void VXInterface::openLessonBrowser() {
    callJavaStaticVoidMethod_openLessonBrowser();
}

void VXInterface::openCamera() {
    callJavaStaticVoidMathod(kCourse, "sendMSGOpenCamara");
}

// Sound is stopped first, so it is already silent when the host's activities get the click. The
// back call then goes to four activities, whichever is in front.
void VXInterface::clickBackToAppController() {
    audio::stopAll();
    callJavaPaseKeyBack();
}

void VXInterface::AVOSCloud_ViewPageBegin(Text page) {
    callJavaStaticVoidMethod_AVOSCloud_ViewPageStart(page);
}

void VXInterface::AVOSCloud_ViewPageEnd(Text page) {
    callJavaStaticVoidMethod_AVOSCloud_ViewPageEnd(page);
}

void VXInterface::AVOSCloud_ViewEvent(Text event) {
    callJavaStaticVoidMethod_AVOSCloud_ViewEvent(event);
}

void VXInterface::sbc_initSBC() {
    callJavaStaticVoidMethod_Record("sendMSG_SBC_initEngine");
}

void VXInterface::sbc_isOpenMac() {
    callJavaStaticVoidMethod_Record("sendMSG_SBC_checkRecord");
}

// The flag is ignored: either value sends the same reset to the recorder.
void VXInterface::sbc_stopRecord(bool) {
    callJavaStaticVoidMethod_Record("sendMSG_SBC_resetRecord");
}

void VXInterface::sbc_dealloc() {
    callJavaStaticVoidMethod_Record("sendMSG_SBC_destroyEngine");
}

int VXInterface::sbc_GotScore() {
    return callJavaStaticIntegerMathod_Record("sendMSG_SBC_audioAnalysis");
}

// The two ints are ignored and the host gets a constant 2 instead. The file is resolved to a full
// path first, and a failed call gives 0, so check before dividing by the duration.
float VXInterface::sbc_getAudioDuration(Text file, int, int) {
    return callJavaStaticFloatMathod_Record("sendMSG_getMediaDuring", files::fullPath(file), 2);
}

// Any mode other than 1 gives white. The label is added to the parent and also returned, so the
// caller can adjust it.
Ref<Label> VXInterface::addSBC_TTF(Node& parent, Vec2 position, int z, float fontSize, int colourMode) {
    const Colour colour = colourMode == 1 ? Colour{117, 41, 23} : kWhite;
    return parent.add(Label::create("语音技术由语音评测服务商提供", "Helvetica", fontSize, colour),
                      {.at = position, .z = z});
}

bool VXInterface::isOpenMicrophone() {
    return callJavaMathod_ReadingRecordManager_isOpenMicrophone();
}

void VXInterface::beginRecord(int page, int book) {
    callJavaMathod_ReadingRecordManager_beginRecord(page, book);
}

void VXInterface::stopRecord() {
    callJavaMathod_ReadingRecordManager_stopRecord();
}

// The arguments come page first but the path has the book first: page 3 of book 12 gives
// "nper12/qd_r_s3.tivok", resolved to a full path.
std::string VXInterface::getAudioPathName(int page, int book) {
    return loggedFullPath(fmt::format("nper{}/qd_r_s{}.tivok", book, page));
}

float VXInterface::getRecordAudioSometimes(int page, int book) {
    return callJavaMathod_ReadingRecordManager_getRecordAudioSometimes(page, book);
}

// Takes a file name and resolves it before asking, unlike getRecordAudioSometimes, which sends
// page and book numbers.
float VXInterface::getAudioDuration(Text file) {
    return callJavaMathod_ReadingRecordManager_getRecordAudioDuration(loggedFullPath(file));
}

void VXInterface::storyRecordDeleteRecordFiles() {
    callJavaMathod_ReadingRecordManager_storyRecordDeleteRecordFiles();
}

void VXInterface::storyRecordManageDealloc() {
    callJavaMathod_ReadingRecordManager_storyRecordManageDealloc();
}

void VXInterface::createCurrentRecordFilePage(int book) {
    callJavaMathod_ReadingRecordManager_createCurrentRecordFilePage(book);
}

bool VXInterface::isLoginStyle() {
    return callJavaMathod_ReadingRecordManager_isLoginStyle();
}

void VXInterface::callLogin() {
    callJavaMathod_ReadingRecordManager_callLogin();
}

void VXInterface::storyShareUpLoadResource(int book, Text pages) {
    callJavaMathod_ReadingRecordManager_storyShareUpLoadResource(book, pages);
}

bool VXInterface::checkParkRes(int game) {
    return callJavaMathod_ParkGameActivity_sendMSG_checkParkRes(game);
}

void VXInterface::downloadParkRes(int game) {
    callJavaMathod_ParkGameActivity_sendMSG_downloadParkRes(game);
}

int VXInterface::getParkDownloadPercent(int game) {
    return callJavaMathod_ParkGameActivity_sendMSG_getParkDownloadPercent(game);
}

int VXInterface::checkNetStatus() {
    return callJavaMathod_ParkGameActivity_sendMSG_checkNetStatus();
}

// A failed call gives false, and siftModleRes then leaves the unit out.
bool VXInterface::isExitMathRes(int level, int unit) {
    return callJavaMathod_ParkGameActivity_sendMSG_isExitMathRes(level, unit);
}

// Appends without clearing, so pass an empty list to get just this result. It makes 6 x 5 = 30
// calls to the host, one per level and unit, so keep it out of per-frame code. Level 2, unit 3
// becomes "23"; the two digits are read back by position, which holds while both numbers stay
// below 10.
void VXInterface::siftModleRes(std::vector<std::string>& units) {
    constexpr int kLevels = 6, kUnitsWithWords = 5;  // the unit after those is the level's review
    units.push_back("11");
    for (int level = 1; level <= kLevels; ++level) {
        for (int unit = 1; unit <= kUnitsWithWords; ++unit) {
            if (isExitMathRes(level, unit)) units.push_back(fmt::format("{}{}", level, unit));
        }
    }
}

// The lookup is exact, so case and hyphens count: "icecream" gives "ice cream", while "Icecream"
// gives kNoSpaceName. Compare the result with that constant before showing it.
std::string VXInterface::getSpaceName(Text word) {
    static const std::map<std::string, std::string> kWritten = {{"livingroom", "living room"},
                                                                {"diningroom", "dining room"},
                                                                {"icecream", "ice cream"},
                                                                {"double-deckerbus", "double-decker bus"}};
    return kWritten.contains(word) ? kWritten.at(word) : kNoSpaceName;
}

// Works on its own copy, so the caller's text stays as it was: "double-decker bus" comes back as
// "double decker bus". The second argument is ignored.
std::string VXInterface::replaceCharacter(std::string text, Text) {
    std::ranges::replace(text, '-', ' ');
    return text;
}

Ref<Sprite> VXInterface::everyDayAddParents_Icon() {
    return photoHead({"userphoto.temp", "parent.png"}, kRoundMask);
}

Ref<Sprite> VXInterface::everyDayAddChild_Icon() {
    return photoHead({"childphoto.temp"}, "speak_double_head2.png");
}

// Draws the content in the shape of the mask onto a canvas of the mask's size; whatever reaches
// beyond it is cut off. Both sprites keep the blend and position set here, so pass sprites that
// are not on show elsewhere.
Ref<Sprite> VXInterface::maskedSprite(Sprite& mask, Sprite& content) {
    const auto canvas = make<RenderTexture>(mask.size());
    // One/Zero replaces what is on the canvas, which leaves the mask's alpha there. The content is
    // then multiplied by that alpha: 1 shows it fully, 0.5 at half strength, 0 not at all.
    mask.setBlend({BlendFactor::One, BlendFactor::Zero});
    content.setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});
    // The mask must be drawn first, since the content's blend reads the alpha it leaves behind.
    for (Sprite* sprite : {&mask, &content}) {
        sprite->setPosition(mask.middle());
        canvas->draw(*sprite);
    }
    return canvas;
}

Ref<Sprite> VXInterface::photoHead(const std::vector<std::string>& photoNames, Text drawnHead) {
    constexpr float kPhotoWidth = 180;
    // The names are appended directly, so the host's path has to end with its separator. After a
    // failed call the folder is empty and the bare names are tried.
    const std::string folder = callJavaStaticStringMathodgetstring(kPathUtils, "getPhotoPath");
    const auto name =
        std::ranges::find_if(photoNames, [&](Text file) { return files::exists(folder + file); });
    // Past the cache: the family may have changed the photo since it was last shown.
    const Ref<Texture> photo = name == photoNames.end() ? nullptr : Texture::load(folder + *name);

    // With a photo this sprite is just the mask and is replaced below; without one it is the face
    // itself.
    Ref<Sprite> face = Sprite::fromFrame(photo ? kRoundMask : drawnHead);
    if (photo) {
        const auto content = Sprite::fromTexture(photo);
        // Fits the width and lets the height follow: a 720 x 960 photo is scaled by 0.25 to 180 x
        // 240, and the mask cuts off what is too tall.
        content->setScale(kPhotoWidth / content->width());
        face = maskedSprite(*face, *content);
    }
    Ref<Sprite> head = Sprite::fromFrame("speak_double_head1.png");
    // The face lies above the frame, and tag 1 lets a caller find it again.
    head->add(face, {.at = head->middle(), .z = 1, .tag = 1});
    return head;
}

}  // namespace game
