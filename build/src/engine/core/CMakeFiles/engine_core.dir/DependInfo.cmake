
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/engine/core/Camera.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Camera.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Camera.cpp.o.d"
  "/work/main/src/engine/core/Component.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Component.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Component.cpp.o.d"
  "/work/main/src/engine/core/Engine.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Engine.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Engine.cpp.o.d"
  "/work/main/src/engine/core/GameObject.cpp" "src/engine/core/CMakeFiles/engine_core.dir/GameObject.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/GameObject.cpp.o.d"
  "/work/main/src/engine/core/Log.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Log.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Log.cpp.o.d"
  "/work/main/src/engine/core/MathUtil.cpp" "src/engine/core/CMakeFiles/engine_core.dir/MathUtil.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/MathUtil.cpp.o.d"
  "/work/main/src/engine/core/Random.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Random.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Random.cpp.o.d"
  "/work/main/src/engine/core/Scene.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Scene.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Scene.cpp.o.d"
  "/work/main/src/engine/core/SceneManager.cpp" "src/engine/core/CMakeFiles/engine_core.dir/SceneManager.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/SceneManager.cpp.o.d"
  "/work/main/src/engine/core/Scheduler.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Scheduler.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Scheduler.cpp.o.d"
  "/work/main/src/engine/core/Screen.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Screen.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Screen.cpp.o.d"
  "/work/main/src/engine/core/Time.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Time.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Time.cpp.o.d"
  "/work/main/src/engine/core/Transform.cpp" "src/engine/core/CMakeFiles/engine_core.dir/Transform.cpp.o" "gcc" "src/engine/core/CMakeFiles/engine_core.dir/Transform.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
