#version 440

// An image drawn with its edges faded: across and down, the opacity rises
// from 0 at a fade's first stop to 1 at its second and falls back to 0
// from its third to its fourth, and the two multiply.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // Where the item lies in the image's texture: offset (xy) and scale (zw).
    vec4 crop;
    vec4 fadeX;
    vec4 fadeY;
};

layout(binding = 1) uniform sampler2D source;

float ramp(float t, vec4 stops)
{
    float rise = stops.y > stops.x ? clamp((t - stops.x) / (stops.y - stops.x), 0.0, 1.0) : 1.0;
    float fall = stops.w > stops.z ? clamp((stops.w - t) / (stops.w - stops.z), 0.0, 1.0) : 1.0;
    return rise * fall;
}

void main()
{
    float alpha = ramp(qt_TexCoord0.x, fadeX) * ramp(qt_TexCoord0.y, fadeY);
    fragColor = texture(source, crop.xy + qt_TexCoord0 * crop.zw) * (alpha * qt_Opacity);
}
