# What an installed copy holds beside the executable and our libraries, so that a desktop
# shows it as an application: the desktop entry (which also registers the zelmortarvo: link
# scheme), the icon in the hicolor theme, the AppStream metainfo, and the package's documents.
# scripts/package turns an installed Release tree into the Debian package.

set(ZT_EXECUTABLE zelmor-tarvo)
# The date of this version's release, in the metainfo and the package's changelog.
set(ZT_RELEASE_DATE 2026-12-19)
set(ZT_PACKAGE_NAME zelmor-tarvo)

set(desktop_source ${CMAKE_SOURCE_DIR}/host/desktop)
set(desktop_output ${CMAKE_BINARY_DIR}/desktop)
set(ZT_DESKTOP_ENTRY ${desktop_output}/${ZT_DESKTOP_ID}.desktop)
set(ZT_METAINFO ${desktop_output}/${ZT_DESKTOP_ID}.metainfo.xml)
configure_file(${desktop_source}/desktop_entry.desktop.in ${ZT_DESKTOP_ENTRY} @ONLY)
configure_file(${desktop_source}/metainfo.xml.in ${ZT_METAINFO} @ONLY)
install(FILES ${ZT_DESKTOP_ENTRY} DESTINATION share/applications)
install(FILES ${ZT_METAINFO} DESTINATION share/metainfo)

# One drawing for every size: the host's icon, with PNG renderings for desktops that take no
# SVG.
set(icon_source ${CMAKE_SOURCE_DIR}/host/assets/app_icon.svg)
install(FILES ${icon_source} DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${ZT_DESKTOP_ID}.svg)
find_program(ZT_RSVG_CONVERT rsvg-convert REQUIRED)
set(renderings "")
foreach(size IN ITEMS 48 128 256)
  set(png ${desktop_output}/icons/${size}x${size}/${ZT_DESKTOP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_output}/icons/${size}x${size}
    COMMAND ${ZT_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_source}
    DEPENDS ${icon_source}
    COMMENT "Rendering the ${size} px icon")
  list(APPEND renderings ${png})
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The copyright file from the licence files committed beside what they cover, and the
# changelog, compressed as Debian's documents are.
set(doc_output ${desktop_output}/doc)
set(copyright ${doc_output}/copyright)
set(licence_files ${CMAKE_SOURCE_DIR}/app/assets/sounds/LICENSE.txt)
file(GLOB font_licences ${CMAKE_SOURCE_DIR}/zmkit/assets/fonts/*.txt)
add_custom_command(OUTPUT ${copyright}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_output}
  COMMAND ${Python3_EXECUTABLE} ${desktop_source}/gen_copyright.py ${CMAKE_SOURCE_DIR} ${copyright}
  DEPENDS ${desktop_source}/gen_copyright.py ${licence_files} ${font_licences}
  COMMENT "Writing the package's copyright file")
execute_process(COMMAND date -u -R -d "${ZT_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE ZT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${desktop_source}/changelog.in ${doc_output}/changelog @ONLY)
set(changelog ${doc_output}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9 -n -c ${doc_output}/changelog > ${changelog}
  DEPENDS ${doc_output}/changelog
  COMMENT "Compressing the package's changelog")
install(FILES ${copyright} ${changelog} DESTINATION share/doc/${ZT_PACKAGE_NAME})

# The manual page, compressed as Debian's are.
string(TOUPPER ${ZT_EXECUTABLE} ZT_EXECUTABLE_UPPER)
configure_file(${desktop_source}/zelmor-tarvo.1.in ${doc_output}/${ZT_EXECUTABLE}.1 @ONLY)
set(manual ${doc_output}/${ZT_EXECUTABLE}.1.gz)
add_custom_command(OUTPUT ${manual}
  COMMAND gzip -9 -n -c ${doc_output}/${ZT_EXECUTABLE}.1 > ${manual}
  DEPENDS ${doc_output}/${ZT_EXECUTABLE}.1
  COMMENT "Compressing the manual page")
install(FILES ${manual} DESTINATION share/man/man1)

add_custom_target(zt_desktop_files ALL DEPENDS ${renderings} ${copyright} ${changelog} ${manual})

if(ZT_BUILD_TESTS)
  # The installed tree holds what a desktop and a package manager need, the desktop entry
  # and the metainfo pass their validators, and the entry names the window's class and icon.
  add_test(NAME install_check COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check_install
    --build ${CMAKE_BINARY_DIR} --source ${CMAKE_SOURCE_DIR} --desktop-id ${ZT_DESKTOP_ID}
    --window-class ${ZT_WINDOW_CLASS} --executable ${ZT_EXECUTABLE}
    --library-folder ${ZT_INSTALL_LIBDIR} --package ${ZT_PACKAGE_NAME})
  set_tests_properties(install_check PROPERTIES TIMEOUT 300)
endif()
