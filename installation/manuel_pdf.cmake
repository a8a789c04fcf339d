# Builds the PDF manual: cmake -DGROFF=... -DSOURCE=... -DSORTIE=... -DVERSION=... -P manuel_pdf.cmake
# groff writes to its output; this script stands for a redirection, so no shell is needed.
execute_process(
  COMMAND "${GROFF}" -ms -Kutf8 -Tpdf -ww -dpaper=a4 -P-pa4 "-dversion=${VERSION}" "${SOURCE}"
  OUTPUT_FILE "${SORTIE}.tmp"
  ERROR_VARIABLE erreurs
  RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT erreurs STREQUAL "")
  file(REMOVE "${SORTIE}.tmp")
  message(FATAL_ERROR "groff failed on ${SOURCE} (${code}):\n${erreurs}")
endif()
file(RENAME "${SORTIE}.tmp" "${SORTIE}")
