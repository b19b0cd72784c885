#pragma once
// A headless world with a renderer and a camera, for tests that read pixels of the drawn frame.
#include <gtest/gtest.h>

#include "velmora/host/camera/camera.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora::Testing {

// Channels equal to within one step of 8 bits (what a colour survives going through the image).
inline ::testing::AssertionResult SameColor(Color expected, Color actual,
                                            float tolerance = 1.5f / 255) {
  const bool same = std::abs(expected.r - actual.r) <= tolerance &&
                    std::abs(expected.g - actual.g) <= tolerance &&
                    std::abs(expected.b - actual.b) <= tolerance &&
                    std::abs(expected.a - actual.a) <= tolerance;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
         << expected.a << ") got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
         << actual.a << ")";
}

class RenderTest : public ::testing::Test {
 protected:
  // A 200 x 100 screen keeps the software drawing quick.
  void SetUp() override { t->GetService<Screen>().SetResolution(200, 100, false); }

  // An orthographic camera at z = -10 looking along +z, 2 * size units high.
  Camera& OrthographicCamera(float size = 5, Color background = Color::Black()) {
    Camera& camera = t.MakeWith<Camera>("Main Camera");
    camera.GetEntity().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera._Orthographic = true;
    camera._OrthographicSize = size;
    camera._BackgroundColor = background;
    return camera;
  }

  Renderer& Draw() {
    Renderer& renderer = t->GetService<Renderer>();
    t.Step();
    return renderer;
  }

  Color Pixel(int x, int y) { return t->GetService<Renderer>().PixelAt(x, y); }

  TestWorld t;
};

}  // namespace Velmora::Testing
