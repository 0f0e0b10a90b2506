file(REMOVE_RECURSE
  "CMakeFiles/test_engine_core.dir/FrameLoopTest.cpp.o"
  "CMakeFiles/test_engine_core.dir/FrameLoopTest.cpp.o.d"
  "CMakeFiles/test_engine_core.dir/SceneTest.cpp.o"
  "CMakeFiles/test_engine_core.dir/SceneTest.cpp.o.d"
  "CMakeFiles/test_engine_core.dir/TimingTest.cpp.o"
  "CMakeFiles/test_engine_core.dir/TimingTest.cpp.o.d"
  "CMakeFiles/test_engine_core.dir/TransformTest.cpp.o"
  "CMakeFiles/test_engine_core.dir/TransformTest.cpp.o.d"
  "test_engine_core"
  "test_engine_core.pdb"
  "test_engine_core[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_engine_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
