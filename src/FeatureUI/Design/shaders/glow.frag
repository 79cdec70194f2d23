#version 440

// A soft rectangle: the product of two edge ramps, squared. The ramps'
// widths (relative to the quad) set the blur and the corners' roundness.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    float relativeSizeX;
    float relativeSizeY;
};

void main()
{
    // smoothstep's edges must differ: a shadow without blur or corners
    // would otherwise be undefined.
    float alpha = smoothstep(0.0, max(relativeSizeX, 1e-4), 0.5 - abs(0.5 - qt_TexCoord0.x))
        * smoothstep(0.0, max(relativeSizeY, 1e-4), 0.5 - abs(0.5 - qt_TexCoord0.y));
    fragColor = color * (alpha * alpha * qt_Opacity);
}
