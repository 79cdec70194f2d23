# vantle_module(<Folder> [SOURCES ...] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
#
# One library per folder of src/: target vantle_<folder> (lower case) with the
# alias Vantle::<Folder>. A folder with no sources yet is an INTERFACE target so
# the layering is already expressed; it becomes STATIC as soon as it has code.
function(vantle_module folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  string(TOLOWER "${folder}" lower)
  set(target vantle_${lower})
  if(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE vantle_warnings ${ARG_PRIVATE_LIBS})
    set_target_properties(${target} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
    vantle_use_pch(${target})
    vantle_use_unity(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_LIBS})
  endif()
  add_library(Vantle::${folder} ALIAS ${target})
endfunction()

# vantle_scene_module(<target> <URI>)
#
# Offers a feature's QML module to the scene catalogue (tests/Scenes): the
# scenes executable links <target> and its plugin and imports the plugin
# statically, so a feature joins the catalogue from its own CMakeLists.txt.
function(vantle_scene_module target uri)
  string(REPLACE "." "_" plugin_class "${uri}")
  set_property(GLOBAL APPEND PROPERTY VANTLE_SCENE_LIBS ${target} ${target}plugin)
  set_property(GLOBAL APPEND PROPERTY VANTLE_SCENE_PLUGINS ${plugin_class}Plugin)
endfunction()
