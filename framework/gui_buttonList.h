#pragma once
// Nine-slice button quads: a rectangle of any size whose four corners keep their on-screen size
// while the edges and the middle stretch. A gui_buttonList batches its quads with one material and
// draws them in one call; the picture of each quad is one of the 76 looks, four texture cuts per
// axis into the list's atlas.
#include <cstdint>
#include <vector>

#include "framework/gui_controller.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_material;
class gui_buttonList;

// One nine-slice quad, owned by the list it was added to; its owner changes the fields directly.
class ut_guiButton {
 public:
  ut_guiButton(const vecf2& centre, const vecf2& halfSize, int look, float border)
      : centre(centre), halfSize(halfSize), look(look), border(border) {}
  virtual ~ut_guiButton() = default;

  // Writes 16 vertices (three floats each), 36 quad indices (nine cells of four, numbered from
  // first), 16 texture coordinates and, when colours is not null, 16 colours.
  virtual void fillPaintArrays(const gui_buttonList& list, float* positions, uint16_t* indices, uint16_t first,
                               vecf2* uvs, ut_color* colours);

  vecf2 centre;
  vecf2 halfSize;     // before zoom
  int look;           // gui_buttonList::e_state; 0 hides the quad
  vecf2 zoom{1, 1};
  float border;       // on-screen size of the corner caps, game units
  ut_color colour{255, 255, 255, 255};

 protected:
  // The 4 x 4 vertex grid of the given column x values, row y values and texture cuts.
  void fillGrid(const float xs[4], const float ys[4], const float us[4], const float vs[4], float* positions,
                uint16_t* indices, uint16_t first, vecf2* uvs, ut_color* colours) const;
  float capX() const;
  float capY() const;
};

// A quad drawn from its left edge to a fraction of its width (progress bars).
class ut_guiButton_fill : public ut_guiButton {
 public:
  ut_guiButton_fill(const vecf2& centre, const vecf2& halfSize, int look, float border, float fill)
      : ut_guiButton(centre, halfSize, look, border), fill(fill) {}
  void fillPaintArrays(const gui_buttonList& list, float* positions, uint16_t* indices, uint16_t first,
                       vecf2* uvs, ut_color* colours) override;

  float fill;  // 0 to 1
};

class gui_buttonList : public gui_element_base {
 public:
  // The look of a quad: 0 not painted, 1 to 76 a look of the table.
  using e_state = int;
  static constexpr int SC_NUM_LOOKS = 77;
  // Half size of the round "blue back" buttons; the dialog's close button is 1.2 times it.
  static constexpr float SC_BLUBACK_PAINTRADI = 20.0f;
  // Border radius of the big yellow buttons.
  static constexpr float SC_YELBTN_PAINTRADI = 40.0f;
  // At most this many visible quads per list and frame: their vertex numbers must fit 16 bits.
  static constexpr int MAX_PAINTED = 4096;
  static constexpr int VERTICES_PER_BUTTON = 16, INDICES_PER_BUTTON = 36;

  gui_buttonList(gui_Controller::e_guiDrawLevel level, dr_material* material);
  ~gui_buttonList() override;  // frees the list, not the buttons

  ut_guiButton* addButton(const vecf2& centre, const vecf2& halfSize, e_state look, float border);
  ut_guiButton_fill* addButton_fill(const vecf2& centre, const vecf2& halfSize, e_state look, float border,
                                    float fill);
  // Removes every entry of b, then deletes it.
  void deleteButton(ut_guiButton* b);
  void deleteAll() override;
  void paint() override;

  // Number of quads that the next paint draws (looks 1 to 76).
  int countPainted() const;

  // The texture cuts of look k: U0..U3 are the .x of the four tables, V0..V3 their .y.
  static vecf2 v_uv_z[SC_NUM_LOOKS], v_uv_n[SC_NUM_LOOKS], v_uv_m[SC_NUM_LOOKS], v_uv_o[SC_NUM_LOOKS];
  static void SC_fillSlotsUVs();
  // Look from cell (column, row) of a grid of `grid` cells per row and column; cut 0 makes the
  // inner cuts meet at the cell's centre.
  static void setStateUVSlot_slot(int look, int grid, veci2 cell, float cut);
  // Look from a pixel rectangle of an atlas; the last argument is not used.
  static void setStateUVSlot_bmpSzP0Sz(int look, veci2 atlasSize, veci2 p0, veci2 size, float unused);
  static bool isPaintedLook(int look) { return look > 0 && look < SC_NUM_LOOKS; }

  dr_material* material;  // not owned
  std::vector<ut_guiButton*> buttons;
};

}  // namespace qvt
