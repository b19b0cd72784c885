// Every scene of every sample game (each games/*/game.json, found when the tests are listed) on a
// portrait phone, a wide phone and a 16:9 desktop, each phone with the insets of its notch and
// bars: nothing of the interface off the screen, the HUD's blocks inside the safe area and apart,
// text readable, and the hero in view. A screenshot of each goes to the build folder
// (layout/GAME-SCENE-WxH.png) for a look by eye.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "host/storage/temp_folder.h"
#include "velmora/enemies/bars/enemy_manager_ui.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/render/render_component.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/ui/layout_audit.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

struct Shape {
  const char* name;
  int width, height;
  float left, bottom, right, top;  // the notch's and the bars' insets
};

// A phone held upright (a status bar with a notch above, a gesture bar below), the same phone held
// on its side (the notch at the left), and a desktop window.
constexpr Shape kShapes[] = {
    {"portrait phone", 405, 720, 0, 24, 0, 40},
    {"wide phone", 2400, 1080, 96, 36, 48, 0},
    {"desktop", 1280, 720, 0, 0, 0, 0},
};
// Text under this height at the desktop's 720 lines does not read on a phone.
constexpr float kMinTextPixels = 24;
// Long enough for fades and the first layout passes, short of any play.
constexpr int kSettleFrames = 40;

struct LaidOutScene {
  std::string game;  // the folder's name
  std::string scene;
  std::string folder;
};

void PrintTo(const LaidOutScene& scene, std::ostream* out) {
  *out << scene.game << " " << scene.scene;
}

std::vector<LaidOutScene> LaidOutScenes() {
  std::vector<LaidOutScene> scenes;
  const std::filesystem::path games = std::filesystem::path(VELMORA_SOURCE_DIR) / "games";
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(games)) {
    if (std::filesystem::exists(entry.path() / "game.json")) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) {
    try {
      const GameFolder game = GameFolder::Open(folder.string());
      std::set<std::string> files;  // a file listed under two names is one scene
      for (const auto& [name, file] : game.Scenes()) {
        if (files.insert(file).second) scenes.push_back({folder.filename(), name, folder});
      }
    } catch (const std::exception&) {
      scenes.push_back({folder.filename(), "(game.json)", folder});  // fails in the test
    }
  }
  return scenes;
}

std::string TestName(const ::testing::TestParamInfo<LaidOutScene>& info) {
  std::string name = info.param.game + "_" + info.param.scene;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class SampleLayout : public ::testing::TestWithParam<LaidOutScene> {};

TEST_P(SampleLayout, FitsPhonesAndDesktops) {
  const LaidOutScene& sample = GetParam();
  const GameFolder game = GameFolder::Open(sample.folder);
  const std::filesystem::path shots = std::filesystem::current_path() / "layout";
  std::filesystem::create_directories(shots);
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Testing::TempFolder saves;
    World world;
    Screen& screen = world.GetService<Screen>();
    screen.SetWindowSize(shape.width, shape.height);
    screen.SetSafeInsets(shape.left, shape.bottom, shape.right, shape.top);
    const auto files = game.Register(world);
    ASSERT_TRUE(world.LoadSceneNow(sample.scene)) << files->LastError();
    Renderer& renderer = world.GetService<Renderer>();
    renderer.SetDrawing(false);
    for (int frame = 0; frame < kSettleFrames; ++frame) world.Step(1.f / 60);
    renderer.Draw();
    renderer.SaveScreenshot(
        (shots / (sample.game + "-" + sample.scene + "-" + std::to_string(shape.width) + "x" +
                  std::to_string(shape.height) + ".png"))
            .string());

    LayoutCheck check;
    // Text sizes are judged at the desktop's size: a letterboxed phone shrinks everything alike.
    if (shape.width == 1280) check.minTextPixels = kMinTextPixels;
    EXPECT_THAT(FindLayoutProblems(world, check), ::testing::IsEmpty());

    // The floating numbers of hits and heals read as well as the HUD.
    if (shape.width == 1280) {
      for (const EnemyManagerUi* numbers : world.FindAll<EnemyManagerUi>(true)) {
        for (const Entity* text :
             {numbers->_DamageTextTemplate.TryGet(), numbers->_HealTextTemplate.TryGet()}) {
          const Text* label = text ? text->GetComponentInChildren<Text>(true) : nullptr;
          const Entity* parent = world.Find("DynamicUiParent");
          const float scale = parent ? parent->GetTransform().LossyScale().y : 1;
          if (label) {
            EXPECT_GE(static_cast<float>(label->fontSize) * scale, kMinTextPixels) << text->Name();
          }
        }
      }
    }

    // The hero stands where the camera shows it.
    const Camera* camera = Camera::Main(world);
    std::vector<Entity*> heroes;
    world.ForEachEntity(
        [&](Entity& e) {
          if (e.Tag() == "Player") heroes.push_back(&e);
        },
        false);
    for (Entity* hero : heroes) {
      if (!camera || !hero->GetComponentInChildren<RenderComponent>()) continue;
      const Vector3 at = camera->WorldToScreenPoint(hero->GetTransform().Position());
      EXPECT_TRUE(at.x >= 0 && at.x <= screen.Width() && at.y >= 0 && at.y <= screen.Height())
          << hero->Path() << " is out of view at (" << at.x << ", " << at.y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EverySampleScene, SampleLayout, ::testing::ValuesIn(LaidOutScenes()),
                         TestName);

}  // namespace
}  // namespace Velmora
