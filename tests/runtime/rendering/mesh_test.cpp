/*
 * Covers a mesh's geometry and the rules that keep it consistent. Vertices come first, triangle
 * lists are checked against them, and normals, texture coordinates and bounds depend on both. A
 * change that would break this throws ArgumentError and leaves the mesh as it was. Geometry can
 * also be deferred to a MeshBuilder, which then runs at the first read or change that needs it.
 * Further tests cover Bounds, reuse of storage after Clear and blend shape names.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/rendering/mesh.h"
#include "runtime/math/math_expect.h"
#include "runtime/rendering/rendering_fixtures.h"

namespace riposte::runtime {
namespace {

using test::ExpectVecNear;

// The normal follows cross(b - a, c - a). For vertices 0, 1, 2 that is (0, 1, 0) x (1, 1, 0) = (0,
// 0, -1); swapping two indices flips the sign.
TEST(Mesh, RecalculatesTheNormalsOfAQuadFromItsWinding) {
    struct Case {
        std::vector<int> triangles;
        glm::vec3 normal;
    };
    const Case cases[] = {{{0, 1, 2, 0, 2, 3}, {0, 0, -1}},  // clockwise seen from −Z
                          {{0, 2, 1, 0, 3, 2}, {0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal.z);
        auto mesh = test::MakeQuad();
        mesh->SetTriangles(c.triangles);
        mesh->RecalculateNormals();
        ASSERT_EQ(mesh->GetNormals().size(), 4u);
        for (const glm::vec3& normal : mesh->GetNormals())
            ExpectVecNear(normal, c.normal);
    }
}

TEST(Mesh, SharedVerticesTakeTheAreaWeightedNormalAndUnusedOnesZero) {
    // Two triangles hinged on the X axis: one in the XY plane, one twice as large in XZ.
    Mesh mesh;
    const std::vector<glm::vec3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {5, 5, 5}};
    // The cross products are (0, 0, -1) and (0, -2, 0). Their lengths grow with the area, so
    // adding them before normalising weights the hinge vertices to (0, -2, -1).
    const std::vector<int> triangles{0, 2, 1, 0, 1, 3};
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    mesh.RecalculateNormals();
    const glm::vec3 hinge = glm::normalize(glm::vec3(0, -2, -1));
    const auto& normals = mesh.GetNormals();
    ExpectVecNear(normals[0], hinge);
    ExpectVecNear(normals[1], hinge);
    ExpectVecNear(normals[2], {0, 0, -1});
    ExpectVecNear(normals[3], {0, -1, 0});
    // No triangle uses vertex 4, so its sum has zero length and must stay zero instead of being
    // divided by that length.
    ExpectVecNear(normals[4], {0, 0, 0});
}

TEST(Mesh, TrianglesRecomputeTheBoundsAroundEveryVertex) {
    Mesh mesh;
    EXPECT_EQ(mesh.GetBounds(), Bounds{});
    const std::vector<glm::vec3> vertices{{-1, 0, 2}, {3, 4, 2}, {1, -2, 6}};
    const std::vector<int> triangles{0, 1, 2};
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    // Taken per axis, so the corner (-1, -2, 2) need not be a vertex; the centre is the midpoint,
    // for example (-1 + 3) / 2 = 1 in x.
    EXPECT_EQ(mesh.GetBounds().Min(), glm::vec3(-1, -2, 2));
    EXPECT_EQ(mesh.GetBounds().Max(), glm::vec3(3, 4, 6));
    EXPECT_EQ(mesh.GetBounds().center, glm::vec3(1, 1, 4));
}

TEST(Bounds, EncapsulatesPointsAndBoxes) {
    Bounds bounds = Bounds::FromMinMax({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(bounds.center, glm::vec3(1));
    // Extents are half the size: a box from 0 to 2 has extents 1.
    EXPECT_EQ(bounds.extents, glm::vec3(1));
    EXPECT_EQ(bounds.Size(), glm::vec3(2));

    // Only the minimum x moves, from 0 to -2; the other faces must stay where they are.
    bounds.Encapsulate(glm::vec3(-2, 1, 1));  // inside on y and z
    EXPECT_EQ(bounds.Min(), glm::vec3(-2, 0, 0));
    EXPECT_EQ(bounds.Max(), glm::vec3(2, 2, 2));

    // A box with no depth in z. It lies inside the bounds except for its top, so only the maximum
    // y grows, from 2 to 5.
    bounds.Encapsulate(Bounds::FromMinMax({0, 1, 1}, {1, 5, 1}));
    EXPECT_EQ(bounds.Min(), glm::vec3(-2, 0, 0));
    EXPECT_EQ(bounds.Max(), glm::vec3(2, 5, 2));
}

TEST(Mesh, KeepsOneTriangleListPerSubMesh) {
    auto mesh = test::MakeQuad("Quad", 2);
    const std::vector<int> first{0, 1, 2};
    mesh->SetTriangles(first, 1);
    // Filling sub-mesh 1 leaves the quad's two triangles in sub-mesh 0 alone.
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
    EXPECT_EQ(mesh->GetTriangles(1), first);

    // Shrinking discards the list of sub-mesh 1. Growing again must give empty lists, not bring
    // the old indices back.
    mesh->SetSubMeshCount(1);
    mesh->SetSubMeshCount(3);
    EXPECT_EQ(mesh->GetSubMeshCount(), 3);
    EXPECT_TRUE(mesh->GetTriangles(1).empty());
    EXPECT_TRUE(mesh->GetTriangles(2).empty());
}

TEST(Mesh, AnotherVertexCountDropsNormalsAndTextureCoordinates) {
    auto mesh = test::MakeQuad();
    const std::vector<glm::vec2> uvs(4, glm::vec2(0.5f));
    mesh->SetUVs(uvs);
    mesh->RecalculateNormals();
    const std::vector<glm::vec3> same{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
    // Still four vertices, so per-vertex data keeps matching and is kept, even though the
    // positions moved.
    mesh->SetVertices(same);
    EXPECT_EQ(mesh->GetUVs().size(), 4u);
    EXPECT_EQ(mesh->GetNormals().size(), 4u);

    const std::vector<glm::vec3> more{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}};
    // With five vertices, four normals or coordinates would no longer pair up, so both are
    // dropped.
    mesh->SetVertices(more);
    EXPECT_TRUE(mesh->GetUVs().empty());
    EXPECT_TRUE(mesh->GetNormals().empty());
}

TEST(Mesh, RefusesInconsistentGeometry) {
    const std::vector<int> notTriples{0, 1};
    // The quad has vertices 0 to 3, so 4 is the first index out of range.
    const std::vector<int> pastTheVertices{0, 1, 4};
    const std::vector<int> negative{0, -1, 2};
    const std::vector<glm::vec3> twoNormals(2, glm::vec3(0, 0, 1));
    const std::vector<glm::vec2> fiveUVs(5, glm::vec2(0));
    // Three vertices are too few for the quad, whose triangles use index 3; the check therefore
    // works in both directions.
    const std::vector<glm::vec3> threeVertices(3, glm::vec3(0));
    const std::pair<const char*, std::function<void(Mesh&)>> cases[] = {
        {"not triples", [&](Mesh& m) { m.SetTriangles(notTriples); }},
        {"index past the vertices", [&](Mesh& m) { m.SetTriangles(pastTheVertices); }},
        {"negative index", [&](Mesh& m) { m.SetTriangles(negative); }},
        {"unknown sub-mesh", [&](Mesh& m) { m.SetTriangles(pastTheVertices, 1); }},
        {"negative sub-mesh", [&](Mesh& m) { (void)m.GetTriangles(-1); }},
        {"no sub-mesh", [](Mesh& m) { m.SetSubMeshCount(0); }},
        {"normals per vertex", [&](Mesh& m) { m.SetNormals(twoNormals); }},
        {"uvs per vertex", [&](Mesh& m) { m.SetUVs(fiveUVs); }},
        {"vertices the triangles use", [&](Mesh& m) { m.SetVertices(threeVertices); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // A fresh quad per case, so one refused change can't affect the next.
        auto mesh = test::MakeQuad();
        EXPECT_THROW(change(*mesh), ArgumentError);
        // The checks have to come before any write: after the throw the four vertices and six
        // indices are still there.
        EXPECT_EQ(mesh->GetVertexCount(), 4);
        EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
    }
}

TEST(Mesh, ClearEmptiesEverythingAndKeepsTheStorage) {
    auto mesh = test::MakeQuad("Strip", 2);
    mesh->AddBlendShape("smile");
    // These addresses are compared after the rebuild; equal ones show that Clear kept the capacity
    // and that no allocation replaced it.
    const glm::vec3* vertices = mesh->GetVertices().data();
    const int* triangles = mesh->GetTriangles(0).data();

    mesh->Clear();
    EXPECT_EQ(mesh->GetVertexCount(), 0);
    // A cleared mesh has one empty sub-mesh, not zero; a count of zero is refused elsewhere.
    EXPECT_EQ(mesh->GetSubMeshCount(), 1);
    EXPECT_TRUE(mesh->GetTriangles(0).empty());
    EXPECT_EQ(mesh->GetBounds(), Bounds{});
    EXPECT_EQ(mesh->GetBlendShapeCount(), 0);

    // Rebuilding the same geometry refills the same storage.
    const std::vector<glm::vec3> quad{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    mesh->SetVertices(quad);
    mesh->SetTriangles(indices);
    EXPECT_EQ(mesh->GetVertices().data(), vertices);
    EXPECT_EQ(mesh->GetTriangles(0).data(), triangles);
}

// Builds one triangle and counts its builds.
struct TriangleBuilder : MeshBuilder {
    int builds = 0;
    // Sets vertices before triangles, because indices are checked against the vertices present.
    // These calls change the mesh while its build is running and must not start another one, or
    // the count would pass 1.
    void Build(Mesh& mesh) override {
        ++builds;
        const std::vector<glm::vec3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        const std::vector<int> triangles{0, 1, 2};
        mesh.SetVertices(vertices);
        mesh.SetTriangles(triangles);
    }
};

TEST(Mesh, DeferredGeometryIsBuiltOnceWhenFirstReadOrChanged) {
    const std::vector<glm::vec3> threeNormals(3, glm::vec3(0, 0, 1));
    // One entry per access that must trigger the build. The setters belong here too: three
    // normals, for instance, fit only the built triangle, not the old quad.
    const std::pair<const char*, std::function<void(Mesh&)>> cases[] = {
        {"vertices", [](Mesh& m) { (void)m.GetVertices(); }},
        {"vertex count", [](Mesh& m) { (void)m.GetVertexCount(); }},
        {"normals", [](Mesh& m) { (void)m.GetNormals(); }},
        {"uvs", [](Mesh& m) { (void)m.GetUVs(); }},
        {"triangles", [](Mesh& m) { (void)m.GetTriangles(0); }},
        {"bounds", [](Mesh& m) { (void)m.GetBounds(); }},
        {"resolve", [](Mesh& m) { m.Resolve(); }},
        {"set normals", [&](Mesh& m) { m.SetNormals(threeNormals); }},
        {"recalculate normals", [](Mesh& m) { m.RecalculateNormals(); }},
        {"set bounds", [](Mesh& m) { m.SetBounds(Bounds{}); }},
        {"sub-mesh count", [](Mesh& m) { m.SetSubMeshCount(2); }},
    };
    for (const auto& [name, use] : cases) {
        SCOPED_TRACE(name);
        // Declared before the mesh and so destroyed after it; the deferred mesh calls back into
        // this object later.
        TriangleBuilder builder;
        auto mesh = test::MakeQuad("Strip", 2);
        mesh->AddBlendShape("smile");
        mesh->Defer(builder);
        // What a draw checks is current at once, without building.
        EXPECT_EQ(mesh->GetName(), "Strip");
        // Defer has already reset the two sub-meshes to one and dropped the blend shape.
        EXPECT_EQ(mesh->GetSubMeshCount(), 1);
        EXPECT_EQ(mesh->GetBlendShapeCount(), 0);
        EXPECT_EQ(builder.builds, 0);

        use(*mesh);
        EXPECT_EQ(builder.builds, 1);
        // The build replaced the quad: its fourth vertex and its second sub-mesh are gone.
        EXPECT_EQ(mesh->GetVertexCount(), 3);
        EXPECT_EQ(mesh->GetTriangles(0).size(), 3u);
        // Only the case that sets the count to 2 gets here; the added sub-mesh must be empty, not
        // the quad's old one.
        if (mesh->GetSubMeshCount() > 1) {
            EXPECT_TRUE(mesh->GetTriangles(1).empty());
        }
        // The reads above came after the first use and must not have built again.
        EXPECT_EQ(builder.builds, 1);
    }

    // Clearing a deferred mesh drops the build.
    TriangleBuilder builder;
    auto mesh = test::MakeQuad();
    mesh->Defer(builder);
    mesh->Clear();
    // Zero rather than the builder's three: this read finds nothing pending.
    EXPECT_EQ(mesh->GetVertexCount(), 0);
    EXPECT_EQ(builder.builds, 0);
}

TEST(Mesh, FindsBlendShapesByName) {
    Mesh mesh("Head");
    mesh.AddBlendShape("Face.mod_nose_size");
    mesh.AddBlendShape("Face.mod_jaw_width");
    EXPECT_EQ(mesh.GetBlendShapeCount(), 2);
    // Indices follow the order of adding. Lookup needs the full name, so the part after the dot
    // alone gives -1.
    EXPECT_EQ(mesh.GetBlendShapeIndex("Face.mod_jaw_width"), 1);
    EXPECT_EQ(mesh.GetBlendShapeIndex("mod_jaw_width"), -1);
    EXPECT_EQ(mesh.GetBlendShapeName(0), "Face.mod_nose_size");
    EXPECT_THROW((void)mesh.GetBlendShapeName(2), ArgumentError);
    EXPECT_THROW((void)mesh.GetBlendShapeName(-1), ArgumentError);
    // A duplicate name would make lookup by name ambiguous; it is refused and the count stays at
    // 2.
    EXPECT_THROW(mesh.AddBlendShape("Face.mod_nose_size"), ArgumentError);
    EXPECT_EQ(mesh.GetBlendShapeCount(), 2);
}

}  // namespace
}  // namespace riposte::runtime
