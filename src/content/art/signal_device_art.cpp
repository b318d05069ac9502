#include "content/art/signal_device_art.h"

namespace qb {

namespace {
constexpr int kSwitchW = 16, kSwitchH = 22;
constexpr int kButtonW = 20, kButtonH = 14;
constexpr Rgba8 kOutline{40, 42, 48, 255};
constexpr Rgba8 kLampOff{70, 40, 36, 255};
constexpr Rgba8 kLampOn{120, 255, 120, 255};
constexpr Rgba8 kLampGlow{200, 255, 200, 255};

// A filled rectangle with a darker outline; y runs up (row 0 is the bottom).
void Box(Image& img, int x0, int y0, int x1, int y1, Rgba8 fill, Rgba8 edge) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            img.Set(x, y, (x == x0 || x == x1 || y == y0 || y == y1) ? edge : fill);
}

void Lamp(Image& img, int cx, int cy, bool lit) {
    Box(img, cx - 1, cy - 1, cx + 1, cy + 1, lit ? kLampOn : kLampOff, kOutline);
    if (lit) img.Set(cx, cy, kLampGlow);
}

// The switch lever: a knob on a stem, up (on) or down (off) from the pivot at the middle.
void Lever(Image& img, bool up) {
    const int pivot = 9;
    const int tip = up ? 16 : 2;
    const int step = up ? 1 : -1;
    for (int y = pivot; y != tip; y += step) {
        img.Set(7, y, kOutline);
        img.Set(8, y, {90, 92, 100, 255});
    }
    Box(img, 5, tip - 1, 10, tip + 1, {24, 24, 28, 255}, kOutline);
    img.Set(6, tip + 1, {110, 110, 120, 255});  // a glint on the knob
}

void Overlay(Image& base, const Image& top) {
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x)
            if (top.Get(x, y).a) base.Set(x, y, top.Get(x, y));
}
}  // namespace

Image PaintSwitchOff() {
    Image img(kSwitchW, kSwitchH);
    Box(img, 0, 0, kSwitchW - 1, kSwitchH - 1, {168, 174, 184, 255}, kOutline);
    for (int x = 1; x < kSwitchW - 1; ++x) img.Set(x, kSwitchH - 2, {206, 212, 222, 255});
    Box(img, 4, 6, 11, 12, {120, 124, 132, 255}, kOutline);  // the lever's slot plate
    for (int y : {2, kSwitchH - 4})
        for (int x : {2, kSwitchW - 3}) img.Set(x, y, {96, 98, 106, 255});  // screws
    Lever(img, false);
    Lamp(img, 12, 18, false);
    return img;
}

Image PaintSwitchOnOverlay() {
    Image img(kSwitchW, kSwitchH);
    // The thrown lever covers the lower one with the plate's colours.
    for (int y = 1; y < 6; ++y)
        for (int x = 4; x <= 11; ++x) img.Set(x, y, {168, 174, 184, 255});
    Box(img, 4, 6, 11, 12, {120, 124, 132, 255}, kOutline);
    img.Set(2, 2, {96, 98, 106, 255});
    Lever(img, true);
    Lamp(img, 12, 18, true);
    return img;
}

Image PaintPushButtonOff() {
    Image img(kButtonW, kButtonH);
    Box(img, 0, 0, kButtonW - 1, 6, {150, 154, 162, 255}, kOutline);  // the housing
    for (int x = 1; x < kButtonW - 1; ++x) img.Set(x, 5, {190, 194, 202, 255});
    Box(img, 5, 6, 14, 12, {200, 48, 44, 255}, kOutline);  // the cap, up
    for (int x = 6; x <= 13; ++x) img.Set(x, 11, {240, 110, 100, 255});
    Lamp(img, 16, 3, false);
    return img;
}

Image PaintPushButtonOnOverlay() {
    Image img(kButtonW, kButtonH);
    // The pressed cap glows brighter, and the lamp is lit.
    Box(img, 5, 6, 14, 12, {255, 96, 80, 255}, kOutline);
    for (int x = 6; x <= 13; ++x) img.Set(x, 11, {255, 190, 170, 255});
    Lamp(img, 16, 3, true);
    return img;
}

Image PaintSwitchOn() {
    Image img = PaintSwitchOff();
    Overlay(img, PaintSwitchOnOverlay());
    return img;
}

Image PaintPushButtonOn() {
    Image img = PaintPushButtonOff();
    Overlay(img, PaintPushButtonOnOverlay());
    return img;
}

}  // namespace qb
