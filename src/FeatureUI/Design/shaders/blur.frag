#version 440

// One direction of a separable Gaussian blur: seventeen taps a step apart.
// The first pass may read past the source's edges (bounded), where the
// source counts as transparent; the second may draw the result in one colour.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 tapStep;    // one tap, in source coordinates
    vec4 frame;      // xy scale, zw offset: this quad's coordinates to the source's
    float deviation; // in taps
    float bounded;   // 1: outside the source is transparent; 0: its edge repeats
    vec4 tint;       // alpha 0: the source's own colours
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 at = qt_TexCoord0 * frame.xy + frame.zw;
    float spread = 2.0 * max(deviation, 0.05) * max(deviation, 0.05);
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -8; i <= 8; ++i) {
        float weight = exp(-float(i * i) / spread);
        vec2 tap = at + float(i) * tapStep;
        vec2 inside = step(vec2(0.0), tap) * step(tap, vec2(1.0));
        sum += texture(source, tap) * (weight * mix(1.0, inside.x * inside.y, bounded));
        total += weight;
    }
    vec4 blurred = sum / total;
    fragColor = (tint.a > 0.0 ? tint * blurred.a : blurred) * qt_Opacity;
}
