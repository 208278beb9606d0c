# A link, so that an edited data file counts at the next start without a build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/resources ${PROJECT_BINARY_DIR}/resources SYMBOLIC)

find_path(FONT_DIR Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand REQUIRED)
find_file(FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH)
foreach(weight Bold Medium)
    configure_file(${FONT_DIR}/Quicksand-${weight}.ttf bundled/fonts/Quicksand-${weight}.ttf COPYONLY)
endforeach()
if(FONT_LICENCE)
    configure_file(${FONT_LICENCE} bundled/fonts/LICENCE COPYONLY)
endif()
