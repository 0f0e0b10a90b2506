file(REMOVE_RECURSE
  "CMakeFiles/futsal_testkit.dir/testkit/HeadlessEngine.cpp.o"
  "CMakeFiles/futsal_testkit.dir/testkit/HeadlessEngine.cpp.o.d"
  "libfutsal_testkit.a"
  "libfutsal_testkit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/futsal_testkit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
