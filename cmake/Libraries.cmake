find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# What every part of the project may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

find_package(Bullet MODULE REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf glesv2)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(CROWD_LIBRARY DetourCrowd REQUIRED)

# What only the engine may see.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::Media SQLite::SQLite3 Threads::Threads
    ${BULLET_LIBRARIES} ${CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
