#version 440

// A source drawn over its own shadow, in one pass: the shadow is the
// source's shape blurred with a Gaussian over nine by nine taps a step
// apart, moved by the offset and drawn in one colour. Outside the source
// counts as transparent.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 tapStep;    // one tap, in source coordinates
    vec4 frame;      // xy scale, zw offset: this quad's coordinates to the source's
    vec2 offset;     // the shadow's offset, in source coordinates
    float deviation; // in taps
    vec4 tint;
};

layout(binding = 1) uniform sampler2D source;

float insideOf(vec2 at)
{
    vec2 inside = step(vec2(0.0), at) * step(at, vec2(1.0));
    return inside.x * inside.y;
}

void main()
{
    vec2 at = qt_TexCoord0 * frame.xy + frame.zw;
    vec4 own = texture(source, at) * insideOf(at);
    vec2 centre = at - offset;
    float spread = 2.0 * max(deviation, 0.05) * max(deviation, 0.05);
    float sum = 0.0;
    float total = 0.0;
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            float weight = exp(-float(i * i + j * j) / spread);
            vec2 tap = centre + vec2(float(i), float(j)) * tapStep;
            sum += texture(source, tap).a * insideOf(tap) * weight;
            total += weight;
        }
    }
    vec4 shadow = tint * (sum / total);
    fragColor = (own + shadow * (1.0 - own.a)) * qt_Opacity;
}
