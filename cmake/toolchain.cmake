# How everything is compiled, and the two kinds of target that the project has.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Fused multiply-adds would make one seed give different games on different processors.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(src)

# One precompiled header, of libraries only, serves every target.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <atomic> <cmath> <coroutine> <cstring> <functional> <map> <memory> <numeric> <optional> <set>
  <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_link_libraries(precompiled PRIVATE fmt::fmt)

# All sources below the folders, programs' entry points aside.
function(find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(add_layer name)
  find_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(add_program name)
  add_executable(${name} ${ARGN})
  if(CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize=address")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools/sanitizer/driver_leaks.cpp)
  endif()
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
