/*
 * Turns a recipe into an ordered list of layers and passes the compositor's calls on to them.
 * setupLayers reads the recipe left in SC_cad2, so that has to be set before makeAll runs. Each
 * layer is made and prepared in recipe order, and that order is also the order of blending. The
 * compositor then takes the largest reach, lets the layers prepare every group, and paints group
 * by group: shadow pass, displacement, final pass. Pixels no rail has coloured get the after pass,
 * and finishLayers drops the layers and cached pictures.
 */
#include "render/dr_splineGlow_itx.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/ut_randomGenerator_f.h"
#include "platform/log.h"
#include "render/CSG_layers.h"
#include "render/engine_image.h"
#include "render/dr_rasterLog.h"
#include "render/dr_sg_layer_background.h"
#include "render/dr_sg_layer_bmpMap.h"
#include "render/dr_sg_layer_effect.h"
#include "render/dr_sg_layer_texture.h"

namespace qvt {

std::string dr_splineGlow_itx::SC_cad1, dr_splineGlow_itx::SC_cad2;
bool dr_splineGlow_itx::SC_bool = false;

namespace {

// A recipe may leave a generator out; the filler then gets a default-constructed one, not a null
// pointer.
std::unique_ptr<ut_randomGenerator_f> sourceOf(const CSG_GENERATOR_BASE* g) {
  return g ? std::make_unique<ut_randomGenerator_f>(g->kind, g->a, g->b) : std::make_unique<ut_randomGenerator_f>();
}

// Sprite sheets made alike are made once per layer.
std::string sheetKey(const CSG_BMAP_TEXTURE& rec) {
  return std::string(rec.glipsBmp) + '|' + std::to_string(rec.numGlips) + '|' + std::to_string(rec.glipsPerRow) +
         '|' + (rec.bump ? rec.bump->bumpBmp : "") + '|' +
         (rec.shadow ? std::to_string(rec.shadow->gaussBlurRadius) : "");
}

void addBump(const CSG_BUMP* bump, std::vector<std::string>& files) {
  if (!bump) return;
  files.emplace_back(bump->bumpBmp);
  files.emplace_back(bump->lightBmp);
}

// The picture files the layers of a composition read as they are made, once per read.
std::vector<std::string> picturesOf(const CSG_FINAL_COMPOSITION& comp, bool quick) {
  std::vector<std::string> files;
  std::set<std::string> effects;  // effect pictures are read once per background
  for (int i = 0; i < comp.numLayers; ++i) {
    const CSG* r = comp.layers[size_t(i)];
    if (r->type == CSG::e_type::CSG_BACKGROUND_LAYER) {
      const auto* b = static_cast<const CSG_BACKGROUND_LAYER*>(r);
      files.emplace_back(b->backBmp);
      files.emplace_back(b->postbackBmp8bit);
    } else if (r->type == CSG::e_type::CSG_EFFECT_LAYER) {
      const auto* e = static_cast<const CSG_EFFECT_LAYER*>(r);
      if (e->effectMode != CSG::EFFECT_NONE && effects.insert(e->effectBmp).second) files.emplace_back(e->effectBmp);
    } else if (quick) {
      continue;
    } else if (r->type == CSG::e_type::CSG_TEXTURE_LAYER) {
      const auto* t = static_cast<const CSG_TEXTURE_LAYER*>(r);
      files.emplace_back(t->textureBmp);
      addBump(t->bump, files);
    } else if (r->type == CSG::e_type::CSG_BMAP_LAYER) {
      const auto* m = static_cast<const CSG_BMAP_LAYER*>(r);
      std::set<std::string> sheets;
      for (int k = 0; k < m->numFillers; ++k) {
        const CSG_BMAP_FILLER_base* f = m->fillers[size_t(k)];
        // insert().second is false for a sheet already listed, matching the one load per key in
        // add_BMAP_LAYER.
        if (!f || !f->texture || !sheets.insert(sheetKey(*f->texture)).second) continue;
        files.emplace_back(f->texture->glipsBmp);
        addBump(f->texture->bump, files);
      }
    }
  }
  return files;
}

}  // namespace

dr_splineGlow_itx::dr_splineGlow_itx() = default;
dr_splineGlow_itx::~dr_splineGlow_itx() = default;

// A pointer as second argument selects this overload, a bool the other one. The strings are
// copied, so the caller's buffers may go afterwards; null becomes an empty string.
void dr_splineGlow_itx::SC_setResizeParams(const char* levelName, const char* recipe) {
  SC_cad1 = levelName ? levelName : "";
  SC_cad2 = recipe ? recipe : "";
}

// Leaves SC_cad2 alone, so a recipe set earlier is still the one setupLayers reads.
void dr_splineGlow_itx::SC_setResizeParams(const char* file, bool copy) {
  SC_cad1 = file ? file : "";
  SC_bool = copy;
}

void dr_splineGlow_itx::setupLayers(bool quick) {
  dr_rasterLogStep("is a");
  CSG::sc_init(SC_cad2.c_str());
  // Without a composition n is 0: no layer is made, and the clean-up below still runs.
  const CSG_FINAL_COMPOSITION* comp = CSG_FINAL_COMPOSITION::SC_FINAL_COMP;
  const int n = comp ? comp->numLayers : 0;
  // The whole list is handed over before the first layer is made, as the layers read their
  // pictures during set-up.
  if (comp) engine_image::SC_prefetch(picturesOf(*comp, quick));
  for (int i = 0; i < n; ++i) {
    dr_rasterLogStep("is e");
    const CSG* r = comp->layers[size_t(i)];
    dr_sg_layer_base* layer = nullptr;
    switch (r->type) {
      case CSG::e_type::CSG_BACKGROUND_LAYER:
        layer = add_BACKGROUND_LAYER(*static_cast<const CSG_BACKGROUND_LAYER*>(r));
        dr_rasterLogStep("is f c3");
        break;
      case CSG::e_type::CSG_EFFECT_LAYER:
        layer = add_EFFECT_LAYER(*static_cast<const CSG_EFFECT_LAYER*>(r));
        dr_rasterLogStep("is f c4");
        break;
      case CSG::e_type::CSG_TEXTURE_LAYER:
        // Leaves layer null, so the loop goes on to the next record without calling prePaint.
        if (quick) break;
        layer = add_TEXTURE_LAYER(*static_cast<const CSG_TEXTURE_LAYER*>(r));
        dr_rasterLogStep("is f c1");
        break;
      case CSG::e_type::CSG_BMAP_LAYER:
        if (quick) break;
        layer = add_BMAP_LAYER(*static_cast<const CSG_BMAP_LAYER*>(r));
        dr_rasterLogStep("is f c2");
        break;
      default:
        break;
    }
    if (!layer) continue;
    // Has to happen before getMaxDistToPaint, which reads the maxDist that dr_sg_layer_texture
    // works out in prePaint.
    layer->prePaint();
    dr_rasterLogStep("is g");
  }
  // The layers live on until finishLayers, so what they need from their records has to be taken
  // before this call.
  CSG::sc_free();
  engine_image::SC_forgetPrefetched();
  dr_rasterLogStep("is h");
}

// The composition holds at most 20 layers (the reader stops there). A background layer
// is known to the compositor before its set-up, so later effect layers align with its picture.
dr_sg_layer_base* dr_splineGlow_itx::add_BACKGROUND_LAYER(const CSG_BACKGROUND_LAYER& r) {
  auto l = std::make_unique<dr_sg_layer_background>(this);
  // Not an owner: the layer object stays at its address when the unique_ptr moves into layers, and
  // finishLayers resets this pointer.
  backgroundLayer = l.get();
  l->setupBackBmp(r.backBmp, r.sharpenMaskFactor);
  dr_rasterLogStep("abk c");
  if (r.postbackBmp8bit[0] != '\0') l->setupPostBackBmp(r.postbackAlpha, r.postbackBmp8bit);
  layers.push_back(std::move(l));
  return layers.back().get();
}

dr_sg_layer_base* dr_splineGlow_itx::add_EFFECT_LAYER(const CSG_EFFECT_LAYER& r) {
  auto l = std::make_unique<dr_sg_layer_effect>(this);
  dr_rasterLogStep("aff a");
  l->setupEffect(r.effectMode, r.effectMixMode, r.effectColor, r.effectBmp, r.effectChannelId);
  layers.push_back(std::move(l));
  return layers.back().get();
}

dr_sg_layer_base* dr_splineGlow_itx::add_TEXTURE_LAYER(const CSG_TEXTURE_LAYER& r) {
  auto l = std::make_unique<dr_sg_layer_texture>();
  // Comes before the shadow, which is built from the loaded texture and is left out if there is
  // none.
  l->setupTexture(r.textureMixMode, r.textureAlpha, r.textureBmp, r.renderSize);
  if (r.bump) l->setupBump(r.bump->bumpMixMode, r.bump->bumpAlpha, r.bump->bumpBmp, r.bump->lightBmp);
  if (r.shadow)
    l->setupShadow(r.shadow->shadowMixMode, r.shadow->shadowColor,
                   r.shadow->shadowPosition, r.shadow->gaussBlurRadius);
  dr_rasterLogStep("atl d");
  layers.push_back(std::move(l));
  return layers.back().get();
}

dr_sg_layer_base* dr_splineGlow_itx::add_BMAP_LAYER(const CSG_BMAP_LAYER& r) {
  auto l = std::make_unique<dr_sg_layer_bmpMap>();
  l->setupBmpMapTexture(r.layerMixMode, r.layerAlpha);
  dr_rasterLogStep("abm a");
  // Each sheet is loaded (and its shadow blurred) once per layer, however many fillers use it:
  // fillers naming one definition each hold their own copy of its record.
  std::map<std::string, dr_sg_layer_bmpMap::ut_texture*> made;
  for (int i = 0; i < r.numFillers; ++i) {
    dr_rasterLogStep("abm b");
    const CSG_BMAP_FILLER_base* f = r.fillers[size_t(i)];
    if (!f || !f->texture) continue;
    const CSG_BMAP_TEXTURE* rec = f->texture;
    // A reference into the map: a new key starts as null, and the assignment below stores the
    // sheet for later fillers. Adding keys to a std::map does not move its entries.
    dr_sg_layer_bmpMap::ut_texture*& t = made[sheetKey(*rec)];
    if (!t) {
      t = l->addTexture(rec->glipsBmp, rec->numGlips, rec->glipsPerRow);
      if (rec->bump)
        l->setupBump(t, rec->bump->bumpMixMode, rec->bump->bumpAlpha, rec->bump->bumpBmp, rec->bump->lightBmp);
      if (rec->shadow) l->setupTextureShadow(t, rec->shadow->gaussBlurRadius);
    }
    dr_sg_layer_bmpMap::ut_filler* filler = nullptr;
    if (f->type == CSG::e_type::CSG_BMAP_STONES_FILLER) {
      const auto* s = static_cast<const CSG_BMAP_STONES_FILLER*>(f);
      filler = l->addFiller_stones(t, s->density, s->shuffle, sourceOf(s->yPos), sourceOf(s->zoom),
                                   sourceOf(s->rotation));
    } else {
      const auto* s = static_cast<const CSG_BMAP_SWITCHES_FILLER*>(f);
      // Points at the compositor's own list, filled by readRails before setupLayers runs and alive
      // as long as this object.
      filler = l->addFiller_switches(t, s->fillerType, sourceOf(s->position), sourceOf(s->zoom), sourceOf(s->tilt),
                                     &getRails());
    }
    // Set for each filler, outside the block that runs once per sheet, so fillers sharing a sheet
    // can differ in shadow colour and offset.
    if (rec->shadow)
      l->setupFillerShadow(filler, rec->shadow->shadowColor,
                           rec->shadow->shadowPosition);
  }
  layers.push_back(std::move(l));
  return layers.back().get();
}

// The size is part of the key, as in "a|800x600", so one file at two sizes is read twice. Whatever
// the read returns is kept, so a file is not tried again at that size. The reference holds until
// finishLayers clears the cache.
const std::vector<uint8_t>& dr_splineGlow_itx::getSizedPicture(const char* file, int width, int height) {
  const std::string key = std::string(file) + '|' + std::to_string(width) + 'x' + std::to_string(height);
  auto it = pictures.find(key);
  if (it == pictures.end()) it = pictures.emplace(key, engine_image::SC_readRgbaSized(file, width, height)).first;
  return it->second;
}

// This one reach sizes the distance tables and the search for all layers. A layer therefore also
// receives pixels beyond its own maxDist and has to fade out by itself. No layers gives 0.
float dr_splineGlow_itx::getMaxDistToPaint() {
  float m = 0;
  for (auto& l : layers) m = std::max(m, l->maxDist);
  return m;
}

void dr_splineGlow_itx::finishLayers() {
  for (auto& l : layers) {
    dr_rasterLogStep("fila ll");
    l->postPaint();
  }
  // Every postPaint has run before the first layer is destroyed, and the pictures go after the
  // layers that may refer to them.
  layers.clear();
  pictures.clear();
  backgroundLayer = nullptr;
}

// Called for every group before the first one is painted. The compositor deletes the tables right
// after this returns, so a layer must not keep pointers to them.
void dr_splineGlow_itx::makeGroupMixersBmpMaps_do() {
  for (auto& l : layers) {
    l->prePaint_group(groupTables, currGroupId);
    dr_rasterLogStep("mkmmd lo");
  }
}

// Runs once per group, after its shadow pass has ended on all workers and before its final pass
// reads the result.
void dr_splineGlow_itx::displaceShadows_do() {
  for (auto& l : layers) {
    l->shadowDisplace();
    dr_rasterLogStep("ds_d ll");
  }
}

// Called from several row workers at once, so a layer may write only data of this pixel or data
// shared through atomics.
void dr_splineGlow_itx::fillPixel_shadowPass(sh_splineDist::minDistData& d) {
  sh_splineDist::minDistData_full full(d);
  for (auto& l : layers) l->mapShadowPixel(full);
}

// The pixel comes in as a copy of the background picture with alpha 0, and each layer blends over
// the result of those before it. If none raises alpha, the group leaves this pixel unpainted. A
// nearer point found later starts again from the picture.
void dr_splineGlow_itx::fillPixel_finalPass(sh_splineDist::minDistData& d, uint8_t* pixel) {
  sh_splineDist::minDistData_full full(d);
  for (auto& l : layers) l->paintPixel(full, pixel);
}

// Here pixel lies in the picture itself, and all groups are done, so the shadows of every group
// can show. A quick background gets this call for each pixel.
void dr_splineGlow_itx::mixPixel_afterPass(int x, int y, uint8_t* pixel) {
  for (auto& l : layers) l->paintPixel_afterPass(x, y, pixel);
}

}  // namespace qvt
