file(REMOVE_RECURSE
  "libfutsal_testkit.a"
)
