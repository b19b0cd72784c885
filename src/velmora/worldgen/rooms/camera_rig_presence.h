#pragma once
// Whether the scene has the top-down camera rig that room triggers hand rooms to.
namespace Velmora {

bool TopDownCameraRigPresent();

}  // namespace Velmora
