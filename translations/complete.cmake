# Fails where a language's .ts file leaves a text of the game untranslated:
#   cmake -DLRELEASE=lrelease -DTS=glimbo_de.ts -DQM=out.qm -P complete.cmake
# lrelease counts the texts without a translation and those still marked unfinished; a
# translation emptied and marked finished it counts as done, so those are counted here.
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE failed)
message("${out}${err}")
if(failed)
  message(FATAL_ERROR "lrelease failed on ${TS}")
endif()
set(problems)
if(out MATCHES "([1-9][0-9]*) unfinished")
  list(APPEND problems "${CMAKE_MATCH_1} marked unfinished")
endif()
if(out MATCHES "Ignored ([0-9]+) untranslated")
  list(APPEND problems "${CMAKE_MATCH_1} not translated")
endif()
file(READ ${TS} ts)
string(REGEX MATCHALL "<translation></translation>|<numerusform></numerusform>" empty "${ts}")
list(LENGTH empty emptied)
if(emptied GREATER 0)
  list(APPEND problems "${emptied} translated as nothing")
endif()
if(problems)
  # The texts themselves, where a translation of one form is missing; a CMake list splits at
  # ";", which the entities hold.
  foreach(entity "&apos;='" "&quot;=\"" "&amp;=&" "&gt;=>" ";=,")
    string(REGEX REPLACE "=.*" "" from "${entity}")
    string(REGEX REPLACE "^[^=]*=" "" to "${entity}")
    string(REPLACE "${from}" "${to}" ts "${ts}")
  endforeach()
  string(REGEX MATCHALL
    "<source>[^<]*</source>[ \n]*(<[a-z]*comment>[^<]*</[a-z]*comment>[ \n]*)*<translation( type=\"unfinished\")?>(</translation>|[^<]+</translation>)"
    missing "${ts}")
  foreach(m ${missing})
    if(m MATCHES "type=\"unfinished\"|<translation></translation>")
      string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${m}")
      message("  ${source}")
    endif()
  endforeach()
  string(REPLACE ";" ", " problems "${problems}")
  message(FATAL_ERROR "${TS}: texts ${problems}")
endif()
