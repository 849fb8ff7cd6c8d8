#pragma once
// A GL texture made from a decoded picture, with its filters, wrap modes and mipmaps.
#include <string>

#include "platform/engine/node.h"
#include "platform/gl/gl.h"

namespace qvt::eng {

class Image;

class Texture2D : public Ref {
 public:
  struct TexParams {
    GLenum minFilter, magFilter, wrapS, wrapT;
  };

  // Never null. A picture that can't be read gives one log line and the fallback texture.
  static Texture2D* createFromFile(const std::string& path);
  static Texture2D* createFromImage(const Image& image);
  // Plain magenta, so a missing picture shows on screen.
  static Texture2D* createFallback();

  ~Texture2D() override;

  void setTexParameters(const TexParams& p);
  // Builds the mipmap chain. GLES2 allows it only for power-of-two sizes unless the driver has
  // full non-power-of-two support; otherwise the texture keeps its single level (logged).
  // Returns whether mipmaps exist afterwards.
  bool generateMipmap();

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  GLuint getName() const { return name_; }
  bool isFallback() const { return fallback_; }

  static constexpr int FALLBACK_SIZE = 64;

 private:
  Texture2D() = default;
  bool upload(const unsigned char* pixels, int width, int height, bool hasAlpha);

  GLuint name_ = 0;
  int width_ = 0, height_ = 0;
  bool fallback_ = false;
};

}  // namespace qvt::eng
