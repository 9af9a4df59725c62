#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/rendering/mesh.h"

namespace riposte::melee {

class Trail;

// Builds a trail's two-row strip mesh from its output segments, in world space: vertex 2s is
// the A point and vertex 2s + 1 the B point of segment s; texture u runs from 0 at the oldest
// sample to 1 at the blade, v is 1 on the A row and 0 on the B row; two triangles join each
// pair of neighbouring segments. Owned by its Trail; the mesh is rebuilt in place, so once its
// lists have grown a rebuild allocates nothing.
//
// An update defers the mesh to this builder: the rebuild from the segments of that update runs
// the first time anyone reads the mesh, so a frame where nobody reads it rebuilds nothing.
class TrailMesh : private runtime::MeshBuilder {
public:
    // The mesh of `trail`, fixed for its lifetime; the mesh is created here, marked dynamic.
    explicit TrailMesh(const Trail& trail);
    TrailMesh(const TrailMesh&) = delete;
    TrailMesh& operator=(const TrailMesh&) = delete;
    // Builds a mesh still deferred to it, which draws may still hold.
    ~TrailMesh();

    // Leaves the mesh to be rebuilt from the trail's segments when it is next read.
    void Update() { m_Mesh->Defer(*this); }

    // The mesh drawn each frame; shared with the frame's draws.
    const std::shared_ptr<runtime::Mesh>& Mesh() const { return m_Mesh; }

private:
    // The rebuild: vertices, texture coordinates, triangles, then the mesh.
    void Build(runtime::Mesh& mesh) override;
    void UpdateVertices();
    void UpdateTextures();
    void UpdateTriangles();
    void UpdateMesh(runtime::Mesh& mesh) const;

    const Trail& m_Trail;
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec2> m_Textures;
    std::vector<int> m_Triangles;
    std::shared_ptr<runtime::Mesh> m_Mesh;
};

}  // namespace riposte::melee
