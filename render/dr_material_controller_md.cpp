/*
 * Fills the shared program records with shader states and blend factors, then moves the GL context
 * from one material to the next. Construction drops the cached GL state before loading shaders,
 * and destruction gives the states back. In between, setActiveMaterial turns a material's record
 * into GL calls, skipping the work when that material is already active.
 */
#include "render/dr_material_controller_md.h"

#include <string>

#include "framework/co_control.h"
#include "platform/engine/director.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_state.h"
#include "platform/gl/texture2d.h"

namespace qvt {

namespace {

using P = dr_material::dr_program;

// Has to list every record setupDRPrograms fills, since the destructor finds the states to release
// through this list alone.
P* const ALL_RECORDS[] = {
    &dr_material::SC_GLPROGRAM__COLOR,         &dr_material::SC_GLPROGRAM__TEXTURE,
    &dr_material::SC_GLPROGRAM__TEXTURE_BLENDADD, &dr_material::SC_GLPROGRAM__TEXTURE_BLENDNONE,
    &dr_material::SC_GLPROGRAM__TEXTURE_COLOR, &dr_material::SC_GLPROGRAM__TEXTURE_COLOR_BLENDADD,
    &dr_material::SC_GLPROGRAM__MASKEYES,      &dr_material::SC_GLPROGRAM__ARCHIVLOCKED,
    &dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE,
};

// Game y grows downwards, the engine's projection has y growing upwards: flip in clip space.
eng::Mat4 clipFlipY() {
  eng::Mat4 m;
  // Element 5 is the y scale on the diagonal: a clip-space y of 0.25 becomes -0.25.
  m.m[5] = -1;
  return m;
}

}  // namespace

dr_material_controller_md::dr_material_controller_md() {
  // A new game may run on a new GL context: nothing cached from an earlier one holds.
  eng::gl::invalidateStateCache();
  setupDRPrograms();
}

dr_material_controller_md::~dr_material_controller_md() {
  // Records that share a program state hold one reference between them.
  for (P* r : ALL_RECORDS) {
    eng::GLProgramState* s = r->programState;
    if (!s) continue;
    // Clearing all sharers before the release makes later passes skip them: tex sits in three
    // records but is released once.
    for (P* o : ALL_RECORDS)
      if (o->programState == s) o->programState = nullptr;
    s->release();
  }
}

eng::GLProgramState* dr_material_controller_md::getGLProgramState(const char* vsh, const char* fsh) {
  eng::GLProgram* prog =
      eng::GLProgram::createWithFilenames(std::string(SHADER_DIR) + vsh, std::string(SHADER_DIR) + fsh);
  auto* state = new eng::GLProgramState(prog);
  prog->release();  // the state holds it
  return state;
}

void dr_material_controller_md::setupDRPrograms() {
  const GLenum SA = GL_SRC_ALPHA, ISA = GL_ONE_MINUS_SRC_ALPHA;
  // tex and texCol are built once and stored in several records, which differ only in their blend
  // factors.
  eng::GLProgramState* tex = getGLProgramState("qvts__pos_tex.vsh", "qvts__pos_tex.fsh");
  eng::GLProgramState* texCol = getGLProgramState("qvts__pos_tex_col.vsh", "qvts__pos_tex_col.fsh");
  dr_material::SC_GLPROGRAM__COLOR = {getGLProgramState("qvts__pos_col.vsh", "qvts__pos_col.fsh"), SA, ISA, 3};
  dr_material::SC_GLPROGRAM__TEXTURE = {tex, SA, ISA, 5};
  dr_material::SC_GLPROGRAM__TEXTURE_BLENDADD = {tex, SA, GL_ONE, 5};
  dr_material::SC_GLPROGRAM__TEXTURE_BLENDNONE = {tex, GL_ONE, GL_ZERO, 5};
  dr_material::SC_GLPROGRAM__TEXTURE_COLOR = {texCol, SA, ISA, 7};
  dr_material::SC_GLPROGRAM__TEXTURE_COLOR_BLENDADD = {texCol, SA, GL_ONE, 7};
  dr_material::SC_GLPROGRAM__MASKEYES = {getGLProgramState("qvts_maskeyes.vsh", "qvts_maskeyes.fsh"), SA, ISA, 15};
  dr_material::SC_GLPROGRAM__ARCHIVLOCKED = {
      getGLProgramState("qvts_archivlocked.vsh", "qvts_archivlocked.fsh"), SA, ISA, 5};
  dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE = {
      getGLProgramState("qvts_sdf_outline.vsh", "qvts_sdf_outline.fsh"), SA, ISA, 5};
}

void dr_material_controller_md::setActiveMaterial(dr_material* m) {
  if (m == active) return;
  // Stored before the null checks, so a null material becomes active too, while blending, texture
  // and program stay as they were.
  active = m;
  if (!m || !m->program) return;
  const P& p = *m->program;
  eng::gl::blendFunc(p.blendSrc, p.blendDst);
  if ((p.attribFlags & dr_material::ATTR_UV0) && m->texture) eng::gl::bindTexture2D(m->texture->getName());
  // The transform is passed on only here: after gameTransform changes, the active material picks
  // it up only after forgetActiveMaterial or a switch away and back.
  if (p.programState) p.programState->apply(clipFlipY() * (G_coC ? G_coC->gameTransform : eng::Mat4()));
}

}  // namespace qvt
