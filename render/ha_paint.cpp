#include "render/ha_paint.h"

#include <cstdint>

#include "platform/gl/gl_state.h"
#include "render/dr_controller.h"
#include "render/dr_gxData.h"

namespace qvt {

namespace {

// One indexed triangle draw of the given attribute arrays; positionStride is 12 for (x, y, z)
// records and 8 for (x, y); `counted` goes to the draw controller's vertex count.
void drawTriangles(const float* positions, int positionStride, const vecf2* uv0, const vecf2* uv1,
                   const ut_color* colours, int counted, const uint16_t* idx, int indexCount) {
  using namespace eng::gl;
  uint32_t mask = VERTEX_ATTRIB_FLAG_POSITION;
  if (colours) mask |= VERTEX_ATTRIB_FLAG_COLOR;
  if (uv0) mask |= VERTEX_ATTRIB_FLAG_TEX_COORD;
  if (uv1) mask |= VERTEX_ATTRIB_FLAG_TEX_COORD1;
  if (hasContext()) {
    enableVertexAttribs(mask);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glVertexAttribPointer(VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, positionStride, positions);
    // Without a colour array a program that modulates by colour draws the texture as it is.
    if (colours) glVertexAttribPointer(VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, 4, colours);
    else glVertexAttrib4f(VERTEX_ATTRIB_COLOR, 1, 1, 1, 1);
    if (uv0) glVertexAttribPointer(VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, 8, uv0);
    if (uv1) glVertexAttribPointer(VERTEX_ATTRIB_TEX_COORD1, 2, GL_FLOAT, GL_FALSE, 8, uv1);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, idx);
  }
  if (G_drC) {
    G_drC->statDrawCalls += 1;
    G_drC->statVertices += uint32_t(counted);
  }
}

// Two triangles 0-1-3 and 3-1-2 of the quad whose corners are the vertex numbers q[0..3].
void quadTriangles(uint16_t* t, const uint16_t q[4]) {
  t[0] = q[0];
  t[1] = q[1];
  t[2] = q[3];
  t[3] = q[3];
  t[4] = q[1];
  t[5] = q[2];
}

}  // namespace

void ha_paintQuads(const float* positions, const vecf2* uv0, const vecf2* uv1, const ut_color* colours,
                   int vertexCount) {
  const int quads = vertexCount / 4;
  // 16-bit indices reach 65535: a larger run could not be indexed.
  if (quads <= 0 || vertexCount > 65536 || !positions || !G_gxData) return;
  auto* idx = reinterpret_cast<uint16_t*>(G_gxData->alloc(size_t(quads) * 6 * sizeof(uint16_t)));
  if (!idx) return;
  for (int q = 0; q < quads; ++q) {
    const uint16_t b = uint16_t(q * 4);
    const uint16_t corners[4] = {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 3)};
    quadTriangles(idx + q * 6, corners);
  }
  drawTriangles(positions, 12, uv0, uv1, colours, vertexCount, idx, quads * 6);
}

void ha_paintQuadsIndexed(const float* positions, const vecf2* uv0, const vecf2* uv1, const ut_color* colours,
                          int quadIndexCount, const uint16_t* quadIndices) {
  const int quads = quadIndexCount / 4;
  if (quads <= 0 || !positions || !quadIndices || !G_gxData) return;
  auto* idx = reinterpret_cast<uint16_t*>(G_gxData->alloc(size_t(quads) * 6 * sizeof(uint16_t)));
  if (!idx) return;
  uint16_t highest = 0;
  for (int q = 0; q < quads; ++q) {
    const uint16_t* c = quadIndices + q * 4;
    quadTriangles(idx + q * 6, c);
    for (int k = 0; k < 4; ++k) highest = c[k] > highest ? c[k] : highest;
  }
  drawTriangles(positions, 12, uv0, uv1, colours, int(highest) + 1, idx, quads * 6);
}

void ha_paintTrianglesIndexed(const vecf2* positions, const vecf2* uv0, const vecf2* uv1, const ut_color* colours,
                              int indexCount, const uint16_t* indices) {
  if (indexCount < 3 || !positions || !indices) return;
  drawTriangles(&positions->x, 8, uv0, uv1, colours, indexCount, indices, indexCount - indexCount % 3);
}

}  // namespace qvt
