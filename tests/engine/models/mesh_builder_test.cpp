/*
 * Builds meshes from short YAML models and checks their volume, part tree, colours, scattering and
 * error messages. Each model is registered as an asset file and loaded by name, which lets one
 * model include or extend another. The tests read the finished mesh, or the exception that
 * building it throws.
 */
#include "engine/models/model_asset.h"
#include "support/engine_test.h"

namespace testing {
namespace {

using engine::Mesh;
using engine::Vec3;

class MeshBuilding : public EngineTest {
 protected:
  engine::ModelAsset& Add(const std::string& name, const std::string& yaml) {
    engine::Assets::AddFile(name + ".yaml", "type: ModelAsset\n" + yaml);
    return engine::Assets::Load<engine::ModelAsset>(name);
  }
  // Every model goes in under the same name, so tests that loop over cases rely on a later file
  // replacing the earlier one.
  const Mesh& MeshOf(const std::string& yaml) { return Add("Test", yaml).GetMesh(); }
};

/// Comes out right only for a closed skin whose triangles all face outwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // Each triangle forms a tetrahedron with the origin, and its signed volume is a sixth of this
    // product. Over a closed skin the parts outside the shape cancel, so it does not matter where
    // the shape stands.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(MeshBuilding, PrimitivesAreClosedAndFaceOutwardsAlsoWhenMirrored) {
  // The sizes are half extents or radii: the box gives 2 * 4 * 6 = 48, and the capsule a sphere of
  // 4.19 plus a cylinder of 6.28.
  const std::pair<std::string, float> cases[] = {
      {"sphere: [1, 2, 1]", 8.38f},
      {"box: [1, 2, 3]", 48},
      {"capsule: 1, from: [0, 0, 1], to: [0, 0, 3]", 10.47f},
      {"cone: [1, 2], to: [3, 0, 0]", 21.99f},
      {"torus: [2, 1]", 39.48f},
      {"lathe: [[0, 0], [1, 0], [1, 2], [0, 2]]", 6.28f},
      {"plate: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: .5", 3},
      {"star: [2, 4, .5], depth: .5", 5.66f},
  };
  for (const auto& [line, volume] : cases) {
    const Mesh& mesh = MeshOf("shapes: [{" + line + ", at: [5, 1, 2], turn: [10, 20, 30], mirror: true}]");
    // Mirroring yields two copies, hence the half. A mirrored copy whose triangles were not turned
    // round would count as negative and cancel the first. The 4 percent allows for curved shapes
    // made of flat triangles.
    EXPECT_NEAR(Volume(mesh) / 2, volume, volume * 0.04f) << line;
  }
}

TEST_F(MeshBuilding, MirroredPartsGetTheirSideAndKeepTheirParent) {
  const Mesh& mesh =
      MeshOf("shapes: [{part: body, at: [0, 1, 0], shapes: [{part: arm, pivot: [2, 0, 0], mirror: true}]}]");
  const engine::MeshPart& left = mesh.parts.at(mesh.FindPart("armL"));
  // The body's height of 1 carries over to both arms, and the left one takes the pivot's x
  // negated.
  EXPECT_EQ(Vec3(left.frame[3]), Vec3(-2, 1, 0));
  EXPECT_EQ(left.parent, mesh.FindPart("body"));
  EXPECT_EQ(Vec3(mesh.parts.at(mesh.FindPart("armR")).frame[3]), Vec3(2, 1, 0));
}

TEST_F(MeshBuilding, TheOuterPaletteWinsUnlessTheIncludingLineGivesItsOwn) {
  Add("Bead", "palette: {paint: 0000ff}\nglow: 1\ncolor: paint");
  const engine::ModelAsset& string =
      Add("String", "palette: {paint: 00ff00}\nshapes: [{model: Bead}, {model: Bead, palette: {paint: ffffff}}]");
  // Bead's own blue gives way to String's green, and that to the red passed to Build. Only the
  // second bead, whose including line names white, keeps its colour.
  EXPECT_EQ(string.Build({}).glows.at(0).color, Vec3(0, 1, 0));
  const Mesh themed = string.Build({.palette = {{"paint", Vec3(1, 0, 0)}}});
  EXPECT_EQ(themed.glows.at(0).color, Vec3(1, 0, 0));
  EXPECT_EQ(themed.glows.at(1).color, Vec3(1, 1, 1));
}

TEST_F(MeshBuilding, AVariantAttachesToPartsAndOmitsOthers) {
  Add("Plain", "shapes: [{part: head, at: [0, 2, 0]}, {part: hat, sphere: 1}]");
  const Mesh& mesh = MeshOf("extends: Plain\nomit: [hat]\nattach: {head: [{glow: 1, at: [0, 1, 0]}]}");
  EXPECT_THAT(mesh.vertices, IsEmpty());
  // The glow hangs from the head: 2 for the head plus 1 of its own gives height 3. The sphere went
  // with the hat, so no vertices remain.
  EXPECT_EQ(mesh.glows.at(0).position, Vec3(0, 3, 0));
  EXPECT_EQ(mesh.parts.at(mesh.glows.at(0).part).name, "head");
}

TEST_F(MeshBuilding, ScatterFollowsTheSeed) {
  const engine::ModelAsset& scatter = Add("Scatter", "shapes: [{box: 1, repeat: 4, jitter: {at: [3, 0, 3]}}]");
  EXPECT_EQ(scatter.Build({.seed = 1}).highest, scatter.Build({.seed = 1}).highest);
  EXPECT_NE(scatter.Build({.seed = 1}).highest, scatter.Build({.seed = 2}).highest);
}

TEST_F(MeshBuilding, FaultyModelsAreRefusedWithTheirPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"shapes:\n  - {sphere: 1, color: mauve}", "Test.yaml:3: color: 'mauve'"},
      {"shapes:\n  - {sphere: 1, box: 1}", "Test.yaml:3"},
      {"shapes:\n  - {lathe: [[1, 1]]}", "two points"},
      {"shapes: [{model: Test}]", "includes itself"},
      {"shapes: [{part: leg, repeat: 40}]", "more than 32 parts"},
  };
  for (const auto& [yaml, problem] : cases) {
    EXPECT_THAT([&] { MeshOf(yaml); }, ThrowsMessage<engine::ContentError>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace testing
