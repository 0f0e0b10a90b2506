
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/engine/core/FrameLoopTest.cpp" "tests/engine/core/CMakeFiles/test_engine_core.dir/FrameLoopTest.cpp.o" "gcc" "tests/engine/core/CMakeFiles/test_engine_core.dir/FrameLoopTest.cpp.o.d"
  "/work/main/tests/engine/core/SceneTest.cpp" "tests/engine/core/CMakeFiles/test_engine_core.dir/SceneTest.cpp.o" "gcc" "tests/engine/core/CMakeFiles/test_engine_core.dir/SceneTest.cpp.o.d"
  "/work/main/tests/engine/core/TimingTest.cpp" "tests/engine/core/CMakeFiles/test_engine_core.dir/TimingTest.cpp.o" "gcc" "tests/engine/core/CMakeFiles/test_engine_core.dir/TimingTest.cpp.o.d"
  "/work/main/tests/engine/core/TransformTest.cpp" "tests/engine/core/CMakeFiles/test_engine_core.dir/TransformTest.cpp.o" "gcc" "tests/engine/core/CMakeFiles/test_engine_core.dir/TransformTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/src/engine/core/CMakeFiles/engine_core.dir/DependInfo.cmake"
  "/work/main/build/tests/CMakeFiles/futsal_testkit.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
