// The player's part of the scene editor: opening it on a scene, and F10 between it and play. The
// editor's world is kept while the scene it edits plays in a world of its own, made fresh from the
// editor's text (saved or not), and comes back as it was left.
#include "player_session.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/debug/debug_tools.h"
#include "velmora/host/debug/live_reload.h"
#include "velmora/host/editor/edit_script.h"
#include "velmora/host/editor/edit_view.h"
#include "velmora/host/input/input.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/storage/storage.h"
#include "velmora/host/window/window.h"

namespace Velmora {

void PlayerSession::OpenEditor(const std::string& scene) {
  const std::string file = game_.FileOf(scene);
  if (file.empty()) throw Fault("the scene \"" + scene + "\" has no file of its own to edit");
  files_ = game_.Register(*world_);
  reload_.reset();  // the editor looks at its file itself
  EditView& view = world_->GetService<EditView>();
  view.Open(files_, scene, file);
  if (!options_.editScript.empty()) {
    RunEditScript(view.Editor(), Storage::ReadText(options_.editScript), options_.editScript,
                  [this](const std::string& line) { WriteLine(line); });
  }
}

void PlayerSession::SwitchEditing() {
  std::unique_ptr<World> next = std::make_unique<World>();
  SetUpWorld(*next);
  if (window_) {
    next->GetService<Screen>().SetWindowSize(window_->Width(), window_->Height());
  }
  EditView* editing = world_->FindService<EditView>();
  if (editing && editing->IsOpen()) {
    // The scene as edited plays; the editor waits.
    const SceneEditor& editor = editing->Editor();
    next->GetService<Input>().SetMouseAsTouch(window_ != nullptr);
    std::shared_ptr<SceneFiles> files = game_.Register(*next);
    const std::string path = editor.ScenePath(), text = editor.Document().Text();
    next->RegisterScene(editor.SceneName(), [files, path, text](World&, Scene& scene) {
      files->LoadSceneText(scene, path, text);
    });
    next->LoadSceneNow(editor.SceneName());
    parkedEditor_ = std::move(world_);
    world_ = std::move(next);
    files_ = files;
    reload_ = std::make_unique<LiveReload>(*world_, options_.path, files_);
    ShowWorld();
    tools_->SetMessages({"playing " + path + " as edited: F10 goes back to the editor"}, false, 4);
    return;
  }
  if (parkedEditor_) {
    // Back to the editor, as it was left; the play ends.
    next.reset();
    reload_.reset();
    world_ = std::move(parkedEditor_);
    world_->MakeCurrent();
    ShowWorld();
    if (window_) world_->GetService<Screen>().SetWindowSize(window_->Width(), window_->Height());
    return;
  }
  // The scene that plays, in the editor: its file, not what the play made of it.
  const std::string scene = world_->ActiveSceneName();
  std::shared_ptr<SceneFiles> playFiles = files_;
  std::unique_ptr<LiveReload> playReload = std::move(reload_);
  std::swap(world_, next);
  try {
    OpenEditor(scene);
  } catch (const std::exception& e) {
    // The game plays on as it was.
    std::swap(world_, next);
    world_->MakeCurrent();
    files_ = playFiles;
    reload_ = std::move(playReload);
    tools_->SetMessages({std::string("no editor: ") + e.what()}, true, 6);
    return;
  }
  playReload.reset();
  next.reset();
  ShowWorld();
}

}  // namespace Velmora
