// What the speech scorer is given for a word or a sentence in place of its written form: it reads no hyphen,
// so the few keys and sentences that have one are spoken with a blank.
#pragma once

#include "Prelude.h"

namespace game {

std::string scorerText(const std::string& text);

}  // namespace game
