/*
 * Stores mesh geometry and keeps its lists consistent with each other: setters check their input
 * before changing the list they replace, so triangles never index past the vertices. Geometry can
 * be left to a builder, and the methods that read or change it call Resolve first, which runs the
 * pending builder once. Vertices must be set before the normals, texture coordinates and triangles
 * that depend on them. Lists are emptied and refilled rather than replaced, to keep their storage.
 */
#include "platform/runtime/rendering/mesh.h"

#include <algorithm>
#include <string>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

// Only the sub-mesh count and blendshapes are reset at once; the old geometry stays in its lists,
// hidden behind Resolve, until Build clears it. Deferring again before a build simply replaces the
// pending builder.
void Mesh::Defer(MeshBuilder& builder) {
    m_SubMeshCount = 1;
    m_BlendShapes.clear();
    m_Builder = &builder;
}

void Mesh::Build() const {
    // A mesh is only ever deferred through its non-const Defer, so this object is not const.
    Mesh& self = const_cast<Mesh&>(*this);
    MeshBuilder& builder = *m_Builder;
    // Must happen before the builder runs: its Set calls go through Resolve and would otherwise
    // start the build again without end.
    self.m_Builder = nullptr;
    self.ClearGeometry();
    builder.Build(self);
}

void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    Resolve();
    // The largest index decides: triangles that use index 5 need at least 6 vertices. After a
    // clear no triangles remain, so any count is accepted.
    if (static_cast<int>(vertices.size()) < UsedVertexCount()) {
        throw ArgumentError("Mesh::SetVertices: \"" + m_Name +
                            "\" has triangles using more vertices than given");
    }
    if (vertices.size() != m_Vertices.size()) {
        m_Normals.clear();
        m_UVs.clear();
    }
    // The bounds are not updated here; SetTriangles or RecalculateBounds does that.
    m_Vertices.assign(vertices.begin(), vertices.end());
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) {
    Resolve();
    // An empty span is accepted and removes the normals.
    if (!normals.empty() && normals.size() != m_Vertices.size()) {
        throw ArgumentError("Mesh::SetNormals: \"" + m_Name + "\" needs one normal per vertex");
    }
    m_Normals.assign(normals.begin(), normals.end());
}

void Mesh::SetUVs(std::span<const glm::vec2> uvs) {
    Resolve();
    if (!uvs.empty() && uvs.size() != m_Vertices.size()) {
        throw ArgumentError("Mesh::SetUVs: \"" + m_Name +
                            "\" needs one texture coordinate per vertex");
    }
    m_UVs.assign(uvs.begin(), uvs.end());
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) throw ArgumentError("Mesh::SetSubMeshCount: a mesh has at least one sub-mesh");
    // Resolving before the count changes means that a builder runs on a mesh with one sub-mesh.
    Resolve();
    // Going from 3 sub-meshes to 1 keeps all three lists but empties the last two. UsedVertexCount
    // scans every list, so leftover triangles there would still restrict SetVertices.
    for (std::size_t i = static_cast<std::size_t>(count); i < m_SubMeshes.size(); ++i) {
        m_SubMeshes[i].clear();
    }
    if (m_SubMeshes.size() < static_cast<std::size_t>(count)) {
        m_SubMeshes.resize(static_cast<std::size_t>(count));
    }
    m_SubMeshCount = count;
}

void Mesh::CheckSubMesh(int subMesh) const {
    if (subMesh < 0 || subMesh >= m_SubMeshCount) {
        throw ArgumentError("Mesh: \"" + m_Name + "\" has no sub-mesh " + std::to_string(subMesh));
    }
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // The count is known without building, so a bad index throws before any deferred work is done.
    CheckSubMesh(subMesh);
    Resolve();
    return m_SubMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::span<const int> triangles, int subMesh) {
    CheckSubMesh(subMesh);
    Resolve();
    if (triangles.size() % 3 != 0) {
        throw ArgumentError("Mesh::SetTriangles: the index count is not a multiple of 3");
    }
    const int vertexCount = GetVertexCount();
    // All indices are checked before the assignment, so a rejected call leaves the sub-mesh's
    // earlier triangles in place.
    if (std::any_of(triangles.begin(), triangles.end(),
                    [vertexCount](int index) { return index < 0 || index >= vertexCount; })) {
        throw ArgumentError("Mesh::SetTriangles: an index is outside the vertices of \"" + m_Name +
                            "\"");
    }
    m_SubMeshes[static_cast<std::size_t>(subMesh)].assign(triangles.begin(), triangles.end());
    RecalculateBounds();
}

