#pragma once

namespace quorvane::console {

struct PlanePoint {
    double x = 0.0;
    double y = 0.0;
};

// What a console that can draw needs to draw the line whose equation has
// just been shown: the two points as the conversation holds them, and the
// decimals each coordinate shows with on the screen, so that their labels
// read as the screen does.
struct LinePicture {
    PlanePoint first;
    PlanePoint second;
    int coordinate_decimals = 0;
};

}  // namespace quorvane::console
