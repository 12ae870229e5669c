#include "engine/ui/widget_types.h"

#include "engine/assets/type_registry.h"
#include "engine/input/steering_area.h"
#include "engine/ui/button.h"
#include "engine/ui/camera_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/motion.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"

namespace engine {

void AddWidgetTypes(TypeRegistry& types) {
  types.Add<Canvas, Widget, Row, Column, Grid, ClipArea>();
  types.Add<Image, Text, CameraView, Scrollbar, Group, Motion>();
  types.Add<Button, PointerArea, ScrollView, TextInput, SteeringArea>();
}

}  // namespace engine
