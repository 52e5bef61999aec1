/*
 * Plays six vehicle puzzles in random order, each built from two lists that give its outlines and
 * its pieces. addOtherChild matches pieces to outlines by number and fills pool_, from which up to
 * three at a time fly into tray_. A touch holds one tray piece by its index, and the release
 * either fits it to its outline and draws the next from the pool, or sends it back. When the tray
 * runs empty the vehicle celebrates, and GotoNextLevel removes its node and starts the next one
 * until vehiclesLeft_ is empty. Whatever belongs to one vehicle hangs under puzzle_, so it goes
 * away with that node.
 */
#include "Game/game_sence/class2/unit4/VXCIIUIV_JQTransPuzzleLayer.h"

namespace game {

using namespace stagecraft;
using namespace jqTransPuzzle;

namespace {

// The tray has three places, given in design coordinates and fitted to the window's bottom when
// used.
constexpr Vec2 kSlots[] = {{454, 218}, {1028, 218}, {1608, 218}};

// The height is fixed, so the animals' circle slides level. A negative x puts its centre beyond
// the left edge.
Vec2 atLeftEdge(float x) {
    return fit(x, 1189, Pin::Left);
}

Vec2 pointOf(const Value& entry) {
    return {entry["x-hd"].toInt(), entry["y-hd"].toInt()};
}

void run_Action(const std::string& prefix, int count, Node& node, float delay) {
    node.run(forever(animate(PersonalApi::getArrayOfFramesNew(count, prefix, false), delay)));
}

void hideOutline(Sprite& outline) {
    // The outline blinks forever while its piece is held. The blinking must end first, or it would
    // make the outline visible again.
    outline.stopActions();
    outline.setVisible(false);
}

}  // namespace

// One row of the table below. A row names only what differs from the defaults, in the order in
// which the fields are declared here, as designated initializers require.
struct VXCIIUIV_JQTransPuzzleLayer::Vehicle {
    const char* word;
    const char* stem;  // of its sheet's name, and of its key in the two lists
    // Chooses the ending of the sheet's picture and also the depth of the puzzle's node, 100 or 1.
    bool compressed = false;
    // Turns a point of the outline list into a place in the window. The train and the boat use
    // stretched instead.
    Vec2 (*outlinePlace)(Vec2) = centred;
    // Null means that no shadow is added, as for the ship and the boat.
    const char* shadow = nullptr;
    Vec2 shadowAt;
    bool smokes = false;
    const char* animalFrames;
    const char* animalVoice;
    const char* bubble = kBubble;
    const char* sentence;
};

// vehiclesLeft_ and vehicle_ point into this table, so its rows have to stay where they are for
// the whole game.
const VXCIIUIV_JQTransPuzzleLayer::Vehicle VXCIIUIV_JQTransPuzzleLayer::kVehicles[] = {
    {.word = "motorbike",
     .stem = "moto",
     .compressed = true,
     .shadow = "s12motorshadow.png",
     .shadowAt = {1004, 596},
     .smokes = true,
     .animalFrames = "mao",
     .animalVoice = "cat",
     .bubble = kWideBubble,
     .sentence = "i2_u4_motorbike.png"},
    {.word = "truck",
     .stem = "truck",
     .shadow = "h20truckshadow.png",
     .shadowAt = {1091, 649},
     .animalFrames = "eyu",
     .animalVoice = "crocodile",
     .sentence = "i2_u4_truck_juzi.png"},
    {.word = "plane",
     .stem = "plane",
     .compressed = true,
     .shadow = "s12planeshadow.png",
     .shadowAt = {1054, 636},
     .animalFrames = "mao",
     .animalVoice = "dog",
     .sentence = "i2_u4_plane_juzi.png"},
    {.word = "train",
     .stem = "train",
     .compressed = true,
     .outlinePlace = stretched,
     .shadow = "s12trainshadow.png",
     .shadowAt = {1004, 636},
     .animalFrames = "tu",
     .animalVoice = "rabbit",
     .sentence = "i2_u4_train.png"},
    {.word = "ship",
     .stem = "ship",
     .animalFrames = "xiang",
     .animalVoice = "elephant",
     .sentence = "i2_u4_ship.png"},
    {.word = "boat",
     .stem = "boat",
     .outlinePlace = stretched,
     .animalFrames = "shu",
     .animalVoice = "mouse",
     .sentence = "i2_u4_boat.png"},
};

bool VXCIIUIV_JQTransPuzzleLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.sheet("res/PublicImage/publion_say.plist");
    kFiles.preload(assets_, {kMusic, kFlyIn, kPiecePlaced, kSucceed});
    // The seed has to be set before addPuzzleImage draws the first vehicle further down.
    rng::seedFromClock();
    addTivokLogo(*this, 0, 0, false);
    for (const Vehicle& vehicle : kVehicles) vehiclesLeft_.push_back(&vehicle);
    // The vehicles' sheets are all loaded at once: no two have a frame name in common.
    for (const Vehicle& vehicle : kVehicles) assets_.sheet(sheetOf(vehicle), pictureOf(vehicle));
    for (const char* bubble : {kBubble, kWideBubble}) assets_.picture(bubble);
    kFiles.particles(assets_, {kSuccess});
    outlines_ = Value::load(kFiles.picture(kOutlines));
    pieces_ = Value::load(kFiles.picture(kPieces));
    // Chooses the first vehicle and makes its empty node. Its outlines and pieces follow in
    // startGame.
    addPuzzleImage();
    add(Sprite::fromFile(kFiles.picture(kBackground)), {.at = windowCentre(), .z = -1, .scale = 2});

