// Writes XML property lists.
#pragma once

#include "Item.h"

namespace pack {

// Maps become dictionaries, lists arrays, "true" and "false" booleans, and all else strings.
std::string writePropertyList(const Item& root);

std::string escapeXml(std::string_view text);

// Builders for the lists that the tool makes itself.
Item scalar(std::string text);
Item scalar(double number);
Item listOf(std::vector<Item> items);
Item mapOf(std::vector<std::pair<std::string, Item>> entries);

}  // namespace pack
