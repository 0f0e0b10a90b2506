file(REMOVE_RECURSE
  "libscenes.a"
)
