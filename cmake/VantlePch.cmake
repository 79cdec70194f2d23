# Precompiled headers, shared by flag set.
#
# Building a precompiled header costs as much as several units, and loading
# one costs each unit time in proportion to its size. So there is one header
# per set of compile flags, built once by a small owner target below and
# reused (REUSE_FROM) by every target of that set:
#   vantle_pch_library  the libraries under src/ (vantle_module), and the
#                       test executables (vantle_add_test) and the scene
#                       catalogue, whose units include GoogleTest themselves
#                       (a header of their own with it was 180 MB of the test
#                       build's disk for about two CPU-s per batch)
#   vantle_pch_quick    the Qt Quick test mains: the library set plus
#                       GoogleTest, Qt Quick Test, the QML engine and the
#                       theme and symbol headers nearly every main includes
#                       (each main is one unit of its own, which parsed them
#                       in 15-20 CPU-s)
# How to keep it that way:
#   - a header goes into a list only when nearly every unit of that set
#     includes it anyway; a header a few units need belongs in those units;
#   - GCC ignores a header built with other flags (-Winvalid-pch, an error in
#     CI): a target whose flags differ (another language standard, -fPIE
#     instead of -fPIC) takes none rather than a copy of its own;
#   - a unit that takes much longer than its neighbours (see .ninja_log) is
#     usually pulling in a heavy header through another header: forward
#     declare in the header and include in the source, or split the unit.
option(VANTLE_PCH "Use precompiled headers" ON)

# libsecret's pkg-config flags add -pthread (which defines _REENTRANT) to the
# units that use it, and GCC refuses a header built without that macro. It
# changes nothing else on Linux, so every unit gets it and one header fits all.
add_compile_options(-pthread)

set(VANTLE_PCH_LIBRARY_HEADERS
  <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QHash> <QtCore/QList> <QtCore/QObject>
  <QtCore/QString> <QtCore/QStringList> <QtCore/QTimeZone> <QtCore/QVariant>
  <nlohmann/json.hpp> <QCoroTask>
  <algorithm> <functional> <map> <memory> <optional> <string> <variant> <vector>)
set(VANTLE_PCH_QUICK_HEADERS ${VANTLE_PCH_LIBRARY_HEADERS} <gtest/gtest.h>
  <QtQuickTest/quicktest.h> <QtQml/QQmlContext> <QtQml/QQmlEngine> <QtQml/QQmlExtensionPlugin>
  <QtCore/QLocale> <QtCore/QTemporaryDir>
  <Theming/Theme.h> <Theming/ThemeEngine.h> <FeatureUI/Design/SymbolImageProvider.h> <Platform/UserDefaults.h>)

function(_vantle_pch_owner name)
  set(source "${CMAKE_BINARY_DIR}/pch/${name}.cpp")
  if(NOT EXISTS "${source}")
    file(WRITE "${source}" "// Owner of a shared precompiled header.\n")
  endif()
  add_library(${name} STATIC "${source}")
  target_link_libraries(${name} PRIVATE vantle_warnings ${ARGN})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

if(VANTLE_PCH)
  _vantle_pch_owner(vantle_pch_library Qt6::Core QCoro6::Core nlohmann_json::nlohmann_json)
  target_precompile_headers(vantle_pch_library PRIVATE ${VANTLE_PCH_LIBRARY_HEADERS})
endif()

# Qt Test defines the folder of each test program (QT_TESTCASE_BUILDDIR,
# QT_TESTCASE_SOURCEDIR) for QFINDTESTDATA, and its headers test them, so a
# header built with one folder's is refused by every other folder. The Qt
# Quick test mains find their QML through -input and use neither.
function(_vantle_no_testcase_dirs target)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
endfunction()

# vantle_use_pch(<target> [TEST | QUICK])
function(vantle_use_pch target)
  if(NOT VANTLE_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "TEST;QUICK" "" "" ${ARGN})
  if(ARG_QUICK)
    if(NOT TARGET vantle_pch_quick)
      _vantle_pch_owner(vantle_pch_quick Qt6::Core QCoro6::Core nlohmann_json::nlohmann_json GTest::gtest
        Qt6::QuickTest Qt6::Quick Qt6::Network Vantle::Theming Vantle::Design Vantle::Platform)
      target_precompile_headers(vantle_pch_quick PRIVATE ${VANTLE_PCH_QUICK_HEADERS})
      _vantle_no_testcase_dirs(vantle_pch_quick)
    endif()
    target_precompile_headers(${target} REUSE_FROM vantle_pch_quick)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_COMPILE_OPTIONS>)
    _vantle_no_testcase_dirs(${target})
  else()
    # TEST: the library header serves the test programs too.
    target_precompile_headers(${target} REUSE_FROM vantle_pch_library)
  endif()
  # The file AUTOMOC collects a target's meta-object code in is often empty
  # (a source includes its header's moc output, see docs/STYLE.md), and
  # loading the header would be all its cost.
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Unity builds: the units of a target are compiled in batches, so the headers
# every unit includes are parsed and their inline code generated once per
# batch instead of once per unit. A unit that cannot share a batch (it
# defines a macro or a file-local name another unit also defines) is a name
# clash to fix, not a reason to leave the batch.
# Every batch pays a fixed cost before its first line of our code: loading
# the precompiled header (about 150 MB, mostly page faults) and instantiating,
# at the end of the batch, what nlohmann/json.hpp's inline functions use:
# 4-6 CPU-s together, against 0.2 s for an empty unit without the header.
# Thirty-two units per batch pay it a quarter as often as eight: sixteen
# saved 4-8 CPU-s in src/ and about 18 in tests/ over eight, and thirty-two
# took a further 6 % off a clean CI build (both measured side by side).
# How to keep it that way: when a batch stands out in .ninja_log, look first
# for a header that pulls in a heavy one (forward declare, include in the
# source) before making batches smaller; a name two units of one target both
# define at file scope (anonymous namespace, static, an unconstrained
# template overload) breaks the batch that puts them together, so give
# file-local helpers names of their own.
option(VANTLE_UNITY "Compile each target's units in batches" ON)
set(VANTLE_UNITY_BATCH 32 CACHE STRING "Units per unity batch")

function(vantle_use_unity target)
  if(VANTLE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VANTLE_UNITY_BATCH})
    # A batch includes its sources, so GCC takes each for a header and warns
    # that a coroutine frame holding a file-local type has internal linkage.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
