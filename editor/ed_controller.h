#pragma once
// The editor's controller: the selected object, the join steps, the right-hand panel of ten
// fields and the joins that wait while a file is read. One instance lives in the editor scene;
// G_edC points to it. Every outcome is a message on the editor's message label.
#include <string>
#include <vector>

#include "editor/uiMa_controller.h"

namespace qvt {

class ed_base;
class ed_ut_controlPoint;

class ed_controller {
 public:
  enum e_state { NORMAL = 0, JOIN_A = 1, JOIN_B = 2, DIRECTEDJOIN_A = 3, DIRECTEDJOIN_B = 4 };
  static constexpr int RPANEL_FIELDS = 10;

  ed_controller();
  ~ed_controller();
  ed_controller(const ed_controller&) = delete;
  ed_controller& operator=(const ed_controller&) = delete;

  void setSelected(ed_base* object);
  void reset();
  void setState_NORMAL() { state = NORMAL; }
  void setState_JOIN_A();
  void setState_JOIN_B(ed_ut_controlPoint* p);
  void setState_JOIN_DO(ed_ut_controlPoint* p);
  void setState_DIRECTEDJOIN_A();
  void setState_DIRECTEDJOIN_B(ed_ut_controlPoint* p);
  void setState_DIRECTEDJOIN_FINISH(ed_ut_controlPoint* p);
  void setState_DETACH_DO();
  // Queues the selection for deletion unless nothing is selected or it is still joined.
  bool setState_DELETE_DO_try();

  // Joins read from a file wait until every object is read.
  void startLoading() { pending.clear(); }
  void addPendingJoin(ed_ut_controlPoint* p, int uid, int joinedToUid);
  void finishLoading();

  // The object is going: nothing may point at it any more.
  void forget(const ed_base* object);
  void clearRPanel();
  static void SC_message(const std::string& text);

  struct pendingJoin {
    ed_ut_controlPoint* point;
    int uid;
    int joinedToUid;
  };
  std::vector<pendingJoin> pending;
  uiMa_controller::textField* rPanel[RPANEL_FIELDS] = {};
  ed_ut_controlPoint* hovered = nullptr;
  ed_ut_controlPoint* firstPoint = nullptr;
  int state = NORMAL;
  ed_base* selected = nullptr;
  int selectionFrame = -1;
};

extern ed_controller* G_edC;

}  // namespace qvt
