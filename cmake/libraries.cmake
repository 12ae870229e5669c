# The libraries, all from the packages in scripts/packages.txt.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(platform REQUIRED sdl2 SDL2_mixer freetype2 SDL2_image glesv2 bullet yaml-0.1 librsvg-2.0 libcurl x11)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# What only the engine may see. The packages' own compiler flags are left out: they would spoil the precompiled header.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${platform_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${platform_LINK_LIBRARIES} OpenSSL::Crypto Threads::Threads)
