#include "melee/trails/trail_mesh.h"

#include <algorithm>
#include <cstddef>

#include "melee/trails/trail.h"

namespace riposte::melee {

namespace {

constexpr std::size_t VERTEX_CAPACITY = 64;
constexpr std::size_t TRIANGLE_CAPACITY = 192;

}  // namespace

TrailMesh::TrailMesh(const Trail& trail)
    : m_Trail(trail), m_Mesh(std::make_shared<runtime::Mesh>("Trail")) {
    m_Vertices.reserve(VERTEX_CAPACITY);
    m_Textures.reserve(VERTEX_CAPACITY);
    m_Triangles.reserve(TRIANGLE_CAPACITY);
    m_Mesh->MarkDynamic();
}

TrailMesh::~TrailMesh() { m_Mesh->Resolve(); }

void TrailMesh::Build(runtime::Mesh& mesh) {
    UpdateVertices();
    UpdateTextures();
    UpdateTriangles();
    UpdateMesh(mesh);
}

void TrailMesh::UpdateVertices() {
    m_Vertices.clear();
    for (const EdgeSegment& segment : m_Trail.Segments()) {
        m_Vertices.push_back(segment.A);
        m_Vertices.push_back(segment.B);
    }
}

void TrailMesh::UpdateTextures() {
    // The coordinates depend on the vertex count alone: the same count keeps them.
    const std::size_t count = m_Vertices.size();
    if (m_Textures.size() == count) return;
    m_Textures.clear();
    // A single segment has no length along the strip: its u is 0 rather than 0 / 0.
    const float last = count > 2 ? static_cast<float>(count - 2) : 1.0f;
    for (std::size_t i = 0; i < count; i += 2) {
        const float u = static_cast<float>(i) / last;
        m_Textures.emplace_back(u, 1.0f);
        m_Textures.emplace_back(u, 0.0f);
    }
}

void TrailMesh::UpdateTriangles() {
    // So do the triangles: 3 (n − 2) indices for n vertices, in pairs.
    const int count = static_cast<int>(m_Vertices.size());
    if (static_cast<int>(m_Triangles.size()) == std::max(3 * (count - 2), 0)) return;
    m_Triangles.clear();
    for (int i = 0; i + 2 < count; i += 2) {
        m_Triangles.insert(m_Triangles.end(), {i, i + 1, i + 3, i, i + 3, i + 2});
    }
}

void TrailMesh::UpdateMesh(runtime::Mesh& mesh) const {
    // The mesh comes emptied: its deferral cleared it.
    mesh.SetVertices(m_Vertices);
    mesh.SetUVs(m_Textures);
    mesh.SetTriangles(m_Triangles, 0);
    mesh.RecalculateNormals();
}

}  // namespace riposte::melee
