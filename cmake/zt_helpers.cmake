# Shared build helpers: warnings for our own code and one test executable per test folder.

function(zt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    # clang does not know every GCC warning named below
    $<$<CXX_COMPILER_ID:Clang>:-Wno-unknown-warning-option>
    -Wno-error=deprecated-declarations
    # GCC 12 reports bogus overlaps in std::string at -O3 (GCC bug 105651), and at -O3
    # also uninitialised reads inside std::optional, dangling pointers inside std::string
    # and copies "beyond the maximum object size" in std::string that its own inlining
    # makes up: they stay warnings in optimised builds.
    -Wno-error=restrict
    $<$<NOT:$<CONFIG:Debug>>:-Wno-error=maybe-uninitialized -Wno-error=dangling-pointer
      -Wno-error=stringop-overflow>)
endfunction()

# zt_unity_build(<target>)
# Compiles <target>'s sources eight at a time as one unit (CMake's unity build): the headers
# they share are parsed once, which roughly halves a cold build. Files compiled together share
# their file-local names: where two files of a target define the same helper or constant in
# their anonymous namespaces ("redefinition of ..."), rename one. A class whose member uses a
# type from an anonymous namespace is no longer in the main file of its unit, which GCC would
# warn about.
function(zt_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# zt_bind_own_functions(<target>)
# Links a shared library so that its calls to its own functions, and the addresses of them it
# stores, bind inside it (-Bsymbolic-functions, as Qt's own libraries are linked): the loader
# looks up no symbol for them when the library loads or a call first runs. With the start-up
# code kept apart (see the top CMakeLists.txt) App keeps about 2.5 MiB less resident. Data
# (static members, metatypes, objects defined in headers) is still shared by name with the
# executables, so each stays one.
function(zt_bind_own_functions target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
  endif()
endfunction()

# zt_precompile_headers(<target> <headers...>)
# Precompiles the headers for <target>, or, when another target already precompiled the
# same list, reuses that one: a precompiled header is a few hundred megabytes and takes
# longer to build than most sources. The targets sharing one must be compiled with the
# same code-generation flags (the compiler refuses a header built with others).
function(zt_precompile_headers target)
  string(SHA1 key "${ARGN}")
  get_property(owner GLOBAL PROPERTY ZT_PRECOMPILED_${key})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ZT_PRECOMPILED_${key} ${target})
  endif()
endfunction()

# zt_add_test_dirs(PREFIX <name> DIR <folder> LIBS <libs...> [PRECOMPILE <headers...>])
# Each sub-folder of DIR (except fixtures/ and support/) becomes one gtest executable
# named <PREFIX>_<folder>, built from every *.cpp inside it plus DIR/support/*.cpp (compiled
# once, for all of them), a few files to a unit (see zt_unity_build). New test folders need
# no CMake edits. PRECOMPILE names the headers that most tests include (see
# zt_precompile_headers).
function(zt_add_test_dirs)
  cmake_parse_arguments(ARG "" "PREFIX;DIR" "LIBS;ENV;PRECOMPILE" ${ARGN})
  # What every test of DIR is compiled with, support code included.
  set(common zt_${ARG_PREFIX}_common)
  add_library(${common} INTERFACE)
  target_link_libraries(${common} INTERFACE ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_include_directories(${common} INTERFACE ${ARG_DIR})
  target_compile_definitions(${common} INTERFACE
    ZT_FIXTURES_DIR="${ARG_DIR}/fixtures"
    ZT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # An object library, so that support code registering itself with gtest (a global test
  # environment) is linked into every test even though no test names it.
  file(GLOB support_sources CONFIGURE_DEPENDS ${ARG_DIR}/support/*.cpp)
  set(support "")
  if(support_sources)
    set(support zt_${ARG_PREFIX}_support)
    add_library(${support} OBJECT ${support_sources})
    target_link_libraries(${support} PUBLIC ${common})
    # Compiled like the test executables (the toolchain's default position-independent
    # code), so that they can share precompiled headers.
    set_target_properties(${support} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    zt_warnings(${support})
    if(ARG_PRECOMPILE)
      zt_precompile_headers(${support} ${ARG_PRECOMPILE})
    endif()
  endif()
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${ARG_DIR}/*)
  foreach(child IN LISTS children)
    if(NOT IS_DIRECTORY ${child})
      continue()
    endif()
    get_filename_component(name ${child} NAME)
    if(name STREQUAL "fixtures" OR name STREQUAL "support")
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${child}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    set(target ${ARG_PREFIX}_${name})
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    zt_unity_build(${target})
    target_link_libraries(${target} PRIVATE ${common} ${support} GTest::gtest_main)
    zt_warnings(${target})
    if(ARG_PRECOMPILE)
      zt_precompile_headers(${target} ${ARG_PRECOMPILE})
    endif()
    # Each test runs with a fresh home and XDG folders of its own under the build tree, so
    # no test reads or writes the real user's preferences, caches or Trash.
    set(home ${CMAKE_BINARY_DIR}/test-home/${target})
    add_test(NAME ${target} COMMAND ${CMAKE_SOURCE_DIR}/cmake/run_in_fresh_home.sh ${home}
      $<TARGET_FILE:${target}>)
    set(environment ${ARG_ENV} HOME=${home} XDG_CONFIG_HOME=${home}/.config
      XDG_CACHE_HOME=${home}/.cache XDG_DATA_HOME=${home}/.local/share
      XDG_STATE_HOME=${home}/.local/state ${ZT_SANITIZER_TEST_ENV})
    set_tests_properties(${target} PROPERTIES TIMEOUT 600 ENVIRONMENT "${environment}")
  endforeach()
endfunction()

# Ninja's automoc step only re-runs when a header it already knew changes, so a header
# that a pull or a merge adds would never be moc'ed in an existing build tree. When the
# globbed source list of <target> differs from the last configure, drop the autogen
# stamp so the next build scans every header again.
function(zt_refresh_autogen_on_new_sources target)
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.manifest)
  string(SHA256 digest "${ARGN}")
  set(previous "")
  if(EXISTS ${manifest})
    file(READ ${manifest} previous)
  endif()
  if(NOT previous STREQUAL digest)
    file(WRITE ${manifest} "${digest}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# zt_apply_run_paths(<folder>)
# Gives every executable and shared library defined in <folder> and below the run path of its
# kind: an executable looks in the libraries' folder beside its bin/ folder, a library beside
# itself. Called once, after every folder is added.
function(zt_apply_run_paths folder)
  file(RELATIVE_PATH to_libraries /${ZT_INSTALL_BINDIR} /${ZT_INSTALL_LIBDIR})
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "EXECUTABLE")
      set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libraries}")
    elseif(kind MATCHES "^(SHARED|MODULE)_LIBRARY$")
      set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    zt_apply_run_paths(${subfolder})
  endforeach()
endfunction()
