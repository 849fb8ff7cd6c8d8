// What the quads and sprites write: corners, texture corners, colours, frames and fills.
#include <cmath>
#include <cstdlib>

#include "render/dr_bitmap.h"
#include "render/dr_quad.h"
#include "render/dr_spriteInterp.h"
#include "render/dr_ut_bmpColored_material.h"
#include "render/render_fixture.h"

namespace qvt::test {

namespace {

// Asks quads, bitmaps and sprites to write their vertex arrays and compares them with corners,
// texture coordinates and colours worked out by hand, without drawing a frame. Drawables made
// through the fixture go into its owned list, and a recreate call replaces the original, so tests
// swap the pointer there. The arrays hold eight vertices because the cross-fading sprite writes
// two quads; the others are read only in the first four. The colour test needs no fixture and
// works on static tables and the global random generator.
struct Out {
  vecf2 uv0[8], uv1[8];
  dr_vertexPos pos[8];
  ut_color col[8];
  void fill(dr_base& d) { d.fillPaintArrays(uv0, uv1, pos, col); }
};

void expectNear(const dr_vertexPos& p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-4);
  EXPECT_NEAR(p.y, y, 1e-4);
  EXPECT_EQ(p.z, 0.f);
}

}  // namespace

class Drawables : public DrawFixture {
 protected:
  // Appends to owned, so the newest drawable is its last entry. The tests that recreate one rely
  // on this when they call pop_back.
  template <typename T, typename... A>
  T* make(A&&... args) {
    T* d = new T(std::forward<A>(args)...);
    owned.push_back(d);
    return d;
  }
  // Shared by the drawables of a test. They read it at fill time, so moving or turning it after
  // construction shows in the next fill.
  dy_base dy;
};

TEST_F(Drawables, BitmapCornersPlacementAndRotation) {
  dy.setPos(100, 50);
  auto* b = make<dr_bitmap>(dy, 40, true, vecf2{20, 10}, &matA, vecf2{0, 0}, vecf2{1, 1});
  Out o;
  o.fill(*b);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(o.uv0[k], dr_base::SC_fullUv[k]);
  // Size 20 x 10 around (100, 50) gives half sizes 10 and 5. Vertices run (-w, -h), (-w, +h), (+w,
  // +h), (+w, -h).
  expectNear(o.pos[0], 90, 45);
  expectNear(o.pos[1], 90, 55);
  expectNear(o.pos[2], 110, 55);
  expectNear(o.pos[3], 110, 45);

  // A quarter turn: vertex 0 at (x + h, y - w); zoom scales the half size.
  dy.setOrient(1.f, 0.f);
  b->setZoom(2);
  o.fill(*b);
  // Zoom 2 makes the half sizes 20 and 10, and the turn swaps the axes they act on: (100 + 10, 50
  // - 20).
  expectNear(o.pos[0], 100 + 10, 50 - 20);
  expectNear(o.pos[2], 100 - 10, 50 + 20);

  // Mirroring twice gives the corners back.
  b->setUVcoords({0.25f, 0.5f}, {0.75f, 1.f});
  const vecf2 before[4] = {b->uv[0], b->uv[1], b->uv[2], b->uv[3]};
  b->flipHorizontal();
  EXPECT_EQ(b->uv[0].x, 0.75f);
  EXPECT_EQ(b->uv[2].x, 0.25f);
  b->flipHorizontal();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b->uv[k], before[k]);
}

