#pragma once
// A small draggable square through which the editor handles its objects: the four points of a
// rail, the centre and the rail ends of a switch, the point of a portal. Dragging a point moves its
// object; two points of different objects can be joined, after which moving one moves the other,
// so that rails stay attached to switches, portals and other rails.
#include "framework/dy_base.h"
#include "framework/gen_mouse_dyBBox.h"

namespace qvt {

class dr_quad;
class ed_base;

// The kind of a control point.
enum ed_cpoint_type : int {
  ed_cp_splineInner = 0,
  ed_cp_splineStart = 1,
  ed_cp_splineEnd = 2,
  ed_cp_n4Centre = 3,
  ed_cp_n4End = 4,
  ed_cp_n3Centre = 5,
  ed_cp_n3End = 6,
  ed_cp_n6aCentre = 7,
  ed_cp_n6aEnd = 8,
  ed_cp_n6bCentre = 9,
  ed_cp_n6bEnd = 10,
  ed_cp_n2Centre = 11,
  ed_cp_n2End = 12,
  ed_cp_portal = 13,
};

// The picture of a point: 4 is the unselected look, 0 a selected object, 5 the first point of a
// join (and the point under the pointer during a directed join), 1 the first point of a directed
// join once the pointer has left it.
enum ed_cpoint_look : int { ed_look_selected = 0, ed_look_directedFirst = 1, ed_look_2 = 2, ed_look_3 = 3,
                            ed_look_unselected = 4, ed_look_joining = 5 };
constexpr int ed_CONTROLPOINT_DEFAULTLOOKUNSELECTED = ed_look_unselected;

class ed_ut_controlPoint : public gen_mouse_dyBBox {
 public:
  static constexpr int DRAW_LEVEL = 201;
  static constexpr float HALF_SIZE = 5;
  static constexpr float SWITCH_CENTRE_HALF_SIZE = 20;
  // Parent type of a point kind that belongs to no object.
  static constexpr int NO_PARENT_TYPE = 1000;

  ed_ut_controlPoint(ed_base* parent, ed_cpoint_type type, int number, const vecf2& pos, int look);
  ~ed_ut_controlPoint() override;

  void setCpointLook(int look);
  int getCpointLook() const { return look_; }
  // The level-file tag of the object kind the point belongs to (1000 for no kind).
  int getParentType() const { return SC_getParentType(type); }
  static int SC_getParentType(int type);
  // Whether the Join button may take the point: rail ends, switch rail ends and portal points.
  bool isJoinable() const;
  // A switch's rail end or a portal point, the ends a directed join starts and ends on.
  bool isDirectedJoinEnd() const;

  const vecf2& getPos() const { return place.pos; }
  // Puts the point (and its picture) at pos, nothing else.
  void setPosOnly(const vecf2& pos);
  // Moves the point as its object kind moves it; with propagate the joined points follow.
  void cp_moveTo(const vecf2& pos, bool propagate);
  // Joins two points on both sides / undoes this point's join on both sides.
  static void SC_join(ed_ut_controlPoint* a, ed_ut_controlPoint* b);
  void detach();

  bool isInside(const vecf2& p) override;
  void mouseMove(bool paused, int steps, const gen_mouse_controller::mouse_data& m) override;
  void mouseInOut(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_inOut io) override;
  void mouseButton(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) override;

  dy_base place;
  int uid;
  ed_base* parent;
  ed_cpoint_type type;
  int number;
  ed_ut_controlPoint* joined = nullptr;
  ed_ut_controlPoint* linked = nullptr;
  bool dragging = false;

 private:
  void cubicSplineCp_moveTo(const vecf2& pos, bool propagate);
  void rswitchCp_moveTo(const vecf2& pos, bool propagate);
  void rportalCp_moveTo(const vecf2& pos, bool propagate);
  void updatePicture();

  dr_quad* picture_ = nullptr;
  int look_;
};

}  // namespace qvt
