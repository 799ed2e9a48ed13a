#version 440
// Textured triangles (a gradient ramp) under the box's opacity.
layout(location = 0) in vec4 qt_VertexPosition;
layout(location = 1) in vec2 qt_VertexTexCoord;
layout(location = 0) out vec2 texCoord;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
out gl_PerVertex { vec4 gl_Position; };

void main() {
    gl_Position = qt_Matrix * qt_VertexPosition;
    texCoord = qt_VertexTexCoord;
}