    showAnimalSay("jiaotonggongju_wabri", kHello, 4.5f);
    run(sequence(wait(3), kFiles.playing(kMakeVehicles)));
    setTouchPriority(kFirstTouchPriority + 1);
    return true;
}

void VXCIIUIV_JQTransPuzzleLayer::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    // The mascot's greeting and words have these nine seconds to themselves. Touch is turned on
    // only in startGame.
    runAfter(9, [this] { startGame(); });
}

// Slides an animal's head in at the left, lets it speak and slides it out again. The head is a
// child of the circle, so it moves and disappears with it.
void VXCIIUIV_JQTransPuzzleLayer::showAnimalSay(const std::string& framePrefix, const std::string& clip,
                                                float seconds) {
    const auto circle =
        add(Sprite::fromFrame("jiaotonggongju_yuan.png"), {.at = atLeftEdge(-220), .scale = 0.9f});
    const auto head = circle->add(Sprite::fromFrame(framePrefix + "0001.png"), {.at = circle->middle()});
    PersonalApi::init_Action(framePrefix, 2, *head, 0, false, 0.25f);
    kFiles.play(clip);
    // The time is counted from the start of the slide in to the start of the slide out. For 4.5
    // the steps are 0.5, 4 and 0.5, five seconds in all. A value below 0.5 would make the wait
    // negative.
    circle->run(sequence(moveTo(0.5f, atLeftEdge(200)), wait(seconds - 0.5f), moveTo(0.5f, atLeftEdge(-200)),
                         removeSelf()));
}

// Runs once. Later vehicles come through GotoNextLevel, so the mascot added here stays from one to
// the next.
void VXCIIUIV_JQTransPuzzleLayer::startGame() {
    addOtherChild();
    const auto mascot =
        add(Sprite::fromFrame("pubtivok_say1.png"), {.at = stretched({-250, 700}), .z = 1000});
    run_Action("pubtivok_say", 8, *mascot, 0.2f);
    setTouchEnabled(true);
}

std::string VXCIIUIV_JQTransPuzzleLayer::sheetOf(const Vehicle& vehicle) {
    return kFiles.picture(vehicleSheet(vehicle.stem)) + ".plist";
}

// The motorbike's stem "moto" gives motoImage.pvr.ccz, and the truck's gives truckImage.png.
std::string VXCIIUIV_JQTransPuzzleLayer::pictureOf(const Vehicle& vehicle) {
    return kFiles.picture(vehicleSheet(vehicle.stem)) + (vehicle.compressed ? ".pvr.ccz" : ".png");
}

void VXCIIUIV_JQTransPuzzleLayer::addPuzzleImage() {
    // There must be a vehicle left to take. init has just listed all six, and GotoNextLevel ends
    // the game before it gets here with none.
    vehicle_ = takeAtRandom(vehiclesLeft_);
    puzzle_ = add(make<Node>(), {.z = vehicle_->compressed ? 100 : 1});
}

