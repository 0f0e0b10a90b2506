file(REMOVE_RECURSE
  "CMakeFiles/futsal_app.dir/CommandLine.cpp.o"
  "CMakeFiles/futsal_app.dir/CommandLine.cpp.o.d"
  "CMakeFiles/futsal_app.dir/GameApp.cpp.o"
  "CMakeFiles/futsal_app.dir/GameApp.cpp.o.d"
  "CMakeFiles/futsal_app.dir/HeadlessRunner.cpp.o"
  "CMakeFiles/futsal_app.dir/HeadlessRunner.cpp.o.d"
  "CMakeFiles/futsal_app.dir/WindowedRunner.cpp.o"
  "CMakeFiles/futsal_app.dir/WindowedRunner.cpp.o.d"
  "libfutsal_app.a"
  "libfutsal_app.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/futsal_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
