file(REMOVE_RECURSE
  "CMakeFiles/engine_core.dir/Camera.cpp.o"
  "CMakeFiles/engine_core.dir/Camera.cpp.o.d"
  "CMakeFiles/engine_core.dir/Component.cpp.o"
  "CMakeFiles/engine_core.dir/Component.cpp.o.d"
  "CMakeFiles/engine_core.dir/Engine.cpp.o"
  "CMakeFiles/engine_core.dir/Engine.cpp.o.d"
  "CMakeFiles/engine_core.dir/GameObject.cpp.o"
  "CMakeFiles/engine_core.dir/GameObject.cpp.o.d"
  "CMakeFiles/engine_core.dir/Log.cpp.o"
  "CMakeFiles/engine_core.dir/Log.cpp.o.d"
  "CMakeFiles/engine_core.dir/MathUtil.cpp.o"
  "CMakeFiles/engine_core.dir/MathUtil.cpp.o.d"
  "CMakeFiles/engine_core.dir/Random.cpp.o"
  "CMakeFiles/engine_core.dir/Random.cpp.o.d"
  "CMakeFiles/engine_core.dir/Scene.cpp.o"
  "CMakeFiles/engine_core.dir/Scene.cpp.o.d"
  "CMakeFiles/engine_core.dir/SceneManager.cpp.o"
  "CMakeFiles/engine_core.dir/SceneManager.cpp.o.d"
  "CMakeFiles/engine_core.dir/Scheduler.cpp.o"
  "CMakeFiles/engine_core.dir/Scheduler.cpp.o.d"
  "CMakeFiles/engine_core.dir/Screen.cpp.o"
  "CMakeFiles/engine_core.dir/Screen.cpp.o.d"
  "CMakeFiles/engine_core.dir/Time.cpp.o"
  "CMakeFiles/engine_core.dir/Time.cpp.o.d"
  "CMakeFiles/engine_core.dir/Transform.cpp.o"
  "CMakeFiles/engine_core.dir/Transform.cpp.o.d"
  "libengine_core.a"
  "libengine_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/engine_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
