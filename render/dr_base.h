#pragma once
// The base of every drawable: a retained object with a draw level, a material and a shown or
// hidden state. The draw controller asks the shown ones for their vertices once per frame.
#include <cstdint>
#include <list>
#include <memory_resource>

#include "framework/ut_objectPool.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_material;
class dr_controller;

enum e_dr_state { DR_STATE_NEW = 0, DR_STATE_SHOWN = 1, DR_STATE_HIDDEN = 2 };
// Draw level: drawables paint in ascending level.
using e_dr_level = int;

// One vertex position as the paint arrays hold it; z is always 0.
struct dr_vertexPos {
  float x, y, z;
};

class dr_base : public ut_pooled {
 public:
  // Registers itself with G_drC, shown or hidden.
  dr_base(dr_material* material, int level, bool shown);
  dr_base(const dr_base&) = delete;
  dr_base& operator=(const dr_base&) = delete;

  // Writes getNumVertexToPaint() entries into uv0 and positions, into uv1 only when
  // getUsesSecondTextureUV(), into colours only when getUsesColorModulation(); pointers of unused
  // arrays may point at other drawables' space and must not be written. Quads of four vertices
  // in corner order; positions in game units.
  virtual void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) = 0;
  virtual int getNumVertexToPaint() = 0;
  virtual bool getUsesSecondTextureUV() = 0;
  virtual bool getUsesColorModulation() = 0;
  virtual void deviceResicedCallback() {}

  void show();
  void hide();

  static void SC_init();
  // The whole texture in corner order: (0,0), (0,1), (1,1), (1,0).
  static vecf2 SC_fullUv[4];

  int state = DR_STATE_NEW;
  const int level;
  dr_material* const material;
  // Creation number: a level paints its drawables in the order they were made, the same in every
  // run whatever the heap hands out.
  const uint64_t serial;

 protected:
  // Drawables are destroyed only by dr_controller::deleteObject.
  virtual ~dr_base() = default;

 private:
  friend class dr_controller;
  std::pmr::list<dr_base*>::iterator registryPos_;
};

}  // namespace qvt
