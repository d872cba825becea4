#pragma once

// Points and rectangles in pixels, on the screen or in a window's client area.

namespace probe {

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    Point centre() const { return {x + w / 2, y + h / 2}; }
    // A w x h patch dx, dy inside this rectangle's top left corner.
    Rect patch(int dx, int dy, int pw, int ph) const { return {x + dx, y + dy, pw, ph}; }
};

// A point of a window, on the screen where the window stands.
inline Point operator+(const Rect& window, Point p) { return {window.x + p.x, window.y + p.y}; }

} // namespace probe
