// The GUI atlas (1024 x 1024): nine-slice button looks in 128 px cells and pixel rectangles,
// the options screen's square-button pictures, editor point marks, check box and slider knob.
#include "tools/imggen/icons.h"
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

enum class Look { Button, PressedButton, Round, PressedRound, Panel, Frame, GlowFrame, Empty };

struct Cell {
  int col, row;  // cell of the 8 x 8 grid
  Look look;
  Palette pal;
};

void drawCell(Image& img, const Cell& c) {
  const int s = 128;
  Image pic;
  switch (c.look) {
    case Look::Button: pic = buttonPicture(s, s, c.pal, 46, false); break;
    case Look::PressedButton: pic = buttonPicture(s, s, c.pal, 46, true); break;
    case Look::Round: pic = buttonPicture(s, s, c.pal, 64, false); break;
    case Look::PressedRound: pic = buttonPicture(s, s, c.pal, 64, true); break;
    case Look::Panel: pic = buttonPicture(s, s, c.pal, 40, false); break;
    case Look::Frame: pic = framePicture(s, s, c.pal.top, 34, 7, false); break;
    case Look::GlowFrame: pic = framePicture(s, s, c.pal.top, 34, 7, true); break;
    case Look::Empty: return;
  }
  copyInto(img, pic, c.col * s, c.row * s);
}

void drawOptionIcons(Image& img) {
  const Icon conn[4] = {Icon::People, Icon::Speech, Icon::Gamepad, Icon::Envelope};
  const Icon menu[4] = {Icon::Help, Icon::Star, Icon::Credits, Icon::Globe};
  for (int i = 0; i < 4; ++i) {
    Vec c{512 + 128 * i + 64.0f, 0};
    Image on(128, 128), off(128, 128), normal(128, 128);
    drawIcon(on, conn[i], {64, 64}, 34, hex(0xFFFFFF));
    drawIcon(off, conn[i], {64, 64}, 34, hex(0x9AA5AD, 0.85f));
    // The disabled picture gets a diagonal bar.
    line(off, {36, 92}, {92, 36}, 11, hex(0x0B1020, 0.8f));
    line(off, {36, 92}, {92, 36}, 6, hex(0xE0E5E8));
    drawIcon(normal, menu[i], {64, 64}, 34, i == 1 ? hex(0xFFE07A) : hex(0xFFFFFF));
    copyInto(img, on, int(c.x) - 64, 0);
    copyInto(img, off, int(c.x) - 64, 128);
    copyInto(img, normal, int(c.x) - 64, 384);
  }
}

// The hi-scores column headings, 64 x 64 each from (512, 320): level number, best time, longest
// run and best total (the stars column takes the rating star of the options icons).
void drawScoreHeadings(Image& img) {
  const Icon icons[4] = {Icon::Number, Icon::Clock, Icon::Run, Icon::Trophy};
  const Rgba cols[4] = {hex(0xF4EEDC), hex(0xF4EEDC), hex(0xFFFFFF), hex(0xFFC83D)};
  for (int i = 0; i < 4; ++i) {
    Image pic(64, 64);
    drawIcon(pic, icons[i], {32, 32}, 24, cols[i]);
    copyInto(img, pic, 512 + 64 * i, 320);
  }
}

// Editor control points: 8 x 8 marks at (768, 352) plus the look offsets.
void drawEditorPoints(Image& img) {
  struct P { int dx, dy; uint32_t col; };
  const P pts[] = {{0, 0, 0xFFE14D}, {8, 0, 0xFF8A3D}, {16, 0, 0x5CE07A}, {24, 0, 0x4FB6FF}, {0, 8, 0xF0F0F0}, {0, 16, 0xFF4D6A}};
  for (const P& p : pts) {
    Vec c{768 + p.dx + 4.0f, 352 + p.dy + 4.0f};
    disc(img, c, 3.6f, hex(0x101010));
    disc(img, c, 2.6f, hex(p.col));
  }
}

// Check box (normal, pressed), tick and slider knob, 64 x 64 each from (768, 256).
void drawCheckAndKnob(Image& img) {
  Image box = buttonPicture(64, 64, creamPalette(), 14, false);
  Image boxDown = buttonPicture(64, 64, creamPalette(), 14, true);
  copyInto(img, box, 768, 256);
  copyInto(img, boxDown, 832, 256);
  Image tick(64, 64);
  std::vector<Vec> t = {{12, 34}, {22, 24}, {28, 32}, {50, 8}, {58, 18}, {28, 50}};
  polygonOutlined(tick, t, hex(0x2FBF71), 2.5f);
  copyInto(img, tick, 896, 256);
  Image knob = buttonPicture(64, 64, goldPalette(), 32, false);
  copyInto(img, knob, 960, 256);
}

}  // namespace

