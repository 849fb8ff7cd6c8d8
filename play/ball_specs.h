#pragma once
// The 19 ball kinds: for each its behaviour type, colour, skin picture and how the skin is painted
// into the ball atlas (rolling frames, wraps round the sphere).
namespace qvt {

struct ball_specs {
  enum e_ball {
    BALL_RAINBOW = 0, BALL_FIRE = 1, BALL_STONE = 2, BALL_GAS = 3,  // 4 to 9 unused
    BALL_RED = 10, BALL_ORANGE = 11, BALL_YELLOW = 12, BALL_GREEN = 13, BALL_BLUE = 14,
    BALL_LILAC = 15, BALL_PINK = 16, BALL_WHITE = 17, BALL_BLACK = 18,
    BALL_COUNT = 19,
  };
  // Behaviour type; also what the generator is asked to spawn next. The kind table itself uses
  // only normal, rainbow, fire, stone and gasing: the others are colour kinds with a behaviour.
  enum e_type {
    TYPE_NORMAL = 0, TYPE_RAINBOW = 1, TYPE_FIRE = 2, TYPE_GOODBOMB = 3, TYPE_STONE = 4,
    TYPE_UNSTABLE = 5, TYPE_MULTIHIT = 6, TYPE_GHOST = 7, TYPE_GASED = 8, TYPE_GASING = 9,
  };

  int id = 0;             // e_ball: the kind's own index
  float weight = 1.0f;    // share in the generator's colour draw, set per level
  int atlasIndex = -1;    // slot in the ball atlas, set when the atlas is made
  int type = TYPE_NORMAL;  // e_type
  int color = 0;          // ball_color::e_color
  char skinPath[128] = {};
  int frames = 0;         // rolling frames in the atlas
  int wraps = 0;          // times the skin wraps round the sphere

  static ball_specs SC_a_balls[BALL_COUNT];

  // Refills the colour tables and the kind table; firstSet picks the "cb_" skins of the colours,
  // otherwise the patterned "t1_" skins of colour-blind mode.
  static void SC_fillBallSpecs(bool firstSet);
  // The record of a kind; null (with a log line) for an id outside 0 to 18.
  static ball_specs* SC_getBall(int id);
  // The options' colour-blind flag: SC_fillBallSpecs takes its negation.
  static bool SC_colourBlindOption();
};

}  // namespace qvt
