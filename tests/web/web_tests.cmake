# The web tests, run by `ctest --preset web`: the page in headless Chromium
# (Debian's chromium, driven by playwright-core from the build's npm
# folder), and the Node.js program's piped runs against the native build.
set(QUORVANE_NATIVE_PROGRAM ${PROJECT_SOURCE_DIR}/build-test/quorvane
    CACHE FILEPATH "The native program the Node.js program's piped runs are compared with")

add_test(NAME page_in_chromium
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_test.cjs)
set_tests_properties(page_in_chromium PROPERTIES TIMEOUT 600
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE}")

add_test(NAME node_piped_runs
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/differential/piped_runs.sh ${QUORVANE_NATIVE_PROGRAM}
                 ${QUORVANE_NODE} $<TARGET_FILE:quorvane_node>)
set_tests_properties(node_piped_runs PROPERTIES TIMEOUT 600)

# The picture of the line: on its own, drawn from given points, and beside
# the program's terminal after each road.
add_test(NAME line_picture_in_chromium
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/line_picture_test.cjs)
set_tests_properties(line_picture_in_chromium PROPERTIES TIMEOUT 300
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules")
# The picture's words kept apart and its zoom keeping the points, over a
# table of a few hundred pairs; the line's sound rendered offline.
foreach(name IN ITEMS line_picture_places line_sound)
  add_test(NAME ${name}_in_chromium
           COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/${name}_test.cjs)
  set_tests_properties(${name}_in_chromium PROPERTIES TIMEOUT 300
    ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules")
endforeach()
add_test(NAME page_picture_in_chromium
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_picture_test.cjs)
set_tests_properties(page_picture_in_chromium PROPERTIES TIMEOUT 600
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE}")

# The Node.js program's standard output made non-blocking by its parent,
# left by its reader, and closed before the start.
add_test(NAME node_program_output
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/node_output_test.cjs)
set_tests_properties(node_program_output PROPERTIES TIMEOUT 300
  ENVIRONMENT "QUORVANE_NODE_PROGRAM=$<TARGET_FILE:quorvane_node>;QUORVANE_NATIVE_PROGRAM=${QUORVANE_NATIVE_PROGRAM}")

# The page changed in the middle of a run: made narrower while a number is
# typed, and a paste longer than the program reads at once.
add_test(NAME page_midrun_in_chromium
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_midrun_test.cjs)
set_tests_properties(page_midrun_in_chromium PROPERTIES TIMEOUT 300
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE}")

# The page as a class meets it: the window sizes of its devices (with a
# screenshot of each in build-web/screenshots), the ways in by keys, touch
# and other input, and how it looks and reads (axe-core, themes, print).
foreach(name IN ITEMS layout input input_timing run_work looks memory)
  add_test(NAME page_${name}_in_chromium
           COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_${name}_test.cjs)
  set_tests_properties(page_${name}_in_chromium PROPERTIES TIMEOUT 600
    ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE};QUORVANE_SCREENSHOTS=${CMAKE_BINARY_DIR}/screenshots")
endforeach()

# Without a network: the page in one file from a folder, the site's files
# from a folder and browsers that run no scripts or no WebAssembly; the
# served site offline after a visit, replaced whole by a second build, its
# manifest and its being installable.
add_test(NAME page_from_a_folder
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_from_a_folder_test.cjs)
set_tests_properties(page_from_a_folder PROPERTIES TIMEOUT 300
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE};QUORVANE_SINGLE_FILE=${CMAKE_BINARY_DIR}/quorvane.html")
add_test(NAME site_offline
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/site_offline_test.cjs)
set_tests_properties(site_offline PROPERTIES TIMEOUT 300
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE};QUORVANE_PAGE_PROGRAM=${QUORVANE_PAGE_PROGRAM}")

# The page in a lesson: a link to an example opened in a fresh browser,
# hostile links, the page framed by a lesson's page of another origin (the
# site and the page in one file), and the site over plain HTTP.
add_test(NAME page_lesson_in_chromium
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_lesson_test.cjs)
set_tests_properties(page_lesson_in_chromium PROPERTIES TIMEOUT 300
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE};QUORVANE_SINGLE_FILE=${CMAKE_BINARY_DIR}/quorvane.html")

# The touch keys of a phone and a tablet, tapped as their screens deliver
# taps: what each key types reaches the program as that key.
add_test(NAME page_touch_keys_in_chromium
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_touch_keys_test.cjs)
set_tests_properties(page_touch_keys_in_chromium PROPERTIES TIMEOUT 300
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE}")

# The page's words measured for a class: the help and each end sentence by
# a readability formula; no browser.
add_test(NAME page_words
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_words_test.cjs)
set_tests_properties(page_words PROPERTIES TIMEOUT 60)

# The page on a host that is half-updated, damaged or wrong: its own words
# for each cause, the module run only when it is the page's, the digest
# over plain HTTP, and the page in one file served.
add_test(NAME page_loading
         COMMAND ${QUORVANE_NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/page_loading_test.cjs)
set_tests_properties(page_loading PROPERTIES TIMEOUT 300
  ENVIRONMENT "NODE_PATH=${QUORVANE_NPM}/node_modules;QUORVANE_SITE=${QUORVANE_SITE};QUORVANE_PAGE_PROGRAM=${QUORVANE_PAGE_PROGRAM};QUORVANE_SINGLE_FILE=${CMAKE_BINARY_DIR}/quorvane.html")
