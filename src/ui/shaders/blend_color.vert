#version 440
// Vertex-coloured triangles (premultiplied colours) under the box's opacity.
layout(location = 0) in vec4 vertexCoord;
layout(location = 1) in vec4 vertexColor;
layout(location = 0) out vec4 color;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
out gl_PerVertex { vec4 gl_Position; };

void main() {
    gl_Position = qt_Matrix * vertexCoord;
    color = vertexColor * qt_Opacity;
}
