# Stops the configure step, naming the Debian package, unless the variable `found` is true.
function(require found what package)
  if(NOT ${found})
    message(FATAL_ERROR "${what} was not found. Install the package ${package}. ${ARGN}")
  endif()
endfunction()
