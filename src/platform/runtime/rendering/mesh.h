#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/rendering/bounds.h"

namespace riposte::runtime {

class Mesh;

// Fills the geometry of a mesh that was deferred to it (Mesh::Defer), through the mesh's Set
// calls. It may not change the mesh's name, sub-mesh count or blendshapes.
class MeshBuilder {
public:
    virtual void Build(Mesh& mesh) = 0;

protected:
    ~MeshBuilder() = default;
};

// Geometry to draw: vertices with optional normals and texture coordinates, triangles grouped
// in sub-meshes (one per material slot of a renderer), bounds, and named blendshapes. Shared
// through std::shared_ptr by mesh filters, skinned renderers and draws.
//
// A mesh rebuilt every frame (Clear, then the Set calls) allocates nothing once its lists have
// grown to their largest size: every list is refilled in place. A mesh always has at least one
// sub-mesh. Triangles are triples of vertex indices, clockwise when seen from the front.
//
// A mesh rebuilt every frame but read only now and then can defer its geometry to a builder
// (Defer) instead: the geometry is then built the first time anything reads or changes it, and
// a frame where nobody does costs nothing. Like any per-World object, a mesh is used from one
// thread at a time, reading included.
class Mesh {
public:
    // An empty mesh with one empty sub-mesh.
    explicit Mesh(std::string name = {}) : m_Name(std::move(name)), m_SubMeshes(1) {}
    // Shared, never copied: a copy would hold a deferred mesh's builder past its lifetime.
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The name tools and error messages show.
    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // A hint that the mesh is rebuilt often (every frame); it changes no behaviour here.
    void MarkDynamic() { m_Dynamic = true; }
    bool IsDynamic() const { return m_Dynamic; }

    // Clears the mesh as Clear does and leaves its vertices, normals, texture coordinates,
    // triangles and bounds to `builder`, which fills them the first time any of them is read or
    // changed (or at Resolve); until then only the name, the dynamic hint, the sub-mesh count and
    // the blendshapes are read without building. `builder` must build (Resolve) before it goes.
    void Defer(MeshBuilder& builder);
    // Builds deferred geometry now; does nothing when none is pending.
    void Resolve() const {
        if (m_Builder != nullptr) Build();
    }

    // Vertex positions. Setting a different count empties the normals and texture coordinates;
    // fewer vertices than the triangles use is an ArgumentError (the mesh is left unchanged).
    const std::vector<glm::vec3>& GetVertices() const {
        Resolve();
        return m_Vertices;
    }
    void SetVertices(std::span<const glm::vec3> vertices);
    int GetVertexCount() const { return static_cast<int>(GetVertices().size()); }

    // One normal, or one texture coordinate (first channel), per vertex, or none at all: any
    // other count is an ArgumentError.
    const std::vector<glm::vec3>& GetNormals() const {
        Resolve();
        return m_Normals;
    }
    void SetNormals(std::span<const glm::vec3> normals);
    const std::vector<glm::vec2>& GetUVs() const {
        Resolve();
        return m_UVs;
    }
    void SetUVs(std::span<const glm::vec2> uvs);

    // Sub-meshes. A count below 1 is an ArgumentError; sub-meshes added are empty, removed ones
    // lose their triangles.
    int GetSubMeshCount() const { return m_SubMeshCount; }
    void SetSubMeshCount(int count);
    // Triangles of `subMesh`; an index outside the sub-meshes is an ArgumentError.
    const std::vector<int>& GetTriangles(int subMesh = 0) const;
    // Replaces the triangles of `subMesh` and recomputes the bounds. A count that is not a
    // multiple of 3, an index outside the vertices or an unknown sub-mesh is an ArgumentError.
    void SetTriangles(std::span<const int> triangles, int subMesh = 0);

    // Normals from the triangles of every sub-mesh: each vertex gets the normalized sum of the
    // area-weighted normals of the triangles that use it; unused vertices get zero.
    void RecalculateNormals();
    // The box around every vertex (an empty box at the origin without vertices).
    void RecalculateBounds();
    const Bounds& GetBounds() const {
        Resolve();
        return m_Bounds;
    }
    void SetBounds(const Bounds& bounds) {
        Resolve();
        m_Bounds = bounds;
    }

    // Empties vertices, normals, texture coordinates, triangles, bounds and blendshapes, and
    // leaves one sub-mesh, keeping the storage of the vertex and triangle lists.
    void Clear();

    // Blendshapes: named shapes addressed by index in the order added. A name added twice is
    // an ArgumentError. Shapes carry no geometry here: weights are kept by skinned renderers.
    void AddBlendShape(std::string name);
    int GetBlendShapeCount() const { return static_cast<int>(m_BlendShapes.size()); }
    // The index of the shape named exactly `name`, or -1.
    int GetBlendShapeIndex(std::string_view name) const;
    // An index outside the shapes is an ArgumentError.
    const std::string& GetBlendShapeName(int index) const;
    void ClearBlendShapes() { m_BlendShapes.clear(); }

private:
    // Runs the pending builder on the emptied geometry.
    void Build() const;
    // Empties vertices, normals, texture coordinates, every sub-mesh's triangles and the bounds.
    void ClearGeometry();
    void CheckSubMesh(int subMesh) const;
    // One past the largest vertex index the triangles use.
    int UsedVertexCount() const;

    std::string m_Name;
    bool m_Dynamic = false;
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec2> m_UVs;
    // At least m_SubMeshCount lists; the ones past the count are kept empty for reuse.
    std::vector<std::vector<int>> m_SubMeshes;
    int m_SubMeshCount = 1;
    // The builder the geometry is deferred to, or none.
    MeshBuilder* m_Builder = nullptr;
    Bounds m_Bounds;
    std::vector<std::string> m_BlendShapes;
};

}  // namespace riposte::runtime
