# Empty dependencies file for futsal_testkit.
# This may be replaced when dependencies are built.
