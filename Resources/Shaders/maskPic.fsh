// The picture on unit 0 shown where the mask on unit 1 is opaque. u_textureRect holds the
// picture's rectangle origin and its texture's size, u_resolution the mask's size (pixels).
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform vec2 u_resolution;
uniform vec4 u_textureRect;

void main() {
    vec2 pixel = v_texCoord * u_textureRect.zw - u_textureRect.xy;
    vec4 mask = texture2D(u_texture1, pixel / u_resolution);
    vec4 picture = texture2D(u_texture, v_texCoord);
    gl_FragColor = v_fragmentColor * vec4(picture.rgb, picture.a * mask.a);
}
