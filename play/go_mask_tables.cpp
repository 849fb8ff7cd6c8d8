// The per-mask tables and the static look-ups of go_mask.
#include "play/go_mask.h"
#include "play/ma_maskDesigns.h"

namespace qvt {

namespace {

// Builds one table by applying f to each design record in turn, so entry m belongs to mask m. T
// has to be named by the caller, as it can't be deduced from f.
template <typename T, typename F>
constexpr std::array<T, go_mask::MASK_COUNT> perMask(F f) {
  std::array<T, go_mask::MASK_COUNT> a{};
  for (int m = 0; m < go_mask::MASK_COUNT; ++m) a[size_t(m)] = f(ma_maskDesigns::MASKS[m]);
  return a;
}

}  // namespace

// The position is the mask index while the file names count from 01: index 2 is ma_03.png. A list
// that is too short would still compile and end in null pointers.
const std::array<const char*, go_mask::MASK_COUNT> go_mask::E_MASKS_BMPNAME = {
    "ma_01.png", "ma_02.png", "ma_03.png", "ma_04.png", "ma_05.png", "ma_06.png", "ma_07.png", "ma_08.png",
    "ma_09.png", "ma_10.png", "ma_11.png", "ma_12.png", "ma_13.png", "ma_14.png", "ma_15.png"};

const std::array<const char*, go_mask::MASK_COUNT> go_mask::E_MASKS_EYEBMPNAME = {
    "eye_m01.png", "eye_m02.png", "eye_m03.png", "eye_m04.png", "eye_m05.png", "eye_m06.png",
    "eye_m07.png", "eye_m08.png", "eye_m09.png", "eye_m10.png", "eye_m11.png", "eye_m12.png",
    "eye_m13.png", "eye_m14.png", "eye_m15.png"};

// All pictures are square and of one size, so the record is ignored.
const std::array<uint16_t, go_mask::MASK_COUNT> go_mask::E_MASKS_BMPSIZE_X =
    perMask<uint16_t>([](const ma_maskDesigns::MaskDesign&) { return uint16_t(ma_maskDesigns::PICTURE_SIZE); });
// Copies the table above and must stay below it: objects in one source file are initialised in
// order of definition.
const std::array<uint16_t, go_mask::MASK_COUNT> go_mask::E_MASKS_BMPSIZE_Y = E_MASKS_BMPSIZE_X;

const std::array<float, go_mask::MASK_COUNT> go_mask::E_MASKS_BMPZOOM =
    perMask<float>([](const ma_maskDesigns::MaskDesign& d) { return d.bmpZoom; });
// The outline polygons are made relative to this same design centre, so picture and body stay
// aligned when a design moves it.
const std::array<vecf2, go_mask::MASK_COUNT> go_mask::E_MASKS_CM =
    perMask<vecf2>([](const ma_maskDesigns::MaskDesign& d) { return vecf2{d.cm.x, d.cm.y}; });
const std::array<float, go_mask::MASK_COUNT> go_mask::E_MASKS_EYESZOOM =
    perMask<float>([](const ma_maskDesigns::MaskDesign& d) { return d.eyesZoom; });

// These three tables are written by hand, not taken from the designs, so a change in the order of
// the masks must be repeated here. Lengths run from 0.01 (index 11) to 0.45 (index 0).
const std::array<float, go_mask::MASK_COUNT> go_mask::E_MASKS_ROPEJOINTLEN = {
    0.45f, 0.05f, 0.04f, 0.3f, 0.25f, 0.02f, 0.4f, 0.02f, 0.07f, 0.02f, 0.05f, 0.01f, 0.1f, 0.05f, 0.3f};
const std::array<float, go_mask::MASK_COUNT> go_mask::E_MASKS_EYESYFACTOR = {
    1, 0.7f, 0.8f, 1.2f, 0.7f, 0.2f, 1, 1, 1, 1, 0.4f, 1, 1.35f, 0.6f, 0.9f};
const std::array<float, go_mask::MASK_COUNT> go_mask::E_MASKS_EYESMOVEFACTOR = {
    1, 0.8f, 1.3f, 0.2f, 1, 0.8f, 1, 0.85f, 0.8f, 0.8f, 1, 1, 0.5f, 1.1f, 0.7f};

const std::array<const char*, go_mask::MASK_COUNT> go_mask::E_MASKS_ITX = {
    "json/back/itx_01_train.json",  "json/back/itx_02_grass.json",        "json/back/itx_03_forest_gate.json",
    "json/back/itx_04_limbus.json", "json/back/itx_05_magic_forest.json", "json/back/itx_06_law.json",
    "json/back/itx_07_tricked.json", "json/back/itx_08_she.json",         "json/back/itx_09_mad.json",
    "json/back/itx_10_sermon.json", "json/back/itx_11_futile.json",       "json/back/itx_12_driver.json",
    "json/back/itx_13_alien.json",  "json/back/itx_14_master.json",       "json/back/itx_15_sarimon.json"};

const char* go_mask::SC_getItxFileName(int mask) {
  // The range is tested while the index is still signed; -1 and 15 both give the first recipe.
  return E_MASKS_ITX[mask >= 0 && mask < MASK_COUNT ? size_t(mask) : 0];
}

// Returns a string literal, which lives as long as the program and must not be freed. An index out
// of range gets the first name.
const char* go_mask::SC_plenix_getGlobalScoresName(int mask) {
  static const std::array<const char*, MASK_COUNT> names = {
      "qelvar_lead_ma01", "qelvar_lead_ma02", "qelvar_lead_ma03", "qelvar_lead_ma04", "qelvar_lead_ma05",
      "qelvar_lead_ma06", "qelvar_lead_ma07", "qelvar_lead_ma08", "qelvar_lead_ma09", "qelvar_lead_ma10",
      "qelvar_lead_ma11", "qelvar_lead_ma12", "qelvar_lead_ma13", "qelvar_lead_ma14", "qelvar_lead_ma15"};
  return names[mask >= 0 && mask < MASK_COUNT ? size_t(mask) : 0];
}

}  // namespace qvt
