# CMake generated Testfile for 
# Source directory: /work/main/tests/app
# Build directory: /work/main/build/tests/app
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build/tests/app/test_app[1]_include.cmake")
add_test([=[cli_headless_ten_frames]=] "/work/main/build/futsal" "--headless" "--frames" "10" "--data-dir" "/work/main/build/test-tmp/cli")
set_tests_properties([=[cli_headless_ten_frames]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/main/tests/app/CMakeLists.txt;2;add_test;/work/main/tests/app/CMakeLists.txt;0;")
add_test([=[cli_unknown_flag_is_usage_error]=] "/work/main/build/futsal" "--no-such-flag")
set_tests_properties([=[cli_unknown_flag_is_usage_error]=] PROPERTIES  WILL_FAIL "TRUE" _BACKTRACE_TRIPLES "/work/main/tests/app/CMakeLists.txt;3;add_test;/work/main/tests/app/CMakeLists.txt;0;")
