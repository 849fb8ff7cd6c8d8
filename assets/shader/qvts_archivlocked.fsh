// Locked look: the picture in dark grey, keeping its alpha.
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec2 v_texCoord;

void main() {
  vec4 c = texture2D(u_texture, v_texCoord);
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(vec3(grey * 0.35 + 0.05), c.a);
}
