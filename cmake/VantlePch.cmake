# Precompiled headers: nearly every translation unit pulls in Qt Core, the
# standard library and nlohmann-json, which dominate compile time. Each target
# gets its own header (GCC needs the exact flags of the target).
option(VANTLE_PCH "Use precompiled headers" ON)

set(VANTLE_PCH_BASE
  <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QHash> <QtCore/QList> <QtCore/QObject>
  <QtCore/QString> <QtCore/QStringList> <QtCore/QTimeZone> <QtCore/QVariant>
  <nlohmann/json.hpp>
  <algorithm> <functional> <map> <memory> <optional> <string> <variant> <vector>)

function(vantle_use_pch target)
  if(NOT VANTLE_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  set(headers ${VANTLE_PCH_BASE})
  if(ARG_TEST)
    list(APPEND headers <QCoroTask> <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
