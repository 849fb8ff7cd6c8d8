/*
 * Reads the layers of a recipe and collects them in painting order. CSG_FINAL_COMPOSITION::parse
 * walks the "ADD_LAYER" entries, and addLayer_name creates the object for each known type and lets
 * it parse the definition its name finds. Sprite layers go one step further and gather their
 * fillers. Members that a definition lacks keep the defaults of the class.
 */
#include "render/CSG_layers.h"

#include "platform/log.h"

namespace qvt {

CSG_FINAL_COMPOSITION* CSG_FINAL_COMPOSITION::SC_FINAL_COMP = nullptr;

void CSG_BACKGROUND_LAYER::parse(const json& v) {
  readString(v, "BACK_BMP", backBmp);
  readString(v, "POSTBACK_BMP_8BIT", postbackBmp8bit);
  readByte(v, "POSTBACK_ALPHA", postbackAlpha);
  readNumber(v, "SHARPEN_MASK_FACTOR", sharpenMaskFactor);
}

void CSG_EFFECT_LAYER::parse(const json& v) {
  read_CSG_EFFECT_LAYER_type(v, "EFFECT_MODE", effectMode);
  readString(v, "EFFECT_BMP", effectBmp);
  readByte(v, "EFFECT_CHANNEL_ID", effectChannelId);
  readMixMode(v, "EFFECT_MIX_MODE", effectMixMode);
  readColor_rgb(v, "EFFECT_COLOR_RGB", effectColor);
  // The colour reader leaves alpha alone, so without this key it stays at 255.
  readByte(v, "EFFECT_ALPHA", effectColor.a);
}

void CSG_TEXTURE_LAYER::parse(const json& v) {
  readNumber(v, "RENDER_SIZE", renderSize, 0, MAX_RENDER_SIZE);
  readString(v, "TEXTURE_BMP", textureBmp);
  readMixMode(v, "TEXTURE_MIX_MODE", textureMixMode);
  readByte(v, "TEXTURE_ALPHA", textureAlpha);
  if (const json* o = readObject(v, "CSG_BUMP")) {
    bump = new CSG_BUMP();
    bump->parse(*o);
  }
  if (const json* o = readObject(v, "CSG_SHADOW")) {
    shadow = new CSG_SHADOW();
    shadow->parse(*o);
  }
}

void CSG_BMAP_LAYER::parse(const json& v) {
  readMixMode(v, "LAYER_MIX_MODE", layerMixMode);
  readByte(v, "LAYER_ALPHA", layerAlpha);
  if (const json* o = readObject(v, "CSG_SHADOW")) {
    shadow = new CSG_SHADOW();
    shadow->parse(*o);
  }
  const json* uses = readArray(v, "USES_FILLER");
  if (!uses) return;
  for (const json& entry : uses->GetArray()) {
    // Only fillers that were found count towards the limit; an element naming an unknown one takes
    // no slot.
    if (numFillers == MAX_FILLERS) {
      eng::log("recipe: a layer uses more than %d fillers; the rest are left out", MAX_FILLERS);
      break;
    }
    if (CSG_BMAP_FILLER_base* f = CSG_BMAP_FILLER_base::getNew_CSG_BMAP_FILLER(entry)) fillers[numFillers++] = f;
  }
}

CSG_FINAL_COMPOSITION::~CSG_FINAL_COMPOSITION() {
  // Deleting an older composition must not clear the pointer when it already names a newer one.
  if (SC_FINAL_COMP == this) SC_FINAL_COMP = nullptr;
}

void CSG_FINAL_COMPOSITION::parse(const json& v) {
  const json* entries = readArray(v, "ADD_LAYER");
  if (!entries) {
    if (!v.HasMember("ADD_LAYER")) eng::log("recipe: the composition has no \"ADD_LAYER\"");
    return;
  }
  // Entries read and layers kept are counted apart: 25 entries with 8 of unknown type give 17
  // layers and reach neither limit.
  int read = 0;
  for (const json& entry : entries->GetArray()) {
    if (read == MAX_ENTRIES) {
      eng::log("recipe: more than %d composition entries; the rest are left out", MAX_ENTRIES);
      break;
    }
    ++read;
    if (numLayers == MAX_LAYERS) {
      eng::log("recipe: more than %d layers; the rest are left out", MAX_LAYERS);
      break;
    }
    addLayer_name(entry);
  }
}

void CSG_FINAL_COMPOSITION::addLayer_name(const json& entry) {
  if (!entry.IsObject()) {
    eng::log("recipe: a composition entry is not an object; it is left out");
    return;
  }
  // The reader leaves this value alone when it can't read a type, which leads to the default case
  // below.
  e_type kind = e_type::CSG_FINAL_COMPOSITION;  // none of the layer kinds
  read_CSG_FINAL_COMPOSITION_layerType(entry, "LAYER_TYPE", kind);
  CSG* layer = nullptr;
  const char* list = nullptr;
  switch (kind) {
    case e_type::CSG_BACKGROUND_LAYER: layer = new CSG_BACKGROUND_LAYER(); list = "CSG_BACKGROUND_LAYER"; break;
    case e_type::CSG_EFFECT_LAYER: layer = new CSG_EFFECT_LAYER(); list = "CSG_EFFECT_LAYER"; break;
    case e_type::CSG_TEXTURE_LAYER: layer = new CSG_TEXTURE_LAYER(); list = "CSG_TEXTURE_LAYER"; break;
    case e_type::CSG_BMAP_LAYER: layer = new CSG_BMAP_LAYER(); list = "CSG_BMAP_LAYER"; break;
    // Both sprite layer types make the same class; only the list searched for the definition
    // differs.
    case e_type::CSG_BMAP_LAYER_II: layer = new CSG_BMAP_LAYER(); list = "CSG_BMAP_LAYER_II"; break;
    default:
      // A wrong type or an unknown name was logged by the reader.
      if (!entry.HasMember("LAYER_TYPE")) eng::log("recipe: a composition entry has no \"LAYER_TYPE\"; it is left out");
      return;
  }
  auto name = entry.FindMember("LAYER_NAME");
  const json* def = name == entry.MemberEnd() ? nullptr : findDefinition(list, name->value);
  if (def) {
    layer->parse(*def);
  } else {
    eng::log("recipe: no \"%s\" definition for a composition entry; its defaults are used", list);
  }
  // A layer without a definition still takes its place in the order. There is no bounds check
  // here: parse makes sure of a free slot before the call, and another caller has to do the same.
  layers[numLayers++] = layer;
}

}  // namespace qvt
