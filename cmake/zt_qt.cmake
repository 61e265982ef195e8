# Qt packages and the helper that turns a folder into a shared QML module.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Qml Quick QuickControls2 Network
  Charts Svg DBus Multimedia Test)
find_package(Qt6Keychain REQUIRED)
qt_standard_project_setup()

# The Qt headers nearly every source of the kit, App and the host includes, precompiled once.
set(ZT_QT_LIB_HEADERS <QtCore/QObject> <QtCore/QString> <QtCore/QVariant> <QtCore/QList>
  <QtCore/QHash> <QtQml/QQmlEngine>)
# The headers nearly every test of App includes, precompiled once for all of them. (Qt's test
# library defines each test folder's own paths, and a header precompiled with one folder's
# definitions is refused by another's: the kit's and the host's few tests go without.)
set(ZT_QT_TEST_HEADERS <gtest/gtest.h> <QtCore/QObject> <QtCore/QString> <QtCore/QVariant>
  <QtCore/QList> <QtCore/QHash> <QtCore/QFuture> <QtCore/QDir> <QtCore/QFile>
  <QtCore/QTemporaryDir> <QtQml/QQmlEngine> <QtQuick/QQuickItem> <QtQuick/QQuickView>)

# zt_add_qml_module(<target> URI <uri> DIR <folder> [LIBS ...] [EXCLUDE <regex>])
# Collects every .cpp/.h and .qml below DIR (tests excluded) into a shared library, linked
# once and used by the executable and every test. The library registers its QML types when
# it is loaded and carries its qmldir and documents as resources (engines add "qrc:/" to
# their import paths), so `import <uri>` needs no plugin.
# QML compiled at build time: "bytecode" (qmlcachegen --only-bytecode: the start skips
# compiling every document it loads), "aot" (bytecode plus C++ for the bindings it can type;
# about a third more build time for little more at start-up) or "none" (compiled when loaded,
# as the test trees do: about 2,700 CPU seconds less for a cold build of App and ZmKit).
# Optimised trees default to bytecode, debug trees to none.
set(ZT_QML_COMPILE "" CACHE STRING "QML compiled at build time: bytecode, aot or none")
if(ZT_QML_COMPILE STREQUAL "")
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(ZT_QML_COMPILE "bytecode")
  else()
    set(ZT_QML_COMPILE "none")
  endif()
endif()
function(zt_add_qml_module target)
  cmake_parse_arguments(ARG "" "URI;DIR" "LIBS;RESOURCES_GLOB" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/tests/")
  file(GLOB_RECURSE qml_files RELATIVE ${ARG_DIR} CONFIGURE_DEPENDS ${ARG_DIR}/*.qml)
  list(FILTER qml_files EXCLUDE REGEX "^tests/")
  # A QML type is named by its file name alone: two files of one name in a module would
  # silently stand for each other.
  set(seen_types "")
  foreach(file IN LISTS qml_files)
    get_filename_component(type ${file} NAME_WE)
    if(type IN_LIST seen_types)
      message(FATAL_ERROR "${ARG_URI}: more than one ${type}.qml (${file})")
    endif()
    list(APPEND seen_types ${type})
  endforeach()
  set(resources "")
  foreach(pattern IN LISTS ARG_RESOURCES_GLOB)
    file(GLOB_RECURSE found RELATIVE ${ARG_DIR} CONFIGURE_DEPENDS ${ARG_DIR}/${pattern})
    list(APPEND resources ${found})
  endforeach()
  set(cachegen "")
  if(ZT_QML_COMPILE STREQUAL "none")
    set(cachegen NO_CACHEGEN)
  endif()
  qt_add_library(${target} SHARED)
  # Default visibility exports everything, so nothing reads a <target>_EXPORTS define: left
  # out, it would only change every compile line of the module.
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  zt_refresh_autogen_on_new_sources(${target} ${sources})
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${ARG_URI}
    QML_FILES ${qml_files}
    RESOURCES ${resources}
    SOURCES ${sources}
    NO_PLUGIN
    ${cachegen})
  if(ZT_QML_COMPILE STREQUAL "bytecode")
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS "--only-bytecode")
  endif()
  target_include_directories(${target} PUBLIC ${ARG_DIR})
  # Qt 6.4's type registration includes each QML-registered header by its bare file name.
  set(header_dirs "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$")
      get_filename_component(dir ${source} DIRECTORY)
      list(APPEND header_dirs ${dir})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES header_dirs)
  # Only that generated file gets them: on every source they would change each compile line
  # whenever a folder is added, and no object would come from the compiler cache again.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
    PROPERTIES INCLUDE_DIRECTORIES "${header_dirs}")
  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Qml Qt6::Quick
    Qt6::QuickControls2 ${ARG_LIBS})
  zt_precompile_headers(${target} ${ZT_QT_LIB_HEADERS})
  zt_warnings(${target})
  zt_unity_build(${target})
  zt_bind_own_functions(${target})
endfunction()
