/*
 * Fills the registry that it is given with the engine's types. Those that are read from whole
 * files are tied to a file extension, the others are added by type alone, and the widget and
 * render types come from functions of their own.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_set.h"
#include "engine/animation/animator.h"
#include "engine/assets/map_image.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/sound.h"
#include "engine/models/model.h"
#include "engine/models/model_asset.h"
#include "engine/models/socket.h"
#include "engine/pathfinding/path_grid.h"
#include "engine/pathfinding/path_requester.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/render_types.h"
#include "engine/scene/layers.h"
#include "engine/ui/widget_types.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
  types.AddFile<Sprite>(".svg");
  types.AddFile<MapImage>(".xpm");
  // One type serves three extensions, so it is added once under each of them.
  for (const char* extension : {".txt", ".csv", ".json"}) types.AddFile<TextAsset>(extension);
  AddWidgetTypes(types);
  types.Add<Layers, Sound>();
  types.Add<Body, BoxCollider, SphereCollider, CapsuleCollider, PathGrid, PathRequester>();
  types.Add<ModelAsset, Model, Socket, AnimationSet, Animator>();
  AddRenderTypes(types);
}

}  // namespace engine
