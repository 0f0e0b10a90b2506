src/engine/core/CMakeFiles/engine_core.dir/Screen.cpp.o: \
 /work/main/src/engine/core/Screen.cpp /usr/include/stdc-predef.h \
 /work/main/src/engine/core/Screen.h
