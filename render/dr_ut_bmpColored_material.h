#pragma once
// A material loaded from one picture bundled with the coloured bitmaps that show it, for scenes
// that move and tint pictures. The bitmaps start hidden; their owner shows them.
#include <memory>
#include <vector>

#include "framework/dy_base.h"
#include "framework/dy_displaced.h"
#include "render/dr_base.h"

namespace qvt {

class dr_bitmapColored;
class dr_material;

class dr_ut_bmpColored_material {
 public:
  dr_ut_bmpColored_material() = default;
  virtual ~dr_ut_bmpColored_material();
  dr_ut_bmpColored_material(const dr_ut_bmpColored_material&) = delete;
  dr_ut_bmpColored_material& operator=(const dr_ut_bmpColored_material&) = delete;

  void createEmptyMaterial();
  void makeMaterialFromFile(const char* path, bool mipmaps);
  // Uses another helper's material, or a given one, without owning it.
  void setTexture(dr_ut_bmpColored_material* other);
  void setMaterial(dr_material* m);
  // A new hidden white bitmap following dy, sized by the texture's pixels x zoom x the uv span.
  dr_bitmapColored* makeBmp(e_dr_level level, float zoom, dy_base* dy, const vecf2& uv0, const vecf2& uv1);
  dr_bitmapColored* makeBmp(e_dr_level level, float zoom, dy_base* dy);
  void makeFromFile(const char* path, e_dr_level level, float zoom, dy_base* dy, bool mipmaps);
  void recreateWithNewDrawLevel(e_dr_level level);

  dr_bitmapColored* bmp = nullptr;
  dr_material* material = nullptr;
  bool ownsBmp = true;
  bool ownsMaterial = true;

 private:
  void replaceMaterial(dr_material* m, bool owned);
};

class dr_ut_bmpColored_material_dyBase : public dr_ut_bmpColored_material {
 public:
  explicit dr_ut_bmpColored_material_dyBase(const vecf2& pos);
  void makeFromFile(const char* path, e_dr_level level, float zoom, bool mipmaps);
  dy_base dy;
};

class dr_ut_bmpColored_material_dyDisplaced : public dr_ut_bmpColored_material {
 public:
  dr_ut_bmpColored_material_dyDisplaced(dy_base* parent, const vecf2& offset);
  void makeFromFile(const char* path, e_dr_level level, float zoom, bool mipmaps);
  dy_displaced dy;
};

// Many holders, each with its own bitmap of the shared material.
class dr_ut_bmpColored_material_multyDyBase : public dr_ut_bmpColored_material {
 public:
  struct item : dy_base {
    dr_bitmapColored* bmp = nullptr;
  };
  dr_ut_bmpColored_material_multyDyBase() { ownsBmp = false; }
  ~dr_ut_bmpColored_material_multyDyBase() override;
  void makeTextureFromFile(const char* path, bool mipmaps) { makeMaterialFromFile(path, mipmaps); }
  dy_base* addBmp(const vecf2& pos, e_dr_level level, float zoom, const vecf2& uv0, const vecf2& uv1);
  dy_base* addBmp(const vecf2& pos, e_dr_level level, float zoom);

  std::vector<std::unique_ptr<item>> items;
};

class dr_ut_bmpColored_material_multyDyDisplaced : public dr_ut_bmpColored_material {
 public:
  struct ut_dyBmp : dy_displaced {
    dr_bitmapColored* bmp = nullptr;
  };
  dr_ut_bmpColored_material_multyDyDisplaced() { ownsBmp = false; }
  ~dr_ut_bmpColored_material_multyDyDisplaced() override;
  void makeTextureFromFile(const char* path, bool mipmaps) { makeMaterialFromFile(path, mipmaps); }
  dy_displaced* addBmp(dy_base* parent, const vecf2& offset, e_dr_level level, float zoom, const vecf2& uv0,
                       const vecf2& uv1);
  dy_displaced* addBmp(dy_base* parent, const vecf2& offset, e_dr_level level, float zoom);
  // Keeps item numbers aligned with the caller's own numbering.
  void addNullItemToList() { items.emplace_back(); }

  std::vector<std::unique_ptr<ut_dyBmp>> items;  // null entries allowed
};

}  // namespace qvt
