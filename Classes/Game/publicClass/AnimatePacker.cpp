/*
 * Reads animation packs from XML into the engine's frame and animation caches, and takes them out
 * again by the path they were loaded from. packs_ remembers what each path brought, so that
 * freeAnimations can undo it, while animations_ keeps the flips and frame names by animation name.
 * The engine's caches are shared by all loaders and keyed by name, so two loaders that use one
 * animation name share a single entry.
 */
#include "Game/publicClass/AnimatePacker.h"

#include "engine/files/Xml.h"

namespace game {
namespace {

// Elements count at any depth, and fill in the animation that was started last.
class AnimateSaxDelegator : public XmlHandler {
public:
    static AnimatePacker::Pack read(const std::string& path) {
        AnimateSaxDelegator reader;
        reader.folder_ = files::folderOf(files::fullPath(path));
        readXml(path, reader);
        return std::move(reader.pack_);
    }

private:
    void startElement(std::string_view name) override {
        element_ = name;
        if (name == "animation") pack_.animations.emplace_back();
    }

    // Any closing tag clears the name, so white space between elements is not taken for the text
    // of the element before it.
    void endElement(std::string_view) override { element_.clear(); }

    void text(std::string_view text) override {
        // Sheets belong to the pack as a whole and may come before the first animation, so they
        // are handled ahead of the check below.
        if (element_ == "plist") pack_.sheets.push_back(folder_ + std::string(text));
        if (pack_.animations.empty()) return;
        AnimatePacker::Animate& animation = pack_.animations.back();
        if (element_ == "name") animation.name = text;
        if (element_ == "delay") animation.delay = float(leadingNumber(text));
        // Only the exact text "true" sets a flip; "True" or "1" leaves it off.
        if (element_ == "flipX") animation.flipX = text == "true";
        if (element_ == "flipY") animation.flipY = text == "true";
        if (element_ == "spriteFrame") animation.frames.emplace_back(text);
    }

    std::string folder_;
    std::string element_;
    AnimatePacker::Pack pack_;
};

}  // namespace

// Each pass removes the first pack from the map, so the loop asks for begin() afresh instead of
// holding an iterator to an erased entry.
AnimatePacker::~AnimatePacker() {
    while (!packs_.empty()) freeAnimations(std::string(packs_.begin()->first));
}

void AnimatePacker::loadAnimations(const std::string& path) {
    const Pack& pack = packs_[path] = AnimateSaxDelegator::read(path);
    // The sheets go first because the animations below find their frames by name among those
    // already loaded.
    for (const std::string& sheet : pack.sheets) frameCache().loadSheet(sheet);
    for (const Animate& animation : pack.animations) {
        Frames frames = framesNamed(animation.frames);
        // Names without a frame come back null and are dropped, so five names with one unknown
        // play as four frames.
        std::erase_if(frames, [](const Ref<Frame>& frame) { return !frame; });
        animationCache().add(animation.name, make<Animation>(std::move(frames), animation.delay));
        animations_[animation.name] = animation;
    }
    if (!pack.animations.empty() && !pack.animations[0].frames.empty())
        firstFrame_ = pack.animations[0].frames[0];
}

void AnimatePacker::freeAnimations(const std::string& path) {
    firstFrame_.clear();
    // The entry is moved out of the map, which keeps its lists usable during the clean-up. An
    // unknown path, or one already freed, gives an empty handle and ends here.
    const auto entry = packs_.extract(path);
    if (!entry) return;
    for (const Animate& animation : entry.mapped().animations) {
        animationCache().remove(animation.name);
        animations_.erase(animation.name);
    }
    for (const std::string& sheet : entry.mapped().sheets) frameCache().removeSheet(sheet);
}

std::optional<Action> AnimatePacker::getSequence(const std::string& name) const {
    const auto record = animations_.find(name);
    const std::optional<Action> frames = getAnimate(name);
    // The name must be known both to this loader, for its flips, and to the shared cache, where
    // another loader may have removed it.
    if (record == animations_.end() || !frames) return std::nullopt;
    // Both flips are set even when false, so a sprite mirrored by an earlier sequence is turned
    // back.
    return sequence(flipX(record->second.flipX), flipY(record->second.flipY), *frames);
}

std::optional<Action> AnimatePacker::getAnimate(const std::string& name) {
    if (!animationCache().contains(name)) return std::nullopt;
    return animate(animationCache().get(name));
}

std::string AnimatePacker::getFirstSprNameFromPlist(const std::string& name) const {
    const auto record = animations_.find(name);
    return record == animations_.end() || record->second.frames.empty() ? "" : record->second.frames[0];
}

}  // namespace game
