// Pictures of locked achievements.
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_mvpMatrix;
varying mediump vec2 v_texCoord;

void main() {
  gl_Position = u_mvpMatrix * vec4(a_position, 0.0, 1.0);
  v_texCoord = a_texCoord;
}
