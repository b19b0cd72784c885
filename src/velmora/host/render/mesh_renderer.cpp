/*
 * Draws meshes by moving each triangle into world space, colouring its corners and handing it to
 * the pass. Collect and WorldBounds both get their geometry from DrawnMesh, so a subclass changes
 * what is drawn and what is measured by overriding that one method. Meshes and materials are
 * shared by default; OwnMesh and OwnMaterial replace the shared pointer with a private copy before
 * handing out something to change.
 */
#include "velmora/host/render/mesh_renderer.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

Mesh& MeshFilter::OwnMesh() {
  // The id tells whether the current mesh is still the copy made here. If another mesh has been
  // assigned since, that one is cloned in turn, so a reference from an earlier call may no longer
  // be the mesh in use. With no mesh, an empty one is made.
  if (!mesh || mesh->Id() != own_) {
    mesh = mesh ? mesh->Clone() : std::make_shared<Mesh>();
    own_ = mesh->Id();
  }
  return *mesh;
}

Material& MeshRenderer::OwnMaterial() {
  if (!material || material->Id() != own_) {
    material = material ? material->Clone() : std::make_shared<Material>();
    own_ = material->Id();
  }
  return *material;
}

namespace {

const Material& DefaultMaterial() {
  // Built on first use and shared by renderers without a material; it is handed out as const so
  // that none can recolour the others.
  static const std::shared_ptr<Material> material = std::make_shared<Material>();
  return *material;
}

}  // namespace

const Mesh* MeshRenderer::DrawnMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

void MeshRenderer::Collect(WorldPass& pass) const {
  const Mesh* drawn = DrawnMesh();
  if (!drawn) return;
  const Mesh& mesh = *drawn;
  const Material& m = material ? *material : DefaultMaterial();
  const Math::Matrix4 toWorld = GetTransform().LocalToWorld();
  // Normals need the inverse transpose to stay at right angles to a surface under uneven scale.
  // Scaling x by 2 turns the surface direction (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0)
  // into (0.5, 1, 0), whose dot product is still 0.
  const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  const int count = static_cast<int>(mesh.vertices.size());
  // An optional array counts only when it has one entry per vertex; otherwise it is ignored whole,
  // which also keeps the lookups below in range.
  const bool smooth = mesh.normals.size() == mesh.vertices.size();
  const bool hasUv = mesh.uv.size() == mesh.vertices.size();
  const bool hasColors = mesh.colors.size() == mesh.vertices.size();
  const Texture* texture = m.mainTexture.get();

  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const int index[3] = {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
    if (index[0] < 0 || index[1] < 0 || index[2] < 0 || index[0] >= count || index[1] >= count ||
        index[2] >= count) {
      continue;
    }
    WorldVertex v[3];
    for (int k = 0; k < 3; ++k) {
      v[k].position = Vector3(toWorld * glm::vec4(mesh.vertices[index[k]], 1.f));
    }
    // Taken from the world positions, so unlike the stored normals it needs no transform of its
    // own.
    const Vector3 flat =
        Math::Normalize(Math::Cross(v[1].position - v[0].position, v[2].position - v[0].position));
    for (int k = 0; k < 3; ++k) {
      Color c = m.color;
      if (hasColors) c = c * mesh.colors[index[k]];
      if (m.lit) {
        const Vector3 n = smooth ? Math::Normalize(normalToWorld * mesh.normals[index[k]]) : flat;
        const Color shade = pass.Light().Shade(n);
        // Light changes only red, green and blue; alpha stays, so shade does not affect
        // transparency.
        c = {c.r * shade.r, c.g * shade.g, c.b * shade.b, c.a};
      }
      v[k].color = c;
      v[k].uv = hasUv ? mesh.uv[index[k]] : Vector2{0, 0};
    }
    pass.AddTriangle(texture, v[0], v[1], v[2], Key(), true);
  }
}

bool MeshRenderer::WorldBounds(Bounds& out) const {
  const Mesh* mesh = DrawnMesh();
  if (!mesh || mesh->vertices.empty()) return false;
  const Vector3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
  const Math::Matrix4 toWorld = GetTransform().LocalToWorld();
  bool first = true;
  // The three bits of corner choose low or high on each axis: 5 is binary 101, giving hi.x, lo.y,
  // hi.z. All eight are needed because after a rotation any of them may be the outermost.
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 local{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                        corner & 4 ? hi.z : lo.z};
    const Vector3 world = Vector3(toWorld * glm::vec4(local, 1.f));
    if (first) {
      out = Bounds{world, {0, 0, 0}};
      first = false;
    } else {
      out.Encapsulate(world);
    }
  }
  return true;
}

VELMORA_REGISTER(MeshFilter);
VELMORA_REGISTER(MeshRenderer);
VELMORA_REGISTER(SkinnedMeshRenderer);

}  // namespace Velmora
