#pragma once

namespace engine {
class TypeRegistry;
}

// The component and asset classes that content can name, a folder at a time.
namespace Scripts {

void AddDeviceTypes(engine::TypeRegistry& types);
void AddFrameworkTypes(engine::TypeRegistry& types);
void AddCoreTypes(engine::TypeRegistry& types);
void AddServicesTypes(engine::TypeRegistry& types);
void AddProgressionTypes(engine::TypeRegistry& types);
void AddWorldTypes(engine::TypeRegistry& types);
void AddHeroTypes(engine::TypeRegistry& types);
void AddScreensTypes(engine::TypeRegistry& types);
void AddShopTypes(engine::TypeRegistry& types);
void AddDebugTypes(engine::TypeRegistry& types);

}  // namespace Scripts
