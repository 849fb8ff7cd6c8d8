precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_texCoord1;

void main() {
  vec4 image = texture2D(u_texture, v_texCoord);
  vec4 hole = texture2D(u_texture, v_texCoord1);
  // The particle's own image (eyeball, pupil or glint) shows only through the eye hole's shape,
  // which stays put while the pupil moves.
  gl_FragColor = image * hole * v_color;
}
