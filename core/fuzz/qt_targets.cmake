# The Qt targets: App's, the kit's and the host's parsers, each compiled into its target with
# QtCore alone (no GUI). App's catalogue header is generated here for the parsers that name
# texts; they only call its pure virtual functions, so nothing of it is linked.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Network Qml)

set(ZT_FUZZ_L10N_OUT ${CMAKE_CURRENT_BINARY_DIR}/l10n_generated)
add_custom_command(
  OUTPUT ${ZT_FUZZ_L10N_OUT}/l10n/app_localizations.h
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/app/l10n/gen_l10n.py
          --data ${CMAKE_SOURCE_DIR}/app/l10n/data --out ${ZT_FUZZ_L10N_OUT}
  DEPENDS ${CMAKE_SOURCE_DIR}/app/l10n/gen_l10n.py
  COMMENT "Generating the message catalogue's header"
  VERBATIM)
add_custom_target(zt_fuzz_l10n DEPENDS ${ZT_FUZZ_L10N_OUT}/l10n/app_localizations.h)

function(zt_qt_fuzz_target target)
  set(sources "")
  foreach(source IN LISTS ARGN)
    if(IS_ABSOLUTE ${source})
      list(APPEND sources ${source})
    elseif(source MATCHES "^qt/")
      list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    else()
      list(APPEND sources ${CMAKE_SOURCE_DIR}/${source})
    endif()
  endforeach()
  zt_fuzz_target(${target} ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/app ${CMAKE_SOURCE_DIR}/zmkit
    ${CMAKE_SOURCE_DIR}/host ${ZT_FUZZ_L10N_OUT}
    $<TARGET_PROPERTY:Qt6::Qml,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(${target} PRIVATE Qt6::Core)
  # The dynamic type checks would need the type information of the catalogue's classes,
  # which these targets leave out.
  target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
  add_dependencies(${target} zt_fuzz_l10n)
endfunction()

zt_qt_fuzz_target(fuzz_sshd_config qt/sshd_config_fuzz.cpp
  app/features/security/services/sshd_config_text.cpp
  app/features/security/services/system_files.cpp)
zt_qt_fuzz_target(fuzz_hosts_file qt/hosts_file_fuzz.cpp app/features/tools/models/hosts_file.cpp)
# Addresses are checked with QHostAddress, QtNetwork's (here and in the settings import).
target_link_libraries(fuzz_hosts_file PRIVATE Qt6::Network)
zt_qt_fuzz_target(fuzz_crontab qt/crontab_fuzz.cpp app/features/tools/models/scheduled_job.cpp
  app/features/tools/models/job_schedule.cpp)
zt_qt_fuzz_target(fuzz_settings_import qt/settings_import_fuzz.cpp
  app/features/settings/models/settings_import.cpp
  app/core/preferences/preferences_service.cpp app/core/preferences/preference_store.cpp
  app/core/preferences/setting_readers.cpp app/core/preferences/typed_preference.cpp
  app/core/account/portal_address.cpp app/core/log/log.cpp app/core/log/log_format.cpp
  zmkit/services/shown_name.cpp zmkit/services/safe_url.cpp)
target_link_libraries(fuzz_settings_import PRIVATE Qt6::Network)
zt_qt_fuzz_target(fuzz_update_answer qt/update_answer_fuzz.cpp zmkit/app_update/app_version.cpp
  zmkit/app_update/version_comparator.cpp)
target_link_libraries(fuzz_update_answer PRIVATE nlohmann_json::nlohmann_json)
zt_qt_fuzz_target(fuzz_quarantine_record qt/quarantine_record_fuzz.cpp
  app/features/security/models/quarantined_file.cpp)
zt_qt_fuzz_target(fuzz_deletion_log qt/deletion_log_fuzz.cpp app/core/deletion_log/deletion_log.cpp
  app/core/log/log.cpp app/core/log/log_format.cpp zmkit/services/shown_name.cpp)
zt_qt_fuzz_target(fuzz_lsblk qt/lsblk_fuzz.cpp host/disks/lsblk_disks.cpp host/disks/disk_source.cpp
  host/channels/result_map.cpp host/platform/command_runner.cpp zmkit/services/process_group.cpp
  zmkit/services/privileged_launch.cpp zmkit/services/pkexec_end.cpp
  app/features/tools/models/smart_drive.cpp)
zt_qt_fuzz_target(fuzz_nmcli qt/nmcli_fuzz.cpp host/wifi/nmcli_wifi_source.cpp
  host/channels/result_map.cpp host/platform/command_runner.cpp zmkit/services/process_group.cpp
  zmkit/services/privileged_launch.cpp zmkit/services/pkexec_end.cpp)
zt_qt_fuzz_target(fuzz_smart_report qt/smart_report_fuzz.cpp
  app/features/tools/models/smart_drive.cpp)
