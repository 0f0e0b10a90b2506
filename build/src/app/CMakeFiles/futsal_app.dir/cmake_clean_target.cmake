file(REMOVE_RECURSE
  "libfutsal_app.a"
)
