/*
 * Ties a material to the bitmaps drawn with it and tracks by flags which of the two must be
 * released here. Loading comes before making bitmaps, because a bitmap's size is taken from the
 * texture's pixels. The single-picture helpers keep one bitmap on a built-in position holder,
 * while the list helpers allocate one holder per bitmap and release those bitmaps themselves.
 * Bitmaps are given up through the global controller, owned materials by plain delete.
 */
#include "render/dr_ut_bmpColored_material.h"

#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"

namespace qvt {

dr_ut_bmpColored_material::~dr_ut_bmpColored_material() {
  // The bitmap goes first because it was built on the material deleted next.
  if (ownsBmp && bmp) G_drC->deleteObject(bmp);
  if (ownsMaterial) delete material;
}

void dr_ut_bmpColored_material::replaceMaterial(dr_material* m, bool owned) {
  // Passing the current material again must not delete it, since the same pointer is stored just
  // below; only the ownership flag changes then.
  if (ownsMaterial && material != m) delete material;
  material = m;
  ownsMaterial = owned;
}

void dr_ut_bmpColored_material::createEmptyMaterial() { replaceMaterial(new dr_material(), true); }

void dr_ut_bmpColored_material::makeMaterialFromFile(const char* path, bool mipmaps) {
  replaceMaterial(new dr_material(path, &dr_material::SC_GLPROGRAM__TEXTURE_COLOR, mipmaps), true);
}

// Takes the pointer the other helper holds now and does not follow later changes there. That
// helper must keep the material alive while it is used here.
void dr_ut_bmpColored_material::setTexture(dr_ut_bmpColored_material* other) { replaceMaterial(other->material, false); }

void dr_ut_bmpColored_material::setMaterial(dr_material* m) { replaceMaterial(m, false); }

dr_bitmapColored* dr_ut_bmpColored_material::makeBmp(e_dr_level level, float zoom, dy_base* dy, const vecf2& uv0,
                                                     const vecf2& uv1) {
  // Without a material the size is zero instead of a null access. A 200 x 100 texture at zoom 0.5
  // with uv (0,0) to (0.5,1) gives a 50 x 50 bitmap.
  const float w = material ? float(material->getTextureBmpSzX()) : 0.f;
  const float h = material ? float(material->getTextureBmpSzY()) : 0.f;
  const vecf2 size{w * zoom * (uv1.x - uv0.x), h * zoom * (uv1.y - uv0.y)};
  // The result is not stored here, so the caller has to keep it and arrange its deletion.
  return new dr_bitmapColored(*dy, level, false, size, material, uv0, uv1, {255, 255, 255, 255});
}

dr_bitmapColored* dr_ut_bmpColored_material::makeBmp(e_dr_level level, float zoom, dy_base* dy) {
  return makeBmp(level, zoom, dy, {0, 0}, {1, 1});
}

void dr_ut_bmpColored_material::makeFromFile(const char* path, e_dr_level level, float zoom, dy_base* dy,
                                             bool mipmaps) {
  makeMaterialFromFile(path, mipmaps);
  if (ownsBmp && bmp) G_drC->deleteObject(bmp);
  bmp = makeBmp(level, zoom, dy);
}

void dr_ut_bmpColored_material::recreateWithNewDrawLevel(e_dr_level level) {
  // The stored pointer is replaced by the returned bitmap, so copies of the old pointer should be
  // fetched again from bmp.
  if (bmp) bmp = bmp->recreateWithNewDrawLevel__bitmapColored(level);
}

dr_ut_bmpColored_material_dyBase::dr_ut_bmpColored_material_dyBase(const vecf2& pos) { dy.setPos(pos); }

void dr_ut_bmpColored_material_dyBase::makeFromFile(const char* path, e_dr_level level, float zoom, bool mipmaps) {
  // The qualified name is needed: this overload hides the base one, which takes the holder as an
  // extra argument.
  dr_ut_bmpColored_material::makeFromFile(path, level, zoom, &dy, mipmaps);
}

dr_ut_bmpColored_material_dyDisplaced::dr_ut_bmpColored_material_dyDisplaced(dy_base* parent, const vecf2& offset) {
  dy.parent = parent;
  dy.offset = offset;
}

void dr_ut_bmpColored_material_dyDisplaced::makeFromFile(const char* path, e_dr_level level, float zoom,
                                                         bool mipmaps) {
  dr_ut_bmpColored_material::makeFromFile(path, level, zoom, &dy, mipmaps);
}

dr_ut_bmpColored_material_multyDyBase::~dr_ut_bmpColored_material_multyDyBase() {
  // Runs before the items and the base part are destroyed, so holders and material still exist
  // while the bitmaps are given up. The constructor cleared ownsBmp, leaving the base destructor
  // only the material to handle.
  for (auto& it : items) G_drC->deleteObject(it->bmp);
}

dy_base* dr_ut_bmpColored_material_multyDyBase::addBmp(const vecf2& pos, e_dr_level level, float zoom,
                                                       const vecf2& uv0, const vecf2& uv1) {
  auto it = std::make_unique<item>();
  it->setPos(pos);
  // The bitmap is bound to the holder's heap address, which stays the same when the vector grows.
  // Storing items by value would break that link, and the pointer returned to the caller too.
  it->bmp = makeBmp(level, zoom, it.get(), uv0, uv1);
  items.push_back(std::move(it));
  return items.back().get();
}

dy_base* dr_ut_bmpColored_material_multyDyBase::addBmp(const vecf2& pos, e_dr_level level, float zoom) {
  return addBmp(pos, level, zoom, {0, 0}, {1, 1});
}

dr_ut_bmpColored_material_multyDyDisplaced::~dr_ut_bmpColored_material_multyDyDisplaced() {
  for (auto& it : items)
    if (it) G_drC->deleteObject(it->bmp);
}

dy_displaced* dr_ut_bmpColored_material_multyDyDisplaced::addBmp(dy_base* parent, const vecf2& offset,
                                                                 e_dr_level level, float zoom, const vecf2& uv0,
                                                                 const vecf2& uv1) {
  auto it = std::make_unique<ut_dyBmp>();
  it->parent = parent;
  // The offset is kept apart from the parent's position, so callers can change it later through
  // the returned holder.
  it->offset = offset;
  it->bmp = makeBmp(level, zoom, it.get(), uv0, uv1);
  items.push_back(std::move(it));
  return items.back().get();
}

dy_displaced* dr_ut_bmpColored_material_multyDyDisplaced::addBmp(dy_base* parent, const vecf2& offset,
                                                                 e_dr_level level, float zoom) {
  return addBmp(parent, offset, level, zoom, {0, 0}, {1, 1});
}

}  // namespace qvt
