# On Windows every program carries a manifest (UTF-8 code page, per-monitor DPI) and its version;
# the desktop program also its icon, made from the calendar icon of the GNOME theme the icon sets
# use, and no console window.
function(jadvalon_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(ARG "WINDOW" "" "" ${ARGN})
  set(JADVALON_RC_NAME ${target})
  set(JADVALON_RC_DESCRIPTION "${description}")
  string(REPLACE "." "," JADVALON_RC_VERSION_COMMAS "${PROJECT_VERSION}")
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows)
  set(JADVALON_RC_MANIFEST ${folder}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in ${JADVALON_RC_MANIFEST}
                 @ONLY)
  set(JADVALON_RC_ICON "")
  set(depends ${JADVALON_RC_MANIFEST})
  if(ARG_WINDOW)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    set(icon ${folder}/${target}.ico)
    set(themes /usr/share/icons/gnome)
    set(pngs)
    foreach(size 16 24 32 48)
      list(APPEND pngs ${themes}/${size}x${size}/mimetypes/x-office-calendar.png)
    endforeach()
    find_program(ICOTOOL icotool REQUIRED)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${ICOTOOL} -c -o ${icon} ${pngs}
      DEPENDS ${pngs}
      COMMENT "Program icon ${target}.ico")
    # Named so: Qt gives its windows (title bar, task bar) the icon of this name.
    set(JADVALON_RC_ICON "IDI_ICON1 ICON \"${icon}\"")
    list(APPEND depends ${icon})
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${folder}/${target}.rc @ONLY)
  set_source_files_properties(${folder}/${target}.rc PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${folder}/${target}.rc)
endfunction()
