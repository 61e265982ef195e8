# The message catalogue: gen_l10n.py turns the per-language data files into the
# AppLocalizations classes, which join the App library. Included from app/CMakeLists.txt
# so the generating rule lives in the same directory as the zt_app target.
find_package(ICU REQUIRED COMPONENTS uc i18n)

set(ZT_L10N_DIR ${CMAKE_CURRENT_SOURCE_DIR}/l10n)
set(ZT_L10N_OUT ${CMAKE_CURRENT_BINARY_DIR}/l10n_generated)
set(ZT_L10N_LANGUAGES de en es fr nl pt)

set(ZT_L10N_DATA "")
set(ZT_L10N_GENERATED ${ZT_L10N_OUT}/l10n/app_localizations.h
                      ${ZT_L10N_OUT}/l10n/app_localizations_lookup.cpp)
foreach(lang IN LISTS ZT_L10N_LANGUAGES)
  list(APPEND ZT_L10N_DATA ${ZT_L10N_DIR}/data/app_${lang}.json)
  list(APPEND ZT_L10N_GENERATED ${ZT_L10N_OUT}/l10n/app_localizations_${lang}.h
                                ${ZT_L10N_OUT}/l10n/app_localizations_${lang}.cpp)
endforeach()

# The generator rewrites only the files whose text changed, so a new key in one language
# recompiles that language alone; the stamp tells the build when the rule last ran.
add_custom_command(
  OUTPUT ${ZT_L10N_OUT}/gen_l10n.stamp
  BYPRODUCTS ${ZT_L10N_GENERATED}
  COMMAND ${Python3_EXECUTABLE} ${ZT_L10N_DIR}/gen_l10n.py --data ${ZT_L10N_DIR}/data
          --out ${ZT_L10N_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZT_L10N_OUT}/gen_l10n.stamp
  DEPENDS ${ZT_L10N_DIR}/gen_l10n.py ${ZT_L10N_DATA}
  COMMENT "Generating the message catalogue"
  VERBATIM)

add_custom_target(zt_l10n_generate DEPENDS ${ZT_L10N_OUT}/gen_l10n.stamp)
add_dependencies(zt_app zt_l10n_generate)
target_sources(zt_app PRIVATE ${ZT_L10N_GENERATED})
target_include_directories(zt_app PUBLIC ${ZT_L10N_OUT} PRIVATE ${ZT_L10N_OUT}/l10n)
# Plain paths rather than the ICU:: targets, which are local to this directory while
# zt_app's links reach the executables of other directories.
target_include_directories(zt_app PRIVATE ${ICU_INCLUDE_DIRS})
target_link_libraries(zt_app PUBLIC ${ICU_LIBRARIES})
