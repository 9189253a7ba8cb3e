# What `quorvane --version` says the program was built from: the revision
# of the source tree as `git describe --always --dirty` gives it, when the
# tree is a git checkout of its own (not a folder unpacked inside some other
# repository); empty otherwise. It is taken at configure time, so it tells
# the revision of the last configure.
set(QUORVANE_SOURCE_REVISION "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE quorvane_git_top RESULT_VARIABLE quorvane_git_failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  file(REAL_PATH "${CMAKE_SOURCE_DIR}" quorvane_source_top)
  if(NOT quorvane_git_failed AND quorvane_git_top)
    file(REAL_PATH "${quorvane_git_top}" quorvane_git_top)
  endif()
  if(NOT quorvane_git_failed AND quorvane_git_top STREQUAL quorvane_source_top)
    execute_process(COMMAND ${GIT_EXECUTABLE} describe --always --dirty
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE QUORVANE_SOURCE_REVISION
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()

# Only the one file that prints them sees the version and the revision, so
# a new revision recompiles that file alone.
set_source_files_properties(src/lifecycle/run/command_line.cpp PROPERTIES COMPILE_DEFINITIONS
  "QUORVANE_VERSION=\"${PROJECT_VERSION}\";QUORVANE_SOURCE_REVISION=\"${QUORVANE_SOURCE_REVISION}\"")
