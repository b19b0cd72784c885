#pragma once
// Whether the scene has the top-down camera rig that room triggers hand rooms to. The rig lives in
// movement/ (below this layer); until it is there to ask, no rig is ever present.
namespace Velmora {

bool TopDownCameraRigPresent();

}  // namespace Velmora