Image makeSystemGui() {
  Image img(1024, 1024);
  const Palette teal = tealPalette(), gold = goldPalette(), grey = greyPalette(), navy = navyPalette(),
                cream = creamPalette();
  const Palette red = tinted(0xE0524A), green = tinted(0x4CAF50), blue = tinted(0x3D7FD6), violet = tinted(0x8E5BD0);
  const std::vector<Cell> cells = {
      {0, 0, Look::Button, teal},        {1, 0, Look::PressedButton, teal},   // 1, 2: secondary
      {0, 1, Look::Button, gold},        {1, 1, Look::PressedButton, gold},   // 3, 4: main action
      {0, 2, Look::Button, grey},        {1, 2, Look::PressedButton, grey},   // 5, 6: disabled
      {0, 3, Look::Panel, navy},         {1, 3, Look::Panel, cream},          // 7, 8: panels
      {2, 0, Look::Button, red},         {3, 0, Look::PressedButton, red},    // 9, 10
      {2, 1, Look::Button, green},       {3, 1, Look::PressedButton, green},  // 11, 12
      {2, 2, Look::Panel, navy},         {3, 2, Look::Panel, tinted(0x263046)},  // 64, 58
      {2, 3, Look::Panel, navy},         {3, 3, Look::Panel, tinted(0x3A2F55)},  // 20, 21
      {0, 4, Look::Round, teal},         {1, 4, Look::PressedRound, teal},    // 65, 66
      {2, 4, Look::Round, violet},       {3, 4, Look::PressedRound, violet},  // 70, 71: share
      {0, 5, Look::Panel, navy},                                              // 72: pause panel
      {1, 5, Look::Frame, teal},         {2, 5, Look::GlowFrame, gold},       // 25, 26: charm frames
      {3, 5, Look::GlowFrame, tinted(0x7CFFB0)},                              // 63
      {0, 6, Look::Round, teal},         {1, 6, Look::PressedRound, teal},    // 29, 30
      {2, 6, Look::Round, gold},         {2, 7, Look::PressedRound, gold},    // 31, 32
      {3, 6, Look::Round, grey},         {3, 7, Look::Round, tinted(0x9A6A44)},  // 33, 34: the hero's, the shopkeeper's
      {4, 6, Look::Panel, blue},         {5, 6, Look::Panel, green},          // 35, 36
      {6, 6, Look::Panel, red},          {7, 6, Look::Panel, violet},         // 37, 38
      {0, 7, Look::Round, cream},        {1, 7, Look::PressedRound, gold},    // 27, 28: ball chooser
      {4, 7, Look::Button, blue},        {5, 7, Look::PressedButton, blue},   // 74, 75
      {6, 7, Look::GlowFrame, cream},    {7, 7, Look::Panel, tinted(0x2E4A78)},  // 22/23, 67: score headings
  };
  for (const Cell& c : cells) drawCell(img, c);
  // Look 24 is a single transparent texel at (1, 1): keep that corner empty.
  img.clearRect({0, 0, 4, 4});

  // Options square-button frames (84 x 84): normal 13/14, disabled 15/16, enabled 59/60 and 61/62.
  copyInto(img, buttonPicture(84, 84, teal, 28, false), 768, 598);
  copyInto(img, buttonPicture(84, 84, teal, 28, true), 853, 598);
  copyInto(img, buttonPicture(84, 84, grey, 28, false), 513, 598);
  copyInto(img, buttonPicture(84, 84, grey, 28, true), 598, 598);
  copyInto(img, buttonPicture(84, 84, gold, 28, false), 513, 513);
  copyInto(img, buttonPicture(84, 84, gold, 28, true), 598, 513);
  copyInto(img, buttonPicture(84, 84, green, 28, false), 513, 683);
  copyInto(img, buttonPicture(84, 84, green, 28, true), 598, 683);
  // 76: the loading-tip panel.
  copyInto(img, buttonPicture(84, 84, navy, 26, false), 938, 598);
  // 17-19: slider track normal, pressed, disabled.
  copyInto(img, buttonPicture(20, 20, cream, 9, false), 684, 599);
  copyInto(img, buttonPicture(20, 20, gold, 9, true), 706, 599);
  copyInto(img, buttonPicture(20, 20, grey, 9, true), 684, 621);
  // 69: the gold strip under the pause title.
  copyInto(img, buttonPicture(32, 32, gold, 10, false), 683, 642);
  // 68 (cell (8, 4) of the 16 x 16 grid): the screenshot's photo frame.
  copyInto(img, buttonPicture(64, 64, cream, 14, false), 512, 256);

  drawOptionIcons(img);
  drawScoreHeadings(img);
  drawEditorPoints(img);
  drawCheckAndKnob(img);
  return img;
}

}  // namespace qvt::img
