#pragma once
// Loads the game's shader pairs into the nine shared program records and makes one material at a
// time active on the GL context.
#include "render/dr_material.h"

namespace qvt {

class dr_material_controller_md {
 public:
  dr_material_controller_md();
  ~dr_material_controller_md();  // releases the program states of the shared records
  dr_material_controller_md(const dr_material_controller_md&) = delete;
  dr_material_controller_md& operator=(const dr_material_controller_md&) = delete;

  void setupDRPrograms();
  // Reads "shader/" + vsh and "shader/" + fsh from the bundle and builds a program state on them
  // (reference count 1). A missing or broken pair draws flat magenta.
  static eng::GLProgramState* getGLProgramState(const char* vsh, const char* fsh);

  // Binds blend function, texture and program of m unless m is already the active material.
  void setActiveMaterial(dr_material* m);
  void forgetActiveMaterial() { active = nullptr; }
  dr_material* getActiveMaterial() const { return active; }

  static constexpr const char* SHADER_DIR = "shader/";

 private:
  dr_material* active = nullptr;
};

}  // namespace qvt
