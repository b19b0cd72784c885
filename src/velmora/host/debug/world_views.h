#pragma once
// The debug views drawn over the scene, through the main camera: physics volumes and triggers (2D
// and 3D), and the navigation mesh with the paths found lately.
namespace Velmora {

class World;
class OverlayPainter;

// Solid volumes green (cyan when static), triggers orange. Returns the number drawn.
int DrawPhysicsVolumes(World& world, OverlayPainter& paint);
// Polygons filled in translucent blue with their edges, paths in yellow.
int DrawNavigation(World& world, OverlayPainter& paint);

}  // namespace Velmora
