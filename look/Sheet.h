// A contact sheet: for each screen, a row of labelled pictures for each window.
#pragma once

#include "support/Device.h"

namespace look {

struct Picture {
    std::string moment;  // "start", "middle" or "end"
    double seconds = 0;  // since the screen was opened
    engine::Image image;
};

struct Row {
    test::Display window;
    std::vector<Picture> pictures;
    std::string note;  // what went wrong, if anything did
};

struct Block {
    std::string screen;
    std::vector<Row> rows;
};

// Writes the sheet as a PNG; false if it cannot.
bool writeSheet(const std::vector<Block>& blocks, const std::string& path);

}  // namespace look
