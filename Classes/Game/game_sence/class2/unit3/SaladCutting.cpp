// The fruit salad's machine, which cuts the four fruits one after the other.
#include "Game/game_sence/class2/unit3/VXCIIUIII_QDFalafel.h"

namespace game {

using namespace stagecraft;
using namespace qdFalafel;

namespace {

// In the machine's space.
constexpr Vec2 kPartsAt{509, 658};

Vec2 plateHome() {
    return fit(1718, 1120, Pin::Right);
}

Ref<Sprite> addFruit(Sprite& plate) {
    return plate.add(make<Sprite>(), {.at = {207, 128}, .z = 1, .scale = 0.7f});
}

}  // namespace

// Reached from selectFruitEnd once the big plate has slid away. It builds the machine out of parts
// that are all its children, so one move of machine_ carries the handle, the blades and the eyes
// along.
void VXCIIUIII_QDFalafel::beginJuice() {
    machine_ = add(Sprite::fromFrame("h33_machine_0003.png"), {.at = fit({1000, -656}), .z = 1});
    machine_->add(Sprite::fromFrame("h33_carpet_0002.png"), {.at = {593, 152}, .z = -999, .scale = 2});
    machine_->add(Sprite::fromFrame("h33_machine_0002.png"), {.at = kPartsAt, .z = -3});
    machine_->add(Sprite::fromFrame("h33_machine_0001.png"), {.at = kPartsAt, .z = 2});
    handle_ = machine_->add(Sprite::fromFrame(kHandleUp), {.at = kPartsAt, .z = 1});
    blades_ = machine_->add(Sprite::fromFrame("h33_ tray_0001.png"), {.at = kPartsAt, .z = -1});
    eyes_ = machine_->add(Sprite::fromFrame("h33_eyes_0001.png"), {.at = {448, 1015}, .z = 3});
    kFiles.play(kMachineIn);
    // The first plate is called in only when the machine has arrived, because dropPlate measures
    // against the machine's bounds.
    machine_->run(sequence(moveTo(1, fit({1000, 725})), call([this] { showJuiceFruit(); })));
    eyes_->run(
        forever(sequence(repeat(2, animate(framesNumbered("h33_eyes_{:04}.png", 1, 2), 0.25f)), wait(3))));

    // This plate and its fruit are built once and reused for each chosen fruit. showJuiceFruit
    // only swaps the frame and the position.
    plate_ = add(Sprite::fromFrame(kPlate), {.z = 1, .hidden = true});
    plateFruit_ = addFruit(*plate_);
    hand_ = add(Sprite::fromFile(kHand), {.z = 999, .hidden = true});
}

void VXCIIUIII_QDFalafel::showJuiceFruit() {
    // Each cut plate calls this method as it leaves, the last one too. By then step_ is Honey, and
    // without this return the next line would read past the end of chosen_.
    if (step_ != Step::Plate) return;
    fruit_ = chosen_[fruitsCut_];
    plateFruit_->setFrame(frameOf(fruit_, Look::OnPlate));
    plate_->setPosition(fit(2312, 1120, Pin::Right));
    plate_->setVisible(true);
    kFiles.play(kHandIn);
    // Touch has been off since putOnPlate or releaseHandle and comes back as the last action here,
    // so the plate can't be grabbed while it moves in.
    plate_->run(sequence(moveTo(0.5f, plateHome()), call([this] { playRighyWordAudio(); }), swell(0.5f, 1.2f),
                         wait(0.5f), call([this] { setCanTouch(); })));
    run(sequence(wait(2.2f), kFiles.playing(plateSentence(fruit_))));
}

bool VXCIIUIII_QDFalafel::takePlate(Vec2 point) {
    if (!plate_->bounds().contains(point)) return false;
    kFiles.play(kFruitTapped);
    return true;
}

void VXCIIUIII_QDFalafel::dropPlate(bool counts) {
    kFiles.play(kPlateDragged);
    // A cancelled touch or a release away from the machine sends the plate home. step_ stays
    // Plate, so the child can drag it again.
    if (!counts || !plate_->bounds().intersects(machine_->bounds())) return plate_->setPosition(plateHome());
    step_ = Step::Handle;
    plate_->setVisible(false);
    showCutJuiceFruit();
}

void VXCIIUIII_QDFalafel::showCutJuiceFruit() {
    // The dragged plate is replaced by a child of the machine. Its z of -2 puts it between the
    // back part at -3 and the blades at -1.
    cutPlate_ = machine_->add(Sprite::fromFrame(kPlate), {.at = {450, 247}, .z = -2});
    cutFruit_ = addFruit(*cutPlate_);
    cutFruit_->setFrame(frameOf(fruit_, Look::OnPlate));
    // The hand shows how to press only for the first fruit.
    if (fruitsCut_ > 0) return;
    hand_->run(forever(sequence(place(fit({1530, 851})), show(), wait(0.1f),
                                moveTo(0.5f, stretched({1530, 500})), wait(0.2f), hide(), wait(1))));
}

bool VXCIIUIII_QDFalafel::pressHandle(Vec2 point) {
    if (!handle_->worldBounds().contains(point)) return false;
    hand_->stopActions();
    hand_->setVisible(false);
    handle_->setFrame(kHandleDown);
    kFiles.play(kHandlePressed);
    blades_->setFrame("h33_ tray_0002.png");
    eyes_->setFrame("h33_eyes_0003.png");
    eyes_->pauseActions();
    kFiles.play(kMachineEars);
    cutFruit_->setFrame(frameOf(fruit_, Look::Cut));
    sentence_->setFrame(fmt::format("unit10_{}_juzi.png", fruit_));
    return true;
}

void VXCIIUIII_QDFalafel::releaseHandle(bool counts) {
    handle_->setFrame(kHandleUp);
    blades_->setFrame("h33_ tray_0001.png");
    eyes_->setFrame("h33_eyes_0001.png");
    eyes_->resumeActions();
    // A cancelled press undoes the cut picture and leaves step_ at Handle, so the handle can be
    // pressed again.
    if (!counts) return cutFruit_->setFrame(frameOf(fruit_, Look::OnPlate));

    setTouchEnabled(false);
    bubble_->run(sequence(fadeIn(0.5f), wait(2), fadeOut(0.5f)));
    kFiles.play(cuttingSentence(fruit_));
    cutPlate_->run(sequence(wait(3), call([this] { playRighyWordAudio(); }), swell(0.4f, 1.2f), wait(0.5f),
                            moveTo(1, {46, -300}), call([this] { showJuiceFruit(); }), removeSelf()));
    kFiles.play(kPlateOut);

    // This runs before the plate's delayed call to showJuiceFruit, which relies on the new count
    // and step. With four fruits, counts 1 to 3 lead back to Plate and 4 leads to Honey.
    step_ = ++fruitsCut_ < std::ssize(chosen_) ? Step::Plate : Step::Honey;
    if (step_ == Step::Honey)
        machine_->run(
            sequence(wait(5.5f), moveBy(1, {0, -1500}), call([this] { beginBrush(); }), removeSelf()));
}

}  // namespace game
