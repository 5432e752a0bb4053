# Makes a page a browser opens from a manual page: cmake -DMANDOC=... -DSOURCE=en/windows.man
# -DOUTPUT=manual.html -DLANGUAGE=en -P manual_page.cmake. mandoc writes HTML5 with a small
# stylesheet of its own. The page is marked with its language, so that a screen reader reads it
# in that language's voice and a browser picks its fonts; and the links that mandoc makes of the
# names in a list, such as RESET, to point at themselves, look like the rest of the list.
execute_process(COMMAND ${MANDOC} -T html -K utf-8 -W warning ${SOURCE}
  OUTPUT_VARIABLE page RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mandoc found fault with ${SOURCE}")
endif()
foreach(tag "<html>" "</style>")
  string(FIND "${page}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "mandoc's page for ${SOURCE} has no ${tag}")
  endif()
endforeach()
string(REPLACE "<html>" "<html lang=\"${LANGUAGE}\">" page "${page}")
string(REPLACE "</style>"
  "  a.permalink { color: inherit; text-decoration: none; }\n  </style>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