void VXCIIUIV_JQTransPuzzleLayer::addOtherChild() {
    if (vehicle_->shadow)
        puzzle_->add(Sprite::fromFrame(vehicle_->shadow), {.at = stretched(vehicle_->shadowAt)});
    // The outlines are made first because a piece is accepted only if its outline exists.
    addScreenSprite(addOutlines());
    // A vehicle without a usable piece could never be finished, so the game moves on at once.
    // Several in a row are skipped the same way, until one has pieces or none are left.
    if (pool_.empty()) {
        debugLog("the {} has no pieces", vehicle_->word);
        return GotoNextLevel();
    }
    kFiles.play(kLooksLike);
    run(sequence(wait(2.5f), kFiles.playing(mascotSays(vehicle_->word))));
    // With fewer than three pieces in the pool, the remaining slots stay empty.
    for (Vec2 slot : kSlots) addVehicleChildAtPosition(fit(slot, Pin::Bottom));
}

// By the tags of their pieces.
std::map<int, Ref<Sprite>> VXCIIUIV_JQTransPuzzleLayer::addOutlines() {
    std::map<int, Ref<Sprite>> outlines;
    for (const Value& entry : outlines_[fmt::format("{}Child", vehicle_->stem)]) {
        // An outline that shows nothing, or below the window, leaves its piece out.
        if (!frameCache().contains(entry["lineImage"].text()) || pointOf(entry).y < 0) {
            debugLog("{}: an outline of the {} has no usable \"lineImage\" or place; it is left out",
                     kOutlines, vehicle_->word);
            continue;
        }
        const auto outline = puzzle_->add(Sprite::fromFrame(entry["lineImage"].text()),
                                          {.at = vehicle_->outlinePlace(pointOf(entry)), .z = 200});
        // The outlines are shown for one second as a preview. After that each appears only while
        // its piece is held.
        outline->run(sequence(wait(1), hide()));
        // Keeps the last two digits of the tag and moves them into the hundreds that the pieces
        // use: 3 and 203 both become 103. If two outlines end up with the same number, the later
        // one takes the place in the map.
        outlines[entry["tag"].toInt() % 100 + 100] = outline;
    }
    return outlines;
}

void VXCIIUIV_JQTransPuzzleLayer::addScreenSprite(const std::map<int, Ref<Sprite>>& outlines) {
    for (const Value& entry : pieces_[fmt::format("{}Child", vehicle_->stem)]) {
        const int number = entry["tag"].toInt();
        // Pieces whose outline was left out are dropped here too. Without this check,
        // outlines.at() below would throw.
        if (!outlines.contains(number)) {
            debugLog("{}: piece {} of the {} has no outline", kPieces, number, vehicle_->word);
            continue;
        }
        const std::string& small = entry["smallImage"].text();
        if (!frameCache().contains(small) || !frameCache().contains(entry["bigImage"].text())) {
            debugLog("{}: piece {} of the {} has no usable picture; it is left out", kPieces, number,
                     vehicle_->word);
            continue;
        }
        // The piece waits hidden at its starting place until addVehicleChildAtPosition lets it fly
        // to a slot.
        const auto sprite =
            puzzle_->add(Sprite::fromFrame(small),
                         {.at = centred(stretched(pointOf(entry))), .z = 10, .tag = number, .hidden = true});
        // Both frame names go along because the piece changes to the big picture when it is held
        // and back to the small one when it misses.
        pool_.push_back({sprite, outlines.at(number), small, entry["bigImage"].text()});
    }
}

// A piece keeps its three quarter turns; its pictures are drawn with the fourth.
void VXCIIUIV_JQTransPuzzleLayer::addVehicleChildAtPosition(Vec2 slot) {
    // An empty pool is normal towards the end of a vehicle: the slot just stays free and the tray
    // shrinks.
    if (pool_.empty()) return;
    kFiles.play(kFlyIn);
    Piece& piece = tray_.emplace_back(takeAtRandom(pool_));
    // The slot is remembered so that sendBack knows where to return the piece and placeHeldPiece
    // knows which place to refill.
    piece.slot = slot;
    piece.sprite->run(sequence(wait(0.2f), show(), spawn(moveTo(0.3f, slot), rotateBy(0.3f, 270))));
    fmt::print("~~~~~~~~~~~~~~~~~~{}\n", piece.sprite->tag());
    debugLog("position is x =={} y =={:f}", int(slot.x), slot.y);
}

