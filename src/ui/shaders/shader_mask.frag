#version 440
// The content (destination) under a gradient (source) composited by a blend mode, both
// premultiplied, then cut to a rounded rectangle. Modes are numbered as BlendMode is.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    int mode;
    vec2 boxSize;
    vec4 radii;  // top left, top right, bottom right, bottom left
};
layout(binding = 1) uniform sampler2D source;      // the content
layout(binding = 2) uniform sampler2D maskSource;  // the gradient

float lum(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }
vec3 clipColor(vec3 c) {
    float l = lum(c), n = min(min(c.r, c.g), c.b), x = max(max(c.r, c.g), c.b);
    if (n < 0.0) c = l + (c - l) * l / max(l - n, 1e-6);
    if (x > 1.0) c = l + (c - l) * (1.0 - l) / max(x - l, 1e-6);
    return c;
}
vec3 setLum(vec3 c, float l) { return clipColor(c + (l - lum(c))); }
float sat(vec3 c) { return max(max(c.r, c.g), c.b) - min(min(c.r, c.g), c.b); }
vec3 setSat(vec3 c, float s) {
    float mx = max(max(c.r, c.g), c.b), mn = min(min(c.r, c.g), c.b);
    return mx > mn ? (c - mn) * s / (mx - mn) : vec3(0.0);
}
float dodge(float s, float d) { return d == 0.0 ? 0.0 : s >= 1.0 ? 1.0 : min(1.0, d / (1.0 - s)); }
float burn(float s, float d) { return d >= 1.0 ? 1.0 : s <= 0.0 ? 0.0 : 1.0 - min(1.0, (1.0 - d) / s); }
float hard(float s, float d) { return s <= 0.5 ? 2.0 * s * d : 1.0 - 2.0 * (1.0 - s) * (1.0 - d); }
float soft(float s, float d) {
    float g = d <= 0.25 ? ((16.0 * d - 12.0) * d + 4.0) * d : sqrt(d);
    return s <= 0.5 ? d - (1.0 - 2.0 * s) * d * (1.0 - d) : d + (2.0 * s - 1.0) * (g - d);
}

// The blend function of the separable and non-separable modes, on straight colours.
vec3 blendOf(int m, vec3 s, vec3 d) {
    if (m == 15) return vec3(hard(d.r, s.r), hard(d.g, s.g), hard(d.b, s.b));  // overlay
    if (m == 16) return min(s, d);
    if (m == 17) return max(s, d);
    if (m == 18) return vec3(dodge(s.r, d.r), dodge(s.g, d.g), dodge(s.b, d.b));
    if (m == 19) return vec3(burn(s.r, d.r), burn(s.g, d.g), burn(s.b, d.b));
    if (m == 20) return vec3(hard(s.r, d.r), hard(s.g, d.g), hard(s.b, d.b));
    if (m == 21) return vec3(soft(s.r, d.r), soft(s.g, d.g), soft(s.b, d.b));
    if (m == 22) return abs(s - d);
    if (m == 23) return s + d - 2.0 * s * d;
    if (m == 24) return s * d;
    if (m == 25) return setLum(setSat(s, sat(d)), lum(d));
    if (m == 26) return setLum(setSat(d, sat(s)), lum(d));
    if (m == 27) return setLum(s, lum(d));
    return setLum(d, lum(s));  // luminosity
}

vec4 composite(int m, vec4 s, vec4 d) {
    if (m == 0) return vec4(0.0);
    if (m == 1) return s;
    if (m == 2) return d;
    if (m == 3) return s + d * (1.0 - s.a);
    if (m == 4) return d + s * (1.0 - d.a);
    if (m == 5) return s * d.a;
    if (m == 6) return d * s.a;
    if (m == 7) return s * (1.0 - d.a);
    if (m == 8) return d * (1.0 - s.a);
    if (m == 9) return s * d.a + d * (1.0 - s.a);
    if (m == 10) return d * s.a + s * (1.0 - d.a);
    if (m == 11) return s * (1.0 - d.a) + d * (1.0 - s.a);
    if (m == 12) return min(s + d, vec4(1.0));
    if (m == 13) return s * d;  // modulate
    if (m == 14) return s + d - s * d;  // screen
    // The blend modes, over straight colours.
    vec3 sc = s.a > 0.0 ? s.rgb / s.a : vec3(0.0);
    vec3 dc = d.a > 0.0 ? d.rgb / d.a : vec3(0.0);
    float a = s.a + d.a - s.a * d.a;
    vec3 b = blendOf(m, sc, dc);
    return vec4((1.0 - d.a) * s.rgb + (1.0 - s.a) * d.rgb + s.a * d.a * b, a);
}

// Coverage of the rounded rectangle at `p` (pixels from the top left).
float coverage(vec2 p) {
    vec2 half_ = boxSize * 0.5;
    vec2 q = p - half_;
    float r = q.x < 0.0 ? (q.y < 0.0 ? radii.x : radii.w) : (q.y < 0.0 ? radii.y : radii.z);
    vec2 e = abs(q) - half_ + r;
    float dist = length(max(e, 0.0)) + min(max(e.x, e.y), 0.0) - r;
    return clamp(0.5 - dist, 0.0, 1.0);
}

void main() {
    vec4 content = texture(source, qt_TexCoord0);
    vec4 shader = texture(maskSource, qt_TexCoord0);
    fragColor = composite(mode, shader, content) * coverage(qt_TexCoord0 * boxSize) * qt_Opacity;
}
