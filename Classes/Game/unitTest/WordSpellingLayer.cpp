/*
 * Asks the player to drag letter tiles from a tray into the blanks of a word. Each question draws
 * a word that can be spelled, picks the blanks by style, lays out the tiles and slides in; touches
 * count only after that. A tile and the blank it lies in point at each other as partners, and
 * blanksLeft_ counts the empty blanks. When it reaches 0 the word is checked, feedback plays, and
 * the base class slides the question out and asks for the next.
 */
#include "Game/unitTest/WordSpellingLayer.h"

#include "Game/unitTest/UnitTestFiles.h"

namespace game {

using namespace unitTest;

namespace {

constexpr int kRightTileTag = 44;
constexpr int kTrayZ = 2;
constexpr float kTraySpacing = 320;
constexpr size_t kLongestWord = 31;

// The first of `count` places `spacing` apart that stand centred on the screen.
float firstOfCentred(int count, float spacing) {
    // An odd count puts its middle place on 960: three at 210 start at 750. An even count
    // straddles it: four at 210 start at 960 - (105 + 210) = 645 and end at 1275.
    const int half = count / 2;
    return count % 2 ? 960 - half * spacing : 960 - (spacing / 2 + (half - 1) * spacing);
}

}  // namespace

void SpellSprite::createGraphemeSprite(const std::string& letter) {
    // The frame name doubles as the letter's identity, which is what blanks and tiles are compared
    // by.
    ownLetter_ = letter;
    letterPicture_ = add(Sprite::fromFrame(letter), {.at = middle()});
}

void SpellSprite::setShadowSpirteImage(const std::string& tileFrame, const std::string& outlineFrame,
                                       bool hint) {
    setFrame(tileFrame);
    if (!letterPicture_) return;
    // With a hint the blank shows the letter's outline, without one nothing; ownLetter_ stays as
    // it was, so the blank still knows its answer.
    hint ? letterPicture_->setFrame(outlineFrame) : letterPicture_->setVisible(false);
}

void SpellSprite::addSpriteMark() {
    // A tile left in the tray has no partner and gets no mark. The blank is asked whether it fits,
    // as it knows both its own letter and the one lying in it.
    if (!partner_) return;
    const bool fits = partner_->ownLetterName() == partner_->currentLetterName();
    add(Sprite::fromFrame(fits ? kTick : kCross), {.at = middle(), .z = 1, .scale = 0.8f, .opacity = 0})
        ->run(fadeIn(0.1f));
}

bool WordSpellingLayer::init() {
    if (!TestQuestionLayer::init()) return false;
    initQuestionData();
    return true;
}

void WordSpellingLayer::initQuestionData() {
    letterTable_ = driver().letters();
}

void WordSpellingLayer::gameLayerEnter() {
    kFiles.play(kSlideIn);
    container_->removeAllChildren();
    // The card and any dragged tile went with the container's children, so the old references are
    // dropped before the new question is built.
    card_ = nullptr;
    dragged_ = nullptr;
    touchFree_ = true;
    container_->setPosition({-width(), 0});
    // On failure giveUp has already arranged the hand-over, so nothing slides in.
    if (randomQuestion()) slideIn([this] { showWordQuestion(); });
}

std::optional<std::vector<int>> WordSpellingLayer::letterNumbers() const {
    std::vector<int> numbers;
    for (const std::string& letter : letters_) {
        const int number = letterTable_[letter].toInt();
        // One letter without a number of at least 1 rules out the whole word, since its picture is
        // found by that number.
        if (number < 1) return {};
        numbers.push_back(number);
    }
    return numbers;
}

bool WordSpellingLayer::randomQuestion() {
    std::optional<Drawn> drawn;
    std::optional<std::vector<int>> numbers;
    // Every word that cannot be asked is dropped, so this ends; the bound is for a pool that fills again.
    for (int tries = 0; !numbers; ++tries) {
        // Only the first try seeds from the clock; seeding again within the same moment could draw
        // the same index again.
        drawn = drawQuestion(tries == 0);
        if (!drawn || tries > 100) {
            giveUp("it has no word left to spell");
            return false;
        }
        numbers = spell(drawn->key);
    }

    // These are the values for style 1; chooseBlanks changes them for the others, so they must be
    // set before it runs.
    blanksLeft_ = 1;
    hint_ = true;
    blankPositions_.clear();
    wordTiles_.clear();
    trayTiles_.clear();
    blanks_.clear();
    TestScene& test = driver();
    const Value& entry = test.entryOf(word_);
    test.setMatchUnit(entry);
    rightAudio_ = test.getMathPath(entry["audio2"].text());
    normalAudio_ = test.getMathPath(entry["audio1"].text());
    chooseBlanks();
    // This happens for a style other than 1 to 3, and for a one-letter word in style 3, where 1 /
    // 2 leaves 0 blanks.
    if (blankPositions_.empty()) {
        giveUp(fmt::format("style {} leaves no letter of {} blank", test.styleNumber(), word_));
        return false;
    }
    beginSpellGame(*numbers);
    // The word leaves the pool only once its question stands, so a word given up above stays
    // there.
    removeFromPool(*drawn);
    return true;
}

std::optional<std::vector<int>> WordSpellingLayer::spell(const std::string& word) {
    // Sets word_ and letters_ even for a word that is then turned down; randomQuestion carries on
    // with those of the last call.
    word_ = word;
    letters_.clear();
    for (char letter : word_.substr(0, kLongestWord)) letters_.emplace_back(1, letter);
    std::optional<std::vector<int>> numbers;
    if (!std::ranges::count(kNeverAsked, word_)) numbers = letterNumbers();
    if (!numbers) {
        debugLog("the test does not ask to spell {}", word_);
        // Erases by value, so repeated copies of the word go as well, and the index drawn for it
        // no longer holds.
        std::erase(pool(), word_);
    }
    return numbers;
}

void WordSpellingLayer::chooseBlanks() {
    const int count = int(letters_.size());
    switch (driver().styleNumber()) {
        case 1:
            blankPositions_ = {0};
            break;
        case 2:
            blankPositions_ = {0};
            hint_ = false;
            break;
        case 3:
            hint_ = false;
            // Half the letters, rounded down: a word of five gets two blanks. The numbers count
            // from 1 and positions from 0, hence the subtraction.
            blanksLeft_ = count / 2;
            for (int number : PersonalApi::getNumbersArr(count, count / 2))
                blankPositions_.push_back(number - 1);
            break;
        default:
            break;
    }
}

void WordSpellingLayer::beginSpellGame(const std::vector<int>& numbers) {
    const Value& entry = driver().entryOf(word_);
    card_ = container_->add(TestSprite::CreateSpriteWithFrameName(kWordCard),
                            {.at = fitSecond(960, 860, Pin::Centre), .z = 1});
    card_->setTestSpriteImage(entry["img"].text());
    card_->setAudioRightName(rightAudio_);
    card_->setAudioNormalName(normalAudio_);
    wordBoard_ = entry["word_board_img"].text();
    wordImage_ = entry["word_img"].text();
    card_->setFronrMark(kTick);

    const int count = int(letters_.size());
    const bool narrow = windowSize().width / windowSize().height < 1.7777778f;
    // Long words are set tighter: nine letters at 210 span 1680 from the first centre to the last,
    // ten at 170 span 1530. Nine are also tightened on a screen narrower than 16:9.
    const auto [scale, spacing] = count > 9    ? std::pair{0.8f, 170.0f}
                                  : count == 9 ? (narrow ? std::pair{0.9f, 190.0f} : std::pair{1.0f, 210.0f})
                                               : std::pair{1.0f, 210.0f};
    const auto tile = [&](int number, int z) {
        const auto made =
            container_->add(SpellSprite::CreateSpriteWithFrameName(kTile), {.z = z, .scale = scale});
        made->createGraphemeSprite(letterFrame(number));
        return made;
    };

    // The tray's right tiles join wordTiles_ too, so that they pulse along with the word when it
    // is solved. With several blanks they share one tag, which showWordBoard therefore uses only
    // for a single blank.
    for (int position : blankPositions_) {
        const auto right = tile(numbers[position], kTrayZ);
        right->setTag(kRightTileTag);
        trayTiles_.push_back(right);
        wordTiles_.push_back(right);
    }
    // A single blank would leave no choice, so a tile with another letter joins it. The shuffle
    // below keeps the tile order from giving the answer away.
    if (blankPositions_.size() == 1)
        trayTiles_.push_back(tile(randOtherNumber(numbers[blankPositions_[0]]), kTrayZ));
    PersonalApi::randomlySort(trayTiles_);
    const float firstInTray = firstOfCentred(int(blankPositions_.size()), kTraySpacing);
    for (size_t place = 0; place < trayTiles_.size(); ++place)
        trayTiles_[place]->setPosition(fitSecond(firstInTray + kTraySpacing * place, 178, Pin::Centre));

    const float first = firstOfCentred(count, spacing);
    for (int position = 0; position < count; ++position) {
        const auto letter = tile(numbers[position], 1);
        letter->setPosition(fitSecond(first + spacing * position, 450, Pin::Centre));
        wordTiles_.push_back(letter);
        if (!std::ranges::count(blankPositions_, position)) continue;
        // Blanks are letters of the word changed in place, so each keeps its position and its own
        // letter for checkWord.
        letter->setShadowSpirteImage(kBlank, letterOutline(numbers[position]), hint_);
        blanks_.push_back(letter);
    }
}

void WordSpellingLayer::showWordQuestion() {
    card_->playNormalAudio();
    card_->contectSpriteAction();
    setTouchEnabled(true);
}

bool WordSpellingLayer::onTouchBegan(const Touch& touch) {
    if (!touchFree_) return false;
    // The flag lets one drag run at a time. It is given back at once when no tile is hit, and
    // otherwise when the touch ends or is forgotten.
    touchFree_ = false;
    const Vec2 point = container_->toLocal(touch.position);
    for (const Ref<SpellSprite>& tile : trayTiles_) {
        if (!tile->bounds().contains(point)) continue;
        dragged_ = tile;
        // Kept for two uses: the tile returns here if it misses the blanks, and drop sends a
        // displaced tile here.
        dragStart_ = tile->position();
        tile->setZ(kTrayZ);
        return true;
    }
    touchFree_ = true;
    return false;
}

void WordSpellingLayer::onTouchMoved(const Touch& touch) {
    if (dragged_) dragged_->setPosition(container_->toLocal(touch.position));
}

void WordSpellingLayer::onTouchEnded(const Touch& touch) {
    touchFree_ = true;
    SpellSprite* tile = std::exchange(dragged_, nullptr);
    if (!tile) return;
    const Vec2 point = container_->toLocal(touch.position);
    // Only the first blank that the tile is dropped on, should two overlap.
    const auto blank =
        std::ranges::find_if(blanks_, [&](const auto& each) { return each->bounds().contains(point); });
    // A miss changes no partners, so a tile taken from a blank goes back to it and still fills it.
    blank == blanks_.end() ? tile->setPosition(dragStart_) : drop(*tile, **blank);
}

void WordSpellingLayer::onTouchesForgotten() {
    touchFree_ = true;
    if (SpellSprite* tile = std::exchange(dragged_, nullptr)) tile->setPosition(dragStart_);
}

// Moves the tile into the blank and keeps partners and blanksLeft_ in step. With two blanks, a
// first tile from the tray brings the count from 2 to 1, shifting it to the other blank leaves 1,
// and the second tile brings 0 and the check.
void WordSpellingLayer::drop(SpellSprite& tile, SpellSprite& blank) {
    if (blanks_.size() == 1) {
        --blanksLeft_;
    } else {
        SpellSprite* left = tile.partner();    // the blank that the tile comes from
        SpellSprite* lying = blank.partner();  // the tile in the blank that it goes to
        if (!left && !lying) {
            --blanksLeft_;
        } else if (left && lying) {
            // Both blanks stay filled, so the two tiles change places and the count stands. A tile
            // dropped on its own blank also comes through here and ends where it was.
            lying->setPosition(left->position());
            left->setMathGSprite(lying);
            lying->setMathGSprite(left);
            left->setGraphemeName(lying->ownLetterName());
        } else if (left) {
            // One blank empties as another fills, so the count stands.
            left->setMathGSprite(nullptr);
        } else {
            // The tile from the tray takes over the blank, and the one that lay there goes to the
            // place left free in the tray.
            lying->setPosition(dragStart_);
            lying->setMathGSprite(nullptr);
        }
    }
    tile.setPosition(blank.position());
    tile.setMathGSprite(&blank);
    blank.setMathGSprite(&tile);
    blank.setGraphemeName(tile.ownLetterName());
    tile.setZ(kTrayZ);
    if (blanksLeft_ == 0) checkWord();
}

void WordSpellingLayer::checkWord() {
    // Touches stay off through the feedback and the slide, until showWordQuestion turns them on
    // for the next question.
    setTouchEnabled(false);
    // Letters are compared by frame name, so in "egg" either "g" tile is right in either "g"
    // blank.
    const bool right = std::ranges::all_of(
        blanks_, [](const auto& blank) { return blank->currentLetterName() == blank->ownLetterName(); });
    if (!right) {
        for (const Ref<SpellSprite>& tile : trayTiles_) tile->addSpriteMark();
        kFiles.play(kNo);
        // A wrong word is counted off here, while a right one is counted off by the card after 1.2
        // seconds. Both come before gameLayerExit, which chooses by the questions left.
        driver().updateSortPlayTimes();
        run(sequence(wait(0.15f), call([this] { showWordBoard(); }), wait(2),
                     call([this] { gameLayerExit(); })));
        return;
    }
    for (const Ref<SpellSprite>& blank : blanks_) blank->setVisible(false);
    for (const Ref<SpellSprite>& tile : wordTiles_) {
        const float rest = tile->scale();
        tile->run(sequence(wait(0.1f), scaleTo(0.5f, rest + 0.1f), scaleTo(0.5f, rest - 0.1f)));
    }
    ++driver().tally(kind_).right;
    card_->spellGameAnswerRight();
    runAfter(2.1f, [this] { gameLayerExit(); });
}

void WordSpellingLayer::showWordBoard() {
    // With a single blank the wrong tile lies in the word and the right one is still in the tray,
    // in the row where the board appears. With several blanks the tray is empty by now.
    if (blankPositions_.size() == 1) {
        if (Node* right = container_->child(kRightTileTag)) right->setVisible(false);
    }
    const auto board =
        container_->add(Sprite::fromFrame(wordBoard_), {.at = fitSecond(960, 178, Pin::Centre), .z = 900});
    board->add(Sprite::fromFrame(wordImage_), {.at = board->middle()});
    PersonalApi::myPlayEffect(normalAudio_);
}

void WordSpellingLayer::doTestSceneEnterOtherKind() {
    container_->removeAllChildren();
    // Comes last because it can remove this layer when the next style starts.
    driver().enterOtherKind();
}

int WordSpellingLayer::randOtherNumber(int number) {
    int other = number;
    while (other == number) other = 1 + rng::drawBelow(26);
    return other;
}

}  // namespace game