bool VXCIIUIV_JQTransPuzzleLayer::onTouchBegan(const Touch& touch) {
    const auto piece = std::ranges::find_if(tray_, [&](const Piece& each) {
        // A piece that is still flying in or going back is not idle and can't be grabbed, so two
        // moves never pull at the same sprite.
        return each.sprite->isIdle() && each.sprite->bounds().contains(touch.position);
    });
    // Refusing a touch that hits no piece means that onTouchEnded is reached only with held_ set.
    if (piece == tray_.end()) return false;
    held_ = piece - tray_.begin();
    piece->sprite->setFrame(piece->bigFrame);
    piece->sprite->setScale(0.8f);
    piece->outline->setVisible(true);
    piece->outline->run(forever(blink(0.5f, 1)));
    return true;
}

void VXCIIUIV_JQTransPuzzleLayer::onTouchEnded(const Touch&) {
    judgeChildContainPoint(tray_[held_]) ? placeHeldPiece() : sendBack(tray_[held_]);
}

bool VXCIIUIV_JQTransPuzzleLayer::judgeChildContainPoint(const Piece& piece) {
    // Any overlap of the two bounding boxes is enough, so the child need not be exact.
    return piece.sprite->bounds().intersects(piece.outline->bounds());
}

void VXCIIUIV_JQTransPuzzleLayer::placeHeldPiece() {
    // A copy, because the next line erases the element while its sprite, outline and slot are
    // still needed.
    const Piece piece = tray_[held_];
    // Leaving the tray is what makes a placed piece untouchable. Its sprite stays under puzzle_ as
    // part of the picture.
    tray_.erase(tray_.begin() + held_);
    piece.sprite->run(spawn(scaleTo(0.2f, 1), moveTo(0.2f, piece.outline->position())));
    debugLog("current position x is {:f}", piece.outline->x());
    hideOutline(*piece.outline);
    kFiles.play(kPiecePlaced);
    addVehicleChildAtPosition(piece.slot);
    // The refill must come before this test. With five pieces, the first two placements draw from
    // the pool and keep the tray at three, and the next three bring it down to zero.
    if (tray_.empty()) finishVehicle();
}

// Undoes what onTouchBegan did to the piece and its outline, then moves the piece back to its
// slot.
void VXCIIUIV_JQTransPuzzleLayer::sendBack(const Piece& piece) {
    hideOutline(*piece.outline);
    piece.sprite->setFrame(piece.smallFrame);
    piece.sprite->setScale(1);
    piece.sprite->run(moveTo(0.2f, piece.slot));
}

void VXCIIUIV_JQTransPuzzleLayer::finishVehicle() {
    if (vehicle_->smokes) {
        const auto smoke =
            puzzle_->add(Sprite::fromFrame("s12motorsmoke1.png"), {.at = stretched({1620, 786})});
        run_Action("s12motorsmoke", 5, *smoke, 0.1f);
    }
    const Action pulse = swell(0.5f, 1.02f);
    puzzle_->run(sequence(pulse, pulse, wait(1), pulse));
    addAudioAndWord();
    // The success sound comes after 5 seconds and the next vehicle 3.5 seconds later, so the
    // finished one stays for 8.5 seconds.
    run(sequence(wait(5), call([this] { successAudio(); }), wait(3.5f), call([this] { GotoNextLevel(); })));
}

void VXCIIUIV_JQTransPuzzleLayer::addAudioAndWord() {
    showAnimalSay(fmt::format("jiaotonggongju_{}", vehicle_->animalFrames),
                  animalSays(vehicle_->animalVoice, vehicle_->word), 2);
    const auto sentence = Sprite::fromFrame(vehicle_->sentence);
    showOnBoard(*this, Sprite::fromFile(vehicle_->bubble), sentence,
                {.at = fit(1024, 1380, Pin::TopLeft), .z = 1000}, 2.3f);
    // Moved after showOnBoard has placed it, so that the shift of 50 is added to the place it was
    // given.
    sentence->setX(sentence->x() + 50);
    // The word follows the animal's sentence and starts two seconds before successAudio.
    runAfter(3, [this] { showWord(vehicle_->word, stretched({1024, 1380}), 1, true); });
}

void VXCIIUIV_JQTransPuzzleLayer::successAudio() {
    kFiles.play(kSucceed);
    add(Particles::once(kFiles.picture(kSuccess)), {.at = stretched({1024, 1700}), .z = 100});
}

// Both ways here, from a finished vehicle and from one without pieces, come with pool_ and tray_
// empty, so neither holds on to sprites of the old puzzle.
void VXCIIUIV_JQTransPuzzleLayer::GotoNextLevel() {
    puzzle_->removeFromParent();
    if (vehiclesLeft_.empty()) return gameOver();
    addPuzzleImage();
    addOtherChild();
}

}  // namespace game
