file(REMOVE_RECURSE
  "CMakeFiles/test_app.dir/CommandLineTest.cpp.o"
  "CMakeFiles/test_app.dir/CommandLineTest.cpp.o.d"
  "test_app"
  "test_app.pdb"
  "test_app[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