int Mesh::UsedVertexCount() const {
    int used = 0;
    for (const std::vector<int>& triangles : m_SubMeshes) {
        for (const int index : triangles)
            used = std::max(used, index + 1);
    }
    // Stays 0 without triangles, which lets SetVertices accept even an empty span.
    return used;
}

void Mesh::RecalculateNormals() {
    Resolve();
    // Every normal starts at zero because the faces are summed into it; earlier normals are
    // discarded.
    m_Normals.assign(m_Vertices.size(), glm::vec3(0.0f));
    for (int s = 0; s < m_SubMeshCount; ++s) {
        const std::vector<int>& triangles = m_SubMeshes[static_cast<std::size_t>(s)];
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const auto a = static_cast<std::size_t>(triangles[t]);
            const auto b = static_cast<std::size_t>(triangles[t + 1]);
            const auto c = static_cast<std::size_t>(triangles[t + 2]);
            // Twice the triangle's area in length, so larger triangles weigh more.
            const glm::vec3 face =
                glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            // A right triangle with both legs 2 long adds a vector of length 4, one with legs of 1
            // a vector of length 1, so the first counts four times as much at a shared vertex.
            m_Normals[a] += face;
            m_Normals[b] += face;
            m_Normals[c] += face;
        }
    }
    for (glm::vec3& normal : m_Normals) {
        const float length = glm::length(normal);
        // A vertex that no triangle uses, or whose faces cancel out or have no area, keeps a zero
        // normal; dividing by its length would give NaN.
        if (length > 0.0f) normal /= length;
    }
}

void Mesh::RecalculateBounds() {
    Resolve();
    if (m_Vertices.empty()) {
        m_Bounds = Bounds{};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values of 2 and 5 give 2 to
    // 5, not 0 to 5.
    glm::vec3 min = m_Vertices.front();
    glm::vec3 max = min;
    for (const glm::vec3& vertex : m_Vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    m_Bounds = Bounds::FromMinMax(min, max);
}

void Mesh::Clear() {
    // Whatever a pending builder would give is emptied here anyway.
    m_Builder = nullptr;
    ClearGeometry();
    // Sub-mesh lists past the first remain as empty spares, ready for a later SetSubMeshCount.
    m_SubMeshCount = 1;
    m_BlendShapes.clear();
}

void Mesh::ClearGeometry() {
    m_Vertices.clear();
    m_Normals.clear();
    m_UVs.clear();
    for (std::vector<int>& triangles : m_SubMeshes)
        triangles.clear();
    m_Bounds = Bounds{};
}

void Mesh::AddBlendShape(std::string name) {
    // Names are kept unique so that a lookup by name has one possible index.
    if (GetBlendShapeIndex(name) >= 0) {
        throw ArgumentError("Mesh::AddBlendShape: \"" + m_Name + "\" already has a shape \"" +
                            name + "\"");
    }
    m_BlendShapes.push_back(std::move(name));
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    auto found = std::find(m_BlendShapes.begin(), m_BlendShapes.end(), name);
    return found == m_BlendShapes.end() ? -1 : static_cast<int>(found - m_BlendShapes.begin());
}

const std::string& Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= GetBlendShapeCount()) {
        throw ArgumentError("Mesh::GetBlendShapeName: \"" + m_Name + "\" has no shape " +
                            std::to_string(index));
    }
    return m_BlendShapes[static_cast<std::size_t>(index)];
}

}  // namespace riposte::runtime
