# Writes the bytes of the console font to `output` as a C++ initialiser list.
function(embed_font output)
  find_file(VESKARA_FONT spleen-8x16.psfu.gz
            PATHS /usr/share /usr/local/share /usr/lib
            PATH_SUFFIXES consolefonts kbd/consolefonts
            DOC "The Spleen 8x16 console font, gzipped or not")
  if(EXISTS "${VESKARA_FONT}")
    set(font_exists TRUE)
  endif()
  require(font_exists "The font spleen-8x16.psfu.gz" fonts-spleen
          "Or name the file with -DVESKARA_FONT=<path>.")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VESKARA_FONT}")

  execute_process(COMMAND gzip --decompress --stdout --force
                  INPUT_FILE "${VESKARA_FONT}" OUTPUT_FILE "${output}.psf"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${output}.psf" hex HEX)
  # The magic number, a mode with a Unicode table, and glyphs 16 rows high.
  if(NOT hex MATCHES "^36040[2-7]10")
    message(FATAL_ERROR "${VESKARA_FONT} is not an 8x16 PSF 1 font with a Unicode table.")
  endif()

  string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
  file(CONFIGURE OUTPUT "${output}" CONTENT "${bytes}\n")
endfunction()
