/*
 * Turns pictures into GL textures and sets how they are sampled. The create functions end in
 * upload(), and a picture that cannot be used is replaced by a magenta one, so callers get a
 * texture either way. Methods that change the texture first flush the kept frame, because they
 * call GL directly on whatever is bound.
 */
#include "platform/gl/texture2d.h"

#include <cstring>
#include <vector>

#include "platform/fileutils.h"
#include "platform/gl/gl_frame.h"
#include "platform/gl/gl_state.h"
#include "platform/image.h"
#include "platform/log.h"

namespace qvt::eng {

namespace {

// A power of two shares no bit with the number below it: 8 & 7 is 0, while 6 & 5 is 4. Zero is
// ruled out first.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

bool hasFullNpot() {
  const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return ext && std::strstr(ext, "GL_OES_texture_npot");
}

}  // namespace

Texture2D* Texture2D::createFromFile(const std::string& path) {
  // Read and decoded here rather than by the image's own file call, so a bad file gives one line.
  std::vector<uint8_t> data;
  Image image;
  if (!FileUtils::instance().getDataFromFile(path, data) || !image.initWithImageData(data.data(), data.size())) {
    log("texture: cannot read picture \"%s\", using a plain magenta one", path.c_str());
    return createFallback();
  }
  return createFromImage(image);
}

Texture2D* Texture2D::createFromImage(const Image& image) {
  if (image.getWidth() <= 0 || image.getHeight() <= 0) {
    log("texture: empty picture, using a plain magenta one");
    return createFallback();
  }
  auto* t = new Texture2D();
  t->upload(image.getData(), image.getWidth(), image.getHeight(), image.hasAlpha());
  return t;
}

Texture2D* Texture2D::createFallback() {
  std::vector<unsigned char> px(size_t(FALLBACK_SIZE) * FALLBACK_SIZE * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = 255;
    px[i + 1] = 0;
    px[i + 2] = 255;
    px[i + 3] = 255;
  }
  auto* t = new Texture2D();
  t->upload(px.data(), FALLBACK_SIZE, FALLBACK_SIZE, true);
  t->fallback_ = true;
  return t;
}

bool Texture2D::upload(const unsigned char* pixels, int width, int height, bool hasAlpha) {
  // The size is stored before the context check, so it is known even when no GL texture is made.
  width_ = width;
  height_ = height;
  if (!gl::hasContext()) return false;
  gl::frame::flush();
  glGenTextures(1, &name_);
  gl::bindTexture2D(name_);
  // Rows are packed without padding. An RGB row 3 pixels wide is 9 bytes, and the default
  // alignment of 4 would make GL step 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = hasAlpha ? GL_RGBA : GL_RGB;
  glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  // The engine's default sampling: linear, clamped (valid for any size under GLES2).
  setTexParameters({GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
  return true;
}

Texture2D::~Texture2D() { gl::deleteTexture(name_); }

void Texture2D::setTexParameters(const TexParams& p) {
  if (!name_) return;
  gl::frame::flush();
  // Texture parameters go to the bound texture, so this one has to be bound first.
  gl::bindTexture2D(name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(p.minFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(p.magFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(p.wrapS));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(p.wrapT));
}

bool Texture2D::generateMipmap() {
  if (!name_) return false;
  // Plain GLES2 can only build mipmaps for power-of-two sizes; other sizes need the extension.
  if (!(isPowerOfTwo(width_) && isPowerOfTwo(height_)) && !hasFullNpot()) {
    log("texture: %dx%d is not a power of two, no mipmaps", width_, height_);
    return false;
  }
  gl::frame::flush();
  gl::bindTexture2D(name_);
  // The filter is not changed here: the GL_LINEAR set by upload() ignores the smaller levels until
  // setTexParameters() picks a mipmap filter.
  glGenerateMipmap(GL_TEXTURE_2D);
  return true;
}

}  // namespace qvt::eng
