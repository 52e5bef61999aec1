// Names every game, so that nothing below entry/ has to.
#include "app/Catalogue.h"

#include "Game/templateGame/selectCard/VXM_NuvSelectCard.h"
#include "course/VXLoadingLayer.h"
#include "entry/Entries.h"

namespace game::entry {

void fillCatalogue() {
    Catalogue& games = catalogue();
    games.loadingScreen = VXLoadingLayer::scene;

    // Word and sentence games.
    games.wordCards = VXM_NuvSelectCard::scene;

    // Level 1.

    // Level 2.

    // Level 3.

    // Level 4.

    // Level 5.

    // Level 6.

    // Speaking games.

    // The unit test.

    // The word duel.

    // The spoken duel.

    // The game park.

    // The story book.
}

}  // namespace game::entry
