# A test build that fits a laptop's disk.
#
# Every test program links the project's static libraries, so without care
# each of the hundred-odd programs carries its own copy of most of the tree,
# and the archives a second copy of every object. The tests still link
# statically (a shared library of the tree made every test process start
# and run about a third slower), but:
#   - archives are thin: they name their objects instead of copying them;
#   - in the CI build type each function and datum gets a section of its own
#     and the linker drops the sections no program reaches (--gc-sections),
#     so a program carries what it calls, not whole unity batches;
#   - the CI build's programs carry no symbol table (--strip-all): it has no
#     debug information to go with it, and the names alone were nearly half
#     of each program, and identical functions are folded into one
#     (lld's --icf=all: a sixth of each program; nothing here compares the
#     addresses of two functions with the same code). The sanitizer build
#     keeps its symbols (its reports name the frames).
# The release build (the app and the benchmarks) keeps its code and symbols.

# Thin archives for every build type: nothing installs them, and a thin
# archive links exactly as a full one does.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

option(VANTLE_LEAN_TESTS "In the CI build type, drop unreached code from the programs and strip them" ON)
if(VANTLE_LEAN_TESTS AND CMAKE_BUILD_TYPE STREQUAL "CI")
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
  if(NOT VANTLE_SANITIZE AND NOT VANTLE_FUZZ)
    add_link_options(-Wl,--strip-all)
    if(VANTLE_LLD AND VANTLE_LLD_PROGRAM)
      add_link_options(-Wl,--icf=all)
    endif()
    # A test program loads at a fixed address: no relative relocations to
    # store or apply at each start.
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  endif()
endif()
