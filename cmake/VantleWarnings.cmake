# Strict warnings for our own targets only; system and Qt headers are SYSTEM.
add_library(vantle_warnings INTERFACE)
target_compile_options(vantle_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "" AND NOT "$ENV{CI}" STREQUAL "false")
  # CI turns warnings into errors so nothing new slips in; locally they stay warnings.
  target_compile_options(vantle_warnings INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false positives inside coroutine frames and std::variant moves.
  target_compile_options(vantle_warnings INTERFACE -Wno-maybe-uninitialized -Wno-dangling-reference)
endif()

option(VANTLE_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(VANTLE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
