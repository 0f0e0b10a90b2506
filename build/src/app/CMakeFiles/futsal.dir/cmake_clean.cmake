file(REMOVE_RECURSE
  "../../futsal"
  "../../futsal.pdb"
  "CMakeFiles/futsal.dir/main.cpp.o"
  "CMakeFiles/futsal.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/futsal.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
