// The host's answers that the bridge names, passed on through the catalogue.
#include "app/Catalogue.h"
#include "app/GameApplication.h"
#include "bridge/VXInterface.h"

namespace game {

void VXInterface::finishedPickerToToyDelegate() {
    catalogue().photoTaken();
}

void VXInterface::canclePickerToToyDelegate() {
    catalogue().photoCancelled();
}

void VXInterface::recordFinishedSuccessedCallBack() {
    catalogue().story.on(isPadDevice()).recorded();
}

void VXInterface::recordFinishedFailedCallBack() {
    catalogue().story.on(isPadDevice()).recordingFailed();
}

void VXInterface::storyMakeFinishedCallBack() {
    catalogue().story.on(isPadDevice()).made();
}

void VXInterface::storyShareFinishedCallBack() {
    catalogue().story.on(isPadDevice()).shared();
}

void VXInterface::storyShareUpLoadResourceSuccessCallBack() {
    catalogue().storyUploaded();
}

void VXInterface::storyShareUpLoadResourceFailedCallBack() {
    catalogue().storyUploadFailed();
}

// Only while the wheel is on show.
void VXInterface::parkGameDownFail(int game) {
    if (app().parkSelectShown) catalogue().parkDownloadFailed.on(isPadDevice())(game);
}

}  // namespace game
