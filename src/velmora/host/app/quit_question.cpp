#include "velmora/host/app/quit_question.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "velmora/host/app/application.h"
#include "velmora/host/input/input.h"
#include "velmora/host/render/font.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

const Color kQuestionDim{0, 0, 0, 0.6f};
const Color kQuestionPanel{0.12f, 0.13f, 0.17f, 0.96f};
const Color kQuestionQuit{0.62f, 0.22f, 0.2f, 1};
const Color kQuestionStay{0.24f, 0.5f, 0.3f, 1};
constexpr int kQuestionTextSize = 30;  // at 720 pixels of screen height

void DrawQuitQuestion(World& world, DrawList& list, int width, int height) {
  if (auto* question = world.FindService<QuitQuestion>(); question && question->Showing())
    question->Draw(list, width, height);
}

// Over the debug views (100): the question is the one thing to answer.
[[maybe_unused]] const bool kQuitQuestionDrawn =
    (Renderer::AddOverlayPass(200, &DrawQuitQuestion), true);

bool Inside(Vector2 p, Vector2 min, Vector2 max) {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

}  // namespace

// The three lines, rendered for the text size of the last screen height drawn.
struct QuitQuestion::Texts {
  int size = 0;
  std::shared_ptr<Texture> title, quit, stay;
};

QuitQuestion::QuitQuestion(World& world) : WorldService(world), texts_(std::make_unique<Texts>()) {}
QuitQuestion::~QuitQuestion() = default;

QuitQuestion::Layout QuitQuestion::LayoutFor(int width, int height) {
  // Sized for the shorter side, so it fits a phone held either way.
  const float scale = std::max(0.5f, static_cast<float>(std::min(width, height)) / 720.f);
  const Vector2 centre{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
  const Vector2 panelHalf{std::min(300 * scale, static_cast<float>(width) / 2 - 8), 130 * scale};
  const float buttonWidth = std::min(240 * scale, panelHalf.x - 20 * scale);
  const float gap = 12 * scale, buttonHeight = 70 * scale, below = 100 * scale;
  Layout l{scale, centre - panelHalf, centre + panelHalf, {}, {}, {}, {}};
  l.quitMin = {centre.x - gap - buttonWidth, centre.y - below};
  l.quitMax = {centre.x - gap, centre.y - below + buttonHeight};
  l.stayMin = {centre.x + gap, centre.y - below};
  l.stayMax = {centre.x + gap + buttonWidth, centre.y - below + buttonHeight};
  return l;
}

bool QuitQuestion::PointerDown(Vector2& at) const {
  const Input& input = GetWorld().GetService<Input>();
  if (input.GetMouseButtonDown(0)) {
    at = input.MousePosition();
    return true;
  }
  for (int i = 0; i < input.TouchCount(); ++i) {
    if (input.GetTouch(i).phase == TouchPhase::Began) {
      at = input.GetTouch(i).position;
      return true;
    }
  }
  return false;
}

void QuitQuestion::Show() {
  showing_ = true;
  wasPaused_ = GetWorld().Paused();
  GetWorld().SetPaused(true);
}

void QuitQuestion::Hide() {
  showing_ = false;
  GetWorld().SetPaused(wasPaused_);
}

void QuitQuestion::EndFrame() {
  if (!enabled_) return;
  World& world = GetWorld();
  Input* input = world.FindService<Input>();
  if (!input) return;
  const bool escape = input->GetKeyDown(KeyCode::Escape);
  if (!showing_) {
    if (escape) Show();
    return;
  }
  if (escape) {
    Hide();
    return;
  }
  if (input->GetKeyDown(KeyCode::Return) || input->GetKeyDown(KeyCode::KeypadEnter)) {
    world.GetService<Application>().Quit();
    return;
  }
  Vector2 at;
  if (!PointerDown(at)) return;
  // The window's size is the screen the pointer is given in.
  const Layout l = LayoutFor(lastWidth_, lastHeight_);
  if (Inside(at, l.quitMin, l.quitMax)) {
    world.GetService<Application>().Quit();
  } else if (Inside(at, l.stayMin, l.stayMax)) {
    Hide();
  }
}

void QuitQuestion::Draw(DrawList& list, int width, int height) {
  lastWidth_ = width;
  lastHeight_ = height;
  const Layout l = LayoutFor(width, height);
  const int size = std::max(12, static_cast<int>(kQuestionTextSize * l.scale + 0.5f));
  if (texts_->size != size) {
    const auto font = Resources::Load<Font>("OpenSans-Regular");
    texts_->size = size;
    texts_->title = font->Render("Quit the game?", size, 0, TextHorizontal::Center);
    texts_->quit = font->Render("Quit", size, 0, TextHorizontal::Center);
    texts_->stay = font->Render("Play on", size, 0, TextHorizontal::Center);
  }
  const auto centred = [&](const Texture& text, Vector2 min, Vector2 max) {
    const Vector2 half{static_cast<float>(text.Width()) / 2, static_cast<float>(text.Height()) / 2};
    const Vector2 at{std::round((min.x + max.x) / 2 - half.x),
                     std::round((min.y + max.y) / 2 - half.y)};
    list.AddRect(&text, at, at + half * 2.f, Color::White());
  };
  list.AddRect(nullptr, {0, 0}, {static_cast<float>(width), static_cast<float>(height)},
               kQuestionDim);
  list.AddRect(nullptr, l.panelMin, l.panelMax, kQuestionPanel);
  centred(*texts_->title, {l.panelMin.x, l.quitMax.y}, l.panelMax);
  list.AddRect(nullptr, l.quitMin, l.quitMax, kQuestionQuit);
  centred(*texts_->quit, l.quitMin, l.quitMax);
  list.AddRect(nullptr, l.stayMin, l.stayMax, kQuestionStay);
  centred(*texts_->stay, l.stayMin, l.stayMax);
}

}  // namespace Velmora
