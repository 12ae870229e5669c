/*
 * Lists the fields that a line of a model file can set, those of its primitive and of nested lines
 * included, and has the primitive checked once the line is read.
 */
#include "engine/models/shape.h"

#include "engine/models/model_asset.h"

namespace engine {

void Shape::Jitter::Describe(Fields& fields) {
  fields("at", at);
  fields("turn", turn);
  fields("scale", scale);
}

void Shape::Describe(Fields& fields) {
  fields("on", on);
  fields("at", at);
  fields("turn", turn);
  fields("scale", scale);
  fields("unmirror", unmirror);

  fields("mirror", mirror);
  fields("repeat", repeat);
  fields("step", step);
  fields("spin", spin);
  fields("around", around);
  fields("centered", centered);
  fields("jitter", jitter);
  fields("chance", chance);
  fields("pick", pick);

  fields("palette", palette);
  fields("color", color);
  fields("bright", bright);
  fields("unlit", unlit);
  fields("gloss", gloss);
  fields("fade", fade);
  fields("outline", outline);
  fields("decal", decal);
  fields("sides", sides);

  fields("part", part);
  fields("pivot", pivot);
  // The primitive adds its fields to the same list, so a line writes them beside its own.
  primitive.Describe(fields);
  fields("glow", glow);
  fields("light", light);
  fields("strength", strength);
  fields("model", model);
  fields("shapes", shapes);
}

void Shape::Read(const Node& node, const Reader& reader) {
  ReadRecord(*this, node, reader);
  // Comes last, since the check needs the fields already filled in.
  primitive.Check(node);
}

}  // namespace engine
