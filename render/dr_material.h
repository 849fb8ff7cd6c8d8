#pragma once
// A material is what a batch of drawables shares: one texture and one program record (program
// state, blend function and the vertex attributes the program reads).
#include "platform/gl/gl.h"

namespace qvt {

namespace eng {
class GLProgramState;
class Image;
class Texture2D;
}  // namespace eng

class dr_material {
 public:
  enum e_attribFlags { ATTR_POSITION = 1, ATTR_COLOR = 2, ATTR_UV0 = 4, ATTR_UV1 = 8 };

  struct dr_program {
    eng::GLProgramState* programState = nullptr;
    GLenum blendSrc = GL_SRC_ALPHA, blendDst = GL_ONE_MINUS_SRC_ALPHA;
    int attribFlags = 0;
  };

  // The nine shared program records, built by dr_material_controller_md::setupDRPrograms.
  static dr_program SC_GLPROGRAM__COLOR;
  static dr_program SC_GLPROGRAM__TEXTURE;
  static dr_program SC_GLPROGRAM__TEXTURE_BLENDADD;
  static dr_program SC_GLPROGRAM__TEXTURE_BLENDNONE;
  static dr_program SC_GLPROGRAM__TEXTURE_COLOR;
  static dr_program SC_GLPROGRAM__TEXTURE_COLOR_BLENDADD;
  static dr_program SC_GLPROGRAM__MASKEYES;
  static dr_program SC_GLPROGRAM__ARCHIVLOCKED;
  static dr_program SC_GLPROGRAM__SDFFONT_OUTLINE;

  dr_material() = default;
  explicit dr_material(dr_program* program) : program(program) {}
  dr_material(eng::Texture2D* texture, dr_program* program) : texture(texture), program(program) {}
  // Loads a bundle picture into a texture of its own (a missing picture shows the fallback).
  dr_material(const char* path, dr_program* program, bool mipmaps);
  ~dr_material();
  dr_material(const dr_material&) = delete;
  dr_material& operator=(const dr_material&) = delete;

  void setTexture(eng::Texture2D* t) { texture = t; }
  void setTexture(const char* path, bool mipmaps);
  void setTexture(const eng::Image& image, bool mipmaps);
  // Mipmaps, linear-mipmap-linear minification, linear magnification, clamped in both directions.
  void makeMipMaps();
  void setGLProgram(dr_program* p) { program = p; }
  // A private copy of the program record with a cloned program state, so uniform values set on it
  // change no other material.
  void useOwnProgramState();

  int getTextureBmpSzX() const;
  int getTextureBmpSzY() const;
  bool getUsesColor() const { return program && (program->attribFlags & ATTR_COLOR); }
  bool getUsesTexture0() const { return program && (program->attribFlags & ATTR_UV0); }

  eng::Texture2D* texture = nullptr;
  dr_program* program = nullptr;
  bool ownsTexture = false;
  bool ownsProgram = false;

 private:
  void adoptTexture(eng::Texture2D* t, bool mipmaps);
};

}  // namespace qvt
