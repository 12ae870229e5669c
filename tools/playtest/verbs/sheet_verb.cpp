/*
 * Turns a list of paths into one picture. Subjects() resolves the list to assets, DrawSheet()
 * wraps each in an Exhibit whose callback calls Show(), and LayOutSheet() gets these with the cell
 * size. The wait comes after the layout and before the screenshot, so that the figures have had
 * time to run when they are drawn.
 */
#include <fmt/core.h>

#include <ranges>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/models/model.h"
#include "engine/models/model_asset.h"
#include "playtest/sheet.h"
#include "playtest/verbs/verb.h"

namespace playtest {
namespace {

using engine::Assets;
using engine::Vec3;

/// Each entry of the list is an asset or a folder of them.
std::vector<engine::Ref<engine::Asset>> Subjects(std::string_view list) {
  std::vector<engine::Ref<engine::Asset>> subjects;
  for (const auto entry : std::views::split(list, ',')) {
    const std::string_view path(entry.begin(), entry.end());
    const std::size_t before = subjects.size();
    if (engine::Asset* asset = Assets::FindAny(path)) subjects.emplace_back(asset);
    for (const auto& model : Assets::LoadAll<engine::ModelAsset>(path)) subjects.emplace_back(model);
    for (const auto& source : Assets::LoadAll<engine::Template>(path)) subjects.emplace_back(source);
    // An entry may be found by one lookup and not by the others; it is an error only when none of
    // the three has added a subject.
    if (subjects.size() == before) throw Failure(fmt::format("there is nothing at '{}'", path));
  }
  return subjects;
}

void Show(const engine::Asset& subject, Vec3 position, const std::string& yaw) {
  // A template is instantiated as it is, so the yaw has no effect on it.
  if (const auto* source = dynamic_cast<const engine::Template*>(&subject)) {
    engine::Instantiate(*source, position);
  } else if (dynamic_cast<const engine::ModelAsset*>(&subject)) {
    // A model is not a template, so a small one is written around its path and loaded by the same
    // name without the extension. Doubled braces come out single: the path Props/Crate gives
    // components: {Model: {source: Props/Crate, lean: 24, shadow: 0.45}}.
    Assets::AddFile("Sheet/Figure.yaml",
                    fmt::format("components: {{Model: {{source: {}, lean: 24, shadow: 0.45}}}}", subject.Path()));
    engine::Instantiate(Assets::Load<engine::Template>("Sheet/Figure"), position, engine::FromYaw(std::stof(yaw)));
  }
}

void DrawSheet(Session& session, const Verb::Given& given) {
  const auto option = [&](const std::string& name, const std::string& usual) {
    // Returned by value, because the usual text is a temporary made from a literal and is gone
    // after the call.
    return given.contains(name) ? given.at(name) : usual;
  };
  const auto subjects = Subjects(given.at("assets"));
  std::vector<Exhibit> exhibits;
  for (const auto& subject : subjects) {
    // The callback refers to an element of subjects and to option, so both must outlive the
    // exhibits, and subjects must not be changed while they are in use.
    exhibits.push_back(
        {std::string(subject->FileName()), [&](Vec3 position) { Show(*subject, position, option("--yaw", "165")); }});
  }
  LayOutSheet(exhibits, std::stof(option("--cell", "3")));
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
