// The lion, the three customers and what each of them can do.
#include "Game/game_sence/class6/unit1/HamburgerFiles.h"
#include "Game/game_sence/class6/unit1/VXCVIUI_QelHamburger.h"

namespace game {

using namespace qelHamburger;

using Act = VXCVIUI_QelHamburger::Act;

namespace {

// Moves and animates the lion and the current customer from tables of frame names, so one set of
// methods serves all three customers. The frame animations go through animateFigure, which first
// stops the figure's other actions; a move or delayed step that belongs to an animation must
// therefore be started after it. Most animations end in an idle step that restores the standing
// picture and the facing. The bubble and particle helpers at the end place their sprites in the
// coordinates of the node they are added to.
const Act kTivokWalk{{"shizi_zoulu0001.png", "shizi_zoulu0004.png", "shizi_zoulu0009.png"}, 0.2f, 2};
const Act kTivokTalk{
    {"shizi_shuohua0001.png", "shizi_shuohua0006.png", "shizi_shuohua0009.png", "shizi_shuohua0012.png",
     "shizi_shuohua0015.png", "shizi_shuohua0018.png", "shizi_shuohua0019.png", "shizi_shuohua0020.png",
     "shizi_shuohua0021.png", "shizi_shuohua0022.png", "shizi_shuohua0023.png", "shizi_shuohua0024.png"},
    0.1f,
    5};
// The lion's 12 frames at 0.1 take 1.2 seconds a pass, or 6 for all 5 passes, so this cut ends the
// talk during the second pass.
constexpr float kTalkCut = 1.5f;
// The customers' walks have 0 runs in the table, so their counts come from here. Three runs of 2
// frames at 0.2 last 1.2 seconds, a little longer than the 1 second move.
constexpr int kWalkInRuns = 3;
constexpr int kWalkOffRuns = 4;

}  // namespace

// The customer's order: mouse 0, rabbit 1, hot dog 2.
const VXCVIUI_QelHamburger::Customer VXCVIUI_QelHamburger::kCustomerTable[3] = {
    {.sheetPrefix = "laoshu_",
     .idle = "laoshu_shuohua0002.png",
     .first = "laoshu_shuohua0002.png",
     .voice = "ms_",
     .walk = {{"laoshu_zoulu0003.png", "laoshu_zoulu0004.png"}, 0.2f, 0},
     .talk = {{"laoshu_shuohua0002.png", "laoshu_shuohua0004.png"}, 0.2f, 5},
     .talkIsCut = true,
     .smile = {{"laoshu_xiao0001.png", "laoshu_xiao0002.png"}, 0.2f, 1},
     .love = {{"laoshu_taoxin0003.png", "laoshu_taoxin0004.png", "laoshu_taoxin0007.png"}, 0.2f, 6},
     .spicy = {{"laoshu_la0003.png", "laoshu_la0004.png"}, 0.2f, 7},
     .eat = {{"laoshu_chi0005.png", "laoshu_chi0008.png", "laoshu_chi0011.png"}, 0.2f, 5},
     .orderBubble = {1.6f, 1}},
    {.sheetPrefix = "tuzi_",
     .idle = "tuzi_shuohua 0005.png",
     .first = "tuzi_shuohua 0001.png",
     .voice = "r_",
     .walk = {{"tuzi_zoulu0003.png", "tuzi_zoulu0004.png"}, 0.2f, 0},
     .talk = {{"tuzi_shuohua 0001.png", "tuzi_shuohua 0005.png"}, 0.2f, 4},
     .talkIsCut = false,
     .smile = {{"tuzi_xiao0001.png", "tuzi_xiao0002.png"}, 0.2f, 1},
     .love = {{"tuzi_taoxin0001.png", "tuzi_taoxin0004.png", "tuzi_taoxin0007.png"}, 0.2f, 6},
     .spicy = {{"tuzi_la0001.png", "tuzi_la0004.png"}, 0.2f, 6},
     .eat = {{"tuzi_chi0004.png", "tuzi_chi0007.png", "tuzi_chi0010.png"}, 0.2f, 2},
     .orderBubble = {1.45f, 1}},
    {.sheetPrefix = "lachang_",
     .idle = "lachang_shuohua0004.png",
     .first = "lachang_shuohua0004.png",
     .voice = "h_",
     .walk = {{"lachang_zoulu0002.png", "lachang_zoulu0003.png"}, 0.2f, 0},
     .talk = {{"lachang_shuohua0003.png", "lachang_shuohua0004.png"}, 0.2f, 4},
     .talkIsCut = false,
     .smile = {{"lachang_weixiao0001.png", "lachang_weixiao0002.png"}, 0.2f, 1},
     .love = {{"lachang_taoxin0003.png", "lachang_taoxin0004.png", "lachang_taoxin0007.png",
               "lachang_taoxin0010.png"},
              0.2f,
              6},
     .spicy = {{"lachang_la0001.png", "lachang_la0003.png"}, 0.2f, 5},
     .eat = {{"lachang_chi0009.png", "lachang_chi0010.png", "lachang_chi0012.png", "lachang_chi0013.png",
              "lachang_chi0015.png", "lachang_chi0016.png"},
             0.1f,
             2},
     .orderBubble = {1.3f, 0.95f}},
};

// Every animation first stops what the figure was doing.
void VXCVIUI_QelHamburger::animateFigure(Sprite& who, const Act& act, int runs, std::function<void()> then) {
    // This stops moves too, so the walks start their moveBy only after calling this method.
    who.stopActions();
    Frames frames;
    for (const std::string& name : act.frames) frames.push_back(frameCache().get(name));
    // The follow-up step is part of the same sequence, so a new animation that stops this one also
    // cancels its follow-up.
    std::vector<Action> steps{repeat(runs, animate(std::move(frames), act.delay))};
    if (then) steps.push_back(call(std::move(then)));
    who.run(sequence(std::move(steps)));
}

// ---- The lion ----

void VXCVIUI_QelHamburger::tivokIdle() {
    // Ends a talk or walk that is still running, which would otherwise replace the idle picture
    // with its next frame.
    mascot_->stopActions();
    if (walkSound_) audio::stopEffect(walkSound_);
    // Zero means no walking sound is held, so a later idle step does not stop the same sound
    // again.
    walkSound_ = 0;
    mascot_->setFlippedX(false);
    mascot_->setFrame(kTivokIdle);
}

void VXCVIUI_QelHamburger::tivokWalkIn() {
    // Two runs of 3 frames at 0.2 take 1.2 seconds. They must outlast the 1 second move, because
    // tivokIdle stops all actions and would leave the lion short of its place.
    animateFigure(*mascot_, kTivokWalk, kTivokWalk.runs, [this] { tivokIdle(); });
    mascot_->run(moveBy(1, {-3 * mascot_->width(), 0}));
    // Kept so that the lion's idle step can stop it.
    walkSound_ = kFiles.play(kTivokSteps);
}

void VXCVIUI_QelHamburger::tivokWalkOff() {
    animateFigure(*mascot_, kTivokWalk, 4, [this] { tivokIdle(); });
    // The flip lasts until tivokIdle turns the lion back, after 4 runs or 2.4 seconds, well after
    // the move has ended.
    mascot_->setFlippedX(true);
    mascot_->run(moveBy(1, {3 * mascot_->width(), 0}));
}

void VXCVIUI_QelHamburger::tivokTalk() {
    // The bubble and the spoken greeting come once per round; later calls only play the talking
    // frames.
    if (!greetingShown_) {
        greetingShown_ = true;
        const Ref<Sprite> bubble =
            addBubble(*mascot_, kTalkBubble, kGreeting, {0.5f, 0.6f}, {0, 1.2f * mascot_->height()});
        bubble->run(sequence(wait(2), call([this](Node& box) {
                                 if (greetingShown_) box.removeFromParent();
                             })));
        kFiles.play(kCanIHelpYou);
    }
    animateFigure(*mascot_, kTivokTalk, kTivokTalk.runs, {});
    // Takes the place of a follow-up step: the frames are still running at this point, and
    // tivokIdle stops them.
    mascot_->runAfter(kTalkCut, [this] { tivokIdle(); });
}

// ---- The customer ----

void VXCVIUI_QelHamburger::customerIdle() {
    // Unlike the lion's idle step, this stops no actions, so a caller that cuts an animation short
    // has to stop it first.
    customer_->setFlippedX(false);
    customer_->setFrame(std::string(customer().idle));
}

void VXCVIUI_QelHamburger::walkIn() {
    kFiles.play(kCustomerWalk);
    animateFigure(*customer_, customer().walk, kWalkInRuns, [this] { customerIdle(); });
    // The customer enters along positive x and leaves by the same three widths, so a figure 200
    // wide moves 600 each way.
    customer_->run(moveBy(1, {3 * customer_->width(), 0}));
}

void VXCVIUI_QelHamburger::walkOff() {
    kFiles.play(kCustomerWalk);
    // Four runs take 1.6 seconds, but deliver goes on after 1.5. When another customer follows,
    // reInit removes this one while it still faces the way it walks.
    animateFigure(*customer_, customer().walk, kWalkOffRuns, [this] { customerIdle(); });
    customer_->setFlippedX(true);
    customer_->run(moveBy(1, {-3 * customer_->width(), 0}));
}

void VXCVIUI_QelHamburger::customerTalk() {
    const Act& talk = customer().talk;
    // The rabbit and the hot dog talk for 4 runs of 0.4, or 1.6 seconds, and then idle. The
    // mouse's 5 runs would take 2 seconds and are cut at 1.5.
    if (!customer().talkIsCut) return animateFigure(*customer_, talk, talk.runs, [this] { customerIdle(); });
    animateFigure(*customer_, talk, talk.runs, {});
    customer_->runAfter(kTalkCut, [this] {
        // Without this stop the remaining talk frames would draw over the idle picture.
        customer_->stopActions();
        customerIdle();
    });
}

// Stays on its last frame.
void VXCVIUI_QelHamburger::smile() {
    animateFigure(*customer_, customer().smile, customer().smile.runs, {});
}

void VXCVIUI_QelHamburger::love() {
    kFiles.play(kHearts);
    // Three frames at 0.2 for 6 runs last 3.6 seconds; the hot dog has four frames and takes 4.8.
    // Any later animation of the customer cuts this short.
    animateFigure(*customer_, customer().love, customer().love.runs, [this] { customerIdle(); });
}

void VXCVIUI_QelHamburger::spicy() {
    animateFigure(*customer_, customer().spicy, customer().spicy.runs, [this] { customerIdle(); });
}

void VXCVIUI_QelHamburger::eat() {
    kFiles.play(kEating);
    // Eating lasts 3 seconds for the mouse and 1.2 for the other two. Since deliver calls afterEat
    // after 1 second, a reaction that animates the customer takes over before the eating ends.
    animateFigure(*customer_, customer().eat, customer().eat.runs, [this] { customerIdle(); });
}

// ---- Bubbles and sparkles ----

Ref<Sprite> VXCVIUI_QelHamburger::addBubble(Node& on, const char* bubble, const char* sentence,
                                            Vec2 sentenceAt, Vec2 at) {
    const auto box = on.add(Sprite::fromFrame(bubble), {.at = at, .z = 10, .tag = 0, .scale = 0.5f});
    // Scale 2 undoes the bubble's 0.5, so the sentence keeps its own size. Its place is a share of
    // the box: {0.5, 0.6} in a box of 400 by 200 is (200, 120).
    box->add(Sprite::fromFrame(sentence),
             {.at = {sentenceAt.x * box->width(), sentenceAt.y * box->height()}, .scale = 2});
    // Returned so that the caller can decide when the bubble goes.
    return box;
}

void VXCVIUI_QelHamburger::addParticle(Node& on, std::string_view file, Vec2 at) {
    // The high z draws the particles in front of the node's other children, such as bubbles at z
    // 10.
    on.add(Particles::once(kFiles.picture(file)), {.at = at, .z = 10000});
}

}  // namespace game
