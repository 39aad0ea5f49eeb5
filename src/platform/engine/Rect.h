#pragma once
// An axis-aligned rectangle in pixels or UI units: origin at (x, y), growing right and up.

struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(float px, float py) const { return px >= xMin() && px < xMax() && py >= yMin() && py < yMax(); }
    bool operator==(const Rect&) const = default;
};
