#pragma once
// Small scenes and assets shared by the rendering and animation tests.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/rendering/shader.h"

namespace riposte::runtime::test {

// A shader with one property of each kind and the customization keyword.
inline std::shared_ptr<const Shader> MakeLitShader() {
    auto shader = std::make_shared<Shader>("Lit");
    shader->AddColor("_Color", Color::WHITE)
        .AddFloat("_Glossiness", 0.5f)
        .AddRange("_Neck_Shrink", 0.0f, 0.0f, 1.0f)
        .AddVector("_Tiling", glm::vec4(1.0f, 1.0f, 0.0f, 0.0f))
        .AddTexture("_MainTex")
        .AddLocalKeyword("_CUSTOMIZATION");
    return shader;
}

// A unit quad in the XY plane, facing −Z (clockwise seen from −Z), with `subMeshes` sub-meshes
// each holding both triangles.
inline std::shared_ptr<Mesh> MakeQuad(std::string name = "Quad", int subMeshes = 1) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    const std::vector<glm::vec3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
    mesh->SetVertices(vertices);
    mesh->SetSubMeshCount(subMeshes);
    for (int s = 0; s < subMeshes; ++s)
        mesh->SetTriangles(triangles, s);
    return mesh;
}

}  // namespace riposte::runtime::test
