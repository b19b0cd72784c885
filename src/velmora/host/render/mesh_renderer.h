#pragma once
// A mesh in the world: MeshFilter holds the geometry, MeshRenderer draws it with a material,
// shaded by the scene's directional light when the material is lit.
#include <memory>

#include "velmora/host/render/material.h"
#include "velmora/host/render/mesh.h"
#include "velmora/host/render/render_component.h"

namespace Velmora {

class MeshFilter : public Component {
  VELMORA_OBJECT(MeshFilter, Component)

  // Shared with every filter that was given the same mesh.
  std::shared_ptr<Mesh> mesh;

  // This filter's own copy of the mesh, made on first use, so changes do not reach other users.
  Mesh& OwnMesh();

  static void Describe(TypeBuilder<MeshFilter>& t) { t.Field("mesh", &MeshFilter::mesh); }

 private:
  ObjectId own_;  // the copy OwnMesh made
};

class MeshRenderer : public RenderComponent {
  VELMORA_OBJECT(MeshRenderer, RenderComponent)

  // Shared with every renderer that was given the same material; none draws white and lit.
  std::shared_ptr<Material> material;

  // This renderer's own copy of the material, made on first use (a hit flash tints one mesh only).
  Material& OwnMaterial();

  void Collect(WorldPass& pass) const override;
  bool WorldBounds(Bounds& out) const override;

  static void Describe(TypeBuilder<MeshRenderer>& t) {
    t.Field("material", &MeshRenderer::material);
  }

 protected:
  // The geometry drawn: the mesh filter's on the same entity.
  virtual const Mesh* DrawnMesh() const;

 private:
  ObjectId own_;  // the copy OwnMaterial made
};

// A mesh renderer that holds its own mesh instead of reading a mesh filter. Characters' bodies use
// it; their pose comes from their transforms (the mesh itself is not bent by bones).
class SkinnedMeshRenderer : public MeshRenderer {
  VELMORA_OBJECT(SkinnedMeshRenderer, MeshRenderer)

  std::shared_ptr<Mesh> sharedMesh;

  static void Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
  }

 protected:
  const Mesh* DrawnMesh() const override { return sharedMesh.get(); }
};

}  // namespace Velmora
