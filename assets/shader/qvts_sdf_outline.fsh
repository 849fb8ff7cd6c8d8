// Distance 0.5 is the glyph's outline, higher inside. The fill covers the inside; a border of
// u_borderThickness (in the same half-distance units) lies around it; u_smoothness softens both
// edges (a fraction of the distance range, scaled by how fast the distance changes on screen).
#extension GL_OES_standard_derivatives : enable
precision mediump float;
uniform sampler2D u_texture;
uniform float u_smoothness;
uniform vec4 u_color;
uniform vec4 u_borderColor;
uniform float u_borderThickness;
varying mediump vec2 v_texCoord;

void main() {
  float d = texture2D(u_texture, v_texCoord).a;
#ifdef GL_OES_standard_derivatives
  float w = clamp(fwidth(d) * (0.5 + u_smoothness * 2.0), 0.004, 0.25);
#else
  float w = 0.05 * (0.5 + u_smoothness);
#endif
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  float edge = 0.5 - u_borderThickness * 0.5;
  float outer = smoothstep(edge - w, edge + w, d);
  vec4 c = mix(u_borderColor, u_color, fill);
  gl_FragColor = vec4(c.rgb, c.a * outer);
}
