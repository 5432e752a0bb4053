# cmake -DMANDOC=mandoc -DPAGES=<build>/packaging/manual -P manual_lint.cmake: every page the build
# assembled, each language's Linux page and Windows page, as mandoc's lint reads it: without a
# warning, which man would show as a fault in the page or a browser's page would carry.
file(READ ${PAGES}/languages.txt languages)
string(STRIP "${languages}" languages)
if(NOT languages)
  message(FATAL_ERROR "the build assembled no language's pages in ${PAGES}")
endif()
set(faults)
foreach(language IN LISTS languages)
  foreach(page dicetally.1 windows.man)
    execute_process(COMMAND ${MANDOC} -T lint -W warning ${PAGES}/${language}/${page}
      RESULT_VARIABLE status OUTPUT_VARIABLE found ERROR_VARIABLE found)
    if(NOT status EQUAL 0)
      string(APPEND faults "${language}/${page}:\n${found}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "mandoc finds fault with the manual:\n${faults}")
endif()
message(STATUS "mandoc finds no fault with the pages of ${languages}")
