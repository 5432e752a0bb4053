# One language's page as a reader gets it: cmake -DSOURCE=<tag>/dicetally.1 -DOUTPUT=... -P
# assemble_page.cmake writes the page with its one line ".so window.man" replaced by the text of
# window.man beside it. What it writes includes nothing else, so that it reads the same wherever
# it is installed: a page with no such line, with it twice, or with any other ".so", is refused.
file(READ ${SOURCE} page)
get_filename_component(folder ${SOURCE} DIRECTORY)
file(READ ${folder}/window.man window)
if(NOT window MATCHES "\n$")
  string(APPEND window "\n")
endif()
set(include "\n.so window.man\n")
string(FIND "${page}" "${include}" first)
string(FIND "${page}" "${include}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
  message(FATAL_ERROR "${SOURCE} must include window.man with one line \".so window.man\"")
endif()
string(REPLACE "${include}" "\n${window}" page "${page}")
if(page MATCHES "(^|\n)\\.so[ \t]")
  message(FATAL_ERROR "${SOURCE} or window.man includes another file, which an installed page cannot")
endif()
file(WRITE ${OUTPUT} "${page}")
