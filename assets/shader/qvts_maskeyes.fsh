precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_texCoord1;

void main() {
  vec4 pupil = texture2D(u_texture, v_texCoord);
  vec4 eye = texture2D(u_texture, v_texCoord1);
  // The pupil shows only where the eye is: its alpha is cut by the eye's.
  vec3 rgb = mix(eye.rgb, pupil.rgb, pupil.a);
  gl_FragColor = vec4(rgb, eye.a) * v_color;
}
