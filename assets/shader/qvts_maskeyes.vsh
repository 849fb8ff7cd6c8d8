// Mask eyes: the first coordinate set is the particle's own image (it moves with the pupil), the
// second reads the eye hole's shape from the same picture; the vertex colour tints and fades the eye.
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec2 a_texCoord1;
uniform mat4 u_mvpMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_texCoord1;

void main() {
  gl_Position = u_mvpMatrix * vec4(a_position, 0.0, 1.0);
  v_color = a_color;
  v_texCoord = a_texCoord;
  v_texCoord1 = a_texCoord1;
}
