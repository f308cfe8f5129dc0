# Read by CTest (through the test folder's TEST_INCLUDE_FILES) each time it
# starts: asks a test program for its tests and adds one CTest test for each
# test suite, which runs the suite's tests in one process. A suite of
# value-parameterized tests (its name holds a "/") runs each test in a process
# of its own: its tests are the long walks through the windows, one per
# parameter, and run side by side.
#
# A test process costs about 70 ms before its first test (Qt and the fonts);
# with a process per suite instead of per test the tests of a clean clone run
# in about a third less time on two cores.
#
# Set by the file that includes this one: kx_programm (the test program),
# kx_ordner (its folder's name, the first part of each CTest name),
# kx_arbeitsordner (the working directory) and kx_liste (where the listing of
# the tests is kept; it is asked for again when the program is newer).

if(NOT EXISTS "${kx_programm}")
  add_test("${kx_ordner}/NICHT_GEBAUT" "${kx_programm}")
  return()
endif()
if(NOT EXISTS "${kx_liste}" OR "${kx_programm}" IS_NEWER_THAN "${kx_liste}")
  execute_process(COMMAND "${kx_programm}" --gtest_list_tests
                  WORKING_DIRECTORY "${kx_arbeitsordner}"
                  OUTPUT_VARIABLE _kx_ausgabe RESULT_VARIABLE _kx_ende
                  ERROR_QUIET TIMEOUT 120)
  if(NOT _kx_ende EQUAL 0)
    # The program cannot list its tests: one test that runs all of them in
    # one process shows why.
    file(REMOVE "${kx_liste}")
    add_test("${kx_ordner}/ALLE" "${kx_programm}")
    set_tests_properties("${kx_ordner}/ALLE" PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" WORKING_DIRECTORY "${kx_arbeitsordner}")
    return()
  endif()
  file(WRITE "${kx_liste}" "${_kx_ausgabe}")
endif()
file(STRINGS "${kx_liste}" _kx_zeilen)

set(_kx_einheiten)
set(_kx_suite)
foreach(_kx_zeile IN LISTS _kx_zeilen)
  # A suite's line ends with its dot; a test's line is indented and may end
  # with a comment naming its parameter.
  if(_kx_zeile MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_kx_suite "${CMAKE_MATCH_1}")
    if(NOT _kx_suite MATCHES "/")
      list(APPEND _kx_einheiten "${_kx_suite}.*")
    endif()
  elseif(_kx_suite MATCHES "/" AND _kx_zeile MATCHES "^  ([^ ]+)")
    list(APPEND _kx_einheiten "${_kx_suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

foreach(_kx_filter IN LISTS _kx_einheiten)
  string(REGEX REPLACE "\\.\\*$" "" _kx_name "${_kx_filter}")
  set(_kx_name "${kx_ordner}/${_kx_name}")
  add_test("${_kx_name}" "${kx_programm}" "--gtest_filter=${_kx_filter}")
  # A process whose tests were all skipped is reported as skipped (the
  # shared main says so); one with a test run stays passed or failed.
  set_tests_properties("${_kx_name}" PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    WORKING_DIRECTORY "${kx_arbeitsordner}"
    SKIP_REGULAR_EXPRESSION "\\[ KX ALLE UEBERSPRUNGEN \\]")
endforeach()
