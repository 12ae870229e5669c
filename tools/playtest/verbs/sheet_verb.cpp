#include <fmt/core.h>

#include <cmath>
#include <ranges>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/models/model.h"
#include "engine/models/model_asset.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/world_text.h"
#include "playtest/verbs/verb.h"

namespace playtest {
namespace {

using engine::Assets;
using engine::Object;
using engine::Vec3;

constexpr float kCameraPitch = 53;

/// Each entry of the list is an asset or a folder of them.
std::vector<engine::Ref<engine::Asset>> Subjects(std::string_view list) {
  std::vector<engine::Ref<engine::Asset>> subjects;
  for (const auto entry : std::views::split(list, ',')) {
    const std::string_view path(entry.begin(), entry.end());
    const std::size_t before = subjects.size();
    if (engine::Asset* asset = Assets::FindAny(path)) subjects.emplace_back(asset);
    for (const auto& model : Assets::LoadAll<engine::ModelAsset>(path)) subjects.emplace_back(model);
    for (const auto& source : Assets::LoadAll<engine::Template>(path)) subjects.emplace_back(source);
    if (subjects.size() == before) throw Failure(fmt::format("there is nothing at '{}'", path));
  }
  return subjects;
}

void Show(const engine::Asset& subject, Vec3 position, const std::string& yaw) {
  if (const auto* source = dynamic_cast<const engine::Template*>(&subject)) {
    engine::Instantiate(*source, position);
  } else if (dynamic_cast<const engine::ModelAsset*>(&subject)) {
    Assets::AddFile("Sheet/Figure.yaml",
                    fmt::format("components: {{Model: {{source: {}, lean: 24, shadow: 0.45}}}}", subject.Path()));
    engine::Instantiate(Assets::Load<engine::Template>("Sheet/Figure"), position, engine::FromYaw(std::stof(yaw)));
  }
}

void AddCaption(std::string_view caption, Vec3 position, float size) {
  Object& object = Object::Create("Caption");
  object.SetPosition(position);
  auto& text = object.Add<engine::WorldText>();
  text.SetText(std::string(caption));
  text.SetFontSize(size);
}

void AddCamera(Vec3 target, float halfHeight) {
  Object& object = Object::Create("Camera");
  object.SetPosition(target);
  object.SetEulerAngles({kCameraPitch, 0, 0});
  auto& camera = object.Add<engine::Camera>();
  camera.SetOrthographicSize(halfHeight);
  camera.SetBackgroundColor(engine::Color::Rgb(0x719b67));
}

void DrawSheet(Session& session, const Verb::Given& given) {
  const auto option = [&](const std::string& name, const std::string& usual) {
    return given.contains(name) ? given.at(name) : usual;
  };
  const auto subjects = Subjects(given.at("assets"));
  const engine::Vec2 canvas = engine::Graphics::CanvasSize();
  const float cell = std::stof(option("--cell", "3"));
  const int count = static_cast<int>(subjects.size());
  const int columns = static_cast<int>(std::ceil(std::sqrt(count * canvas.x / canvas.y)));
  const int rows = (count + columns - 1) / columns;
  const Vec3 across = engine::kRight * cell;
  const Vec3 down = engine::kForward * -cell / std::sin(glm::radians(kCameraPitch));

  const auto place = [&](int i) {
    const int row = i / columns;
    return across * float(i % columns) + down * float(row);
  };

  for (int i = 0; i < count; ++i) Show(*subjects[i], place(i), option("--yaw", "165"));
  if (!engine::Camera::Main()) {
    for (int i = 0; i < count; ++i) {
      AddCaption(subjects[i]->FileName(), place(i) + down * 0.25f, cell / 12);
    }
    AddCamera(across * (columns - 1.0f) / 2.0f + down * (rows - 1.3f) / 2.0f, cell * columns * canvas.y / canvas.x / 2);
  }
  session.Wait(std::stof(option("--time", "0.1")));
  session.Screenshot(given.at("picture"));
}

}  // namespace

Verb SheetVerb() {
  using Kind = Verb::Argument::Kind;
  return {.name = "sheet",
          .help = "Draw models and templates side by side, without starting the game",
          .arguments = {{"picture", "The PNG file to write", Kind::Required},
                        {"assets", "Load paths or folders, with commas between them", Kind::Required},
                        {"--cell", "The world units that each one gets (3)"},
                        {"--yaw", "Which way models face (165)"},
                        {"--time", "The seconds to wait before drawing (0.1)"}},
          .draws = true,
          .run = DrawSheet};
}

}  // namespace playtest
