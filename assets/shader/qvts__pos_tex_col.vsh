// The texture modulated by the vertex colour: tinted pictures, lines and particles.
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvpMatrix;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
  gl_Position = u_mvpMatrix * vec4(a_position, 0.0, 1.0);
  v_color = a_color;
  v_texCoord = a_texCoord;
}
