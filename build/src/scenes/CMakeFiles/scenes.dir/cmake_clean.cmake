file(REMOVE_RECURSE
  "CMakeFiles/scenes.dir/SceneRegistry.cpp.o"
  "CMakeFiles/scenes.dir/SceneRegistry.cpp.o.d"
  "libscenes.a"
  "libscenes.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/scenes.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
