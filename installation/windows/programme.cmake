# The Windows form of the program: a screen saver is a GUI program named .scr,
# with its icon and version in its resources.
find_program(LUMEN_RSVG rsvg-convert)
find_program(LUMEN_ICOTOOL icotool)
if(NOT LUMEN_RSVG OR NOT LUMEN_ICOTOOL)
  message(FATAL_ERROR "The Windows icon is made with rsvg-convert and icotool (Debian packages librsvg2-bin, icoutils)")
endif()

function(lumen_programme_windows cible)
  set(dossier ${PROJECT_SOURCE_DIR}/installation)
  set(LUMEN_ICO ${CMAKE_CURRENT_BINARY_DIR}/lumenrepose.ico)
  add_custom_command(
    OUTPUT ${LUMEN_ICO}
    COMMAND ${CMAKE_COMMAND} -DRSVG=${LUMEN_RSVG} -DICOTOOL=${LUMEN_ICOTOOL} -DSOURCE=${dossier}/lumenrepose.svg
            -DSORTIE=${LUMEN_ICO} -P ${dossier}/windows/icone.cmake
    DEPENDS ${dossier}/lumenrepose.svg ${dossier}/windows/icone.cmake
    COMMENT "Icône Windows"
    VERBATIM)
  # FILEVERSION wants four numbers.
  set(LUMEN_VERSION_VIRGULES "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR}")
  foreach(partie PATCH TWEAK)
    if("${PROJECT_VERSION_${partie}}" STREQUAL "")
      string(APPEND LUMEN_VERSION_VIRGULES ",0")
    else()
      string(APPEND LUMEN_VERSION_VIRGULES ",${PROJECT_VERSION_${partie}}")
    endif()
  endforeach()
  configure_file(${dossier}/windows/lumenrepose.rc.in ${CMAKE_CURRENT_BINARY_DIR}/lumenrepose.rc @ONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/lumenrepose.rc PROPERTIES OBJECT_DEPENDS ${LUMEN_ICO})
  target_sources(${cible} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/lumenrepose.rc ${LUMEN_ICO})
  set_target_properties(${cible} PROPERTIES SUFFIX ".scr" WIN32_EXECUTABLE ON)
endfunction()
