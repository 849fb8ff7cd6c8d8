/*
 * Binds a texture to a program record and tracks through two flags which of them the material must
 * free. Textures it loads itself pass through adoptTexture, while a program record stays shared
 * until useOwnProgramState swaps in a private one.
 */
#include "render/dr_material.h"

#include "platform/gl/gl_program.h"
#include "platform/gl/texture2d.h"

namespace qvt {

dr_material::dr_program dr_material::SC_GLPROGRAM__COLOR;
dr_material::dr_program dr_material::SC_GLPROGRAM__TEXTURE;
dr_material::dr_program dr_material::SC_GLPROGRAM__TEXTURE_BLENDADD;
dr_material::dr_program dr_material::SC_GLPROGRAM__TEXTURE_BLENDNONE;
dr_material::dr_program dr_material::SC_GLPROGRAM__TEXTURE_COLOR;
dr_material::dr_program dr_material::SC_GLPROGRAM__TEXTURE_COLOR_BLENDADD;
dr_material::dr_program dr_material::SC_GLPROGRAM__MASKEYES;
dr_material::dr_program dr_material::SC_GLPROGRAM__ARCHIVLOCKED;
dr_material::dr_program dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE;

dr_material::dr_material(const char* path, dr_program* p, bool mipmaps) : program(p) { setTexture(path, mipmaps); }

dr_material::~dr_material() {
  if (ownsTexture && texture) texture->release();
  // The shared records are static objects, so only a private copy made with new may be deleted
  // here.
  if (ownsProgram && program) {
    if (program->programState) program->programState->release();
    delete program;
  }
}

void dr_material::adoptTexture(eng::Texture2D* t, bool mipmaps) {
  // Adopting the texture already held must not release it, since the same pointer is stored again
  // right after.
  if (ownsTexture && texture && texture != t) texture->release();
  texture = t;
  ownsTexture = true;
  if (mipmaps) makeMipMaps();
}

void dr_material::setTexture(const char* path, bool mipmaps) {
  adoptTexture(eng::Texture2D::createFromFile(path ? path : ""), mipmaps);
}

void dr_material::setTexture(const eng::Image& image, bool mipmaps) {
  adoptTexture(eng::Texture2D::createFromImage(image), mipmaps);
}

void dr_material::makeMipMaps() {
  if (!texture) return;
  // Without mipmaps (a size the driver can't mipmap) a mipmapped filter would sample nothing.
  const GLenum minFilter = texture->generateMipmap() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  texture->setTexParameters({minFilter, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

void dr_material::useOwnProgramState() {
  if (!program) return;
  auto* own = new dr_program(*program);
  // The copied record still points at the old state; cloning gives it one of its own, which can be
  // released without touching the other.
  if (own->programState) own->programState = own->programState->clone();
  // On a repeated call the earlier private record is freed, but only after the new one has been
  // copied and cloned from it.
  if (ownsProgram) {
    if (program->programState) program->programState->release();
    delete program;
  }
  program = own;
  ownsProgram = true;
}

int dr_material::getTextureBmpSzX() const { return texture ? texture->getPixelsWide() : 0; }
int dr_material::getTextureBmpSzY() const { return texture ? texture->getPixelsHigh() : 0; }

}  // namespace qvt