TEST_F(Drawables, VerticalFillKeepsThePlusHEdge) {
  dy.setPos(0, 0);
  auto* f = make<dr_bitmap_vFill>(dy, 40, true, vecf2{10, 100}, &matA, vecf2{0, 0}, vecf2{1, 1}, 1.f);
  // The quad runs from -50 to 50 and its lower edge stays. The top is 50 - 100 * fill and its v is
  // 1 - fill, so half full gives 0 and 0.5, and an empty one collapses onto the edge at 50.
  struct Case {
    float fill, topY, topV;
  } cases[] = {{1.f, -50, 0.f}, {0.5f, 0, 0.5f}, {0.f, 50, 1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    f->setFill(c.fill);
    Out o;
    o.fill(*f);
    expectNear(o.pos[0], -5, c.topY);
    expectNear(o.pos[3], 5, c.topY);
    expectNear(o.pos[1], -5, 50);
    EXPECT_FLOAT_EQ(o.uv0[0].y, c.topV);
    EXPECT_FLOAT_EQ(o.uv0[1].y, 1.f);
  }
}

TEST_F(Drawables, SpriteSheetsAndFrameCounters) {
  // Five frames, two to a row, need three rows, hence the height of 1/3. Frame 3 is the second one
  // in the second row.
  const ut_dr_spriteCoords sheet(5, DR_SPRITE_BY_ROW, 2);
  EXPECT_FLOAT_EQ(sheet.frameUvSize.x, 0.5f);
  EXPECT_FLOAT_EQ(sheet.frameUvSize.y, 1.f / 3);
  EXPECT_FLOAT_EQ(sheet.frame(3)[0].x, 0.5f);
  EXPECT_FLOAT_EQ(sheet.frame(3)[0].y, 1.f / 3);
  EXPECT_FLOAT_EQ(sheet.frame(3)[2].y, 2.f / 3);

  const ut_dr_spriteCoords byColumn(4, DR_SPRITE_BY_COLUMN, 2);  // two frames per column
  EXPECT_FLOAT_EQ(byColumn.frame(1)[0].x, 0.f);
  EXPECT_FLOAT_EQ(byColumn.frame(1)[0].y, 0.5f);

  const ut_dr_spriteCoords part(8, DR_SPRITE_BY_ROW, 4, 5, 2);  // frames 5 and 6 of a 4 x 2 grid
  EXPECT_EQ(part.frameCount, 2);
  // Frame 5 of the grid is column 1, row 1: 1/4 and 1/2. Frame numbers within the part start again
  // at 0.
  EXPECT_FLOAT_EQ(part.frame(0)[0].x, 0.25f);
  EXPECT_FLOAT_EQ(part.frame(0)[0].y, 0.5f);

  ut_dr_spriteFrameCounter c;
  c.advanceFrames(sheet, -1);
  // One step back from frame 0 wraps to the last of five.
  EXPECT_EQ(c.frame, 4);
  c.advanceFrame(sheet);
  EXPECT_EQ(c.frame, 0);
  c.frame = 1;
  c.advanceFrames(sheet, 5);  // 6 wraps once, to 1
  EXPECT_EQ(c.frame, 1);

  // A frame outside the sheet reads the nearest one instead of foreign memory.
  dy.setPos(0, 0);
  auto* s = make<dr_sprite_colored>(dy, 40, true, vecf2{4, 4}, &matA, &sheet, ut_color{1, 2, 3, 4});
  s->counter.frame = 99;
  Out o;
  o.fill(*s);
  // Frame 99 is read as 4, the last one.
  EXPECT_EQ(o.uv0[0], sheet.frame(4)[0]);
  EXPECT_EQ(o.col[3], (ut_color{1, 2, 3, 4}));
}

TEST_F(Drawables, CrossFadingSpriteDrawsTheNextFrameOverTheCurrentOne) {
  const ut_dr_spriteCoords sheet(4, DR_SPRITE_BY_ROW, 4);
  auto* s = make<dr_spriteInterp_t0anim_t1fixed>(dy, 40, true, vecf2{2, 2}, &matA, &sheet, vecf2{0, 0},
                                                 vecf2{1, 1});
  s->setFrameF(3.9f);
  s->advanceFrameF(0.25f);
  // 3.9 + 0.25 = 4.15, which wraps at four frames to 0.15.
  EXPECT_NEAR(s->frameF, 0.15f, 1e-5);
  s->setFrameF(0.1f);
  s->advanceFrameF(-0.25f);
  EXPECT_NEAR(s->frameF, 3.85f, 1e-5);

  // The whole part picks the current frame, the next one follows it with a wrap from 3 to 0, and
  // the fraction becomes the upper quad's alpha: 0.5 * 255 = 127.5, rounded to 128.
  struct Case {
    float frameF;
    int i, j;
    uint8_t alpha;
  } cases[] = {{2.0f, 2, 3, 0}, {2.5f, 2, 3, 128}, {3.999f, 3, 0, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameF);
    s->setFrameF(c.frameF);
    Out o;
    o.fill(*s);
    EXPECT_EQ(o.uv0[0], sheet.frame(c.i)[0]);
    EXPECT_EQ(o.uv0[4], sheet.frame(c.j)[0]);
    // The current frame stays opaque; only vertices 4 to 7, the next frame on top, fade in.
    EXPECT_EQ(o.col[0].a, 255);
    EXPECT_EQ(o.col[7].a, c.alpha);
    // The second texture spans the whole quad whatever the frame is.
    EXPECT_EQ(o.uv1[6], dr_base::SC_fullUv[2]);
    EXPECT_EQ(o.pos[5].x, o.pos[1].x);
  }
}

TEST_F(Drawables, CroppedSpriteShowsThePartOfQuadAndFrameItMarks) {
  const ut_dr_spriteCoords sheet(4, DR_SPRITE_BY_ROW, 2);  // frames 0.5 x 0.5
  dy.setPos(100, 100);
  auto* s = make<dr_spriteInterp_t0anim_t1fixed_cropable>(dy, 40, true, vecf2{40, 20}, &matA, &sheet, vecf2{0, 0},
                                                          vecf2{1, 1});
  // The right half of the quad.
  s->cropped = true;
  // Corners are fractions of the quad, in the usual vertex order.
  const vecf2 crop[4] = {{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}};
  for (int k = 0; k < 4; ++k) s->crop[k] = crop[k];
  Out o;
  o.fill(*s);
  // The quad spans x 80 to 120, so its right half starts at 100.
  expectNear(o.pos[0], 100, 90);
  expectNear(o.pos[2], 120, 110);
  // Half of a frame 0.5 wide: the crop cuts the texture along with the corners.
  EXPECT_FLOAT_EQ(o.uv0[0].x, 0.25f);  // frame 0 spans u 0..0.5
  EXPECT_FLOAT_EQ(o.uv0[2].x, 0.5f);
  EXPECT_FLOAT_EQ(o.uv0[2].y, 0.5f);
  EXPECT_EQ(o.uv1[1], crop[1]);

  // Bound to another holder: the copy replaces the original, crop off.
  dy_base other;
  other.setPos(7, 8);
  // Recreating does away with the original, so its pointer must leave owned.
  owned.pop_back();
  auto* moved = s->recreateWithNewDy__dr_spriteInterp_t0anim_t1fixed_cropable(other);
  owned.push_back(moved);
  EXPECT_FALSE(moved->cropped);
  o.fill(*moved);
  expectNear(o.pos[0], 7 - 20, 8 - 10);
}

TEST_F(Drawables, QuadAndRecreatedColouredBitmap) {
  auto* q = make<dr_quad>(12, true, ut_color{9, 8, 7, 6}, vecf2{1, 2}, vecf2{3, 4});
  EXPECT_EQ(q->material, dc->colorMaterial);
  Out o;
  o.fill(*q);
  expectNear(o.pos[1], 1, 4);
  expectNear(o.pos[3], 3, 2);
  EXPECT_EQ(o.col[2], (ut_color{9, 8, 7, 6}));

  auto* b = make<dr_bitmapColored>(dy, 20, false, vecf2{10, 10}, &matA, vecf2{0.f, 0.5f}, vecf2{0.5f, 1.f},
                                   ut_color{5, 5, 5, 5});
  b->setZoom(3);
  owned.pop_back();
  dr_bitmapColored* c = b->recreateWithNewDrawLevel__bitmapColored(30);
  owned.push_back(c);
  EXPECT_EQ(c->level, 30);
  EXPECT_EQ(c->state, DR_STATE_HIDDEN);
  // The zoom carries over to the copy: half size 5 * 3 = 15.
  EXPECT_EQ(c->zoomedHalfSize, (vecf2{15, 15}));
  EXPECT_EQ(c->uv[1], (vecf2{0.f, 1.f}));
  // The quad and the new bitmap; the replaced one is no longer registered.
  EXPECT_EQ(dc->getNumRegistered(), 2u);
}

TEST_F(Drawables, ColouredBitmapHelpersOwnTheirBitmapsAndSkipNullItems) {
  {
    dr_ut_bmpColored_material_multyDyDisplaced many;
    many.setMaterial(&matA);
    dy_base parent;
    parent.setPos(10, 10);
    many.addBmp(&parent, {5, 0}, 30, 1.f);
    many.addNullItemToList();
    dy_displaced* d = many.addBmp(&parent, {0, 5}, 30, 2.f, {0, 0}, {0.5f, 0.5f});
    // The second displacement is (0, 5), so x stays the parent's 10.
    EXPECT_EQ(d->getX(), 10.f);
    EXPECT_EQ(dc->getNumRegistered(), 2u);
    EXPECT_EQ(dc->getNumShown(), 0u);  // made hidden
  }
  // Leaving the block destroys the helper, which must remove both bitmaps and pass over the null
  // entry.
  EXPECT_EQ(dc->getNumRegistered(), 0u);

  // Sized by the texture's pixels, the zoom and the uv span.
  dr_ut_bmpColored_material_dyBase one({3, 4});
  one.makeFromFile("img/system/system_gui.png", 50, 0.5f, false);
  ASSERT_NE(one.bmp, nullptr);
  // Half of the texture's width at zoom 0.5, with the full uv span: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(one.bmp->halfSize.x, one.material->getTextureBmpSzX() * 0.25f);
  EXPECT_EQ(one.bmp->color, (ut_color{255, 255, 255, 255}));
  one.recreateWithNewDrawLevel(60);
  EXPECT_EQ(one.bmp->level, 60);
  EXPECT_EQ(dc->getNumRegistered(), 1u);
}

TEST(Colours, PackedValuesTablesAndDifferences) {
  // Has to come first, as the tables read below are filled here.
  ut_color::SC_init();
  const ut_color c(0xff221100u);
  // Alpha is the top byte, then blue, green and red: ff, 22, 11, 00 becomes (0, 17, 34, 255).
  EXPECT_EQ(c, (ut_color{0, 17, 34, 255}));
  // The second argument replaces the packed alpha dd.
  EXPECT_EQ(ut_color(0xdd112233u, char(7)), (ut_color{0x33, 0x22, 0x11, 7}));
  EXPECT_EQ(c.packed(), 0xff221100u);

  // The row is a signed factor: 127 gives +t, 255 gives -t, and both 0 and 128 give zero.
  for (int t = 0; t < 256; ++t) {
    EXPECT_EQ(ut_color::SC_colorCombiner[127 * 256 + t], t);
    EXPECT_EQ(ut_color::SC_colorCombiner[255 * 256 + t], -t);
    EXPECT_EQ(ut_color::SC_colorCombiner[0 * 256 + t], 0);
    EXPECT_EQ(ut_color::SC_colorCombiner[128 * 256 + t], 0);
  }
  // 64 * 255 / 127 is about 128.5, cut to 128.
  EXPECT_EQ(ut_color::SC_colorCombiner[64 * 256 + 255], 128);

  ut_color d{10, 200, 0, 255};
  d.setColorToDiference({200, 10, 0, 255});
  // Halved differences with the sign in the top bit: (200 - 10) / 2 = 95, and the opposite -95 is
  // stored as 128 + 95 = 223.
  EXPECT_EQ(d, (ut_color{95, 223, 0, 0}));

  // Indices past the end of the list wrap round.
  EXPECT_EQ(ut_color::SC_getDistincColor(31), &ut_color::SC_distincColors[1]);
  EXPECT_EQ(ut_color::SC_distincColors[1].packed(), 0xff0f74d5u);

  // No turbulence still takes three numbers from the generator.
  srand48(5);
  ut_color t{1, 2, 3, 4};
  t.addTurbulence(0);
  EXPECT_EQ(t, (ut_color{1, 2, 3, 4}));
  // Matches the fourth number after the same seed only if the call above drew exactly three.
  const long next = lrand48();
  srand48(5);
  lrand48();
  lrand48();
  lrand48();
  EXPECT_EQ(lrand48(), next);
}

}  // namespace qvt::test
