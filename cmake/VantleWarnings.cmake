# Strict warnings for our own targets only; system and Qt headers are SYSTEM.
add_library(vantle_warnings INTERFACE)
target_compile_options(vantle_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(VANTLE_WERROR)
  # CI turns warnings into errors so nothing new slips in; locally they stay warnings.
  target_compile_options(vantle_warnings INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # clang also flags designated initializers that leave members to their
  # default member initializers, which is how this code builds values.
  target_compile_options(vantle_warnings INTERFACE -Wno-missing-field-initializers)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false positives inside coroutine frames and std::variant moves.
  target_compile_options(vantle_warnings INTERFACE -Wno-maybe-uninitialized -Wno-dangling-reference)
endif()

option(VANTLE_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
# Fuzzing always runs under the same sanitizers.
if(VANTLE_SANITIZE OR VANTLE_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang 14's function-type check misfires on calls through coroutine frames
    # (resume/destroy pointers carry no type signature).
    add_compile_options(-fno-sanitize=function)
  endif()
endif()
