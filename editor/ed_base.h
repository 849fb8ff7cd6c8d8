#pragma once
// Base of the editor's objects, the editable forms of what a level file holds: a rail, a switch
// of one of the five kinds or a portal. Each owns its control points, shows a preview, fills the
// editor's right panel with its values and writes its own record when the level is saved.
#include <memory>
#include <string>
#include <vector>

#include "editor/ed_ut_controlPoint.h"
#include "framework/go_base.h"
#include "levels/ut_levelFile.h"

namespace qvt {

class ed_base : public go_base {
 public:
  ed_base(int uid, ed_objectType_fileId fileType);
  ~ed_base() override;

  virtual void justSelected() = 0;
  virtual void justUnselected() = 0;
  // Fills the right panel with the object's values.
  virtual void printInfo() = 0;
  // A right-panel field was edited: its text applies to the object. Null when it did (or when the
  // field sets nothing); else what the field takes, and a text the level reader would not accept
  // back changes nothing.
  virtual const char* applyField(int field, const std::string& text) = 0;
  bool isJoinedToSomething() const;
  // Every object stands where its first control point is.
  vecf2 getPos() const { return cp(0)->getPos(); }
  virtual void setPosRel(const vecf2& delta) = 0;
  // Appends the object's record to a level file.
  virtual void save(ut_levelFile& f) const = 0;
  // The direction a rail leaves the object at one of its points.
  virtual vecf2 getNormalFromPoint(const vecf2& p) const { return {1, 1}; }

  // Control point i of the object.
  ed_ut_controlPoint* cp(int i) const { return cpoints[size_t(i)].get(); }
  int numCpoints() const { return int(cpoints.size()); }
  // The record block of a point: its uid, number and position, and its partner when joined.
  static ut_levelFile::controlPoint SC_pointRecord(const ed_ut_controlPoint& p);
  // A field's text as a coordinate the level reader takes, or an angle in degrees: null when it
  // reads as one (into v), else what the field takes.
  static const char* SC_readCoord(const std::string& text, float& v);
  static const char* SC_readDegrees(const std::string& text, float& v);

  int uid;
  ed_objectType_fileId fileType;
  std::vector<std::unique_ptr<ed_ut_controlPoint>> cpoints;
};

}  // namespace qvt
